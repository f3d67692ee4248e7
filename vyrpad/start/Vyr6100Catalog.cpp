#include "Vyr6100Catalog.h"

#include "vyrpad/start/model/VyrStartIds.h"

#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

namespace vyr
{
// The builder model is constructed before the dialog base uses it: the base only keeps a reference until the
// dialog is shown.
CVyr6100Catalog::CVyr6100Catalog(QWidget* pParentWnd)
    : CVyrCatalogBuilderDlg(m_model, CVyrFirmwareVersionChoice::kModelVyr6100,
                            {IDD_VYR6100_CATALOG, IDC_VYR6100_CATALOG, IDC_VYR6100_ADVANCED, IDC_VYR6100_MOUNTING},
                            pParentWnd)
{
}

void CVyr6100Catalog::BuildTemplate(CDialogTemplate& t)
{
    BuildRows(t, "Create VYR6100 Catalog Number", "VYR6100 Catalog Number:");
}

void CVyr6100Catalog::OnEnterInCatalogNumber()
{
    // Enter in the edit box checks the number there; the dialog stays open.
    CheckCatalogNumber();
}
} // namespace vyr
