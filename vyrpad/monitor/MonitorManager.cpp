/*
 * Creates the monitor windows on demand, lists the open ones and refreshes one per poll tick.
 * ShowMonitor makes and lists a window, PollNextMonitor refreshes the one whose turn it is, and
 * OnMonitorClosed takes it off the list while its object stays for the next opening. m_bBusy keeps
 * ticks out while a window is being opened or refreshed. Changes to the list are followed by a
 * report of its size to CPlugInMonitors.
 */
#include "MonitorManager.h"

#include "VyrAcquisitionStatusDlg.h"
#include "VyrDemandValuesDlg.h"
#include "VyrDifferentialValuesDlg.h"
#include "VyrLoadValuesDlg.h"
#include "VyrLogicalInputStatus.h"
#include "VyrLogicalOutputStatus.h"
#include "VyrMaxMinDemandDlg.h"
#include "VyrPhysicalIODlg.h"

#include "platform/PlugInMonitors.h"
#include "platform/ui/MessageBoxService.h"

namespace vyr
{
namespace
{
// Sets a flag for a scope; the flag is restored after.
class CBusy
{
public:
    // The former value is kept because scopes can nest: if a window is opened while another
    // refreshes, the inner scope must put back true, not false, or ticks would get in before the
    // outer refresh ends.
    explicit CBusy(bool& bFlag) : m_bFlag(bFlag), m_bWas(bFlag) { m_bFlag = true; }
    ~CBusy() { m_bFlag = m_bWas; }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    bool& m_bFlag;
    bool m_bWas;
};
} // namespace

CMonitorManager::CMonitorManager(IVyrMonitorRelay& relay, CVyrRelayState& state) : m_relay(relay), m_state(state)
{
    // The program's poll timer runs only while a window of the list can be refreshed.
    CPlugInMonitors::Report(m_list.GetCount());
}

// The windows are detached before the members are destroyed. m_list is declared after m_apWindow
// and so goes first; a close reported from a window's destruction would reach a list that no
// longer exists.
CMonitorManager::~CMonitorManager()
{
    // Windows still open go with their objects; they do not report their close.
    for (auto& pWindow : m_apWindow)
        if (pWindow)
            pWindow->DetachManager();
    CPlugInMonitors::Withdraw();
}

std::unique_ptr<CVyrMonitorDlg> CMonitorManager::MakeWindow(EKind kind)
{
    switch (kind)
    {
    case kLoadValues:
        return std::make_unique<CVyrLoadValuesDlg>(this, m_relay, m_state);
    case kDifferentialValues:
        return std::make_unique<CVyrDifferentialValuesDlg>(this, m_relay, m_state);
    case kDemandValues:
        return std::make_unique<CVyrDemandValuesDlg>(this, m_relay, m_state);
    case kMaxMinDemand:
        return std::make_unique<CVyrMaxMinDemandDlg>(this, m_relay, m_state);
    case kPhysicalIO:
        return std::make_unique<CVyrPhysicalIODlg>(this, m_relay);
    case kLogicalInputStatus:
        return std::make_unique<CVyrLogicalInputStatus>(this, m_relay);
    case kLogicalOutputStatus:
        return std::make_unique<CVyrLogicalOutputStatus>(this, m_relay);
    case kAcquisitionStatus:
        return std::make_unique<CVyrAcquisitionStatusDlg>(this, m_relay);
    default:
        return nullptr;
    }
}

void CMonitorManager::ShowMonitor(EKind kind)
{
    auto& pWindow = m_apWindow[kind];
    if (!pWindow)
        pWindow = MakeWindow(kind);
    if (!pWindow)
        return;
    // The list, not the object, tells whether the window is open: a closed window keeps its object
    // but has left the list, so it falls through and is created again. The lookup needs the
    // object's template id, so the object is made first.
    if (CVyrMonitorDlg* pListed = FindMonitor(pWindow->GetTemplateId()))
    {
        pListed->raise();
        pListed->activateWindow();
        return;
    }
    // Covers creation and listing, so a tick that arrives meanwhile does nothing.
    CBusy busy(m_bBusy);
    pWindow->CreateModeless();
    AddMonitor(pWindow.get(), pWindow->GetTemplateId());
}

void CMonitorManager::PollNextMonitor()
{
    if (m_bBusy)
        return;
    // The cast holds because entries get into m_list only through AddMonitor, which takes a
    // CVyrMonitorDlg.
    auto* pWindow = static_cast<CVyrMonitorDlg*>(m_list.NextMonitor());
    if (!pWindow)
        return;
    {
        CBusy busy(m_bBusy);
        pWindow->Refresh();
    }
    m_list.Advance();
}

void CMonitorManager::AddMonitor(CVyrMonitorDlg* pWindow, int nDialogId)
{
    m_list.AddMonitor(pWindow, nDialogId);
    CPlugInMonitors::Report(m_list.GetCount());
}

CVyrMonitorDlg* CMonitorManager::FindMonitor(int nDialogId) const
{
    return static_cast<CVyrMonitorDlg*>(m_list.FindMonitor(nDialogId));
}

void CMonitorManager::RemoveMonitor(int nDialogId)
{
    if (!m_list.RemoveMonitor(nDialogId))
        MessageBox(kNotFound, {}, MB_OK);
    CPlugInMonitors::Report(m_list.GetCount());
}

// An id that matches no window object is ignored without a message; RemoveMonitor complains only
// if the object exists but is not listed.
void CMonitorManager::OnMonitorClosed(int nDialogId)
{
    for (const auto& pWindow : m_apWindow)
        if (pWindow && pWindow->GetTemplateId() == nDialogId)
        {
            RemoveMonitor(nDialogId);
            return;
        }
}
} // namespace vyr
