/*
 * Drives the port, UCA, DNP, power-quality and metering exports and checks both ends: the words
 * and commits at the simulated relay, and the record the caller gets back. The fixtures load a
 * library and install the relay's data sets, after which exports are bound to typed pointers. A
 * typical test sends a record, reads it into a second one holding marker values, then provokes a
 * refusal or a line fault. The markers show which fields an export leaves alone and what survives
 * a failure.
 */
#include "LibraryExportFixture.h"
#include "LibraryRows.h"

#include "platform/Archive.h"
#include "protocol/common/PortExports.h"
#include "protocol/common/ProtocolExports.h"
#include "protocol/kzr/MeteringExports.h"
#include "protocol/kzr/PqmSettingsExports.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "quorel/records/Communication.h"
#include "quorel/records/DNPParameters.h"
#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"
#include "quorel/records/PqmSettings.h"
#include "quorel/records/UCACommunication.h"
#include "tests/support/FrameText.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/MeteringDataSets.h"
#include "tools/relaysim/PortDataSets.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
// GetComm and SendComm, offered by both libraries.
class CommExportTest : public CLibraryExportFixture, public ::testing::WithParamInterface<CLibraryRow>
{
protected:
    CommExportTest() : CLibraryExportFixture(GetParam().m_pszName, GetParam().m_eFamily) {}
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_port = CPortDataSets::Install(*m_sim);
        m_pGetComm = BIND_EXPORT(m_library, GetComm);
        m_pSendComm = BIND_EXPORT(m_library, SendComm);
        // An assertion that fails inside the base SetUp returns only from that function, so this
        // one would carry on. Checking here stops the test before an unbound pointer is called.
        ASSERT_FALSE(HasFailure());
    }

    std::shared_ptr<CPortDataSets> m_port;
    decltype(&GetComm) m_pGetComm = nullptr;
    decltype(&SendComm) m_pSendComm = nullptr;
};

TEST_P(CommExportTest, ANewUnitAddressCarriesTheNextCommandFrame)
{
    CCommunication record;
    record.Initialize();
    record.m_strPassword = "ABCD";
    // Differs from address 1, at which the library starts, so the switch can be seen in the next
    // frame.
    record.m_nUnitAddress = 0x123;
    record.m_nIrigMode = 2;
    record.m_nSpare = 77;
    record.m_anParameter[9] = 9;
    ASSERT_EQ(m_pSendComm(&record), 1);
    EXPECT_EQ(m_sim->UnitAddress(), 0x123);

    // Clears the frames of the write, so that frame 0 below is the read command.
    m_sim->ClearLog();
    CCommunication back;
    // Markers: the read must leave both the password and the spare as the caller set them.
    back.m_strPassword = "kept";
    back.m_nSpare = -1;
    ASSERT_EQ(m_pGetComm(&back), 1);
    // No SetUnitAddress call comes between the write and this read, so the library itself took
    // over the new address after the write succeeded.
    EXPECT_EQ(Frames(*m_sim).at(0), ">" + CommandFrame({3, 1}, 0x123, GetParam().m_eFamily));
    EXPECT_EQ(back.m_nUnitAddress, 0x123);
    EXPECT_EQ(back.m_nFrontPortCode, 0x44);
    EXPECT_EQ(back.m_nIrigMode, 2);
    EXPECT_EQ(back.m_anParameter[9], 9);
    EXPECT_EQ(back.m_nSpare, -1) << "the spare is not moved";
    EXPECT_EQ(back.m_strPassword, "kept");
}

TEST_P(CommExportTest, FailuresKeepTheAddressAndTheRecord)
{
    SetReadTimeout(20);
    CCommunication record;
    record.Initialize();
    record.m_nUnitAddress = 0x2AB;
    // Three characters are one short of the accepted ABCD. The record is refused before anything
    // is sent, as the empty log shows.
    record.m_strPassword = "ABC";
    EXPECT_EQ(m_pSendComm(&record), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_EQ(m_pSendComm(nullptr), 0);
    EXPECT_EQ(m_pGetComm(nullptr), 0);

    // A relay that refuses the last unit fails the write in KzrProtocol; VyrProtocol takes any answer to that
    // unit, since the relay may already be listening at a new speed.
    if (GetParam().m_eFamily == ELinkFamily::Kzr)
    {
        // This password has the same length as ABCD, so it gets past the check that stopped ABC
        // and the failure comes from the exchange with the relay.
        record.m_strPassword = "WXYZ";
        EXPECT_EQ(m_pSendComm(&record), 0);
        // The refusal left the line out of step, and the proof read that would prove it would come garbled too:
        // the read below starts on a relay's line in step.
        ForgetLine();
    }
    m_sim->ClearLog();
    m_sim->AddFault({CRelaySim::EFault::Garbage, 0, 1000, 0, true}); // every attempt's first reply unit
    CCommunication kept;
    // The marker must survive, since a failed read may not store anything in the record.
    kept.m_nUnitAddress = 5;
    EXPECT_EQ(m_pGetComm(&kept), 0);
    EXPECT_EQ(kept.m_nUnitAddress, 5);
    // The read goes to address 1, not to the 0x2AB of the failed writes: the library takes a new
    // address only from a write that succeeded.
    EXPECT_EQ(Frames(*m_sim).at(0), ">" + CommandFrame({3, 1}, 1, GetParam().m_eFamily)) << "still the old address";
}

INSTANTIATE_TEST_SUITE_P(Libraries, CommExportTest, ::testing::ValuesIn(kLibraries), LibraryRowName);

// The KzrProtocol-only exports.
class KzrExportTest : public CLibraryExportFixture
{
protected:
    // Both data sets go onto one relay, so each test can bind whichever exports it needs. The
    // bindings are made in the tests, which check them for null first.
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_port = CPortDataSets::Install(*m_sim);
        m_metering = CMeteringDataSets::Install(*m_sim);
    }

    // Captures the message boxes the exports raise, so tests can check the wording, or that
    // nothing was shown.
    CScriptedMessageBoxes m_boxes;
    std::shared_ptr<CPortDataSets> m_port;
    std::shared_ptr<CMeteringDataSets> m_metering;
};

TEST_F(KzrExportTest, UcaSettingsRoundTripInTheRecordsDataAndReportTheirFailures)
{
    auto* send = BIND_EXPORT(m_library, SendUCASettings);
    auto* get = BIND_EXPORT(m_library, GetUCASettings);
    ASSERT_TRUE(send && get);
    CUCACommunication uca;
    CUCASettingsData& d = uca.m_data;
    const char title[] = "1 1 999 1";
    // Copies the nine characters without the terminator. std::copy converts element by element, so
    // this holds whatever the width of the title's elements, where memcpy would not.
    std::copy(title, title + 9, d.m_anApTitle);
    d.m_nAeQualifier = 3;
    std::strcpy(d.m_szAuthentication, "abcdefgh1234");
    // High and low bytes differ in both selectors, so swapped bytes or swapped words would show in
    // the relay's memory.
    d.m_awPSelector[0] = 0x0102;
    d.m_awPSelector[1] = 0x0304;
    // With the top bit set, this value would come back as -1 if it were sign-extended on the way.
    d.m_awNsap[11] = 0xFFFF;
    const uint8_t mac[8] = {0x00, 0x20, 0x4A, 0x10, 0x20, 0x30, 0, 0};
    std::memcpy(d.m_abMacAddress, mac, sizeof mac);
    d.m_dwClnpLifetime = 30000;
    d.m_nMaxSduSize = 8222;
    d.m_abIpAddress[0] = 192;
    d.m_abGooseOutAddress[7] = 0xEE;
    // The exports take the settings as a plain int32_t pointer, so they are given the address of
    // the data block inside the record, not of the record itself.
    int32_t* settings = reinterpret_cast<int32_t*>(&uca.m_data);
    ASSERT_EQ(send(settings, "ABCD"), 1);
    // Image bytes 72-73 are the first selector value, 74-75 the second.
    EXPECT_EQ(m_sim->Word(0x0C85 + 36), 0x0102);
    EXPECT_EQ(m_sim->Word(0x0C85 + 37), 0x0304);
    // Word 26 holds image bytes 52 and 53, with the earlier character in the high byte: 'a' and
    // 'b' make 0x6162.
    EXPECT_EQ(m_sim->Word(0x0C85 + 26), ('a' << 8) | 'b') << "the authentication as its bytes";

    CUCACommunication back;
    ASSERT_EQ(get(reinterpret_cast<int32_t*>(&back.m_data)), 1);
    // Comparing the whole block also covers the fields this test left unset.
    EXPECT_EQ(0, std::memcmp(&back.m_data, &uca.m_data, sizeof uca.m_data));
    EXPECT_STREQ(back.m_data.m_szAuthentication, "abcdefgh1234");
    EXPECT_EQ(back.m_data.m_awNsap[11], 0xFFFF);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());

    // Five characters, a null password and null settings are each refused quietly; a message
    // appears only once an exchange with the relay has gone wrong.
    EXPECT_EQ(send(settings, "ABCDE"), 0);
    EXPECT_EQ(send(settings, nullptr), 0);
    EXPECT_EQ(send(nullptr, "ABCD"), 0);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty()) << "a refused password shows nothing";

    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 46, 4}); // the second block goes unanswered
    EXPECT_EQ(send(settings, "ABCD"), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Failed in 2nd message"));
    // The relay keeps listing commits across calls, so the single entry belongs to the first send.
    // The one that broke off at its second block added none.
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrUca)) << "no second commit";
}

TEST_F(KzrExportTest, DnpParametersRoundTripInTheRecordsBlock)
{
    auto* send = BIND_EXPORT(m_library, SendDNP_ParamSettings);
    auto* get = BIND_EXPORT(m_library, GetDNP_ParamSettings);
    ASSERT_TRUE(send && get);
    CDNPParameters dnp;
    dnp.Initialize();
    dnp.m_nParams[0] = 2;
    dnp.m_nParams[26] = 2;
    // The parameter array is passed directly, so the export has no access to the record's other
    // fields by name; the range rows checked below must stay at zero.
    ASSERT_EQ(send(dnp.m_nParams, "ABCD"), 1);
    CDNPParameters back;
    ASSERT_EQ(get(back.m_nParams), 1);
    EXPECT_THAT(back.m_nParams, ElementsAreArray(dnp.m_nParams));
    EXPECT_THAT(back.m_nRangeRows, ::testing::Each(0)) << "only the parameter block moves";

    // The length of this password is right, so the refusal comes from the relay and is reported in
    // a box naming the step, unlike a password of the wrong length.
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4});
    EXPECT_EQ(send(dnp.m_nParams, "ABCD"), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Failed in WritePassword"));
}

TEST_F(KzrExportTest, PqmSettingsRoundTripLeavingIndexFieldsAndTexts)
{
    auto* send = BIND_EXPORT(m_library, SendPQMSettings);
    auto* get = BIND_EXPORT(m_library, GetPQMSettings);
    ASSERT_TRUE(send && get);
    CPqmSettings pqm;
    pqm.Initialize();
    pqm.m_Password = "ABCD";
    pqm.m_UnitsEnabled = CPqmSettings::kAllUnits;
    // Not every value survives the trip: 110 goes out as code 4, and code 4 is read back as 100.
    pqm.m_SagInstTimeMax = 110; // travels as 4, comes back as 100
    pqm.m_THDWindowType = 1;
    pqm.m_DemandInterval = 3;
    pqm.m_InitialPeakCurrent = 1600;
    ASSERT_EQ(send(&pqm), 1);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrPowerQuality));

    CPqmSettings back;
    back.Initialize();
    back.m_Password = "WXYZ";
    // Index fields and texts are not part of what the relay holds. These markers show that the
    // read leaves them to the caller.
    back.m_SagInstTimeMaxIndex = 999;
    back.m_DemandIntervalText[0] = "kept";
    ASSERT_EQ(get(&back), 1);
    EXPECT_EQ(back.m_UnitsEnabled, CPqmSettings::kAllUnits);
    EXPECT_EQ(back.m_SagInstTimeMax, 100);
    EXPECT_EQ(back.m_THDWindowType, 1);
    EXPECT_EQ(back.m_DemandInterval, 3);
    EXPECT_EQ(back.m_InitialPeakCurrent, 1600);
    EXPECT_EQ(back.m_SwellTempTimeMax, 3);
    EXPECT_EQ(back.m_Password, "WXYZ");
    EXPECT_EQ(back.m_SagInstTimeMaxIndex, 999);
    EXPECT_EQ(back.m_DemandIntervalText[0], "kept");

    pqm.m_Password = "ABC";
    // Clears the earlier traffic, so the empty log below speaks only for the short password and
    // the null record.
    m_sim->ClearLog();
    EXPECT_EQ(send(&pqm), 0);
    EXPECT_EQ(send(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty()) << "the power-quality exports show no message";
}

// The record as Initialize leaves it goes out as these words (the last one always 0) and comes back whole; the
// temporary time maxima keep their raw 3 both ways.
TEST_F(KzrExportTest, PqmSettingsDefaultsGoOutAsTheirWordsAndComeBackUnchanged)
{
    // Serialises a record to bytes, so two records can be compared in every stored value at once,
    // including fields added to Serialize later.
    auto StoreBytes = [](CPqmSettings& record)
    {
        CArchive ar(CArchive::store);
        record.Serialize(ar);
        return ar.TakeBuffer();
    };
    auto* send = BIND_EXPORT(m_library, SendPQMSettings);
    auto* get = BIND_EXPORT(m_library, GetPQMSettings);
    ASSERT_TRUE(send && get);
    CPqmSettings pqm;
    pqm.Initialize();
    pqm.m_Password = "ABCD";
    ASSERT_EQ(send(&pqm), 1);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrPowerQuality));
    // The 27 words the default record must produce, in order from 0x1085 to 0x109F. Word 4, for
    // example, is 0x001E, which is 30, and word 16 is 0x003C, which is 60.
    const uint16_t kDefaultWords[] = {0x0000, 0x000A, 0x0002, 0x000A, 0x001E, 0x000A, 0x0003, 0x0064, 0x0002,
                                      0x0064, 0x001E, 0x0064, 0x0003, 0x0000, 0x0032, 0x0003, 0x003C, 0x000A,
                                      0x0001, 0x0064, 0x0001, 0x0032, 0x0032, 0x0000, 0x0001, 0x0000, 0x0000};
    for (size_t i = 0; i < std::size(kDefaultWords); ++i)
        EXPECT_EQ(m_sim->Word(uint16_t(0x1085 + i)), kDefaultWords[i]) << "word " << i;

    CPqmSettings back;
    back.Initialize();
    // Moves four fields away from their defaults first. Otherwise the comparison below could pass
    // for these fields even if the read stored nothing.
    back.m_SwellTempTimeMax = 600;
    back.m_SagTempTimeMax = 600;
    back.m_InitialPeakCurrent = 1600;
    back.m_UnitsEnabled = CPqmSettings::kAllUnits;
    ASSERT_EQ(get(&back), 1);
    // The read does not touch the password, so it is copied over by hand; the byte comparison is
    // then about the values that travelled.
    back.m_Password = pqm.m_Password;
    EXPECT_EQ(StoreBytes(back), StoreBytes(pqm)) << "every stored value as sent";
    EXPECT_EQ(back.m_SwellTempTimeMax, 3);
    EXPECT_EQ(back.m_SagTempTimeMax, 3);

    // All units, the profile window and the 60-minute interval: word 0 and word 25.
    pqm.m_UnitsEnabled = CPqmSettings::kAllUnits;
    pqm.m_THDWindowType = 1;
    pqm.m_DemandInterval = 3;
    ASSERT_EQ(send(&pqm), 1);
    // Seven units give the seven low bits, 0x007F, where the default record sent 0.
    EXPECT_EQ(m_sim->Word(0x1085), 0x007F);
    // The window type and the demand interval share this word: 1 and 3 together give 0x0007, where
    // the defaults gave 0.
    EXPECT_EQ(m_sim->Word(0x1085 + 25), 0x0007);
}

TEST_F(KzrExportTest, LoadValuesKeepWhatAFailedLaterStepDidNotReach)
{
    auto* getLoad = BIND_EXPORT(m_library, GetLoadMeterVals);
    auto* getCurrents = BIND_EXPORT(m_library, GetLoadMeterCurrs);
    ASSERT_TRUE(getLoad && getCurrents);
    CMeteringDataSets::CLoad relay;
    // Chosen to be recognisable after decoding: the current arrives as 321, the power keeps its
    // negative sign, and 0x5F, which is 95, becomes a factor of 0.95 marked as leading.
    relay.m_anCurrents[0] = 321;
    relay.m_anPowers[0] = -2;
    relay.m_nPowerFactor = 0x5F;
    m_metering->SetLoad(relay);
    // The raw 1500 reads back as 1.5 amps, a thousandth of it, while the angle of 30 is taken
    // unchanged.
    CMeteringDataSets::SetMeasurement(*m_sim, CMeteringDataSets::kSensitiveEarthAddress, 1500, 30);

    CMeteringLoad load;
    load.m_RelayType = 3;
    load.m_Firmware = 5.2f;
    load.m_VTConnection = 0;
    // Holds a marker because the expected reading is 0: without it, a value that was read could
    // not be told from one left untouched.
    load.m_3kV0 = -9.0f;
    ASSERT_EQ(getLoad(&load), 1);
    EXPECT_EQ(load.m_IA, 321);
    EXPECT_EQ(load.m_kWA, -2);
    EXPECT_FLOAT_EQ(load.m_PowerFactor, 0.95f);
    EXPECT_EQ(load.m_Leading, 1);
    EXPECT_FLOAT_EQ(load.m_SEAmps, 1.5f);
    EXPECT_EQ(load.m_SEAngle, 30);
    EXPECT_FLOAT_EQ(load.m_3kV0, 0.0f) << "read from 0x01A1, where the relay holds nothing";
    EXPECT_EQ(load.m_RelayType, 3);
    EXPECT_FLOAT_EQ(load.m_Firmware, 5.2f);

    SetReadTimeout(20);
    // Changes the relay's first current, so a value stored by the failing call can be told from
    // the 321 of the call before.
    relay.m_anCurrents[0] = 654;
    m_metering->SetLoad(relay);
    m_sim->AddFault({CRelaySim::EFault::Silence, 35, 4}); // the read at 0x0190 goes unanswered
    load.m_SEAmps = -9.0f;
    EXPECT_EQ(getLoad(&load), 0);
    // Each step stores its values as soon as it has them, so a failure returns 0 but leaves a mix:
    // new currents beside the old earth reading. Callers must not take 0 to mean an unchanged
    // record.
    EXPECT_EQ(load.m_IA, 654) << "the first step's values stay";
    EXPECT_FLOAT_EQ(load.m_SEAmps, -9.0f);

    m_metering->SetLoadCurrents({1, 2, 3, 4});
    ASSERT_EQ(getCurrents(&load), 1);
    EXPECT_EQ(load.m_IN, 4);
    EXPECT_EQ(getLoad(nullptr), 0);
}

TEST_F(KzrExportTest, DemandAndPeaksAreAllOrNothing)
{
    auto* getDemand = BIND_EXPORT(m_library, GetDemandVals);
    auto* getPeaks = BIND_EXPORT(m_library, GetPeakVals);
    ASSERT_TRUE(getDemand && getPeaks);
    CMeteringDataSets::CDemand relay;
    // Powers travel in 24 bits: 0xFFFFFF has its sign bit set and has to come back as -1, not
    // 16777215.
    relay.m_anPowers[7] = 0xFFFFFF;
    m_metering->SetDemand(relay);
    CMeteringDemand demand;
    ASSERT_EQ(getDemand(&demand), 1);
    EXPECT_EQ(demand.m_kVAR3P, -1);

    CMeteringDataSets::CPeaks peaks;
    // The value, then year, month, day, hour and minute. Year 79 becomes 2079, which gives
    // 06/30/2079 and 07:08.
    peaks.m_aPeak[5] = {-300, 79, 6, 30, 7, 8};
    m_metering->SetPeaks(true, peaks);
    CPeakData peak;
    peak.m_Maximum = 1;
    ASSERT_EQ(getPeaks(&peak), 1);
    EXPECT_EQ(peak.m_Peak[CPeakData::kkWB].m_Value, -300);
    EXPECT_STREQ(peak.m_Peak[CPeakData::kkWB].m_Date, "06/30/2079");
    EXPECT_STREQ(peak.m_Peak[CPeakData::kkWB].m_Time, "07:08");
    EXPECT_EQ(peak.m_Maximum, 1);

    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 3, 4, 0, true});
    // Set after the successful read, so it reveals any partial store. Unlike the load values,
    // demand must stay entirely as it was when the reply is missing.
    demand.m_IA = 42;
    EXPECT_EQ(getDemand(&demand), 0);
    EXPECT_EQ(demand.m_IA, 42);
    EXPECT_EQ(demand.m_kVAR3P, -1);
    // The peaks get a fault of their own, and the date from the earlier read has to survive along
    // with the marker in the flags.
    m_sim->AddFault({CRelaySim::EFault::Silence, 3, 4, 0, true});
    peak.m_Flags = 7;
    EXPECT_EQ(getPeaks(&peak), 0);
    EXPECT_EQ(peak.m_Flags, 7);
    EXPECT_STREQ(peak.m_Peak[CPeakData::kkWB].m_Date, "06/30/2079");
}

TEST_F(KzrExportTest, PowerQualityMonitoringFillsTheRecordsTexts)
{
    auto* getPqm = BIND_EXPORT(m_library, GetMonitorPQMVals);
    ASSERT_TRUE(getPqm);
    // Each block carries its own number as its count. Blocks 0 to 2 then appear as the swell
    // counts and 3 to 5 as the sag counts, so a block stored in the wrong place is noticed.
    for (int block = 0; block < 6; ++block)
        CMeteringDataSets::SetPqmWorstCase(*m_sim, block, {uint8_t(block), 500, 2, 3, 3, 5, 1, 2, 3, 9});
    // Year 3, month 3, day 5 and 13:04:00 become the texts 05-Mar-2003 and 13:04:00.
    CMeteringDataSets::SetPqmResetStamp(*m_sim, {3, 3, 5, 13, 4, 0});
    // Descending values tie each counter to its position: the first, 7, is the momentary
    // interruptions and the last, 1, the second harmonic count.
    CMeteringDataSets::SetPqmCounters(*m_sim, {7, 6, 5, 4, 3, 2, 1});

    CPQMMonitorValues pqm;
    pqm.m_RelayType = 4;
    pqm.m_Firmware = 5.41f;
    ASSERT_EQ(getPqm(&pqm), 1);
    // Compares exactly the eleven characters of the date, so the check does not rely on a
    // terminator after them.
    EXPECT_EQ(std::string(pqm.m_ResetDate, 11), "05-Mar-2003");
    EXPECT_STREQ(pqm.m_ResetTime, "13:04:00");
    EXPECT_EQ(std::string(pqm.m_SagWorst[2].m_Date, 11), "05-Mar-2003");
    EXPECT_STREQ(pqm.m_SagWorst[2].m_Time, "01:02:03");
    EXPECT_EQ(pqm.m_SagWorst[2].m_Duration, 500);
    // The 2 given as each block's third value comes back as 512, which is 2 * 256, so it sits in
    // the high byte.
    EXPECT_EQ(pqm.m_SagWorst[2].m_EventClass, 512);
    EXPECT_THAT(pqm.m_SwellCount, ElementsAre(0, 1, 2));
    EXPECT_THAT(pqm.m_SagCount, ElementsAre(3, 4, 5));
    EXPECT_EQ(pqm.m_InterruptionMomentary, 7);
    EXPECT_EQ(pqm.m_HarmonicEventCount2, 1);
    EXPECT_EQ(pqm.m_RelayType, 4);
    EXPECT_EQ(getPqm(nullptr), 0);
}
} // namespace
