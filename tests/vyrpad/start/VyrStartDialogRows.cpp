// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/Vyr6100Catalog.h"
#include "vyrpad/start/Vyr6100XCatalog.h"
#include "vyrpad/start/VyrFirmwareVersionDlg.h"
#include "vyrpad/start/model/VyrStartIds.h"

// Returns one row for each of the three windows of this area, pairing a template number with a
// descriptive name and a factory that builds the real dialog. The factories are handed a
// CVyrPasswordMemory, but none of them reads it. Each dialog gets a starting catalog number before
// it is returned, since its lists follow from that number.
std::vector<CDialogRow> VyrStartDialogRows()
{
    return {
        {vyr::IDD_VYR6100X_CATALOG, "VYR6100X catalog builder", true, true,
         PluginFactory<vyr::CVyr6100XCatalog, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyr6100XCatalog>();
                 // Set before the window opens, so that the edit and the lists start from a
                 // complete number.
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR6100_CATALOG, "VYR6100 catalog builder", true, true,
         PluginFactory<vyr::CVyr6100Catalog, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyr6100Catalog>();
                 dlg->SetCatalogNumber(vyr::LoadVyrString(vyr::IDS_VYR6100_CATALOG));
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_FIRMWARE_VERSION, "VYR Version", true, true,
         PluginFactory<vyr::CVyrFirmwareVersionDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyrFirmwareVersionDlg>();
                 // The versions on offer depend on the configuration letter in this number; an
                 // unknown letter would leave the list empty.
                 dlg->m_choice.m_strCatalog = vyr::LoadVyrString(vyr::IDS_VYR6100X_CATALOG);
                 return dlg;
             }),
         kPluginModule},
    };
}
