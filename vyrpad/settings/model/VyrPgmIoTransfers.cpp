/*
 * Sends or receives the inputs and outputs records as one pair over the settings link, inputs
 * first. Element numbers are converted between the program's and the relay's numbering around the
 * transfer.
 */
#include "VyrPgmIoTransfers.h"

#include "vyrpad/link/VyrSettingsLink.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
bool SendPgmInputsOutputs(IVyrSettingsLink& link, CVyrPgmInputs& inputs, CVyrPgmOutputs& outputs,
                          const std::string& password, int relayType)
{
    inputs.m_strPassword = password;
    int32_t anProgramNumbers[CVyrPgmInputs::kEntries];
    std::copy(std::begin(inputs.m_anFunction), std::end(inputs.m_anFunction), anProgramNumbers);
    for (int32_t& number : inputs.m_anFunction)
        number = InputRelayNumber(number);
    const bool bInputsSent = link.SendVyrPgmInputs(&inputs) != 0;
    // The link is handed the caller's own record with converted numbers in it, so the program's
    // numbers are put back before the result is tested; a failed send restores them too.
    std::copy(std::begin(anProgramNumbers), std::end(anProgramNumbers), inputs.m_anFunction);
    if (!bInputsSent)
        return false;
    outputs.m_nTransferFlag = relayType;
    outputs.m_strPassword = password;
    return link.SendVyrPgmOutputs(&outputs) != 0;
}

bool ReceivePgmInputsOutputs(IVyrSettingsLink& link, CVyrPgmInputs& inputs, CVyrPgmOutputs& outputs)
{
    // Reading into copies keeps the caller's records intact on failure. The copies start from the
    // current records, so a field the link does not fill keeps its value.
    CVyrPgmInputs readInputs = inputs;
    CVyrPgmOutputs readOutputs = outputs;
    if (!link.ReceiveVyrPgmInputs(&readInputs) || !link.ReceiveVyrPgmOutputs(&readOutputs))
        return false;
    for (int32_t& number : readInputs.m_anFunction)
        number = InputProgramNumber(number);
    inputs = readInputs;
    outputs = readOutputs;
    return true;
}
} // namespace vyr
