/*
 * Turns one choice per ULO into a single set/reset command and reads back the names and states
 * that go with it. Refresh makes its two reads independently, so either can fail while the other
 * still delivers. Download asks for the password first, then has Prepare rebuild the maps before
 * the command goes out. The class has no data members: names, command and relay all belong to the
 * caller.
 */
#include "VyrUserLogicalOutputs.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrPgmLogIO.h"

#include "quorel/common/OutputResetMap.h"

#include "resources/vyrpad/Resource.h"

#include <cstring>
#include <memory>

namespace vyr
{
namespace
{
// Index of ULO1 in the status flags; ULO9 is therefore read from 84.
constexpr int kUloStatusOutput = 76;
enum EUloChoice : int
{
    kUloNormal = 0,
    kUloEnergize = 1,
    kUloDeEnergize = 2,
};
} // namespace

std::string CVyrUserLogicalOutputs::Label(int nUlo, const CUserLogicalIO& names)
{
    if (nUlo < 0 || nUlo >= kUlos)
        return {};
    const char* name = names.m_aszUloName[nUlo];
    // The length is bounded by the field size, so a name that fills its field without a
    // terminating zero is not read past its end.
    return "ULO" + std::to_string(nUlo + 1) + ":  " + std::string(name, strnlen(name, CUserLogicalIO::kUloNameSize));
}

void CVyrUserLogicalOutputs::Prepare(CVyrEnergizeOutputContacts& command, const std::vector<int>& choices)
{
    OutputResetMap::Clear(command.m_anSelectMap, command.m_anSetMap);
    // A short list leaves the remaining ULOs unselected, and entries beyond the last ULO are
    // ignored.
    for (int k = 0; k < kUlos && k < static_cast<int>(choices.size()); ++k)
    {
        const int nChoice = choices[static_cast<size_t>(k)];
        // Values outside the list count as Normal. Choice 2 for k = 4 selects position 24 without
        // setting it.
        if (nChoice == kUloEnergize || nChoice == kUloDeEnergize)
            OutputResetMap::Select(command.m_anSelectMap, command.m_anSetMap, MapPosition(k), nChoice == kUloEnergize);
    }
}

CVyrUserLogicalOutputs::CRefresh CVyrUserLogicalOutputs::Refresh(IVyrMonitorRelay& relay, CUserLogicalIO& names) const
{
    CRefresh refresh;
    if (!relay.IsConnected())
        return refresh;
    // Reading into a copy keeps the caller's names intact if the read fails partway.
    CUserLogicalIO read = names;
    if (relay.GetUlOutputNames(&read) == 1)
    {
        names = read;
        refresh.m_bNamesRead = true;
    }
    else
        refresh.m_messages.push_back(kNamesFailed);
    auto pStatus = std::make_unique<CVyrPgmLogIO>();
    if (relay.GetVyrLogIoStatus(pStatus.get(), 0) == 1)
    {
        for (int k = 0; k < kUlos; ++k)
            refresh.m_states[static_cast<size_t>(k)] = pStatus->m_anOutputFlag[kUloStatusOutput + k] != 0;
    }
    else
        refresh.m_messages.push_back(kStatusFailed);
    return refresh;
}

std::optional<std::string> CVyrUserLogicalOutputs::Download(IVyrMonitorRelay& relay,
                                                            CVyrEnergizeOutputContacts& command,
                                                            const std::vector<int>& choices,
                                                            const CVyrControlCommands::CPasswordStep& askPassword,
                                                            const CTextSource& texts) const
{
    std::string password;
    // A missing password step counts as a cancel, and the command is not touched yet.
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    command.m_strPassword = password;
    Prepare(command, choices);
    if (relay.SendVyrResetCmd(&command) == 1)
        return texts(IDS_DOWNLOAD_SUCCESSFUL);
    return std::string(kSendFailed);
}
} // namespace vyr
