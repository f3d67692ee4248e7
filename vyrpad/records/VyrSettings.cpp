/*
 * Keeps one settings group: its values, the flags derived from the catalog number, and the scale
 * table rows for its numeric values. The working order is Initialize, SetFlags, SetIndex, because
 * the flags are laid over cleared ones and some rows are worked out from the flags. StoredValues
 * gives one fixed order of the stored members, which saving, loading and copying share. Flags and
 * rows are not saved, so a load brings values only. The choice lists stand apart: they are read
 * from the string table on first use and shared by all records.
 */
#include "VyrSettings.h"

#include "VyrRecordContext.h"
#include "VyrRecordStrings.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrSettings, CObject, 0)

namespace
{
// The bound is the size of the member array: a text left out would leave a null pointer here, and
// the constructor can't assign that to a string.
constexpr const char* kShortCurveNameTexts[CVyrSettings::kShortCurveNames] = {
    "Extremely Inv", "Very Inverse",   "Inverse", "Short T. Inv", "Definite T.", "L.T. Ext. Inv",
    "L.T. Very Inv", "Recloser Curve", "User1",   "User2",        "User3"};

// The string numbers of the choice lists, each followed by the three user curves where the list has them.
constexpr unsigned kTimeOvercurrentCurvesIds[] = {45006, 40200, 40201, 45007, 45008, 45009, 45010,
                                                  45011, 40206, 40229, 45012, 45013, 45014};
// A stored curve value is a position in its list, so reordering the ids changes what saved records
// mean. The same text can have different values: 40229 is 9 in the time-overcurrent list but 0
// here.
constexpr unsigned kInstantaneousCurvesIds[] = {40229, 45015, 40201, 45008, 45007, 45016, 45012, 45013, 45014};
constexpr unsigned kDifferentialCurvesIds[] = {40229, 45017, 45018, 45019, 45020, 45023, 45024, 45012, 45013, 45014};
constexpr unsigned kRestraintModesIds[] = {40229, 45025, 45022, 40232};
constexpr unsigned kEnableChoicesIds[] = {40229, 40230};
// Each curve list must end with the ids 45012 to 45014, because WithUserCurves drops the user
// curves by cutting this many from the end.
constexpr size_t kUserCurves = 3;

// A choice list read from the plug-in's string table when it is first asked for and kept for the life of the
// plug-in, so that the element editors may hold its texts.
class CLoadedChoices
{
public:
    template <size_t N> explicit CLoadedChoices(const unsigned (&numbers)[N])
    {
        m_texts.reserve(N);
        for (const unsigned nID : numbers)
            m_texts.push_back(LoadVyrString(nID));
        // Pointers are taken once all texts are in place: a growing vector moves its strings, and
        // a short string may carry its characters inside itself.
        for (const std::string& text : m_texts)
            m_pointers.push_back(text.c_str());
    }
    std::span<const char* const> Texts() const { return m_pointers; }

private:
    std::vector<std::string> m_texts;
    // These point into m_texts, so its strings may not change afterwards, and a copied object
    // would still point into the original's strings.
    std::vector<const char*> m_pointers;
};

// Shortens the view, not the list: without user curves the 13 time-overcurrent texts become 10,
// the 9 instantaneous 6 and the 10 differential 7. The list must hold at least three entries,
// since its size is unsigned.
std::span<const char* const> WithUserCurves(std::span<const char* const> list, bool userCurves)
{
    return userCurves ? list : list.first(list.size() - kUserCurves);
}

// Defaults of a winding block, and of the elements outside the blocks.
constexpr int32_t kWindingDefaults[CVyrSettings::kWindingValues] = {
    0, 60, 100, 0, // 51P: curve, pickup, time dial, delay
    1, 30, 10,  0, // 50P: curve, pickupX, time dial, delay
    0, 30, 10,     // 150P: curve, pickupX, time delay
    9, 60, 100, 0, // 46: curve ("Disable  "), pickup, time dial, delay
    0, 60, 100, 0, // 51N
    1, 30, 20,  0, // 50N
    0, 30, 10,     // 150N
};
constexpr int32_t kTapDefault = 60;
constexpr int32_t kDisturbDefault = 30;

// The stored values in stream order, as pointers into a record (const or not).
template <class Settings> auto StoredValues(Settings& s)
{
    using Value = std::conditional_t<std::is_const_v<Settings>, const int32_t*, int32_t*>;
    // The size must equal the number of values added below: one too many writes past the end, one
    // too few leaves a null pointer that CopySettings and Serialize would follow.
    std::array<Value, CVyrSettings::kStoredValues> values{};
    size_t n = 0;
    auto add = [&](auto& value) { values[n++] = &value; };
    auto addAll = [&](auto& block)
    {
        for (auto& value : block)
            add(value);
    };
    // This order is the stream layout. After moving a line, saving and loading would still agree
    // with each other, but existing files would load into the wrong members.
    add(s.m_l87TCurve);
    add(s.m_l87TMinIOperate);
    add(s.m_l87TPercentSlope);
    add(s.m_l87TRestraintMode);
    add(s.m_l87T2ndHarmonic);
    add(s.m_l87T5thHarmonic);
    add(s.m_l87TAllHarmonic);
    add(s.m_l87HIOperate);
    add(s.m_l87T1Tap);
    addAll(s.m_alWinding1);
    add(s.m_l87T2Tap);
    addAll(s.m_alWinding2);
    add(s.m_lDisturb2PickupX);
    add(s.m_l87T3Tap);
    addAll(s.m_alWinding3);
    add(s.m_lDisturb3PickupX);
    add(s.m_lLevelDetect3PickupX);
    add(s.m_l51GCurve);
    add(s.m_l51GPickup);
    add(s.m_l51GTimeDial);
    add(s.m_l51GDelay);
    add(s.m_l50GCurve);
    add(s.m_l50GPickupX);
    add(s.m_l50GTimeDial);
    add(s.m_l50GDelay);
    add(s.m_l150GCurve);
    add(s.m_l150GPickupX);
    add(s.m_l150GTimeDelay);
    add(s.m_lLevelDetect1PickupX);
    add(s.m_lLevelDetect2PickupX);
    return values;
}

// The option flags that the current-range character sets (1 or 0) or leaves (kKeep), in this order.
enum ERangeFlag
{
    kFlagWdg1LowRange,
    kFlagWdg2LowRange,
    kFlagLowRangeCode,
    kFlagWdg1OneAmp,
    kFlagWdg2OneAmp,
    kFlagWdg3OneAmp,
    kFlagWdg1NeutralOneAmp,
    kFlagWdg2NeutralOneAmp,
    kFlagWdg3Second,
    kFlagGroundOneAmp,
    kRangeFlags
};
constexpr int8_t kKeep = -1;
// One range character and its effect. The flags are matched by position alone, so a new column has
// to go into ERangeFlag, both tables and the target list in SetFlags at the same place.
struct CRangeFlags
{
    char m_cRange;
    int8_t m_anFlag[kRangeFlags];
};
constexpr int8_t K = kKeep;
constexpr CRangeFlags kRangeTable[] = {
    //    W1LR W2LR code W11A W21A W31A W1N W2N W3S G1A
    {'0', {0, 0, K, K, K, K, K, K, K, K}}, {'1', {0, 0, K, K, K, K, 1, 1, K, K}}, {'2', {0, 0, K, 1, 1, K, 1, 1, K, K}},
    {'3', {0, 0, K, K, 1, K, K, 1, K, K}}, {'4', {0, 0, K, 1, K, K, 1, K, K, K}}, {'5', {1, 0, 1, K, K, K, K, K, K, K}},
    {'6', {1, 0, 1, K, K, K, K, 1, K, K}}, {'7', {1, 0, 1, K, 1, K, K, 1, K, K}}, {'8', {0, 1, 2, K, K, K, K, K, K, K}},
    {'9', {0, 1, 2, 0, K, K, 1, K, K, K}}, {'A', {0, 1, 2, 1, K, K, 1, K, K, K}}, {'B', {1, 1, 3, K, K, K, K, K, K, K}},
    {'C', {K, K, 0, K, K, 0, K, K, 0, 0}}, {'D', {K, K, 0, K, K, 1, K, K, 1, 0}}, {'E', {K, K, 0, K, 1, 1, K, 1, 1, 0}},
    {'F', {K, K, 0, 1, 1, 1, 1, 1, 1, 0}}, {'G', {K, K, 0, K, K, 0, K, K, 0, 1}}, {'H', {K, K, 0, K, K, 1, K, K, 1, 1}},
    {'J', {K, K, 0, K, 1, 1, K, 1, 1, 1}}, {'K', {K, K, 0, 1, 1, 1, 1, 1, 1, 1}}, {'L', {K, K, 0, 1, K, 0, 1, K, 0, 1}},
};
// Any other range character.
constexpr int8_t kOtherRangeFlags[kRangeFlags] = {K, K, K, 0, 0, K, 0, 0, 0, 0};

constexpr size_t kUserCurvesPosition = 11;
constexpr size_t kRangePosition = 4;

// Rows of taps and pickups by the winding's flags.
int32_t TapRow(bool lowRange, bool oneAmp)
{
    // Low range wins over one ampere: with both set the row is 56, with one ampere alone 49, with
    // neither 42. PickupRow uses the same precedence.
    return lowRange ? 56 : oneAmp ? 49 : 42;
}
int32_t PickupRow(bool lowRange, bool oneAmp)
{
    return lowRange ? 55 : oneAmp ? 50 : 11;
}

struct CIndexRow
{
    int m_nEntry;
    int32_t m_nRow;
};
// The entries whose row does not depend on the option flags.
constexpr CIndexRow kFixedRows[] = {
    {CVyrSettings::kIx87TMinIOperate, 48},
    {CVyrSettings::kIx87TPercentSlope, 40},
    {CVyrSettings::kIx87T2ndHarmonic, 38},
    {CVyrSettings::kIx87T5thHarmonic, 73},
    {CVyrSettings::kIx87TAllHarmonic, 39},
    {CVyrSettings::kIx87HIOperate, 41},
    // winding 1
    {CVyrSettings::kIx51PTimeDialW1, 31},
    {CVyrSettings::kIx51PDelayW1, 32},
    {CVyrSettings::kIx50PPickupXW1, 13},
    {CVyrSettings::kIx50PTimeDialW1, 12},
    {CVyrSettings::kIx50PDelayW1, 14},
    {CVyrSettings::kIx150PPickupXW1, 13},
    {CVyrSettings::kIx150PDelayW1, 14},
    {CVyrSettings::kIx46TimeDialW1, 31},
    {CVyrSettings::kIx46DelayW1, 32},
    {CVyrSettings::kIx51NTimeDialW1, 31},
    {CVyrSettings::kIx51NDelayW1, 32},
    {CVyrSettings::kIx50NPickupXW1, 13},
    {CVyrSettings::kIx50NTimeDialW1, 12},
    {CVyrSettings::kIx50NDelayW1, 14},
    {CVyrSettings::kIx150NPickupXW1, 13},
    {CVyrSettings::kIx150NDelayW1, 14},
    // winding 2 (the 150P-2 delay on row 34, which ranges like row 14)
    {CVyrSettings::kIx51PTimeDialW2, 31},
    {CVyrSettings::kIx51PDelayW2, 32},
    {CVyrSettings::kIx50PPickupXW2, 13},
    {CVyrSettings::kIx50PTimeDialW2, 12},
    {CVyrSettings::kIx50PDelayW2, 14},
    {CVyrSettings::kIx150PPickupXW2, 13},
    {CVyrSettings::kIx150PDelayW2, 34},
    {CVyrSettings::kIx46TimeDialW2, 31},
    {CVyrSettings::kIx46DelayW2, 32},
    {CVyrSettings::kIx51NTimeDialW2, 31},
    {CVyrSettings::kIx51NDelayW2, 32},
    {CVyrSettings::kIx50NPickupXW2, 13},
    {CVyrSettings::kIx50NTimeDialW2, 12},
    {CVyrSettings::kIx50NDelayW2, 14},
    {CVyrSettings::kIx150NPickupXW2, 13},
    {CVyrSettings::kIx150NDelayW2, 14},
    {CVyrSettings::kIxDisturb2PickupX, 43},
    {CVyrSettings::kIxLevelDetect1PickupX, 62},
    {CVyrSettings::kIxLevelDetect2PickupX, 62},
    // winding 3
    {CVyrSettings::kIx51PTimeDialW3, 31},
    {CVyrSettings::kIx51PDelayW3, 32},
    {CVyrSettings::kIx50PPickupXW3, 13},
    {CVyrSettings::kIx50PTimeDialW3, 12},
    {CVyrSettings::kIx50PDelayW3, 14},
    {CVyrSettings::kIx150PPickupXW3, 13},
    {CVyrSettings::kIx150PDelayW3, 14},
    {CVyrSettings::kIx46TimeDialW3, 31},
    {CVyrSettings::kIx46DelayW3, 32},
    {CVyrSettings::kIx51NTimeDialW3, 31},
    {CVyrSettings::kIx51NDelayW3, 32},
    {CVyrSettings::kIx50NPickupXW3, 13},
    {CVyrSettings::kIx50NTimeDialW3, 12},
    {CVyrSettings::kIx50NDelayW3, 14},
    {CVyrSettings::kIx150NPickupXW3, 13},
    {CVyrSettings::kIx150NDelayW3, 14},
    {CVyrSettings::kIxDisturb3PickupX, 43},
    {CVyrSettings::kIxLevelDetect3PickupX, 62},
    // ground
    {CVyrSettings::kIx51GTimeDial, 31},
    {CVyrSettings::kIx51GDelay, 32},
    {CVyrSettings::kIx50GPickupX, 13},
    {CVyrSettings::kIx50GTimeDial, 12},
    {CVyrSettings::kIx50GDelay, 34},
    {CVyrSettings::kIx150GPickupX, 13},
    {CVyrSettings::kIx150GDelay, 34},
};
} // namespace

CVyrSettings::CVyrSettings()
{
    std::copy(std::begin(kShortCurveNameTexts), std::end(kShortCurveNameTexts), m_astrShortCurveName);
}

std::span<const char* const> CVyrSettings::GetTimeOvercurrentCurves(bool userCurves)
{
    // The static is built on the first call, so the plug-in's string table must be registered by
    // then; later calls reuse the texts, and the returned view stays valid between calls.
    static const CLoadedChoices list(kTimeOvercurrentCurvesIds);
    return WithUserCurves(list.Texts(), userCurves);
}

std::span<const char* const> CVyrSettings::GetInstantaneousCurves(bool userCurves)
{
    static const CLoadedChoices list(kInstantaneousCurvesIds);
    return WithUserCurves(list.Texts(), userCurves);
}

std::span<const char* const> CVyrSettings::GetDifferentialCurves(bool userCurves)
{
    static const CLoadedChoices list(kDifferentialCurvesIds);
    return WithUserCurves(list.Texts(), userCurves);
}

std::span<const char* const> CVyrSettings::GetRestraintModes()
{
    static const CLoadedChoices list(kRestraintModesIds);
    return list.Texts();
}

std::span<const char* const> CVyrSettings::GetEnableChoices()
{
    static const CLoadedChoices list(kEnableChoicesIds);
    return list.Texts();
}

// Comes before SetFlags, which changes only some of the flags cleared here. The index companion is
// not touched, so SetIndex has to follow.
void CVyrSettings::Initialize(int group)
{
    m_nGroup = group;
    m_l87TCurve = 1; // percent slope
    m_l87TMinIOperate = 2;
    m_l87TPercentSlope = 30;
    m_l87TRestraintMode = 1; // second harmonic restraint
    m_l87T2ndHarmonic = 150;
    m_l87T5thHarmonic = 350;
    m_l87TAllHarmonic = 200;
    m_l87HIOperate = 60;
    m_l87T1Tap = kTapDefault;
    m_l87T2Tap = kTapDefault;
    m_l87T3Tap = kTapDefault;
    for (int32_t* block : {m_alWinding1, m_alWinding2, m_alWinding3})
        std::copy(std::begin(kWindingDefaults), std::end(kWindingDefaults), block);
    m_lDisturb2PickupX = kDisturbDefault;
    m_lDisturb3PickupX = kDisturbDefault;
    m_lLevelDetect1PickupX = kLevelDetectDisabled;
    m_lLevelDetect2PickupX = kLevelDetectDisabled;
    m_lLevelDetect3PickupX = kLevelDetectDisabled;
    // The ground defaults equal those of 51N, 50N and 150N in a winding block, except that the 50G
    // time dial is 10 where 50N has 20.
    m_l51GCurve = 0;
    m_l51GPickup = 60;
    m_l51GTimeDial = 100;
    m_l51GDelay = 0;
    m_l50GCurve = 1;
    m_l50GPickupX = 30;
    m_l50GTimeDial = 10;
    m_l50GDelay = 0;
    m_l150GCurve = 0;
    m_l150GPickupX = 30;
    m_l150GTimeDelay = 10;

    // SetFlags skips kKeep entries, so without this clearing a flag from an earlier catalog number
    // would survive: with 'B' and then 'C', windings 1 and 2 would still count as low range.
    m_bWdg1LowRange = 0;
    m_bWdg2LowRange = 0;
    m_nLowRangeCode = 0;
    m_bWdg1OneAmp = 0;
    m_bWdg2OneAmp = 0;
    m_bWdg3OneAmp = 0;
    m_bWdg1NeutralOneAmp = 0;
    m_bWdg2NeutralOneAmp = 0;
    m_bWdg3SecondFlag = 0;
    m_bGroundOneAmp = 0;
}

void CVyrSettings::SetFlags(const IVyrRecordContext& context)
{
    const std::string catalog = context.GetCatalogNumber();
    if (catalog.size() > kUserCurvesPosition && catalog[kUserCurvesPosition] == '1')
        m_bUserCurves = 1;

    // A number too short to have this character yields a null character, which matches no table
    // entry and so is treated like an unlisted range such as 'I'.
    const char range = catalog.size() > kRangePosition ? catalog[kRangePosition] : '\0';
    // Stands unless an entry matches. Matching is case-sensitive, and the table's characters are
    // all different, so at most one entry applies.
    const int8_t* flags = kOtherRangeFlags;
    for (const CRangeFlags& entry : kRangeTable)
        if (entry.m_cRange == range)
            flags = entry.m_anFlag;

    int32_t* const targets[kRangeFlags] = {
        &m_bWdg1LowRange, &m_bWdg2LowRange,      &m_nLowRangeCode,      &m_bWdg1OneAmp,     &m_bWdg2OneAmp,
        &m_bWdg3OneAmp,   &m_bWdg1NeutralOneAmp, &m_bWdg2NeutralOneAmp, &m_bWdg3SecondFlag, &m_bGroundOneAmp};
    // For '9' after Initialize this sets the winding 2 low-range flag, the code 2 and the winding
    // 1 neutral flag; SetIndex then gives row 11 for the 51P-1 pickup, 50 for 51N-1 and 55 for
    // 51P-2.
    for (int i = 0; i < kRangeFlags; ++i)
        if (flags[i] != kKeep)
            *targets[i] = flags[i];
}

// Has to run again after a flag changes, since the rows are a snapshot of the flags. Entries
// without a name in EIndexEntry keep what they hold, apart from entry 52.
void CVyrSettings::SetIndex()
{
    int32_t* rows = m_index.m_anRow;
    for (const CIndexRow& fixed : kFixedRows)
        rows[fixed.m_nEntry] = fixed.m_nRow;

    const bool w1Low = m_bWdg1LowRange != 0;
    const bool w2Low = m_bWdg2LowRange != 0;
    rows[kIx87TTapW1] = TapRow(w1Low, m_bWdg1OneAmp);
    rows[kIx51PPickupW1] = PickupRow(w1Low, m_bWdg1OneAmp);
    rows[kIx46PickupW1] = PickupRow(w1Low, m_bWdg1OneAmp);
    // The 51N pickup also moves to row 50 when only the neutral flag is set, while the tap and the
    // 51P and 46 pickups follow the winding's own one-ampere flag.
    rows[kIx51NPickupW1] = PickupRow(w1Low, m_bWdg1OneAmp || m_bWdg1NeutralOneAmp);
    rows[kIx87TTapW2] = TapRow(w2Low, m_bWdg2OneAmp);
    rows[kIx51PPickupW2] = PickupRow(w2Low, m_bWdg2OneAmp);
    rows[kIx46PickupW2] = PickupRow(w2Low, m_bWdg2OneAmp);
    rows[kIx51NPickupW2] = PickupRow(w2Low, m_bWdg2OneAmp || m_bWdg2NeutralOneAmp);
    // Winding 3 has no low range.
    rows[kIx87TTapW3] = TapRow(false, m_bWdg3OneAmp);
    rows[kIx87TTapW3 + 1] = rows[kIx87TTapW3];
    rows[kIx51PPickupW3] = PickupRow(false, m_bWdg3OneAmp);
    rows[kIx46PickupW3] = PickupRow(false, m_bWdg3OneAmp);
    rows[kIx51NPickupW3] = PickupRow(false, m_bWdg3OneAmp);
    rows[kIx51GPickup] = PickupRow(false, m_bGroundOneAmp);
}

void CVyrSettings::CopySettings(const CVyrSettings& from)
{
    // Both lists come from StoredValues, so equal positions name the same member. The flags copied
    // below may differ from the old ones, so the index rows are out of date until SetIndex runs on
    // this record.
    const auto source = StoredValues(from);
    const auto target = StoredValues(*this);
    for (size_t i = 0; i < source.size(); ++i)
        *target[i] = *source[i];
    m_bUserCurves = from.m_bUserCurves;
    m_bWdg1LowRange = from.m_bWdg1LowRange;
    m_bWdg2LowRange = from.m_bWdg2LowRange;
    m_nLowRangeCode = from.m_nLowRangeCode;
    m_bWdg1OneAmp = from.m_bWdg1OneAmp;
    m_bWdg2OneAmp = from.m_bWdg2OneAmp;
    m_bWdg3OneAmp = from.m_bWdg3OneAmp;
    m_bWdg1NeutralOneAmp = from.m_bWdg1NeutralOneAmp;
    m_bWdg2NeutralOneAmp = from.m_bWdg2NeutralOneAmp;
    m_bWdg3SecondFlag = from.m_bWdg3SecondFlag;
    m_bGroundOneAmp = from.m_bGroundOneAmp;
}

void CVyrSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (const int32_t* value : StoredValues(std::as_const(*this)))
            ar << *value;
        return;
    }
    // Reads into the record it is handed, not directly into this one, which leaves
    // LoadAllOrNothing to decide whether the values are taken over. The pointer order is the one
    // used for storing.
    auto load = [&](CVyrSettings& loaded)
    {
        for (int32_t* value : StoredValues(loaded))
            ar >> *value;
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
