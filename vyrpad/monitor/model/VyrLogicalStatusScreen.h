#pragma once

#include "quorel/common/LampStates.h"

#include <string>
#include <vector>

namespace vyr
{
class CVyrPgmLogIO;
class IVyrMonitorRelay;

// The rules of the "Logical Input Status" and "Logical Output Status" windows (CVyrLogicalInputStatus,
// CVyrLogicalOutputStatus): one lamp per logical input or output, beside the element's name, on when the relay's
// logical I/O status has its flag. Inputs: the 35 two-winding entries, and on three-winding relays the ten
// three-winding inputs as entries 35 to 44. Outputs: 99 entries, and on three-winding relays the 36
// three-winding outputs as entries 99 to 134; the names from firmware 3.25 on are the later table's.
class CVyrLogicalStatusScreen
{
public:
    enum EKind
    {
        kInputs,
        kOutputs,
    };
    // What a refresh did.
    enum EResult
    {
        kOffLine, // nothing read
        kFailed,  // the status read failed: nothing changed
        kRead,
    };
    static constexpr int kInputs2W = 35;
    static constexpr int kInputs3W = 10;
    static constexpr int kOutputs2W = 99;
    static constexpr int kOutputs3W = 36;

    CVyrLogicalStatusScreen(EKind kind, int nRelayType, float fFirmware);

    EKind Kind() const { return m_kind; }
    int Entries() const { return m_states.Entries(); }
    CLampStates& States() { return m_states; }
    const CLampStates& States() const { return m_states; }
    // The list's headings and their widths in dialog units.
    std::string NameHeading() const { return "Logical"; }
    std::string StatusHeading() const { return "Status"; }
    int NameWidth() const;
    int StatusWidth() const;

    // The states of the entries from a status read.
    std::vector<uint32_t> StatesOf(const CVyrPgmLogIO& status) const;
    // One status read (with the three-winding groups on three-winding relays); on success the entries whose state
    // changed, in changed, for their rows to be drawn again.
    EResult Refresh(IVyrMonitorRelay& relay, std::vector<int>& changed);

private:
    EKind m_kind;
    bool m_bThreeWindings;
    CLampStates m_states;
};
} // namespace vyr
