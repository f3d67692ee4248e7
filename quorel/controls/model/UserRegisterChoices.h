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
    unsigned m_nLabel; // the string number of its label, on the dialog and in the value editor
    int m_nRow;        // CUserReg::ERow
    int m_nIndexEntry; // -1 for a choice
};
inline constexpr std::array<CValue, 6> kValues = {{
    {2989, 45613, CUserReg::kRowScale, CUserReg::kIndexScale},
    {2984, 45614, CUserReg::kRowSourceAddress, CUserReg::kIndexSourceAddress},
    {2985, 45615, CUserReg::kRowDestinationType, -1},
    {2986, 45618, CUserReg::kRowDestinationSize, -1},
    {2987, 45616, CUserReg::kRowSourceScaleType, -1},
    {2988, 45617, CUserReg::kRowSourceDataType, -1},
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
