#pragma once

#include "VyrMeteringDlg.h"

#include "vyrpad/monitor/model/MaxMinDemandScreen.h"

namespace vyr
{
// "Max/Min Demand Values" (250): the highest and lowest demands since the last reset, with their dates and times,
// refreshed by the poll.
class CVyrMaxMinDemandDlg : public CVyrMeteringDlg<CMaxMinDemandScreen>
{
public:
    CVyrMaxMinDemandDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
