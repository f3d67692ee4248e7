#pragma once

#include "vyrpad/control/model/VyrPhysicalForcing.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace vyr
{
class CVyrRelayState;
class IVyrMonitorRelay;

// The physical force dialog (template 260 for the inputs, 283 for the outputs): a drop-down per contact input or
// output contact ("Normal", forced closed or energized, forced open or de-energized) beside its label and the
// name the relay holds, read from the relay when the dialog opens; "Download To Relay" sends every row's choice
// after the relay password and leaves the dialog open. The link is held over each read and each download, their
// messages included.
class CVyrForcePhysicalInputsDlg : public CDialog
{
public:
    // nMode: 0 the inputs, 1 the outputs.
    CVyrForcePhysicalInputsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, int nMode,
                               QWidget* pParentWnd = nullptr);

    const CVyrPgmPhysicalIO& Record() const { return m_record; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnDownload();

private:
    std::vector<std::string> RowTexts() const;

    CVyrRelayState& m_state;
    IVyrMonitorRelay& m_relay;
    int m_nMode;
    CVyrPgmPhysicalIO m_record;
};
} // namespace vyr
