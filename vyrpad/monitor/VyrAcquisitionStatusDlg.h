#pragma once

#include "VyrMonitorDlg.h"

#include "vyrpad/monitor/model/AcquisitionStatusScreen.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
// "Acquisition Status" (267): whether the relay's waveform capture runs, its record type, single-shot mode with
// the records still to take and append-record mode, refreshed by the poll. A failed read says so in a message box.
class CVyrAcquisitionStatusDlg : public CVyrMonitorDlg
{
public:
    CVyrAcquisitionStatusDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void InitializeScreen() override;
    void RefreshScreen() override;
    void ReleaseScreen() override {}

private:
    // One read; its message, if any, in a box.
    void Update();

    CAcquisitionStatusScreen m_screen{&LoadVyrString};
};
} // namespace vyr
