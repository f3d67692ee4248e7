/*
 * Asks which of two kinds of DNP data a transfer should take and puts the answer into the
 * CDNPParameters it was given. DoDataExchange ties the two boxes to two int members; OnOK reads
 * them through UpdateData, copies them to the record and closes the dialog if at least one is
 * ticked. The dialog keeps a reference, so the record must outlive it.
 */
#include "UploadDownloadOptionDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/records/DNPParameters.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

CUploadDownloadOptionDlg::CUploadDownloadOptionDlg(CDNPParameters& dnp, QWidget* pParentWnd)
    : CDialog(IDD_UPLOAD_DOWNLOAD_OPTION, pParentWnd), m_dnp(dnp)
{
}

void CUploadDownloadOptionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Upload/Download Option").DialogSize(217, 119);
    t.BeginGroup(IDC_STATIC, "Select DNP Parameters");
    t.Row().Check(IDC_OPTION_SETTINGS, "Settings", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Check(IDC_OPTION_POINT_MAP, "Point to Variable Map", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.EndGroup();
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CUploadDownloadOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_OPTION_SETTINGS, m_bSettings);
    DDX_Check(pDX, IDC_OPTION_POINT_MAP, m_bPointMap);
}

void CUploadDownloadOptionDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dnp.m_bSelectSettings = m_bSettings;
    m_dnp.m_bSelectPointMap = m_bPointMap;
    // Returning without EndDialog keeps the dialog open, so the user can tick a box or cancel.
    if (!m_bSettings && !m_bPointMap)
    {
        MessageBox(kSelectOptionText, {}, MB_OK, this);
        return;
    }
    EndDialog(IDOK);
}
