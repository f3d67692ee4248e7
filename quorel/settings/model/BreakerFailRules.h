#pragma once

#include "quorel/records/BftData.h"

#include "resources/quorel/Resource.h"

#include <array>
#include <cstdint>
#include <string>

// The rules of the "Breaker Fail" page: the unit text and its toggle, the six starter boxes with their bits, and
// the six value texts with the record value and index entry each shows. Only bits 0 to 2 of the two starter
// values belong to boxes; the other bits are kept.
namespace BreakerFailRules
{
constexpr int kUnitText = 2131;
constexpr unsigned kEnabled = IDS_UNIT_ENABLED;
constexpr unsigned kDisabled = IDS_UNIT_DISABLED;
constexpr unsigned kCaption = IDS_SET_BREAKER_FAIL;

// A starter box: the record value (BFT or ReTrip starters) and its bit.
struct CStarter
{
    int m_nControl;
    const char* m_szText;
    int m_nValue;
    int32_t m_lBit;
};
inline constexpr std::array<CStarter, 6> kStarters = {{
    {2897, "External Input", CBftData::kBftStarters, 1},
    {2895, "Phase Level Detect", CBftData::kBftStarters, 2},
    {2898, "Neutral Level Detect", CBftData::kBftStarters, 4},
    {2899, "External Input", CBftData::kRetripStarters, 1},
    {2896, "Phase Level Detect", CBftData::kRetripStarters, 2},
    {2900, "Neutral Level Detect", CBftData::kRetripStarters, 4},
}};

// A value text: the record value, the entry of the record's index that names its range row, the label beside it
// and the string number of the value editor's label.
struct CValue
{
    int m_nControl;
    int m_nValue;
    int m_nIndexEntry;
    const char* m_szLabel;
    unsigned m_nEditorLabel;
};
inline constexpr std::array<CValue, 6> kValues = {{
    {2132, CBftData::kBftPickupDelay, 0, "BFT Pickup Time Delay (Sec)", 45562},
    {2133, CBftData::kBftDropoutDelay, 1, "BFT Dropout Time Delay (Cyc)", 45564},
    {2134, CBftData::kRetripPickupDelay, 2, "ReTrip  Pickup Time Delay (Sec)", 45563},
    {2135, CBftData::kRetripDropoutDelay, 3, "ReTrip Dropout Time Delay (Cyc)", 45565},
    {2901, CBftData::kPhaseLevelPickup, 4, "Phase Level Detector PU", 45566},
    {2902, CBftData::kNeutralLevelPickup, 5, "Neutral Level Detector PU", 45567},
}};

const CStarter* FindStarter(int nControl);
const CValue* FindValue(int nControl);

// The unit text of the unit-enable value: the enabled text for 1 only, the disabled text for anything else.
std::string UnitText(int32_t lEnabled);
// A click on the unit text: the disabled text shown enables the unit (1), anything else disables it (0).
int32_t ToggleUnit(const std::string& strShown);
// Whether a starter box shows ticked.
int StarterCheck(const CBftData& data, const CStarter& starter);
// A click on a starter box: its bit inverted, every other bit kept.
void ToggleStarter(CBftData& data, const CStarter& starter);
} // namespace BreakerFailRules
