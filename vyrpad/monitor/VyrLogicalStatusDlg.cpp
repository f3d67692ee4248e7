/*
 * Reads the states of one kind of logical entry into m_screen and shows them in the list
 * m_nListID. Opening remakes m_screen for the relay, reads once and then builds the list; each
 * later refresh reads into the same m_screen and redraws the entries the read reports as changed.
 */
#include "VyrLogicalStatusDlg.h"

#include "vyrpad/link/MonitorRelay.h"

#include "platform/ui/WaitCursor.h"

namespace vyr
{
// The zero relay type and firmware version only fill the arguments: InitializeScreen replaces them
// and keeps the kind.
CVyrLogicalStatusDlg::CVyrLogicalStatusDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, int nIDTemplate,
                                           CVyrLogicalStatusScreen::EKind kind, int nListID)
    : CVyrStatusMonitorDlg(pManager, relay, nIDTemplate), m_screen(kind, 0, 0.0f), m_nListID(nListID)
{
}

void CVyrLogicalStatusDlg::InitializeScreen()
{
    // The relay may have changed since the window was last open: its windings and firmware decide the entries.
    m_screen = CVyrLogicalStatusScreen(m_screen.Kind(), m_relay.GetRelayType(), m_relay.GetFirmwareVersion());
    {
        CWaitCursor wait;
        // The changes of this first read are not used, since BuildList sets up all the entries
        // afterwards.
        std::vector<int> changed;
        m_screen.Refresh(m_relay, changed);
    }
    BuildList(m_nListID, m_screen.NameHeading(), m_screen.NameWidth(), m_screen.StatusHeading(), m_screen.StatusWidth(),
              m_screen.Entries());
}

CVyrLogicalStatusScreen::EResult CVyrLogicalStatusDlg::RefreshStatus()
{
    // Off line nothing is read, so the lamps keep the states last shown.
    if (!m_relay.IsConnected())
        return CVyrLogicalStatusScreen::kOffLine;
    CWaitCursor wait;
    std::vector<int> changed;
    const CVyrLogicalStatusScreen::EResult result = m_screen.Refresh(m_relay, changed);
    RedrawEntries(m_nListID, changed);
    return result;
}
} // namespace vyr
