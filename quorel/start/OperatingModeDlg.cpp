/*
 * Lets the user pick one of three operating modes and hands the choice back in m_nMode.
 * DoDataExchange moves the mode and the version text between members and controls, so the caller
 * sets both before running the dialog.
 */
#include "OperatingModeDlg.h"

#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

COperatingModeDlg::COperatingModeDlg(QWidget* pParentWnd) : CDialog(IDD_OPERATING_MODE, pParentWnd) {}

void COperatingModeDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    t.Row().Picture(IDC_STATIC, IDB_SPLASH).Text(IDC_STATIC, "Quorel  -  Protective Relay Setting and Monitoring");
    t.Row().Text(IDC_STATIC, "Version :").Text(IDC_MODE_VERSION, "");
    t.BeginGroup(IDC_MODE_GROUP, "Select Operating Mode");
    // WS_GROUP makes this the first button of the radio group; the next two follow it in EMode
    // order.
    t.Row().Radio(IDC_MODE_OFFLINE, "&Off Line", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    t.Row().Radio(IDC_MODE_DIRECT, "&Direct Access");
    t.Row().Radio(IDC_MODE_REMOTE, "&Remote Access");
    t.EndGroup();
    t.Row().Text(IDC_STATIC, "Off Line works on settings files without a relay.").Size(220, 0);
    t.Row()
        .Text(IDC_STATIC, "Direct Access and Remote Access reach a relay through a serial port or a modem.")
        .Size(220, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP).Button(IDCANCEL, "E&xit");
}

void COperatingModeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_MODE_OFFLINE, m_nMode);
    DDX_Text(pDX, IDC_MODE_VERSION, m_strVersion);
}
