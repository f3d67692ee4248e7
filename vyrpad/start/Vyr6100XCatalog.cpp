#include "Vyr6100XCatalog.h"

#include "vyrpad/start/model/VyrStartIds.h"

#include "vyrpad/start/model/VyrCatalogPositions.h"
#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

namespace vyr
{
// The builder model is constructed before the dialog base uses it: the base only keeps a reference until the
// dialog is shown.
CVyr6100XCatalog::CVyr6100XCatalog(QWidget* pParentWnd)
    : CVyrCatalogBuilderDlg(
          m_model, CVyrFirmwareVersionChoice::kModelVyr6100X,
          {IDD_VYR6100X_CATALOG, IDC_VYR6100X_CATALOG, IDC_VYR6100X_ADVANCED, IDC_VYR6100X_CONFIGURATION}, pParentWnd)
{
}

void CVyr6100XCatalog::BuildTemplate(CDialogTemplate& t)
{
    BuildRows(t, "Create VYR6100X Catalog Number", "VYR6100X Catalog Number:");
}

const CCatalogList* CVyr6100XCatalog::SecondListAt(int nPosition) const
{
    return nPosition == kPosCurrentRange ? &m_model.GetHiddenRangeList() : nullptr;
}

void CVyr6100XCatalog::UpdateOtherControls()
{
    const CCatalogList& hidden = m_model.GetHiddenRangeList();
    FillList(hidden.m_nId, hidden);
    ShowList(hidden.m_nId, false);
    if (const CCatalogList* shown = m_model.GetList(kPosCurrentRange))
        ShowList(shown->m_nId, true);
}

void CVyr6100XCatalog::OnEnterInCatalogNumber()
{
    // Enter in the edit box moves on to the configuration, and the number is checked as leaving the edit box
    // checks it: once, whether or not the window system reports the focus change at once.
    m_bValidating = true;
    GotoDlgCtrl(IDC_VYR6100X_CONFIGURATION);
    m_bValidating = false;
    CheckCatalogNumber();
}
} // namespace vyr
