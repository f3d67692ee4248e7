/*
 * Hands both transfers to the sheet's record transfers by tab index and, after a successful read,
 * tells the manager before refreshing the file row.
 */
#include "PendingSettingsPage.h"

#include "SettingsManager.h"

namespace vyr
{
int CPendingSettingsPage::DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CPendingSettingsPage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    m_manager.OnPageUploaded(GetTab());
    // Without a dialog there are no controls to update; OnSetActive shows the row later.
    if (IsInitialized())
        ShowFileSource();
    return 1;
}
} // namespace vyr
