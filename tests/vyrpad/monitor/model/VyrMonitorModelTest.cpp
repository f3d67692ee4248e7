/*
 * Checks the windowless models of the metering and acquisition windows, along with the poll list
 * and the control commands. A screen is given a text lookup, reads the fake relay in Initialize,
 * Refresh or Update, and leaves texts and enabled states by control number, which the tests then
 * query. Relay type and mode word together decide which record is read, which controls are greyed
 * and what the heading says, so both are set before a screen reads. Many tests fill a record with
 * values that reveal their own index, so that a control wired to the wrong element shows a wrong
 * number.
 */
#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/monitor/model/AcquisitionStatusScreen.h"
#include "vyrpad/monitor/model/DemandValuesScreen.h"
#include "vyrpad/monitor/model/DifferentialValuesScreen.h"
#include "vyrpad/monitor/model/LoadValuesScreen.h"
#include "vyrpad/monitor/model/MaxMinDemandScreen.h"
#include "vyrpad/monitor/model/MeteringHeading.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/monitor/model/MonitorPollList.h"

#include "resources/vyrpad/Resource.h"

#include "tests/support/FakeVyrMonitorRelay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The rules of the VYR monitor windows and control commands, without windows: the poll list, the metering
// windows' texts and enabled states, the acquisition status texts and the control commands' messages.

namespace
{
using namespace vyr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The plug-in's texts by number, as the table holds the ones these rules use.
std::string Texts(unsigned nID)
{
    // Heading texts keep their %ld for FormatHeading to fill in. A number not listed gives "?", so
    // a rule that asks for an unexpected text fails in the comparison and shows it.
    switch (nID)
    {
    case IDS_DOWNLOAD_SUCCESSFUL:
        return "Download to the relay was successful.";
    case IDS_TRIP_FAILED:
        return "Send trip command failed";
    case IDS_RESET_TARGETS_FAILED:
        return "ResetTargets/Sealed In Alarm Failed!";
    case IDS_RESET_DEMAND_FAILED:
        return "Reset Max/Min Demand Failed!";
    case IDS_NOT_ONLINE:
        return "Currently Not Online.";
    case IDS_WCAP_STATUS_FAILED:
        return "Failed to Get Waveform Capture Status!";
    case IDS_HEADING_WYE:
        return "WINDING %ld, WYE CONNECT VT";
    case IDS_HEADING_DELTA:
        return "WINDING %ld, DELTA CONNECT VT";
    case IDS_HEADING_METER_WYE:
        return "METER MODE: WINDING %ld, WYE CONNECTED VT'S";
    case IDS_HEADING_METER_DELTA:
        return "METER MODE: WINDING %ld, DELTA CONNECTED VT'S";
    case IDS_HEADING_WINDING:
        return "WINDING %ld";
    case IDS_HEADING_METER_LOAD:
    case IDS_HEADING_METER_DEMAND:
        return "METER MODE: WINDING %ld";
    default:
        return "?";
    }
}

// --- the poll list ---

int A, B, C; // three windows, by address

// Reads ids by position, so the result also shows the order in which the windows will take their
// turns.
std::vector<int> Ids(const CMonitorPollList& list)
{
    std::vector<int> ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.push_back(list.GetId(i));
    return ids;
}

TEST(MonitorPollList, AnEmptyListRefreshesNothingAndKeepsItsPosition)
{
    CMonitorPollList list;
    // An empty list answers with null, which a caller has to test for before refreshing.
    EXPECT_EQ(list.NextMonitor(), nullptr);
    EXPECT_EQ(list.GetNextIndex(), 0);
}

TEST(MonitorPollList, TicksGoRoundTheListInTurn)
{
    CMonitorPollList list;
    list.AddMonitor(&A, 248);
    list.AddMonitor(&B, 249);
    list.AddMonitor(&C, 250);
    std::vector<void*> refreshed;
    for (int n = 0; n < 4; ++n)
    {
        // NextMonitor looks without moving and Advance moves, so both are needed for a tick. After
        // C the index wraps from 2 to 0, which makes the fourth window A again.
        refreshed.push_back(list.NextMonitor());
        list.Advance();
    }
    EXPECT_THAT(refreshed, ElementsAre(&A, &B, &C, &A));
}

TEST(MonitorPollList, ClosingAWindowMovesTheOnesBehindItDown)
{
    // next index before, then the window refreshed next after closing A
    struct Case
    {
        int nNextBefore;
        int nNextAfter;
        void* pNext;
    };
    // A, B and C sit at 0, 1 and 2, and A is taken out. A next index of 2 is past the end of the
    // two left, so it returns to 0, B. An index of 1 stays and now means C, which moved down; 0
    // stays and now means B.
    for (const Case& c : {Case{2, 0, &B}, Case{1, 1, &C}, Case{0, 0, &B}})
    {
        CMonitorPollList list;
        list.AddMonitor(&A, 248);
        list.AddMonitor(&B, 249);
        list.AddMonitor(&C, 250);
        for (int n = 0; n < c.nNextBefore; ++n)
            list.Advance();
        ASSERT_TRUE(list.RemoveMonitor(248));
        EXPECT_THAT(Ids(list), ElementsAre(249, 250));
        EXPECT_EQ(list.GetNextIndex(), c.nNextAfter) << "next index " << c.nNextBefore;
        EXPECT_EQ(list.NextMonitor(), c.pNext) << "next index " << c.nNextBefore;
    }
}

TEST(MonitorPollList, HoldsEachIdOnceAndAtMostTenWindows)
{
    CMonitorPollList list;
    list.AddMonitor(&A, 248);
    // The id is already listed, so this call is ignored: the entry keeps its first window, &A.
    list.AddMonitor(&B, 248);
    EXPECT_THAT(Ids(list), ElementsAre(248));
    EXPECT_EQ(list.FindMonitor(248), &A);
    // Id 248 fills one place, so nine of these twelve fit, 300 to 308, and 309 is the first one
    // refused.
    int windows[12];
    for (int i = 0; i < 12; ++i)
        list.AddMonitor(&windows[i], 300 + i);
    EXPECT_EQ(list.GetCount(), CMonitorPollList::kMaxMonitors);
    EXPECT_EQ(list.FindMonitor(309), nullptr) << "the eleventh is not taken";
    // Removing an unknown id returns false and must leave the count alone, even when the list is
    // full.
    EXPECT_FALSE(list.RemoveMonitor(251)) << "an id not listed";
    EXPECT_EQ(list.GetCount(), CMonitorPollList::kMaxMonitors);
}

TEST(MonitorPollList, AWindowClosedAndOpenedAgainIsListedOnceAtTheEnd)
{
    CMonitorPollList list;
    list.AddMonitor(&A, 248);
    list.AddMonitor(&B, 249);
    // Removal really drops the entry, so the next AddMonitor is not taken for a duplicate and goes
    // behind 249.
    ASSERT_TRUE(list.RemoveMonitor(248));
    list.AddMonitor(&A, 248);
    EXPECT_THAT(Ids(list), ElementsAre(249, 248));
}

// --- the heading rule ---

TEST(MeteringHeading, TheWindingComesFromTheModeWordOnLineAndFromTheRelayOffLine)
{
    struct Case
    {
        int32_t nModeWord;
        bool bConnected;
        bool bThreeWindings;
        int nWinding;
    };
    // The low two bits plus one give the winding: 0x0D is 1101 in binary, so its 01 names winding
    // 2 and the higher bits play no part. Off line a word of 0 gives the last winding, 2 or 3 by
    // the relay, but a word of 2 still gives 3.
    for (const Case& c : {Case{0, true, false, 1}, Case{2, true, true, 3}, Case{0x0D, true, false, 2},
                          Case{0, false, false, 2}, Case{0, false, true, 3}, Case{2, false, false, 3}})
        EXPECT_EQ(MeteringWinding(c.nModeWord, c.bConnected, c.bThreeWindings), c.nWinding)
            << c.nModeWord << " " << c.bConnected << " " << c.bThreeWindings;
    EXPECT_EQ(FormatHeading(Texts, IDS_HEADING_METER_DELTA, 2), "METER MODE: WINDING 2, DELTA CONNECTED VT'S");
}

// --- Load Values ---

class LoadValuesTest : public ::testing::Test
{
protected:
    // The type is set before Initialize because it decides which reads are made and which controls
    // are live. Initialize reads at once, so a test must fill the relay's records before calling
    // Open.
    CLoadValuesScreen& Open(int nRelayType)
    {
        m_relay.m_nRelayType = nRelayType;
        m_screen.Initialize(m_relay);
        return m_screen;
    }
    std::string Text(int nID) const { return m_screen.Screen().GetText(nID); }
    bool Enabled(int nID) const { return m_screen.Screen().IsEnabled(nID); }

    CFakeVyrMonitorRelay m_relay;
    CLoadValuesScreen m_screen{Texts};
};

TEST_F(LoadValuesTest, ATwoWindingRelayShowsItsCurrentsAndLeavesWindingThreeEmptyAndGrey)
{
    // The magnitude is 100 + i and the angle -i, so a text tells which element it came from: "107"
    // is element 7, the first of winding two, since a winding has seven entries.
    for (int i = 0; i < 14; ++i)
        m_relay.m_load.m_aCurrent[i] = {100 + i, -i};
    m_relay.m_load.m_nModeWord = 1;
    Open(2);
    EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrLoadMeterVals"));
    EXPECT_EQ(Text(2300), "100  "); // IA-1
    EXPECT_EQ(Text(2320), "-6  ");  // I2-1's angle
    EXPECT_EQ(Text(2372), "107  "); // IA-2
    EXPECT_EQ(Text(2385), "-13  "); // I2-2's angle
    // These controls must be blank as well as grey; a "0" would look like a measured current.
    for (int nID : {2400, 2413, 4000, 4001, 4060, 4070})
    {
        EXPECT_FALSE(Enabled(nID)) << nID;
        EXPECT_EQ(Text(nID), "") << nID;
    }
    EXPECT_EQ(Text(3998), "METER MODE: WINDING 2, WYE CONNECTED VT'S");
    EXPECT_FALSE(Enabled(2307)) << "no voltage inputs";
    EXPECT_FALSE(Enabled(3461));
    // A hold taken for the read has been released by the time Initialize returns, so the link is
    // free again.
    EXPECT_EQ(m_relay.m_nHolds, 0);
}

TEST_F(LoadValuesTest, AThreeWindingRelayShowsEachWindingsPhaseAndSequenceCurrentsAndTheGroundCurrent)
{
    CVyrMeteringLoad3& r = m_relay.m_load3;
    // Phase currents come in fours, A, B, C and N, and sequence currents in threes, winding after
    // winding. IA-3 is therefore phase element 8 and shows 18.
    for (int i = 0; i < 12; ++i)
    {
        r.m_alPhaseMagnitude[i] = 10 + i;
        r.m_anPhaseAngle[i] = 20 + i;
    }
    // The window puts a winding's three sequence currents after its four phase currents, though
    // they are stored apart. I2-2 is sequence element 3 + 2 = 5 and shows 45; the angle of I2-3 is
    // element 8 and shows 68.
    for (int i = 0; i < 9; ++i)
    {
        r.m_alSequenceMagnitude[i] = 40 + i;
        r.m_anSequenceAngle[i] = 60 + i;
    }
    r.m_lGroundMagnitude = 77;
    r.m_nGroundAngle = 78;
    Open(3);
    // A single call is expected: type 3 has no voltage inputs, so the voltages are not read.
    EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrLoadMeterVals3"));
    EXPECT_EQ(Text(2303), "13  "); // IN-1
    EXPECT_EQ(Text(2304), "40  "); // I0-1
    EXPECT_EQ(Text(2372), "14  "); // IA-2
    EXPECT_EQ(Text(2378), "45  "); // I2-2
    EXPECT_EQ(Text(2400), "18  "); // IA-3
    EXPECT_EQ(Text(2413), "68  "); // I2-3's angle
    EXPECT_EQ(Text(4000), "77  ");
    EXPECT_EQ(Text(4001), "78  ");
    EXPECT_TRUE(Enabled(4060));
}

TEST_F(LoadValuesTest, DeltaTransformersBlankThePerPhasePowersAndMegaUnitsScaleTheEnergies)
{
    CVyrMeteringLoad& r = m_relay.m_load;
    // The winding bits are zero, so the heading names winding 1.
    r.m_nModeWord = 0x04 | 0x08; // delta, mega units
    r.m_alPower[12] = 345;       // kW-3P
    r.m_alPower[14] = 12345;     // kWHr-3P
    r.m_alPower[15] = 7;         // kVarHr-3P
    r.m_afPhaseVoltage[0] = 7.2f;
    r.m_fFrequency = 60.0f;
    r.m_fPowerFactor = 0.95f;
    r.m_bLeading = 1;
    Open(4);
    EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrLoadMeterVals", "GetVyrLoadMeterVolts"));
    EXPECT_EQ(Text(3998), "METER MODE: WINDING 1, DELTA CONNECTED VT'S");
    // On delta connected transformers the per-phase powers and energies are greyed and hold five
    // spaces, while the three-phase totals checked below stay visible.
    for (int nID : {2328, 2329, 2330, 2332, 2333, 2334, 2344, 2345, 2346, 2348, 2349, 2350})
    {
        EXPECT_FALSE(Enabled(nID)) << nID;
        EXPECT_EQ(Text(nID), "     ") << nID;
    }
    EXPECT_EQ(Text(2331), "345  ");
    // In mega units an energy is divided by 1000 and shown with three decimals: 12345 gives 12.345
    // and 7 gives 0.007. The power kW-3P is not scaled and stays 345.
    EXPECT_EQ(Text(2335), "12.345  ");
    EXPECT_EQ(Text(2351), "0.007  ");
    EXPECT_EQ(Text(3441), "MegaWatt-Hours");
    EXPECT_EQ(Text(3445), "MWHr-3P");
    EXPECT_EQ(Text(3455), "MVarHr-3P");
    EXPECT_EQ(Text(2307), "7.20  ");
    EXPECT_EQ(Text(2354), "60.00  ");
    EXPECT_EQ(Text(2355), "0.95  ");
    EXPECT_EQ(Text(3461), "Leading");
    EXPECT_EQ(Text(3427), "kVan");
}

TEST_F(LoadValuesTest, WyeTransformersShowThePerPhaseValuesInKiloUnits)
{
    m_relay.m_load.m_alPower[0] = 11;    // kW-A
    // Without 0x08 in the mode word the energy is shown whole, as 12345, and its label keeps the
    // kilo prefix.
    m_relay.m_load.m_alPower[9] = 12345; // kVarHr-A
    Open(5);
    EXPECT_TRUE(Enabled(2328));
    EXPECT_EQ(Text(2328), "11  ");
    EXPECT_EQ(Text(2348), "12345  ");
    EXPECT_EQ(Text(3441), "kiloWatt-Hours");
    EXPECT_EQ(Text(3452), "kVarHr-A");
    EXPECT_EQ(Text(3461), "Lagging");
}

TEST_F(LoadValuesTest, OffLineNothingIsReadAndTheHeadingNamesTheRelaysLastWinding)
{
    // The link is taken down before the screen opens, so the window is built from the relay type
    // and empty records.
    m_relay.m_bConnected = false;
    Open(3);
    EXPECT_THAT(m_relay.m_calls, IsEmpty());
    EXPECT_EQ(Text(3998), "METER MODE: WINDING 3, WYE CONNECTED VT'S");
    // An unread record shows as zero here, unlike the blank texts of a winding that the relay does
    // not have.
    EXPECT_EQ(Text(2300), "0  ");
}

TEST_F(LoadValuesTest, AFailedReadShowsWhatTheRecordHolds)
{
    m_relay.m_load.m_aCurrent[0].m_lMagnitude = 250;
    Open(2);
    m_relay.m_nResult = 0;
    // The relay now offers 999 but the read fails, so the screen must go on showing the 250 it
    // holds from opening.
    m_relay.m_load.m_aCurrent[0].m_lMagnitude = 999;
    m_screen.Refresh(m_relay);
    EXPECT_EQ(Text(2300), "250  ");
}

TEST(LoadValuesHeading, ARelayOfTypeZeroNamesOnlyTheMeteringWinding)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 0;
    // 0x05 is 0x04 with 0x01: the low bits name winding 2, and the delta bit is set but must not
    // appear in this type's heading.
    relay.m_load.m_nModeWord = 0x05;
    CLoadValuesScreen screen(Texts);
    screen.Initialize(relay);
    EXPECT_EQ(screen.Screen().GetText(3998), "METER MODE: WINDING 2");
}

// --- Demand Values ---

TEST(DemandValues, ShowsTheCurrentAndPowerDemandsWithTheRelayTypeStoredBeforeTheRead)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 4;
    relay.m_demand.m_alCurrentDemand[0] = 120;
    relay.m_demand.m_alPowerDemand[3] = 900; // kW-3P
    relay.m_demand.m_nModeWord = 1;
    CDemandValuesScreen screen(Texts);
    screen.Initialize(relay);
    // The fake notes the relay type found in the record when the read is requested, so it must be
    // stored there first.
    EXPECT_EQ(relay.m_nDemandRelayType, 4);
    EXPECT_EQ(screen.Screen().GetText(2356), "120  ");
    // Power demand n is shown in control 2360 + n, so element 3 goes to 2363.
    EXPECT_EQ(screen.Screen().GetText(2363), "900  ");
    EXPECT_EQ(screen.Screen().GetText(3998), "WINDING 2, WYE CONNECT VT");
    EXPECT_TRUE(screen.Screen().IsEnabled(2360));
}

TEST(DemandValues, DeltaTransformersLeaveOnlyTheThreePhaseTotals)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 5;
    // 0x06 is 0x04, delta, with 2 in the low bits, which names winding 3.
    relay.m_demand.m_nModeWord = 0x06;
    relay.m_demand.m_alPowerDemand[0] = 5;
    relay.m_demand.m_alPowerDemand[7] = 66;
    CDemandValuesScreen screen(Texts);
    screen.Initialize(relay);
    const CMonitorScreen& s = screen.Screen();
    EXPECT_EQ(s.GetText(3998), "WINDING 3, DELTA CONNECT VT");
    for (int nID : {2369, 2370, 2371, 2360, 2361, 2362, 2374, 2375, 2376, 2364, 2365, 2366})
        EXPECT_FALSE(s.IsEnabled(nID)) << nID;
    // The relay did send 5 for this phase; it must be covered by blanks and not shown.
    EXPECT_EQ(s.GetText(2360), "      ");
    EXPECT_TRUE(s.IsEnabled(2372));
    // Element 7 is a three-phase total, in control 2360 + 7, and stays visible with delta
    // transformers.
    EXPECT_EQ(s.GetText(2367), "66  ");
}

TEST(DemandValues, ARelayOfTypeZeroHasNoPowersAndAlwaysNamesWindingTwo)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 0;
    // The word says delta and winding 3, as in the test above, but for type 0 the heading is fixed
    // and follows neither.
    relay.m_demand.m_nModeWord = 0x06;
    CDemandValuesScreen screen(Texts);
    screen.Initialize(relay);
    EXPECT_EQ(screen.Screen().GetText(3998), "METER MODE: WINDING 2");
    for (int nID : {2368, 2373, 2369, 2377, 2360, 2367})
        EXPECT_FALSE(screen.Screen().IsEnabled(nID)) << nID;
    EXPECT_EQ(screen.Screen().GetText(2363), "      ");
}

// --- Max/Min Demand Values ---

TEST(MaxMinDemand, OffLineEveryEntryShowsZeroWithTheDefaultDateAndTime)
{
    CFakeVyrMonitorRelay relay;
    // With no read made, the texts below are the record's own starting values, and the heading
    // takes the last of three windings.
    relay.m_bConnected = false;
    relay.m_nRelayType = 5;
    CMaxMinDemandScreen screen(Texts);
    screen.Initialize(relay);
    const CMonitorScreen& s = screen.Screen();
    EXPECT_THAT(relay.m_calls, IsEmpty());
    EXPECT_EQ(s.GetText(2386), "0  ");
    EXPECT_EQ(s.GetText(2400), "01/01/1993  ");
    EXPECT_EQ(s.GetText(2420), "00:00  ");
    EXPECT_EQ(s.GetText(2491), "00:00  ") << "kVar-3P's minimum time";
    EXPECT_EQ(s.GetText(3998), "WINDING 3");
}

TEST(MaxMinDemand, ShowsTheMinimaWindingAndBlanksPerPhasePowersOfDeltaTransformers)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 4;
    // The record is initialized before single fields are set, so the entries a test leaves alone
    // hold defaults.
    relay.m_peaks.Initialize();
    // The heading and the delta rule are driven by the word stored with the minima: low bits 0
    // name winding 1, and 0x04 blanks the per-phase powers.
    relay.m_peaks.m_nMinModeWord = 0x04;
    // Element 1 belongs to the second row, so its value goes to 2386 + 1 and its date to 2400 + 1.
    relay.m_peaks.m_aMaxCurrent[1].m_lValue = 321;
    std::snprintf(relay.m_peaks.m_aMaxCurrent[1].m_szDate, CVyrPeakData::kDateSize, "03/04/2024");
    relay.m_peaks.m_aMinPower[3].m_lValue = -12; // kW-3P minimum
    CMaxMinDemandScreen screen(Texts);
    screen.Initialize(relay);
    const CMonitorScreen& s = screen.Screen();
    EXPECT_EQ(s.GetText(3998), "WINDING 1");
    EXPECT_EQ(s.GetText(2387), "321  ");
    EXPECT_EQ(s.GetText(2401), "03/04/2024  ");
    EXPECT_EQ(s.GetText(2447), "-12  ");
    EXPECT_FALSE(s.IsEnabled(2378)) << "kW-A label";
    EXPECT_FALSE(s.IsEnabled(2390)) << "kW-A maximum";
    EXPECT_EQ(s.GetText(2390), "      ");
    EXPECT_TRUE(s.IsEnabled(2381)) << "kW-3P";
}

TEST(MaxMinDemand, ATimeStampWithoutATerminatorIsCutToItsField)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 2;
    relay.m_peaks.Initialize();
    // Fills the whole field and leaves no room for a terminator. The screen has to stop at the
    // field's end; a plain string read would run on into the memory behind it.
    std::memset(relay.m_peaks.m_aMaxCurrent[0].m_szTime, '9', CVyrPeakData::kTimeSize);
    CMaxMinDemandScreen screen(Texts);
    screen.Initialize(relay);
    EXPECT_EQ(screen.Screen().GetText(2420), "999999999  ");
    EXPECT_FALSE(screen.Screen().IsEnabled(2390)) << "no voltage inputs";
}

// --- Differential Values ---

TEST(DifferentialValues, ATwoWindingRelayShowsItsValuesAndGreysWindingThree)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 2;
    // The 24 characters are longer than the read accepts, so the relay is given the first 19.
    relay.m_strCatalog = "831V0402-61110ABCDEFGHIJ";
    CVyrMeteringDiff& r = relay.m_diff;
    r.m_afOperate[0] = 0.05f;
    r.m_afTap[1] = 4.6f;
    // A restraint entry pairs a magnitude, shown with two decimals in 4021, with an angle, shown
    // as a whole number in 4024.
    r.m_aRestraint[4] = {1.25f, -120};
    // The first index picks the harmonic and the second is winding * 3 + phase counted from zero,
    // so 3 is winding 2, phase A. Harmonics are shown with one decimal and a percent sign.
    r.m_aafHarmonic[1][3] = 12.5f; // 5th harmonic, winding 2 phase A
    r.m_aafHarmonic[2][2] = 3.0f;  // all harmonics, winding 1 phase C
    CDifferentialValuesScreen screen(Texts);
    screen.Initialize(relay);
    const CMonitorScreen& s = screen.Screen();
    EXPECT_EQ(relay.m_strDiffCatalog, "831V0402-61110ABCDE") << "cut to 19 characters";
    EXPECT_EQ(s.GetText(4002), "0.05  ");
    EXPECT_EQ(s.GetText(4006), "4.60  ");
    EXPECT_EQ(s.GetText(4021), "1.25  ");
    EXPECT_EQ(s.GetText(4024), "-120  ");
    EXPECT_EQ(s.GetText(4036), "12.5%  ");
    EXPECT_EQ(s.GetText(4053), "3.0%  ");
    // Winding three's controls are emptied as well as greyed, so no zero passes for a reading.
    for (int nID : {4019, 4007, 4014, 4026, 4031, 4041, 4038, 4059})
    {
        EXPECT_FALSE(s.IsEnabled(nID)) << nID;
        EXPECT_EQ(s.GetText(nID), "") << nID;
    }
}

TEST(DifferentialValues, AThreeWindingRelaysHarmonicsShowByPhase)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 3;
    // Every element holds its own index, which runs winding * 9 + harmonic * 3 + phase. Winding 3,
    // all harmonics, phase C is 2 * 9 + 2 * 3 + 2 = 26. The controls are ordered by phase first,
    // so the screen has to rearrange them.
    for (int i = 0; i < 27; ++i)
        relay.m_diff3.m_afHarmonic[i] = static_cast<float>(i);
    relay.m_diff3.m_afTap[2] = 2.5f;
    // Element 8 is the last of three windings by three phases, winding 3 phase C.
    relay.m_diff3.m_anRestraintAngle[8] = 240;
    CDifferentialValuesScreen screen(Texts);
    screen.Initialize(relay);
    const CMonitorScreen& s = screen.Screen();
    EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrDiffMeterVals3"));
    EXPECT_EQ(s.GetText(4033), "3.0%  ");  // winding 1, 5th A
    EXPECT_EQ(s.GetText(4042), "1.0%  ");  // winding 1, 2nd B
    EXPECT_EQ(s.GetText(4059), "26.0%  "); // winding 3, All C
    EXPECT_EQ(s.GetText(4007), "2.50  ");
    EXPECT_EQ(s.GetText(4031), "240  ");
    EXPECT_TRUE(s.IsEnabled(4041));
}

// --- Acquisition Status ---

TEST(AcquisitionStatus, ShowsTheCaptureStateOfTheModeByte)
{
    struct Case
    {
        int nMode, nRemaining, nRunning;
        const char* remaining;
        bool bRemainingEnabled;
        const char* singleShot;
        const char* recordType;
        const char* append;
        const char* status;
    };
    // In the mode byte 0x40 is single shot and 0x80 append, and the low bits choose the record
    // type: 0 is 8/8, 1 is 4/16 and 3 is 1/64. The remaining count counts in single shot mode
    // alone, so 0x80 with 9 left shows dashes and is greyed, while 0xC1 with none left shows a
    // live 0.
    const Case cases[] = {
        {0x43, 5, 1, "Remaining Records:          5", true, "Single Shot Mode:             On",
         "Record Type:                    1/64 Cycle", "Append Rec Mode:           Off",
         "WFC Status:                      Running"},
        {0x80, 9, 0, "Remaining Records:          - - - -", false, "Single Shot Mode:             Off",
         "Record Type:                    8/8 Cycle", "Append Rec Mode:           On",
         "WFC Status:                      Stopped"},
        {0xC1, 0, 0, "Remaining Records:          0", true, "Single Shot Mode:             On",
         "Record Type:                    4/16 Cycle", "Append Rec Mode:           On",
         "WFC Status:                      Stopped"},
    };
    for (const Case& c : cases)
    {
        CFakeVyrMonitorRelay relay;
        relay.m_nWcapMode = c.nMode;
        relay.m_nWcapRemaining = c.nRemaining;
        relay.m_nWcapRunning = c.nRunning;
        CAcquisitionStatusScreen screen(Texts);
        // An empty answer means the update went through and there is nothing to tell the user.
        EXPECT_EQ(screen.Update(relay), "");
        const CMonitorScreen& s = screen.Screen();
        EXPECT_EQ(s.GetText(IDC_ACQ_REMAINING), c.remaining) << c.nMode;
        EXPECT_EQ(s.IsEnabled(IDC_ACQ_REMAINING), c.bRemainingEnabled) << c.nMode;
        EXPECT_EQ(s.GetText(IDC_ACQ_SINGLE_SHOT), c.singleShot) << c.nMode;
        EXPECT_EQ(s.GetText(IDC_ACQ_RECORD_TYPE), c.recordType) << c.nMode;
        EXPECT_EQ(s.GetText(IDC_ACQ_APPEND), c.append) << c.nMode;
        EXPECT_EQ(s.GetText(IDC_ACQ_STATUS), c.status) << c.nMode;
    }
}

TEST(AcquisitionStatus, AFailedReadOrNoRelayGivesItsMessageAndKeepsTheTexts)
{
    CFakeVyrMonitorRelay relay;
    relay.m_nWcapMode = 0x43;
    CAcquisitionStatusScreen screen(Texts);
    ASSERT_EQ(screen.Update(relay), "");
    relay.m_nResult = 0;
    // The mode changes along with the failure, so if the screen took over data from a failed read,
    // single shot would turn to Off.
    relay.m_nWcapMode = 0x80;
    EXPECT_EQ(screen.Update(relay), "Failed to Get Waveform Capture Status!");
    EXPECT_EQ(screen.Screen().GetText(IDC_ACQ_SINGLE_SHOT), "Single Shot Mode:             On");
    relay.m_bConnected = false;
    relay.m_calls.clear();
    // Reads are still set to fail, but the connection is checked first, so the off line message
    // wins and the relay is not called.
    EXPECT_EQ(screen.Update(relay), "Currently Not Online.");
    EXPECT_THAT(relay.m_calls, IsEmpty());
}

// --- control commands ---

TEST(ControlCommands, TripSendsThePasswordOfThePasswordStep)
{
    CFakeVyrMonitorRelay relay;
    CVyrControlCommands commands(relay, Texts);
    CVyrEnergizeOutputContacts record;
    // Stands for the password dialog: it fills in the text and returns true to go on, or false
    // when cancelled. The space in "AB 1" has to reach the relay unchanged.
    auto password = [](std::string& out)
    {
        out = "AB 1";
        return true;
    };
    EXPECT_EQ(commands.IssueTripCommand(record, password), "Download to the relay was successful.");
    EXPECT_EQ(relay.m_strSentPassword, "AB 1");
    relay.m_nResult = 0;
    EXPECT_EQ(commands.IssueTripCommand(record, password), "Send trip command failed");
}

TEST(ControlCommands, ACancelledPasswordStepSendsNothingAndSaysNothing)
{
    CFakeVyrMonitorRelay relay;
    CVyrControlCommands commands(relay, Texts);
    CVyrEnergizeOutputContacts record;
    // A cancelled step gives nullopt, which differs from a message, so the caller knows to show no
    // box. It comes before the sending, so the relay's log stays empty.
    EXPECT_EQ(commands.IssueTripCommand(record, [](std::string&) { return false; }), std::nullopt);
    EXPECT_THAT(relay.m_calls, IsEmpty());
}

TEST(ControlCommands, ResetsAndCaptureCommandsNeedNoPasswordAndSayHowTheyWent)
{
    struct Case
    {
        // Pointers to members let one loop run the four commands, which share a signature without
        // a password step.
        std::string (CVyrControlCommands::*run)();
        const char* call;
        const char* success;
        const char* failure;
    };
    const Case cases[] = {
        {&CVyrControlCommands::ResetTargetsAndAlarms, "ResetTargAlm", "Download to the relay was successful.",
         "ResetTargets/Sealed In Alarm Failed!"},
        {&CVyrControlCommands::ResetMaxMinDemand, "ResetPeakDemand", "Download to the relay was successful.",
         "Reset Max/Min Demand Failed!"},
        {&CVyrControlCommands::StartWaveformCapture, "VyrWcapStartStop(1)", "Waveform Capture Started.",
         "WcapStartStop(START) Failed !"},
        {&CVyrControlCommands::StopWaveformCapture, "VyrWcapStartStop(0)", "Waveform Capture Stopped.",
         "WcapStartStop(STOP) Failed !"},
    };
    for (const Case& c : cases)
    {
        // A new relay for each case keeps the log to two entries, the successful run and the
        // failed one. A retry after the failure would add a third.
        CFakeVyrMonitorRelay relay;
        CVyrControlCommands commands(relay, Texts);
        EXPECT_EQ((commands.*c.run)(), c.success);
        relay.m_nResult = 0;
        EXPECT_EQ((commands.*c.run)(), c.failure);
        EXPECT_THAT(relay.m_calls, ElementsAre(c.call, c.call));
    }
}
} // namespace
