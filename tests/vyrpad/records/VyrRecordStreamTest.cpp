#include "tests/quorel/records/RecordChecks.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrInputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include "tests/support/FakeVyrRecordContext.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{
using namespace vyr;

std::vector<int64_t> Repeat(int64_t value, int count)
{
    return std::vector<int64_t>(size_t(count), value);
}

std::vector<int64_t> Join(std::initializer_list<std::vector<int64_t>> parts)
{
    std::vector<int64_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A text in a fixed-width field: its characters, then zeros.
Bytes Text(const std::string& text, size_t width)
{
    Bytes out(text.begin(), text.end());
    out.resize(width, 0);
    return out;
}

Bytes StoreWithSchema(CObject& record, uint32_t schema)
{
    CArchive ar(CArchive::store);
    ar.SetObjectSchema(schema);
    record.Serialize(ar);
    return ar.TakeBuffer();
}

// Loads bytes with the given object schema; the exception's cause, or -1 when nothing was thrown.
int LoadWithSchema(CObject& record, const Bytes& bytes, uint32_t schema, std::string* what = nullptr)
{
    CArchive ar(CArchive::load, bytes);
    ar.SetObjectSchema(schema);
    try
    {
        record.Serialize(ar);
    }
    catch (const CArchiveException& e)
    {
        if (what != nullptr)
            *what = e.what();
        return e.m_cause;
    }
    return -1;
}

// The defaults of one winding block as the stream holds them.
const std::vector<int64_t> kWindingDefaults = {0,   60, 100, 0,  1,   30, 10, 0,  0,  30, 10, 9,  60,
                                               100, 0,  0,   60, 100, 0,  1,  30, 20, 0,  0,  30, 10};

Bytes DefaultSettingsStream()
{
    return Le32(Join({
        {1, 2, 30, 1, 150, 350, 200, 60, 60}, // 87T curve to the 87T-1 tap
        kWindingDefaults,
        {60}, // 87T-2 tap
        kWindingDefaults,
        {30, 60}, // Disturb-2, 87T-3 tap
        kWindingDefaults,
        {30, 201, 0},                          // Disturb-3, Level Detect-3, 51G curve
        {60, 100, 0, 1, 30, 10, 0, 0, 30, 10}, // 51G, 50G, 150G
        {201, 201},                            // Level Detect-1 and -2
    }));
}

Bytes DefaultConfigStream()
{
    return Cat({Le32({100, 100, 100, 100, 1, 0, 100, 0, 1, 1, 0, 18, 5, 0xB1}), Text("VYR6100", 18), Le32({2, 1, 32}),
                Text("****", 5), Le32({1, 1, 100, 1, 100, 0})});
}

Bytes DefaultPgmInputsStream(uint32_t entry16, uint32_t entry17)
{
    std::vector<int64_t> entries;
    for (int i = 0; i < 32; ++i)
        entries.insert(entries.end(), {i == 16 ? entry16 : i == 17 ? entry17 : 0xFFFF, i, 0xFFFF});
    Bytes names;
    for (int n = 0; n < 9; ++n)
        names = Cat({names, Text("        ", 9)});
    return Cat({Le32(entries), Le32({0xFFFFFFFF}), names});
}

Bytes DefaultPgmOutputsStream(int64_t seventhMask)
{
    const std::vector<int64_t> masks = {0xFFECB2FF, 0xFFD34DFF, 0xFFFFFFFE, 0xFFFFFFDF,
                                        0xFFFFFFFB, 0x3FFFFFFF, seventhMask};
    std::vector<int64_t> values;
    for (int64_t mask : masks)
        values.insert(values.end(), {mask, 0}); // mask and timer
    values = Join({values, {0xFFF0C3FF}, Repeat(0xFFFFFFFF, 7), {0}, {1, 8, 2, 3, 4, 5, 6}});
    for (int f = 9; f <= 30; ++f)
        values.push_back(f);
    values.insert(values.end(), {42, 44});
    Bytes names;
    for (const char* name : {"PRI Trip", "SEC Trip", "DIFF Trp", "Harm Rst", "TRP Fail", "PICKUP  ", "Inst Trp"})
        names = Cat({names, Text(name, 9)});
    return Cat({Le32(values), names, Bytes(7 * 9, 0)});
}

Bytes DefaultFliStream(const std::vector<std::string>& elements)
{
    Bytes out;
    for (int i = 0; i < 32; ++i)
    {
        std::string name = elements[size_t(i)];
        name.resize(20, ' ');
        out = Cat({out, Le32({i}), Text(name, 21)});
    }
    return out;
}

const std::vector<std::string> kElements2W = {
    "87T",    "87H",    "51P-1",  "51P-2", "51N-1", "51G-2", "50P-1", "50P-2", "50N-1", "50G-2", "150P-1",
    "150P-2", "150N-1", "150G-2", "46-1",  "46-2",  "ALT1",  "ALT2",  "ECI1",  "ECI2",  "WCI",   "TRIP",
    "SPR",    "TCM",    "ULI1",   "ULI2",  "ULI3",  "ULI4",  "ULI5",  "ULI6",  "ULI7",  "ULI8"};

std::vector<std::string> Elements3W()
{
    std::vector<std::string> names = kElements2W;
    names[5] = "51N-2";
    names[9] = "50N-2";
    names[13] = "150N-2";
    return names;
}

template <class R> Bytes Initialized(const CFakeVyrRecordContext& context)
{
    R record;
    if constexpr (requires { record.Initialize(context); })
        record.Initialize(context);
    else
        record.Initialize();
    return StoreWithSchema(record, CVyrPgmOutputs::kSchemaCurrent);
}

TEST(VyrRecordStreams, DefaultStreamsAreByteExact)
{
    const CFakeVyrRecordContext vyr6100(kModel6100, 2.4f, "731V0402-61110");
    const CFakeVyrRecordContext twoWindings(kModel6100XTwoWindings, 2.4f, "831V0402-61110");
    const CFakeVyrRecordContext threeWindings(kModel6100XThreeWindings, 3.2f, "831TC402-61110");

    Bytes userLogicalIO = Le32({0});
    for (int i = 1; i <= 9; ++i)
        userLogicalIO = Cat({userLogicalIO, Text("ULI" + std::to_string(i), 9), Text("ULO" + std::to_string(i), 9)});

    struct Case
    {
        const char* m_pszRecord;
        std::function<Bytes()> m_stream;
        Bytes m_expected;
    };
    const Case cases[] = {
        {"CVyrSettings, primary",
         []
         {
             CVyrSettings settings;
             settings.Initialize(CVyrSettings::kGroupPrimary);
             return StoreRecord(settings);
         },
         DefaultSettingsStream()},
        {"CVyrConfig", [&] { return Initialized<CVyrConfig>(twoWindings); }, DefaultConfigStream()},
        {"CVyrAlarm", [&] { return Initialized<CVyrAlarm>(twoWindings); },
         Le32(Join({Repeat(10000, 9), {101, 101}, Repeat(10000, 4), {0, 10000, 10000}}))},
        {"CVyrCounter",
         []
         {
             CVyrCounter counter;
             counter.m_alCounter[3] = 77;
             counter.ClearCounts();
             return StoreRecord(counter);
         },
         Le32(Repeat(0, 10))},
        {"CVyrPgmInputs, two windings", [&] { return Initialized<CVyrPgmInputs>(twoWindings); },
         DefaultPgmInputsStream(0xFFFE, 0xFFFD)},
        {"CVyrPgmInputs, three windings", [&] { return Initialized<CVyrPgmInputs>(threeWindings); },
         DefaultPgmInputsStream(0xFEFF, 0xFFF7)},
        {"CVyrPgmOutputs, VYR6100", [&] { return Initialized<CVyrPgmOutputs>(vyr6100); },
         DefaultPgmOutputsStream(0xFFF0C3FF)},
        // The VYR6100X leaves the seventh mask as it was (0 in a new record).
        {"CVyrPgmOutputs, VYR6100X", [&] { return Initialized<CVyrPgmOutputs>(twoWindings); },
         DefaultPgmOutputsStream(0)},
        {"CVyrFli, two windings", [&] { return Initialized<CVyrFli>(twoWindings); }, DefaultFliStream(kElements2W)},
        {"CVyrFli, three windings", [&] { return Initialized<CVyrFli>(threeWindings); },
         DefaultFliStream(Elements3W())},
        {"CUserLogicalIO", [&] { return Initialized<CUserLogicalIO>(twoWindings); }, userLogicalIO},
        {"CVyrWaveCapture", [&] { return Initialized<CVyrWaveCapture>(twoWindings); }, Le32(Repeat(0, 6))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_stream(), c.m_expected) << c.m_pszRecord;
}

// Records that only carry data between the relay and a window store nothing and load nothing.
TEST(VyrRecordStreams, TransientRecordsMoveNothing)
{
    const std::function<std::unique_ptr<CObject>()> makers[] = {
        [] { return std::make_unique<CVyrOutNames>(); },
        [] { return std::make_unique<CVyrInNames>(); },
        [] { return std::make_unique<CVyrInputContacts>(); },
        [] { return std::make_unique<CVyrEnergizeOutputContacts>(); },
        [] { return std::make_unique<CVyrPgmPhysicalIO>(); },
        [] { return std::make_unique<CVyrPgmLogInput>(); },
        [] { return std::make_unique<CVyrPgmLogIO>(); },
        [] { return std::make_unique<CVyrWcapDataRecd>(); },
    };
    for (const auto& make : makers)
        ExpectMovesNothing(*make());
}

// The persisted 32-bit values of the records that hold nothing else, in the order their stream holds them.
std::vector<int32_t*> Members(CVyrSettings& r)
{
    std::vector<int32_t*> m = {&r.m_l87TCurve,         &r.m_l87TMinIOperate, &r.m_l87TPercentSlope,
                               &r.m_l87TRestraintMode, &r.m_l87T2ndHarmonic, &r.m_l87T5thHarmonic,
                               &r.m_l87TAllHarmonic,   &r.m_l87HIOperate,    &r.m_l87T1Tap};
    for (auto& v : r.m_alWinding1)
        m.push_back(&v);
    m.push_back(&r.m_l87T2Tap);
    for (auto& v : r.m_alWinding2)
        m.push_back(&v);
    m.insert(m.end(), {&r.m_lDisturb2PickupX, &r.m_l87T3Tap});
    for (auto& v : r.m_alWinding3)
        m.push_back(&v);
    m.insert(m.end(),
             {&r.m_lDisturb3PickupX, &r.m_lLevelDetect3PickupX, &r.m_l51GCurve, &r.m_l51GPickup, &r.m_l51GTimeDial,
              &r.m_l51GDelay, &r.m_l50GCurve, &r.m_l50GPickupX, &r.m_l50GTimeDial, &r.m_l50GDelay, &r.m_l150GCurve,
              &r.m_l150GPickupX, &r.m_l150GTimeDelay, &r.m_lLevelDetect1PickupX, &r.m_lLevelDetect2PickupX});
    return m;
}
std::vector<int32_t*> Members(CVyrAlarm& r)
{
    std::vector<int32_t*> m;
    for (auto& v : r.m_alAlarm)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CVyrCounter& r)
{
    std::vector<int32_t*> m;
    for (auto& v : r.m_alCounter)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CVyrWaveCapture& r)
{
    return {&r.m_anTriggerSource[0], &r.m_anTriggerSource[1], &r.m_anTriggerSource[2],
            &r.m_nTriggerWord4,      &r.m_lTriggerPosition,   &r.m_nModeWord};
}

template <class R> class VyrRecordRoundTrip : public testing::Test
{
};
using ValueRecords = testing::Types<CVyrSettings, CVyrAlarm, CVyrCounter, CVyrWaveCapture>;
TYPED_TEST_SUITE(VyrRecordRoundTrip, ValueRecords);

TYPED_TEST(VyrRecordRoundTrip, StreamHoldsTheValuesInOrderAndLoadsThemBack)
{
    ExpectValuesRoundTrip<TypeParam>([](TypeParam& r) { return Members(r); });
}

TYPED_TEST(VyrRecordRoundTrip, ShortStreamThrowsAndLeavesTheRecordAsItWas)
{
    ExpectShortStreamLeavesValues<TypeParam>([](TypeParam& r) { return Members(r); });
}

TEST(VyrSettingsStream, StoresNeitherGroupNorFlagsNorRelayBytes)
{
    CVyrSettings original;
    original.Initialize(CVyrSettings::kGroupAlternate2);
    original.m_nRelayType = 3;
    original.m_nRelayStatus = 0x10;
    original.m_nRelayByte1 = 7;
    original.m_bUserCurves = 1;
    original.m_bWdg1OneAmp = 1;
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 420u);

    CVyrSettings loaded;
    loaded.Initialize(CVyrSettings::kGroupPrimary);
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(loaded.m_nGroup, CVyrSettings::kGroupPrimary);
    EXPECT_EQ(loaded.m_nRelayType, 0);
    EXPECT_EQ(loaded.m_nRelayStatus, 0);
    EXPECT_EQ(loaded.m_nRelayByte1, 0);
    EXPECT_EQ(loaded.m_bUserCurves, 0);
    EXPECT_EQ(loaded.m_bWdg1OneAmp, 0);
}

TEST(VyrConfigStream, TextsAndValuesRoundTripAndTheTransferOnlyFieldsStay)
{
    CVyrConfig original;
    original.Initialize();
    int32_t* const values[] = {&original.m_lWdg1PhaseCtRatio,
                               &original.m_lWdg1NeutralCtRatio,
                               &original.m_lWdg2PhaseCtRatio,
                               &original.m_lWdg2GroundCtRatio,
                               &original.m_lPhaseCompWdg1Wdg2,
                               &original.m_nWdg1CtConfig,
                               &original.m_lWdg3PhaseCtRatio,
                               &original.m_nPhaseRotation,
                               &original.m_nAlt1Settings,
                               &original.m_nAlt2Settings,
                               &original.m_nTripFailureMode,
                               &original.m_lTripFailureTime,
                               &original.m_lTripFailureDropout,
                               &original.m_nTransformerConnection,
                               &original.m_nDemandTimeConstant,
                               &original.m_lLcdContrast,
                               &original.m_nMeterWinding,
                               &original.m_nVtConnection,
                               &original.m_lVtRatio,
                               &original.m_lPhaseCompWdg1Wdg3,
                               &original.m_lGroundCtRatio3W,
                               &original.m_nWdg2CtConfig};
    for (size_t i = 0; i < std::size(values); ++i)
        *values[i] = int32_t(1000 + i);
    original.m_dwModeSwitches = 0x3FF;
    std::strcpy(original.m_szUnitName, "SUBSTATION 12 T1");
    std::strcpy(original.m_szTestPassword, "AB C");
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 115u);
    // The stream order: 13 values, the mode switches, the unit name, three values, the test password, six
    // values.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 56),
              Le32({1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 0x3FF}));
    EXPECT_EQ(Bytes(bytes.begin() + 56, bytes.begin() + 74), Text("SUBSTATION 12 T1", 18));
    EXPECT_EQ(Bytes(bytes.begin() + 86, bytes.begin() + 91), Text("AB C", 5));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Le32({1021}));

    CVyrConfig loaded;
    loaded.Initialize();
    loaded.m_strPassword = "PASS";
    loaded.m_nRelayStatus = 0x20;
    loaded.m_nRelayType = 5;
    loaded.m_fFirmwareVersion = 3.22f;
    std::strcpy(loaded.m_szNewPassword, "NEW1");
    loaded.m_nPasswordChangeState = CVyrConfig::kChangeRelayPassword;
    loaded.m_nExtendedStatus = 0x1234;
    loaded.m_nChangeTestPassword = 1;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(StoreRecord(loaded), bytes);
    EXPECT_STREQ(loaded.m_szUnitName, "SUBSTATION 12 T1");
    EXPECT_STREQ(loaded.m_szTestPassword, "AB C");
    EXPECT_EQ(loaded.m_strPassword, "PASS");
    EXPECT_EQ(loaded.m_nRelayStatus, 0x20);
    EXPECT_EQ(loaded.m_nRelayType, 5);
    EXPECT_EQ(loaded.m_fFirmwareVersion, 3.22f);
    EXPECT_STREQ(loaded.m_szNewPassword, "NEW1");
    EXPECT_EQ(loaded.m_nPasswordChangeState, CVyrConfig::kChangeRelayPassword);
    EXPECT_EQ(loaded.m_nExtendedStatus, 0x1234);
    EXPECT_EQ(loaded.m_nChangeTestPassword, 1);
    EXPECT_EQ(loaded.m_astrCtConfig[2], "Delta Ia-Ib");

    // A damaged stream whose text fields hold no terminator: the texts still end inside their fields, and a
    // cut stream changes nothing.
    Bytes damaged = bytes;
    std::fill(damaged.begin() + 56, damaged.begin() + 74, 'N');
    std::fill(damaged.begin() + 86, damaged.begin() + 91, 'P');
    ASSERT_FALSE(LoadRecordThrows(loaded, damaged));
    EXPECT_EQ(std::string(loaded.m_szUnitName), std::string(17, 'N'));
    EXPECT_EQ(std::string(loaded.m_szTestPassword), "PPPP");
    CVyrConfig kept;
    kept.Initialize();
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(StoreRecord(kept), DefaultConfigStream());
}

TEST(VyrPgmInputsStream, TheFileKeepsTheFirstNineNames)
{
    CVyrPgmInputs original;
    original.Initialize(CFakeVyrRecordContext());
    for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
    {
        original.m_adwInputMask[i] = 0xA0000000u + uint32_t(i);
        original.m_anFunction[i] = 255 - i;
        original.m_adwSecondMask[i] = 0x0B000000u + uint32_t(i);
    }
    original.m_dwLogicWord = 0x80000001;
    for (int n = 0; n < CVyrPgmInputs::kNames; ++n)
        std::snprintf(original.m_aszInputName[n], CVyrPgmInputs::kNameSize, "IN%02d", n + 1);
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 469u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), Le32({0xA0000000, 255, 0x0B000000}));
    EXPECT_EQ(Bytes(bytes.begin() + 384, bytes.begin() + 388), Le32({0x80000001}));
    EXPECT_EQ(Bytes(bytes.end() - 9, bytes.end()), Text("IN09", 9));

    CVyrPgmInputs loaded;
    std::strcpy(loaded.m_aszInputName[9], "KEEP10");
    std::strcpy(loaded.m_aszInputName[12], "KEEP13");
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(0, std::memcmp(loaded.m_adwInputMask, original.m_adwInputMask, sizeof loaded.m_adwInputMask));
    EXPECT_EQ(0, std::memcmp(loaded.m_anFunction, original.m_anFunction, sizeof loaded.m_anFunction));
    EXPECT_EQ(0, std::memcmp(loaded.m_adwSecondMask, original.m_adwSecondMask, sizeof loaded.m_adwSecondMask));
    EXPECT_EQ(loaded.m_dwLogicWord, 0x80000001u);
    EXPECT_STREQ(loaded.m_aszInputName[0], "IN01");
    EXPECT_STREQ(loaded.m_aszInputName[8], "IN09");
    EXPECT_STREQ(loaded.m_aszInputName[9], "KEEP10");
    EXPECT_STREQ(loaded.m_aszInputName[12], "KEEP13");

    CVyrPgmInputs kept;
    kept.Initialize(CFakeVyrRecordContext());
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(StoreRecord(kept), DefaultPgmInputsStream(0xFFFE, 0xFFFD));
}

// A programmable outputs record with distinct values everywhere.
CVyrPgmOutputs DistinctOutputs()
{
    CVyrPgmOutputs record;
    for (int i = 0; i < CVyrPgmOutputs::kOutputs; ++i)
    {
        record.m_adwOutputMask[i] = 0xF0000000u + uint32_t(i);
        record.m_alOutputTimer[i] = 100 * (i + 1);
        record.m_adwLogicWord[i] = 0x0F000000u + uint32_t(i);
    }
    record.m_dwEighthMask = 0x12345678;
    record.m_nStatusWord = 0xBEEF;
    for (int f = 0; f < CVyrPgmOutputs::kFunctions; ++f)
        record.m_anFunction[f] = 200 + f;
    for (int n = 0; n < CVyrPgmOutputs::kNames; ++n)
        std::snprintf(record.m_aszOutputName[n], CVyrPgmOutputs::kNameSize, "OUT-%d", n + 1);
    return record;
}

TEST(VyrPgmOutputsStream, SchemaOneRestoresTheRecordWithAPlaceholderFirstFunction)
{
    CVyrPgmOutputs original = DistinctOutputs();
    const Bytes bytes = StoreWithSchema(original, CVyrPgmOutputs::kSchemaCurrent);
    ASSERT_EQ(bytes.size(), 342u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 16), Le32({0xF0000000, 100, 0xF0000001, 200}));
    // After the status word come functions 1 to 31: function 0 is not stored.
    EXPECT_EQ(Bytes(bytes.begin() + 88, bytes.begin() + 96), Le32({0xBEEF, 201}));

    CVyrPgmOutputs loaded;
    loaded.m_strPassword = "AB12";
    loaded.m_nTransferFlag = 1;
    loaded.m_index.m_anRow[0] = 58;
    ASSERT_EQ(LoadWithSchema(loaded, bytes, CVyrPgmOutputs::kSchemaCurrent), -1);
    original.m_anFunction[0] = 0;
    EXPECT_EQ(StoreWithSchema(loaded, 1), bytes);
    EXPECT_EQ(0, std::memcmp(loaded.m_anFunction, original.m_anFunction, sizeof loaded.m_anFunction));
    EXPECT_EQ(0, std::memcmp(loaded.m_aszOutputName, original.m_aszOutputName, sizeof loaded.m_aszOutputName));
    EXPECT_EQ(loaded.m_dwEighthMask, 0x12345678u);
    EXPECT_EQ(loaded.m_strPassword, "AB12");
    EXPECT_EQ(loaded.m_nTransferFlag, 1);
    EXPECT_EQ(loaded.m_index.m_anRow[0], 58);
}

TEST(VyrPgmOutputsStream, SchemaZeroStartsTheFunctionListAtItsFirstEntry)
{
    CVyrPgmOutputs original = DistinctOutputs();
    const Bytes bytes = StoreWithSchema(original, CVyrPgmOutputs::kSchemaCurrent);

    CVyrPgmOutputs loaded;
    loaded.m_anFunction[31] = -7;
    ASSERT_EQ(LoadWithSchema(loaded, bytes, CVyrPgmOutputs::kSchemaEarlier), -1);
    for (int f = 0; f < 31; ++f)
        EXPECT_EQ(loaded.m_anFunction[f], 201 + f) << "function " << f;
    EXPECT_EQ(loaded.m_anFunction[31], -7);
    EXPECT_STREQ(loaded.m_aszOutputName[13], "OUT-14");
}

// Fault mended: storing always wrote the current layout, so a store and load under schema 0 shifted the
// functions by one entry.
TEST(VyrPgmOutputsStream, SchemaZeroStoresTheLayoutItLoads)
{
    const CVyrPgmOutputs original = DistinctOutputs();
    CVyrPgmOutputs copy = original;
    const Bytes bytes = StoreWithSchema(copy, CVyrPgmOutputs::kSchemaEarlier);
    ASSERT_EQ(bytes.size(), 342u);
    EXPECT_EQ(Bytes(bytes.begin() + 88, bytes.begin() + 96), Le32({0xBEEF, uint32_t(original.m_anFunction[0])}))
        << "the list starts at entry 0";

    CVyrPgmOutputs loaded;
    loaded.m_anFunction[31] = -7;
    ASSERT_EQ(LoadWithSchema(loaded, bytes, CVyrPgmOutputs::kSchemaEarlier), -1);
    for (int f = 0; f < 31; ++f)
        EXPECT_EQ(loaded.m_anFunction[f], original.m_anFunction[f]) << "function " << f;
    EXPECT_EQ(loaded.m_anFunction[31], -7) << "the layout has no place for the last entry";
    EXPECT_EQ(0, std::memcmp(loaded.m_aszOutputName, original.m_aszOutputName, sizeof loaded.m_aszOutputName));
    EXPECT_EQ(StoreWithSchema(loaded, CVyrPgmOutputs::kSchemaEarlier), bytes);
}

TEST(VyrPgmOutputsStream, AnUnknownSchemaIsRefusedAndChangesNothing)
{
    CVyrPgmOutputs original = DistinctOutputs();
    const Bytes bytes = StoreWithSchema(original, CVyrPgmOutputs::kSchemaCurrent);
    CVyrPgmOutputs defaults;
    defaults.Initialize(CFakeVyrRecordContext());
    const Bytes before = StoreWithSchema(defaults, CVyrPgmOutputs::kSchemaCurrent);

    for (uint32_t schema : {uint32_t(2), CArchive::kNoObjectSchema})
    {
        CVyrPgmOutputs loaded = defaults;
        std::string what;
        EXPECT_EQ(LoadWithSchema(loaded, bytes, schema, &what), CArchiveException::badSchema) << schema;
        EXPECT_EQ(what, "Unexpected Programmable Outputs file format");
        EXPECT_EQ(StoreWithSchema(loaded, CVyrPgmOutputs::kSchemaCurrent), before) << schema;
    }
    // A cut stream changes nothing either.
    CVyrPgmOutputs kept = defaults;
    EXPECT_EQ(LoadWithSchema(kept, Bytes(bytes.begin(), bytes.end() - 1), CVyrPgmOutputs::kSchemaCurrent),
              CArchiveException::endOfFile);
    EXPECT_EQ(StoreWithSchema(kept, CVyrPgmOutputs::kSchemaCurrent), before);
}

TEST(VyrFliStream, UserNamesRoundTripAndTheDefaultNamesAreNotStored)
{
    CVyrFli original;
    original.Initialize(CFakeVyrRecordContext());
    for (int i = 0; i < CVyrFli::kSlots; ++i)
    {
        original.m_anIndex[i] = 31 - i;
        std::snprintf(original.m_aszUserName[i], CVyrFli::kNameSize, "USER NAME %02d", i);
    }
    std::strcpy(original.m_aszUserName[7], "ABCDEFGHIJKLMNOPQRST"); // a full 20 characters
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 800u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 25), Cat({Le32({31}), Text("USER NAME 00", 21)}));

    CVyrFli loaded;
    std::strcpy(loaded.m_aszDefaultName[0], "DEFAULT");
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(StoreRecord(loaded), bytes);
    EXPECT_STREQ(loaded.m_aszUserName[7], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(loaded.m_anIndex[31], 0);
    EXPECT_STREQ(loaded.m_aszDefaultName[0], "DEFAULT");

    CVyrFli kept;
    kept.Initialize(CFakeVyrRecordContext());
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(StoreRecord(kept), DefaultFliStream(kElements2W));
}

TEST(UserLogicalIOStream, StoresTheFirstNineBytesOfEachInputName)
{
    CUserLogicalIO original;
    original.Initialize();
    original.m_nConfigWord = 0x01FF;
    std::strcpy(original.m_aszUliName[0], "LONGINPUTNAME"); // longer than the 9 stored bytes
    std::strcpy(original.m_aszUloName[8], "OUTPUT 9");
    const Bytes bytes = StoreRecord(original);
    ASSERT_EQ(bytes.size(), 166u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 22), Cat({Le32({0x01FF}), Text("LONGINPUT", 9), Text("ULO1", 9)}));
    EXPECT_EQ(Bytes(bytes.end() - 9, bytes.end()), Text("OUTPUT 9", 9));

    CUserLogicalIO loaded;
    loaded.m_strPassword = "AB12";
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(loaded.m_nConfigWord, 0x01FF);
    EXPECT_STREQ(loaded.m_aszUliName[0], "LONGINPUT"); // ends within the slot
    EXPECT_STREQ(loaded.m_aszUliName[8], "ULI9");
    EXPECT_STREQ(loaded.m_aszUloName[8], "OUTPUT 9");
    EXPECT_EQ(loaded.m_strPassword, "AB12");

    CUserLogicalIO kept;
    kept.Initialize();
    const Bytes defaults = StoreRecord(kept);
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(StoreRecord(kept), defaults);
}
} // namespace
