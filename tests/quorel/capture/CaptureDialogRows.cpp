// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/capture/CaptureIds.h"
#include "quorel/capture/WaveCaptureRecordsDlg.h"
#include "quorel/capture/WaveformDFRCaptureRecords.h"
#include "quorel/capture/model/CaptureRelay.h"

namespace
{
// A capture dialog with the bound relay of its document, which an off-line document never opens.
template <class T> class CCaptureDialog : public CDialogUnderTest
{
public:
    CCaptureDialog() : m_relay(m_doc)
    {
        m_doc.ResetToDefaults();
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
    CBoundCaptureRelay m_relay;
    std::unique_ptr<T> m_pDlg;
};

template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> CaptureFactory()
{
    return [] { return std::make_unique<CCaptureDialog<T>>(); };
}
} // namespace

std::vector<CDialogRow> CaptureDialogRows()
{
    return {
        {IDD_WAVE_CAPTURE_RECORDS, "Waveform Capture Records", true, true, CaptureFactory<CWaveCaptureRecordsDlg>()},
        {IDD_DFR_CAPTURE_RECORDS, "Digital Fault Records", true, true, CaptureFactory<WaveformDFRCaptureRecords>()},
    };
}
