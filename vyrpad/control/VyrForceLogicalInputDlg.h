#pragma once

#include "vyrpad/control/model/VyrLogicalForcing.h"
#include "vyrpad/controls/VyrLampImages.h"

#include "platform/ui/Dialog.h"

namespace vyr
{
class CVyrLampList;
class CVyrRelayState;
class IVyrMonitorRelay;

// "Force Logical Input" (262): the 32 forced logical inputs in column groups (FLI, the logical input it drives,
// its user name, its status lamp and its Control choice), read from the relay when the dialog opens; "Download To
// Relay" sends the choices after the relay password and reads again, "Refresh" reads again. Only the rows whose
// FLI changed are drawn again. The link is held over each read and each download, their messages included.
class CVyrForceLogicalInputDlg : public CDialog
{
public:
    CVyrForceLogicalInputDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd = nullptr);

    const CVyrLogicalForcing& Forcing() const { return m_forcing; }
    CVyrLampList* List() const;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;
    void paintEvent(QPaintEvent* event) override;

    void OnDownload();
    void OnRefresh();

private:
    // One load with the wait cursor, its messages shown, the changed rows drawn again.
    void Reload();

    CVyrRelayState& m_state;
    IVyrMonitorRelay& m_relay;
    CVyrLampImages m_lamps;
    CVyrLogicalForcing m_forcing;
};
} // namespace vyr
