#pragma once

#include "VyrLogicalStatusDlg.h"

namespace vyr
{
// "Logical Input Status" (252): whether each logical input of the relay is enabled.
class CVyrLogicalInputStatus : public CVyrLogicalStatusDlg
{
public:
    CVyrLogicalInputStatus(CMonitorManager* pManager, IVyrMonitorRelay& relay);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void RefreshScreen() override { RefreshStatus(); }
};
} // namespace vyr
