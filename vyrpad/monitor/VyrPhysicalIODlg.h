#pragma once

#include "VyrStatusMonitorDlg.h"

#include "vyrpad/monitor/model/VyrPhysicalIoScreen.h"

namespace vyr
{
// "Physical I/O" (251): the relay's contact inputs and output contacts, each a lamp beside its label and the name
// the relay holds for it, read when the window opens and on each poll; IN9 and OUT7 greyed on the VYR6100X.
class CVyrPhysicalIODlg : public CVyrStatusMonitorDlg
{
public:
    CVyrPhysicalIODlg(CMonitorManager* pManager, IVyrMonitorRelay& relay);

    const CVyrPhysicalIoScreen& Screen() const { return m_screen; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void InitializeScreen() override;
    void RefreshScreen() override;
    void ReleaseScreen() override {}

private:
    CVyrPhysicalIoScreen m_screen{0};
};
} // namespace vyr
