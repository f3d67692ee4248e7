#pragma once

#include "CatalogBuilderDlg.h"

#include "quorel/start/model/Kzr4300XCatalogBuilder.h"

// The KZR4300X catalog-number builder (dialog 148): no style choice and no version choice (its style list and
// Advanced button are hidden); the firmware is the document's while on line, else 1.01.
class CKzr4300XCatalog : public CCatalogBuilderDlg
{
public:
    CKzr4300XCatalog(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    CKzr4300XCatalogBuilder m_model;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
};
