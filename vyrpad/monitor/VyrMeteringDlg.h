#pragma once

#include "VyrMonitorDlg.h"

#include "vyrpad/link/MonitorRelay.h"

#include "resources/vyrpad/VyrpadResources.h"

#include <memory>

namespace vyr
{
// A metering window over its rules (TScreen: Initialize, Refresh, Screen): the rules and the records they read
// into are made when the window opens and freed when it closes.
template <class TScreen> class CVyrMeteringDlg : public CVyrMonitorDlg
{
public:
    using CVyrMonitorDlg::CVyrMonitorDlg;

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

    std::unique_ptr<TScreen> m_pScreen;
};
} // namespace vyr
