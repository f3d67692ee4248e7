/*
 * Pins the bytes that records write through Serialize and what they hold after reading them back.
 * Default streams are compared with expected bytes spelled out here, and transient records must
 * neither write nor read. Records made only of 32-bit values share two typed tests, which reach
 * the values through the Members overloads; the order in each overload is the expected stream
 * order, so it has to change together with Serialize. CUserDisplayMsgs mixes text, filler and
 * numbers and therefore has tests of its own.
 */
#include "RecordChecks.h"

#include "quorel/records/Alarm.h"
#include "quorel/records/BftData.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/Communication.h"
#include "quorel/records/Counter.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/FbNames.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/InNames.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/IoStatuses.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/TerminalRecord.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "tests/support/FakeRecordContext.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{
std::vector<int64_t> Repeat(int64_t value, int count)
{
    // The parentheses matter: braces would make a list of the two numbers instead of count copies
    // of value.
    return std::vector<int64_t>(size_t(count), value);
}

// Lets an expected stream mix literal values with runs: Join({{0, 0}, Repeat(32, 32)}) gives two
// zeros and then 32 times the value 32, 34 values in all.
std::vector<int64_t> Join(std::initializer_list<std::vector<int64_t>> parts)
{
    std::vector<int64_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Works for records whose Initialize takes no argument; CMasterTrip needs a context and so gets a
// lambda in the table below.
template <class R> Bytes InitializedStream()
{
    R record;
    record.Initialize();
    return StoreRecord(record);
}

// The default user display messages: count 0; four blocks of "Message n " padded with zeros to 21 bytes and
// four filler bytes ("Mess" of the next line, after the last line the first value); 32 zero values.
Bytes DefaultUserDisplayMsgsStream()
{
    Bytes out = Le32({0});
    for (int n = 1; n <= 4; ++n)
    {
        const std::string line = "Message " + std::to_string(n) + " ";
        out.insert(out.end(), line.begin(), line.end());
        // "Message 1 " has 10 characters, so 11 zeros follow to fill the 21 bytes.
        out.insert(out.end(), 21 - line.size(), 0);
        const Bytes filler = n < 4 ? Bytes{'M', 'e', 's', 's'} : Bytes{0, 0, 0, 0};
        out.insert(out.end(), filler.begin(), filler.end());
    }
    const Bytes values = Le32(Repeat(0, 32));
    out.insert(out.end(), values.begin(), values.end());
    return out;
}

TEST(RecordStreams, DefaultStreamsAreByteExact)
{
    // Seven values for each of the 32 registers, one register after another; only the last, the
    // register number, differs between them.
    std::vector<int64_t> userReg;
    for (int n = 0; n < 32; ++n)
        userReg.insert(userReg.end(), {1, 1, 1, 2, 4, 3, n + 1});

    // The stream is a function, so template instances and lambdas fit the same table, and each
    // record is built only when the loop reaches its case.
    struct Case
    {
        const char* record;
        std::function<Bytes()> stream;
        Bytes expected;
    };
    const Case cases[] = {
        {"CAlarm", InitializedStream<CAlarm>,
         Le32({10000, 10000, 10000, 10000, 10000, 10000, 10000, 101, 101, 10000, 10000, 10000, 10000, 10000, 0})},
        {"CCounter", InitializedStream<CCounter>, Le32(Repeat(0, 20))},
        {"CCommunication", InitializedStream<CCommunication>,
         Le32(Join({{1, 0x44, 0x44, 0x44, 0, 0, 0, 0}, Repeat(0, 10), {0}}))},
        {"CGlobRegMapping", InitializedStream<CGlobRegMapping>, Le32(Join({{0, 0}, Repeat(32, 32)}))},
        {"CUserReg", InitializedStream<CUserReg>, Le32(userReg)},
        {"CBftData", InitializedStream<CBftData>, Le32({0, 0, 0, 0, 0, 0, 0, 10, 10})},
        {"CUserDisplayMsgs", InitializedStream<CUserDisplayMsgs>, DefaultUserDisplayMsgsStream()},
        {"CDateTime as built",
         []
         {
             // Stored without Initialize, so the seven zeros must come from construction.
             CDateTime record;
             return StoreRecord(record);
         },
         Le32(Repeat(0, 7))},
        {"CMasterTrip on 5.41",
         []
         {
             CFakeRecordContext context;
             CMasterTrip record;
             // The context keeps its own defaults here, and they must lead to the mask 0xFF470000,
             // which the stream holds low byte first: 00 00 47 FF.
             record.Initialize(context);
             return StoreRecord(record);
         },
         Bytes{0x00, 0x00, 0x47, 0xFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stream(), c.expected) << c.record;
}

// Records that only carry data between the relay and a window store nothing and load nothing.
TEST(RecordStreams, TransientRecordsMoveNothing)
{
    const std::function<std::unique_ptr<CObject>()> makers[] = {
        [] { return std::make_unique<CUnitInfo>(); },       [] { return std::make_unique<CEnergizeOutputContacts>(); },
        [] { return std::make_unique<CInputContacts>(); },  [] { return std::make_unique<COutNames>(); },
        [] { return std::make_unique<CInNames>(); },        [] { return std::make_unique<CFbNames>(); },
        [] { return std::make_unique<CIoStatuses>(); },     [] { return std::make_unique<CCommPortInfo>(); },
        [] { return std::make_unique<CTerminalRecord>(); },
    };
    // The temporary pointer lives until the call returns, so the record stays valid throughout the
    // check.
    for (const auto& make : makers)
        ExpectMovesNothing(*make());
}

// The persisted 32-bit values of each record, in the order its stream holds them.
std::vector<int32_t*> Members(CAlarm& r)
{
    // The pointers aim into r itself, so they are usable only while that record lives. The shared
    // checks write through them to fill a record and read through them after a load.
    std::vector<int32_t*> m;
    for (auto& v : r.m_alAlarm)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CCounter& r)
{
    std::vector<int32_t*> m;
    for (auto& v : r.m_alCounter)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CDateTime& r)
{
    std::vector<int32_t*> m;
    for (auto& v : r.m_alDateTime)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CBftData& r)
{
    std::vector<int32_t*> m;
    for (auto& v : r.m_alBft)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CMasterTrip& r)
{
    // The cast lets the mask stand in a list of signed values; its 32 bits stay the same. As the
    // only member it gets INT32_MIN from FillDistinct, so the top bit is covered.
    return {reinterpret_cast<int32_t*>(&r.m_dwTripMask)};
}
std::vector<int32_t*> Members(CGlobRegMapping& r)
{
    std::vector<int32_t*> m = {&r.m_nMapHeader1, &r.m_nMapHeader2};
    for (auto& v : r.m_alRegister)
        m.push_back(&v);
    return m;
}
std::vector<int32_t*> Members(CCommunication& r)
{
    std::vector<int32_t*> m = {&r.m_nUnitAddress, &r.m_nFrontPortCode, &r.m_nRearPort1Code, &r.m_nRearPort2Code,
                               &r.m_nIrigMode,    &r.m_nSpare,         &r.m_nPortValue6,    &r.m_nPortValue7};
    for (auto& v : r.m_anParameter)
        m.push_back(&v);
    // The mode parameters come after the parameter array in the stream, not with the eight single
    // values before it.
    m.push_back(&r.m_dwModeParameters);
    return m;
}
std::vector<int32_t*> Members(CUserReg& r)
{
    std::vector<int32_t*> m;
    // The array is indexed by row and then register, but the stream goes register by register, so
    // the register loop is the outer one. With seven rows, stream value 7 is row 0 of register 1.
    for (int n = 0; n < CUserReg::kRegisters; ++n)
        for (int row = 0; row < CUserReg::kRows; ++row)
            m.push_back(&r.m_aalRegister[row][n]);
    return m;
}

template <class R> class RecordRoundTrip : public testing::Test
{
};
using PersistedRecords =
    testing::Types<CAlarm, CCounter, CDateTime, CBftData, CMasterTrip, CGlobRegMapping, CCommunication, CUserReg>;
// Runs the two tests below once for each listed type. A type added to the list needs a Members
// overload and, for the shared helpers, an m_strPassword.
TYPED_TEST_SUITE(RecordRoundTrip, PersistedRecords);

TYPED_TEST(RecordRoundTrip, StreamHoldsTheValuesInOrderAndLoadsThemBack)
{
    // Members is a set of overloads and cannot be passed on by name; the lambda picks the one for
    // TypeParam. The values filled in start INT32_MIN, 2919, 10838 and end with -1, so two swapped
    // values would show.
    ExpectValuesRoundTrip<TypeParam>([](TypeParam& r) { return Members(r); });
}

TYPED_TEST(RecordRoundTrip, ShortStreamThrowsAndLeavesTheRecordAsItWas)
{
    // For CAlarm, 60 bytes long, the cuts fall at 0, 1, 30 and 59; the one at 30 lies inside value
    // 7. A load that assigned members while still reading would already have changed some of them
    // by then.
    ExpectShortStreamLeavesValues<TypeParam>([](TypeParam& r) { return Members(r); });
}

TEST(UserDisplayMsgs, LinesAndValuesRoundTripAndTheFillerRepeatsWhatFollows)
{
    CUserDisplayMsgs original;
    original.Initialize();
    original.m_nMessageCount = 3;
    std::strcpy(original.m_aszMessage[0], "ABCDEFGHIJKLMNOPQRST"); // exactly 20 characters
    std::strcpy(original.m_aszMessage[1], "x");
    std::strcpy(original.m_aszMessage[2], "");
    std::strcpy(original.m_aszMessage[3], "12345678901234567890");
    // In little-endian order 0x44434241 is the bytes 'A', 'B', 'C', 'D', which makes the first
    // value easy to recognise in the last filler. Adding i keeps the values distinct.
    for (int i = 0; i < CUserDisplayMsgs::kValues; ++i)
        original.m_alMessageValue[i] = 0x44434241 + i;
    const Bytes bytes = StoreRecord(original);
    // 4 bytes of count, four blocks of 25 and 32 values make 232 bytes. This has to be an ASSERT,
    // because the slices below rely on that length.
    ASSERT_EQ(bytes.size(), 4u + 4 * 25 + 32 * 4);

    // Block 1's filler is the start of line 2 as it is written ("x" and zeros); block 3's the start of line 4;
    // block 4's the first value.
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 21, bytes.begin() + 4 + 25), (Bytes{'x', 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 50 + 21, bytes.begin() + 4 + 75), (Bytes{'1', '2', '3', '4'}));
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 75 + 21, bytes.begin() + 4 + 100), (Bytes{'A', 'B', 'C', 'D'}));

    CUserDisplayMsgs loaded;
    // The password and the index row are not in the stream, so the load must leave them as set
    // here.
    loaded.m_strPassword = "AB12";
    loaded.m_index.m_anRow[0] = 5;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(loaded.m_nMessageCount, 3);
    for (int j = 0; j < CUserDisplayMsgs::kMessages; ++j)
        EXPECT_STREQ(loaded.m_aszMessage[j], original.m_aszMessage[j]) << "line " << j + 1;
    EXPECT_EQ(0, std::memcmp(loaded.m_alMessageValue, original.m_alMessageValue, sizeof original.m_alMessageValue));
    EXPECT_EQ(loaded.m_strPassword, "AB12");
    EXPECT_EQ(loaded.m_index.m_anRow[0], 5);
}

TEST(UserDisplayMsgs, LoadingIgnoresTheFillerAndKeepsEveryLineInsideItsField)
{
    // A damaged stream: every byte of the line blocks is 'Z' (no terminator, filler 'Z' too).
    Bytes bytes = Le32({2});
    // These 100 bytes contain no zero, so the loader itself must end each line after 20
    // characters.
    bytes.insert(bytes.end(), 4 * 25, 'Z');
    std::vector<int64_t> values;
    for (int i = 0; i < 32; ++i)
        values.push_back(i - 16);
    const Bytes tail = Le32(values);
    bytes.insert(bytes.end(), tail.begin(), tail.end());

    CUserDisplayMsgs loaded;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    // Building the string reads up to the terminator, so a length of exactly 20 shows that there
    // is one in the field's last byte.
    for (const auto& line : loaded.m_aszMessage)
        EXPECT_EQ(std::string(line), std::string(20, 'Z'));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(loaded.m_alMessageValue[i], i - 16);

    CUserDisplayMsgs kept;
    kept.Initialize();
    // Only the last byte of the last value is gone, so the count and all four lines could still be
    // read in full. They must not reach the record even so: the first line stays "Message 1 " and
    // the last value 0, not 15.
    bytes.pop_back();
    EXPECT_TRUE(LoadRecordThrows(kept, bytes));
    EXPECT_STREQ(kept.m_aszMessage[0], "Message 1 ");
    EXPECT_EQ(kept.m_alMessageValue[31], 0);
}
} // namespace
