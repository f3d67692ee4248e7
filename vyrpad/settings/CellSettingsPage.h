#pragma once

#include "BasePropertyPage.h"

#include "vyrpad/controls/SettingListener.h"

namespace vyr
{
// A settings page whose values are value cells that edit the sheet's record in place (Alarm Thresholds,
// Counters): a changed cell marks the page modified (21) at once, and the page's transfers move its record with
// the relay model code the protocol library needs to know whether a third-winding part travels.
class CCellSettingsPage : public CBasePropertyPage, public CSettingListener
{
public:
    using CBasePropertyPage::CBasePropertyPage;

    // Sends the record with the model code and the password; 1 when the relay took it.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the record (it changes only when the read succeeds) and, for a single page, shows it; 1 when read.
    int UploadFromRelay(bool bSinglePage) override;

    void ShowValue(CSettingValueCell& cell, int nControlId) override;
    // 1: a cell changed, the page is marked modified; 0 only clears the flag.
    int SetModified(int nFlag) override;

    // Shows where the data came from and every value again.
    virtual void RefreshDisplay() = 0;

protected:
    // Stores the relay model code in the record before a transfer.
    virtual void StoreModelCode() = 0;
};
} // namespace vyr
