#pragma once

#include <string>

namespace vyr
{
class CVyrPgmInputs;
class CVyrPgmOutputs;
class IVyrSettingsLink;

// The Programmable I/O page's transfers: the inputs map and the outputs map as one page. The inputs record holds
// the program's element numbers; the relay numbers the three-winding elements 35 to 44 as 39 to 48
// (InputRelayNumber), so a send converts the numbers and puts the program's back whatever the outcome, and a read
// converts the relay's numbers before the record takes them. The outputs record carries the relay's model code.
//
// A send or read is done only when both maps were moved: a send stops at the first failure, a read changes
// neither record unless both reads succeeded.
bool SendPgmInputsOutputs(IVyrSettingsLink& link, CVyrPgmInputs& inputs, CVyrPgmOutputs& outputs,
                          const std::string& password, int relayType);
bool ReceivePgmInputsOutputs(IVyrSettingsLink& link, CVyrPgmInputs& inputs, CVyrPgmOutputs& outputs);
} // namespace vyr
