#pragma once

#include "VyrCatalogBuilderDlg.h"

#include "vyrpad/start/model/Vyr6100XCatalogBuilder.h"

namespace vyr
{
// The VYR6100X catalog-number builder (dialog 146 "Create VYR6100X Catalog Number"), with the Version dialog
// behind Advanced. Its two current-range lists (two and three windings) stand in one place, one shown.
class CVyr6100XCatalog : public CVyrCatalogBuilderDlg
{
public:
    explicit CVyr6100XCatalog(QWidget* pParentWnd = nullptr);

    CVyr6100XCatalogBuilder m_model;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void OnEnterInCatalogNumber() override;
    const CCatalogList* SecondListAt(int nPosition) const override;
    void UpdateOtherControls() override;
};
} // namespace vyr
