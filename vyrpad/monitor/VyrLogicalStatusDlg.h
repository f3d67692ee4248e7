#pragma once

#include "VyrStatusMonitorDlg.h"

#include "vyrpad/monitor/model/VyrLogicalStatusScreen.h"

namespace vyr
{
// The base of "Logical Input Status" and "Logical Output Status": a lamp beside each logical input's or output's
// name in column pairs, read when the window opens and on each poll, only the rows that changed drawn again.
class CVyrLogicalStatusDlg : public CVyrStatusMonitorDlg
{
public:
    const CVyrLogicalStatusScreen& Screen() const { return m_screen; }

protected:
    CVyrLogicalStatusDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, int nIDTemplate,
                         CVyrLogicalStatusScreen::EKind kind, int nListID);

    void InitializeScreen() override;
    void ReleaseScreen() override {}
    // One status read and the redraw of what changed; what the read did.
    CVyrLogicalStatusScreen::EResult RefreshStatus();

    CVyrLogicalStatusScreen m_screen;
    int m_nListID;
};
} // namespace vyr
