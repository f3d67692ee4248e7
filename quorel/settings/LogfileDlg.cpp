/*
 * Shows a text handed over at construction in a read-only, multi-line box with a single OK button.
 */
#include "LogfileDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CLogfileDlg::CLogfileDlg(std::string strLog, QWidget* pParentWnd)
    : CDialog(IDD_LOGFILE, pParentWnd), m_strLog(std::move(strLog))
{
}

void CLogfileDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Logfile").DialogSize(311, 277);
    t.Row().Edit(IDC_LOGFILE_TEXT, ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_TABSTOP).Size(297, 240);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Stretch();
}

bool CLogfileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Replaces the template's caption "Logfile" once the window is there.
    SetWindowText("LogShow file");
    // The dialog shows its own string, so the caller's need not outlive the constructor.
    SetDlgItemText(IDC_LOGFILE_TEXT, m_strLog);
    return true;
}
