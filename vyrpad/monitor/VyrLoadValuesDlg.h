#pragma once

#include "VyrMeteringDlg.h"

#include "vyrpad/monitor/model/LoadValuesScreen.h"

namespace vyr
{
// "Load Values" (248): the relay's load currents of every winding and, with voltage inputs, its voltages, powers,
// energies, frequency and power factor, refreshed by the poll.
class CVyrLoadValuesDlg : public CVyrMeteringDlg<CLoadValuesScreen>
{
public:
    CVyrLoadValuesDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, CVyrRelayState& state);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
