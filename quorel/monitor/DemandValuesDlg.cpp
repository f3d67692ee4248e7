/*
 * Shows the relay's demand values in three blocks of four rows. ReadValues fills one record from
 * the relay, and BuildScreen makes the screen from that record after bringing the report's copy up
 * to date, so window and report draw on the same values. ClearValues resets the record and has the
 * copy created.
 */
#include "DemandValuesDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/DemandScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/monitor/model/MonitorTexts.h"
#include "quorel/reports/model/MeteringReport.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kDemandCurrentCaptions[] = {"IA (L1)", "IB (L2)", "IC (L3)", "IN"};
constexpr const char* kKWCaptions[] = {"kW-A (L1)", "kW-B (L2)", "kW-C (L3)", "kW-3P"};
constexpr const char* kKVARCaptions[] = {"kVAR-A (L1)", "kVAR-B (L2)", "kVAR-C (L3)", "kVAR-3P"};

// The four value ids run on from nValue and the caption ids from nCaption. A negative nCaption
// gives each caption IDC_STATIC instead, as the AMPS block does with -1.
void Block(CDialogTemplate& t, int nGroup, const char* pszGroup, int nCaption, const char* const* apszCaptions,
           int nValue)
{
    t.BeginGroup(nGroup, pszGroup).BeginGrid();
    for (int r = 0; r < 4; ++r)
    {
        t.Row().Text(nCaption < 0 ? IDC_STATIC : nCaption + r, apszCaptions[r]).Size(44, 0);
        t.Control(kColorLabelKind, nValue + r, "", SS_RIGHT).Size(40, 9);
    }
    t.EndGrid().EndGroup();
}
} // namespace

CDemandValuesDlg::CDemandValuesDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CMeteringMonitorDlg(IDD_DEMAND_VALUES, doc, pView, pParentWnd), m_copy(doc, CQuorelDoc::kDemandCopy)
{
}

void CDemandValuesDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Demand Values (Wye Connected)");
    Block(t, IDC_STATIC, "AMPS", -1, kDemandCurrentCaptions, IDC_DEMAND_IA);
    Block(t, IDC_DEMAND_KW_GROUP, "kiloWatts", IDC_DEMAND_KW_CAPTION, kKWCaptions, IDC_DEMAND_KW);
    Block(t, IDC_DEMAND_KVAR_GROUP, "kiloVARs", IDC_DEMAND_KVAR_CAPTION, kKVARCaptions, IDC_DEMAND_KVAR);
    t.Row().Stretch().Button(IDC_DEMAND_PRINT, "Print Screen", BS_PUSHBUTTON | WS_TABSTOP);
    t.Button(IDC_SAVE_TO_FILE, "Save to a File", BS_PUSHBUTTON | WS_TABSTOP);
}

void CDemandValuesDlg::SetColors()
{
    for (int n = 0; n < 4; ++n)
        SetColor(IDC_DEMAND_IA + n, kCurrentColor);
    // One run of eight colours both power blocks, which works only while the four kVAR value ids
    // follow directly on the four kW ids.
    for (int n = 0; n < 8; ++n)
        SetColor(IDC_DEMAND_KW + n, kPowerColor);
}

void CDemandValuesDlg::ClearValues()
{
    m_demand = CMeteringDemand();
    m_copy.Create();
}

void CDemandValuesDlg::ReadValues()
{
    // A failed read is told to the user; nothing here resets m_demand.
    if (!ProtoGetDemandVals(&m_demand))
        Tell(kDemandReadFailed);
}

CMonitorScreen CDemandValuesDlg::BuildScreen()
{
    // With no copy to fill, the screen is still built from m_demand.
    if (CMeteringDemand* pCopy = m_copy.Get())
        CopyShownDemand(m_demand, m_doc.m_model.m_strCatalog, *pCopy);
    return DemandScreen(m_demand, m_doc.m_model.m_strCatalog);
}

int CDemandValuesDlg::PrintButtonId() const
{
    return IDC_DEMAND_PRINT;
}

int CDemandValuesDlg::ReportKind() const
{
    return kMeteringDemand;
}
