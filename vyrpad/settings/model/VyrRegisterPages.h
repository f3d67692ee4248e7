#pragma once

#include "vyrpad/controls/model/RegisterConfig.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/common/UlioPairs.h"

#include <array>
#include <cstdint>
#include <string>

class CGlobRegMapping;
class CUserDisplayMsgs;
class CUserReg;

namespace vyr
{
class CUserLogicalIO;
struct CVyrSettingsRecords;

// The rules of the plug-in's register, message and ULI/ULO pages (Global Register Mapping, Miscellaneous, ULI/ULO
// Configuration, ULO Names, User Definable Registers) on the rules the program's pages of the same names use.

// ---- Scale rows -----------------------------------------------------------------------------------------------

// The plug-in's own scale rows of the register records: a register or source address 1 to 9999, the number of
// globals 0 to 32, a communications setting or a scale 0 to 65535.
inline constexpr int32_t kVyrRegisterRow = 63;
inline constexpr int32_t kVyrGlobalCountRow = 64;
inline constexpr int32_t kVyrSettingRow = 65;

// Gives the global register mapping, the display messages and the user definable registers the plug-in's rows
// (the records' own defaults are the program's rows).
void SetVyrRegisterRows(CGlobRegMapping& mapping, CUserDisplayMsgs& messages, CUserReg& registers);

// ---- The register list (template 210) -------------------------------------------------------------------------

// One use of the register list: its caption, header, the label before each number and the scale row of the values.
struct CRegisterListUse
{
    // The string numbers of the list's caption, its heading and the prefix of its row labels.
    unsigned m_nCaption;
    unsigned m_nHeading;
    unsigned m_nRowLabel;
    int32_t m_nRow;
};
// The 32 global registers: "Global Register Mapping", "Global Registers", "Register".
CRegisterListUse GlobalRegistersUse(const CGlobRegMapping& mapping);
// The 32 communications configurable settings: "Miscellaneous", "Communications Configurable Settings", "Setting".
CRegisterListUse CommunicationsConfigUse(const CUserDisplayMsgs& messages);
// The values a run starts from, and the values OK after a change brings back.
std::array<int32_t, GlobalRegisterRules::kValues> GlobalRegisterValues(const CGlobRegMapping& mapping);
void StoreGlobalRegisterValues(CGlobRegMapping& mapping,
                               const std::array<int32_t, GlobalRegisterRules::kValues>& values);
std::array<int32_t, GlobalRegisterRules::kValues> CommunicationsConfigValues(const CUserDisplayMsgs& messages);
void StoreCommunicationsConfigValues(CUserDisplayMsgs& messages,
                                     const std::array<int32_t, GlobalRegisterRules::kValues>& values);

// The string number of the editor's label of the number of globals, "Globals To Transmit"; its caption is the
// register list's editor caption, "Set Global Register Mapping".
inline constexpr unsigned kGlobalsToTransmitLabel = IDS_GLOBALS_TO_TRANSMIT;
// The string number of the security mask dialog's caption on the Miscellaneous page.
inline constexpr unsigned kMiscellaneousCaption = IDS_MISCELLANEOUS_CAPTION;

// ---- Security mask ---------------------------------------------------------------------------------------------

// The security mask of the 4xxxx control block as the display messages hold it (the copy the dialog opens with).
uint32_t SecurityMaskOf(const CVyrSettingsRecords& records);
// The mask accepted on the Miscellaneous page: into both records, so the Global Register Mapping page sends it
// too. False, nothing stored, when it is the mask the display messages already hold.
bool StoreVyrSecurityMask(CVyrSettingsRecords& records, uint32_t dwMask);

// ---- ULI/ULO pairs ---------------------------------------------------------------------------------------------

inline constexpr int kVyrUlioPairs = 9;
// "ULI1:  " and the ULI's name as the relay or the FLI page gave it; nPair from 0.
std::string VyrUliLabel(const CUserLogicalIO& io, int nPair);
// "  ULO1:  " and the ULO's name.
std::string VyrUloLabel(const CUserLogicalIO& io, int nPair);
// The plug-in's "NO CONNECTION" when the pair's bit is set, else its "CONNECTION" (also for a pair out of range).
std::string VyrConnectionText(const CUserLogicalIO& io, int nPair);
// A click on a pair's connection field, by the text it shows: "CONNECTION" becomes "NO CONNECTION" with the bit
// set, any other text "CONNECTION" with the bit cleared; shown takes the new text. A pair out of range changes
// nothing.
void ToggleVyrConnection(CUserLogicalIO& io, int nPair, std::string& shown);
// The name a ULO name edit shows (without trailing blanks), and a typed name into the record (at most 8
// characters).
std::string VyrUloName(const CUserLogicalIO& io, int nPair);
void StoreVyrUloName(CUserLogicalIO& io, int nPair, const std::string& name);

// ---- User definable registers ----------------------------------------------------------------------------------

// The register dialog's title of register k (0 to 31), from the plug-in's string table.
std::string VyrRegisterTitle(int nRegister);
// After OK in the register dialog: the six values go into the record when any differs; true when stored (the page
// is then marked modified). The register numbers are never written.
bool StoreRegisterEdit(CUserReg& record, int nRegister, const CRegisterConfig& config);
} // namespace vyr
