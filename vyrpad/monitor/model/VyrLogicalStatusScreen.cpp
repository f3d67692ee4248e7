/*
 * Shows a relay's logical inputs or outputs as a fixed list of named on/off lamps. The constructor
 * settles the lamp count and names from the kind and relay type; Refresh then reads one status
 * record, StatesOf flattens its flags into lamp order, and the lamp states report which entries
 * changed. Names and states share one index, with the three-winding entries after the two-winding
 * ones.
 */
#include "VyrLogicalStatusScreen.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/OutputElementNames.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmLogIO.h"

#include <memory>

namespace vyr
{
namespace
{
// With three windings this gives 35 + 10 = 45 inputs or 99 + 36 = 135 outputs.
int LogicalStatusEntries(CVyrLogicalStatusScreen::EKind kind, bool bThreeWindings)
{
    if (kind == CVyrLogicalStatusScreen::kInputs)
        return CVyrLogicalStatusScreen::kInputs2W + (bThreeWindings ? CVyrLogicalStatusScreen::kInputs3W : 0);
    return CVyrLogicalStatusScreen::kOutputs2W + (bThreeWindings ? CVyrLogicalStatusScreen::kOutputs3W : 0);
}
} // namespace

CVyrLogicalStatusScreen::CVyrLogicalStatusScreen(EKind kind, int nRelayType, float fFirmware)
    : m_kind(kind), m_bThreeWindings(IsThreeWindingModel(nRelayType)),
      m_states(LogicalStatusEntries(kind, m_bThreeWindings))
{
    const std::span<const char* const> table =
        kind == kInputs ? GetInputElementNames(nRelayType) : GetOutputElementNames(nRelayType, fFirmware);
    std::vector<std::string> names;
    // An entry past the table's end, or null in it, gets an empty name, so each lamp has one.
    for (int n = 0; n < m_states.Entries(); ++n)
        names.push_back(static_cast<size_t>(n) < table.size() && table[static_cast<size_t>(n)]
                            ? table[static_cast<size_t>(n)]
                            : "");
    m_states.SetNames(names);
}

int CVyrLogicalStatusScreen::NameWidth() const
{
    return m_kind == kOutputs && !m_bThreeWindings ? 85 : 64;
}

int CVyrLogicalStatusScreen::StatusWidth() const
{
    return m_kind == kOutputs && !m_bThreeWindings ? 35 : 30;
}

std::vector<uint32_t> CVyrLogicalStatusScreen::StatesOf(const CVyrPgmLogIO& status) const
{
    std::vector<uint32_t> states;
    const bool bInputs = m_kind == kInputs;
    const int nFirst = bInputs ? kInputs2W : kOutputs2W;
    const int32_t* pFlags = bInputs ? status.m_anInputFlag : status.m_anOutputFlag;
    const int32_t* pFlags3W = bInputs ? status.m_anInputFlag3W : status.m_anOutputFlag3W;
    // The three-winding flags count from zero again: output entry 100 reads m_anOutputFlag3W[1].
    for (int n = 0; n < m_states.Entries(); ++n)
        states.push_back(n < nFirst ? pFlags[n] != 0 : pFlags3W[n - nFirst] != 0);
    return states;
}

CVyrLogicalStatusScreen::EResult CVyrLogicalStatusScreen::Refresh(IVyrMonitorRelay& relay, std::vector<int>& changed)
{
    // Cleared first, so no stale rows are left when the relay is off line or the read fails.
    changed.clear();
    if (!relay.IsConnected())
        return kOffLine;
    // The record is large and read fresh each time: a failed read leaves the shown states alone.
    auto pStatus = std::make_unique<CVyrPgmLogIO>();
    if (relay.GetVyrLogIoStatus(pStatus.get(), m_bThreeWindings ? 1 : 0) != 1)
        return kFailed;
    changed = m_states.Update(StatesOf(*pStatus));
    return kRead;
}
} // namespace vyr
