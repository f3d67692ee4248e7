// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/UiCodes.h"
#include "quorel/progress/ProgressWnd.h"

namespace
{
// The progress window: three children by id, built in code.
class CProgressUnderTest : public CDialogUnderTest
{
public:
    CProgressUnderTest() : m_wnd(nullptr, "Progress")
    {
        m_wnd.SetRememberPosition(false);
        m_wnd.SetStatusText("Uploading Point Map from a Relay....");
    }
    QWidget* Window() override { return m_wnd.GetWindow(); }
    std::vector<CDialog::CControl> Controls() override
    {
        std::vector<CDialog::CControl> controls;
        for (int nID : {CProgressWnd::kIdStatusText, CProgressWnd::kIdProgressBar, CProgressWnd::kIdCancel})
            if (QWidget* control = m_wnd.GetDlgItem(nID))
                controls.push_back({nID, control, nID == CProgressWnd::kIdCancel ? unsigned(WS_TABSTOP) : 0u});
        return controls;
    }

private:
    CProgressWnd m_wnd;
};
} // namespace

std::vector<CDialogRow> ProgressDialogRows()
{
    return {
        // Esc cancels the progress window only while a transfer pumps its events with Esc cancelling.
        {0, "Progress", true, false, [] { return std::make_unique<CProgressUnderTest>(); }},
    };
}
