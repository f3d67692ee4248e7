#pragma once

#include "vyrpad/control/model/VyrPulseOutputs.h"

#include "platform/ui/Dialog.h"

namespace vyr
{
class CVyrEnergizeOutputContacts;
class CVyrRelayState;
class IVyrMonitorRelay;

// "Pulse Physical Outputs" (284): a check box for TRIP and each output contact (OUT7 only on the VYR6100) beside
// its name from the programmable outputs, "Select All", "Remove All", and "Download to Relay", which pulses the
// ticked contacts once (after the relay password) and leaves the dialog open. On line the programmable outputs are
// read when the dialog opens; off line, or when that read fails, the names are the ones the relay state holds.
class CVyrPulseOutputsDlg : public CDialog
{
public:
    // record: the mode object's trip record, which carries the command.
    CVyrPulseOutputsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& record,
                        QWidget* pParentWnd = nullptr);

    const CVyrPulseOutputs& Outputs() const { return m_outputs; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelectAll();
    void OnRemoveAll();
    void OnDownload();

private:
    CVyrRelayState& m_state;
    IVyrMonitorRelay& m_relay;
    CVyrEnergizeOutputContacts& m_record;
    CVyrPulseOutputs m_outputs{0};
};
} // namespace vyr
