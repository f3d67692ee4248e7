#pragma once

#include <array>
#include <cstdint>
#include <string>

class CGlobRegMapping;
class CUserDisplayMsgs;

// The rules of the register list dialog (32 numbered values: the global registers, or the communications
// configurable settings) and of the security mask dialog (one On/Off field per group of the 4xxxx control block).
namespace GlobalRegisterRules
{
constexpr int kValues = 32;
constexpr int kFirstValueField = 2139; // value n (1 to 32) in field 2138 + n
constexpr int kHeading = 2954;

// The label of value n (1 to 32): 2907 to 2924, then every second id from 2926 to 2952.
int LabelOf(int nValue);
// The value (1 to 32) whose field is nControl, or 0.
int ValueOfField(int nControl);
// "Register 7": the row label, one blank and the number.
std::string RowLabel(const std::string& strRowLabel, int nValue);

// The 32 values a run of the register list works on, and whether the value editor changed any of them in this
// run. The dialog's result is 1 only after OK with a change.
struct CRegisterList
{
    std::array<int32_t, kValues> m_alValue{};
    int m_bChanged = 0;

    void Open() { m_bChanged = 0; }
    int Result(bool bOk) const { return bOk && m_bChanged ? 1 : 2; }
};

// ---- Security mask ---------------------------------------------------------------------------------------

constexpr int kGroups = 16;
constexpr int kFirstGroupField = 2171; // group n (0 to 15) in field 2171 + n
constexpr const char* kMaskTitle = "Security Mask for 4xxxx Control Block";

// The group (0 to 15) whose field is nControl, or -1.
int GroupOfField(int nControl);
// The two texts of a group's field, each a blank before the family's word from its string table: the group locked
// (off) and open (on).
struct CMaskTexts
{
    std::string m_strOff;
    std::string m_strOn;
};
// A set bit locks its group: the off text; a clear bit the on text.
const std::string& GroupText(uint32_t dwMask, int nGroup, const CMaskTexts& texts);
// A click on a group's field, by the text it shows: the on text becomes the off text with the bit set, anything
// else the on text with the bit cleared. Bits 16 to 31 are never changed. strShown takes the new text.
uint32_t ToggleGroup(uint32_t dwMask, int nGroup, std::string& strShown, const CMaskTexts& texts);

// The mask accepted on the Miscellaneous page: kept in the user display messages' first word and in the global
// register mapping alike. False (nothing stored) when it equals the mask the messages record holds.
bool StoreSecurityMask(uint32_t dwMask, CUserDisplayMsgs& messages, CGlobRegMapping& mapping);

// The security mask's rules in one piece, as a window of group fields takes them; Texts gives the family's texts
// (kept for the life of the program).
template <const CMaskTexts& (*Texts)()> struct TSecurityMaskRules
{
    static constexpr int kGroups = GlobalRegisterRules::kGroups;
    static constexpr int kFirstGroupField = GlobalRegisterRules::kFirstGroupField;
    static constexpr const char* kMaskTitle = GlobalRegisterRules::kMaskTitle;

    static const char* GroupText(uint32_t dwMask, int nGroup)
    {
        return GlobalRegisterRules::GroupText(dwMask, nGroup, Texts()).c_str();
    }
    static uint32_t ToggleGroup(uint32_t dwMask, int nGroup, std::string& strShown)
    {
        return GlobalRegisterRules::ToggleGroup(dwMask, nGroup, strShown, Texts());
    }
};
} // namespace GlobalRegisterRules
