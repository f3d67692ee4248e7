/*
 * Moves a cell page's record between the sheet and the relay and turns a cell's change into the
 * page's modified mark. Both transfers store the model code first, because the transfer that
 * follows works on the record as it then stands.
 */
#include "CellSettingsPage.h"

#include "SettingsManager.h"

#include "vyrpad/controls/SettingValueCell.h"

namespace vyr
{
int CCellSettingsPage::DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage)
{
    StoreModelCode();
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CCellSettingsPage::UploadFromRelay(bool bSinglePage)
{
    StoreModelCode();
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    // A batch leaves the shown values alone; refreshing them is then up to whoever runs it.
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}

void CCellSettingsPage::ShowValue(CSettingValueCell& cell, int nControlId)
{
    SetDlgItemText(nControlId, cell.GetValueText());
}

int CCellSettingsPage::SetModified(int nFlag)
{
    m_nModified = nFlag;
    // Clearing the flag does not take back the page's modified state.
    if (nFlag)
        SetPageModified(true);
    return nFlag;
}
} // namespace vyr
