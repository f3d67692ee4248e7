#pragma once

#include "BasePropertyPage.h"
#include "PageCells.h"

#include "vyrpad/controls/SettingListener.h"

namespace vyr
{
class CVyrAlarm;

// The "Alarm Thresholds" page (template 167): the 17 alarm thresholds of the sheet's CVyrAlarm as value cells. A
// click edits a threshold in place ("Set Alarm Thresholds"); a threshold at its row's maximum is disabled and shows
// " Disable  ". Fields the relay lacks are disabled: the third-winding alarms without a third winding, the power,
// power-factor and demand alarms on a first-generation relay.
class CVyrAlarmPage : public CBasePropertyPage, public CSettingListener
{
public:
    // pAlarm: the sheet's record (not owned).
    CVyrAlarmPage(CSettingsManager& manager, CVyrAlarm* pAlarm);

    bool OnSetActive() override;
    // Sends the record with the relay model code and the password; 1 when the relay took it.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the record (it changes only when the read succeeds) and, for a single page, shows it; 1 when read.
    int UploadFromRelay(bool bSinglePage) override;

    void ShowValue(CSettingValueCell& cell, int nControlId) override;
    // A cell changed: the page is marked modified (21) at once.
    int SetModified(int nFlag) override;

    // Shows where the data came from and every threshold again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    void EnableAlarmFields();

    CVyrAlarm* m_pAlarm;
    CPageCells<kAlarmCellCount> m_cells{AlarmCellRows()};
};
} // namespace vyr
