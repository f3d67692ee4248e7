#include "DialogRegistry.h"

#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/ConnectIds.h"
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/control/ClockDlg.h"
#include "quorel/control/ControlIds.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "quorel/frame/AboutDlg.h"
#include "quorel/frame/FrameIds.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/FirmwareVersionDlg.h"
#include "quorel/start/Kzr4300XCatalog.h"
#include "quorel/start/Kzr6100Catalog.h"
#include "quorel/start/Kzr6100XCatalog.h"
#include "quorel/start/OffLineStartDlg.h"
#include "quorel/start/OperatingModeDlg.h"
#include "quorel/start/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/UiCodes.h"

#include <QWidget>

namespace
{
// A template dialog with the document it is built on; the document is made before it.
template <class T> class CTemplateDialog : public CDialogUnderTest
{
public:
    template <class Make> explicit CTemplateDialog(Make make)
    {
        m_doc.ResetToDefaults();
        m_pDlg = make(m_doc);
    }
    QWidget* Window() override { return m_pDlg.get(); }
    CDialog* Dialog() override { return m_pDlg.get(); }
    std::vector<CDialog::CControl> Controls() override
    {
        m_pDlg->CreateControls();
        return m_pDlg->GetControls();
    }
    T& Get() { return *m_pDlg; }

private:
    CQuorelDoc m_doc;
    std::unique_ptr<T> m_pDlg;
};

template <class T, class Make> std::function<std::unique_ptr<CDialogUnderTest>()> Factory(Make make)
{
    return [make] { return std::make_unique<CTemplateDialog<T>>(make); };
}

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

std::vector<CDialogRow> MakeRows()
{
    std::vector<CDialogRow> rows = {
        {IDD_ABOUTBOX, "About", true, true,
         Factory<CAboutDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CAboutDlg>();
                 dlg->LoadTexts();
                 return dlg;
             })},
        {IDD_OPERATING_MODE, "Operating mode", false, true,
         Factory<COperatingModeDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<COperatingModeDlg>();
                 dlg->m_nMode = COperatingModeDlg::kDirectAccess;
                 dlg->m_strVersion = LoadString(IDS_VERSION);
                 return dlg;
             })},
        {IDD_OFFLINE_START, "Off-line start", false, true,
         Factory<COffLineStartDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<COffLineStartDlg>(doc);
                 dlg->m_strVersion = LoadString(IDS_VERSION);
                 return dlg;
             })},
        {IDD_KZR6100X_CATALOG, "KZR6100X catalog builder", true, true,
         Factory<CKzr6100XCatalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr6100XCatalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR6100X_CATALOG));
                 return dlg;
             })},
        {IDD_KZR6100_CATALOG, "KZR6100 catalog builder", true, true,
         Factory<CKzr6100Catalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr6100Catalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR6100_CATALOG));
                 return dlg;
             })},
        {IDD_KZR4300X_CATALOG, "KZR4300X catalog builder", true, true,
         Factory<CKzr4300XCatalog>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CKzr4300XCatalog>(doc);
                 dlg->SetCatalogNumber(LoadString(IDS_KZR4300X_CATALOG));
                 return dlg;
             })},
        {IDD_COMM_PORT_SETUP, "Comm Port Setup", true, true,
         Factory<CCommPortSetupDlg>([](CQuorelDoc& doc) { return std::make_unique<CCommPortSetupDlg>(doc); })},
        {IDD_FIRMWARE_VERSION, "Version", true, true,
         Factory<CFirmwareVersionDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CFirmwareVersionDlg>();
                 dlg->m_choice.m_nKind = CFirmwareVersionChoice::kKindKzr6100X;
                 dlg->m_choice.m_strCatalog = LoadString(IDS_KZR6100X_CATALOG);
                 return dlg;
             })},
        {IDD_UNIT_ADDRESS, "Unit Address", true, true,
         Factory<CUnitAddressDlg>([](CQuorelDoc& doc) { return std::make_unique<CUnitAddressDlg>(doc); })},
        {IDD_UNIT_INFORMATION, "Unit Information", true, true,
         Factory<CUnitInformationDlg>([](CQuorelDoc&) { return std::make_unique<CUnitInformationDlg>(); })},
        {IDD_PASSWORD, "Password", true, true,
         Factory<CPasswordDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CPasswordDlg>(doc);
                 dlg->m_bAllowChange = 1;
                 return dlg;
             })},
        {IDD_ENTER_STRING, "Enter String", true, true,
         Factory<CEnterStringDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CEnterStringDlg>();
                 dlg->m_strCaption = "Change Password";
                 dlg->m_bShowFirst = 1;
                 dlg->m_bShowSecond = 1;
                 dlg->m_strLabel1 = "Enter New Password        (0-9, A-Z)";
                 dlg->m_strLabel2 = "Reenter New Password    (0-9, A-Z)";
                 dlg->m_strLabel3 = "Relay Password:  ";
                 return dlg;
             })},
        {IDD_CLOCK, "Clock", true, true,
         Factory<CClockDlg>([](CQuorelDoc& doc) { return std::make_unique<CClockDlg>(doc, CClockPictures{}); })},
        {IDD_TERMINAL, "Terminal", true, true,
         Factory<CTerminal>([](CQuorelDoc& doc) { return std::make_unique<CTerminal>(doc); })},
        {IDD_FORCE_PHYSICAL, "Force Physical Inputs", true, true,
         Factory<CForcePhysicalInputsDlg>([](CQuorelDoc& doc)
                                          { return std::make_unique<CForcePhysicalInputsDlg>(doc); })},
        {IDD_PULSE_OUTPUTS, "Pulse Physical Outputs", true, true,
         Factory<CPulseOutputsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPulseOutputsDlg>(doc); })},
        // Esc cancels the progress window only while a transfer pumps its events with Esc cancelling.
        {0, "Progress", true, false, [] { return std::make_unique<CProgressUnderTest>(); }},
    };
    return rows;
}
} // namespace

const std::vector<CDialogRow>& DialogRegistry()
{
    QuorelResources();
    static const std::vector<CDialogRow> rows = MakeRows();
    return rows;
}

const CDialogRow* FindDialogRow(int nTemplate)
{
    for (const CDialogRow& row : DialogRegistry())
        if (row.m_nTemplate == nTemplate)
            return &row;
    return nullptr;
}
