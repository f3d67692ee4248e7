/*
 * The window reads two peak records from the relay, one of largest and one of smallest demands,
 * and lays them out as two grids of value, date and time. ClearValues empties both records and
 * creates the document's copies, which must happen before the first BuildScreen. Each refresh then
 * reads, brings the copies up to date and builds the screen from the records; OnClose releases the
 * copies.
 */
#include "MaxMinDemandDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/DemandScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/monitor/model/MonitorTexts.h"
#include "quorel/reports/model/MeteringReport.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kRowCaptions[CPeakData::kPeaks] = {"IA (L1)",     "IB (L2)",     "IC (L3)",     "IN",
                                                         "kW-A (L1)",   "kW-B (L2)",   "kW-C (L3)",   "kW-3P",
                                                         "kVAR-A (L1)", "kVAR-B (L2)", "kVAR-C (L3)", "kVAR-3P"};

// nValue, nDate and nTime are the first ids of three runs, and row r adds r to each, so every run
// needs kPeaks consecutive ids. Row 5, kW-B, has its value at nValue + 5.
void Group(CDialogTemplate& t, const char* pszTitle, bool bCaptions, int nValue, int nDate, int nTime)
{
    t.BeginGroup(IDC_STATIC, pszTitle).BeginGrid();
    t.Row();
    // The empty cell stands over the row captions, so that the headings fall on their own columns.
    if (bCaptions)
        t.Text(IDC_STATIC, "");
    t.Text(IDC_STATIC, "Value", SS_RIGHT).Text(IDC_STATIC, "Date", SS_RIGHT).Text(IDC_STATIC, "Time", SS_RIGHT);
    for (int r = 0; r < CPeakData::kPeaks; ++r)
    {
        t.Row();
        if (bCaptions)
        {
            // Power captions get ids of their own so that they can be addressed later; the 4 takes
            // off the rows IA to IN. Row 4, kW-A, gets offset 0 and row 11, kVAR-3P, offset 7.
            const int nCaption = r < CPeakData::kCurrentPeaks ? IDC_STATIC : IDC_PEAK_POWER_CAPTION + r - 4;
            t.Text(nCaption, kRowCaptions[r]).Size(44, 0);
        }
        t.Control(kColorLabelKind, nValue + r, "", SS_RIGHT).Size(36, 9);
        t.Control(kColorLabelKind, nDate + r, "", SS_RIGHT).Size(50, 9);
        t.Control(kColorLabelKind, nTime + r, "", SS_RIGHT).Size(30, 9);
    }
    t.EndGrid().EndGroup();
}
} // namespace

CMaxMinDemandDlg::CMaxMinDemandDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CMeteringMonitorDlg(IDD_MAXMIN_DEMAND, doc, pView, pParentWnd), m_maximumCopy(doc, CQuorelDoc::kMaxPeakCopy),
      m_minimumCopy(doc, CQuorelDoc::kMinPeakCopy)
{
}

void CMaxMinDemandDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Max/Min Demand Values (Wye Connected)");
    Group(t, "Maximum", true, IDC_MAX_VALUE, IDC_MAX_DATE, IDC_MAX_TIME);
    // No captions here: the rows run in the same order as those of the Maximum group.
    Group(t, "Minimum", false, IDC_MIN_VALUE, IDC_MIN_DATE, IDC_MIN_TIME);
    t.Row().Stretch().Button(IDC_MAXMIN_PRINT, "Print Screen", BS_PUSHBUTTON | WS_TABSTOP);
    t.Button(IDC_SAVE_TO_FILE, "Save to a File", BS_PUSHBUTTON | WS_TABSTOP);
}

void CMaxMinDemandDlg::SetColors()
{
    for (int r = 0; r < CPeakData::kPeaks; ++r)
    {
        const QColor& color = r < CPeakData::kCurrentPeaks ? kCurrentColor : kPowerColor;
        SetColor(IDC_MAX_VALUE + r, color);
        SetColor(IDC_MIN_VALUE + r, color);
    }
}

void CMaxMinDemandDlg::ClearValues()
{
    ClearPeaks(m_maximum);
    ClearPeaks(m_minimum);
    ClearPeaks(m_maximumCopy.Create());
    ClearPeaks(m_minimumCopy.Create());
}

void CMaxMinDemandDlg::ReadValues()
{
    // The minimum first; a failed one does not keep the maximum from being read.
    m_minimum.m_Maximum = 0;
    // One call serves both records, so m_Maximum has to be set before it to tell which peaks are
    // wanted.
    if (!ProtoGetPeakVals(&m_minimum))
        Tell(kPeakMinReadFailed);
    m_maximum.m_Maximum = 1;
    if (!ProtoGetPeakVals(&m_maximum))
        Tell(kPeakMaxReadFailed);
}

CMonitorScreen CMaxMinDemandDlg::BuildScreen()
{
    const std::string& strCatalog = m_doc.m_model.m_strCatalog;
    // Refresh comes here off line too, so the copies follow the window even when nothing was read;
    // without a copy the step is skipped.
    if (CPeakData* pCopy = m_minimumCopy.Get())
        CopyShownPeaks(m_minimum, strCatalog, *pCopy);
    if (CPeakData* pCopy = m_maximumCopy.Get())
        CopyShownPeaks(m_maximum, strCatalog, *pCopy);
    return MaxMinDemandScreen(m_maximum, m_minimum, strCatalog);
}

void CMaxMinDemandDlg::OnClose()
{
    m_maximumCopy.Release();
    m_minimumCopy.Release();
}

int CMaxMinDemandDlg::PrintButtonId() const
{
    return IDC_MAXMIN_PRINT;
}

int CMaxMinDemandDlg::ReportKind() const
{
    return kMeteringMaxMinDemand;
}
