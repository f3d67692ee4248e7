/*
 * Calls the library's metering exports on a simulated relay and checks the requests that went out
 * and the record fields that came back. A test first loads reply bytes, either as the data of a
 * read command or straight into relay memory, then calls an export by name and compares the
 * result. The command log grows from call to call, so a test that looks at requests by index after
 * an earlier call clears it first. Multi-byte values travel high byte first, and the test values
 * vary with position so that a wrong offset shows.
 */
#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrMeteringTransfers.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::FloatEq;

namespace
{
using namespace vyr;
using VyrMeteringExportTest = CVyrLibraryFixture;

TEST_F(VyrMeteringExportTest, LoadValuesAreSignedPairs)
{
    // One mode byte, then 14 pairs of five bytes: a signed 24-bit magnitude and a 16-bit angle.
    // Pair 13 holds 00 01 0D and 313, so its magnitude must read as 0x010D; pair 0 is overwritten
    // below with FF FF FE to check that the sign of a 24-bit value is extended.
    Bytes data = {0x02};
    for (int i = 0; i < 14; ++i)
        data = Concat({data, {0x00, 0x01, uint8_t(i)}, Be16({uint32_t(300 + i)})});
    data[1] = 0xFF, data[2] = 0xFF, data[3] = 0xFE; // pair 0: -2
    m_metering->SetData({5, 1}, data);
    CVyrMeteringLoad load;
    ASSERT_EQ(Call("GetVyrLoadMeterVals", load), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({5, 1})));
    EXPECT_EQ(load.m_nModeWord, 2);
    EXPECT_EQ(load.m_aCurrent[0].m_lMagnitude, -2);
    EXPECT_EQ(load.m_aCurrent[0].m_nAngle, 300);
    EXPECT_EQ(load.m_aCurrent[13].m_lMagnitude, 0x010D);
    EXPECT_EQ(load.m_aCurrent[13].m_nAngle, 313);
}

TEST_F(VyrMeteringExportTest, VoltageValuesComeFromRelayMemory)
{
    // Voltages are signed thousandths: 7200 reads as 7.2 and 0xFFFFFC18, which is -1000, as -1.0.
    // The parts add up to 30 bytes of voltages and angles, 64 of powers, 4 unused by the checks, 2
    // of frequency in hundredths (6000 is 60.0) and 2 at the end, 102 in all.
    Bytes volts = Concat({Be32({7200, 0xFFFFFC18u, 13800}), Be16({0, 240, 120}), Be32({4000, 500}), Be16({10, 20})});
    for (uint32_t k = 0; k < 16; ++k)
        volts = Concat({volts, Be32({k == 3 ? 0xFFFFFFFFu : 1000 + k})});
    volts = Concat({volts, Be32({0}), Be16({6000}), Bytes{0, 0x85}});
    ASSERT_EQ(volts.size(), 102u);
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kLoadVoltsAddress, volts);

    CVyrMeteringLoad load;
    ASSERT_EQ(Call("GetVyrLoadMeterVolts", load), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({1, 1})));
    // The request names the memory address, high byte first, and then the number of bytes wanted.
    EXPECT_EQ(UnitsOf(0), Bytes({0x03, 0x00, 102}));
    EXPECT_THAT(load.m_afPhaseVoltage[0], FloatEq(7.2f));
    EXPECT_THAT(load.m_afPhaseVoltage[1], FloatEq(-1.0f));
    EXPECT_EQ(load.m_anPhaseVoltageAngle[1], 240);
    EXPECT_THAT(load.m_afSequenceVoltage[1], FloatEq(0.5f));
    EXPECT_EQ(load.m_anSequenceVoltageAngle[1], 20);
    EXPECT_EQ(load.m_alPower[0], 1000);
    EXPECT_EQ(load.m_alPower[3], -1);
    EXPECT_EQ(load.m_alPower[15], 1015);
    EXPECT_THAT(load.m_fFrequency, FloatEq(60.0f));
    EXPECT_EQ(load.m_bLeading, 0) << "bit 7 set";
    EXPECT_THAT(load.m_fPowerFactor, FloatEq(0.05f));

    // The last byte holds the power factor in hundredths in its low seven bits and the direction
    // in bit 7: 0x85 gave 0.05 and not leading. With bit 7 clear the same record must change to
    // leading, so the field is written on both outcomes.
    volts[101] = 0x05;
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kLoadVoltsAddress, volts);
    ASSERT_EQ(Call("GetVyrLoadMeterVolts", load), 1);
    EXPECT_EQ(load.m_bLeading, 1);
}

TEST_F(VyrMeteringExportTest, AveragesAndThirdWindingLoad)
{
    // A status byte and a signed 24-bit average; 0x800000 is the most negative value that fits, so
    // a missing sign extension would give a positive number.
    m_metering->SetData({5, 6}, {0x11, 0x80, 0x00, 0x00});
    CVyrMeteringLoad load;
    ASSERT_EQ(Call("GetVyrMeterAvg", load), 1);
    EXPECT_EQ(load.m_nAverageStatus, 0x11);
    EXPECT_EQ(load.m_lAverage, -0x800000);

    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kModeWordAddress, {0x01, 0x02, 0x03});
    // The block is grouped by kind, not in pairs: 12 phase magnitudes, 12 phase angles, 9 sequence
    // magnitudes, 9 sequence angles, then the ground pair. That is 48 + 24 + 36 + 18 + 6 = 132
    // bytes, the count the second request must ask for.
    Bytes block;
    for (uint32_t k = 0; k < 12; ++k)
        block = Concat({block, Be32({100 + k})});
    for (uint32_t k = 0; k < 12; ++k)
        block = Concat({block, Be16({200 + k})});
    for (uint32_t k = 0; k < 9; ++k)
        block = Concat({block, Be32({300 + k})});
    for (uint32_t k = 0; k < 9; ++k)
        block = Concat({block, Be16({400 + k})});
    block = Concat({block, Be32({0xFFFFFF9Cu}), Be16({359})});
    ASSERT_EQ(block.size(), 132u);
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kLoad3Address, block);
    // Drops the average's request, so that index 0 below is the mode word read.
    m_sim->ClearLog();
    CVyrMeteringLoad3 load3;
    ASSERT_EQ(Call("GetVyrLoadMeterVals3", load3), 1);
    EXPECT_EQ(UnitsOf(0), Bytes({0x00, 0x06, 3}));
    EXPECT_EQ(UnitsOf(1), Bytes({0x02, 0x00, 132}));
    EXPECT_EQ(load3.m_nModeWord, 0x0102);
    EXPECT_EQ(load3.m_alPhaseMagnitude[11], 111);
    EXPECT_EQ(load3.m_anPhaseAngle[0], 200);
    EXPECT_EQ(load3.m_alSequenceMagnitude[8], 308);
    EXPECT_EQ(load3.m_anSequenceAngle[8], 408);
    EXPECT_EQ(load3.m_lGroundMagnitude, -100);
    EXPECT_EQ(load3.m_nGroundAngle, 359);
}

TEST_F(VyrMeteringExportTest, PowerDemandsOnlyForVoltageModels)
{
    m_metering->SetData({5, 2}, {0x04, 0, 0, 10, 0, 0, 20, 0, 0, 30, 0xFF, 0xFF, 0xFF});
    // Wire order differs from record order: the seventh wire value belongs at record index 3, and
    // the fourth to sixth move up by one. Sending 1, 2, 3, 5, 6, 7, 4, 8 must therefore store 1 to
    // 8 in sequence.
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kPowerDemandAddress, Be32({1, 2, 3, 5, 6, 7, 4, 8}));
    for (int model : {0, 2, 3, 4, 5})
    {
        m_sim->ClearLog();
        // A new record for each model, so the zeros expected below model 4 cannot be left over
        // from, or hidden by, an earlier pass.
        CVyrMeteringDemand demand;
        demand.m_nRelayType = model;
        ASSERT_EQ(Call("GetVyrDemandVals", demand), 1);
        EXPECT_EQ(demand.m_nModeWord, 4);
        EXPECT_EQ(demand.m_alCurrentDemand[2], 30);
        EXPECT_EQ(demand.m_alCurrentDemand[3], -1);
        if (model >= 4)
        {
            EXPECT_EQ(Commands().size(), 2u);
            EXPECT_THAT(demand.m_alPowerDemand, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "kW-3P after kW-C";
        }
        else
        {
            EXPECT_EQ(Commands().size(), 1u) << model;
            EXPECT_THAT(demand.m_alPowerDemand, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
        }
    }
}

TEST_F(VyrMeteringExportTest, PeaksCarryTheirDatesAndThePowerOrder)
{
    // Four current maxima: value, year, month, day, hour, minute.
    Bytes maxima = {0x01};
    // Each entry takes eight bytes, the value being signed 24-bit. Year 3 becomes 2003 and year 95
    // becomes 1995, so the two entries lie on either side of the century choice.
    maxima = Concat({maxima, {0, 0, 100, 3, 7, 4, 13, 5}, {0xFF, 0xFF, 0xFE, 95, 12, 31, 23, 59}, Bytes(16, 0)});
    m_metering->SetData({5, 3}, maxima);
    m_metering->SetData({5, 4}, {0x09});
    Bytes powers;
    // Power entries take ten bytes, with a 32-bit value. Value and day both follow the wire index,
    // so wire entry 6, dated the 7th, can be recognised at record index 3.
    for (uint8_t e = 0; e < 8; ++e)
        powers = Concat({powers, Be32({uint32_t(e)}), {3, 1, uint8_t(e + 1), 10, 20, 0}});
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kPowerMaximaAddress, powers);

    CVyrPeakData peaks;
    peaks.m_nRelayType = 4;
    peaks.Initialize();
    ASSERT_EQ(Call("GetVyrPeakVals", peaks), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({5, 3}), Command({5, 4}), Command({1, 1}), Command({1, 1})));
    EXPECT_EQ(peaks.m_nMaxModeWord, 1);
    EXPECT_EQ(peaks.m_nMinModeWord, 9);
    EXPECT_EQ(peaks.m_aMaxCurrent[0].m_lValue, 100);
    EXPECT_STREQ(peaks.m_aMaxCurrent[0].m_szDate, "07/04/2003");
    EXPECT_STREQ(peaks.m_aMaxCurrent[0].m_szTime, "13:05");
    EXPECT_EQ(peaks.m_aMaxCurrent[1].m_lValue, -2);
    EXPECT_STREQ(peaks.m_aMaxCurrent[1].m_szDate, "12/31/1995");
    // Wire entries 0, 1, 2, 3, 4, 5, 6, 7 are record entries 0, 1, 2, 4, 5, 6, 3, 7.
    EXPECT_EQ(peaks.m_aMaxPower[3].m_lValue, 6);
    EXPECT_STREQ(peaks.m_aMaxPower[3].m_szDate, "01/07/2003");
    EXPECT_EQ(peaks.m_aMaxPower[4].m_lValue, 3);
    EXPECT_EQ(peaks.m_aMinPower[0].m_lValue, 0);
    EXPECT_STREQ(peaks.m_aMinPower[0].m_szDate, "00/00/2000") << "zeros from the relay";

    // A two-winding model must stop after the two current reads. Its power entries keep the date
    // that Initialize gave them, 01/01/1993, which differs from the 00/00/2000 decoded from a
    // relay's zeros, so "not read" and "read as zero" stay apart.
    CVyrPeakData twoWindings;
    twoWindings.m_nRelayType = 2;
    twoWindings.Initialize();
    m_sim->ClearLog();
    ASSERT_EQ(Call("GetVyrPeakVals", twoWindings), 1);
    EXPECT_EQ(Commands().size(), 2u);
    EXPECT_STREQ(twoWindings.m_aMaxPower[0].m_szDate, "01/01/1993");
    EXPECT_STREQ(twoWindings.m_aMaxPower[0].m_szTime, "00:00");
}

TEST_F(VyrMeteringExportTest, DifferentialTapsByTheRangeCharacter)
{
    // Operate and restraint magnitudes are in units of 1/800, so 2400 reads as 3.0. Harmonics are
    // in halves, six to a row: row 2, column 5 is byte 17, sent as 34 and read as 17.0. The last
    // two bytes are the raw taps, 250 and 200.
    Bytes data = Concat({{0x07}, Be16({800, 1600, 2400}), Be16({800, 30, 1600, 60, 0, 0, 0, 0, 0, 0, 0, 0})});
    for (uint8_t k = 0; k < 18; ++k)
        data.push_back(uint8_t(2 * k));
    data.insert(data.end(), {250, 200});
    m_metering->SetData({5, 7}, data);
    struct CRow
    {
        const char* m_pszCatalog;
        float m_fTap1, m_fTap2;
    };
    // The fifth catalog character picks the tap divisors. '5' gives 500 and 10, so 250 and 200
    // become 0.5 and 20; 'B' divides both by 500; 'C' leaves them as they are. A number too short
    // to have a fifth character also leaves the taps undivided.
    const CRow rows[] = {
        {"8310540261", 0.5f, 20.0f}, {"8310C4026", 250.0f, 200.0f}, {"8310B", 0.5f, 0.4f}, {"83", 250.0f, 200.0f}};
    for (const CRow& row : rows)
    {
        CVyrMeteringDiff diff;
        diff.SetCatalogNumber(row.m_pszCatalog);
        ASSERT_EQ(Call("GetVyrDiffMeterVals", diff), 1);
        EXPECT_EQ(diff.m_nModeWord, 7);
        EXPECT_THAT(diff.m_afOperate[2], FloatEq(3.0f));
        EXPECT_THAT(diff.m_aRestraint[0].m_fMagnitude, FloatEq(1.0f));
        EXPECT_EQ(diff.m_aRestraint[0].m_nAngle, 30);
        EXPECT_EQ(diff.m_aRestraint[1].m_nAngle, 60);
        EXPECT_THAT(diff.m_aafHarmonic[2][5], FloatEq(17.0f));
        EXPECT_THAT(diff.m_afTap[0], FloatEq(row.m_fTap1)) << row.m_pszCatalog;
        EXPECT_THAT(diff.m_afTap[1], FloatEq(row.m_fTap2)) << row.m_pszCatalog;
    }
}

TEST_F(VyrMeteringExportTest, ThreeWindingDifferentialValues)
{
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kModeWordAddress, {0x00, 0x05, 0});
    Bytes block;
    // The 12 words are three operate values and nine restraint magnitudes in one run, so restraint
    // 8 is word 11: 800 x 12 / 800 = 12.0. Nine angles, 27 harmonics in halves and three raw taps
    // follow.
    for (uint32_t k = 0; k < 12; ++k)
        block = Concat({block, Be16({800 * (k + 1)})});
    for (uint32_t k = 0; k < 9; ++k)
        block = Concat({block, Be16({10 * k})});
    for (uint8_t k = 0; k < 27; ++k)
        block.push_back(k);
    // Equal raw taps make the divisors visible: 100 / 10 = 10.0 for the first winding and 100 / 50
    // = 2.0 for the third.
    block.insert(block.end(), {100, 100, 100});
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrMeteringDataSets::kDiff3Address, block);
    CVyrMeteringDiff3 diff;
    diff.SetCatalogNumber("8315D40261");
    ASSERT_EQ(Call("GetVyrDiffMeterVals3", diff), 1);
    EXPECT_EQ(diff.m_nModeWord, 5);
    EXPECT_THAT(diff.m_afOperate[0], FloatEq(1.0f));
    EXPECT_THAT(diff.m_afRestraintMagnitude[8], FloatEq(12.0f));
    EXPECT_EQ(diff.m_anRestraintAngle[8], 80);
    EXPECT_THAT(diff.m_afHarmonic[26], FloatEq(13.0f));
    EXPECT_THAT(diff.m_afTap[0], FloatEq(10.0f));
    EXPECT_THAT(diff.m_afTap[2], FloatEq(2.0f)) << "'D': 10, 10, 50";
}

TEST(VyrTapDivisorTest, TablesOfBothRecords)
{
    // In these two-winding rows the third divisor is 1, which would leave a value unchanged.
    EXPECT_THAT(TapDivisors2('5').m_anDivisor, ElementsAre(500, 10, 1));
    EXPECT_THAT(TapDivisors2('A').m_anDivisor, ElementsAre(50, 500, 1));
    EXPECT_THAT(TapDivisors2('C').m_anDivisor, ElementsAre(1, 1, 1));
    EXPECT_THAT(TapDivisors3('K').m_anDivisor, ElementsAre(50, 50, 50));
    EXPECT_THAT(TapDivisors3('L').m_anDivisor, ElementsAre(50, 10, 10));
    EXPECT_THAT(TapDivisors3('I').m_anDivisor, ElementsAre(1, 1, 1));
}

TEST_F(VyrMeteringExportTest, DiffRecordParameterKeepsTheFirstWordOnly)
{
    // The parameter is the 16-bit word at bytes 3 and 4 of the first part. The second part is
    // filled with 0xEE: it is still requested, but any byte taken from it would spoil 0x1234.
    Bytes part1(28 * 3, 0);
    part1[3] = 0x12, part1[4] = 0x34;
    m_history->SetRecords(CVyrHistoryDataSets::EKind::Differential, {{part1, Bytes(84, 0xEE)}});
    CVyrMeteringDiff diff;
    ASSERT_EQ(Call("GetVyrDiffRecParam", diff), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({5, 8}), Command({5, 8})));
    EXPECT_EQ(UnitsOf(0), Bytes({0, 0, 0}));
    EXPECT_EQ(UnitsOf(1), Bytes({0, 1, 1}));
    EXPECT_EQ(diff.m_nRecordParameter, 0x1234);
}

TEST_F(VyrMeteringExportTest, AFailedReadKeepsWhatEarlierReadsStored)
{
    m_metering->SetData({5, 3}, {0x01, 0, 0, 42});
    // A short time-out lets the export give up quickly on the silent relay.
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 12, 1000}); // the maxima go out, then nothing
    CVyrPeakData peaks;
    peaks.Initialize();
    // A result of 0 does not mean an untouched record: the maxima, stored before the minima were
    // asked for, stay in it.
    EXPECT_EQ(Call("GetVyrPeakVals", peaks), 0);
    EXPECT_EQ(peaks.m_aMaxCurrent[0].m_lValue, 42);
    EXPECT_EQ(peaks.m_nMinModeWord, 0);
}
} // namespace
