#pragma once

#include "quorel/common/UserRegisterButtons.h"
#include "quorel/records/UserReg.h"

#include "resources/quorel/Resource.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The rules of the user definable registers page and its register dialog: the six values of a register with
// their value texts, labels and editors, and the four choice tables of the type values. A type code from the
// relay or a file that names no choice shows as "----" and is kept as it is until the user chooses one. The
// relay codes the MSB variants of the destination data type 8 to 11, after the LSB variants 0 to 3.
namespace UserRegisterChoices
{
constexpr int kRegisters = CUserReg::kRegisters;
constexpr int kHeader = 2983;
constexpr unsigned kTitle = IDS_REGISTER_CONFIGURATION;
constexpr const char* kUnknownCode = "----";

// The page's buttons, as both families number them.
using UserRegisterButtons::ButtonOf;
using UserRegisterButtons::RegisterOfButton;
// "Register 1" to "Register 32" (strings 45580 to 45611): the dialog's header.
std::string HeaderOf(int nRegister);

// A value of the register dialog: its value text, label, the record row it shows, and either the index entry of
// its range row (numbers) or its choice table (types).
struct CValue
{
    int m_nControl;
    const char* m_szLabel;
    const char* m_szEditorLabel;
    int m_nRow;        // CUserReg::ERow
    int m_nIndexEntry; // -1 for a choice
};
inline constexpr std::array<CValue, 6> kValues = {{
    {2989, "Scale", "Scale", CUserReg::kRowScale, CUserReg::kIndexScale}, // 45613
    {2984, "Source Register Address (4xxxx)", "Source Register Address (4xxxx)", CUserReg::kRowSourceAddress,
     CUserReg::kIndexSourceAddress},                                                             // 45614
    {2985, "Destination Data Type", "Destination Data Type", CUserReg::kRowDestinationType, -1}, // 45615
    {2986, "Destination Data Size", "Destination Data Size", CUserReg::kRowDestinationSize, -1}, // 45618
    {2987, "Source Scale Type", "Source Scale Type", CUserReg::kRowSourceScaleType, -1},         // 45616
    {2988, "Source Data Type", "Source Data Type", CUserReg::kRowSourceDataType, -1},            // 45617
}};
const CValue* FindValue(int nControl);

// The choice texts of a type row of the record (its four tables), in list order.
std::span<const std::string> Choices(const CUserReg& reg, int nRow);
// The list position of a stored code, or -1 when it names no choice.
int PositionOf(int nRow, int32_t lCode);
// The code stored for a list position.
int32_t CodeOf(int nRow, int nPosition);
// The text of a stored code: its choice, or "----".
std::string ChoiceText(const CUserReg& reg, int nRow, int32_t lCode);

// The six working values of one register, as the dialog edits them.
using CRegisterValues = std::array<int32_t, 6>;
CRegisterValues ValuesOf(const CUserReg& reg, int nRegister);
void StoreValues(CUserReg& reg, int nRegister, const CRegisterValues& values);
} // namespace UserRegisterChoices
