/*
 * Checks how demand and peak records become screen contents, with no window or relay involved. A
 * record and a catalog string go into a screen function, and the returned screen is asked by
 * control ID for its text and enabled state. The flags in the record choose wye or delta, and the
 * catalog decides whether voltage-based values exist at all. The same two inputs also limit what
 * is copied for the report.
 */
#include "quorel/monitor/model/DemandScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/monitor/model/MonitorTexts.h"
#include "quorel/records/MeteringDemand.h"
#include "quorel/records/PeakData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
constexpr const char* kDemandWithdrawn = "- - - -  ";
constexpr const char* kWye = "930E0212-61110";
constexpr const char* kCurrentOnly = "737V0411-51110";

// Numbers the twelve values 1 to 12 in control order, so the text expected at IDC_DEMAND_IA + n is
// n + 1 and a swapped field is noticed.
CMeteringDemand Demand(int32_t lFlags)
{
    CMeteringDemand demand;
    demand.m_Flags = lFlags;
    int32_t v = 1;
    for (int32_t* p :
         {&demand.m_IA, &demand.m_IB, &demand.m_IC, &demand.m_IN, &demand.m_kWA, &demand.m_kWB, &demand.m_kWC,
          &demand.m_kW3P, &demand.m_kVARA, &demand.m_kVARB, &demand.m_kVARC, &demand.m_kVAR3P})
        *p = v++;
    return demand;
}

TEST(DemandScreenTest, AWyeRelayShowsEveryValue)
{
    const CMonitorScreen screen = DemandScreen(Demand(0), kWye);
    EXPECT_EQ(screen.GetCaption(), "Demand Values (Wye Connected)");
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(screen.TextOf(IDC_DEMAND_IA + n), std::to_string(n + 1) + "  ") << n;
    EXPECT_EQ(screen.EnabledOf(IDC_DEMAND_KW_CAPTION), true);
}

TEST(DemandScreenTest, ADeltaRelayWithdrawsThePerPhasePowersAndItsCopyKeepsTheTotals)
{
    const CMeteringDemand demand = Demand(1);
    const CMonitorScreen screen = DemandScreen(demand, kWye);
    EXPECT_EQ(screen.GetCaption(), "Demand Values (Delta Connected)");
    // These are the kW and kVAR controls of phases A to C. The IDs left out, 2363 and 2367, are
    // the three-phase totals, with values 8 and 12.
    for (int nID : {2360, 2361, 2362, 2364, 2365, 2366})
    {
        EXPECT_EQ(screen.TextOf(nID), kDemandWithdrawn) << nID;
        EXPECT_EQ(screen.EnabledOf(nID), false) << nID;
    }
    EXPECT_EQ(screen.TextOf(2363), "8  ");
    EXPECT_EQ(screen.TextOf(2367), "12  ");
    EXPECT_EQ(screen.EnabledOf(2369), false);
    EXPECT_EQ(screen.EnabledOf(2372), true);
    // An empty result means the screen gives no instruction for this control, which differs from
    // the explicit false checked above.
    EXPECT_FALSE(screen.EnabledOf(IDC_DEMAND_KW_GROUP)) << "the group captions stay as they are";

    CMeteringDemand copy;
    // A value that the source does not hold shows whether the copy skips the field: a plain copy
    // would turn -5 into 5.
    copy.m_kWA = -5;
    CopyShownDemand(demand, kWye, copy);
    EXPECT_EQ(copy.m_Flags, 1);
    EXPECT_EQ(copy.m_IN, 4);
    EXPECT_EQ(copy.m_kWA, -5) << "an earlier per-phase value stays";
    EXPECT_EQ(copy.m_kW3P, 8);
    EXPECT_EQ(copy.m_kVAR3P, 12);
}

TEST(DemandScreenTest, ACurrentOnlyRelayShowsTheCurrentsAlone)
{
    const CMonitorScreen screen = DemandScreen(Demand(1), kCurrentOnly);
    // The caption still follows the delta flag, even though no power is shown.
    EXPECT_EQ(screen.GetCaption(), "Demand Values (Delta Connected)");
    EXPECT_EQ(screen.TextOf(2359), "4  ");
    for (int nID = 2360; nID <= 2367; ++nID)
        EXPECT_EQ(screen.TextOf(nID), kDemandWithdrawn) << nID;
    for (int nID = 2368; nID <= 2377; ++nID)
        EXPECT_EQ(screen.EnabledOf(nID), false) << nID;
    CMeteringDemand copy;
    CopyShownDemand(Demand(0), kCurrentOnly, copy);
    EXPECT_EQ(copy.m_IA, 1);
    // The source holds 8 here, so the zero of the fresh record proves that the total was not
    // copied.
    EXPECT_EQ(copy.m_kW3P, 0);
}

// Gives record r the value lBase + r, so a text reveals both its row and its group. Only record 0
// gets its own stamp; the others keep the default that ClearPeaks sets, which is why clearing
// comes first.
CPeakData Peaks(int32_t lFlags, int32_t lBase)
{
    CPeakData peaks;
    ClearPeaks(peaks);
    peaks.m_Flags = lFlags;
    for (int r = 0; r < CPeakData::kPeaks; ++r)
        peaks.m_Peak[r].m_Value = lBase + r;
    SetField(peaks.m_Peak[0].m_Date, sizeof peaks.m_Peak[0].m_Date, "03/05/2003");
    SetField(peaks.m_Peak[0].m_Time, sizeof peaks.m_Peak[0].m_Time, "13:45");
    return peaks;
}

TEST(MaxMinScreenTest, ClearedPeaksShowTheDefaultStamps)
{
    CPeakData peaks;
    ClearPeaks(peaks);
    const CMonitorScreen screen = MaxMinDemandScreen(peaks, peaks, kWye);
    EXPECT_EQ(screen.GetCaption(), "Max/Min Demand Values (Wye Connected)");
    for (int r = 0; r < CPeakData::kPeaks; ++r)
        for (int nBase : {IDC_MAX_VALUE, IDC_MIN_VALUE})
            EXPECT_EQ(screen.TextOf(nBase + r), "0  ") << nBase + r;
    for (int nBase : {IDC_MAX_DATE, IDC_MIN_DATE})
        EXPECT_EQ(screen.TextOf(nBase + 11), "01/01/1990  ");
    EXPECT_EQ(screen.TextOf(IDC_MIN_TIME + 3), "00:00  ");
}

TEST(MaxMinScreenTest, TheMaximumRecordsWiringLaysOutBothGroups)
{
    // The two records disagree on purpose: the maximum says delta and the minimum wye. Rows are
    // withdrawn in both groups, so the minimum's own flag has no effect on the layout.
    const CMonitorScreen screen = MaxMinDemandScreen(Peaks(1, 100), Peaks(0, 200), kWye);
    EXPECT_EQ(screen.GetCaption(), "Max/Min Demand Values (Delta Connected)");
    EXPECT_EQ(screen.TextOf(IDC_MAX_VALUE), "100  ");
    EXPECT_EQ(screen.TextOf(IDC_MAX_DATE), "03/05/2003  ");
    EXPECT_EQ(screen.TextOf(IDC_MAX_TIME), "13:45  ");
    EXPECT_EQ(screen.TextOf(IDC_MIN_VALUE + 3), "203  ");
    // Rows 4 to 6 and 8 to 10 are the per-phase powers. Rows 7 and 11 are the totals and keep 107
    // and 211.
    for (int r : {4, 5, 6, 8, 9, 10})
        for (int nBase : {IDC_MAX_VALUE, IDC_MAX_DATE, IDC_MAX_TIME, IDC_MIN_VALUE, IDC_MIN_DATE, IDC_MIN_TIME})
            EXPECT_EQ(screen.TextOf(nBase + r), kDemandWithdrawn) << nBase + r;
    EXPECT_EQ(screen.TextOf(IDC_MAX_VALUE + 7), "107  ");
    EXPECT_EQ(screen.TextOf(IDC_MIN_VALUE + 11), "211  ");
    EXPECT_EQ(screen.EnabledOf(IDC_PEAK_POWER_CAPTION), false);
    EXPECT_EQ(screen.EnabledOf(IDC_PEAK_POWER_CAPTION + 3), true);
}

TEST(MaxMinScreenTest, ACurrentOnlyRelayShowsTheFourCurrentRows)
{
    const CMonitorScreen screen = MaxMinDemandScreen(Peaks(0, 100), Peaks(0, 200), kCurrentOnly);
    EXPECT_EQ(screen.TextOf(IDC_MAX_VALUE + 3), "103  ");
    // Rows 0 to 3 are the currents, so row 3 still shows 103 while everything from row 4 on is
    // withdrawn.
    for (int r = 4; r < CPeakData::kPeaks; ++r)
        EXPECT_EQ(screen.TextOf(IDC_MIN_VALUE + r), kDemandWithdrawn) << r;
    for (int nID = 2378; nID <= 2385; ++nID)
        EXPECT_EQ(screen.EnabledOf(nID), false) << nID;
}

TEST(MaxMinScreenTest, AStampFilledToTheLastByteIsNotReadPast)
{
    CPeakData peaks = Peaks(0, 0);
    // Filling the whole field leaves no terminator, so the reader has to stop at the field's size.
    // The expected text is the nines alone, without any byte of the time that is stored with the
    // date.
    std::memset(peaks.m_Peak[0].m_Date, '9', sizeof peaks.m_Peak[0].m_Date);
    const CMonitorScreen screen = MaxMinDemandScreen(peaks, peaks, kWye);
    EXPECT_EQ(screen.TextOf(IDC_MAX_DATE), "99999999999  ");
}
} // namespace
