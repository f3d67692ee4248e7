/*
 * Shows one edit for the modem's initialisation text and limits its length to what the modem
 * dialling code accepts. Storing the text is left to the caller, so a cancelled dialog changes no
 * setting.
 */
#include "ModemInitDlg.h"

#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ModemDial.h"

#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

CModemInitDlg::CModemInitDlg(QWidget* pParentWnd) : CDialog(IDD_MODEM_INIT, pParentWnd) {}

void CModemInitDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Modem Initialization String").DialogSize(186, 95);
    t.Row().Text(IDC_STATIC, "Enter Modem initialization string:");
    t.Row().Edit(IDC_MODEM_INIT_STRING, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(170, 12);
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CModemInitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The modem's command buffer takes the string and its carriage return.
    LimitEditText(GetDlgItem(IDC_MODEM_INIT_STRING), int(CModemDial::kMaxInitString));
    return true;
}

void CModemInitDlg::DoDataExchange(CDataExchange* pDX)
{
    // This one exchange serves both directions: it fills the edit from the member when the dialog
    // opens and reads it back on OK.
    DDX_Text(pDX, IDC_MODEM_INIT_STRING, m_strInitString);
}
