/*
 * Runs the programmable logic transfers directly on the caller's records. Small helpers gather a
 * record's members into the map that a transfer expects and turn the firmware version into the
 * choice of optional blocks. Reads and writes share these helpers, so both directions agree on
 * layout and blocks. The timer exports need neither and pass their array straight on.
 */
#include "PgmLogicExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/PgmLogicTransfers.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/TimeDelays.h"

namespace
{
// The transfers work on the record's own arrays, so these sizes must agree or a block would run
// past a member or leave part of it unfilled.
static_assert(CPgmInputs::kEntries == kPgmInputEntries && CPgmInputs::kInputNames == kPgmInputNames &&
              CPgmInputs::kBlockNames == kPgmBlockNames && CPgmInputs::kNameSize == kPgmNameSize);
static_assert(CPgmOutputs::kOutputs == kPgmOutputs && CPgmOutputs::kRows == kPgmOutputRows &&
              CPgmOutputs::kOutputNames == kPgmOutputNames && CPgmOutputs::kTimers == kPgmTimers &&
              CPgmOutputs::kTimersB == kPgmTimersB && CPgmOutputs::kUserEntries == kPgmUserEntries &&
              CPgmOutputs::kNameSize == kPgmNameSize && CPgmOutputs::kUnmapped == kPgmUnusedRow);
static_assert(CTimeDelays::kDelays == kPgmTimeDelays);

CPgmInputMap InputMap(CPgmInputs& r)
{
    // The initialisers go by position, and the last two run E before D. The compiler would not
    // notice if these two masks were exchanged.
    return {r.m_adwInputMaskA, r.m_adwInputMaskB, r.m_adwInputMaskC, r.m_dwInputSense,
            r.m_aszInputName,  r.m_aszBlockName,  r.m_adwInputMaskE, r.m_adwInputMaskD};
}

CPgmOutputMap OutputMap(CPgmOutputs& r)
{
    return {r.m_nRelayType, r.m_adwOutputAnd, r.m_adwOutputOr, r.m_anOutputIndex, r.m_nOutputOption, r.m_aszOutputName,
            r.m_anTimer,    r.m_anTimerB,     r.m_aszUserName, r.m_adwUserMask,   r.m_dwUserOption};
}

CPgmOutputBlocks OutputBlocks(const CPgmOutputs& r)
{
    // The timer flag comes first, the memory block flag second: firmware 5.1 gives false and true,
    // firmware 5.2 gives true for both.
    return {PgmOutputsHaveTimerBlock(r.m_fFirmware), PgmHasMemoryBlocks(r.m_fFirmware)};
}
} // namespace

int ReceivePgmInputs(CPgmInputs* record)
{
    return OnLink(record, [](CMessObj& link, CPgmInputs& r)
                  { return ReadPgmInputs(link, InputMap(r), PgmHasMemoryBlocks(r.m_fFirmware)); });
}

int SendPgmInputs(CPgmInputs* record)
{
    return OnLink(record, [](CMessObj& link, CPgmInputs& r)
                  { return WritePgmInputs(link, r.m_strPassword, InputMap(r), PgmHasMemoryBlocks(r.m_fFirmware)); });
}

int ReceivePgmOutputs(CPgmOutputs* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmOutputs& r) { return ReadPgmOutputs(link, OutputMap(r), OutputBlocks(r)); });
}

int SendPgmOutputs(CPgmOutputs* record)
{
    // The map is built on the caller's record, so for relay type 1 the OR masks replaced before
    // sending stay changed after the call.
    return OnLink(record, [](CMessObj& link, CPgmOutputs& r)
                  { return WritePgmOutputs(link, r.m_strPassword, OutputMap(r), OutputBlocks(r)); });
}

int GetPgmOutputTimers(CTimeDelays* record)
{
    return OnLink(record, [](CMessObj& link, CTimeDelays& r) { return ReadTimeDelays(link, r.m_alTimeDelay); });
}

int SendPgmOutputTimers(CTimeDelays* record)
{
    return OnLink(record, [](CMessObj& link, CTimeDelays& r)
                  { return WriteTimeDelays(link, r.m_strPassword, r.m_alTimeDelay); });
}
