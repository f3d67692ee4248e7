/*
 * Keeps a stored picture of the forced logical inputs and moves it between the relay and the rows.
 * Load fills it with statuses, marks and codes, and on the first load on line also with names and
 * input numbers. The text and image methods read only this picture, Choose edits a code in it, and
 * Download sends the forcing record whole. A Load after unsent choices puts the relay's codes
 * back.
 */
#include "VyrLogicalForcing.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmLogIO.h"

#include "quorel/common/ForceChoice.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace vyr
{
namespace
{
// A fresh forcing record: nothing forced.
CVyrPgmLogInput UnforcedLogicalInputs()
{
    CVyrPgmLogInput record;
    std::fill(std::begin(record.m_anForcedMarker), std::end(record.m_anForcedMarker),
              CVyrPgmLogInput::kNotForcedMarker);
    std::fill(std::begin(record.m_achState), std::end(record.m_achState), CVyrPgmLogInput::kNotForced);
    return record;
}
} // namespace

CVyrLogicalForcing::CVyrLogicalForcing(const IVyrRecordContext& context, int nRelayType)
    : m_nRelayType(nRelayType), m_forcing(UnforcedLogicalInputs())
{
    m_fli.Initialize(context);
}

int CVyrLogicalForcing::LogicalInput(int nFli) const
{
    return nFli >= 0 && nFli < kFlis ? m_fli.m_anIndex[nFli] : kNoElement;
}

int CVyrLogicalForcing::StatusOf(const CVyrPgmLogIO& status, int nFli) const
{
    const int nInput = LogicalInput(nFli);
    // Inputs 0 to 34 index the common flags directly. The three-winding flags start again from 0,
    // so input 37 reads m_anInputFlag3W[2].
    if (nInput >= 0 && nInput < 35)
        return status.m_anInputFlag[nInput] != 0;
    // The three-winding inputs only on a relay that has them; an unassigned FLI is off.
    if (IsThreeWindingModel(m_nRelayType) && nInput >= 35 && nInput < 45)
        return status.m_anInputFlag3W[nInput - 35] != 0;
    return 0;
}

std::vector<std::string> CVyrLogicalForcing::Load(IVyrMonitorRelay& relay, std::vector<int>& changed)
{
    changed.clear();
    std::vector<std::string> messages;
    if (!relay.IsConnected())
        return messages;
    auto pStatus = std::make_unique<CVyrPgmLogIO>();
    if (relay.GetVyrLogIoStatus(pStatus.get(), IsThreeWindingModel(m_nRelayType) ? 1 : 0) != 1)
    {
        messages.push_back(kStatusFailed);
        // A fresh record replaces the one passed to the failed call, so nothing that call left in
        // it reaches the rows.
        pStatus = std::make_unique<CVyrPgmLogIO>();
    }
    if (!m_bRefresh)
    {
        // Names and numbers are read once, into copies: what does not come keeps the defaults.
        CVyrFli names = m_fli;
        // Only the name bytes are taken from the copy, so anything else the call changed in it
        // stays out of m_fli.
        if (relay.GetVyrFliUsrNames(&names) == 1)
            std::memcpy(m_fli.m_aszUserName, names.m_aszUserName, sizeof m_fli.m_aszUserName);
        CVyrFli numbers = m_fli;
        if (relay.GetVyrFliIndices(&numbers) == 1)
            for (int k = 0; k < kFlis; ++k)
                m_fli.m_anIndex[k] = InputProgramNumber(numbers.m_anIndex[k]);
    }
    CVyrPgmLogInput forcing = UnforcedLogicalInputs();
    if (relay.GetVyrFliInfo(&forcing) != 1)
    {
        messages.push_back(kReadFailed);
        forcing = UnforcedLogicalInputs();
    }
    for (int k = 0; k < kFlis; ++k)
    {
        const int nStatus = StatusOf(*pStatus, k);
        // The first load copies every FLI and leaves changed empty. A refresh copies and lists
        // just those whose status, mark or code differs from the stored picture. A code the user
        // chose but did not send counts as a difference too, so it is overwritten and its row
        // drawn again.
        const bool bChanged = nStatus != m_anStatus[static_cast<size_t>(k)] ||
                              forcing.m_anForcedMarker[k] != m_forcing.m_anForcedMarker[k] ||
                              forcing.m_achState[k] != m_forcing.m_achState[k];
        if (m_bRefresh && !bChanged)
            continue;
        m_anStatus[static_cast<size_t>(k)] = nStatus;
        m_forcing.m_anForcedMarker[k] = forcing.m_anForcedMarker[k];
        m_forcing.m_achState[k] = forcing.m_achState[k];
        if (m_bRefresh)
            changed.push_back(k);
    }
    m_forcing.m_dwForcedMask = forcing.m_dwForcedMask;
    m_forcing.m_dwEnergizedMask = forcing.m_dwEnergizedMask;
    // Set after a load on line even when some of its reads failed. An off-line load returns
    // earlier, so the names and numbers are still read by the first load on line.
    m_bRefresh = true;
    return messages;
}

std::string CVyrLogicalForcing::LogicalText(int nFli) const
{
    const std::span<const char* const> names = GetInputElementNames(m_nRelayType);
    const int nInput = LogicalInput(nFli);
    // The number is checked against the length of the list for this relay type before it is used
    // as an index; a negative or too large one shows "----".
    if (nInput < 0 || static_cast<size_t>(nInput) >= names.size())
        return kNoInput;
    return names[static_cast<size_t>(nInput)];
}

std::string CVyrLogicalForcing::NameText(int nFli) const
{
    if (nFli < 0 || nFli >= kFlis)
        return {};
    // A name that fills 20 characters without a terminating null ends there.
    return std::string(m_fli.m_aszUserName[nFli], strnlen(m_fli.m_aszUserName[nFli], 20));
}

int CVyrLogicalForcing::StatusImage(int nFli) const
{
    // 4 is outside the lamp images 0 to 3 and answers an FLI number out of range.
    if (nFli < 0 || nFli >= kFlis)
        return 4;
    // The mark outranks the status: an FLI marked as forced with the code 'D' shows 2 even while
    // its status is on.
    if (m_forcing.m_anForcedMarker[nFli] == CVyrPgmLogInput::kForcedMarker)
        return m_forcing.m_achState[nFli] == CVyrPgmLogInput::kForceEnergized ? 3 : 2;
    return m_anStatus[static_cast<size_t>(nFli)] ? 1 : 0;
}

char CVyrLogicalForcing::Code(int nFli) const
{
    return nFli >= 0 && nFli < kFlis ? m_forcing.m_achState[nFli] : CVyrPgmLogInput::kNotForced;
}

std::string CVyrLogicalForcing::ControlText(int nFli) const
{
    switch (Code(nFli))
    {
    case CVyrPgmLogInput::kForceEnergized:
        return kChoices[ForceChoice::kForcedOn];
    case CVyrPgmLogInput::kForceDeEnergized:
        return kChoices[ForceChoice::kForcedOff];
    default:
        return kChoices[ForceChoice::kNormal];
    }
}

void CVyrLogicalForcing::Choose(int nFli, const std::string& text)
{
    // An empty text leaves the code as it was. Only the code changes here; the mark stays as last
    // loaded, so an unforced FLI keeps its plain status lamp after a choice.
    if (nFli >= 0 && nFli < kFlis && !text.empty())
        m_forcing.m_achState[nFli] = ForceChoice::LetterOfChoice(text);
}

std::optional<std::string> CVyrLogicalForcing::Download(IVyrMonitorRelay& relay,
                                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                                        const CTextSource& texts)
{
    std::string password;
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    // The record goes out with the codes of all FLIs, including those the user did not touch,
    // which are as last loaded.
    m_forcing.m_strPassword = password;
    if (relay.SendVyrFliInfo(&m_forcing) == 1)
        return texts(IDS_DOWNLOAD_SUCCESSFUL);
    return std::string(kSendFailed);
}
} // namespace vyr
