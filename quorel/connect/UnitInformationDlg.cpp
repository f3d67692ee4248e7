/*
 * Shows seven ready-made texts about the relay and takes no input but OK. The caller hands the
 * texts over with SetTexts before running the dialog; they wait in the string members until the
 * data exchange puts them into the controls.
 */
#include "UnitInformationDlg.h"

#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/UnitInformationTexts.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

CUnitInformationDlg::CUnitInformationDlg(QWidget* pParentWnd) : CDialog(IDD_UNIT_INFORMATION, pParentWnd) {}

void CUnitInformationDlg::SetTexts(const CUnitInformationTexts& texts)
{
    // The strings are copied, so the caller's structure may go away afterwards. The controls are
    // not touched here, so a call while the window is open does not by itself change what it
    // shows.
    m_strCatalog = texts.m_strCatalog;
    m_strCpuVersion = texts.m_strCpuVersion;
    m_strDspVersion = texts.m_strDspVersion;
    m_strFrontPanelVersion = texts.m_strFrontPanelVersion;
    m_strProductId = texts.m_strProductId;
    m_strRearCommVersion = texts.m_strRearCommVersion;
    m_strSerialNumber = texts.m_strSerialNumber;
}

void CUnitInformationDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Unit Information").DialogSize(220, 120);
    t.BeginGrid();
    // The value controls start empty and are filled through their ids, so a new line needs its
    // control here, a member, a copy in SetTexts and an entry in DoDataExchange.
    t.Row().Text(IDC_STATIC, "Product ID:", SS_RIGHT).Text(IDC_UNIT_PRODUCT_ID, "").Size(100, 8);
    t.Row().Text(IDC_STATIC, "Catalog Number:", SS_RIGHT).Text(IDC_UNIT_CATALOG, "").Size(100, 8);
    t.Row().Text(IDC_STATIC, "CPU Software Version:", SS_RIGHT).Text(IDC_UNIT_CPU_VERSION, "").Size(100, 8);
    t.Row().Text(IDC_STATIC, "DSP Software Version:", SS_RIGHT).Text(IDC_UNIT_DSP_VERSION, "").Size(100, 8);
    t.Row()
        .Text(IDC_STATIC, "Front Panel Software Version:", SS_RIGHT)
        .Text(IDC_UNIT_FRONT_PANEL_VERSION, "")
        .Size(100, 8);
    t.Row().Text(IDC_STATIC, "Rear Comm Software Version:", SS_RIGHT).Text(IDC_UNIT_REAR_COMM_VERSION, "").Size(100, 8);
    t.Row().Text(IDC_STATIC, "Serial Number:", SS_RIGHT).Text(IDC_UNIT_SERIAL_NUMBER, "").Size(100, 8);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Stretch();
}

void CUnitInformationDlg::DoDataExchange(CDataExchange* pDX)
{
    // Text and control are matched by id, so the order here need not follow the rows: the catalog
    // number comes first here but stands second in the window.
    DDX_Text(pDX, IDC_UNIT_CATALOG, m_strCatalog);
    DDX_Text(pDX, IDC_UNIT_CPU_VERSION, m_strCpuVersion);
    DDX_Text(pDX, IDC_UNIT_DSP_VERSION, m_strDspVersion);
    DDX_Text(pDX, IDC_UNIT_FRONT_PANEL_VERSION, m_strFrontPanelVersion);
    DDX_Text(pDX, IDC_UNIT_PRODUCT_ID, m_strProductId);
    DDX_Text(pDX, IDC_UNIT_REAR_COMM_VERSION, m_strRearCommVersion);
    DDX_Text(pDX, IDC_UNIT_SERIAL_NUMBER, m_strSerialNumber);
}
