/*
 * Ties each row of the dialog to a name, a status flag and a bit of the reset command. The row
 * number is the shared key: Name and State split it into the same blocks, and Prepare uses it
 * directly as the bit. Load fills the caller's states and names, and Download rebuilds the command
 * from the choices before sending it. The object itself keeps only the model and its row count.
 */
#include "VyrSealedInAlarms.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmLogIO.h"

#include "quorel/common/OutputResetMap.h"

#include "resources/vyrpad/Resource.h"

#include <cstring>
#include <memory>

namespace vyr
{
namespace
{
// The order matters: entry r names row r, whose state is output flag 56 + r and whose reset bit is
// r. Moving an entry would put a name beside another alarm's state and reset.
constexpr const char* kSealedInNames2W[20] = {"87T*",    "87H*",    "2HROA*",  "5HROA*",  "AHROA*", "51P-1*", "51P-2*",
                                              "50P-1*",  "150P-1*", "50P-2*",  "150P-2*", "51N-1*", "51G-2*", "50N-1*",
                                              "150N-1*", "50G-2*",  "150G-2*", "46-1*",   "46-2*",  "63*"};
// Entry k names row 29 + k, whose state is three-winding flag 20 + k.
constexpr const char* kSealedInNames3W[10] = {"51P-3*",  "50P-3*", "150P-3*", "51N-3*", "50N-3*",
                                              "150N-3*", "46-3*",  "51G*",    "50G*",   "150G*"};
constexpr int kSealedInFirstUlo = 20;
constexpr int kSealedInFirst3W = 29;
constexpr int kSealedInAlarmOutput = 56;
constexpr int kSealedInUloOutput = 76;
constexpr int kSealedIn3WOutput = 20;
} // namespace

CVyrSealedInAlarms::CVyrSealedInAlarms(int nRelayType)
    : m_nRelayType(nRelayType), m_nRows(IsThreeWindingModel(nRelayType) ? kRows3W : kRows2W)
{
}

std::string CVyrSealedInAlarms::Name(int nRow, const CUserLogicalIO& names) const
{
    if (nRow < 0 || nRow >= m_nRows)
        return {};
    if (nRow < kSealedInFirstUlo)
        return kSealedInNames2W[nRow];
    if (nRow < kSealedInFirst3W)
    {
        const char* name = names.m_aszUloName[nRow - kSealedInFirstUlo];
        // The length is bounded by the slot size, so a name that fills its slot needs no
        // terminating null.
        return std::string(name, strnlen(name, CUserLogicalIO::kUloNameSize));
    }
    return kSealedInNames3W[nRow - kSealedInFirst3W];
}

int CVyrSealedInAlarms::State(int nRow, const CVyrPgmLogIO& status)
{
    // Being static, this knows no relay model and checks against the larger row count; Load keeps
    // to the model's own rows.
    if (nRow < 0 || nRow >= kRows3W)
        return 0;
    if (nRow < kSealedInFirstUlo)
        return status.m_anOutputFlag[kSealedInAlarmOutput + nRow] != 0;
    // Row 22, the third ULO, reads flag 76 + 22 - 20 = 78.
    if (nRow < kSealedInFirst3W)
        return status.m_anOutputFlag[kSealedInUloOutput + nRow - kSealedInFirstUlo] != 0;
    // Row 31 reads three-winding flag 20 + 31 - 29 = 22.
    return status.m_anOutputFlag3W[kSealedIn3WOutput + nRow - kSealedInFirst3W] != 0;
}

void CVyrSealedInAlarms::Prepare(CVyrEnergizeOutputContacts& command, const std::vector<std::string>& choices) const
{
    // Rebuilt from the choices of the moment: a row set back to "No Change" after an earlier download of the same
    // run is not de-energized again.
    OutputResetMap::Clear(command.m_anSelectMap, command.m_anSetMap);
    // Rows beyond the end of a short choices list stay unselected, as does a row whose text is not
    // exactly kDeEnergize.
    for (int r = 0; r < m_nRows && r < static_cast<int>(choices.size()); ++r)
        if (choices[static_cast<size_t>(r)] == kDeEnergize)
            OutputResetMap::Select(command.m_anSelectMap, command.m_anSetMap, r, false);
}

void CVyrSealedInAlarms::Load(IVyrMonitorRelay& relay, std::vector<int>& states, CUserLogicalIO& names) const
{
    if (!relay.IsConnected())
        return;
    auto pStatus = std::make_unique<CVyrPgmLogIO>();
    if (relay.GetVyrLogIoStatus(pStatus.get(), IsThreeWindingModel(m_nRelayType) ? 1 : 0) == 1)
    {
        // Sized only after a good read, so after a failed one the caller's list keeps its old
        // length too, which may be 0.
        states.assign(static_cast<size_t>(m_nRows), 0);
        for (int r = 0; r < m_nRows; ++r)
            states[static_cast<size_t>(r)] = State(r, *pStatus);
    }
    // Read into a copy, so a failed call cannot leave the caller's names half changed.
    CUserLogicalIO read = names;
    if (relay.GetUlOutputNames(&read) == 1)
        names = read;
}

std::optional<std::string> CVyrSealedInAlarms::Download(IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& command,
                                                        const std::vector<std::string>& choices,
                                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                                        const CTextSource& texts) const
{
    // Done before the connection check and the password step, so the command holds the current
    // choices even when nothing is sent. Off line and cancelled both answer nothing.
    Prepare(command, choices);
    if (!relay.IsConnected())
        return std::nullopt;
    std::string password;
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    command.m_strPassword = password;
    if (relay.SendVyrResetCmd(&command) == 1)
        return texts(IDS_DOWNLOAD_SUCCESSFUL);
    return std::string(kSendFailed);
}
} // namespace vyr
