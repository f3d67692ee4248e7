/*
 * Turns demand and peak records into screen steps (texts, enables, withdrawals) and copies into
 * the report records what those steps show. Both paths ask the same predicates, PowerShown for a
 * power and PeakRowShown for a peak row, so screen and report agree. The wiring comes from the
 * record's own flags, the current-only case from the catalog number. Controls are addressed as a
 * base ID plus an index, so IDs, local arrays and peak entries must keep the same order.
 */
#include "DemandScreen.h"

#include "MonitorIds.h"
#include "MonitorTexts.h"

#include "quorel/records/MeteringDemand.h"
#include "quorel/records/PeakData.h"

namespace
{
bool IsDelta(int32_t lFlags)
{
    return (lFlags & CMeteringDemand::kDeltaConnected) != 0;
}

// Whether the power at index n (0 to 3: A, B, C, three-phase) is shown.
bool PowerShown(int n, bool bPrefix737, bool bDelta)
{
    // On a delta connection indexes 0 to 2 give false and 3 gives true; with bPrefix737 set all
    // four give false.
    return !bPrefix737 && (n == 3 || !bDelta);
}

// The peak rows of the powers: 4 to 11. Whether row r is shown.
bool PeakRowShown(int nRow, bool bPrefix737, bool bDelta)
{
    if (nRow < CPeakData::kCurrentPeaks)
        return true;
    // Reduces the row to a power index: 3 for the two three-phase rows, 0 for the per-phase ones,
    // since phases A, B and C share one answer.
    return PowerShown(nRow == CPeakData::kkW3P || nRow == CPeakData::kkVAR3P ? 3 : 0, bPrefix737, bDelta);
}

// One entry's value, date and time in row r of a column group.
void ShowPeakRow(CMonitorScreen& screen, const CPeakData& peaks, int r, bool bMaximum)
{
    // r selects both the entry and the control in each column, so the entry order in CPeakData is
    // also the row order on screen.
    const CPeakEntry& entry = peaks.m_Peak[r];
    screen.Text((bMaximum ? IDC_MAX_VALUE : IDC_MIN_VALUE) + r, WholeText(entry.m_Value));
    screen.Text((bMaximum ? IDC_MAX_DATE : IDC_MIN_DATE) + r, FieldText(entry.m_Date, sizeof entry.m_Date) + "  ");
    screen.Text((bMaximum ? IDC_MAX_TIME : IDC_MIN_TIME) + r, FieldText(entry.m_Time, sizeof entry.m_Time) + "  ");
}

// The layout of both column groups at once, by one record's wiring.
void UpdatePeakLayout(CMonitorScreen& screen, bool bPrefix737, bool bDelta)
{
    for (int r = CPeakData::kCurrentPeaks; r < CPeakData::kPeaks; ++r)
    {
        const bool bShown = PeakRowShown(r, bPrefix737, bDelta);
        // Captions are numbered from the first power row, so row 4 takes offset 0, while the
        // value, date and time columns count from row 0 and take r unchanged.
        screen.Enable(IDC_PEAK_POWER_CAPTION + r - CPeakData::kCurrentPeaks, bShown);
        for (int nBase : {IDC_MAX_VALUE, IDC_MAX_DATE, IDC_MAX_TIME, IDC_MIN_VALUE, IDC_MIN_DATE, IDC_MIN_TIME})
            if (bShown)
                screen.Enable(nBase + r);
            else
                screen.Withdraw(nBase + r);
    }
}

void ShowPeaks(CMonitorScreen& screen, const CPeakData& peaks, bool bPrefix737, bool bMaximum)
{
    // Current peaks are written whatever the wiring or catalog number; just the power rows depend
    // on the layout.
    for (int r = 0; r < CPeakData::kCurrentPeaks; ++r)
        ShowPeakRow(screen, peaks, r, bMaximum);
    const bool bDelta = IsDelta(peaks.m_Flags);
    UpdatePeakLayout(screen, bPrefix737, bDelta);
    if (bPrefix737)
        return;
    // Rows the layout has just withdrawn get no text. The catalog case has already returned, hence
    // the plain false.
    for (int r = CPeakData::kCurrentPeaks; r < CPeakData::kPeaks; ++r)
        if (PeakRowShown(r, false, bDelta))
            ShowPeakRow(screen, peaks, r, bMaximum);
}
} // namespace

CMonitorScreen DemandScreen(const CMeteringDemand& demand, const std::string& strCatalog)
{
    CMonitorScreen screen;
    const bool bDelta = IsDelta(demand.m_Flags);
    screen.Caption(bDelta ? "Demand Values (Delta Connected)" : "Demand Values (Wye Connected)");
    // The order must match the four consecutive control IDs that start at IDC_DEMAND_IA.
    const int32_t alCurrents[] = {demand.m_IA, demand.m_IB, demand.m_IC, demand.m_IN};
    for (int n = 0; n < 4; ++n)
        screen.Text(IDC_DEMAND_IA + n, WholeText(alCurrents[n]));

    const bool bPrefix737 = IsCurrentOnlyCatalog(strCatalog);
    if (bPrefix737)
    {
        // Walks the ID range from the kW group to the last kVAR caption, so a control given an ID
        // inside that range would be disabled as well. The next loop does the same for the values.
        for (int nID = IDC_DEMAND_KW_GROUP; nID <= IDC_DEMAND_KVAR_CAPTION + 3; ++nID)
            screen.Enable(nID, false);
        for (int nID = IDC_DEMAND_KW; nID <= IDC_DEMAND_KVAR + 3; ++nID)
            screen.Withdraw(nID);
        return screen;
    }
    // The group captions stay as they are on a delta-connected relay.
    if (!bDelta)
        screen.Enable(IDC_DEMAND_KW_GROUP).Enable(IDC_DEMAND_KVAR_GROUP);
    const int32_t alKW[] = {demand.m_kWA, demand.m_kWB, demand.m_kWC, demand.m_kW3P};
    const int32_t alKVAR[] = {demand.m_kVARA, demand.m_kVARB, demand.m_kVARC, demand.m_kVAR3P};
    for (int n = 0; n < 4; ++n)
    {
        // n runs over phases A, B, C and then the three-phase total. Both outcomes are stated for
        // each n, so a wye read after a delta one enables the per-phase values again.
        const bool bShown = PowerShown(n, false, bDelta);
        for (int nCaption : {IDC_DEMAND_KW_CAPTION + n, IDC_DEMAND_KVAR_CAPTION + n})
            screen.Enable(nCaption, bShown);
        if (bShown)
            screen.Enable(IDC_DEMAND_KW + n)
                .Enable(IDC_DEMAND_KVAR + n)
                .Text(IDC_DEMAND_KW + n, WholeText(alKW[n]))
                .Text(IDC_DEMAND_KVAR + n, WholeText(alKVAR[n]));
        else
            screen.Withdraw(IDC_DEMAND_KW + n).Withdraw(IDC_DEMAND_KVAR + n);
    }
    return screen;
}

void CopyShownDemand(const CMeteringDemand& demand, const std::string& strCatalog, CMeteringDemand& copy)
{
    copy.m_Flags = demand.m_Flags;
    copy.m_IA = demand.m_IA;
    copy.m_IB = demand.m_IB;
    copy.m_IC = demand.m_IC;
    copy.m_IN = demand.m_IN;
    const bool bPrefix737 = IsCurrentOnlyCatalog(strCatalog);
    const bool bDelta = IsDelta(demand.m_Flags);
    // kW fills indexes 0 to 3 and kVAR 4 to 7, so n % 4 gives the index PowerShown expects: n = 5
    // is kVAR of phase B and is copied on wye, n = 7 is the three-phase kVAR and is copied on
    // delta too.
    int32_t CMeteringDemand::*const apPowers[] = {
        &CMeteringDemand::m_kWA,   &CMeteringDemand::m_kWB,   &CMeteringDemand::m_kWC,   &CMeteringDemand::m_kW3P,
        &CMeteringDemand::m_kVARA, &CMeteringDemand::m_kVARB, &CMeteringDemand::m_kVARC, &CMeteringDemand::m_kVAR3P};
    for (int n = 0; n < 8; ++n)
        if (PowerShown(n % 4, bPrefix737, bDelta))
            copy.*apPowers[n] = demand.*apPowers[n];
}

CMonitorScreen MaxMinDemandScreen(const CPeakData& maximum, const CPeakData& minimum, const std::string& strCatalog)
{
    CMonitorScreen screen;
    screen.Caption(IsDelta(maximum.m_Flags) ? "Max/Min Demand Values (Delta Connected)"
                                            : "Max/Min Demand Values (Wye Connected)");
    const bool bPrefix737 = IsCurrentOnlyCatalog(strCatalog);
    // Both calls also issue layout steps for both column groups, each by its own record's flags.
    // The maximum goes second, so its layout steps follow the minimum's, in line with the caption,
    // which uses the maximum's wiring.
    ShowPeaks(screen, minimum, bPrefix737, false);
    ShowPeaks(screen, maximum, bPrefix737, true);
    return screen;
}

void CopyShownPeaks(const CPeakData& peaks, const std::string& strCatalog, CPeakData& copy)
{
    copy.m_Flags = peaks.m_Flags;
    const bool bPrefix737 = IsCurrentOnlyCatalog(strCatalog);
    // Entries that are not shown are skipped, so the copy keeps what it held for them.
    for (int r = 0; r < CPeakData::kPeaks; ++r)
        if (PeakRowShown(r, bPrefix737, IsDelta(peaks.m_Flags)))
            copy.m_Peak[r] = peaks.m_Peak[r];
}

void ClearPeaks(CPeakData& peaks)
{
    peaks.m_Flags = 0;
    for (CPeakEntry& entry : peaks.m_Peak)
    {
        entry.m_Value = 0;
        SetField(entry.m_Date, sizeof entry.m_Date, kDefaultDate);
        SetField(entry.m_Time, sizeof entry.m_Time, kDefaultTime);
    }
}
