#pragma once

#include "CatalogBuilderDlg.h"

#include "quorel/start/model/Kzr6100XCatalogBuilder.h"

// The KZR6100X catalog-number builder (dialog 146), with the Version dialog behind Advanced. It starts from the
// document's firmware version.
class CKzr6100XCatalog : public CCatalogBuilderDlg
{
public:
    CKzr6100XCatalog(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    CKzr6100XCatalogBuilder m_model;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void OnChangeCatalogNumber() override;
    void OnAdvanced() override;
};
