/*
 * Handles four distance zones with the same code by treating the group's zone values as one block,
 * in which a value's place gives both its zone and its kind. ZoneOf and KindOf do that arithmetic,
 * and the other methods choose by their results: the zone's select decides what is greyed, and the
 * kind decides between a list, a plain number and a number that can read as disabled. InitialText
 * and Request have to agree on the kinds, so that a label and its editor present a value alike.
 */
#include "DistanceRules.h"

#include "ElementsIds.h"

#include "resources/quorel/Resource.h"

#include <iterator>

namespace
{
using V = CSettings::EValue;
using Z = CSettings::EZoneValue;

constexpr int kDistancePlain = CSettingValueEditor::kKindPlain;
constexpr int kDistanceDisable = CSettingValueEditor::kKindDisable;
// The editor's captions; the labels and the captions come from the string table.
constexpr unsigned kDistanceSelect = IDS_SELECT_CAPTION;
constexpr unsigned kReach = 45059; // the reach editor's caption
constexpr unsigned kAngle = 45062; // the characteristic angle editor's caption
constexpr unsigned kDelay = IDS_SELECT_TIME_DELAY;
constexpr unsigned kSupervision = 45064; // the I1 supervision editor's caption

// Zones count from 0 here, while the labels count from 1: Zone(2, ...) belongs to 21P-3.
constexpr int Zone(int nZone, Z eValue)
{
    return CSettings::ZoneValue(nZone, eValue);
}

// Each row ties a label to one zone value, and the zone is derived from that value, not from the
// row's place. A row with the wrong zone number would therefore edit the wrong value and also be
// greyed by the wrong select.
constexpr CElementValue kDistanceValues[] = {
    {IDC_21P1_SELECT, 0, Zone(0, Z::kZoneSelect), nullptr, nullptr, kDistancePlain, 136, kDistanceSelect},
    {IDC_21P1_REACH, IDC_21P1_REACH_CAPTION, Zone(0, Z::kZoneReach), nullptr, nullptr, kDistancePlain, 45058, kReach},
    {IDC_21P1_ANGLE, IDC_21P1_ANGLE_CAPTION, Zone(0, Z::kZoneAngle), nullptr, nullptr, kDistancePlain, 45061, kAngle},
    {IDC_21P1_DELAY, IDC_21P1_DELAY_CAPTION, Zone(0, Z::kZoneTimeDelay), nullptr, nullptr, kDistancePlain, 45060,
     kDelay},
    {IDC_21P1_I1, IDC_21P1_I1_CAPTION, Zone(0, Z::kZoneI1Supervision), nullptr, nullptr, kDistanceDisable, 45063,
     kSupervision},
    {IDC_21P2_SELECT, 0, Zone(1, Z::kZoneSelect), nullptr, nullptr, kDistancePlain, 145, kDistanceSelect},
    {IDC_21P2_REACH, IDC_21P2_REACH_CAPTION, Zone(1, Z::kZoneReach), nullptr, nullptr, kDistancePlain, 45065, kReach},
    {IDC_21P2_ANGLE, IDC_21P2_ANGLE_CAPTION, Zone(1, Z::kZoneAngle), nullptr, nullptr, kDistancePlain, 45066, kAngle},
    {IDC_21P2_DELAY, IDC_21P2_DELAY_CAPTION, Zone(1, Z::kZoneTimeDelay), nullptr, nullptr, kDistancePlain, 45067,
     kDelay},
    {IDC_21P2_I1, IDC_21P2_I1_CAPTION, Zone(1, Z::kZoneI1Supervision), nullptr, nullptr, kDistanceDisable, 45068,
     kSupervision},
    // The labels of zones 3 and 4's selects stay here: their numbers in the string table are those of the New
    // Session and Clock commands, whose status-bar prompts the menu bar reads from the table.
    {IDC_21P3_SELECT, 0, Zone(2, Z::kZoneSelect), "21P-3 (Ph Dist-3) Select", nullptr, kDistancePlain, 0,
     kDistanceSelect},
    {IDC_21P3_REACH, IDC_21P3_REACH_CAPTION, Zone(2, Z::kZoneReach), nullptr, nullptr, kDistancePlain, 45069, kReach},
    {IDC_21P3_ANGLE, IDC_21P3_ANGLE_CAPTION, Zone(2, Z::kZoneAngle), nullptr, nullptr, kDistancePlain, 45071, kAngle},
    {IDC_21P3_DELAY, IDC_21P3_DELAY_CAPTION, Zone(2, Z::kZoneTimeDelay), nullptr, nullptr, kDistancePlain, 45073,
     kDelay},
    {IDC_21P3_I1, IDC_21P3_I1_CAPTION, Zone(2, Z::kZoneI1Supervision), nullptr, nullptr, kDistanceDisable, 45082,
     kSupervision},
    {IDC_21P4_SELECT, 0, Zone(3, Z::kZoneSelect), "21P-4 (Ph Dist-4) Select", nullptr, kDistancePlain, 0,
     kDistanceSelect},
    {IDC_21P4_REACH, IDC_21P4_REACH_CAPTION, Zone(3, Z::kZoneReach), nullptr, nullptr, kDistancePlain, 45070, kReach},
    {IDC_21P4_ANGLE, IDC_21P4_ANGLE_CAPTION, Zone(3, Z::kZoneAngle), nullptr, nullptr, kDistancePlain, 45072, kAngle},
    {IDC_21P4_DELAY, IDC_21P4_DELAY_CAPTION, Zone(3, Z::kZoneTimeDelay), nullptr, nullptr, kDistancePlain, 45074,
     kDelay},
    {IDC_21P4_I1, IDC_21P4_I1_CAPTION, Zone(3, Z::kZoneI1Supervision), nullptr, nullptr, kDistanceDisable, 45081,
     kSupervision},
};

// The 4 * 5 = 20 values are all listed, whether or not their zone is enabled. The assertions below
// compare only the sizes, so they would not notice a value listed twice in place of another.
constexpr int kDistanceEdited[] = {
    Zone(0, Z::kZoneSelect),        Zone(0, Z::kZoneReach),         Zone(0, Z::kZoneAngle),
    Zone(0, Z::kZoneTimeDelay),     Zone(0, Z::kZoneI1Supervision), Zone(1, Z::kZoneSelect),
    Zone(1, Z::kZoneReach),         Zone(1, Z::kZoneAngle),         Zone(1, Z::kZoneTimeDelay),
    Zone(1, Z::kZoneI1Supervision), Zone(2, Z::kZoneSelect),        Zone(2, Z::kZoneReach),
    Zone(2, Z::kZoneAngle),         Zone(2, Z::kZoneTimeDelay),     Zone(2, Z::kZoneI1Supervision),
    Zone(3, Z::kZoneSelect),        Zone(3, Z::kZoneReach),         Zone(3, Z::kZoneAngle),
    Zone(3, Z::kZoneTimeDelay),     Zone(3, Z::kZoneI1Supervision),
};
static_assert(std::size(kDistanceEdited) == CSettings::kZones * CSettings::kZoneValues,
              "the dialog writes back every zone value");
static_assert(std::size(kDistanceValues) == std::size(kDistanceEdited), "one label a zone value");

// The reverse zones' notes, which go grey with their zone.
constexpr int kNotes[CSettings::kZones] = {0, 0, IDC_21P3_REVERSE_NOTE, IDC_21P4_REVERSE_NOTE};
constexpr int kSelectLabels[CSettings::kZones] = {IDC_21P1_SELECT, IDC_21P2_SELECT, IDC_21P3_SELECT, IDC_21P4_SELECT};
constexpr int kZoneChoices = 2;

// Which of its zone's five values a group value is.
constexpr int KindOf(int nValue)
{
    return (nValue - V::k21PZone1Select) % CSettings::kZoneValues;
}
} // namespace

CDistanceRules::CDistanceRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kDistanceValues, kDistanceEdited)
{
}

// The notes have no row in kDistanceValues, so they are named separately here.
std::vector<int> CDistanceRules::OtherControls() const
{
    return {IDC_21P3_REVERSE_NOTE, IDC_21P4_REVERSE_NOTE};
}

int CDistanceRules::ZoneOf(int nControl) const
{
    // Notes are looked up first because the search of the value rows below cannot find them.
    for (int nZone = 0; nZone < CSettings::kZones; ++nZone)
        if (kNotes[nZone] != 0 && kNotes[nZone] == nControl)
            return nZone;
    const CElementValue* pValue = FindCaption(nControl);
    // The -1 marks a control that belongs to no zone; callers must test for it before using the
    // zone as an index.
    if (!pValue)
        return -1;
    return (pValue->m_nValue - V::k21PZone1Select) / CSettings::kZoneValues;
}

bool CDistanceRules::Enabled(int nControl) const
{
    const int nZone = ZoneOf(nControl);
    // The zone's own select stays enabled, since the user needs it to turn a disabled zone on
    // again. The test for a negative zone has to come first, as it guards the array access after
    // it.
    if (nZone < 0 || nControl == kSelectLabels[nZone])
        return true;
    // The select's label text is compared, not its stored number, so the greying follows what the
    // dialog currently shows.
    return Text(kSelectLabels[nZone]) != DisableText();
}

std::string CDistanceRules::InitialText(const CElementValue& value) const
{
    const int32_t lRaw = Working(value.m_nValue);
    if (KindOf(value.m_nValue) == Z::kZoneSelect)
        return ChoiceText(m_group.m_astrChoice[CSettings::kChoiceZoneSelect], lRaw);
    const int nRow = Row(value.m_nValue);
    // For the I1 supervision, a raw value outside its row's range means disabled. Both limits
    // belong to the range: with a row from 10 to 100, for example, 9 and 101 read as disabled
    // while 10 and 100 are shown as numbers. Values of other kinds are formatted even when they
    // are out of range.
    if (KindOf(value.m_nValue) == Z::kZoneI1Supervision &&
        (lRaw < m_table.GetSettingMin(nRow) || lRaw > m_table.GetSettingMax(nRow)))
        return DisableText();
    return Format(lRaw, nRow);
}

std::optional<CEditorRequest> CDistanceRules::Request(const CElementValue& value)
{
    // The select is answered before any row is read, as its value is a position in a list and not
    // a quantity with limits.
    if (KindOf(value.m_nValue) == Z::kZoneSelect)
        return ListRequest(value, m_group.m_astrChoice[CSettings::kChoiceZoneSelect], kZoneChoices,
                           Working(value.m_nValue));
    CEditorRequest request = NumberRequest(value, value.m_nValue, Row(value.m_nValue));
    // This gives the editor the same reading of an out-of-range supervision value as InitialText
    // gives the label. It is set for that kind alone, so a reach, angle or delay out of range is
    // not taken as disabled.
    request.m_bOutOfRangeIsDisable = KindOf(value.m_nValue) == Z::kZoneI1Supervision ? 1 : 0;
    return request;
}
