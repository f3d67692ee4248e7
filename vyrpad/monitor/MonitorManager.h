#pragma once

#include "vyrpad/monitor/model/MonitorPollList.h"

#include <memory>

namespace vyr
{
class CVyrMonitorDlg;
class CVyrRelayState;
class IVyrMonitorRelay;

// The plug-in's monitor windows: opens each kind once (a kind already open comes to the top), keeps the open ones
// in the poll list and refreshes one of them per tick of the program's poll timer. The list's size goes to the
// program (CPlugInMonitors) whenever it changes, so that the timer runs only while a window is listed. A window
// object is made on the first opening of its kind and kept until the manager goes, which destroys the windows still
// open without a message. A member of the mode object; user-interface thread only.
class CMonitorManager
{
public:
    // The kinds, in the order of the mode interface's slots 48 to 55.
    enum EKind
    {
        kLoadValues,
        kDifferentialValues,
        kDemandValues,
        kMaxMinDemand,
        kPhysicalIO,
        kLogicalInputStatus,
        kLogicalOutputStatus,
        kAcquisitionStatus,
        kKinds
    };
    static constexpr const char* kNotFound = "RemoveMonitor: Window not found !";

    // state: the relay state the metering windows' reports name in their headers.
    CMonitorManager(IVyrMonitorRelay& relay, CVyrRelayState& state);
    ~CMonitorManager();
    CMonitorManager(const CMonitorManager&) = delete;
    CMonitorManager& operator=(const CMonitorManager&) = delete;

    void ShowLoadValues() { ShowMonitor(kLoadValues); }
    void ShowDifferentialValues() { ShowMonitor(kDifferentialValues); }
    void ShowDemandValues() { ShowMonitor(kDemandValues); }
    void ShowMaxMinDemand() { ShowMonitor(kMaxMinDemand); }
    void ShowPhysicalIO() { ShowMonitor(kPhysicalIO); }
    void ShowLogicalInputStatus() { ShowMonitor(kLogicalInputStatus); }
    void ShowLogicalOutputStatus() { ShowMonitor(kLogicalOutputStatus); }
    void ShowAcquisitionStatus() { ShowMonitor(kAcquisitionStatus); }

    // Refreshes the window at the poll list's next position and moves on. A tick that comes while a window is
    // opening or refreshing (its relay calls or its message box) does nothing, so messages never stack up.
    void PollNextMonitor();

    void AddMonitor(CVyrMonitorDlg* pWindow, int nDialogId);
    CVyrMonitorDlg* FindMonitor(int nDialogId) const;
    // Shows "RemoveMonitor: Window not found !" when no listed window has the id.
    void RemoveMonitor(int nDialogId);
    // A window of the manager closed: its id leaves the poll list.
    void OnMonitorClosed(int nDialogId);

    const CMonitorPollList& PollList() const { return m_list; }
    // The window object of a kind (null until first opened).
    CVyrMonitorDlg* GetWindow(EKind kind) const { return m_apWindow[kind].get(); }
    // 1 after the logical output status window's last read failed.
    int GetFailure() const { return m_bFailure; }
    void SetFailure(int bFailure) { m_bFailure = bFailure; }

private:
    void ShowMonitor(EKind kind);
    std::unique_ptr<CVyrMonitorDlg> MakeWindow(EKind kind);

    IVyrMonitorRelay& m_relay;
    CVyrRelayState& m_state;
    std::unique_ptr<CVyrMonitorDlg> m_apWindow[kKinds];
    CMonitorPollList m_list;
    int m_bFailure = 0;
    bool m_bBusy = false;
};
} // namespace vyr
