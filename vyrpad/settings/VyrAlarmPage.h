#pragma once

#include "CellSettingsPage.h"
#include "PageCells.h"

namespace vyr
{
class CVyrAlarm;

// The "Alarm Thresholds" page (template 167): the 17 alarm thresholds of the sheet's CVyrAlarm as value cells. A
// click edits a threshold in place ("Set Alarm Thresholds"); a threshold at its row's maximum is disabled and shows
// " Disable  ". Fields the relay lacks are disabled: the third-winding alarms without a third winding, the power,
// power-factor and demand alarms on a first-generation relay.
class CVyrAlarmPage : public CCellSettingsPage
{
public:
    // pAlarm: the sheet's record (not owned).
    CVyrAlarmPage(CSettingsManager& manager, CVyrAlarm* pAlarm);

    bool OnSetActive() override;

    // Shows where the data came from and every threshold again.
    void RefreshDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void StoreModelCode() override;

private:
    void EnableAlarmFields();

    CVyrAlarm* m_pAlarm;
    CPageCells<kAlarmCellCount> m_cells{AlarmCellRows()};
};
} // namespace vyr
