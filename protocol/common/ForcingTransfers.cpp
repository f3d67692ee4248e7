/*
 * Reads and writes the relay's forcing masks, converts them to and from one code per input or
 * contact, and reads the logical input and output status. After a read the caller passes the masks
 * to a Codes function; before a write it builds them with a Masks function. The caller joins these
 * steps, since none of them calls the next. The physical functions need the same relay type
 * throughout, because it selects the address, the command and the bit table. No state is kept
 * between calls.
 */
#include "ForcingTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/FirmwareRules.h"

namespace
{
// Four bytes of forced mask, then four bytes of state mask.
constexpr int kForcedLogicalBytes = 8;
constexpr int kPhysicalForcingBytes = 9;
// 24 bytes: 6 of head, 4 of 0xFF, two masks of 4 each, 4 zeros and 2 for the block sum.
constexpr int kLogicalWriteUnits = 8;
// 18 bytes: 6 of head, three masks of 2 each, 4 zeros and 2 for the block sum.
constexpr int kPhysicalWriteUnits = 6;
constexpr int32_t kRelayType4 = 4;

constexpr uint16_t kContactBitsType4[kPhysicalContactsType4] = {0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100,
                                                                0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x8000,
                                                                0x1000, 0x0001, 0x0002, 0x0004};
// Entry i is bit i + 2, so the eight contacts together cover 0x03FC.
constexpr uint16_t kContactBitsOthers[kPhysicalContactsOthers] = {0x0004, 0x0008, 0x0010, 0x0020,
                                                                  0x0040, 0x0080, 0x0100, 0x0200};

// A memory read of count bytes at address, echo checked; the data start at reply byte 3.
int ReadForcingBytes(CMessObj& link, uint16_t address, int count, std::span<uint8_t> reply)
{
    uint8_t addressUnit[kUnitSize];
    PutAddressHead(addressUnit, address, uint8_t(count));
    // The link gets only the units that count needs; reply may be longer but must hold at least
    // UnitsForBytes(count) units.
    return link.ReadAtAddress(kCmdReadBytes, addressUnit, reply.first(size_t(UnitsForBytes(count) * kUnitSize)), false,
                              true);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Forced logical inputs

CTransferResult ReadForcedLogicalInputs(CMessObj& link, uint32_t& forced, uint32_t& state)
{
    uint8_t reply[UnitsForBytes(kForcedLogicalBytes) * kUnitSize];
    if (int code = ReadForcingBytes(link, kForcedLogicalInputsAddress, kForcedLogicalBytes, reply))
        return CTransferResult::Failed(1, code);
    forced = GetBE32(&reply[3]);
    state = GetBE32(&reply[7]);
    return {};
}

void ForcedLogicalInputCodes(uint32_t forced, uint32_t state, std::span<int32_t, kLogicalInputs> flags,
                             std::span<char, kLogicalInputs> codes)
{
    for (size_t i = 0; i < kLogicalInputs; ++i)
    {
        // The unsigned 1 keeps the shift defined for the last input, which uses bit 31.
        const uint32_t bit = 1u << i;
        if (forced & bit)
        {
            flags[i] = kForcedFlag;
            codes[i] = (state & bit) ? kForcedOn : kForcedOff;
        }
        else
        {
            flags[i] = kNotForcedFlag;
            codes[i] = kNotForced;
        }
    }
}

void ForcedLogicalInputMasks(std::span<const char, kLogicalInputs> codes, uint32_t& forced, uint32_t& state)
{
    // With 'E', 'D' in the first two places and 'N' in the rest, forced becomes 0x00000003 and
    // state 0x00000001.
    forced = state = 0;
    for (size_t i = 0; i < kLogicalInputs; ++i)
    {
        const uint32_t bit = 1u << i;
        if (codes[i] == kForcedOn)
        {
            forced |= bit;
            state |= bit;
        }
        else if (codes[i] == kForcedOff)
            forced |= bit;
    }
}

CTransferResult WriteForcedLogicalInputs(CMessObj& link, std::string_view password, uint32_t forced, uint32_t state)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    // Zero-filled, so the four bytes behind the masks go out as zeros without being set below.
    uint8_t units[kLogicalWriteUnits * kUnitSize] = {};
    PutWriteHead(units, password, kForcingHeadByte, kCmdForceLogicalInputs);
    PutBE32(&units[6], 0xFFFFFFFF);
    PutBE32(&units[10], forced);
    PutBE32(&units[14], state);
    if (int code = link.WriteTransaction(kCmdForceLogicalInputs, units, true, true))
        return CTransferResult::Failed(1, code);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Physical inputs and outputs

std::span<const uint16_t> PhysicalContactBits(int32_t relayType)
{
    if (relayType == kRelayType4)
        return kContactBitsType4;
    return kContactBitsOthers;
}

CTransferResult ReadPhysicalForcing(CMessObj& link, int32_t relayType, uint32_t& forced, uint32_t& state)
{
    const uint16_t address = relayType == kRelayType4 ? kPhysicalForcingAddressType4 : kPhysicalForcingAddress;
    uint8_t reply[UnitsForBytes(kPhysicalForcingBytes) * kUnitSize];
    if (int code = ReadForcingBytes(link, address, kPhysicalForcingBytes, reply))
        return CTransferResult::Failed(1, code);
    // Only the first four of the nine data bytes are used: the forced mask, then the state mask.
    forced = GetBE16(&reply[3]);
    state = GetBE16(&reply[5]);
    return {};
}

void PhysicalForcingCodes(int32_t relayType, uint32_t forced, uint32_t state, std::span<char, kPhysicalContacts> codes)
{
    const std::span<const uint16_t> bits = PhysicalContactBits(relayType);
    // The loop follows the type's table, so for the types with eight contacts codes 8 to 15 stay
    // untouched.
    for (size_t i = 0; i < bits.size(); ++i)
    {
        if (forced & bits[i])
            codes[i] = (state & bits[i]) ? kForcedOn : kForcedOff;
        else if (relayType == kRelayType4)
            codes[i] = kNotForced;
    }
}

void PhysicalForcingMasks(int32_t relayType, std::span<const char, kPhysicalContacts> codes, uint32_t& included,
                          uint32_t& forced, uint32_t& state)
{
    included = forced = state = 0;
    const std::span<const uint16_t> bits = PhysicalContactBits(relayType);
    for (size_t i = 0; i < bits.size(); ++i)
    {
        // A contact is included whatever its code. For a type other than 4 with 'E', 'D' and then
        // only 'N', included is 0x03FC, forced 0x000C and state 0x0004.
        included |= bits[i];
        if (codes[i] == kForcedOn)
        {
            forced |= bits[i];
            state |= bits[i];
        }
        else if (codes[i] == kForcedOff)
            forced |= bits[i];
    }
}

CTransferResult WritePhysicalForcing(CMessObj& link, std::string_view password, int32_t relayType, uint32_t included,
                                     uint32_t forced, uint32_t state)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    const CRelayCommand& command = relayType == kRelayType4 ? kCmdForcePhysicalType4 : kCmdForcePhysical;
    uint8_t units[kPhysicalWriteUnits * kUnitSize] = {};
    PutWriteHead(units, password, kForcingHeadByte, command);
    // The caller's masks are 32 bits wide, but only the low 16 bits travel.
    PutBE16(&units[6], included & 0xFFFF);
    PutBE16(&units[8], forced & 0xFFFF);
    PutBE16(&units[10], state & 0xFFFF);
    if (int code = link.WriteTransaction(command, units, true, true))
        return CTransferResult::Failed(1, code);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Logical input and output status

void ExpandStatusByte(uint8_t byte, int32_t* states)
{
    // 0x81 gives 1, 0, 0, 0, 0, 0, 0, 1. The caller must provide room for eight states.
    for (int bit = 0; bit < 8; ++bit)
        states[bit] = (byte >> (7 - bit)) & 1;
}

CTransferResult ReadLogIoStatus(CMessObj& link, float firmware, CLogIoStatusValues& status)
{
    uint8_t reply[kLogIoStatusUnits * kUnitSize];
    if (int code = link.ReadTransaction(kCmdLogIoStatus, reply, true, true))
        return CTransferResult::Failed(1, code);
    // Reply bytes 3 to 18 are the outputs and 19 to 34 the inputs; byte 35 waits for the firmware
    // checks below.
    for (int k = 0; k < kStatusGroupBytes; ++k)
    {
        status.m_anOutputBytes[k] = reply[3 + k];
        ExpandStatusByte(reply[3 + k], &status.m_LogicalOutputStates[8 * k]);
        status.m_anInputBytes[k] = reply[19 + k];
        ExpandStatusByte(reply[19 + k], &status.m_LogicalInputStates[8 * k]);
    }

    constexpr int kFirstExtraState = 8 * kStatusGroupBytes;
    // This case comes first and returns: by the ranges in the header its firmware is also below
    // 5.1, so byte 35 would otherwise be stored too. m_anExtraBytes is not written in this case.
    if (StatusHasSingleExtraByte(firmware))
    {
        uint8_t single[UnitsForBytes(1) * kUnitSize];
        if (int code = ReadForcingBytes(link, kStatusSingleByteAddress, 1, single))
            return CTransferResult::Failed(2, code);
        ExpandStatusByte(single[3], &status.m_LogicalOutputStates[kSingleByteFirstState]);
        return {};
    }
    if (StatusExtraByteInFirstRead(firmware))
    {
        status.m_anExtraBytes[0] = reply[35];
        ExpandStatusByte(reply[35], &status.m_LogicalOutputStates[kFirstExtraState]);
    }
    if (StatusReadsExtraBytes(firmware))
    {
        uint8_t extra[UnitsForBytes(kStatusExtraBytes) * kUnitSize];
        if (int code = ReadForcingBytes(link, kStatusExtraBytesAddress, StatusExtraBytesRead(firmware), extra))
            return CTransferResult::Failed(2, code);
        // Not every byte read has to be kept. Byte k = 2 fills states 144 to 151; kept must not
        // exceed 7, whose last state is 183, the end of the array.
        const int kept = StatusExtraBytesKept(firmware);
        for (int k = 0; k < kept; ++k)
        {
            status.m_anExtraBytes[k] = extra[3 + k];
            ExpandStatusByte(extra[3 + k], &status.m_LogicalOutputStates[kFirstExtraState + 8 * k]);
        }
    }
    return {};
}
