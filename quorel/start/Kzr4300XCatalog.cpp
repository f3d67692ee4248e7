/*
 * Ties the KZR4300X builder model to the shared catalog dialog, which gets a reference to m_model
 * plus the control ids, and hides the style list.
 */
#include "Kzr4300XCatalog.h"

#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/DialogTemplate.h"

// The document's firmware counts only when m_bOnLine is nonzero; otherwise the model takes 1.01.
CKzr4300XCatalog::CKzr4300XCatalog(CQuorelDoc& doc, QWidget* pParentWnd)
    : CCatalogBuilderDlg(m_model, doc,
                         {IDD_KZR4300X_CATALOG, IDC_KZR4300X_CATALOG, IDC_KZR4300X_ADVANCED, IDC_KZR4300X_STYLE},
                         pParentWnd),
      m_model(doc.m_model.m_fFirmware, doc.m_model.m_bOnLine != 0)
{
}

void CKzr4300XCatalog::BuildTemplate(CDialogTemplate& t)
{
    BuildRows(t, "Create KZR4300X Catalog Number", "KZR4300X Catalog Number:", "Advanced", false);
}

bool CKzr4300XCatalog::OnInitDialog()
{
    const bool bFocus = CCatalogBuilderDlg::OnInitDialog();
    // The model is ANSI only: its style list and label stay hidden.
    ShowList(IDC_KZR4300X_STYLE, false);
    return bFocus;
}
