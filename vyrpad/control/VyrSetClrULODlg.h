#pragma once

#include "vyrpad/control/model/VyrUserLogicalOutputs.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"

#include "platform/ui/Dialog.h"

#include <array>
#include <vector>

namespace vyr
{
class CVyrRelayState;
class IVyrMonitorRelay;

// "Set/Clear ULO's" (265): the user logical outputs ULO1 to ULO9, each with its name, a lamp of its state (red
// energized, white de-energized) and a drop-down "  Normal", "  Energize", "  De-Energize". "Download to Relay"
// sends the choices (after the relay password) and reads again; "Refresh" reads again; every read sets the lists
// back to "  Normal". The link is held over each read and each download, their messages included.
class CVyrSetClrULODlg : public CDialog
{
public:
    CVyrSetClrULODlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd = nullptr);

    const std::array<int, CVyrUserLogicalOutputs::kUlos>& States() const { return m_states; }
    // The command of the last download.
    const CVyrEnergizeOutputContacts& Command() const { return m_command; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;
    void paintEvent(QPaintEvent* event) override;

    void OnDownload();
    void OnRefresh();

private:
    // The refresh: states, names and messages, the lists to "  Normal".
    void RefreshUlos();
    std::vector<int> ChoiceIndexes() const;

    CVyrRelayState& m_state;
    IVyrMonitorRelay& m_relay;
    CVyrUserLogicalOutputs m_rules;
    CUserLogicalIO m_names;
    std::array<int, CVyrUserLogicalOutputs::kUlos> m_states{};
    CVyrEnergizeOutputContacts m_command;
};
} // namespace vyr
