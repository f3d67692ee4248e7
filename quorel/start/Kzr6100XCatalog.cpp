/*
 * Joins the KZR6100X builder model to the shared catalog dialog: typed text goes to the model
 * before the controls are updated, while Advanced passes the number, version index and
 * special-voltage flag to the Version dialog and takes the chosen version back after OK.
 */
#include "Kzr6100XCatalog.h"

#include "FirmwareVersionDlg.h"

#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/DialogTemplate.h"

// The builder model is constructed before the dialog base uses it: the base only keeps a reference until the
// dialog is shown.
CKzr6100XCatalog::CKzr6100XCatalog(CQuorelDoc& doc, QWidget* pParentWnd)
    : CCatalogBuilderDlg(m_model, doc,
                         {IDD_KZR6100X_CATALOG, IDC_KZR6100X_CATALOG, IDC_KZR6100X_ADVANCED, IDC_KZR6100X_STYLE},
                         pParentWnd),
      m_model(doc.m_model.m_fFirmware)
{
}

void CKzr6100XCatalog::BuildTemplate(CDialogTemplate& t)
{
    BuildRows(t, "Create KZR6100X Catalog Number", "KZR6100X Catalog Number:", "Advanced", true);
}

void CKzr6100XCatalog::OnChangeCatalogNumber()
{
    m_model.OnCatalogTextChanged(GetDlgItemText(IDC_KZR6100X_CATALOG));
    UpdateControls();
}

void CKzr6100XCatalog::OnAdvanced()
{
    // The control-voltage list is refilled for the current IEC and SE flags before the number is
    // checked.
    m_model.FillControlVoltageList(m_model.m_bIEC != 0, m_model.m_bSE != 0);
    if (ValidateCatalogNumber() != 0)
        return;
    CFirmwareVersionDlg dlg(this);
    dlg.m_choice.m_nKind = CFirmwareVersionChoice::kKindKzr6100X;
    dlg.m_choice.m_strCatalog = m_model.GetCatalogNumber();
    dlg.m_choice.m_nVersionIndex = m_model.m_nVersionIndex;
    // This flag picks the version table: when set, the choice is 101.92 or 103.03 in place of the
    // regular list.
    dlg.m_choice.m_bSpecialVoltage = m_model.m_bSpecialVoltage;
    if (dlg.DoModal() != IDOK)
        return;
    m_model.m_fFirmware = dlg.m_choice.m_fFirmware;
    m_model.m_nVersionIndex = dlg.m_choice.m_nVersionIndex;
}
