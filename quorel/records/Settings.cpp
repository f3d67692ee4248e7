/*
 * Keeps one settings group as a flat array of raw values and fits it to its document. Initialize
 * loads defaults and choice texts. SetFlags then turns the option bits of a group from a file into
 * catalog flags, or decodes flags and bits from the catalog number for other groups, and hands the
 * flags to the context. SetIndex reads those flags and the relay facts SetFlags copied, so it must
 * run after it; it picks range table rows and refreshes the zone defaults. Serialize moves the
 * values in a stream order that differs from their order in memory.
 */
#include "Settings.h"

#include "FirmwareRules.h"
#include "RecordValues.h"
#include "RelayType.h"
#include "SettingsGroupContext.h"

#include "LoadAllOrNothing.h"
#include "platform/Archive.h"
#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

QUOREL_IMPLEMENT_SERIAL(CSettings, CObject, 0)

const char* const CSettings::kCurveNames[13] = {
    "Disable",       "Extremely Inv", "Very Inverse",   "Inverse", "Short T. Inv", "Definite T.", "L.T. Ext. Inv",
    "L.T. Very Inv", "Long Time Inv", "Recloser Curve", "User 1",  "User 2",       "User 3",
};
const char* const CSettings::kRecloserCurveLetters[13] = {"", "A", "B", "C", "D", "E", "K", "N", "R", "W", "", "", ""};
const char* const CSettings::kRecloserCurveNumbers[11] = {"", "2", "3", "8", "8*", "8+", "9", "11", "", "", ""};
const char* const CSettings::kAnsiVoltageNames[6] = {"Va-n", "Vb-n", "Vc-n", "Va-b", "Vb-c", "Vc-a"};
const char* const CSettings::kIecVoltageNames[6] = {"U1-N", "U2-N", "U3-N", "U1-2", "U2-3", "U3-1"};
const char* const CSettings::kTorqueAngles[4] = {"90", "135", "180", ""};

namespace
{
using V = CSettings::EValue;

// Marks a value without an index entry; IndexEntryOf returns it for value numbers out of range
// too.
constexpr int kNoEntry = -1;

// Default and index entry of each value. The defaults that follow the document's flags are set by Initialize
// after the table.
struct CSettingsValueRow
{
    int32_t m_lDefault;
    // Position in m_index.m_anRow, not a range table row: SetIndex puts the row number there.
    int m_nEntry;
};
// Rows stand in EValue order, since Initialize and IndexEntryOf use the value number as subscript.
// Several values may name one entry: the four 21P zones share 53 to 56, and 46 and 46A share 10
// and 11, so one row choice serves them all.
constexpr CSettingsValueRow kSettingsValueRows[] = {
    {0, kNoEntry},   {60, 0},        {100, 1},        {100, 2},   // 51P
    {1, kNoEntry},   {30, 3},        {10, 4},         {10, 5},    // 50P-1
    {0, kNoEntry},   {30, 6},        {10, 7},                     // 50P-2
    {0, kNoEntry},   {100, 8},                                    // 50P-3
    {9, kNoEntry},   {60, 9},        {100, 10},       {100, 11},  // 46
    {0, kNoEntry},   {50, 87},       {100, 10},       {100, 11},  // 46A
    {0, kNoEntry},   {60, 12},       {100, 13},       {100, 14},  // 51N
    {1, kNoEntry},   {30, 15},       {20, 16},        {20, 17},   // 50N-1
    {0, kNoEntry},   {30, 18},       {10, 19},                    // 50N-2
    {0, kNoEntry},   {30, 20},                                    // 50N-3
    {10, 21},                                                     // 79 reset time
    {255, kNoEntry}, {2001, 22},     {255, kNoEntry}, {2001, 23}, // 79 shots 1 and 2
    {255, kNoEntry}, {2001, 24},     {255, kNoEntry}, {2001, 25}, // 79 shots 3 and 4
    {255, kNoEntry}, {0, 26},                                     // 79 shot 5
    {201, 27},       {255, 28},      {0, kNoEntry},               // 79 cutout, cold load, 2-phase 50P
    {0, kNoEntry},   {0, kNoEntry},  {10, 29},        {100, 30},     {100, 31}, {0, 32},  // 67P
    {0, kNoEntry},   {0, kNoEntry},  {10, 33},        {20, 34},      {20, 35},  {36, 36}, // 67N
    {0, kNoEntry},   {5600, 37},     {10, 38},        {5600, 39},    {10, 40},  {40, 42}, // 81
    {0, kNoEntry},   {100, 43},      {10, 44},                                            // 27
    {0, kNoEntry},   {40, 45},       {10, 46},                                            // 79V
    {0, kNoEntry},   {140, 47},      {10, 48},                                            // 59
    {0, kNoEntry},   {400, 49},      {10, 50},                                            // 59G
    {0, kNoEntry},   {100, 51},      {100, 52},                                           // 47
    {0, kNoEntry},   {40, 53},       {750, 54},       {0, 55},       {10, 56},            // 21P zone 1
    {0, kNoEntry},   {40, 53},       {750, 54},       {0, 55},       {10, 56},            // 21P zone 2
    {0, kNoEntry},   {40, 53},       {750, 54},       {0, 55},       {10, 56},            // 21P zone 3
    {0, kNoEntry},   {40, 53},       {750, 54},       {0, 55},       {10, 56},            // 21P zone 4
    {40, kNoEntry},  {10, kNoEntry}, {0, kNoEntry},                  // reach and supervision defaults, options
    {5600, 57},      {10, 58},       {5600, 59},      {10, 60},      // 81 stage 2
    {0, kNoEntry},   {0, kNoEntry},  {0, kNoEntry},   {0, kNoEntry}, // frequency-stage flags
    {0, 65},         {0, 66},        {0, 67},         {0, 68},       // minimum response times
    {36, 69},        {30, 70},       {50, 71},        {255, 72},     // 50N-2 SEF, neutral cold load
    {0, kNoEntry},   {0, 73},        {0, kNoEntry},   {0, 75},       // 32P-2, 32N-2
    {0, kNoEntry},   {10, 77},       {35, 78},        {50, 79},      {100, 80}, {10, 81}, // 25
    {0, kNoEntry},   {20, 83},       {60, 84},        {0, 85},       {20, 86},            // 25, 79/25
};

// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(kSettingsValueRows) == CSettings::kValues, "one row a value");

// The values in the order of the stream: slots 102-118, 123-176, 205-236, 177-202, 119-122.
struct CValueRun
{
    int m_nFirst;
    // Inclusive, unlike the end of an iterator range; hence the "- 1" on k21PZone4End below.
    int m_nLast;
};
// This order is the file layout, for storing and loading alike. Changing a run or its place makes
// existing files load into the wrong values. The 46A values stand beside those of 46 in memory but
// come last in the stream.
constexpr CValueRun kStreamRuns[] = {
    {V::k51PCurve, V::k46TimeDelay},
    {V::k51NCurve, V::k59TimeDelay},
    {V::kCatalogOptionBits, V::k79_25SupervisionFailTime},
    {V::k59GSelect, V::k21PZone4End - 1},
    {V::k46ACurve, V::k46ATimeDelay},
};

// Both ends count, so a run from 5 to 8 adds 8 - 5 + 1 = 4 values.
constexpr int CountStreamValues()
{
    int count = 0;
    for (const CValueRun& run : kStreamRuns)
        count += run.m_nLast - run.m_nFirst + 1;
    return count;
}
static_assert(CountStreamValues() == CSettings::kStoredValues, "every value but the two derived ones is stored");

// Values of the 81 select.
constexpr int32_t k81SelectRkv = 3;
// Values of the 59 select.
constexpr int32_t k59SelectV2 = 3;

// 79 open times of the SE models after a catalog-driven start, and their limit in files of the KZR4300XSE models.
constexpr int32_t kSeShotOpenTime = 18001;
constexpr int32_t kShotOpenTimeLimit = 2001;
// The fifth shot is left out on purpose: SetFlags gives it a value of its own and does not limit
// it.
constexpr V kShotOpenTimes[] = {V::k79Shot1OpenTime, V::k79Shot2OpenTime, V::k79Shot3OpenTime, V::k79Shot4OpenTime};
// The four frequency pickups and the stage flag that each one sets.
constexpr V kFrequencyPickups[] = {V::k81S1Pickup, V::k81R1Pickup, V::k81S2Pickup, V::k81R2Pickup};
// Matches kFrequencyPickups position by position; SetFlags walks both with one subscript, so they
// must be reordered together.
constexpr V kFrequencyFlags[] = {V::k81S1Flag, V::k81R1Flag, V::k81S2Flag, V::k81R2Flag};
// Lowest pickup that sets a stage flag. At 50 Hz a pickup of 5400 leaves the flag 0 and 5401 sets
// it; at 60 Hz the step lies between 6400 and 6401.
constexpr int32_t k50HzStageThreshold = 5401;
constexpr int32_t k60HzStageThreshold = 6401;
constexpr int32_t k50HzPickup = 4600;

// Reach and supervision defaults of the distance zones, by phase range.
constexpr int32_t kReachStandard = 40, kReachLow = 200;
constexpr int32_t kSupervisionStandard = 10, kSupervisionLow = 20;
constexpr int32_t kZoneAngleDefault = 750;

// A pickup above this value uses the pickup row of its own range instead of the multiple-range row.
constexpr int32_t kPickupMultipleLimit = 60;

// Catalog positions that SetFlags decodes.
constexpr size_t kPosCurrentRange = 4;
// Positions count from 0, as CatalogChar does.
constexpr size_t kPosFrequency = 9;
constexpr size_t kPosOption11 = 11;
constexpr size_t kPosOption12 = 12;

// The place of a list is its choice array number and the place of a text within a list is its
// choice number, so neither may be shifted. The two empty lists only hold their places; Initialize
// fills them.
const std::vector<std::string> kChoiceTexts[] = {
    {"Extremely Inv", "Very Inverse", "Inverse", "Short T. Inv", "Definite T.", "L.T. Ext. Inv", "L.T. Very Inv",
     "Long Time Inv", "Recloser Curve", "User 1", "User 2", "User 3"},
    {"Extremely Inv", "Very Inverse", "Inverse", "Short T. Inv", "Definite T.", "L.T. Ext. Inv", "L.T. Very Inv",
     "Long Time Inv", "Recloser Curve", "Disable", "User 1", "User 2", "User 3"},
    {"Disable", "Standard", "Inverse", "Definite T.", "Short T. Inv", "S.T. Ext. Inv", "User 1", "User 2", "User 3"},
    {"Disable", "Enable", ""},
    {"Disable", "Standard", "SEF", "Directional SEF"},
    {"Disable", "Enable", "Lockout"},
    {}, // the 81 select: from the string table (k81SelectTexts)
    {"Disable", "Enable - Neg Seq", "Lockout - Neg Seq", "", "Disable", "Enable - Zero Seq", "Lockout - Zero Seq"},
    {"Disable", "Enable - Zero Seq", "Lockout - Zero Seq", "Enable - Neg Seq", "Lockout - Neg Seq"},
    {"Disable", "Enable - Neg Seq", "Enable - Zero Seq", ""},
    {"Disable", "Enable VPhase", "Enable V1", "Enable V2"},
    {"Disable", "Enable", "", ""},
    {"Disable", "Enable"},
    {"Disable", "Enable"},
    {"Disable", "Enable"},
    {"Disable", "Enable"},
    {"Disable", "Enable"},
    {"Disable", "IN", "IO", "IO->"},
    {"Extremely Inv", "Very Inverse", "Inverse", "Long Time Inv", "Definite T.", "User 1", "User 2", "User 3"},
    {"Disable", "Extremely Inv", "Very Inverse", "Inverse", "Long Time Inv", "Definite T.", "User 1", "User 2",
     "User 3"},
    {"Disable", "Standard", "Definite T.", "User 1", "User 2", "User 3"},
    {}, // the 81 select, second form: from the string table (k81SelectShortTexts)
};

static_assert(std::size(kChoiceTexts) == CSettings::kChoiceArrays, "one text list a choice array");

// The 81 (f) select's texts, by their numbers in the program's string table: "Disable", stage 1, stages 1 and 2,
// the RKV scheme.
constexpr unsigned k81SelectTexts[] = {IDS_DISABLE, 40047, 40048, 40049};
// Differs from the longer form in the two middle texts only, so a select value means the same in
// both lists.
constexpr unsigned k81SelectShortTexts[] = {IDS_DISABLE, 40060, 40061, 40049};

// Keeps the order of the numbers, one text for each, so that a text's position still equals the
// select value.
std::vector<std::string> TextsOf(std::span<const unsigned> numbers)
{
    std::vector<std::string> texts;
    for (unsigned nNumber : numbers)
        texts.push_back(LoadString(nNumber));
    return texts;
}

// Rows of the pickup entries (51P: entries 0, 9, 29; 51N: entries 12, 33) for one range.
struct CPickupRows
{
    int32_t m_nPickup;   // entry 0 or 12
    int32_t m_nMultiple; // entries 9 and 29, or entry 33
};

// The ANSI rule, the same for the phase and the neutral range.
CPickupRows AnsiPickupRows(bool bRangeLow, bool bRangeAlt, float fFirmware, int32_t lPickup)
{
    // The limit itself does not count as above: 60 keeps the range's own row, 61 does not.
    const bool bAbove = lPickup > kPickupMultipleLimit;
    int32_t nPickup = 11, nMultiple = 11;
    if (bRangeLow)
    {
        // The low range is tested first and wins if both range flags are set. With
        // ReachesFirmware52 true, a low-range pickup of 12 gives rows 80 and 80, and a pickup of
        // 100 gives 80 and 46.
        if (ReachesFirmware52(fFirmware))
        {
            nPickup = 80;
            nMultiple = bAbove ? 46 : 80;
        }
        else
            nPickup = nMultiple = 46;
    }
    else if (bRangeAlt)
        nPickup = nMultiple = 61;
    else if (ReachesFirmware52(fFirmware))
    {
        // Standard range: the default phase pickup of 60 gives rows 81 and 81, and a pickup of 100
        // gives 81 and 11. Without ReachesFirmware52 both rows stay 11, whatever the pickup.
        nPickup = 81;
        nMultiple = bAbove ? 11 : 81;
    }
    return {nPickup, nMultiple};
}
} // namespace

// A caller must test for a negative result before using it as a subscript of the index, since both
// a value without an entry and a bad value number give one.
int CSettings::IndexEntryOf(int nValue)
{
    return nValue >= 0 && nValue < kValues ? kSettingsValueRows[nValue].m_nEntry : kNoEntry;
}

char CSettings::CatalogChar(size_t nPosition) const
{
    // The copy is always terminated inside its field; a shorter number reads '\0' past its end.
    const size_t nLength = strnlen(m_szCatalog, kCatalogSize);
    return nPosition < nLength ? m_szCatalog[nPosition] : '\0';
}

// Fills the whole array from the table first, then overwrites the few values that depend on range
// table or current range; the reverse order would lose them. The flags are those the context holds
// at this moment, and SetFlags may set the same values again later.
void CSettings::Initialize(const IRecordContext& context, int32_t nGroupId)
{
    m_nGroupId = nGroupId;
    for (int v = 0; v < kValues; ++v)
        m_alValue[v] = kSettingsValueRows[v].m_lDefault;

    const CCatalogFlags flags = context.GetCatalogFlags();
    const bool bIec = context.IsIecRangeTable();
    m_alValue[k46Curve] = bIec ? 0 : 9;
    m_alValue[k51NCurve] = bIec ? 1 : 0;
    m_alValue[k51NPickup] = flags.m_bNeutralRangeLow ? 12 : 60;
    m_alValue[kReachDefault] = flags.m_bPhaseRangeLow ? kReachLow : kReachStandard;
    m_alValue[kI1SupervisionDefault] = flags.m_bPhaseRangeLow ? kSupervisionLow : kSupervisionStandard;
    // The zone rows of the table hold the standard-range figures. With a low phase range each zone
    // must start at reach 200 and supervision 20 instead of 40 and 10.
    for (int zone = 0; zone < kZones; ++zone)
    {
        m_alValue[ZoneValue(zone, kZoneReach)] = m_alValue[kReachDefault];
        m_alValue[ZoneValue(zone, kZoneI1Supervision)] = m_alValue[kI1SupervisionDefault];
    }

    for (int n = 0; n < kChoiceArrays; ++n)
        m_astrChoice[n] = kChoiceTexts[n];
    // Must follow the copy loop, which leaves these two lists empty.
    m_astrChoice[kChoice81Select] = TextsOf(k81SelectTexts);
    m_astrChoice[kChoice81SelectShort] = TextsOf(k81SelectShortTexts);
}

// Works on a local copy of the document's flags and hands it back at the end. The two branches
// mirror each other: a catalog-driven start writes option bits into the group, and a group read
// from a file turns such bits back into the same range flags.
void CSettings::SetFlags(ISettingsGroupContext& context)
{
    CCatalogFlags flags = context.GetCatalogFlags();
    const bool bOpenedFromFile = context.IsOpenedFromFile();
    // Without a file the catalog number alone decides, so flags left from earlier work are
    // dropped. For a file they stay, because several groups add to them.
    if (!bOpenedFromFile)
    {
        flags.m_bCatalog11OptionA = flags.m_bCatalog11OptionB = 0;
        flags.m_bNeutralRangeAlt = flags.m_bPhaseRangeAlt = 0;
        flags.m_bNeutralRangeLow = flags.m_bPhaseRangeLow = 0;
    }

    // The relay facts; a catalog text longer than the field is cut so that the copy stays terminated.
    const std::string strCatalog = context.GetCatalogText();
    // std::string::copy writes no terminator; the zeros set here provide it.
    std::memset(m_szCatalog, 0, sizeof m_szCatalog);
    strCatalog.copy(m_szCatalog, kCatalogSize - 1);
    // Local copies of the relay facts, which SetIndex and its helpers read instead of asking the
    // context again. They go stale if the document's relay type or firmware changes without a new
    // SetFlags call.
    m_nRelayType = context.GetRelayType();
    m_fFirmware = context.GetFirmwareVersion();
    m_bIecTable = context.IsIecRangeTable() ? 1 : 0;
    m_bSpecialFirmware = context.IsSpecialFirmware() ? 1 : 0;

    // A reference into the value array, so bits set through it are stored with the group and can
    // be decoded when the file is opened again.
    int32_t& lOptions = m_alValue[kCatalogOptionBits];
    if (bOpenedFromFile)
    {
        // The group came from a file: the option flags it carries are added to those of earlier groups.
        if (m_nRelayType == kKzr4300XSE || m_nRelayType == kKzr4300XSEV)
            for (V shot : kShotOpenTimes)
                m_alValue[shot] = std::min(m_alValue[shot], kShotOpenTimeLimit);
        if (lOptions & kOption11A)
            flags.m_bCatalog11OptionA = 1;
        if (lOptions & kOption11B)
            flags.m_bCatalog11OptionB = 1;
        // kOptionAltRanges changes the meaning of the other two range bits. With it, a clear
        // kOptionNeutralLow means the alternative neutral range, and a set kOptionPhaseLow means
        // the alternative phase range, not the low one. All three bits together therefore give
        // neutral low and phase alternative, the pair that catalog character 'A' stores.
        if (lOptions & kOptionAltRanges)
        {
            if (lOptions & kOptionNeutralLow)
                flags.m_bNeutralRangeLow = 1;
            else
                flags.m_bNeutralRangeAlt = 1;
            if (lOptions & kOptionPhaseLow)
                flags.m_bPhaseRangeAlt = 1;
        }
        else
        {
            if (lOptions & kOptionNeutralLow)
                flags.m_bNeutralRangeLow = 1;
            if (lOptions & kOptionPhaseLow)
                flags.m_bPhaseRangeLow = 1;
        }
        flags.m_bOptionsFromGroup = 1;
        // Replaced, not added: the last group read decides the frequency, while the option and
        // range flags above accumulate.
        flags.m_b50Hz = (lOptions & kOption50Hz) ? 1 : 0;
        // The stage flags are derived afresh from the pickups, whatever they held before. A pickup
        // of 5600 sets its flag at 50 Hz, being at least 5401, but clears it at 60 Hz, where 6401
        // is needed.
        const int32_t lThreshold = flags.m_b50Hz ? k50HzStageThreshold : k60HzStageThreshold;
        for (size_t n = 0; n < std::size(kFrequencyPickups); ++n)
            m_alValue[kFrequencyFlags[n]] = m_alValue[kFrequencyPickups[n]] >= lThreshold ? 1 : 0;
    }
    else
    {
        if (IsSeModel(m_nRelayType))
        {
            for (V shot : kShotOpenTimes)
                m_alValue[shot] = kSeShotOpenTime;
            // Shot 5 starts at 1 here instead of the table's 0, apart from the long open time of
            // the other four.
            m_alValue[k79Shot5OpenTime] = 1;
        }
        // The range flags were cleared above, so the zones start from the standard phase range; SetIndex puts
        // the defaults of the decoded range into them.
        m_alValue[kReachDefault] = flags.m_bPhaseRangeLow ? kReachLow : kReachStandard;
        m_alValue[kI1SupervisionDefault] = flags.m_bPhaseRangeLow ? kSupervisionLow : kSupervisionStandard;
        for (int zone = 0; zone < kZones; ++zone)
        {
            m_alValue[ZoneValue(zone, kZoneSelect)] = 0;
            m_alValue[ZoneValue(zone, kZoneReach)] = m_alValue[kReachDefault];
            m_alValue[ZoneValue(zone, kZoneAngle)] = kZoneAngleDefault;
            m_alValue[ZoneValue(zone, kZoneTimeDelay)] = 0;
            m_alValue[ZoneValue(zone, kZoneI1Supervision)] = m_alValue[kI1SupervisionDefault];
        }
        // Repeats the curve choice of Initialize, now with special firmware taken into account: 46
        // starts at 1 instead of 0 with the IEC table, and at 10 instead of 9 with the ANSI one.
        if (m_bIecTable)
        {
            if (m_bSpecialFirmware)
                m_alValue[k46Curve] = 1;
            else
            {
                m_alValue[k46Curve] = 0;
                m_alValue[k46ACurve] = 0;
            }
            m_alValue[k51NCurve] = 1;
        }
        else
        {
            m_alValue[k46Curve] = m_bSpecialFirmware ? 10 : 9;
            m_alValue[k51NCurve] = 0;
        }

        flags.m_bOptionsFromGroup = 0;
        // Rebuilt from zero, so that bits of an earlier catalog number cannot remain.
        lOptions = 0;
        const char cOption11 = CatalogChar(kPosOption11);
        // The character needed for option B depends on whether option A was found. '1' sets A and
        // then fails against '3'; '2' skips A and matches '2'; '3' sets A and then matches '3', so
        // it gives both.
        char cOptionBTest = '2';
        if (cOption11 == '1' || cOption11 == '3')
        {
            flags.m_bCatalog11OptionA = 1;
            lOptions |= kOption11A;
            cOptionBTest = '3';
        }
        if (cOption11 == cOptionBTest)
        {
            flags.m_bCatalog11OptionB = 1;
            lOptions |= kOption11B;
        }
        // Sets each range flag together with the bits from which the file branch recovers it, so
        // the two must be changed as a pair. Any other character, including the '\0' of a short
        // catalog number, leaves both ranges standard.
        switch (CatalogChar(kPosCurrentRange))
        {
        case '1':
        case '5':
            flags.m_bNeutralRangeLow = 1;
            lOptions |= kOptionNeutralLow;
            break;
        case '2':
        case '6':
            flags.m_bPhaseRangeLow = flags.m_bNeutralRangeLow = 1;
            lOptions |= kOptionNeutralLow | kOptionPhaseLow;
            break;
        case '8':
        case 'C':
            flags.m_bNeutralRangeAlt = 1;
            lOptions |= kOptionAltRanges;
            break;
        // The alternative phase range has no bit of its own; it is stored as kOptionPhaseLow
        // beside kOptionAltRanges.
        case '9':
        case 'D':
            flags.m_bNeutralRangeAlt = flags.m_bPhaseRangeAlt = 1;
            lOptions |= kOptionAltRanges | kOptionPhaseLow;
            break;
        case 'A':
        case 'E':
            flags.m_bNeutralRangeLow = flags.m_bPhaseRangeAlt = 1;
            lOptions |= kOptionAltRanges | kOptionNeutralLow | kOptionPhaseLow;
            break;
        default:
            break;
        }
        if (CatalogChar(kPosFrequency) == '5')
        {
            flags.m_b50Hz = 1;
            lOptions |= kOption50Hz;
        }
        else
            flags.m_b50Hz = 0;
    }

    // From here on the steps apply to both kinds of group, and this option is read from the
    // catalog number even for a group from a file.
    const char cOption12 = CatalogChar(kPosOption12);
    if (cOption12 == '2' || cOption12 == '3')
        flags.m_bFrequencyOption = 1;
    // Must come before the 50 Hz step: a select of 3 that falls back to 0 here then also receives
    // the 50 Hz pickups.
    if (m_alValue[k81Select] == k81SelectRkv && !flags.m_bFrequencyOption)
        m_alValue[k81Select] = 0;
    // With the 81 select off, the pickups are set to 4600, replacing for example the table default
    // of 5600. A group with 81 in use keeps its own pickups.
    if (flags.m_b50Hz && m_alValue[k81Select] == 0)
        for (V pickup : kFrequencyPickups)
            m_alValue[pickup] = k50HzPickup;

    // SetIndex reads the flags from the context, so without this call it would choose rows for the
    // old ranges.
    context.SetCatalogFlags(flags);
}

// Some rows depend on current values, not only on the relay: the 51P and 51N pickups and the 59
// select. After one of these changes, the rows are right only when this has run again.
void CSettings::SetIndex(ISettingsGroupContext& context)
{
    if (m_bIecTable)
    {
        SetIECIndex(context);
        return;
    }
    const CCatalogFlags flags = context.GetCatalogFlags();
    // Fills the entries common to both tables; the lines after it supply those it leaves out,
    // namely 0, 9, 12, 29, 33 and 47.
    SetSharedIndex(flags);

    int32_t* row = m_index.m_anRow;
    const CPickupRows phase =
        AnsiPickupRows(flags.m_bPhaseRangeLow, flags.m_bPhaseRangeAlt, m_fFirmware, m_alValue[k51PPickup]);
    row[0] = phase.m_nPickup;
    row[9] = row[29] = phase.m_nMultiple;
    const CPickupRows neutral =
        AnsiPickupRows(flags.m_bNeutralRangeLow, flags.m_bNeutralRangeAlt, m_fFirmware, m_alValue[k51NPickup]);
    row[12] = neutral.m_nPickup;
    row[33] = neutral.m_nMultiple;
    // Row 82 needs both a firmware with that range and a 59 select of 3; otherwise the entry uses
    // row 28, as with the IEC table.
    row[47] = HasNegativeSequence59Range(m_fFirmware) && m_alValue[k59Select] == k59SelectV2 ? 82 : 28;

    SetZoneDefaults(flags, context.IsOpenedFromFile());
}

// IEC counterpart of SetIndex, which calls it. It has its own pickup rules, so AnsiPickupRows is
// not used, and it may mark the document as special firmware on the way.
void CSettings::SetIECIndex(ISettingsGroupContext& context)
{
    if (IsSpecialFirmwareVersion(m_fFirmware))
    {
        context.SetSpecialFirmware();
        // The group's copy follows the document, so that the rows below see the flag just set.
        m_bSpecialFirmware = 1;
    }
    // Read only after the special firmware call, so that the copy reflects the context as that
    // call left it.
    const CCatalogFlags flags = context.GetCatalogFlags();
    SetSharedIndex(flags);

    int32_t* row = m_index.m_anRow;
    const bool bSpecial = m_bSpecialFirmware != 0;
    const bool w = HasExtendedSettingRangesIec(m_nRelayType, m_fFirmware, bSpecial);
    const bool bPhaseAbove = m_alValue[k51PPickup] > kPickupMultipleLimit;
    const bool bNeutralAbove = m_alValue[k51NPickup] > kPickupMultipleLimit;
    // Here the entry's own range row serves pickups above 60, and rows 78 or 79 the others. In the
    // standard phase range a pickup of 100 puts 11 in entries 0, 9 and 29; a pickup of 60 leaves
    // 11 in entry 0 and puts 79 in the other two.
    if (bSpecial)
    {
        row[0] = flags.m_bPhaseRangeLow ? 46 : 11;
        row[9] = bPhaseAbove ? row[0] : (flags.m_bPhaseRangeLow ? 78 : 79);
        row[29] = row[9];
        row[12] = flags.m_bNeutralRangeLow ? 80 : 81;
        row[33] = bNeutralAbove ? (flags.m_bNeutralRangeLow ? 46 : 11) : row[12];
    }
    else
    {
        // The order of the tests matters: the low range comes first, then the alternative one, and
        // the standard range is what remains. w splits only the low and standard cases; the
        // alternative rows do not depend on it.
        if (flags.m_bPhaseRangeLow && w)
        {
            row[0] = 80;
            row[9] = row[29] = bPhaseAbove ? 46 : 80;
        }
        else if (flags.m_bPhaseRangeLow)
            row[0] = row[9] = row[29] = 46;
        else if (flags.m_bPhaseRangeAlt)
        {
            row[0] = row[9] = 62;
            row[29] = 61;
        }
        else if (w)
        {
            row[0] = 81;
            row[9] = row[29] = bPhaseAbove ? 11 : 81;
        }
        else
            row[0] = row[9] = row[29] = 11;

        // Same order of tests for the neutral range. With w set and the low range, a pickup of 12
        // gives row 80 twice, and one of 100 gives 80 and 46.
        if (flags.m_bNeutralRangeLow && w)
        {
            row[12] = 80;
            row[33] = bNeutralAbove ? 46 : 80;
        }
        else if (flags.m_bNeutralRangeLow)
            row[12] = row[33] = 46;
        else if (flags.m_bNeutralRangeAlt)
            row[12] = row[33] = 62;
        else if (w)
        {
            row[12] = 81;
            row[33] = bNeutralAbove ? 11 : 81;
        }
        else
            row[12] = row[33] = 11;
    }
    // Replaces the rows 31 and 33 that SetSharedIndex gave these entries, so it must stay after
    // that call.
    for (int n : {1, 4, 10, 13, 16, 30, 34})
        row[n] = 61;
    row[47] = 28;

    SetZoneDefaults(flags, context.IsOpenedFromFile());
}

// Chooses the rows that follow the same rule for the ANSI and the IEC table. Both callers run it
// first and then set or replace entries, so a row assigned before this call could be lost.
void CSettings::SetSharedIndex(const CCatalogFlags& flags)
{
    int32_t* row = m_index.m_anRow;
    const bool bSpecial = m_bSpecialFirmware != 0;
    // One row for the six 50P and 50N pickup entries: 129 with the extended ranges, otherwise 13.
    const int32_t a = HasExtendedSettingRanges(m_fFirmware, bSpecial) ? 129 : 13;
    for (int n : {1, 10, 13, 30, 34})
        row[n] = 31;
    for (int n : {2, 11, 14, 31, 35})
        row[n] = 32;
    for (int n : {4, 16})
        row[n] = 33;
    for (int n : {5, 7, 17, 19})
        row[n] = 34;
    for (int n : {3, 6, 8, 15, 18, 20})
        row[n] = a;
    for (int n : {65, 66, 67, 68})
        row[n] = 26;
    row[69] = 21;
    row[70] = HasExtendedSettingRanges(m_fFirmware, bSpecial) ? 131 : 54;
    row[71] = 55;
    row[21] = 16;
    // The five shot open times need a wider row on the SE models, whose start value of 18001 far
    // exceeds the 2001 of the others.
    for (int n = 22; n <= 26; ++n)
        row[n] = IsSeModel(m_nRelayType) ? 57 : 17;
    row[27] = 18;
    row[28] = row[72] = 19;
    for (int n : {32, 36, 73, 75})
        row[n] = 21;
    // The four 81 pickups change row with the system frequency, in step with the 4600 that
    // SetFlags gives them at 50 Hz.
    for (int n : {37, 39, 57, 59})
        row[n] = flags.m_b50Hz ? 47 : 23;
    row[38] = row[58] = HasLong81STimeDelay(m_nRelayType, m_fFirmware, bSpecial) ? 94 : 24;
    row[40] = row[60] = HasLong81RTimeDelay(m_nRelayType, m_fFirmware) ? 89 : 48;
    row[41] = 26;
    row[42] = 25;
    row[43] = 50;
    row[44] = 26;
    row[45] = 50;
    row[46] = 27;
    row[48] = 26;
    row[49] = 92;
    row[50] = 93;
    row[51] = 96;
    row[52] = 97;
    // Reach, and supervision in entry 56, take a row of their own for the low phase range,
    // matching the defaults of 200 and 20 set by SetZoneDefaults.
    row[53] = flags.m_bPhaseRangeLow ? 102 : 98;
    row[54] = 99;
    row[55] = 100;
    row[56] = flags.m_bPhaseRangeLow ? 103 : 101;
    row[77] = 76;
    row[78] = 69;
    row[79] = 75;
    row[80] = 71;
    row[81] = 74;
    row[83] = row[84] = 70;
    row[85] = 72;
    row[86] = 73;
    row[87] = 130;
}

// Refreshes the two derived defaults in each case; they are not in the stream, so a loaded group
// gets them here. For a group not opened from a file, each call also writes reach and supervision
// of all zones, replacing what they held.
void CSettings::SetZoneDefaults(const CCatalogFlags& flags, bool bOpenedFromFile)
{
    m_alValue[kReachDefault] = flags.m_bPhaseRangeLow ? kReachLow : kReachStandard;
    m_alValue[kI1SupervisionDefault] = flags.m_bPhaseRangeLow ? kSupervisionLow : kSupervisionStandard;
    // A group read from a file keeps its own reaches and supervision values.
    if (!bOpenedFromFile)
        for (int zone = 0; zone < kZones; ++zone)
        {
            m_alValue[ZoneValue(zone, kZoneReach)] = m_alValue[kReachDefault];
            m_alValue[ZoneValue(zone, kZoneI1Supervision)] = m_alValue[kI1SupervisionDefault];
        }
}

// Moves the values alone. Catalog copy, relay facts, index rows and choice texts stay out of the
// stream, so a loaded group needs SetFlags and then SetIndex before those fit its values.
void CSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (const CValueRun& run : kStreamRuns)
            for (int v = run.m_nFirst; v <= run.m_nLast; ++v)
                ar << m_alValue[v];
        return;
    }
    // Reads into the object it is handed, not into this one, so that a stream that ends early does
    // not leave a half-read group behind.
    auto load = [&](CSettings& loaded)
    {
        for (const CValueRun& run : kStreamRuns)
            for (int v = run.m_nFirst; v <= run.m_nLast; ++v)
                ar >> loaded.m_alValue[v];
    };
    LoadAllOrNothing(*this, load);
}

// Copies two half-open stretches around kReachDefault and kI1SupervisionDefault, which follow the
// target's own phase range. The option bits are copied, but catalog copy, relay facts and index
// rows are not, so rows that depend on a pickup or the 59 select need a new SetIndex.
void CSettings::CopyValues(const CSettings& source)
{
    std::copy(source.m_alValue + k51PCurve, source.m_alValue + kReachDefault, m_alValue + k51PCurve);
    std::copy(source.m_alValue + kCatalogOptionBits, source.m_alValue + kValues, m_alValue + kCatalogOptionBits);
}
