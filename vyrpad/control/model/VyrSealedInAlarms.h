#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/records/UserLogicalIO.h"

#include <string>
#include <vector>

namespace vyr
{
class CVyrEnergizeOutputContacts;
class CVyrPgmLogIO;
class IVyrMonitorRelay;

// The rules of "Sealed In Alarms" (CVyrSealedInAlarmsDlg): the relay's sealed-in alarm outputs and user logical
// outputs, row r being bit r of the reset command's maps (29 rows, 39 on three-winding relays), each with its
// name, its state and a choice to leave it ("No Change") or de-energize it.
class CVyrSealedInAlarms
{
public:
    static constexpr int kRows2W = 29;
    static constexpr int kRows3W = 39;
    static constexpr int kGroupColumns = 3;
    static constexpr int kControlColumn = 2;
    static constexpr const char* kNoChange = "No Change";
    static constexpr const char* kDeEnergize = "De-energize";
    static constexpr const char* kSendFailed = "Send of Set/Reset Output Contacts Command Failed!";

    struct CColumn
    {
        const char* m_pszHeading;
        int m_nWidth; // dialog units
    };
    static constexpr CColumn kColumns[kGroupColumns] = {{"Logical Output", 61}, {"Status", 28}, {"Control", 53}};

    explicit CVyrSealedInAlarms(int nRelayType);

    int Rows() const { return m_nRows; }
    // Rows 0 to 19 the element alarms, 20 to 28 the ULO names, 29 to 38 the three-winding element alarms.
    std::string Name(int nRow, const CUserLogicalIO& names) const;
    // The row's state in a status read: element alarms at logical outputs 56 to 75, ULO1 to ULO9 at 76 to 84,
    // the three-winding alarms at three-winding outputs 20 to 29.
    static int State(int nRow, const CVyrPgmLogIO& status);

    // The reset command of the choices (one text per row): the select map holds exactly the rows chosen
    // "De-energize" now, the set map is all 0 (de-energize).
    void Prepare(CVyrEnergizeOutputContacts& command, const std::vector<std::string>& choices) const;

    // The load of the dialog: off line nothing; the states (a failed read keeps them) and the ULO names (a failed
    // read keeps the defaults), read silently.
    void Load(IVyrMonitorRelay& relay, std::vector<int>& states, CUserLogicalIO& names) const;
    // "Download To Relay": only on line; the password step (nothing when it is cancelled), the command of the
    // choices with the password sent; the message to show.
    std::optional<std::string> Download(IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& command,
                                        const std::vector<std::string>& choices,
                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                        const CTextSource& texts) const;

private:
    int m_nRelayType;
    int m_nRows;
};
} // namespace vyr
