#pragma once

#include "VyrCatalogBuilderDlg.h"

#include "vyrpad/start/model/Vyr6100CatalogBuilder.h"

namespace vyr
{
// The VYR6100 catalog-number builder (dialog 147 "Create VYR6100 Catalog Number"), with the Version dialog
// behind Advanced.
class CVyr6100Catalog : public CVyrCatalogBuilderDlg
{
public:
    explicit CVyr6100Catalog(QWidget* pParentWnd = nullptr);

    CVyr6100CatalogBuilder m_model;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void OnEnterInCatalogNumber() override;
};
} // namespace vyr
