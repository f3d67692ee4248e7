#pragma once

#include "VyrMeteringDlg.h"

#include "vyrpad/monitor/model/DifferentialValuesScreen.h"

namespace vyr
{
// "Differential Values" (206): the operate and restraint currents, taps and harmonics of each winding, refreshed by the
// poll.
class CVyrDifferentialValuesDlg : public CVyrMeteringDlg<CDifferentialValuesScreen>
{
public:
    CVyrDifferentialValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
