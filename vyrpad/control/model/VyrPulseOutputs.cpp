/*
 * Turns the ticks into one energize word and sends it after the password step. TakeNames and
 * SetAll stop at OUT6 on a model without OUT7, while EnergizeWord passes all seven ticks and
 * leaves the model to BuildEnergizeMask.
 */
#include "VyrPulseOutputs.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include "resources/vyrpad/Resource.h"

#include <cstring>

namespace vyr
{
void CVyrPulseOutputs::TakeNames(const CVyrPgmOutputs& outputs)
{
    // Without OUT7 the loop ends at index 5, and m_strName[6] keeps what it held, empty at first.
    const int nNamed = HasOut7() ? kOutputs : kOutputs - 1;
    for (int n = 0; n < nNamed; ++n)
        m_strName[n] =
            std::string(outputs.m_aszOutputName[n], strnlen(outputs.m_aszOutputName[n], CVyrPgmOutputs::kNameSize));
}

void CVyrPulseOutputs::SetAll(int bValue)
{
    m_bTrip = bValue;
    const int nOffered = HasOut7() ? kOutputs : kOutputs - 1;
    for (int n = 0; n < nOffered; ++n)
        m_bOut[n] = bValue;
}

uint32_t CVyrPulseOutputs::EnergizeWord() const
{
    bool outputs[CVyrEnergizeOutputContacts::kOutputs] = {};
    for (int n = 0; n < kOutputs; ++n)
        outputs[n] = m_bOut[n] != 0;
    return CVyrEnergizeOutputContacts::BuildEnergizeMask(m_bTrip != 0, outputs, m_nRelayType);
}

std::optional<std::string> CVyrPulseOutputs::Download(IVyrMonitorRelay& relay, CVyrEnergizeOutputContacts& record,
                                                      const CVyrControlCommands::CPasswordStep& askPassword,
                                                      const CTextSource& texts) const
{
    // Written before the password step, so after a cancel the record already holds the new word
    // although nothing was sent.
    record.m_dwEnergizeBits = EnergizeWord();
    std::string password;
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    record.m_strPassword = password;
    return texts(relay.SendVyrEnergizeBits(&record) == 1 ? IDS_DOWNLOAD_SUCCESSFUL : IDS_PULSE_FAILED);
}
} // namespace vyr
