#pragma once

#include "VyrMeteringReports.h"
#include "VyrMonitorDlg.h"

#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/monitor/model/MonitorIds.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <memory>

namespace vyr
{
// A metering window over its rules (TScreen: Initialize, Refresh, Screen): the rules and the records they read
// into are made when the window opens and freed when it closes. "Print Screen" prints and "Save to a File" saves
// the report of what the window shows, with the relay state's header.
template <class TScreen> class CVyrMeteringDlg : public CVyrMonitorDlg
{
public:
    CVyrMeteringDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state, int nIDTemplate)
        : CVyrMonitorDlg(pManager, relay, nIDTemplate), m_state(state)
    {
    }

    // The rules of the open window (null while it is closed).
    const TScreen* GetScreen() const { return m_pScreen.get(); }

protected:
    void InitializeScreen() override
    {
        m_pScreen = std::make_unique<TScreen>(&LoadVyrString);
        m_pScreen->Initialize(m_relay);
        ApplyScreen(m_pScreen->Screen());
    }
    void RefreshScreen() override
    {
        if (!m_pScreen)
            return;
        m_pScreen->Refresh(m_relay);
        ApplyScreen(m_pScreen->Screen());
    }
    void ReleaseScreen() override { m_pScreen.reset(); }
    bool OnCommand(int nID, int nCode) override
    {
        if ((nID != IDC_VYR_PRINT_SCREEN && nID != IDC_VYR_SAVE_TO_FILE) || !m_pScreen)
            return CVyrMonitorDlg::OnCommand(nID, nCode);
        const int nMode = nID == IDC_VYR_SAVE_TO_FILE ? kVyrReportToFile : kVyrReportToPrinter;
        RunVyrMeteringReport(
            nMode, m_state, m_relay,
            [this](CVyrMeteringReport& report, const CVyrMeteringFacts& facts)
            { BuildVyrMeteringReport(report, *m_pScreen, facts); },
            this);
        return true;
    }

    CVyrRelayState& m_state;
    std::unique_ptr<TScreen> m_pScreen;
};
} // namespace vyr
