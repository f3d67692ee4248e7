#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
// A settings page whose own controls come later: it shows where its data came from, and moves its record to and
// from the relay as the page will (CSettingsRecordTransfers).
class CPendingSettingsPage : public CBasePropertyPage
{
public:
    using CBasePropertyPage::CBasePropertyPage;

    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;
};
} // namespace vyr
