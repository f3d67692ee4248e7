// The settings report's settings-group sections ("Primary Settings", "Alternate 1", "Alternate 2"): the overcurrent
// block and the voltage and distance, recloser, directional, frequency and synchronism check blocks of one group.
// The choice lists are the group's own and the element dialogs' (quorel/elements); values go through the range
// row the group's index names, in the document's range table. The report reads the group and changes nothing.
#include "ReportTexts.h"
#include "SettingsReport.h"

#include "quorel/elements/model/ElementModel.h"
#include "quorel/elements/model/ElementsIds.h"
#include "quorel/elements/model/OvercurrentRules.h"
#include "quorel/elements/model/RecloseShotRules.h"
#include "quorel/elements/model/SyncCheckRules.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "quorel/shell/QuorelDoc.h"

#include <iterator>
#include <vector>

namespace
{
using GroupValue = CSettings::EValue;
using GroupChoice = CSettings::EChoice;

// The 46 value: the curve in bits 0 to 5, the mode (Disable, Enable, Lockout) of the special firmware in bits 6
// and 7; the 46A value keeps its curve in the same bits.
constexpr int32_t kGroupCurveBits = 0x3F;
// Example: a stored 46 value of 0x42 gives mode 1 (0x42 >> 6) and curve 2 (0x42 & 0x3F).
constexpr int kGroupModeShift = 6;
constexpr int32_t kGroupModeBits = 0x3;
constexpr int32_t kGroupUnusedMode = 3; // read as "Disable"

// The IEC curves of the KZR4300X lists, whose time dial is the IEC time multiplier.
constexpr int32_t kGroupFirstIec51P = 9, kGroupLastIec51P = 12;
// Each limit is one higher than its 51P counterpart. The 46 element uses this pair as well,
// because on a KZR4300X it is read from the same list as 51N.
constexpr int32_t kGroupFirstIec51N = 10, kGroupLastIec51N = 13;

// 50N-2 selects of the SE relays that time on the sensitive-earth values; the directional one adds its angle.
constexpr int32_t kGroupSefSelect = 2;
constexpr int32_t kGroupDirectionalSefSelect = 3;

// A cold load time of 255 switches it off.
constexpr int32_t kGroupColdLoadOff = 255;
// A synchronism check breaker close time above this is "Disable".
constexpr int32_t kGroupBreakerCloseTimeLimit = 150;
// The seven-position 67N select value that no list names: it reads as its first entry.
constexpr int32_t kGroupUnusedSevenPosition = 3;
// Counted from 0, so this is the fifth character of the catalog number.
constexpr size_t kGroupPosCurrentRange = 4;

// The 81 selects after which the stages are printed; the one that adds the RKV line.
constexpr int32_t kGroup81FirstStage = 1, kGroup81BothStages = 2, kGroup81Rkv = 3;

// The label of the angle varies by zone although the stored value is the same kind of entry in
// each, so it is kept next to the title.
struct CGroupZoneRow
{
    EReportString m_eTitle;
    EReportString m_eAngle;
};
// The subscript is the zone number passed to CSettings::ZoneValue, so the rows must stay in zone
// order.
constexpr CGroupZoneRow kGroupZoneRows[CSettings::kZones] = {
    {IDS_RPT_21P_1, IDS_RPT_CHARACTERISTIC_ANGLE},
    {IDS_RPT_21P_2, IDS_RPT_CHARACTERISTIC_ANGLE},
    {IDS_RPT_21P_3, IDS_RPT_REVERSE_ANGLE},
    {IDS_RPT_21P_4, IDS_RPT_REVERSE_ANGLE},
};

// Ties one shot's subtitle to its two stored values: the word with the element bits and the open
// time that follows the shot.
struct CGroupShotRow
{
    EReportString m_ePickup;
    GroupValue m_eElements;
    GroupValue m_eOpenTime;
};
// The order is that of the reclosing sequence and matters in three ways: a lockout ends the list
// at its row, the last row has a lockout rule of its own, and the open time labels are counted
// from the row number.
constexpr CGroupShotRow kGroupShotRows[] = {
    {IDS_RPT_FIRST_PICKUP, GroupValue::k79Shot1Elements, GroupValue::k79Shot1OpenTime},
    {IDS_RPT_SECOND_PICKUP, GroupValue::k79Shot2Elements, GroupValue::k79Shot2OpenTime},
    {IDS_RPT_THIRD_PICKUP, GroupValue::k79Shot3Elements, GroupValue::k79Shot3OpenTime},
    {IDS_RPT_FOURTH_PICKUP, GroupValue::k79Shot4Elements, GroupValue::k79Shot4OpenTime},
    {IDS_RPT_FIFTH_PICKUP, GroupValue::k79Shot5Elements, GroupValue::k79Shot5OpenTime},
};

// When an element takes part in the shots of a group.
enum class EGroupShotUse
{
    kSpecialFirmware, // 51P: only with the special firmware, and without an enable bit
    kValueSet,        // the group's curve or select value is not 0
    k51N,             // always, once the 51N curve is not "Disable"
    k50N1Curve,       // the 50N-1 curve text is not "Disable"
    k50N2Select,      // the 50N-2 select text is not "Disable"
};
// Describes one line under a shot. The kinds k50N1Curve and k50N2Select read m_eValue too, as the
// index into the element's choice list.
struct CGroupShotElement
{
    EReportString m_eLabel;
    int m_nCombo; // the element's list in the reclose shot dialog, whose bits the shot word uses
    EGroupShotUse m_eUse;
    GroupValue m_eValue; // kValueSet: the value that must be set
};
// These lines are written for each shot that is reported, whatever the state of 51N.
constexpr CGroupShotElement kGroupPhaseShotElements[] = {
    {IDS_RPT_MT_51P, IDC_SHOT_51P, EGroupShotUse::kSpecialFirmware, GroupValue::k51PCurve},
    {IDS_RPT_MT_50P1, IDC_SHOT_50P1, EGroupShotUse::kValueSet, GroupValue::k50P1Curve},
    {IDS_RPT_MT_50P2, IDC_SHOT_50P2, EGroupShotUse::kValueSet, GroupValue::k50P2Select},
    {IDS_RPT_MT_50P3, IDC_SHOT_50P3, EGroupShotUse::kValueSet, GroupValue::k50P3Select},
};
// These lines follow the phase elements and are left out as a block when the 51N curve reads
// "Disable".
constexpr CGroupShotElement kGroupNeutralShotElements[] = {
    {IDS_RPT_MT_51N, IDC_SHOT_51N, EGroupShotUse::k51N, GroupValue::k51NCurve},
    {IDS_RPT_MT_50N1, IDC_SHOT_50N1, EGroupShotUse::k50N1Curve, GroupValue::k50N1Curve},
    {IDS_RPT_MT_50N2, IDC_SHOT_50N2, EGroupShotUse::k50N2Select, GroupValue::k50N2Select},
    {IDS_RPT_MT_50N3, IDC_SHOT_50N3, EGroupShotUse::kValueSet, GroupValue::k50N3Select},
};

// Finds the enable and lockout bits of an element by its list's control id. The result points into
// the table of CRecloseShotRules and is not the caller's to free; it is null when no entry has
// that id, which AddShotLines takes as no line.
const CRecloseShotRules::CElement* GroupShotBits(int nCombo)
{
    for (const CRecloseShotRules::CElement& element : CRecloseShotRules::Elements())
        if (element.m_nCombo == nCombo)
            return &element;
    return nullptr;
}

// Turns a value number into a row of the range table by way of the group's index. A value that has
// no index entry, shown by a negative result, falls back to row 0 instead of reading in front of
// the array.
int GroupRow(const CSettings& group, int nValue)
{
    const int nEntry = CSettings::IndexEntryOf(nValue);
    return nEntry < 0 ? 0 : group.m_index.m_anRow[nEntry];
}

std::string GroupChoiceText(const std::vector<std::string>& choices, int32_t nIndex)
{
    return CElementModel::ChoiceText(choices, nIndex);
}

bool GroupIsSeRelay(int nType)
{
    return IsSeModel(nType);
}

// This is a narrower test than GroupIsSeRelay, which follows IsSeModel. The two are not
// interchangeable: this one picks special lists, the other decides whether sensitive-earth values
// are reported.
bool GroupIsSeKzr6100X(int nType)
{
    return nType == kKzr6100XSE || nType == kKzr6100XSEV;
}

// The lists a group's curves and selects are shown from, by the group's second-range-table flag, the recloser-curve
// option and the relay type.
struct CGroupLists
{
    // Held by reference, and Own() returns references into it, so neither this object nor a list
    // taken from it may outlive the group.
    const CSettings& m_group;
    bool m_bSecond;
    bool m_bRecloser;
    int m_nType;

    const std::vector<std::string>& Own(GroupChoice eChoice) const { return m_group.m_astrChoice[eChoice]; }
    // The order of the tests is the priority: the second range table wins over the recloser
    // option, and that wins over the relay type. A KZR4300X with the recloser option thus reads
    // its curve from the letter list, not from the IEC list. The stored index means something
    // different in each list, so a changed order would print wrong curve names.
    const std::vector<std::string>& Curve51P() const
    {
        if (m_bSecond)
            return Own(GroupChoice::kChoiceCurveShort);
        if (m_bRecloser)
            return COvercurrentRules::RecloserLetterCurves();
        return IsKzr4300XFamily(m_nType) ? COvercurrentRules::IecCurves() : Own(GroupChoice::kChoiceCurve);
    }
    // Same priority as for 51P, but without a list of its own for the KZR4300X family.
    const std::vector<std::string>& Curve50P1() const
    {
        if (m_bSecond)
            return Own(GroupChoice::kChoiceInstCurveShort);
        return m_bRecloser ? COvercurrentRules::RecloserLetterCurvesWithDisable() : Own(GroupChoice::kChoiceInstCurve);
    }
    // The 51N curves; bKzr4300X: the KZR4300X's IEC curves where the overcurrent block shows them.
    const std::vector<std::string>& Curve51N(bool bKzr4300X) const
    {
        if (m_bSecond)
            return Own(GroupChoice::kChoice51NCurveShort);
        // The recloser list is chosen before bKzr4300X is looked at, so that argument matters only
        // without the option and without the second range table. The overcurrent block passes true
        // and the shot lines pass false.
        if (m_bRecloser)
            return CElementModel::RecloserNumberCurves();
        return bKzr4300X && IsKzr4300XFamily(m_nType) ? COvercurrentRules::IecCurvesWithDisable()
                                                      : Own(GroupChoice::kChoice51NCurve);
    }
    const std::vector<std::string>& Curve50N1() const
    {
        if (m_bSecond)
            return Own(GroupChoice::kChoiceInstCurveShort);
        return m_bRecloser ? COvercurrentRules::RecloserNumberCurvesWithDisable() : Own(GroupChoice::kChoiceInstCurve);
    }
    // The second-table list applies to the two SE types of the KZR6100X only. With the flag set,
    // other relays fall through to the next test: SE models get the longer select list, the rest a
    // plain Disable or Enable.
    const std::vector<std::string>& Select50N2() const
    {
        if (m_bSecond && GroupIsSeKzr6100X(m_nType))
            return Own(GroupChoice::kChoice50N2SelectIec);
        return GroupIsSeRelay(m_nType) ? Own(GroupChoice::kChoice50N2Select) : Own(GroupChoice::kChoiceEnable);
    }
    // The recloser option has no part in this choice, unlike for 51N. Callers must strip the mode
    // bits first, as the list is indexed by the curve alone.
    const std::vector<std::string>& Curve46() const
    {
        if (m_bSecond)
            return Own(GroupChoice::kChoice51NCurveShort);
        return IsKzr4300XFamily(m_nType) ? COvercurrentRules::IecCurvesWithDisable()
                                         : Own(GroupChoice::kChoice51NCurve);
    }
    const std::vector<std::string>& Curve46A() const
    {
        return m_bSecond ? Own(GroupChoice::kChoice51NCurveShort) : COvercurrentRules::NegativeSequenceACurves();
    }
    const std::vector<std::string>& Enable() const { return Own(GroupChoice::kChoiceEnable); }
};

// The values are assigned by position, so they must follow the field order of CGroupLists. The
// comparisons with 0 turn the stored flags into real bool values, which brace initialisation
// needs.
CGroupLists GroupListsOf(const CSettings& group, const CQuorelDoc& doc)
{
    return {group, group.m_bIecTable != 0, doc.GetCatalogFlags().m_bCatalog11OptionB != 0, doc.GetRelayType()};
}
} // namespace

// This and the two functions below differ only in the section they open and in the element of
// m_aGroups they hand on: 0, 1 and 2.
void CSettingsReport::AddPrimarySettings()
{
    AddGroupSettings(kSectionPrimary, m_doc.m_aGroups[0]);
}

void CSettingsReport::AddAlternate1Settings()
{
    AddGroupSettings(kSectionAlternate1, m_doc.m_aGroups[1]);
}

void CSettingsReport::AddAlternate2Settings()
{
    AddGroupSettings(kSectionAlternate2, m_doc.m_aGroups[2]);
}

// Makes the group current and runs the six blocks in print order. The blocks and the Group...
// helpers reach the group through m_pGroup without a null test, so they may run only between the
// two assignments here. A block that does not apply to the relay returns by itself, and the
// section still ends properly.
void CSettingsReport::AddGroupSettings(ESettingsSection eSection, const CSettings& group)
{
    BeginSection(eSection);
    m_pGroup = &group;
    AddOvercurrentBlock();
    AddVoltageBlock();
    AddRecloserBlock();
    AddDirectionalBlock();
    AddFrequencyBlock();
    AddSyncCheckBlock();
    // The group is only borrowed for the time of the blocks; clearing the pointer keeps it from
    // being left pointing at a group after its section is done.
    m_pGroup = nullptr;
    EndSection();
}

// The raw number is formatted through the row which the current group's index names, so the same
// value can read differently in two groups with different indexes.
std::string CSettingsReport::GroupValueText(int nValue) const
{
    return m_doc.GetRangeTable().FormatSettingValue(m_pGroup->m_alValue[nValue], GroupRow(*m_pGroup, nValue));
}

// Works like GroupValueText but with the range table's product formatting. The report uses it for
// the torque angles.
std::string CSettingsReport::GroupProductText(int nValue) const
{
    return m_doc.GetRangeTable().FormatSettingProduct(m_pGroup->m_alValue[nValue], GroupRow(*m_pGroup, nValue));
}

// A value equal to either limit is inside. GroupGuardedText and the 81 stages build on this test,
// so they agree on when a value counts as switched off.
bool CSettingsReport::GroupValueOutside(int nValue) const
{
    const CSettingRange range = m_doc.GetRangeTable().GetSettingRange(GroupRow(*m_pGroup, nValue));
    const int32_t lRaw = m_pGroup->m_alValue[nValue];
    return lRaw < range.m_lMin || lRaw > range.m_lMax;
}

std::string CSettingsReport::GroupGuardedText(int nValue) const
{
    return GroupValueOutside(nValue) ? m_strDisable : GroupValueText(nValue);
}

// Writes the Select line and tells the caller whether the element's other lines should follow. It
// compares the text and not the stored index, since the lists differ in length and content, so the
// entry for off must match m_strDisable exactly. What is printed then is m_strDisabled, a
// different string.
bool CSettingsReport::AddGroupSelect(const std::string& strChoice)
{
    if (strChoice == m_strDisable)
    {
        m_pCurrentPage->AddSettingLine(m_strDisabled, IDS_RPT_SELECT);
        return false;
    }
    m_pCurrentPage->AddSettingLine(strChoice, IDS_RPT_SELECT);
    return true;
}

// Writes one line, either the delay or the dial, because a definite time curve has no dial. The
// choice hangs on the curve text matching m_strDefiniteTime, so pass the text exactly as it came
// from the list.
void CSettingsReport::AddGroupTimeLine(const std::string& strCurve, int nTimeDial, int nTimeDelay, bool bIecDial)
{
    if (strCurve == m_strDefiniteTime)
    {
        m_pCurrentPage->AddSettingLine(GroupValueText(nTimeDelay), IDS_RPT_TIME_DELAY);
        return;
    }
    // The IEC curves' time multiplier has a row of its own in the second range table; the document's range
    // table and the group's index stay as they are.
    const std::string strDial = bIecDial ? CSettingRangeTable::Iec().FormatSettingValue(
                                               m_pGroup->m_alValue[nTimeDial], COvercurrentRules::kIecTimeDialRow)
                                         : GroupValueText(nTimeDial);
    m_pCurrentPage->AddSettingLine(strDial, IDS_RPT_TIME_DIAL);
}

// Writes the elements in a fixed order and leaves out values that have no effect: a disabled
// element has no pickup or times, and a 51N that is off removes all three 50N elements. Each
// element first gets its list from CGroupLists, and later tests use the text found there.
void CSettingsReport::AddOvercurrentBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const int nType = m_doc.GetRelayType();
    const bool bKzr4300X = IsKzr4300XFamily(nType);
    const bool bSpecial = m_doc.IsSpecialFirmware();
    // Bound once and used after each AddSubTitle, so the block depends on m_pCurrentPage staying
    // the same object until it ends.
    CReportPage& page = *m_pCurrentPage;
    // A minimum response of 0 means there is none, so the line is left out rather than shown as a
    // zero time.
    auto minResponse = [&](GroupValue eValue)
    {
        if (v[eValue] != 0)
            page.AddSettingLine(GroupValueText(eValue), IDS_RPT_MIN_RESPONSE);
    };

    // The second argument of AddSubTitle sets the kind of heading: the blocks use -1, the elements
    // 0 and the shots 2.
    AddSubTitle(IDS_RPT_OVERCURRENT, -1);

    AddSubTitle(IDS_RPT_MT_51P, 0);
    const std::string str51P = GroupChoiceText(lists.Curve51P(), v[GroupValue::k51PCurve]);
    page.AddSettingLine(str51P, IDS_RPT_CURVE);
    page.AddSettingLine(GroupValueText(GroupValue::k51PPickup), IDS_RPT_PICKUP);
    // The last argument is true only for a KZR4300X with a curve from 9 to 12. Curve 8 or 13, or
    // another relay type, has its dial formatted through the document's own range table.
    AddGroupTimeLine(str51P, GroupValue::k51PTimeDial, GroupValue::k51PTimeDelay,
                     bKzr4300X && v[GroupValue::k51PCurve] >= kGroupFirstIec51P &&
                         v[GroupValue::k51PCurve] <= kGroupLastIec51P);
    minResponse(GroupValue::k51PMinResponse);

    AddSubTitle(IDS_RPT_MT_50P1, 0);
    const std::string str50P1 = GroupChoiceText(lists.Curve50P1(), v[GroupValue::k50P1Curve]);
    // The list's entry for off is replaced by the wording used for switched-off elements elsewhere
    // in the report; other curve names are printed as they are.
    page.AddSettingLine(str50P1 == m_strDisable ? m_strDisabled : str50P1, IDS_RPT_CURVE);
    if (str50P1 != m_strDisable)
    {
        page.AddSettingLine(GroupValueText(GroupValue::k50P1Pickup), IDS_RPT_PICKUPX);
        // The standard curve has neither a dial nor a delay, but its pickup and minimum response
        // are still reported.
        if (str50P1 != m_strStandard)
            AddGroupTimeLine(str50P1, GroupValue::k50P1TimeDial, GroupValue::k50P1TimeDelay);
        minResponse(GroupValue::k50P1MinResponse);
    }

    AddSubTitle(IDS_RPT_MT_50P2, 0);
    if (AddGroupSelect(GroupChoiceText(lists.Enable(), v[GroupValue::k50P2Select])))
    {
        page.AddSettingLine(GroupValueText(GroupValue::k50P2Pickup), IDS_RPT_PICKUPX);
        page.AddSettingLine(GroupValueText(GroupValue::k50P2TimeDelay), IDS_RPT_TIME_DELAY);
    }

    AddSubTitle(IDS_RPT_MT_50P3, 0);
    // This element has no time delay line; a pickup is all it adds to the select.
    if (AddGroupSelect(GroupChoiceText(lists.Enable(), v[GroupValue::k50P3Select])))
        page.AddSettingLine(GroupValueText(GroupValue::k50P3Pickup), IDS_RPT_PICKUPX);

    AddSubTitle(IDS_RPT_MT_51N, 0);
    // Passing true allows the KZR4300X's IEC list, which the dial test below depends on.
    const std::string str51N = GroupChoiceText(lists.Curve51N(true), v[GroupValue::k51NCurve]);
    if (str51N == m_strDisable)
        // The 50N elements are not reported while 51N is off.
        page.AddSettingLine(m_strDisabled, IDS_RPT_CURVE);
    else
    {
        page.AddSettingLine(str51N, IDS_RPT_CURVE);
        page.AddSettingLine(GroupValueText(GroupValue::k51NPickup), IDS_RPT_PICKUP);
        AddGroupTimeLine(str51N, GroupValue::k51NTimeDial, GroupValue::k51NTimeDelay,
                         bKzr4300X && v[GroupValue::k51NCurve] >= kGroupFirstIec51N &&
                             v[GroupValue::k51NCurve] <= kGroupLastIec51N);
        minResponse(GroupValue::k51NMinResponse);

        AddSubTitle(IDS_RPT_MT_50N1, 0);
        const std::string str50N1 = GroupChoiceText(lists.Curve50N1(), v[GroupValue::k50N1Curve]);
        page.AddSettingLine(str50N1 == m_strDisable ? m_strDisabled : str50N1, IDS_RPT_CURVE);
        if (str50N1 != m_strDisable)
        {
            page.AddSettingLine(GroupValueText(GroupValue::k50N1Pickup), IDS_RPT_PICKUP);
            // As for 50P-1, the standard curve goes without a time line and keeps the others.
            if (str50N1 != m_strStandard)
                AddGroupTimeLine(str50N1, GroupValue::k50N1TimeDial, GroupValue::k50N1TimeDelay);
            minResponse(GroupValue::k50N1MinResponse);
        }

        AddSubTitle(IDS_RPT_MT_50N2, 0);
        const int32_t n50N2 = v[GroupValue::k50N2Select];
        if (AddGroupSelect(GroupChoiceText(lists.Select50N2(), n50N2)))
        {
            // On an SE relay, select 1 shows the ordinary pickup and delay, select 2 the
            // sensitive-earth pair, and select 3 that pair followed by the torque angle. The pairs
            // are separate stored values with rows of their own, so the wrong branch would show
            // settings the relay is not timing on.
            if (GroupIsSeRelay(nType) && (n50N2 == kGroupSefSelect || n50N2 == kGroupDirectionalSefSelect))
            {
                page.AddSettingLine(GroupValueText(GroupValue::k50N2SefPickup), IDS_RPT_PICKUP);
                page.AddSettingLine(GroupValueText(GroupValue::k50N2SefTimeDelay), IDS_RPT_TIME_DELAY);
            }
            else
            {
                page.AddSettingLine(GroupValueText(GroupValue::k50N2Pickup), IDS_RPT_PICKUPX);
                page.AddSettingLine(GroupValueText(GroupValue::k50N2TimeDelay), IDS_RPT_TIME_DELAY);
            }
            if (n50N2 == kGroupDirectionalSefSelect)
                page.AddSettingLine(GroupProductText(GroupValue::k50N2TorqueAngle), IDS_RPT_TORQUE_ANGLE);
        }

        AddSubTitle(IDS_RPT_MT_50N3, 0);
        if (AddGroupSelect(GroupChoiceText(lists.Enable(), v[GroupValue::k50N3Select])))
            page.AddSettingLine(GroupValueText(GroupValue::k50N3Pickup), IDS_RPT_PICKUPX);
    }

    AddSubTitle(IDS_RPT_MT_46, 0);
    // The number holds two fields, so it must not be used as a list index before it has been
    // split.
    const int32_t n46 = v[GroupValue::k46Curve];
    bool b46 = true;
    if (bSpecial)
    {
        // Example: 0xC5 shifted by 6 gives 3, the unused mode, which becomes 0 and reads
        // "Disable"; the curve 5 in the low bits is then not reported. The mask after the shift
        // also keeps higher bits, and the sign bit of a negative number, out of the result.
        int32_t nMode = (n46 >> kGroupModeShift) & kGroupModeBits;
        if (nMode == kGroupUnusedMode)
            nMode = 0;
        const std::string strMode = GroupChoiceText(lists.Own(GroupChoice::kChoice67Select), nMode);
        page.AddSettingLine(strMode, IDS_RPT_SELECT);
        b46 = strMode != m_strDisable;
    }
    // Without the special firmware b46 is still true here, and the curve itself tells whether the
    // element is off.
    if (b46)
    {
        // The mask is applied with either firmware, so stray mode bits cannot push the index past
        // the list.
        const int32_t n46Curve = n46 & kGroupCurveBits;
        const std::string str46 = GroupChoiceText(lists.Curve46(), n46Curve);
        page.AddSettingLine(str46, IDS_RPT_CURVE);
        if (str46 != m_strDisable)
        {
            page.AddSettingLine(GroupValueText(GroupValue::k46Pickup), IDS_RPT_PICKUP);
            // The IEC test looks at the curve alone, as the overcurrent dialog does: the special firmware's mode
            // bits do not change which row the time multiplier is shown through.
            AddGroupTimeLine(str46, GroupValue::k46TimeDial, GroupValue::k46TimeDelay,
                             bKzr4300X && n46Curve >= kGroupFirstIec51N && n46Curve <= kGroupLastIec51N);
        }
    }

    // The element needs all three conditions. Since special firmware is excluded, there is no mode
    // to report and the curve alone switches the element on or off.
    if (ReachesFirmware52(m_doc.GetFirmwareVersion()) && nType >= kKzr6100X && !bSpecial)
    {
        AddSubTitle(IDS_RPT_MT_46A, 0);
        const std::string str46A = GroupChoiceText(lists.Curve46A(), v[GroupValue::k46ACurve] & kGroupCurveBits);
        page.AddSettingLine(str46A, IDS_RPT_CURVE);
        if (str46A != m_strDisable)
        {
            page.AddSettingLine(GroupValueText(GroupValue::k46APickup), IDS_RPT_PICKUP);
            // The 46A times share the 46 times' rows.
            AddGroupTimeLine(str46A, GroupValue::k46ATimeDial, GroupValue::k46ATimeDelay);
        }
    }

    // The test for 255 has to come before formatting, which would otherwise show the switch-off
    // value as if it were a time.
    auto coldLoad = [&](GroupValue eValue) {
        page.AddSettingLine(v[eValue] == kGroupColdLoadOff ? m_strDisabled : GroupValueText(eValue),
                            IDS_RPT_GROUP_TIME);
    };
    AddSubTitle(IDS_RPT_COLD_LOAD_TIME, 0);
    coldLoad(GroupValue::kColdLoadTime);
    if (GroupIsSeRelay(nType))
    {
        AddSubTitle(IDS_RPT_NEUTRAL_COLD_LOAD_TIME, 0);
        coldLoad(GroupValue::kNeutralColdLoadTime);
    }

    AddSubTitle(IDS_RPT_2PHASE_50P, 0);
    // Written directly and not through AddGroupSelect, as no further lines depend on it. When off,
    // it therefore shows the list's own text rather than m_strDisabled.
    page.AddSettingLine(GroupChoiceText(lists.Enable(), v[GroupValue::k2Phase50PSelect]), IDS_RPT_SELECT);
}

// The checks on relay type and firmware build on each other: after 27 the KZR4300X family is done,
// and after 59 and 59G the relays without distance are done. The order of the elements is thus
// part of the logic, and an element moved below a return disappears for those relays.
void CSettingsReport::AddVoltageBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const int nType = m_doc.GetRelayType();
    const float fFirmware = m_doc.GetFirmwareVersion();
    const bool bSpecial = m_doc.IsSpecialFirmware();
    CReportPage& page = *m_pCurrentPage;
    // Common shape of the voltage elements: the subtitle, the select and, unless it is off, the
    // pickup and delay. The caller passes the list because the elements do not share one.
    auto element = [&](unsigned nTitle, const std::vector<std::string>& choices, GroupValue eSelect, GroupValue ePickup,
                       GroupValue eDelay)
    {
        AddSubTitle(nTitle, 0);
        if (!AddGroupSelect(GroupChoiceText(choices, v[eSelect])))
            return;
        page.AddSettingLine(GroupValueText(ePickup), IDS_RPT_PICKUP);
        page.AddSettingLine(GroupValueText(eDelay), IDS_RPT_TIME_DELAY);
    };

    AddSubTitle(IDS_RPT_VOLTAGE, -1);
    element(IDS_RPT_27, lists.Enable(), GroupValue::k27Select, GroupValue::k27Pickup, GroupValue::k27TimeDelay);
    if (IsKzr4300XFamily(nType))
        return;
    // The special firmware has its own select list for 59, so the same stored number can stand for
    // a different text there.
    element(IDS_RPT_59, bSpecial ? lists.Own(GroupChoice::kChoice59Select) : lists.Enable(), GroupValue::k59Select,
            GroupValue::k59Pickup, GroupValue::k59TimeDelay);
    // This test stands alone: a relay without 59G can still go on to 47 and the distance zones.
    if (SettingsHave59G(nType, fFirmware, bSpecial))
        element(IDS_RPT_59G, lists.Own(GroupChoice::kChoice59GSelect), GroupValue::k59GSelect, GroupValue::k59GPickup,
                GroupValue::k59GTimeDelay);
    // One condition covers both 47 and the phase distance zones.
    if (!SettingsHaveDistance(nType, fFirmware, bSpecial))
        return;
    element(IDS_RPT_47, lists.Own(GroupChoice::kChoice47Select), GroupValue::k47Select, GroupValue::k47Pickup,
            GroupValue::k47TimeDelay);

    AddSubTitle(IDS_RPT_PHASE_DISTANCE, -1);
    for (int nZone = 0; nZone < CSettings::kZones; ++nZone)
    {
        const CGroupZoneRow& zone = kGroupZoneRows[nZone];
        AddSubTitle(zone.m_eTitle, 0);
        // A zone that is switched off is skipped with continue, so the later zones are still
        // reported.
        if (!AddGroupSelect(GroupChoiceText(lists.Own(GroupChoice::kChoiceZoneSelect),
                                            v[CSettings::ZoneValue(nZone, CSettings::kZoneSelect)])))
            continue;
        page.AddSettingLine(GroupValueText(CSettings::ZoneValue(nZone, CSettings::kZoneReach)), IDS_RPT_PHASE_REACH);
        page.AddSettingLine(GroupValueText(CSettings::ZoneValue(nZone, CSettings::kZoneAngle)), zone.m_eAngle);
        page.AddSettingLine(GroupValueText(CSettings::ZoneValue(nZone, CSettings::kZoneTimeDelay)), IDS_RPT_TIME_DELAY);
        // The supervision has no select of its own. A value outside its range row means it is off
        // and reads as the Disable text.
        page.AddSettingLine(GroupGuardedText(CSettings::ZoneValue(nZone, CSettings::kZoneI1Supervision)),
                            IDS_RPT_I1_SUPERVISION);
    }
}

// Reports the reset time, the reclosing shots, 79V and the cutout. The open times are turned into
// text first and printed in a second loop, which uses the same text both for the line and for
// deciding where the sequence ends.
void CSettingsReport::AddRecloserBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    CReportPage& page = *m_pCurrentPage;
    const std::string strLockout = LoadString(IDS_RPT_LOCKOUT);

    AddSubTitle(IDS_RPT_RECLOSER, -1);
    AddSubTitle(IDS_RPT_79, 0);
    page.AddSettingLine(GroupValueText(GroupValue::k79ResetTime), IDS_RPT_RESET_TIME);

    // An open time above its row stops the recloser after its shot; the fifth also at or below its row's minimum.
    std::string astrOpenTime[std::size(kGroupShotRows)];
    for (size_t n = 0; n < std::size(kGroupShotRows); ++n)
    {
        const GroupValue eOpenTime = kGroupShotRows[n].m_eOpenTime;
        const int nRow = GroupRow(group, eOpenTime);
        // Only the fifth shot is treated differently, because the sequence has no shot after it.
        const bool bLast = n + 1 == std::size(kGroupShotRows);
        // Example with a row from 1 to 100: an open time of 101 means lockout for each shot, while
        // 1 is a normal time for the first four and lockout for the fifth. The comparison with the
        // maximum is strict, so 100 is still a time.
        const bool bLockout =
            v[eOpenTime] > table.GetSettingMax(nRow) || (bLast && v[eOpenTime] <= table.GetSettingMin(nRow));
        astrOpenTime[n] = bLockout ? strLockout : GroupValueText(eOpenTime);
    }
    // The shot that ends in lockout is printed in full before the loop stops. If the third open
    // time is a lockout, three shots appear and the stored values of the fourth and fifth are not
    // reported, as they cannot be reached.
    for (size_t n = 0; n < std::size(kGroupShotRows); ++n)
    {
        AddShotLines(kGroupShotRows[n].m_ePickup, v[kGroupShotRows[n].m_eElements]);
        // The label is counted from IDS_RPT_FIRST_OPEN_TIME, so the five ids must be consecutive
        // and in shot order.
        page.AddSettingLine(astrOpenTime[n], IDS_RPT_FIRST_OPEN_TIME + static_cast<unsigned>(n));
        if (astrOpenTime[n] == strLockout)
            break;
    }

    AddSubTitle(IDS_RPT_79V, 0);
    if (AddGroupSelect(GroupChoiceText(lists.Enable(), v[GroupValue::k79VSelect])))
    {
        page.AddSettingLine(GroupValueText(GroupValue::k79VPickup), IDS_RPT_PICKUP);
        page.AddSettingLine(GroupValueText(GroupValue::k79VTimeDelay), IDS_RPT_TIME_DELAY);
    }

    AddSubTitle(IDS_RPT_CUTOUT, 0);
    // Only a value above the maximum counts as off. One below the minimum is still formatted,
    // unlike in GroupGuardedText, which treats both sides alike.
    const bool bCutoutOff =
        v[GroupValue::k79CutoutTime] > table.GetSettingMax(GroupRow(group, GroupValue::k79CutoutTime));
    page.AddSettingLine(bCutoutOff ? m_strDisabled : GroupValueText(GroupValue::k79CutoutTime), IDS_RPT_SELECT);
}

// Prints what each overcurrent element does in one shot. The shot word holds an enable bit and a
// lockout bit per element, at places given by CRecloseShotRules, but an element is listed only if
// the group's own settings have it in use.
void CSettingsReport::AddShotLines(unsigned nLabel, int32_t nShotWord)
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const bool bSpecial = m_doc.IsSpecialFirmware();
    CReportPage& page = *m_pCurrentPage;
    const std::string strEnabled = LoadString(IDS_RPT_ENABLED);
    const std::string strLockout = LoadString(IDS_RPT_LOCKOUT);
    // The shift binds tighter than the mask, so the bit is moved down first and then isolated.
    // With a shot word of 5, bits 0 and 2 are set and bit 1 is not.
    auto bit = [nShotWord](int nBit) { return (nShotWord >> nBit & 1) != 0; };
    auto line = [&](const CGroupShotElement& element)
    {
        const CRecloseShotRules::CElement* pBits = GroupShotBits(element.m_nCombo);
        if (!pBits)
            return;
        bool bInUse = true;
        switch (element.m_eUse)
        {
        case EGroupShotUse::kSpecialFirmware:
            // 51P always takes part: only its lockout bit counts.
            if (bSpecial)
                page.AddSettingLine(bit(pBits->m_nLockoutBit) ? strLockout : strEnabled, element.m_eLabel);
            // Returns in both cases: the common code below would test the enable bit, which this
            // element does not use.
            return;
        case EGroupShotUse::kValueSet:
            // Tests the stored number, not the text, so 0 has to be the entry for off in the lists
            // of these elements.
            bInUse = v[element.m_eValue] != 0;
            break;
        case EGroupShotUse::k51N:
            break;
        case EGroupShotUse::k50N1Curve:
            // Goes by the text because the list depends on the group's range table and the
            // recloser option. It must be the same list as in the overcurrent block, or the two
            // parts could disagree on whether the element is on.
            bInUse = GroupChoiceText(lists.Curve50N1(), v[element.m_eValue]) != m_strDisable;
            break;
        case EGroupShotUse::k50N2Select:
            bInUse = GroupChoiceText(lists.Select50N2(), v[element.m_eValue]) != m_strDisable;
            break;
        }
        if (!bInUse)
            return;
        // The enable bit is looked at first, so a lockout bit without it still reads as disabled.
        // With both bits set the line reads lockout, with the enable bit alone enabled.
        const std::string& strState =
            !bit(pBits->m_nEnableBit) ? m_strDisabled : (bit(pBits->m_nLockoutBit) ? strLockout : strEnabled);
        page.AddSettingLine(strState, element.m_eLabel);
    };

    AddSubTitle(nLabel, 2);
    for (const CGroupShotElement& element : kGroupPhaseShotElements)
        line(element);
    // The neutral elements take no part while 51N is off.
    if (GroupChoiceText(lists.Curve51N(false), v[GroupValue::k51NCurve]) == m_strDisable)
        return;
    for (const CGroupShotElement& element : kGroupNeutralShotElements)
        line(element);
}

// Reports 67P, 67N, 32P-2 and 32N-2; the KZR4300X family gets no heading either, as the return
// comes before the first subtitle. 67P and 67N share the lambda below, while the list for 67N
// depends on firmware, relay type and catalog number.
void CSettingsReport::AddDirectionalBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const int nType = m_doc.GetRelayType();
    if (IsKzr4300XFamily(nType))
        return;
    const float fFirmware = m_doc.GetFirmwareVersion();
    const bool bSpecial = m_doc.IsSpecialFirmware();
    // One flag steers both the 67N and the 32N-2 list, so the two selects change over together.
    const bool bPolarisation = DirectionalHasPolarisation(fFirmware) && !bSpecial;
    CReportPage& page = *m_pCurrentPage;
    // The directional curves follow the second range table flag only; the recloser lists are not
    // used here.
    const std::vector<std::string>& curves =
        lists.Own(lists.m_bSecond ? GroupChoice::kChoiceCurveShort : GroupChoice::kChoiceCurve);
    // Takes the finished select text instead of a list and an index, because the 67N index may
    // have been adjusted before the lookup.
    auto element = [&](const std::string& strSelect, GroupValue eCurve, GroupValue ePickup, GroupValue eDial,
                       GroupValue eDelay, GroupValue eTorque)
    {
        if (!AddGroupSelect(strSelect))
            return;
        const std::string strCurve = GroupChoiceText(curves, v[eCurve]);
        page.AddSettingLine(strCurve, IDS_RPT_CURVE);
        page.AddSettingLine(GroupValueText(ePickup), IDS_RPT_PICKUP);
        AddGroupTimeLine(strCurve, eDial, eDelay);
        page.AddSettingLine(GroupProductText(eTorque), IDS_RPT_TORQUE_ANGLE);
    };

    AddSubTitle(IDS_RPT_DIRECTIONAL, -1);
    AddSubTitle(IDS_RPT_MT_67P, 0);
    element(GroupChoiceText(lists.Own(GroupChoice::kChoice67Select), v[GroupValue::k67PSelect]), GroupValue::k67PCurve,
            GroupValue::k67PPickup, GroupValue::k67PTimeDial, GroupValue::k67PTimeDelay, GroupValue::k67PTorqueAngle);

    AddSubTitle(IDS_RPT_MT_67N, 0);
    // A local copy, so that the unlisted value 3 can be read as 0 further down without touching
    // the group. That replacement applies only to the negative-zero list of the two SE types with
    // ordinary firmware.
    int32_t n67N = v[GroupValue::k67NSelect];
    GroupChoice e67N = GroupChoice::kChoice67Select;
    // The polarisation test comes first and overrides the SE types' own list. Without it, an SE
    // type with ordinary firmware takes the negative-zero list, one with special firmware takes it
    // only for certain catalog numbers, and each remaining case keeps the three-entry-mode list
    // that 67P uses.
    if (bPolarisation)
        e67N = GroupChoice::kChoice67NZeroNeg;
    else if (GroupIsSeKzr6100X(nType))
    {
        if (bSpecial)
        {
            const std::string catalog = m_doc.GetCatalogNumber();
            // The length is checked before the character is read. A catalog number that is too
            // short yields a null character, which matches none of the three digits and leaves the
            // default list in place.
            const char c = catalog.size() > kGroupPosCurrentRange ? catalog[kGroupPosCurrentRange] : '\0';
            if (c == '4' || c == '5' || c == '6')
                e67N = GroupChoice::kChoice67NNegZero;
        }
        else
        {
            e67N = GroupChoice::kChoice67NNegZero;
            // The seven-position value no list names reads as its first entry; the stored value stays.
            if (n67N == kGroupUnusedSevenPosition)
                n67N = 0;
        }
    }
    element(GroupChoiceText(lists.Own(e67N), n67N), GroupValue::k67NCurve, GroupValue::k67NPickup,
            GroupValue::k67NTimeDial, GroupValue::k67NTimeDelay, GroupValue::k67NTorqueAngle);

    AddSubTitle(IDS_RPT_32P2, 0);
    if (AddGroupSelect(GroupChoiceText(lists.Enable(), v[GroupValue::k32P2Select])))
        page.AddSettingLine(GroupProductText(GroupValue::k32P2TorqueAngle), IDS_RPT_TORQUE_ANGLE);

    AddSubTitle(IDS_RPT_32N2, 0);
    // Bound by reference to a list that belongs to the group, so nothing is copied.
    const std::vector<std::string>& select32N2 =
        bPolarisation ? lists.Own(GroupChoice::kChoice32N2Select) : lists.Enable();
    if (AddGroupSelect(GroupChoiceText(select32N2, v[GroupValue::k32N2Select])))
        page.AddSettingLine(GroupProductText(GroupValue::k32N2TorqueAngle), IDS_RPT_TORQUE_ANGLE);
}

// Reports the stages of 81S and 81R and then 81V. The select decides how far this goes: it can end
// the block, add the second stages, or add one extra delay line.
void CSettingsReport::AddFrequencyBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    if (IsKzr4300XFamily(m_doc.GetRelayType()))
        return;
    CReportPage& page = *m_pCurrentPage;

    AddSubTitle(IDS_RPT_FREQUENCY, -1);
    AddSubTitle(IDS_RPT_81, 0);
    const int32_t nSelect = v[GroupValue::k81Select];
    const std::vector<std::string>& selects =
        lists.Own(lists.m_bSecond ? GroupChoice::kChoice81SelectShort : GroupChoice::kChoice81Select);
    // AddGroupSelect writes the select line before the numeric limits are tested, so a select
    // outside 1 to 3 still shows its text but is followed by no stages and no 81V.
    if (!AddGroupSelect(GroupChoiceText(selects, nSelect)) || nSelect < kGroup81FirstStage || nSelect > kGroup81Rkv)
        return;

    // A pickup outside its row is off: its time delay is left out.
    auto stage = [&](unsigned nPickupLabel, GroupValue ePickup, unsigned nDelayLabel, GroupValue eDelay)
    {
        // A pickup that is off reads as the Disable text. The same range test decides both lines,
        // so a delay never stands beside a disabled pickup.
        page.AddSettingLine(GroupGuardedText(ePickup), nPickupLabel);
        if (!GroupValueOutside(ePickup))
            page.AddSettingLine(GroupValueText(eDelay), nDelayLabel);
    };
    auto stages = [&](unsigned nTitle, GroupValue eFirstPickup, GroupValue eFirstDelay, GroupValue eSecondPickup,
                      GroupValue eSecondDelay)
    {
        AddSubTitle(nTitle, 0);
        stage(IDS_RPT_FIRST_PICKUP, eFirstPickup, IDS_RPT_FIRST_TIME_DELAY, eFirstDelay);
        // Select 2 is the only one with second stages; 1 and 3 stop after the first.
        if (nSelect == kGroup81BothStages)
            stage(IDS_RPT_SECOND_PICKUP, eSecondPickup, IDS_RPT_SECOND_TIME_DELAY, eSecondDelay);
    };
    stages(IDS_RPT_81S, GroupValue::k81S1Pickup, GroupValue::k81S1TimeDelay, GroupValue::k81S2Pickup,
           GroupValue::k81S2TimeDelay);
    stages(IDS_RPT_81R, GroupValue::k81R1Pickup, GroupValue::k81R1TimeDelay, GroupValue::k81R2Pickup,
           GroupValue::k81R2TimeDelay);
    // The second 81R delay is printed by the stages above only for select 2, so this line for
    // select 3 does not repeat it. It stands under the 81R subtitle and has no second pickup
    // before it, so it must stay ahead of the 81V subtitle.
    if (m_doc.GetCatalogFlags().m_bFrequencyOption && nSelect == kGroup81Rkv)
        page.AddSettingLine(GroupValueText(GroupValue::k81R2TimeDelay), IDS_RPT_SECOND_TIME_DELAY);

    AddSubTitle(IDS_RPT_81V, 0);
    page.AddSettingLine(GroupValueText(GroupValue::k81VPickup), IDS_RPT_PICKUP);
}

// Written for the KZR6100XSYCH alone, and only from a firmware that has the element. One stored
// word carries the on bit, the three dead and live conditions and the reclosing supervision; the
// other settings are values of their own.
void CSettingsReport::AddSyncCheckBlock()
{
    const CSettings& group = *m_pGroup;
    const int32_t* v = group.m_alValue;
    const CGroupLists lists = GroupListsOf(group, m_doc);
    const float fFirmware = m_doc.GetFirmwareVersion();
    if (m_doc.GetRelayType() != kKzr6100XSYCH || !SettingsHaveSyncCheck(fFirmware))
        return;
    CReportPage& page = *m_pCurrentPage;
    const int32_t lFlags = v[GroupValue::k25Select];
    // Any set bit is reduced to 1 before the lookup. The masked number itself would be a wrong
    // index: a bit worth 4 would ask for entry 4 of the Disable and Enable list.
    auto flag = [&](int32_t lBit) { return GroupChoiceText(lists.Enable(), (lFlags & lBit) ? 1 : 0); };

    AddSubTitle(IDS_RPT_SYNC_CHECK, -1);
    // The text is kept for the test below. It is written directly, so an element that is off shows
    // the list's own wording, not the m_strDisabled that AddGroupSelect would print.
    const std::string strSelect = flag(CSyncCheckRules::kElementOn);
    page.AddSettingLine(strSelect, IDS_RPT_SELECT);
    if (strSelect == m_strDisable)
        return;
    page.AddSettingLine(flag(CSyncCheckRules::kDeadBusLiveLine), IDS_RPT_DEAD_BUS_LIVE_LINE);
    page.AddSettingLine(flag(CSyncCheckRules::kLiveBusDeadLine), IDS_RPT_LIVE_BUS_DEAD_LINE);
    page.AddSettingLine(flag(CSyncCheckRules::kDeadBusDeadLine), IDS_RPT_DEAD_BUS_DEAD_LINE);
    page.AddSettingLine(GroupValueText(GroupValue::k25VoltageDifference), IDS_RPT_VOLTAGE_DIFFERENCE);
    page.AddSettingLine(GroupValueText(GroupValue::k25AngleDifference), IDS_RPT_ANGLE_DIFFERENCE);
    page.AddSettingLine(GroupValueText(GroupValue::k25SyncTime), IDS_RPT_SYNC_TIME);
    page.AddSettingLine(GroupValueText(GroupValue::k25SlipFrequency), IDS_RPT_SLIP_FREQUENCY);
    // Both name arrays must have the same element type and length. Only then does the conditional
    // yield an array, whose size std::size can take for the check below.
    const auto& names = lists.m_bSecond ? CSettings::kIecVoltageNames : CSettings::kAnsiVoltageNames;
    const int32_t nPhase = v[GroupValue::k25PhaseSelect];
    // The stored phase is checked at both ends before it is used as a subscript; a number outside
    // the names shows the no-choice text.
    page.AddSettingLine(nPhase >= 0 && nPhase < static_cast<int32_t>(std::size(names)) ? names[nPhase]
                                                                                       : CElementModel::kNoChoiceText,
                        IDS_RPT_PHASE_SELECT);
    page.AddSettingLine(GroupValueText(GroupValue::k25DeadVoltage), IDS_RPT_DEAD_VOLTAGE);
    page.AddSettingLine(GroupValueText(GroupValue::k25LiveVoltage), IDS_RPT_LIVE_VOLTAGE);
    page.AddSettingLine(GroupValueText(GroupValue::k25DeadTime), IDS_RPT_DEAD_TIME);
    const std::string strSupervision = flag(CSyncCheckRules::kReclosing);
    page.AddSettingLine(strSupervision, IDS_RPT_79_25_SUPERVISION);
    // The fail time has meaning only while reclosing is supervised, so it follows the same bit as
    // the line above.
    if ((lFlags & CSyncCheckRules::kReclosing) != 0)
        page.AddSettingLine(GroupValueText(GroupValue::k79_25SupervisionFailTime), IDS_RPT_FAIL_TIME);
    // The limit itself is still a time: 150 is formatted and 151 reads as the Disable text. The
    // firmware decides whether the line appears at all.
    if (ReportsSyncBreakerCloseTime(fFirmware))
        page.AddSettingLine(v[GroupValue::k25BreakerCloseTime] > kGroupBreakerCloseTimeLimit
                                ? m_strDisable
                                : GroupValueText(GroupValue::k25BreakerCloseTime),
                            IDS_RPT_BREAKER_CLOSE_TIME);
}
