/*
 * Runs the KZR6100 catalog dialog on its own builder model and lets the Version dialog change that
 * model's firmware version.
 */
#include "Kzr6100Catalog.h"

#include "FirmwareVersionDlg.h"

#include "quorel/start/model/StartIds.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/DialogTemplate.h"

CKzr6100Catalog::CKzr6100Catalog(CQuorelDoc& doc, QWidget* pParentWnd)
    : CCatalogBuilderDlg(m_model, doc,
                         {IDD_KZR6100_CATALOG, IDC_KZR6100_CATALOG, IDC_KZR6100_ADVANCED, IDC_KZR6100_ANALOG_INPUTS},
                         pParentWnd)
{
}

void CKzr6100Catalog::BuildTemplate(CDialogTemplate& t)
{
    BuildRows(t, "Create KZR6100 Catalog Number", "KZR6100 Catalog Number:", "Advanced", true);
}

void CKzr6100Catalog::OnAdvanced()
{
    // A nonzero result stops here, so the Version dialog does not open on a number that failed the
    // check.
    if (ValidateCatalogNumber() != 0)
        return;
    CFirmwareVersionDlg dlg(this);
    dlg.m_choice.m_nKind = CFirmwareVersionChoice::kKindKzr6100;
    dlg.m_choice.m_strCatalog = m_model.GetCatalogNumber();
    dlg.m_choice.m_nVersionIndex = m_model.m_nVersionIndex;
    if (dlg.DoModal() != IDOK)
        return;
    // Version and index are copied together so they keep naming the same table entry; Cancel
    // changes neither.
    m_model.m_fFirmware = dlg.m_choice.m_fFirmware;
    m_model.m_nVersionIndex = dlg.m_choice.m_nVersionIndex;
}
