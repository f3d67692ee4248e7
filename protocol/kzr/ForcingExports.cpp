/*
 * Exchanges the forcing of logical inputs and physical contacts, and the logic I/O status, between
 * the relay and the caller's records. The forcing reads turn a forced and a state mask into one
 * code per point, and the writes build the masks back from those codes. The status read collects
 * its bytes and flags in a scratch struct, then spreads them over one slot array, where the extra
 * part depends on the firmware. The caller must therefore set the relay type or the firmware
 * before the calls that use them.
 */
#include "ForcingExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/ForcingTransfers.h"

#include "protocol/link/DataUnits.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/PgmPhysicalIO.h"

namespace
{
// The records' members and the transfers' plain values are one layout.
static_assert(CPgmLogInput::kInputs == kLogicalInputs);
static_assert(CPgmPhysicalIO::kContacts == kPhysicalContacts);
static_assert(CPgmLogInput::kForcedOn == kForcedOn && CPgmLogInput::kForcedOff == kForcedOff &&
              CPgmLogInput::kNotForced == kNotForced && CPgmLogInput::kForcedFlag == kForcedFlag);
// StoreOutputStates puts state i at kGroup1Flags + i for the extra and single-byte flags too, so
// their starts must lie at matching distances, and the last state must fall in the last slot.
static_assert(CPgmLogIO::kExtraFlags - CPgmLogIO::kGroup1Flags == kLogicalInputStates);
static_assert(CPgmLogIO::kStatusSlots - CPgmLogIO::kGroup1Flags == kLogicalOutputStates);
static_assert(CPgmLogIO::kSingleByteFlags == CPgmLogIO::kGroup1Flags + kSingleByteFirstState);

void StoreOutputStates(const CLogIoStatusValues& status, int first, int count, CPgmLogIO& r)
{
    // Output state 5, for example, goes to slot 164 + 5 = 169.
    for (int i = first; i < first + count; ++i)
        r.m_alStatus[CPgmLogIO::kGroup1Flags + i] = status.m_LogicalOutputStates[i];
}

// The first read's two groups: output bytes in slots 1-16 with their flags from slot 164, input bytes in slots
// 20-35 with their flags from slot 36.
void StoreGroups(const CLogIoStatusValues& status, CPgmLogIO& r)
{
    for (int k = 0; k < kStatusGroupBytes; ++k)
    {
        r.m_alStatus[CPgmLogIO::kGroup1Bytes + k] = status.m_anOutputBytes[k];
        r.m_alStatus[CPgmLogIO::kGroup2Bytes + k] = status.m_anInputBytes[k];
    }
    for (int i = 0; i < kLogicalInputStates; ++i)
        r.m_alStatus[CPgmLogIO::kGroup2Flags + i] = status.m_LogicalInputStates[i];
    // 16 bytes carry 128 flags, so this fills states 0 to 127 in slots 164 to 291.
    StoreOutputStates(status, 0, 8 * kStatusGroupBytes, r);
}

// What the firmware's second step read. The extra bytes go to slots 17 on after the groups, so that from the
// fourth on they take the places of the first group-2 bytes, as the relay's slot layout has it; no reader of
// the record uses those bytes, and every flag keeps a place of its own.
void StoreExtras(const CLogIoStatusValues& status, float firmware, CPgmLogIO& r)
{
    constexpr int kFirstExtraState = 8 * kStatusGroupBytes;
    int bytes = 0;
    if (StatusHasSingleExtraByte(firmware))
    {
        // These eight flags have a start of their own, and the byte they came from is not stored.
        StoreOutputStates(status, kSingleByteFirstState, 8, r);
        return;
    }
    if (StatusExtraByteInFirstRead(firmware))
        bytes = 1;
    else if (StatusReadsExtraBytes(firmware))
        bytes = StatusExtraBytesKept(firmware);
    // With two bytes kept, states 128 to 143 go to slots 292 to 307; with none, both steps do
    // nothing.
    for (int k = 0; k < bytes; ++k)
        r.m_alStatus[CPgmLogIO::kExtraBytes + k] = status.m_anExtraBytes[k];
    StoreOutputStates(status, kFirstExtraState, 8 * bytes, r);
}
} // namespace

int GetFliInfo(CPgmLogInput* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmLogInput& r)
                  {
                      // The masks are read into locals so that a failed read leaves the record's
                      // masks and codes as they were.
                      uint32_t forced = 0, state = 0;
                      const CTransferResult result = ReadForcedLogicalInputs(link, forced, state);
                      if (!result.Succeeded())
                          return result;
                      r.m_dwForcedMask = forced;
                      r.m_dwStateMask = state;
                      ForcedLogicalInputCodes(forced, state, r.m_anForceFlag, r.m_achForceCode);
                      return result;
                  });
}

int SendFliInfo(CPgmLogInput* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmLogInput& r)
                  {
                      // The codes alone decide what is sent; the record's two masks are neither
                      // read nor updated here.
                      uint32_t forced = 0, state = 0;
                      ForcedLogicalInputMasks(r.m_achForceCode, forced, state);
                      return WriteForcedLogicalInputs(link, r.m_strPassword, forced, state);
                  });
}

int GetForcePhys(CPgmPhysicalIO* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmPhysicalIO& r)
                  {
                      uint32_t forced = 0, state = 0;
                      const CTransferResult result = ReadPhysicalForcing(link, r.m_nRelayType, forced, state);
                      if (!result.Succeeded())
                          return result;
                      r.m_dwForcedMask = forced;
                      r.m_dwStateMask = state;
                      PhysicalForcingCodes(r.m_nRelayType, forced, state, r.m_achForceCode);
                      return result;
                  });
}

int SendForcePhys(CPgmPhysicalIO* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmPhysicalIO& r)
                  {
                      // A refused password leaves the record's masks as they were.
                      if (!IsFourCharacterPassword(r.m_strPassword))
                          return CTransferResult::PasswordRefused();
                      // The masks are stored before the exchange, so they describe the requested
                      // codes even when the write then fails.
                      PhysicalForcingMasks(r.m_nRelayType, r.m_achForceCode, r.m_dwIncludedMask, r.m_dwForcedMask,
                                           r.m_dwStateMask);
                      return WritePhysicalForcing(link, r.m_strPassword, r.m_nRelayType, r.m_dwIncludedMask,
                                                  r.m_dwForcedMask, r.m_dwStateMask);
                  });
}

int GetLogIoStatus(CPgmLogIO* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPgmLogIO& r)
                  {
                      CLogIoStatusValues status;
                      const CTransferResult result = ReadLogIoStatus(link, r.m_fFirmware, status);
                      // With the first read lost there is nothing to store. A later failure still
                      // keeps the groups already received, though the result reports the failure.
                      if (result.m_eStep == ETransferStep::Transaction && result.m_nTransaction == 1)
                          return result;
                      StoreGroups(status, r);
                      // The extras go in after the groups: in the reverse order the group-2 bytes
                      // would overwrite the extra bytes from the fourth on.
                      if (result.Succeeded())
                          StoreExtras(status, r.m_fFirmware, r);
                      return result;
                  });
}
