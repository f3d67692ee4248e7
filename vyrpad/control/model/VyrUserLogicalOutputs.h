#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"
#include "vyrpad/records/UserLogicalIO.h"

#include <array>
#include <string>
#include <vector>

namespace vyr
{
class CVyrEnergizeOutputContacts;
class IVyrMonitorRelay;

// The rules of "Set/Clear ULO's" (CVyrSetClrULODlg): the relay's user logical outputs ULO1 to ULO9, each with its
// name and its state, energized, de-energized or left alone by one set/reset command. ULO k is bit 19 + k of the
// command's maps (ULO1 to ULO4 bits 8, 4, 2, 1 of byte 2; ULO5 to ULO9 bits 128 to 8 of byte 3) and logical
// output 75 + k of the status.
class CVyrUserLogicalOutputs
{
public:
    static constexpr int kUlos = CUserLogicalIO::kPairs;
    // The drop-down entries, in list order.
    static constexpr const char* kChoices[] = {"  Normal", "  Energize", "  De-Energize"};
    static constexpr const char* kNamesFailed = "Get User Logical Output Names Failed!";
    static constexpr const char* kStatusFailed = "Get Logical I/O Status Failed!";
    static constexpr const char* kSendFailed = "Send of Set/Reset Output Contacts Command Failed!";

    // "ULO1:  " to "ULO9:  " followed by the ULO's name.
    static std::string Label(int nUlo, const CUserLogicalIO& names);
    // The map position of a ULO (0-based).
    static int MapPosition(int nUlo) { return 20 + nUlo; }

    // The reset command of the choices (one per ULO, an index of kChoices): both maps rebuilt; energize selects
    // and sets, de-energize selects only, normal adds nothing.
    static void Prepare(CVyrEnergizeOutputContacts& command, const std::vector<int>& choices);

    // The refresh: the states cleared, then on line the names and the states read; the messages of the reads
    // that failed, in order. The labels keep theirs when the names do not come.
    struct CRefresh
    {
        std::array<int, kUlos> m_states{};
        std::vector<std::string> m_messages;
        bool m_bNamesRead = false;
    };
    CRefresh Refresh(IVyrMonitorRelay& relay, CUserLogicalIO& names) const;

    // "Download to Relay": the password step (nothing when it is cancelled), the command of the choices with the
    // password sent; the message to show.
    std::optional<std::string> Download(IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& command,
                                        const std::vector<int>& choices,
                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                        const CTextSource& texts) const;
};
} // namespace vyr
