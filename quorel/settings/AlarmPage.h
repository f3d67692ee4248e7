#pragma once

#include "RecordPage.h"

#include "quorel/records/Alarm.h"

// The "Alarm Thresholds" page (template 167): the fourteen alarm thresholds of the document's CAlarm, each a
// number or switched off, edited through the value editor. A catalog number beginning with "737" has no reactive
// power or power-factor alarms: those five rows show dashes and are disabled.
class CAlarmPage : public CRecordPage<CAlarm>
{
public:
    static constexpr int kTemplate = 167;
    static constexpr const char* kNotFitted = "- - - -  ";

    explicit CAlarmPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
