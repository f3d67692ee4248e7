#pragma once

#include "vyrpad/control/model/VyrSealedInAlarms.h"
#include "vyrpad/controls/VyrLampImages.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace vyr
{
class CVyrLampList;
class CVyrRelayState;
class IVyrMonitorRelay;

// "Sealed In Alarms" (269): the relay's sealed-in alarm outputs and user logical outputs in column groups (name,
// state lamp, Control choice "No Change" or "De-energize"), read when the dialog opens; "De-energize All" chooses
// every row, "Download To Relay" de-energizes the rows chosen now (after the relay password) and keeps the
// choices. The link is held over the read and each download, their messages included.
class CVyrSealedInAlarmsDlg : public CDialog
{
public:
    CVyrSealedInAlarmsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd = nullptr);

    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::vector<int>& States() const { return m_states; }
    // The command of the last download.
    const CVyrEnergizeOutputContacts& Command() const { return m_command; }
    CVyrLampList* List() const;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;
    void paintEvent(QPaintEvent* event) override;

    void OnDownload();
    void OnDeenergizeAll();

private:
    CVyrRelayState& m_state;
    IVyrMonitorRelay& m_relay;
    CVyrLampImages m_lamps;
    CVyrSealedInAlarms m_rules{0};
    CUserLogicalIO m_names;
    std::vector<int> m_states;
    std::vector<std::string> m_choices;
    CVyrEnergizeOutputContacts m_command;
};
} // namespace vyr
