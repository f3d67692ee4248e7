// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/capture/LoadProfileDlg.h"
#include "quorel/capture/ProgCurveTransferDlg.h"
#include "quorel/capture/SelectCurveDlg.h"
#include "quorel/capture/WaveCaptureRecordsDlg.h"
#include "quorel/capture/WaveformDFRCaptureRecords.h"
#include "quorel/capture/model/CaptureIds.h"
#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/capture/model/CurveProfileIds.h"

namespace
{
// A relay whose waveform capture is stopped and holds eight records, and whose fault recorder holds none: every
// read succeeds, so that a dialog opened on it tells nothing.
class CQuietCaptureRelay : public ICaptureRelay
{
public:
    bool Open() override { return true; }
    void Close() override {}
    int GetWcapStat(CWaveCapture&) override { return 1; }
    int WcapStartStop(int) override { return 1; }
    int GetWcapHeaders(CWaveCapture&) override { return 1; }
    int GetWcapRecord(CWaveCapture&, CWcapDataRecd&) override { return 1; }
    int GetDfrWcapStat(CDfrWaveCapture&) override { return 1; }
    int GetDfrWcapConfigHeaders(CDfrWaveCapture&) override { return 1; }
    int GetDfrWcapConfig(CDfrWaveCapture&) override { return 1; }
    int GetDfrWcapQcyDataPoints(CDfrWaveCapture&) override { return 1; }
    int DfrWcapStartStopWOPasswd(const std::string&, int) override { return 1; }
    int CheckIfDFRrunning(float) override { return 0; }
};

// A capture dialog on a document on line (the waveform capture records) or off line (the fault records, which
// would read the relay's list once up), over the quiet relay.
template <class T, bool bOnLine> class CCaptureDialog : public CDialogUnderTest
{
public:
    CCaptureDialog()
    {
        m_doc.ResetToDefaults();
        m_doc.m_model.m_bOnLine = bOnLine ? 1 : 0;
        m_pDlg = std::make_unique<T>(m_doc, m_relay);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }

private:
    CQuorelDoc m_doc;
    CQuietCaptureRelay m_relay;
    std::unique_ptr<T> m_pDlg;
};

template <class T, bool bOnLine> std::function<std::unique_ptr<CDialogUnderTest>()> CaptureFactory()
{
    return [] { return std::make_unique<CCaptureDialog<T, bOnLine>>(); };
}
} // namespace

std::vector<CDialogRow> CaptureDialogRows()
{
    return {
        // The progress windows of a transfer: Esc asks the transfer to stop, or closes the window after it.
        {IDD_LOAD_PROFILE, "Load Profile", true, true,
         Factory<CLoadProfileDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CLoadProfileDlg>(doc);
                 dlg->m_strStatus = CLoadProfileRetrieval::kSelected;
                 return dlg;
             })},
        {IDD_PROG_CURVE_TRANSFER, "Get Programmable Curve", true, true,
         Factory<CProgCurveTransferDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CProgCurveTransferDlg>(doc);
                 dlg->m_strProgress = CCurveTransfer::kRetrieving;
                 return dlg;
             })},
        {IDD_SELECT_CURVE, "Select Curve", true, true,
         Factory<CSelectCurveDlg>([](CQuorelDoc&) { return std::make_unique<CSelectCurveDlg>(); })},
        {IDD_WAVE_CAPTURE_RECORDS, "Waveform Capture Records", true, true,
         CaptureFactory<CWaveCaptureRecordsDlg, true>()},
        {IDD_DFR_CAPTURE_RECORDS, "Digital Fault Records", true, true,
         CaptureFactory<WaveformDFRCaptureRecords, false>()},
    };
}
