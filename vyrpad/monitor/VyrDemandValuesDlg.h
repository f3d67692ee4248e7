#pragma once

#include "VyrMeteringDlg.h"

#include "vyrpad/monitor/model/DemandValuesScreen.h"

namespace vyr
{
// "Demand Values" (249): the relay's current demands and, with voltage inputs, its power demands, refreshed by the
// poll.
class CVyrDemandValuesDlg : public CVyrMeteringDlg<CDemandValuesScreen>
{
public:
    CVyrDemandValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
