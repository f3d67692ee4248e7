/*
 * Fills a relay configuration with defaults and choice texts, works out the row of each index
 * entry, and stores or loads the settings. A setting with choices is an index into its text array,
 * so the order of the number tables below is part of its meaning. SetIndex reads only the record
 * context and writes only m_index; it has to run again when the catalog number, firmware or model
 * changes, since Initialize does not set the rows.
 */
#include "VyrConfig.h"

#include "VyrRecordContext.h"
#include "VyrRecordStrings.h"

#include "quorel/records/FirmwareRules.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrConfig, CObject, 0)

namespace
{
// N is deduced from both arrays, so a table whose length differs from its target does not compile.
// Literal texts come to this overload, string numbers go to the one below.
template <size_t N> void LoadChoices(std::string (&target)[N], const char* const (&texts)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = texts[i];
}

// Choice texts of the plug-in's string table, by number.
template <size_t N> void LoadChoices(std::string (&target)[N], const unsigned (&numbers)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = LoadVyrString(numbers[i]);
}

constexpr unsigned kConnection2WTexts[4] = {40241, 40242, 40243, 40244};
constexpr unsigned kConnection3WTexts[8] = {40321, 40322, 40323, 40324, 40325, 40326, 40327, 40328};
constexpr unsigned kCtConfigTexts[3] = {32810, 32811, 32812};
constexpr unsigned kPhaseRotationTexts[2] = {40239, 40240};
constexpr unsigned kDisableEnableTexts[2] = {40229, 40230};
constexpr unsigned kTripFailureModeTexts[3] = {40245, 40246, 40247};
constexpr unsigned kOcProtectionModeTexts[2] = {40225, 40226};
constexpr unsigned kOcResetModeTexts[2] = {40227, 40228};
constexpr unsigned kTargetDisplayModeTexts[2] = {40231, 40232};
// The position counts, not the number: 40234 is the text for kMeterMode clear and 40233 for it
// set, so sorting the pair would swap the two meanings on display.
constexpr unsigned kMeterModeTexts[2] = {40234, 40233};
constexpr unsigned kLcdLightTexts[2] = {40235, 40236};
constexpr unsigned kVoltageDisplayModeTexts[2] = {40253, 40254};
constexpr const char* kDemandTimeConstantTexts[4] = {" 5  ", "15  ", "30  ", "60  "};
constexpr unsigned kVtConnectionTexts[4] = {40255, 40256, 40257, 40258};
constexpr unsigned kMeterWindingTexts[3] = {40266, 40267, 40268};
constexpr unsigned kNoYesTexts[2] = {40238, 40237};

constexpr const char* kDefaultUnitName = "VYR6100";
constexpr const char* kDefaultPasswordText = "****";

// Rows of the winding 1 phase CT ratio, the second winding 1 entry, the winding 2 phase CT ratio and the
// two-winding ground CT ratio.
struct CCtRows
{
    int32_t m_nWdg1;
    int32_t m_nSecond;
    int32_t m_nWdg2;
    int32_t m_nGround;
};
constexpr CCtRows kAllNarrow = {3, 3, 3, 3};
constexpr CCtRows kAllWide = {59, 59, 59, 59};
constexpr CCtRows kAllLow = {57, 57, 57, 57};

// Firmware below 2.32, by current-range character (catalog position 4): the rows from the firmware that
// m_pfnFrom names, and before it (no m_pfnFrom: always m_before).
struct CEarlyCtRows
{
    std::string_view m_ranges;
    bool (*m_pfnFrom)(float);
    CCtRows m_from;
    CCtRows m_before;
};
// Each character of m_ranges is a code of its own and no code stands in two entries, so the order
// of the entries does not matter. For code 6, firmware that passes VyrHasWideCtRows gives {57, 57,
// 3, 59} and other firmware {57, 57, 3, 3}; only the ground row changes.
constexpr CEarlyCtRows kEarlyCtRows[] = {
    {"08", nullptr, {}, kAllNarrow},
    {"1", VyrHasWideNeutralCtRow, {3, 59, 3, 59}, kAllNarrow},
    {"2", VyrHasWideCtRows, kAllWide, kAllNarrow},
    {"3", VyrHasWideCtRows, {3, 3, 59, 59}, kAllNarrow},
    {"4A", VyrHasWideCtRows, {59, 59, 3, 3}, kAllNarrow},
    {"5B", nullptr, {}, {57, 57, 3, 3}},
    {"6", VyrHasWideCtRows, {57, 57, 3, 59}, {57, 57, 3, 3}},
    {"7", VyrHasWideCtRows, {57, 57, 59, 59}, {57, 57, 3, 3}},
    {"9", VyrHasWideCtRows, {3, 59, 3, 3}, kAllNarrow},
};
// Used for a code that no entry lists, such as C, and for a catalog number too short to have
// position 4.
constexpr CCtRows kEarlyOtherRows = {59, 59, 3, 3};

// Firmware 2.32 and above, two-winding ranges.
struct CLateCtRows
{
    std::string_view m_ranges;
    CCtRows m_rows;
};
constexpr CLateCtRows kLateCtRows[] = {
    {"01234", kAllWide},
    {"567", {57, 57, 59, 59}},
    {"89A", {59, 59, 57, 57}},
    {"B", kAllLow},
};
constexpr CCtRows kLateOtherRows = kAllWide;

// Three-winding current ranges, whose rows from 2.32 follow the rule of ThreeWindingCtRows.
constexpr std::string_view kThreeWindingRanges = "CDEFGHJKL";

constexpr int32_t kRowNarrow = 3;
constexpr int32_t kRowWide = 59;
constexpr int32_t kRowPhaseComp = 46;
constexpr int32_t kRowTripFailureTime = 6;
constexpr int32_t kRowTripFailureDropout = 47;
constexpr int32_t kRowLcdContrast = 8;
constexpr int32_t kRowVtWide = 60;

bool In(std::string_view set, char c)
{
    return set.find(c) != std::string_view::npos;
}

// Gives '\0' past the end, so a short or empty catalog number needs no length check by the caller:
// '\0' is in none of the range sets, and the fallback rows apply.
char At(const std::string& text, size_t position)
{
    return position < text.size() ? text[position] : '\0';
}

// Clears the whole field first, so nothing of a longer earlier text remains and the copy ends in a
// zero. It takes at most width - 1 characters, four for a 5-byte password field; width must be at
// least 1.
void CopyText(char* field, size_t width, const char* text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(std::strlen(text), width - 1));
}
} // namespace

// m_index, m_strPassword, m_nRelayStatus, m_nRelayType, m_fFirmwareVersion and m_nExtendedStatus
// are not reset and keep their values.
void CVyrConfig::Initialize()
{
    m_lWdg1PhaseCtRatio = 100;
    m_lWdg1NeutralCtRatio = 100;
    m_lWdg2PhaseCtRatio = 100;
    m_lWdg2GroundCtRatio = 100;
    m_lPhaseCompWdg1Wdg2 = 1;
    m_nWdg1CtConfig = 0;
    m_nWdg2CtConfig = 0;
    m_nPhaseRotation = 0;
    m_nAlt1Settings = 1;
    m_nAlt2Settings = 1;
    m_nTripFailureMode = 0;
    m_lTripFailureTime = 18;
    m_lTripFailureDropout = 5;
    m_dwModeSwitches = 0xB1; // protection mode RMS, local edit enabled, bit 5, LCD light on
    // An index, not minutes: 1 selects the 15-minute text.
    m_nDemandTimeConstant = 1;
    CopyText(m_szUnitName, sizeof m_szUnitName, kDefaultUnitName);
    m_lLcdContrast = 32;
    // The default has to stay below 4, since the same value indexes either the 4 two-winding texts
    // or the 8 three-winding ones.
    m_nTransformerConnection = 2;
    CopyText(m_szNewPassword, sizeof m_szNewPassword, kDefaultPasswordText);
    m_nPasswordChangeState = 0;
    m_lVtRatio = 100;
    m_nVtConnection = 1;
    m_nMeterWinding = 1;
    CopyText(m_szTestPassword, sizeof m_szTestPassword, kDefaultPasswordText);
    m_lWdg3PhaseCtRatio = 100;
    m_lGroundCtRatio3W = 100;
    m_lPhaseCompWdg1Wdg3 = 1;
    m_nChangeTestPassword = 0;

    LoadChoices(m_astrConnection2W, kConnection2WTexts);
    LoadChoices(m_astrConnection3W, kConnection3WTexts);
    LoadChoices(m_astrCtConfig, kCtConfigTexts);
    LoadChoices(m_astrPhaseRotation, kPhaseRotationTexts);
    LoadChoices(m_astrAlt1Settings, kDisableEnableTexts);
    LoadChoices(m_astrAlt2Settings, kDisableEnableTexts);
    LoadChoices(m_astrTripFailureMode, kTripFailureModeTexts);
    LoadChoices(m_astrOcProtectionMode, kOcProtectionModeTexts);
    LoadChoices(m_astrOcResetMode, kOcResetModeTexts);
    LoadChoices(m_astrTargetDisplayMode, kTargetDisplayModeTexts);
    LoadChoices(m_astrLocalEdit, kDisableEnableTexts);
    LoadChoices(m_astrMeterMode, kMeterModeTexts);
    LoadChoices(m_astrLcdLight, kLcdLightTexts);
    LoadChoices(m_astrCrossBlockingMode, kDisableEnableTexts);
    LoadChoices(m_astrVoltageDisplayMode, kVoltageDisplayModeTexts);
    LoadChoices(m_astrDemandTimeConstant, kDemandTimeConstantTexts);
    LoadChoices(m_astrVtConnection, kVtConnectionTexts);
    LoadChoices(m_astrMeterWinding, kMeterWindingTexts);
    LoadChoices(m_astrChangeTestPassword, kNoYesTexts);
}

void CVyrConfig::SetIndex(const IVyrRecordContext& context)
{
    int32_t* rows = m_index.m_anRow;
    // These rows hold unless a branch below overwrites them. setCtRows does not touch the winding
    // 3 and three-winding ground entries, so they stay at 3 outside the three-winding branch.
    rows[kIxWdg2PhaseCtRatio] = kRowNarrow;
    rows[kIxGroundCtRatio2W] = kRowNarrow;
    rows[kIxWdg3PhaseCtRatio] = kRowNarrow;
    rows[kIxGroundCtRatio3W] = kRowNarrow;
    rows[kIxPhaseCompWdg1Wdg2] = kRowPhaseComp;
    rows[kIxPhaseCompWdg1Wdg3] = kRowPhaseComp;
    rows[kIxTripFailureTime] = kRowTripFailureTime;
    rows[kIxTripFailureDropout] = kRowTripFailureDropout;
    rows[kIxLcdContrast] = kRowLcdContrast;

    const std::string catalog = context.GetCatalogNumber();
    const float firmware = context.GetFirmwareVersion();
    const char range = At(catalog, 4);
    auto setCtRows = [rows](const CCtRows& ct)
    {
        rows[kIxWdg1PhaseCtRatio] = ct.m_nWdg1;
        rows[kIxWdg1Second] = ct.m_nSecond;
        rows[kIxWdg2PhaseCtRatio] = ct.m_nWdg2;
        rows[kIxGroundCtRatio2W] = ct.m_nGround;
    };

    if (!VyrCtRowsFollowRange(firmware))
    {
        CCtRows ct = kEarlyOtherRows;
        for (const CEarlyCtRows& entry : kEarlyCtRows)
            if (In(entry.m_ranges, range))
                ct = entry.m_pfnFrom != nullptr && entry.m_pfnFrom(firmware) ? entry.m_from : entry.m_before;
        setCtRows(ct);
    }
    else if (In(kThreeWindingRanges, range))
    {
        // The second winding 1 entry keeps its row.
        const bool wide = VyrThreeWindingHasWideCtRows(firmware);
        // The || binds before the ?:, so this reads as (code or wide) ? 59 : 3. Code E without
        // wide rows gives 3 for winding 1, 59 for windings 2 and 3 and 3 for the three-winding
        // ground; with wide rows all four are 59.
        rows[kIxWdg1PhaseCtRatio] = In("FKL", range) || wide ? kRowWide : kRowNarrow;
        rows[kIxWdg2PhaseCtRatio] = In("EFJK", range) || wide ? kRowWide : kRowNarrow;
        rows[kIxGroundCtRatio2W] = kRowNarrow;
        rows[kIxWdg3PhaseCtRatio] = In("CGL", range) && !wide ? kRowNarrow : kRowWide;
        // Within kThreeWindingRanges, range > 'F' means G, H, J, K and L; the comparison relies on
        // the outer test having excluded other characters.
        rows[kIxGroundCtRatio3W] = range > 'F' || wide ? kRowWide : kRowNarrow;
    }
    else
    {
        CCtRows ct = kLateOtherRows;
        for (const CLateCtRows& entry : kLateCtRows)
            if (In(entry.m_ranges, range))
                ct = entry.m_rows;
        setCtRows(ct);
    }

    const char voltageCode = At(catalog, 3);
    const bool voltageRelay = At(catalog, 0) == '8' && (voltageCode == 'V' || voltageCode == 'Q');
    // Row 60 needs 8 at position 0, V or Q at position 3, and a firmware and model that
    // VyrHasWideVtRow accepts; otherwise the ratio gets row 3.
    rows[kIxVtRatio] = voltageRelay && VyrHasWideVtRow(firmware, context.GetRelayType()) ? kRowVtWide : kRowNarrow;
}

void CVyrConfig::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // This order is the file format and differs from the order of the members. It makes 23
        // numbers of 4 bytes, the 18-byte unit name and the 5-byte test password: 92 + 18 + 5 =
        // 115 bytes. An item added in the middle would shift all that follow it in existing files.
        ar << m_lWdg1PhaseCtRatio << m_lWdg1NeutralCtRatio << m_lWdg2PhaseCtRatio << m_lWdg2GroundCtRatio
           << m_lPhaseCompWdg1Wdg2 << m_nWdg1CtConfig << m_lWdg3PhaseCtRatio << m_nPhaseRotation << m_nAlt1Settings
           << m_nAlt2Settings << m_nTripFailureMode << m_lTripFailureTime << m_lTripFailureDropout << m_dwModeSwitches;
        ar.WriteFixedText(m_szUnitName);
        ar << m_nTransformerConnection << m_nDemandTimeConstant << m_lLcdContrast;
        ar.WriteFixedText(m_szTestPassword);
        ar << m_nMeterWinding << m_nVtConnection << m_lVtRatio << m_lPhaseCompWdg1Wdg3 << m_lGroundCtRatio3W
           << m_nWdg2CtConfig;
        return;
    }
    // Reads the items in exactly the order they are stored. Everything goes through loaded, as a
    // direct write to a member would escape the all-or-nothing rule.
    auto load = [&](CVyrConfig& loaded)
    {
        ar >> loaded.m_lWdg1PhaseCtRatio >> loaded.m_lWdg1NeutralCtRatio >> loaded.m_lWdg2PhaseCtRatio >>
            loaded.m_lWdg2GroundCtRatio >> loaded.m_lPhaseCompWdg1Wdg2 >> loaded.m_nWdg1CtConfig >>
            loaded.m_lWdg3PhaseCtRatio >> loaded.m_nPhaseRotation >> loaded.m_nAlt1Settings >> loaded.m_nAlt2Settings >>
            loaded.m_nTripFailureMode >> loaded.m_lTripFailureTime >> loaded.m_lTripFailureDropout >>
            loaded.m_dwModeSwitches;
        ar.ReadFixedText(loaded.m_szUnitName);
        ar >> loaded.m_nTransformerConnection >> loaded.m_nDemandTimeConstant >> loaded.m_lLcdContrast;
        ar.ReadFixedText(loaded.m_szTestPassword);
        ar >> loaded.m_nMeterWinding >> loaded.m_nVtConnection >> loaded.m_lVtRatio >> loaded.m_lPhaseCompWdg1Wdg3 >>
            loaded.m_lGroundCtRatio3W >> loaded.m_nWdg2CtConfig;
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
