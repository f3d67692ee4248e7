/*
 * Lays out five text lines and fills them from one read of the relay's capture status. The first
 * fill and the poll's refresh both go through Update, where m_screen does the read and hands back
 * the texts and a message.
 */
#include "VyrAcquisitionStatusDlg.h"

#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/monitor/model/MonitorIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
CVyrAcquisitionStatusDlg::CVyrAcquisitionStatusDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay)
    : CVyrMonitorDlg(pManager, relay, IDD_VYR_ACQUISITION_STATUS)
{
}

void CVyrAcquisitionStatusDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Acquisition Status");
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Text(IDC_ACQ_REMAINING, "Remaining Records:        ---").Size(170, 0);
    t.Row().Text(IDC_ACQ_RECORD_TYPE, "Record Type:                  ---").Size(170, 0);
    t.Row().Text(IDC_ACQ_SINGLE_SHOT, "Single Shot Mode:           ---").Size(170, 0);
    t.Row().Text(IDC_ACQ_APPEND, "Append Rec Mode:         ---").Size(170, 0);
    t.Row().Text(IDC_ACQ_STATUS, "WFC Status:                    ---").Size(170, 0);
    t.EndGroup();
}

void CVyrAcquisitionStatusDlg::Update()
{
    // The screen is applied before the message is shown, so the controls already hold the result
    // of this read while the box is open. An empty message means no box.
    const std::string message = m_screen.Update(m_relay);
    ApplyScreen(m_screen.Screen());
    if (!message.empty())
        MessageBox(message, {}, MB_OK, this);
}

void CVyrAcquisitionStatusDlg::InitializeScreen()
{
    Update();
}

// Off line the read is skipped, so the last texts stay and no message box appears on each tick.
void CVyrAcquisitionStatusDlg::RefreshScreen()
{
    CWaitCursor wait;
    if (m_relay.IsConnected())
        Update();
}
} // namespace vyr
