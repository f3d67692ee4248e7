/*
 * Reads load profiles, fault records, operation records and power quality records from a simulated
 * relay with a store of history, and checks the decoded values, the command steps and what a
 * failure leaves in a record. A series has state: a first read starts it and later reads go on
 * from there, so the order of calls and the flags in the record matter. Fault and operation reads
 * tell the end by a result of 1 with sequence 0, a load profile by a result code of its own, and
 * power quality records by their count. The fixture sets the time zone to UTC for a test.
 */
#include "LibraryExportFixture.h"

#include "protocol/common/HistoryExports.h"
#include "protocol/common/HistoryTransfers.h"
#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/LoadProfile.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PQMRecordFile.h"
#include "quorel/records/UnreportedRecords.h"
#include "tools/relaysim/HistoryDataSets.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <optional>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using Fault = CHistoryDataSets::CFault;
using Operation = CHistoryDataSets::COperation;

namespace
{
// KzrProtocol's history exports against a simulated relay that keeps a store of records.
class HistoryExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_history = CHistoryDataSets::Install(*m_sim);
        m_pReportLoadProfileHead = BIND_EXPORT(m_library, ReportLoadProfileHead);
        m_pGetNextLoadProfile = BIND_EXPORT(m_library, GetNextLoadProfile);
        m_pAccumLoadProfile = BIND_EXPORT(m_library, AccumLoadProfile);
        m_pFreezeLoadProfile = BIND_EXPORT(m_library, FreezeLoadProfile);
        m_pGetUnrepCount = BIND_EXPORT(m_library, GetUnrepCount);
        m_pGetOperRec = BIND_EXPORT(m_library, GetOperRec);
        m_pGetUnrepOperRec = BIND_EXPORT(m_library, GetUnrepOperRec);
        m_pGetFaultSumm = BIND_EXPORT(m_library, GetFaultSumm);
        m_pGetFaultRec = BIND_EXPORT(m_library, GetFaultRec);
        m_pGetFaultUnreportedRec = BIND_EXPORT(m_library, GetFaultUnreportedRec);
        m_pGetPQMRec = BIND_EXPORT(m_library, GetPQMRec);
        ASSERT_FALSE(HasFailure());
        // The zone is copied into a string before setenv, since the text getenv points to may not
        // outlive the change. When TZ is not set, m_oldZone stays without a value, which is
        // different from a TZ that is set but empty.
        if (const char* zone = std::getenv("TZ"))
            m_oldZone = zone;
        ::setenv("TZ", "UTC", 1);
    }
    void TearDown() override
    {
        // TZ belongs to the whole process, so it goes back to its old value, or to not being set,
        // before the next test runs.
        if (m_oldZone)
            ::setenv("TZ", m_oldZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        CLibraryExportFixture::TearDown();
    }

    // Three faults, newest first (sequences 3, 2, 1), the two older ones unreported; three operations, the
    // oldest unreported.
    void StoreHistory()
    {
        // The sequence falls as the index rises: index 0 is the newest fault with sequence 3. The
        // sequences end at 1 because a read uses 0 to say that there is no record.
        std::vector<Fault> faults(3);
        for (size_t i = 0; i < faults.size(); ++i)
        {
            Fault& f = faults[i];
            f.m_nCode = uint8_t(0x20 + i);
            f.m_nHead = uint8_t(0x11 * (i + 1));
            f.m_nSequence = uint16_t(3 - i);
            f.m_stamp = {3, 5, uint8_t(6 - i), 14, 5, 9, 12};
            f.m_anCurrent = {uint16_t(100 + i), 200, 300, 400};
            f.m_bUnreported = i > 0;
        }
        Fault& newest = faults[0];
        // 20377216 milliseconds after midnight is 05:39:37.216: five hours are 18000000, 39
        // minutes 2340000, and 37216 remain.
        newest.m_stamp = CHistoryDataSets::MillisecondStamp(3, 5, 6, 20377216);
        // The newest fault alone gets a multiplier. The two others keep 0, with which their
        // currents are read back as stored.
        newest.m_nMultiplier = 10;
        newest.m_anFurther = {1, 2, 3, 4, 5, 6, 7};
        newest.m_anValueA = {11, 12, 13};
        // Fractions are kept as whole numbers and divided when they are read: 6351 hundredths
        // become 63.51, 125 tenths become 12.5, and -40 thousandths become -0.04.
        newest.m_anHundredthsA = {6351, 6349, 1};
        newest.m_anValueB = {21, 22, 23};
        newest.m_anHundredthsB = {1234, 5};
        newest.m_anValueC = {31, 32};
        newest.m_nTenths = 125;
        newest.m_alThousandths = {12500, -40, 350};
        newest.m_nValueD = 0xBEEF;
        m_history->SetFaults(faults);

        std::vector<Operation> operations(3);
        for (size_t i = 0; i < operations.size(); ++i)
        {
            // The hours 10, 9 and 8 put the operations in the same order, newest first. The middle
            // one has sequence 2, code 21, value 0x1001 and hour 9, which is what the read by
            // number looks for.
            operations[i].m_stamp = {3, 5, 6, uint8_t(10 - i), 20, 30, 40};
            operations[i].m_nCode = uint8_t(20 + i);
            operations[i].m_nValue = uint16_t(0x1000 + i);
            operations[i].m_nSequence = uint16_t(3 - i);
        }
        operations[2].m_bUnreported = true;
        m_history->SetOperations(operations);
    }

    decltype(&ReportLoadProfileHead) m_pReportLoadProfileHead = nullptr;
    decltype(&GetNextLoadProfile) m_pGetNextLoadProfile = nullptr;
    decltype(&AccumLoadProfile) m_pAccumLoadProfile = nullptr;
    decltype(&FreezeLoadProfile) m_pFreezeLoadProfile = nullptr;
    decltype(&GetUnrepCount) m_pGetUnrepCount = nullptr;
    decltype(&GetOperRec) m_pGetOperRec = nullptr;
    decltype(&GetUnrepOperRec) m_pGetUnrepOperRec = nullptr;
    decltype(&GetFaultSumm) m_pGetFaultSumm = nullptr;
    decltype(&GetFaultRec) m_pGetFaultRec = nullptr;
    decltype(&GetFaultUnreportedRec) m_pGetFaultUnreportedRec = nullptr;
    decltype(&GetPQMRec) m_pGetPQMRec = nullptr;
    std::shared_ptr<CHistoryDataSets> m_history;
    std::optional<std::string> m_oldZone;
};

// A profile of 70 values: one full block of 63 and one of 7. Value i is i, but for value 3 (times its
// column's scale 5, negative) and value 13 (negative).
CHistoryDataSets::CLoadProfile SeventyValues()
{
    CHistoryDataSets::CLoadProfile profile;
    profile.m_strUnitName = "FEEDER 12";
    // There is one scale for each of the nine columns. Value i of the first block stands in row i
    // / 9 and column i % 9, so value 3 is in the column with scale 5.
    profile.m_anScale = {1, 1, 1, 5, 1, 1, 1, 1, 1};
    for (uint16_t i = 0; i < 70; ++i)
        profile.m_anValue.push_back(i);
    // 0xC010 has bits 15 and 14 set above the number 16. Bit 15 applies the column's scale and bit
    // 14 the minus sign, so the value reads as -16 * 5 = -80.
    profile.m_anValue[3] = 0xC010;
    // Bit 14 without bit 15 gives a plain -13. Value 12 before it is in the scaled column but has
    // no bit 15, so it stays 12 and not 60.
    profile.m_anValue[13] = 0x4000 | 13;
    return profile;
}

TEST_F(HistoryExportTest, LoadProfileHeaderThenBlocksUntilTheProfileIsComplete)
{
    m_history->SetLoadProfile(SeventyValues());
    CLoadProfile profile;
    ASSERT_EQ(m_pReportLoadProfileHead(&profile), 1);
    EXPECT_STREQ(profile.m_szUnitName, "FEEDER 12");
    // The start text is a 1 followed by the ten digits that the first row shows as its time, from
    // year to minute.
    EXPECT_STREQ(profile.m_szStartText, "10305061400");
    EXPECT_THAT(profile.m_alScale, ElementsAre(1, 1, 1, 5, 1, 1, 1, 1, 1));

    ASSERT_EQ(m_pGetNextLoadProfile(&profile), 1);
    // A full block has 63 values of two bytes, 126 bytes in all, which fill seven rows of nine
    // columns.
    EXPECT_EQ(profile.m_nLastByteCount, 126);
    EXPECT_THAT(profile.m_aalValue[0], ElementsAre(0, 1, 2, -80, 4, 5, 6, 7, 8));
    EXPECT_THAT(profile.m_aalValue[1], ElementsAre(9, 10, 11, 12, -13, 14, 15, 16, 17));
    EXPECT_EQ(profile.m_aalValue[6][8], 62);
    EXPECT_STREQ(profile.m_aszRowTime[0], "0305061400");
    // Row 6 is six intervals of 15 minutes after row 0, and 14:00 plus 90 minutes is 15:30.
    EXPECT_STREQ(profile.m_aszRowTime[6], "0305061530");

    ASSERT_EQ(m_pGetNextLoadProfile(&profile), 1);
    EXPECT_EQ(profile.m_nLastByteCount, 14);
    // The last seven values fill columns 0 to 6, while 7 and 8 are left over from the first block.
    // The byte count tells the new values from the old: 14 / 2 = 7.
    EXPECT_THAT(profile.m_aalValue[0], ElementsAre(63, 64, 65, 66, 67, 68, 69, 7, 8)) << "the rest stays";
    // 63 * 15 = 945 minutes are 15 hours and 45 minutes, which lead from 14:00 on the 6th to 05:45
    // on the 7th.
    EXPECT_STREQ(profile.m_aszRowTime[0], "0305070545") << "63 intervals of 15 minutes on";

    // The short block does not end the profile by itself. One more 6-4 goes to the relay, and its
    // answer without values becomes the result kLoadProfileComplete, which is why three 6-4 steps
    // stand for two blocks.
    EXPECT_EQ(m_pGetNextLoadProfile(&profile), kLoadProfileComplete);
    EXPECT_EQ(profile.m_nLastByteCount, 0);
    EXPECT_THAT(Steps(*m_sim), ElementsAre("6-3", "6-4", "6-4", "6-4"));

    // The choice in the record picks the header command: a new record led to 6-3 above, and 1
    // leads to 6-6.
    profile.m_nHeaderChoice = 1;
    ASSERT_EQ(m_pReportLoadProfileHead(&profile), 1);
    EXPECT_EQ(Steps(*m_sim).back(), "6-6");
}

// Fault mended: the unit name was copied with up to 19 characters and a zero into its 17-byte field.
TEST_F(HistoryExportTest, LoadProfileUnitNameOfSixteenCharactersLeavesTheStartText)
{
    CHistoryDataSets::CLoadProfile source = SeventyValues();
    // Sixteen characters and the closing zero fill the seventeen bytes of the field exactly.
    source.m_strUnitName = "SUBSTATION-FDR12";
    m_history->SetLoadProfile(source);
    CLoadProfile profile;
    ASSERT_EQ(m_pReportLoadProfileHead(&profile), 1);
    EXPECT_STREQ(profile.m_szUnitName, "SUBSTATION-FDR12");
    EXPECT_STREQ(profile.m_szStartText, "10305061400");
}

// The header goes into the record in parts. The scales are already replaced when the hour is
// refused and the start text is not, so after this 0 the record is a mix of new and old.
TEST_F(HistoryExportTest, LoadProfileHeaderWithHour24IsRefused)
{
    CHistoryDataSets::CLoadProfile source = SeventyValues();
    source.m_nHour = 24;
    m_history->SetLoadProfile(source);
    CLoadProfile profile;
    std::strcpy(profile.m_szStartText, "old");
    EXPECT_EQ(m_pReportLoadProfileHead(&profile), 0);
    EXPECT_EQ(profile.m_alScale[3], 5);
    EXPECT_STREQ(profile.m_szStartText, "old");
}

TEST_F(HistoryExportTest, FailedBlockReadAsksForTheSameBlockAgainWithoutSkippingOne)
{
    SetReadTimeout(20);
    m_history->SetLoadProfile(SeventyValues());
    CLoadProfile profile;
    ASSERT_EQ(m_pReportLoadProfileHead(&profile), 1);
    m_sim->ClearLog();
    m_sim->AddFault({CRelaySim::EFault::Silence}); // the first unit of the 3-6-4 reply is lost

    // The retry is 6-5, which brings the last block once more. Another 6-4 would move on to the
    // next block, and values 0 to 62 would be lost to the caller.
    ASSERT_EQ(m_pGetNextLoadProfile(&profile), 1);
    // The cut answer left the line out of step: a proof read proves it before the block is asked for again. The
    // lost unit stays counted as owed, but the proof's answer is told by its kind wherever it stands: one proves.
    EXPECT_THAT(Steps(*m_sim), ElementsAre("6-4", AProofRead(), "6-5"));
    EXPECT_THAT(profile.m_aalValue[0], ElementsAre(0, 1, 2, -80, 4, 5, 6, 7, 8));
    ASSERT_EQ(m_pGetNextLoadProfile(&profile), 1);
    // The repeated block did not move the relay on: the next one starts at value 63, right after
    // the 62 that ended the first.
    EXPECT_EQ(profile.m_aalValue[0][0], 63);
    EXPECT_EQ(m_history->Commands().m_nBlockReads, 2);

    // A relay that stops answering: one 3-6-4, whose answers it still owes, so the line is out of step; the proof
    // read that would prove it goes unanswered too, and after a frame's read time-out of silence each attempt sends
    // one of another kind, so no 3-6-5 follows;
    // then 0 with the record as it was. It starts past the doubt that follows the line proved above, so
    // the 3-6-4 goes first.
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 100000});
    m_sim->ClearLog();
    m_time.Skip(std::chrono::seconds(1));
    EXPECT_EQ(m_pGetNextLoadProfile(&profile), 0);
    EXPECT_THAT(Steps(*m_sim), ElementsAre("6-4", AProofRead(), AProofRead(), AProofRead(), AProofRead()));
    // A block read clears nothing in advance, so the count and the values are still those of the
    // second block.
    EXPECT_EQ(profile.m_nLastByteCount, 14);
    EXPECT_EQ(profile.m_aalValue[0][0], 63);
}

TEST_F(HistoryExportTest, AccumulateAndFreezeAreCommandsOnly)
{
    EXPECT_EQ(m_pAccumLoadProfile(), 1);
    EXPECT_EQ(m_pFreezeLoadProfile(), 1);
    EXPECT_THAT(Steps(*m_sim), ElementsAre("6-1", "6-2"));
    EXPECT_EQ(m_history->Commands().m_nAccumulate, 1);
    EXPECT_EQ(m_history->Commands().m_nFreeze, 1);
    EXPECT_TRUE(m_time.Pauses().empty()) << "a command-only exchange takes no pause";
}

TEST_F(HistoryExportTest, FaultSummariesNewestFirstUntilNoRecord)
{
    StoreHistory();
    CFaultRecordLong summary;
    summary.Initialize();
    // The number 99 reads along the series and not one record by its number. With m_bFirstRead set
    // the command is 5-10, which begins at the newest fault, and with 0 it is 5-11, which goes on
    // to the next older one.
    summary.m_nRecordNumber = 99;
    summary.m_bFirstRead = 1;
    summary.m_nSeriesMark = 5;
    ASSERT_EQ(m_pGetFaultSumm(&summary), 1);
    EXPECT_EQ(summary.m_nSeriesMark, 0);
    EXPECT_EQ(summary.m_nSequence, 3);
    EXPECT_EQ(summary.m_values.m_nFaultCode, 0x20);
    EXPECT_EQ(summary.m_values.m_nHeadValue, 0x11);
    EXPECT_EQ(summary.m_values.m_nSequence, 3);
    EXPECT_THAT(summary.m_values.m_alCurrent, ElementsAre(1000, 2000, 3000, 4000)) << "multiplier 10";
    EXPECT_STREQ(summary.m_szDate, "06-May-2003");
    EXPECT_STREQ(summary.m_szTime, "05:39:37.216");

    std::vector<int32_t> sequences;
    summary.m_bFirstRead = 0;
    // A read that finds no record also gives 1, so the loop needs both conditions: the result ends
    // it after a failed transfer, the sequence at the end of the series. The read that meets the
    // end is the third 5-11.
    while (m_pGetFaultSumm(&summary) == 1 && summary.m_nSequence != 0)
    {
        sequences.push_back(summary.m_nSequence);
        EXPECT_EQ(summary.m_values.m_alCurrent[1], 200) << "multiplier 0 keeps the raw currents";
    }
    EXPECT_THAT(sequences, ElementsAre(2, 1));
    EXPECT_THAT(Steps(*m_sim), ElementsAre("5-10", "5-11", "5-11", "5-11"));
}

TEST_F(HistoryExportTest, FaultRecordsWithEveryValueAndTheUnreportedOnes)
{
    StoreHistory();
    CUnreportedRecords counts;
    ASSERT_EQ(m_pGetUnrepCount(&counts), 1);
    EXPECT_EQ(counts.m_nFaultRecords, 2);
    EXPECT_EQ(counts.m_nOperationRecords, 1);

    CFaultRecordLong record;
    record.Initialize();
    record.m_nRecordNumber = 99;
    record.m_bFirstRead = 1;
    record.m_nRelayType = 4;
    record.m_fFirmware = 5.41f;
    // This reads the newest fault, which is already reported, so it leaves the two unreported ones
    // for the loop below.
    ASSERT_EQ(m_pGetFaultRec(&record), 1);
    const CFaultValues& v = record.m_values;
    EXPECT_EQ(record.m_nSequence, 3);
    EXPECT_THAT(v.m_alTime, ElementsAre(2003, 5, 6, 5, 39, 37, 216));
    EXPECT_THAT(v.m_alCurrent, ElementsAre(1000, 2000, 3000, 4000));
    // The further currents take the same multiplier of 10 as the four main ones, while the values
    // A, B and C after them are not multiplied.
    EXPECT_THAT(v.m_alFurtherCurrent, ElementsAre(10, 20, 30, 40, 50, 60, 70));
    EXPECT_THAT(v.m_alValueA, ElementsAre(11, 12, 13));
    EXPECT_THAT(v.m_afValueA, ElementsAre(FloatEq(63.51f), FloatEq(63.49f), FloatEq(0.01f)));
    EXPECT_THAT(v.m_alValueB, ElementsAre(21, 22, 23));
    EXPECT_THAT(v.m_afValueB, ElementsAre(FloatEq(12.34f), FloatEq(0.05f)));
    EXPECT_THAT(v.m_alValueC, ElementsAre(31, 32));
    EXPECT_FLOAT_EQ(v.m_fValueC, 12.5f);
    EXPECT_THAT(v.m_afValueD, ElementsAre(FloatEq(12.5f), FloatEq(-0.04f), FloatEq(0.35f)));
    EXPECT_EQ(v.m_nValueD, 0xBEEF);
    EXPECT_THAT(record.m_alExtra, Each(0)) << "firmware 5.41 has no zero-sequence values";

    // The unreported ones: oldest first, then "no record"; the relay then has none left.
    std::vector<int32_t> sequences;
    CFaultRecordLong unreported;
    unreported.Initialize();
    // Reading an unreported record takes it off the relay's list, so the count is 0 after this
    // loop and a second pass would find none. The order is the reverse of the normal series.
    while (m_pGetFaultUnreportedRec(&unreported) == 1 && unreported.m_nSequence != 0)
        sequences.push_back(unreported.m_nSequence);
    EXPECT_THAT(sequences, ElementsAre(1, 2));
    ASSERT_EQ(m_pGetUnrepCount(&counts), 1);
    EXPECT_EQ(counts.m_nFaultRecords, 0);
    const std::vector<CHostExchange> exchanges = HostExchanges(*m_sim);
    ASSERT_GE(exchanges.size(), 3u);
    // Exchange 0 asked for the counts and exchange 1 for the newest fault, so 2 is the first
    // unreported read. It gives no record number, just three zeros.
    EXPECT_EQ(exchanges[2].m_strCommand, CommandFrame({6, 8}));
    EXPECT_EQ(exchanges[2].m_units, (CRelaySim::Bytes{0, 0, 0}));
}

TEST_F(HistoryExportTest, SpecialFirmwareFaultRecordReadsItsZeroSequenceValues)
{
    StoreHistory();
    // The six values are two-byte words: A = 3, B = 7, then 100, 200, 0x1234 and 0x5678. The
    // record gets 200 * 7 = 1400 and 100 * 3 = 300, then the last two words in exchanged order,
    // and A and B as they are.
    m_history->SetZeroSequenceValues({3, 7, 100, 200, 0x1234, 0x5678});
    CFaultRecordLong record;
    record.Initialize();
    record.m_nRecordNumber = 99;
    record.m_bFirstRead = 0;
    record.m_nRelayType = 4;
    // This firmware makes the read take two exchanges, the fault record first and its
    // zero-sequence values second. Firmware 5.41 in the test before needs one.
    record.m_fFirmware = 103.03f;
    ASSERT_EQ(m_pGetFaultRec(&record), 1);
    // Slots 55 to 60: bytes 6-7 times B, bytes 4-5 times A, bytes 10-11, bytes 8-9, A, B.
    EXPECT_THAT(record.m_alExtra, ElementsAre(1400, 300, 0x5678, 0x1234, 3, 7));
    const std::vector<CHostExchange> exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].m_strCommand, CommandFrame({5, 9}));
    EXPECT_EQ(exchanges[1].m_strCommand, CommandFrame({1, 4}));
    EXPECT_EQ(exchanges[1].m_units, (CRelaySim::Bytes{0x0B, 0x62, 12, 2, 0, 0})) << "a next read is series 2";

    // When that read fails, the record counts as not read.
    SetReadTimeout(20);
    // The fault lets kFaultRecordUnits answers pass, so the record itself arrives and the silence
    // meets the second exchange. The result 0 tells this apart from the end of a series, which has
    // sequence 0 as well but gives 1.
    m_sim->AddFault({CRelaySim::EFault::Silence, kFaultRecordUnits, 100000});
    record.m_bFirstRead = 1;
    EXPECT_EQ(m_pGetFaultRec(&record), 0);
    EXPECT_EQ(record.m_nSequence, 0);
}

TEST_F(HistoryExportTest, OperationRecordsNewestFirstByNumberAndUnreported)
{
    StoreHistory();
    COperationRecordLong record;
    record.Initialize();
    record.m_nRecordNumber = 99;
    record.m_bFirstRead = 1;
    std::vector<int32_t> sequences;
    while (m_pGetOperRec(&record) == 1 && record.m_nSequence != 0)
    {
        sequences.push_back(record.m_nSequence);
        // The flag is set for the first pass alone, and the reads after it go on from the record
        // before.
        record.m_bFirstRead = 0;
    }
    EXPECT_THAT(sequences, ElementsAre(3, 2, 1));

    // A record number in place of 99 asks for that one record with 6-9 and sends the number three
    // times. It does not depend on where the series stands, which had just come to its end.
    record.m_nRecordNumber = 2;
    ASSERT_EQ(m_pGetOperRec(&record), 1);
    EXPECT_EQ(record.m_nSequence, 2);
    EXPECT_EQ(record.m_nSequenceCopy, 2);
    EXPECT_EQ(record.m_nOperationCode, 21);
    EXPECT_EQ(record.m_nValue, 0x1001);
    EXPECT_THAT(record.m_alTime, ElementsAre(2003, 5, 6, 9, 20, 30, 40));
    EXPECT_STREQ(record.m_szDate, "06-May-2003");
    EXPECT_STREQ(record.m_szTime, "09:20:30.40");
    const std::vector<CHostExchange> exchanges = HostExchanges(*m_sim);
    EXPECT_EQ(exchanges.back().m_strCommand, CommandFrame({6, 9}));
    EXPECT_EQ(exchanges.back().m_units, (CRelaySim::Bytes{2, 2, 2}));

    record.m_nRecordNumber = 9;
    // A number that is not in the store is no error: the transfer succeeds, and sequence 0 says
    // that nothing was found.
    ASSERT_EQ(m_pGetOperRec(&record), 1);
    EXPECT_EQ(record.m_nSequence, 0) << "no record 9";

    record.m_nRecordNumber = 0;
    // The one unreported operation is the oldest, index 2 in the store, hence sequence 1 and code
    // 20 + 2 = 22.
    ASSERT_EQ(m_pGetUnrepOperRec(&record), 1);
    EXPECT_EQ(record.m_nSequence, 1);
    EXPECT_EQ(record.m_nOperationCode, 22);
}

TEST_F(HistoryExportTest, PowerQualityRecordsUntilTheCountRunsOut)
{
    std::vector<CHistoryDataSets::CPqm> stored(2);
    stored[0].m_nMonth = 5;
    stored[0].m_nMinute = 6;
    stored[0].m_abFlags = {0x10, 0x01};
    stored[0].m_abValue = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    stored[1].m_nMonth = 13;
    m_history->SetPqmRecords(stored);

    CPQMRecordFile record;
    record.Initialize();
    ASSERT_EQ(m_pGetPQMRec(&record), 1);
    // The count includes the record just read: 2, then 1, then 0 from a third call that has no
    // record left. That call gives 1 too, so a loop has to stop at the count and not at the
    // result.
    EXPECT_EQ(record.m_nCount, 2);
    // The two flag bytes 0x10 and 0x01 are joined to 0x11 in the first value. The nine single
    // values follow in order, two here and seven in m_alValueB.
    EXPECT_THAT(record.m_alValueA, ElementsAre(0x11, 1, 2));
    EXPECT_THAT(record.m_alValueB, ElementsAre(3, 4, 5, 6, 7, 8, 9));
    // The time stamp as the history window has always read it, from the reply's second byte on.
    EXPECT_THAT(record.m_alTime, ElementsAre(2018, 5, 0, 2, 6, 0, 0));
    EXPECT_STREQ(record.m_szDate, "00-May-2018");
    EXPECT_STREQ(record.m_szTime, "02:06:00.00");

    ASSERT_EQ(m_pGetPQMRec(&record), 1);
    EXPECT_EQ(record.m_nCount, 1);
    // Month 13 has no name. The date shows err in its place, and the read still succeeds.
    EXPECT_STREQ(record.m_szDate, "00-err-2018");
    ASSERT_EQ(m_pGetPQMRec(&record), 1);
    EXPECT_EQ(record.m_nCount, 0);
    EXPECT_EQ(HostExchanges(*m_sim).front().m_units, (CRelaySim::Bytes{0x0A, 0x01, 20}));
}

TEST_F(HistoryExportTest, NullRecordsAndASilentRelayGiveZero)
{
    // A null record is turned away before the line is used, so the log is still empty after these
    // calls.
    EXPECT_EQ(m_pReportLoadProfileHead(nullptr), 0);
    EXPECT_EQ(m_pGetNextLoadProfile(nullptr), 0);
    EXPECT_EQ(m_pGetUnrepCount(nullptr), 0);
    EXPECT_EQ(m_pGetOperRec(nullptr), 0);
    EXPECT_EQ(m_pGetFaultRec(nullptr), 0);
    EXPECT_EQ(m_pGetPQMRec(nullptr), 0);
    EXPECT_TRUE(m_sim->Log().empty());

    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 100000});
    COperationRecordLong record;
    record.Initialize();
    record.m_nRecordNumber = 99;
    record.m_bFirstRead = 1;
    // The 7 is a mark. Unlike a load profile block, which leaves its record alone on failure, this
    // read does not let an old sequence pass for a new one.
    record.m_nSequence = 7;
    EXPECT_EQ(m_pGetOperRec(&record), 0);
    EXPECT_EQ(record.m_nSequence, 0) << "cleared before the read";
    // With silence from the first answer on, the command itself is sent four times and no proof
    // read comes between the attempts.
    EXPECT_THAT(Steps(*m_sim), ElementsAre("5-12", "5-12", "5-12", "5-12"));
}
} // namespace
