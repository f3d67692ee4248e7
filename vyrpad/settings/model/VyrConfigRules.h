#pragma once

#include "resources/vyrpad/Resource.h"

#include <array>
#include <cstdint>
#include <string>

namespace vyr
{
class CSettingRangeTable;
class CVyrConfig;

// The rules of the "Configuration" page (template 137): its 32 value fields over the sheet's CVyrConfig, which
// editor each opens and what it stores, the texts the fields show, which fields the relay's model leaves enabled,
// and the unit name and test password entries.
namespace VyrConfigRules
{
constexpr int kTemplate = 137;

// How a field is edited.
enum class EConfigKind
{
    kNumber,       // the numeric editor over the field's scale row; shows the formatted value
    kProduct,      // the same, shown as raw x the row's scale (ground and neutral CT ratios of two windings)
    kPhaseComp,    // the numeric editor with the multiply flag (steps of 30 degrees); shown as raw x scale
    kChoice,       // the choice editor over the record's choice texts
    kModeBit,      // the choice editor over a bit of the mode switches
    kUnitName,     // the Enter String dialog, one text
    kTestPassword, // "No  "/"Yes  ", then the Enter String dialog for the new test password
};

struct CConfigField
{
    int m_nValue;            // the value field
    int m_nLabel;            // its label when the model rules name it, else 0
    const char* m_szLabel;   // the page's text beside the value
    unsigned m_nEditorLabel; // the string number of the editor's text above its entry
    bool m_bSelect;          // the editor's caption: kSelectCaption, else kEnterCaption
    EConfigKind m_eKind;
    int m_nIndexEntry; // numbers: the entry of the record's index companion that names the scale row
    uint32_t m_dwBit;  // mode bits: the bit of the mode switches
};
inline constexpr int kConfigFieldCount = 32;
const std::array<CConfigField, kConfigFieldCount>& ConfigFields();
// The field of a value control, or null.
const CConfigField* FindConfigField(int nValue);

// The string numbers of the editors' captions, the test-password dialog's texts and its error message.
inline constexpr unsigned kEnterCaption = IDS_ENTER_CAPTION;
inline constexpr unsigned kSelectCaption = IDS_SELECT_CAPTION;
inline constexpr unsigned kChangePasswordCaption = IDS_CHANGE_PASSWORD;
inline constexpr unsigned kOldTestPasswordLabel = IDS_OLD_TEST_PASSWORD_LABEL;
inline constexpr unsigned kNewTestPasswordLabel = IDS_NEW_PASSWORD_LABEL;
inline constexpr unsigned kReenterTestPasswordLabel = IDS_REENTER_PASSWORD_LABEL;
inline constexpr unsigned kPasswordError = IDS_PASSWORD_ERROR;
// The two different texts the new-password edits start with, so that OK without typing fails the comparison.
// Neither is the stored test password, which the page never shows.
inline constexpr const char* kTestPasswordFirstFill = "1234";
inline constexpr const char* kTestPasswordSecondFill = "5678";
// The unit name the Enter String dialog hands back is cut to this length.
inline constexpr size_t kUnitNameEntryLength = 15;

// Whether a field's value and label are enabled for a model code (0 first generation, 2 two windings, 3 three
// windings, 4 two windings with voltage inputs, 5 three windings with voltage inputs). The page only disables.
bool IsConfigFieldEnabled(int nValue, int nModelCode);
bool HasThreeWindings(int nModelCode);
bool HasVoltageInputs(int nModelCode);

// The scale row of a numeric field, from the record's index companion.
int ConfigRowOf(const CVyrConfig& config, const CConfigField& field);
// The raw value a numeric field edits (the ground CT ratio is the three-winding one on three-winding relays,
// else the two-winding one); null for other kinds.
int32_t* ConfigNumberOf(CVyrConfig& config, const CConfigField& field, bool bThreeWindings);

// The choices a choice or mode-bit field offers on the relay at hand and the one selected now.
struct CConfigChoices
{
    const std::string* m_pTexts = nullptr;
    int m_nCount = 0;
    int m_nSelected = 0;
};
CConfigChoices ConfigChoicesOf(const CVyrConfig& config, const CConfigField& field, bool bThreeWindings);
// Stores a choice (an index, or a mode bit set for 1 and cleared for 0).
void StoreConfigChoice(CVyrConfig& config, const CConfigField& field, int nChoice, bool bThreeWindings);

// The text a field shows.
std::string ConfigFieldText(const CVyrConfig& config, const CConfigField& field, const CSettingRangeTable& ranges,
                            bool bThreeWindings);

// The unit name as stored (up to the record's 17 characters, all shown), and the name the Enter String dialog
// gave, cut to 15 characters.
std::string UnitNameText(const CVyrConfig& config);
void StoreUnitName(CVyrConfig& config, const std::string& name);

// The new test password: exactly four characters, each a blank, a digit or an upper-case letter, typed twice
// alike.
bool IsValidTestPassword(const std::string& first, const std::string& second);
// After the test-password dialog: an accepted password is stored and the flag stays "Yes  "; a refused one or
// Cancel sets the flag back to "No  ". True when stored.
bool FinishTestPasswordChange(CVyrConfig& config, bool bOK, const std::string& first, const std::string& second);
} // namespace VyrConfigRules
} // namespace vyr
