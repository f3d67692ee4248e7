#pragma once

#include "vyrpad/control/model/VyrControlCommands.h"

#include <string>

namespace vyr
{
class CVyrEnergizeOutputContacts;
class CVyrPgmOutputs;
class IVyrMonitorRelay;

// The rules of "Pulse Physical Outputs" (CVyrPulseOutputsDlg): the TRIP output and OUT1 to OUT7 ticked and pulsed
// once with one command, the energize word (bit 0 TRIP, bit n OUTn). OUT7 only on the VYR6100 (model code 0).
class CVyrPulseOutputs
{
public:
    static constexpr int kOutputs = 7;

    explicit CVyrPulseOutputs(int nRelayType) : m_nRelayType(nRelayType) {}

    bool HasOut7() const { return m_nRelayType == 0; }
    // The names of OUT1 to OUT6 (and OUT7 on the VYR6100) from the programmable outputs record.
    void TakeNames(const CVyrPgmOutputs& outputs);
    void SelectAll() { SetAll(1); }
    void RemoveAll() { SetAll(0); }
    // The energize word of the ticks.
    uint32_t EnergizeWord() const;

    // "Download to Relay": the word into the trip record, the password step (nothing when it is cancelled), the
    // record with the password sent; the message to show.
    std::optional<std::string> Download(IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& record,
                                        const CVyrControlCommands::CPasswordStep& askPassword,
                                        const CTextSource& texts) const;

    // Exchanged with the dialog's check boxes and name texts.
    int m_bTrip = 0;
    int m_bOut[kOutputs] = {};
    std::string m_strName[kOutputs];

private:
    void SetAll(int bValue);

    int m_nRelayType;
};
} // namespace vyr
