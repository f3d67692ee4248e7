#include "AcquisitionStatusDlg.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/AcquisitionScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WaitCursor.h"

#include <cstdint>

CAcquisitionStatusDlg::CAcquisitionStatusDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CMeteringMonitorDlg(IDD_ACQUISITION_STATUS, doc, pView, pParentWnd)
{
}

void CAcquisitionStatusDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Acquisition Status");
    t.BeginGroup(IDC_STATIC, "");
    t.Row().Text(IDC_ACQ_STATUS, AcquisitionScreen::kInitialStatus).Size(170, 0);
    t.Row().Text(IDC_ACQ_SINGLE_SHOT, "").Size(170, 0);
    t.Row().Text(IDC_ACQ_RECORDS, "").Size(170, 0);
    t.Row().Text(IDC_ACQ_RECORD_TYPE, "").Size(170, 0);
    t.Row().Text(IDC_ACQ_APPEND, "").Size(170, 0);
    t.EndGroup();
}

bool CAcquisitionStatusDlg::OnInitDialog()
{
    m_bRecorder = AcquisitionScreen::ShowsRecorder(m_doc.m_model.m_fFirmware, m_doc.m_model.m_bSpecialFirmware != 0);
    m_screen = AcquisitionScreen::OpeningScreen(m_bRecorder);
    m_bOpening = true;
    const bool bResult = CMeteringMonitorDlg::OnInitDialog();
    m_bOpening = false;
    return bResult;
}

void CAcquisitionStatusDlg::Refresh()
{
    if (!m_doc.m_model.m_bOnLine)
    {
        // The menu opens the window only on line; a window that opens off line keeps its first lines without
        // a message, and each later refresh tells.
        if (!m_bOpening)
            Tell(AcquisitionScreen::kNotOnline);
        ApplyScreen(m_screen);
        return;
    }
    CMeteringMonitorDlg::Refresh();
}

void CAcquisitionStatusDlg::ReadValues()
{
    if (m_bRecorder)
    {
        // The control structure (20 bytes) and the record status (202 bytes) as the relay lays them out: the
        // read fills the run state, update flag and one-shot word, and the records stored.
        uint16_t awControl[10] = {};
        uint16_t awRecordStatus[101] = {};
        float fFirmware = m_doc.m_model.m_fFirmware;
        CWaitCursor wait;
        if (ProtoGetControlAndRecordStat(awControl, awRecordStatus, &fFirmware, 1))
            m_screen = AcquisitionScreen::RecorderScreen(awControl[2], awRecordStatus[0], awControl[0]);
        return;
    }
    CWaveCapture status;
    if (ProtoGetWcapStat(&status))
        m_screen = AcquisitionScreen::WaveCaptureScreen(status);
    else
        Tell(AcquisitionScreen::kCaptureStatusFailed);
}

CMonitorScreen CAcquisitionStatusDlg::BuildScreen()
{
    return m_screen;
}
