/*
 * Drives the history exports of the VYR protocol library against a simulated relay and checks the
 * decoded records field by field. A test gives prepared replies to the relay's history data set,
 * fills the request fields of a record, calls the export by name and compares the record, the
 * commands and the units sent. Request 99 leaves the choice to the first-request flag, 1 for the
 * first record and 0 for the next, while a record number asks for that record directly. A next
 * request depends on the calls before it, so their order matters.
 */
#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrHistoryTransfers.h"
#include "protocol/vyr/VyrUnrepCounts.h"
#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrOperationRecord.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::FloatEq;

namespace
{
using namespace vyr;
using EKind = CVyrHistoryDataSets::EKind;

// A reply of units units with bytes put at their positions.
Bytes Reply(int units, std::initializer_list<std::pair<int, Bytes>> at)
{
    // A unit is three bytes, so 30 units give 90 bytes. Bytes that no piece covers stay zero,
    // which lets a test list just the fields it checks.
    Bytes reply(size_t(units) * 3, 0);
    // Positions are byte offsets, and a piece has to end inside the buffer: four words at 79 fill
    // bytes 79 to 86 of 90. Where pieces overlap, the later one wins.
    for (const auto& [position, bytes] : at)
        std::copy(bytes.begin(), bytes.end(), reply.begin() + position);
    return reply;
}

// The years sit on both sides of the century change: 79 becomes 2079 and 80 becomes 1980.
TEST(VyrHistoryTimeTest, TimeStampsAndTheirTexts)
{
    struct CRow
    {
        Bytes m_bytes; // year, month, day, four time bytes
        int32_t m_anTime[kHistoryTimeFields];
        const char* m_pszDate;
        const char* m_pszTime;
    };
    // The top bit of the fourth byte marks a millisecond count: in the first row 0x36EE81 remains,
    // 3600001 ms, one hour and one millisecond, printed with three decimals. With the bit clear
    // the four bytes are hour, minute, second and hundredths, printed with two. Month 14 has no
    // name and gives err; 0x21 is named Jan, yet the number array keeps 0x21.
    const CRow rows[] = {
        {{3, 7, 4, 0x80, 0x36, 0xEE, 0x81}, {2003, 7, 4, 1, 0, 0, 1}, "04-Jul-2003", "01:00:00.001"},
        {{95, 12, 31, 13, 5, 9, 42}, {1995, 12, 31, 13, 5, 9, 42}, "31-Dec-1995", "13:05:09.42"},
        {{79, 14, 1, 0, 0, 0, 0}, {2079, 14, 1, 0, 0, 0, 0}, "01-err-2079", "00:00:00.00"},
        {{80, 0x21, 2, 0, 0, 0, 0}, {1980, 0x21, 2, 0, 0, 0, 0}, "02-Jan-1980", "00:00:00.00"},
    };
    for (const CRow& row : rows)
    {
        int32_t time[kHistoryTimeFields] = {};
        char date[kHistoryTextSize], text[kHistoryTextSize];
        DecodeHistoryTime(row.m_bytes.data(), time, date, text);
        EXPECT_THAT(time, ::testing::ElementsAreArray(row.m_anTime));
        EXPECT_STREQ(date, row.m_pszDate);
        EXPECT_STREQ(text, row.m_pszTime);
    }
}

using VyrHistoryExportTest = CVyrLibraryFixture;

// Reads two records in turn, then past the end, then by number. The validity falls from 2 to 1 to
// 0 on the way, so 0 with a return of 1 means that no record came.
TEST_F(VyrHistoryExportTest, FaultRecordsFirstNextAndByNumber)
{
    // Words are big-endian. The two times count thousandths: 1500 gives 1.5, and 0xFFFFFC18, read
    // as signed -1000, gives -1.0. Currents are word x CT ratio / 800.
    const Bytes first = Reply(30, {{5, {4, 0x01}},
                                   {9, {3, 7, 4, 13, 5, 9, 42}},
                                   {16, Be16({1500})},
                                   {18, Be32({0xFFFFFC18u})},
                                   {22, Be16({400, 800, 65535, 100, 400, 400, 400, 80})},
                                   {39, Be16({0, 120, 240, 30, 1, 2, 3, 4})},
                                   {55, Be16({400, 400, 400, 800, 800, 800})},
                                   {67, Be16({5, 6, 7, 8, 9, 10})},
                                   {79, Be16({240, 60000, 1, 800})}});
    // A ratio of 800 cancels the divisor, so the word 7 comes back as 7, a value that cannot be
    // left over from the first record.
    const Bytes second = Reply(30, {{5, {2, 0x02}}, {79, Be16({800, 800, 800, 800})}, {22, Be16({7})}});
    // The outer list holds the records, the inner one the replies that make up a record.
    m_history->SetRecords(EKind::Fault, {{first}, {second}});

    CVyrFaultRecord r;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    EXPECT_EQ(r.m_nValidity, 2);
    EXPECT_EQ(r.m_nFaultNumber, 2);
    EXPECT_EQ(r.m_nFaultElement, 4);
    EXPECT_EQ(r.m_nFlags, 1);
    EXPECT_STREQ(r.m_szDate, "04-Jul-2003");
    EXPECT_STREQ(r.m_szTime, "13:05:09.42");
    EXPECT_THAT(r.m_fClearTime, FloatEq(1.5f));
    EXPECT_THAT(r.m_fRelayTime, FloatEq(-1.0f));
    EXPECT_THAT(r.m_anCtRatio, ElementsAre(240, 60000, 1, 800));
    // Currents 0 to 2 take ratio 0, current 3 ratio 2, current 4 ratio 1 and current 7 ratio 3, so
    // the ratios are not in the order of the currents.
    EXPECT_EQ(r.m_alCurrent[0], 120) << "400 x 240 / 800";
    EXPECT_EQ(r.m_alCurrent[1], 240);
    // A word times a ratio beyond 32 bits: 65535 x 240 fits, 400 x 60000 fits; the neutral of winding 2 below.
    EXPECT_EQ(r.m_alCurrent[2], 19660);
    EXPECT_EQ(r.m_alCurrent[3], 0) << "100 x 1 / 800, toward zero";
    EXPECT_EQ(r.m_alCurrent[4], 30000) << "400 x 60000 / 800";
    EXPECT_EQ(r.m_alCurrent[7], 80);
    EXPECT_THAT(r.m_anAngle, ElementsAre(0, 120, 240, 30, 1, 2, 3, 4));
    // The first three take ratio 0, 400 x 240 / 800 = 120, the last three ratio 1, 800 x 60000 /
    // 800 = 60000.
    EXPECT_THAT(r.m_alSequence, ElementsAre(120, 120, 120, 60000, 60000, 60000));
    EXPECT_THAT(r.m_anSequenceAngle, ElementsAre(5, 6, 7, 8, 9, 10));

    r.m_nFirstRequest = 0;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    EXPECT_EQ(r.m_nValidity, 1);
    EXPECT_EQ(r.m_alCurrent[0], 7);

    // Kept for comparison, because running out of records must clear the validity and leave the
    // other fields alone.
    const CVyrFaultRecord before = r;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1) << "no further record is no failure";
    EXPECT_EQ(r.m_nValidity, 0);
    EXPECT_EQ(r.m_alCurrent[0], before.m_alCurrent[0]) << "the rest stays";
    EXPECT_STREQ(r.m_szDate, before.m_szDate);

    r.m_nRequest = 5;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    // First goes out as {6, 8}, next as {6, 9} and by number as {6, 13}, the last with the record
    // number in all three bytes of its unit.
    EXPECT_THAT(Commands(), ElementsAre(Command({6, 8}), Command({6, 9}), Command({6, 9}), Command({6, 13})));
    EXPECT_EQ(UnitsOf(3), Bytes({5, 5, 5}));
}

// The product is 4294836225, too large for a signed 32-bit integer. Divided by 800 it is
// 5368545.28, and the fraction is dropped.
TEST_F(VyrHistoryExportTest, ACurrentWordTimesALargeRatioIsComputedWide)
{
    // 65535 x 65535 passes the range of a 32-bit product; the current is still the true quotient.
    const Bytes record = Reply(30, {{22, Be16({65535})}, {79, Be16({65535})}});
    m_history->SetRecords(EKind::Fault, {{record}});
    CVyrFaultRecord r;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    EXPECT_EQ(r.m_alCurrent[0], 5368545);
}

// No record is installed, yet number 1 is decoded like a real one, unlike a next request past the
// end. The 77 planted below shows that the fields are overwritten; year 0 reads as 2000 and month
// 0 has no name.
TEST_F(VyrHistoryExportTest, ARequestForRecordOneIsParsedWithoutRecordsToCome)
{
    CVyrFaultRecord r;
    r.m_nRequest = 1;
    r.m_nFaultElement = 77;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    EXPECT_EQ(r.m_nValidity, 0);
    EXPECT_EQ(r.m_nFaultElement, 0) << "parsed in full from the relay's zeros";
    EXPECT_STREQ(r.m_szDate, "00-err-2000");
}

TEST_F(VyrHistoryExportTest, ThirdWindingPartOfAFaultRecord)
{
    const Bytes main = Reply(30, {{79, Be16({800, 800, 800, 800})}});
    const Bytes third = Reply(23, {{31, Be16({400, 400, 400, 400, 400})},
                                   {41, Be16({1, 2, 3, 4, 5})},
                                   {51, Be16({800, 800, 800, 6, 7, 8})},
                                   {63, Be16({400, 1600, 80})}});
    m_history->SetRecords(EKind::Fault, {{main, third}});
    // The main record is read first, so the third-winding request is exchange 1 in the checks
    // below.
    CVyrFaultRecord r;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetVyrFaultRec", r), 1);
    CFaultRecord3 r3;
    r3.m_nRequest = 99;
    r3.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetFaultRec3", r3), 1);
    EXPECT_EQ(UnitsOf(1), Bytes({0x12, 0x01, 0x42, 1, 0, 0}));
    EXPECT_EQ(r3.m_nValidity, 1);
    EXPECT_THAT(r3.m_anCtRatio, ElementsAre(400, 1600, 80));
    // The first three currents use ratio 400, the fourth 1600 and the fifth 80: 400 x 400 / 800 =
    // 200, 400 x 1600 / 800 = 800, 400 x 80 / 800 = 40. The sequence currents use ratio 400 too.
    EXPECT_THAT(r3.m_alCurrent, ElementsAre(200, 200, 200, 800, 40));
    EXPECT_THAT(r3.m_anAngle, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(r3.m_alSequence, ElementsAre(400, 400, 400));
    EXPECT_THAT(r3.m_anSequenceAngle, ElementsAre(6, 7, 8));

    r3.m_nFirstRequest = 0;
    ASSERT_EQ(Call("GetFaultRec3", r3), 1);
    r3.m_nRequest = 4;
    ASSERT_EQ(Call("GetFaultRec3", r3), 1);
    // The fourth byte sent selects the record: 1 above for the first, 2 for the next, 3 for one by
    // number.
    EXPECT_EQ(UnitsOf(2)[3], 2) << "next";
    EXPECT_EQ(UnitsOf(3)[3], 3) << "by number";
}

TEST_F(VyrHistoryExportTest, OperationRecords)
{
    // Without its marker bit the time is 0x3E8, 1000 ms, hence 00:00:01.000. The event value
    // 0xBEEF has its top bit set and must not come back negative.
    m_history->SetRecords(EKind::Operation,
                          {{Reply(5, {{3, {3, 1, 2, 0x80, 0x00, 0x03, 0xE8}}, {10, {17}}, {11, Be16({0xBEEF})}})}});
    CVyrOperationRecord r;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetVyrOperRec", r), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({5, 12})));
    EXPECT_EQ(r.m_nValidity, 1);
    EXPECT_EQ(r.m_nRecordNumber, 1);
    EXPECT_EQ(r.m_nEventCode, 17);
    EXPECT_EQ(r.m_nEventValue, 0xBEEF);
    EXPECT_STREQ(r.m_szDate, "02-Jan-2003");
    EXPECT_STREQ(r.m_szTime, "00:00:01.000");

    // The first-request flag is still 1 here; a record number takes precedence over it.
    r.m_nRequest = 1;
    ASSERT_EQ(Call("GetVyrOperRec", r), 1);
    EXPECT_EQ(Commands().back(), Command({6, 15}));
}

TEST_F(VyrHistoryExportTest, RestraintRecordsOfTwoAndThreeWindings)
{
    // The main reply holds two sets of values 52 bytes apart, from byte 16: two taps, nine words
    // of operate and restraint, 18 harmonic bytes and six angles, 4 + 18 + 18 + 12 bytes. The
    // duration follows the second set at 120.
    Bytes main = Reply(42, {{3, Be16({0x0004})}, {6, {0x12}}, {9, {3, 7, 4, 1, 2, 3, 4}}});
    for (int s = 0; s < 2; ++s)
    {
        const int at = 52 * s;
        std::copy_n(Be16({uint32_t(10 + s), uint32_t(20 + s)}).begin(), 4, main.begin() + 16 + at);
        for (int k = 0; k < 9; ++k)
            std::copy_n(Be16({uint32_t(800 * (k + 1))}).begin(), 2, main.begin() + 20 + 2 * k + at);
        for (int k = 0; k < 18; ++k)
            main[size_t(38 + k + at)] = uint8_t(k + s);
        for (int k = 0; k < 6; ++k)
            std::copy_n(Be16({uint32_t(100 * s + k)}).begin(), 2, main.begin() + 56 + 2 * k + at);
    }
    std::copy_n(Be32({0xFFFFFFFEu}).begin(), 4, main.begin() + 120);
    // The third-winding reply repeats the idea with sets 32 bytes apart from byte 25: one tap,
    // three restraint words, nine harmonics and three angles. Harmonics are words here, not bytes.
    Bytes third = Reply(30, {});
    for (int s = 0; s < 2; ++s)
    {
        const int at = 32 * s;
        std::copy_n(Be16({uint32_t(30 + s)}).begin(), 2, third.begin() + 25 + at);
        std::copy_n(Be16({800, 1600, 2400}).begin(), 6, third.begin() + 27 + at);
        std::copy_n(Be16({2, 4, 6, 8, 10, 12, 14, 16, 18}).begin(), 18, third.begin() + 33 + at);
        std::copy_n(Be16({uint32_t(7 + s), 8, 9}).begin(), 6, third.begin() + 51 + at);
    }
    m_history->SetRecords(EKind::Restraint, {{main, third}});

    // Model 5 makes the export ask for the third winding as well, model 2 does not. The log is
    // cleared in each pass so that the command count belongs to one model.
    for (int model : {2, 5})
    {
        m_sim->ClearLog();
        CRestraintRecord r;
        r.m_nRelayType = model;
        r.m_nRequest = 99;
        r.m_nFirstRequest = 1;
        ASSERT_EQ(Call("GetRestRec", r), 1);
        EXPECT_EQ(Commands().size(), model == 5 ? 2u : 1u);
        EXPECT_EQ(r.m_nValidity, 1);
        EXPECT_EQ(r.m_nFlags, 0x12);
        EXPECT_EQ(r.m_nStatusWord, 4);
        EXPECT_STREQ(r.m_szTime, "01:02:03.04");
        // The second index is the set. Taps are tenths, 11 giving 1.1; operate and restraint are
        // divided by 800, so the ninth word, 7200, gives 9.0; harmonics are halves, 17 + 1 = 18
        // giving 9.0.
        EXPECT_THAT(r.m_aafTap[0][1], FloatEq(1.1f));
        EXPECT_THAT(r.m_aafTap[1][0], FloatEq(2.0f));
        EXPECT_THAT(r.m_aafOperate[2][0], FloatEq(3.0f));
        EXPECT_THAT(r.m_aafRestraint[5][1], FloatEq(9.0f));
        EXPECT_THAT(r.m_aafHarmonic[17][1], FloatEq(9.0f));
        EXPECT_EQ(r.m_aanRestraintAngle[5][1], 105);
        EXPECT_THAT(r.m_fDuration, FloatEq(-2.0f));
        if (model == 5)
        {
            EXPECT_EQ(UnitsOf(1), Bytes({0x13, 0x01, 0x56, 1, 0, 0}));
            // Third-winding values follow those of the main reply: tap 2, restraints from 6,
            // harmonics from 18 and angles from 6. A two-winding call leaves them at zero.
            EXPECT_THAT(r.m_aafTap[2][1], FloatEq(3.1f));
            EXPECT_THAT(r.m_aafRestraint[8][0], FloatEq(3.0f));
            EXPECT_THAT(r.m_aafHarmonic[26][1], FloatEq(9.0f));
            EXPECT_EQ(r.m_aanRestraintAngle[6][1], 8);
        }
        else
        {
            EXPECT_THAT(r.m_aafTap[2][1], FloatEq(0.0f));
        }
    }
}

TEST_F(VyrHistoryExportTest, DifferentialRecordsInTwoPartsAndTheThirdWinding)
{
    // The two parts and the third-winding reply are merged into one record. All three use
    // different numbers where possible, so a value taken from the wrong reply shows up.
    const Bytes part1 = Reply(28, {{3, Be16({4})},
                                   {5, {9, 0x02}},
                                   {9, {95, 12, 31, 23, 59, 59, 99}},
                                   {16, Be16({250, 50, 60})},
                                   {22, Be16({800, 1600, 2400, 80, 80, 80, 80, 80, 80})},
                                   {40, {2, 4}},
                                   {57, {200}},
                                   {58, Be16({11, 12, 13, 14, 15, 16})}});
    const Bytes part2 = Reply(28, {{18, Be16({400, 400, 400, 400, 400, 400, 400, 400})},
                                   {35, Be16({1, 2, 3, 4, 5, 6, 7, 8})},
                                   {51, Be16({800, 800, 800, 800, 800, 800})},
                                   {63, Be16({21, 22, 23, 24, 25, 26})},
                                   {75, Be16({800, 1600, 400, 8})}});
    const Bytes third = Reply(33, {{27, Be16({70})},
                                   {29, Be16({800, 800, 800})},
                                   {35, Be16({2, 2, 2, 2, 2, 2, 2, 2, 200})},
                                   {53, Be16({31, 32, 33})},
                                   {59, Be16({800, 800, 800, 800, 800})},
                                   {69, Be16({41, 42, 43, 44, 45})},
                                   {79, Be16({400, 400, 400, 51, 52, 53})},
                                   {91, Be16({1600, 800, 8000})}});
    m_history->SetRecords(EKind::Differential, {{part1, part2, third}});

    CDiffRecord r;
    r.Initialize();
    r.m_nRelayType = 3;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    ASSERT_EQ(Call("GetDiffRec", r), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({5, 8}), Command({5, 8}), Command({1, 4})));
    // The units are record number, part and their sum; record 0 stands for the first-record
    // request here.
    EXPECT_EQ(UnitsOf(0), Bytes({0, 0, 0}));
    EXPECT_EQ(UnitsOf(1), Bytes({0, 1, 1}));
    EXPECT_EQ(UnitsOf(2), Bytes({0x11, 0x01, 0x5E, 1, 0, 0}));
    EXPECT_EQ(r.m_nValidity, 1);
    EXPECT_EQ(r.m_nDiffNumber, 1);
    EXPECT_EQ(r.m_nStatusWord, 4);
    EXPECT_EQ(r.m_nFaultElement, 9);
    EXPECT_EQ(r.m_nFlags, 2);
    EXPECT_STREQ(r.m_szDate, "31-Dec-1995");
    EXPECT_THAT(r.m_fClearTime, FloatEq(0.25f));
    EXPECT_THAT(r.m_afTap, ElementsAre(FloatEq(5.0f), FloatEq(6.0f), FloatEq(7.0f)));
    EXPECT_THAT(r.m_afOperate, ElementsAre(FloatEq(1.0f), FloatEq(2.0f), FloatEq(3.0f)));
    EXPECT_THAT(r.m_afRestraint[5], FloatEq(0.1f));
    EXPECT_THAT(r.m_afRestraint[8], FloatEq(1.0f));
    EXPECT_THAT(r.m_afHarmonic[1], FloatEq(2.0f));
    EXPECT_THAT(r.m_afHarmonic[17], FloatEq(100.0f));
    EXPECT_THAT(r.m_afHarmonic[26], FloatEq(100.0f));
    EXPECT_THAT(r.m_anRestraintAngle, ElementsAre(11, 12, 13, 14, 15, 16, 31, 32, 33));
    // The ratios are regrouped: one per winding first, 800, 1600 and 1600, then the remaining two
    // of the second part and two of the third-winding reply.
    EXPECT_THAT(r.m_anCtRatio, ElementsAre(800, 1600, 1600, 400, 8, 800, 8000));
    // Currents 0 to 2 are 400 x 800 / 800 = 400, current 3 is 400 x 400 / 800 = 200 and current 7
    // is 400 x 8 / 800 = 4. The last five come from the third-winding reply, the final one 800 x
    // 8000 / 800 = 8000.
    EXPECT_THAT(r.m_alLineCurrent, ElementsAre(400, 400, 400, 200, 800, 800, 800, 4, 1600, 1600, 1600, 800, 8000));
    EXPECT_THAT(r.m_anLineAngle, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 41, 42, 43, 44, 45));
    EXPECT_THAT(r.m_alSequence, ElementsAre(800, 800, 800, 1600, 1600, 1600, 800, 800, 800));
    EXPECT_THAT(r.m_anSequenceAngle, ElementsAre(21, 22, 23, 24, 25, 26, 51, 52, 53));

    m_sim->ClearLog();
    r.m_nRequest = 1;
    // Relay type 2 has no third winding, so just the two parts are requested.
    r.m_nRelayType = 2;
    ASSERT_EQ(Call("GetDiffRec", r), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({6, 12}), Command({6, 12})));
    EXPECT_EQ(UnitsOf(0), Bytes({1, 0, 1}));
    EXPECT_EQ(UnitsOf(1), Bytes({1, 1, 2}));

    m_sim->ClearLog();
    r.m_nRequest = 7; // no such record: the first part ends the request
    ASSERT_EQ(Call("GetDiffRec", r), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({6, 12})));
    EXPECT_EQ(UnitsOf(0), Bytes({7, 0, 7}));
    EXPECT_EQ(r.m_nValidity, 0);
    EXPECT_EQ(r.m_nDiffNumber, 1) << "the rest stays";
}

TEST_F(VyrHistoryExportTest, UnreportedCountsAndAFailedRequest)
{
    m_history->SetUnreportedCounts({1, 2, 3, 250});
    CVyrUnrepCounts counts;
    ASSERT_EQ(Call("GetVyrUnrepCount", counts), 1);
    EXPECT_THAT(counts.m_anCount, ElementsAre(1, 2, 3, 250));

    // A short timeout keeps the wait for a silent relay brief.
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 1000});
    CVyrOperationRecord r;
    r.m_nRequest = 99;
    r.m_nFirstRequest = 1;
    // Planted so that the clearing is seen. A failed exchange returns 0, whereas a missing record
    // returns 1; both leave validity 0.
    r.m_nValidity = 5;
    EXPECT_EQ(Call("GetVyrOperRec", r), 0);
    EXPECT_EQ(r.m_nValidity, 0);
}
} // namespace
