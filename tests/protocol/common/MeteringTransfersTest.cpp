/*
 * Runs the load, demand, peak demand and power-quality reads against a simulated relay on a pty
 * and checks scaling, signs, text fields and the requests sent. The fixture installs metering data
 * sets in the simulator; a test plants raw register values, calls one transfer and compares the
 * caller's struct. Several transfers consist of steps that store their results as they go, so
 * fault tests silence the relay partway and check which fields were already filled. Marker values
 * placed in the struct beforehand show which fields a relay type, a firmware or a failure leaves
 * alone. The last test covers the text formatters without a link.
 */
#include "protocol/common/MeteringTransfers.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/MeteringDataSets.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Bytes = CRelaySim::Bytes;

namespace
{
class MeteringTransferTest : public CPtyFixture
{
protected:
    void SetUp() override
    {
        // The simulator and the port handle belong to the base fixture, so its set-up must run
        // before they are used.
        CPtyFixture::SetUp();
        m_metering = CMeteringDataSets::Install(*m_sim);
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    // The command frames sent and the address units of the memory reads, in order.
    std::vector<std::string> Requests() const
    {
        // Frames starting with >1 are commands. A >0 frame is taken only when it directly follows
        // an ACK, which is where the address unit of a memory read stands. The i > 0 test keeps
        // the look back inside the log.
        std::vector<std::string> out;
        const auto frames = Frames(*m_sim);
        for (size_t i = 0; i < frames.size(); ++i)
        {
            if (frames[i].rfind(">1", 0) == 0)
                out.push_back(frames[i]);
            else if (frames[i].rfind(">0", 0) == 0 && i > 0 && frames[i - 1] == kAckFrame)
                out.push_back(frames[i]);
        }
        return out;
    }

    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
    std::shared_ptr<CMeteringDataSets> m_metering;
};

// A load reply with a value of its own in every field.
CMeteringDataSets::CLoad SampleLoad(uint8_t powerFactor)
{
    // Currents and voltages alternate magnitude and angle. Powers come in four groups of four (kW,
    // kVAR, kWHr, kVARHr), each with phases A, B, C and the total. 65535 and the two 8388607 and
    // -8388608 limits show whether 16-bit values are read as unsigned and 24-bit ones as signed.
    CMeteringDataSets::CLoad load;
    load.m_nFlags = 0x05;
    load.m_anCurrents = {100, 10, 65535, 130, 300, 250, 4, 359};
    load.m_anVoltages = {1234, 0, 6900, 120, 1, 240};
    load.m_anPowers = {-2, -1, 8388607, -8388608, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12};
    load.m_anSequenceCurrents = {1, 2, 3, 4, 5, 6};
    load.m_anSequenceVoltages = {7000, 30, 5, 200};
    load.m_nFrequency = 6001;
    load.m_nPowerFactor = powerFactor;
    return load;
}

TEST_F(MeteringTransferTest, LoadValuesWithTheirScalesAndSigns)
{
    m_metering->SetLoad(SampleLoad(0x95));
    CLoadMeterValues load;
    load.m_RelayType = 1;
    load.m_Firmware = 5.0f;
    // These two fields come from separate memory reads, so the marker survives if the relay type
    // rules those reads out.
    load.m_SEAmps = -7.0f;
    load.m_3kV0 = -7.0f;
    ASSERT_TRUE(ReadLoadMetering(m_link, load).Succeeded());
    // Matching the whole list also proves that no memory read followed the load command.
    EXPECT_THAT(Requests(), ElementsAre(">" + CommandFrame({5, 1})));
    EXPECT_EQ(Frames(*m_sim)[1], "<" + DataFrame({0x00, 0x51, 0x00})) << "echo 0x51";

    EXPECT_EQ(load.m_Flags, 5);
    EXPECT_EQ(load.m_IA, 100);
    EXPECT_EQ(load.m_IB, 65535) << "16-bit values are unsigned";
    EXPECT_EQ(load.m_INAngle, 359);
    // Voltages arrive in hundredths: 1234 is 12.34 and 6900 is 69.0. The frequency uses the same
    // scale, 6001 for 60.01.
    EXPECT_FLOAT_EQ(load.m_kVAN, 12.34f);
    EXPECT_EQ(load.m_kVANAngle, 0);
    EXPECT_FLOAT_EQ(load.m_kVBN, 69.0f);
    EXPECT_EQ(load.m_kVCNAngle, 240);
    EXPECT_EQ(load.m_kWA, -2) << "FF FF FE";
    EXPECT_EQ(load.m_kWB, -1);
    EXPECT_EQ(load.m_kWC, 8388607);
    EXPECT_EQ(load.m_kW3P, -8388608);
    EXPECT_EQ(load.m_kVARA, 1);
    EXPECT_EQ(load.m_kWHrA, 5);
    EXPECT_EQ(load.m_kVARHr3P, -12);
    EXPECT_EQ(load.m_I0, 1);
    EXPECT_EQ(load.m_I2Angle, 6);
    EXPECT_FLOAT_EQ(load.m_kV1, 70.0f);
    EXPECT_EQ(load.m_kV1Angle, 30);
    EXPECT_FLOAT_EQ(load.m_kV2, 0.05f);
    EXPECT_EQ(load.m_kV2Angle, 200);
    EXPECT_FLOAT_EQ(load.m_Frequency, 60.01f);
    // 0x95 has its top bit set, which means not leading; the low seven bits are 0x15 = 21, or
    // 0.21.
    EXPECT_FLOAT_EQ(load.m_PowerFactor, 0.21f);
    EXPECT_EQ(load.m_Leading, 0);
    EXPECT_FLOAT_EQ(load.m_SEAmps, -7.0f) << "relay type 1 has no sensitive-earth input";
    EXPECT_FLOAT_EQ(load.m_3kV0, -7.0f);
}

TEST_F(MeteringTransferTest, PowerFactorByte)
{
    const struct
    {
        uint8_t m_nByte;
        float m_fFactor;
        // The pairs 0x95 and 0x15, and 0xDF and 0x5F, differ just in the top bit, so the factor
        // stays the same and the leading flag flips. 0x7F gives 127 / 100 = 1.27: the factor is
        // not limited to 1.
        int m_nLeading;
    } rows[] = {{0x95, 0.21f, 0}, {0x15, 0.21f, 1}, {0x5F, 0.95f, 1}, {0xDF, 0.95f, 0}, {0x7F, 1.27f, 1}};
    for (const auto& row : rows)
    {
        m_metering->SetLoad(SampleLoad(row.m_nByte));
        CLoadMeterValues load;
        load.m_RelayType = 1;
        ASSERT_TRUE(ReadLoadMetering(m_link, load).Succeeded());
        EXPECT_FLOAT_EQ(load.m_PowerFactor, row.m_fFactor) << int(row.m_nByte);
        EXPECT_EQ(load.m_Leading, row.m_nLeading) << int(row.m_nByte);
    }
}

TEST_F(MeteringTransferTest, TheRelayTypeAndFirmwareChooseTheMemoryReads)
{
    // A measurement is a value in thousandths and an angle, six bytes in all. The one at 0x0196
    // therefore directly follows the one at 0x0190, and a 12-byte read from 0x0190 returns both.
    CMeteringDataSets::SetMeasurement(*m_sim, 0x0190, -1500, 270);
    CMeteringDataSets::SetMeasurement(*m_sim, 0x0196, 13800, 15);
    CMeteringDataSets::SetMeasurement(*m_sim, 0x01A1, 250, 90);
    const std::string load = ">" + CommandFrame({5, 1});
    const std::string memory = ">" + CommandFrame({1, 1});
    // Type 4 with firmware 4.1 makes three memory reads, but with 100.5 just the first. Types 3
    // and 8 differ in the length read at 0x0190, so only type 8 also gets the auxiliary voltage.
    // Type 6 reads the 0x01A1 pair alone, and types 1 and 2 read no memory.
    const struct
    {
        int32_t m_nType;
        float m_fFirmware;
        int32_t m_nVt;
        std::vector<std::string> m_requests;
        // Whether the earth current, the auxiliary voltage and the zero-sequence voltage are
        // expected to be filled; otherwise the -9 marker must remain.
        bool m_bEarth, m_bAux, m_bZero;
    } rows[] = {
        {1, 5.0f, 0, {load}, false, false, false},
        {4,
         4.1f,
         0,
         {load, memory, ">" + DataFrame({0x01, 0x90, 12}), memory, ">" + DataFrame({0x01, 0x96, 6}), memory,
          ">" + DataFrame({0x01, 0xA1, 6})},
         true,
         true,
         true},
        {4, 100.5f, 0, {load, memory, ">" + DataFrame({0x01, 0x90, 12})}, true, true, false},
        {3, 5.0f, 2, {load, memory, ">" + DataFrame({0x01, 0x90, 6})}, true, false, false},
        {8, 5.0f, 3, {load, memory, ">" + DataFrame({0x01, 0x90, 12})}, true, true, false},
        {6, 100.0f, 1, {load, memory, ">" + DataFrame({0x01, 0xA1, 6})}, false, false, true},
        {2, 4.09f, 0, {load}, false, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.m_nType << " firmware " << row.m_fFirmware);
        // The log is cleared for each row because Requests collects everything logged so far.
        m_sim->ClearLog();
        CLoadMeterValues values;
        values.m_RelayType = row.m_nType;
        values.m_Firmware = row.m_fFirmware;
        values.m_VTConnection = row.m_nVt;
        values.m_SEAmps = values.m_kVAux = values.m_3kV0 = -9.0f;
        ASSERT_TRUE(ReadLoadMetering(m_link, values).Succeeded());
        EXPECT_THAT(Requests(), ElementsAreArray(row.m_requests));
        EXPECT_FLOAT_EQ(values.m_SEAmps, row.m_bEarth ? -1.5f : -9.0f);
        EXPECT_EQ(values.m_SEAngle, row.m_bEarth ? 270 : 0);
        // The auxiliary voltage is the pair after the current at 0x0190, which is also where the newer firmware
        // reads it again.
        EXPECT_FLOAT_EQ(values.m_kVAux, row.m_bAux ? 13.8f : -9.0f);
        EXPECT_EQ(values.m_kVAuxAngle, row.m_bAux ? 15 : 0);
        EXPECT_FLOAT_EQ(values.m_3kV0, row.m_bZero ? 0.25f : -9.0f);
        EXPECT_EQ(values.m_3kV0Angle, row.m_bZero ? 90 : 0);
    }
}

TEST_F(MeteringTransferTest, AFailedStepKeepsWhatEarlierStepsStored)
{
    SetReadTimeout(20);
    m_metering->SetLoad(SampleLoad(0x15));
    CMeteringDataSets::SetMeasurement(*m_sim, 0x0190, 2000, 45);
    // 35 reply units, then the ACK and five units of the read at 0x0190; the read at 0x0196 goes unanswered.
    m_sim->AddFault({CRelaySim::EFault::Silence, 35 + 6, 4});
    CLoadMeterValues load;
    load.m_RelayType = 4;
    load.m_Firmware = 5.0f;
    load.m_3kV0 = -9.0f;
    const CTransferResult result = ReadLoadMetering(m_link, load);
    // The load reply is transaction 1, the read at 0x0190 is 2 and the unanswered one at 0x0196 is
    // 3.
    EXPECT_EQ(result.m_nTransaction, 3);
    EXPECT_EQ(load.m_IA, 100);
    EXPECT_FLOAT_EQ(load.m_SEAmps, 2.0f);
    EXPECT_EQ(load.m_SEAngle, 45);
    // The read at 0x01A1 comes after the failed step and is not reached.
    EXPECT_FLOAT_EQ(load.m_3kV0, -9.0f);

    // The unanswered memory read left the line out of step, and the clock read that would prove it carries the
    // wrong echo too: this read starts on a relay's line in step.
    ForgetLine();
    m_sim->ClearLog();
    CLoadMeterValues untouched;
    // The simulator still holds a load with 100 for this current, so 77 surviving means that the
    // reply with the wrong echo was not stored.
    untouched.m_IA = 77;
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 1000});
    EXPECT_EQ(ReadLoadMetering(m_link, untouched).m_nCode, CMessObj::kReadBadEcho);
    EXPECT_EQ(CommandFramesSent(*m_sim, kCmdLoadMetering), 1u) << "the proof read's answer carries the wrong echo too";
    EXPECT_EQ(untouched.m_IA, 77);
}

TEST_F(MeteringTransferTest, LoadCurrentsAndDemand)
{
    m_metering->SetLoadCurrents({11, 22, 33, 0xFFFF});
    CLoadMeterValues load;
    // This short reply has currents but no angles, so an angle from an earlier full read has to
    // survive.
    load.m_IAAngle = 5;
    ASSERT_TRUE(ReadLoadCurrents(m_link, load).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[0], ">" + CommandFrame({5, 5}));
    EXPECT_THAT((std::vector<int32_t>{load.m_IA, load.m_IB, load.m_IC, load.m_IN}), ElementsAre(11, 22, 33, 0xFFFF));
    EXPECT_EQ(load.m_IAAngle, 5);

    CMeteringDataSets::CDemand relay;
    relay.m_nFlags = 1;
    relay.m_anCurrents = {1, 2, 3, 40000};
    // The values include both ends of the signed 24-bit range; 40000 above checks that currents
    // over 32767 do not turn negative.
    relay.m_anPowers = {-1, 2, -3, 4, 0x7FFFFF, -0x800000, 7, -8};
    m_metering->SetDemand(relay);
    CDemandValues demand;
    ASSERT_TRUE(ReadDemandMetering(m_link, demand).Succeeded());
    EXPECT_EQ(demand.m_Flags, 1);
    EXPECT_THAT((std::vector<int32_t>{demand.m_IA, demand.m_IB, demand.m_IC, demand.m_IN, demand.m_kWA, demand.m_kWB,
                                      demand.m_kWC, demand.m_kW3P, demand.m_kVARA, demand.m_kVARB, demand.m_kVARC,
                                      demand.m_kVAR3P}),
                ElementsAre(1, 2, 3, 40000, -1, 2, -3, 4, 0x7FFFFF, -0x800000, 7, -8));
}

TEST_F(MeteringTransferTest, PeakDemandDatesAndTheSetTheCallerChose)
{
    CMeteringDataSets::CPeaks minimum;
    minimum.m_nFlags = 1;
    // A peak is the value, then year, month, day, hour and minute. Years 79 and 80 stand on either
    // side of the century change, giving 2079 and 1980.
    minimum.m_aPeak[0] = {500, 3, 7, 14, 9, 5};
    minimum.m_aPeak[3] = {65535, 79, 12, 31, 23, 59};
    minimum.m_aPeak[4] = {0xFFFFFF, 80, 1, 2, 0, 0};
    minimum.m_aPeak[11] = {-5, 0, 2, 29, 12, 30};
    // The simulator keeps both sets, with different first values, so answering from the wrong one
    // would be noticed.
    m_metering->SetPeaks(false, minimum);
    CMeteringDataSets::CPeaks maximum;
    maximum.m_aPeak[0].m_nValue = 999;
    m_metering->SetPeaks(true, maximum);

    CPeakValues peaks;
    // The caller chooses the set through this field of the struct that also receives the results:
    // 0 sends command 5, 4 and 1 sends 5, 3.
    peaks.m_Maximum = 0;
    ASSERT_TRUE(ReadPeakDemand(m_link, peaks).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[0], ">" + CommandFrame({5, 4}));
    EXPECT_EQ(Frames(*m_sim)[1], "<" + DataFrame({0x00, 0x54, 0x00})) << "echo 0x54";
    EXPECT_EQ(peaks.m_Flags, 1);
    EXPECT_EQ(peaks.m_Peak[0].m_Value, 500);
    EXPECT_STREQ(peaks.m_Peak[0].m_Date, "07/14/2003");
    EXPECT_STREQ(peaks.m_Peak[0].m_Time, "09:05");
    // Entry 3 is a current and stays at 65535, whereas entry 4 is a power and is sign-extended
    // from 24 bits.
    EXPECT_EQ(peaks.m_Peak[3].m_Value, 65535);
    EXPECT_STREQ(peaks.m_Peak[3].m_Date, "12/31/2079");
    EXPECT_EQ(peaks.m_Peak[4].m_Value, -1) << "a power of FF FF FF is -1 kW";
    EXPECT_STREQ(peaks.m_Peak[4].m_Date, "01/02/1980");
    EXPECT_EQ(peaks.m_Peak[11].m_Value, -5);
    EXPECT_STREQ(peaks.m_Peak[11].m_Date, "02/29/2000");
    EXPECT_STREQ(peaks.m_Peak[11].m_Time, "12:30");

    m_sim->ClearLog();
    peaks.m_Maximum = 1;
    ASSERT_TRUE(ReadPeakDemand(m_link, peaks).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[0], ">" + CommandFrame({5, 3}));
    EXPECT_EQ(peaks.m_Peak[0].m_Value, 999);

    m_sim->AddFault({CRelaySim::EFault::Garbage, 5, 1000, 0, true}); // every reply of every attempt
    // The whole struct is compared byte by byte, so even one entry stored from a bad reply would
    // show.
    const CPeakValues before = peaks;
    EXPECT_FALSE(ReadPeakDemand(m_link, peaks).Succeeded());
    EXPECT_EQ(0, std::memcmp(&before, &peaks, sizeof peaks)) << "a garbled reply changes nothing";
}

TEST_F(MeteringTransferTest, PowerQualityMonitoring)
{
    // Blocks 0 to 2 are swells and 3 to 5 are sags. Block 1 gets month 13 and block 5 the year 99,
    // and the numbers that grow with the block index show mixed-up blocks.
    for (int block = 0; block < 6; ++block)
        CMeteringDataSets::SetPqmWorstCase(*m_sim, block,
                                           {uint8_t(10 + block), uint16_t(1000 + block), uint8_t(block + 1),
                                            uint8_t(block == 5 ? 99 : 4), uint8_t(block == 1 ? 13 : 12), 31, 23, 59, 58,
                                            uint8_t(0x40 + block)});
    // The stamp's second shares its word with the first worst-case block's counter and duration high byte.
    CMeteringDataSets::SetPqmResetStamp(*m_sim, {3, 3, 5, 13, 4, 0x0A03});
    CMeteringDataSets::SetPqmCounters(*m_sim, {1, 2, 3, 4, 5, 6, 7});

    CPqmMonitorReadings pqm;
    ASSERT_TRUE(ReadPqmMonitor(m_link, pqm).Succeeded());
    // The date fields hold eleven characters without a terminator, so the length has to be given;
    // reading them as C strings would run on.
    EXPECT_EQ(std::string(pqm.m_ResetDate, 11), "05-Mar-2003");
    // 2563 is 0x0A03: 0x0A is the counter 10 of block 0, and 0x03 the high byte of its duration
    // 1000 (0x03E8). The text 13:04:2563 is cut after eight characters.
    EXPECT_STREQ(pqm.m_ResetTime, "13:04:25") << "a second of 2563 is cut to fit the field";
    EXPECT_THAT(pqm.m_SwellCount, ElementsAre(10, 11, 12));
    EXPECT_THAT(pqm.m_SagCount, ElementsAre(13, 14, 15));
    const CPqmWorstValues& first = pqm.m_SwellWorst[0];
    EXPECT_EQ(std::string(first.m_Date, 11), "31-Dec-2004");
    EXPECT_STREQ(first.m_Time, "23:59:58");
    EXPECT_EQ(first.m_Duration, 1000);
    // The five values: bytes 6, 8, 10, 12 and 14 of the block, each times 256.
    EXPECT_THAT((std::vector<int32_t>{first.m_EventClass, first.m_OperType, first.m_PreEvCurrent, first.m_PreEvQuant,
                                      first.m_PostEvQuant}),
                ElementsAre(1 * 256, 12 * 256, 23 * 256, 58 * 256, 0x40 * 256));
    EXPECT_EQ(std::string(pqm.m_SwellWorst[1].m_Date, 11), "31-err-2004") << "month 13";
    // Block 5 is the third sag; its year 99 becomes 1999.
    EXPECT_EQ(std::string(pqm.m_SagWorst[2].m_Date, 11), "31-Dec-1999");
    EXPECT_THAT((std::vector<int32_t>{pqm.m_StampYear, pqm.m_StampMonth, pqm.m_StampDay, pqm.m_StampHour,
                                      pqm.m_StampMinute, pqm.m_StampSecond}),
                ElementsAre(1999, 12, 31, 23, 59, 58))
        << "the last block's stamp";
    EXPECT_THAT((std::vector<int32_t>{pqm.m_InterruptionMomentary, pqm.m_InterruptionSustained,
                                      pqm.m_InterruptionTemporary, pqm.m_OvervoltageCount, pqm.m_UndervoltageCount,
                                      pqm.m_HarmonicEventCount1, pqm.m_HarmonicEventCount2}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7));
    const auto frames = Frames(*m_sim);
    // These reads use command 1, 2, where the load measurements use 1, 1. The reset stamp is
    // requested first, and frame 2 is its address unit.
    EXPECT_EQ(frames[0], ">" + CommandFrame({1, 2}));
    EXPECT_EQ(frames[2], ">" + DataFrame({0x0A, 0x81, 8}));
}

TEST_F(MeteringTransferTest, PowerQualityFailureKeepsTheBlocksReadBefore)
{
    SetReadTimeout(20);
    for (int block = 0; block < 6; ++block)
        CMeteringDataSets::SetPqmWorstCase(*m_sim, block, {uint8_t(10 + block), 0, 0, 3, 1, 1, 0, 0, 0, 0});
    // The reset stamp (ACK and 7 units) and three worst-case blocks (ACK and 12 units each) are answered.
    m_sim->AddFault({CRelaySim::EFault::Silence, 8 + 3 * 13, 4});
    CPqmMonitorReadings pqm;
    // The markers sit in the first field that the failing block would fill and in a counter that
    // is read after all the blocks.
    pqm.m_SagCount[0] = -1;
    pqm.m_InterruptionMomentary = -1;
    const CTransferResult result = ReadPqmMonitor(m_link, pqm);
    // The stamp is transaction 1 and the swell blocks are 2 to 4, so the first sag block is 5.
    EXPECT_EQ(result.m_nTransaction, 5);
    EXPECT_THAT(pqm.m_SwellCount, ElementsAre(10, 11, 12));
    EXPECT_EQ(pqm.m_SagCount[0], -1);
    EXPECT_EQ(pqm.m_InterruptionMomentary, -1);
}

TEST(PqmTextTest, DatesAreElevenCharactersAndNeverRunPastTheirField)
{
    // Unlike the record stamps, the month is not reduced to its low four bits: 0x1C and 17 give
    // err, not Dec and Jan. The last row would print 65535-Jan-67435 and is cut after eleven
    // characters.
    const struct
    {
        int32_t m_nDay, m_nMonth, m_nYear;
        const char* m_pszDate;
    } rows[] = {{5, 3, 2003, "05-Mar-2003"},    {1, 0, 2000, "01-err-2000"},  {1, 13, 2000, "01-err-2000"},
                {1, 0x1C, 2000, "01-err-2000"}, {1, 17, 2000, "01-err-2000"}, {65535, 1, 67435, "65535-Jan-6"}};
    for (const auto& row : rows)
    {
        char field[12];
        std::memset(field, '#', sizeof field);
        // The buffer is one byte longer than the text, so its last byte tells whether the
        // formatter writes past eleven characters.
        FormatPqmDate(row.m_nDay, row.m_nMonth, row.m_nYear, field);
        EXPECT_EQ(std::string(field, 11), row.m_pszDate);
        EXPECT_EQ(field[11], '#') << "no terminator of its own";
    }
    char time[10];
    std::memset(time, '#', sizeof time);
    FormatPqmTime(255, 1, 2, time);
    // 255:01:02 is cut to eight characters, and here a terminator follows as the ninth byte. The
    // tenth byte must stay untouched.
    EXPECT_STREQ(time, "255:01:0");
    EXPECT_EQ(time[9], '#');
    // Two-digit years up to 79 belong to the 2000s and those from 80 to the 1900s.
    EXPECT_EQ(PqmYear(79), 2079);
    EXPECT_EQ(PqmYear(80), 1980);
}
} // namespace
