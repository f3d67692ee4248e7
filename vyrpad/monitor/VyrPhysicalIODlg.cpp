/*
 * Shows the inputs and outputs as two lamp lists side by side, both drawn from m_screen.
 * BuildTemplate ties each list to its states; InitializeScreen remakes m_screen for the relay's
 * model, reads it and builds the lists. RefreshScreen reads again and redraws just the entries
 * that changed in each list.
 */
#include "VyrPhysicalIODlg.h"

#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/WaitCursor.h"

namespace vyr
{
namespace
{
// The two groups side by side in dialog units, each a list over its legend.
constexpr int kPhysicalGroupTop = 8;
constexpr int kPhysicalGroupWidth = 156;
constexpr int kPhysicalGroupHeight = 200;
// The group width of 156 plus a gap of 6: the groups start at x = 5 and x = 167.
constexpr int kPhysicalGroupStep = 162;
constexpr int kPhysicalListWidth = 148;
constexpr int kPhysicalListHeight = 144;
// The lists end at 8 + 7 + 144 = 159, three units above the legend. Its third lamp ends at 162 +
// 24 + 12 = 198, inside the box that ends at 208, so a taller list needs this and the group height
// changed too.
constexpr int kPhysicalLegendTop = 162;
} // namespace

CVyrPhysicalIODlg::CVyrPhysicalIODlg(CMonitorManager* pManager, IVyrMonitorRelay& relay)
    : CVyrStatusMonitorDlg(pManager, relay, IDD_VYR_PHYSICAL_IO)
{
}

void CVyrPhysicalIODlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Physical I/O");
    // The width is 5 + 2 * 162 = 329, and the second group ends at 167 + 156 = 323; the height is
    // 8 + 200 + 5 = 213.
    t.DialogSize(5 + 2 * kPhysicalGroupStep, kPhysicalGroupTop + kPhysicalGroupHeight + 5);
    struct CPhysicalGroup
    {
        int m_nList;
        // Points into m_screen and owns nothing; the list made from it keeps a reference to the
        // states after this array is gone.
        CLampStates* m_pStates;
        CLegend m_legend;
        const char *m_pszOff, *m_pszOn;
    };
    const CPhysicalGroup groups[] = {
        {IDC_VYR_PHYSICAL_INPUT_LIST,
         &m_screen.Inputs(),
         {IDC_VYR_PHYSICAL_INPUT_OFF, IDC_VYR_PHYSICAL_INPUT_ON, IDC_VYR_PHYSICAL_INPUT_UNAVAILABLE},
         "OPEN: No Voltage Applied to Input ",
         "CLOSED: Voltage Applied to Input"},
        {IDC_VYR_PHYSICAL_OUTPUT_LIST,
         &m_screen.Outputs(),
         {IDC_VYR_PHYSICAL_OUTPUT_OFF, IDC_VYR_PHYSICAL_OUTPUT_ON, IDC_VYR_PHYSICAL_OUTPUT_UNAVAILABLE},
         "Contact De-Energized",
         "Contact Energized"},
    };
    for (int n = 0; n < 2; ++n)
    {
        const int x = 5 + n * kPhysicalGroupStep;
        t.GroupBox(IDC_STATIC, "").At(x, kPhysicalGroupTop, kPhysicalGroupWidth, kPhysicalGroupHeight);
        t.Custom(groups[n].m_nList, StatusList(*groups[n].m_pStates))
            .At(x + 4, kPhysicalGroupTop + 7, kPhysicalListWidth, kPhysicalListHeight);
        AddLegend(t, groups[n].m_legend, x + 6, kPhysicalLegendTop, groups[n].m_pszOff, groups[n].m_pszOn,
                  "Unavailable");
    }
}

void CVyrPhysicalIODlg::InitializeScreen()
{
    // The relay may have changed since the window was last open: its model decides which rows are greyed.
    m_screen = CVyrPhysicalIoScreen(m_relay.GetRelayType());
    {
        CWaitCursor wait;
        // The returned changes are not needed, because the lists are built afterwards with all
        // their entries.
        m_screen.Read(m_relay);
    }
    BuildList(IDC_VYR_PHYSICAL_INPUT_LIST, "Inputs", CVyrPhysicalIoScreen::kNameWidth, "Status",
              CVyrPhysicalIoScreen::kStatusWidth, CVyrPhysicalIoScreen::kInputs);
    BuildList(IDC_VYR_PHYSICAL_OUTPUT_LIST, "Outputs", CVyrPhysicalIoScreen::kNameWidth, "Status",
              CVyrPhysicalIoScreen::kStatusWidth, CVyrPhysicalIoScreen::kOutputs);
}

void CVyrPhysicalIODlg::RefreshScreen()
{
    CWaitCursor wait;
    // Off line the lists keep the states of the last read.
    if (!m_relay.IsConnected())
        return;
    // One read serves both lists and reports the changed entries of each separately.
    const CVyrPhysicalIoScreen::CChanges changes = m_screen.Read(m_relay);
    RedrawEntries(IDC_VYR_PHYSICAL_INPUT_LIST, changes.m_inputs);
    RedrawEntries(IDC_VYR_PHYSICAL_OUTPUT_LIST, changes.m_outputs);
}
} // namespace vyr
