#include "AboutDlg.h"

#include "quorel/frame/model/FrameIds.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

CAboutDlg::CAboutDlg(QWidget* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {}

void CAboutDlg::LoadTexts()
{
    m_strDisclaimer = LoadString(IDS_ABOUT_DISCLAIMER);
    m_strDisclaimer2 = LoadString(IDS_ABOUT_DISCLAIMER2);
    m_strVersion = LoadString(IDS_VERSION);
    m_strBuild = LoadString(IDS_BUILD_NUMBER);
}

void CAboutDlg::BuildTemplate(CDialogTemplate& t)
{
    QuorelPictures();
    t.Caption("About Quorel").DialogSize(240, 130);
    t.Row().Picture(IDC_STATIC, IDR_MAINFRAME).Text(IDC_STATIC, "Quorel  -  Protective Relay Setting and Monitoring");
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Version").Text(IDC_ABOUT_VERSION, "");
    t.Row().Text(IDC_STATIC, "Build").Text(IDC_ABOUT_BUILD, "");
    t.EndGrid();
    t.Row().Text(IDC_ABOUT_DISCLAIMER, "").Size(226, 0);
    t.Row().Text(IDC_ABOUT_DISCLAIMER2, "").Size(226, 0);
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ABOUT_DISCLAIMER, m_strDisclaimer);
    DDX_Text(pDX, IDC_ABOUT_DISCLAIMER2, m_strDisclaimer2);
    DDX_Text(pDX, IDC_ABOUT_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_ABOUT_BUILD, m_strBuild);
}
