#pragma once

#include "VyrLogicalStatusDlg.h"

namespace vyr
{
// "Logical Output Status" (253): whether each logical output of the relay is energized; names ending in "*" are
// sealed-in alarm outputs. The only monitor window that reports a failed read: through the manager's failure
// flag, which the mode object's poll returns.
class CVyrLogicalOutputStatus : public CVyrLogicalStatusDlg
{
public:
    CVyrLogicalOutputStatus(CMonitorManager* pManager, IVyrMonitorRelay& relay);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void RefreshScreen() override;
};
} // namespace vyr
