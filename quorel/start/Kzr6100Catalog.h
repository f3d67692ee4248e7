#pragma once

#include "CatalogBuilderDlg.h"

#include "quorel/start/model/Kzr6100CatalogBuilder.h"

// The KZR6100 catalog-number builder (dialog 147); Advanced offers its one firmware version.
class CKzr6100Catalog : public CCatalogBuilderDlg
{
public:
    CKzr6100Catalog(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    CKzr6100CatalogBuilder m_model;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void OnAdvanced() override;
};
