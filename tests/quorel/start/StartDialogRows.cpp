// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "platform/ResourceModule.h"
#include "quorel/start/FirmwareVersionDlg.h"
#include "quorel/start/Kzr4300XCatalog.h"
#include "quorel/start/Kzr6100Catalog.h"
#include "quorel/start/Kzr6100XCatalog.h"
#include "quorel/start/OffLineStartDlg.h"
#include "quorel/start/OperatingModeDlg.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/Resource.h"

// Each row gives the dialog's resource id, its title, two flags and a factory that takes the
// document. The factories fill in members or the catalog number before they return, and pass
// ownership of the dialog to the caller through a unique_ptr.
std::vector<CDialogRow> StartDialogRows()
{
    return {
        {IDD_OPERATING_MODE, "Operating mode", false, true,
         Factory<COperatingModeDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<COperatingModeDlg>();
                 // A newly built dialog has mode -1, so a real mode is set here to have a radio
                 // button checked when the window opens.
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
                 // The string id names the same model as the dialog, since a builder replaces
                 // characters that its own lists lack. The two catalog rows below keep to the same
                 // pairing.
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
        {IDD_FIRMWARE_VERSION, "Version", true, true,
         Factory<CFirmwareVersionDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CFirmwareVersionDlg>();
                 // Kind and catalog number together decide which versions are listed, so both must
                 // name the same model. The other members of the choice keep their defaults.
                 dlg->m_choice.m_nKind = CFirmwareVersionChoice::kKindKzr6100X;
                 dlg->m_choice.m_strCatalog = LoadString(IDS_KZR6100X_CATALOG);
                 return dlg;
             })},
    };
}
