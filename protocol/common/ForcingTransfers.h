#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// Forcing of the relay's logical inputs and physical inputs and outputs, and the logical input and output
// status: bit masks on the wire become per-item codes or flags and back.

// Forcing codes.
inline constexpr char kForcedOn = 'E';  // forced energized
inline constexpr char kForcedOff = 'D'; // forced de-energized
inline constexpr char kNotForced = 'N';
// The per-input flag of the forced logical inputs.
inline constexpr int32_t kForcedFlag = 'F';
inline constexpr int32_t kNotForcedFlag = ' ';

inline constexpr CRelayCommand kCmdForceLogicalInputs{9, 6};
inline constexpr CRelayCommand kCmdForcePhysicalType4{9, 5};
inline constexpr CRelayCommand kCmdForcePhysical{9, 7};
inline constexpr CRelayCommand kCmdLogIoStatus{0, 7};
// The fixed byte after the password in the forcing writes.
inline constexpr uint8_t kForcingHeadByte = 0x00;

// ---------------------------------------------------------------------------------------------------------
// Forced logical inputs (8 bytes at 0x062C; write 3-9-6)

inline constexpr int kLogicalInputs = 32;
inline constexpr uint16_t kForcedLogicalInputsAddress = 0x062C;

// Reads the forced mask and the state mask (bit i = logical input i + 1); nothing changes on failure.
CTransferResult ReadForcedLogicalInputs(CMessObj& link, uint32_t& forced, uint32_t& state);
// Per input: a forced input gets the flag 'F' and the code 'E' (state bit set) or 'D'; any other gets a blank
// flag and 'N'.
void ForcedLogicalInputCodes(uint32_t forced, uint32_t state, std::span<int32_t, kLogicalInputs> flags,
                             std::span<char, kLogicalInputs> codes);
// The masks of 32 codes: 'E' sets the input's bit in both, 'D' in the forced mask only, any other in neither.
void ForcedLogicalInputMasks(std::span<const char, kLogicalInputs> codes, uint32_t& forced, uint32_t& state);
// Forces the logical inputs: the head, four 0xFF bytes, the two masks, four zeros and the block sum; retried.
CTransferResult WriteForcedLogicalInputs(CMessObj& link, std::string_view password, uint32_t forced, uint32_t state);

// ---------------------------------------------------------------------------------------------------------
// Physical inputs and outputs (9 bytes at 0x0624 for relay type 4, 0x0628 for the others; write 3-9-5 or 3-9-7)

inline constexpr int kPhysicalContacts = 16;      // codes the record holds
inline constexpr int kPhysicalContactsType4 = 16; // contacts of relay type 4
inline constexpr int kPhysicalContactsOthers = 8; // contacts of the other types
inline constexpr uint16_t kPhysicalForcingAddressType4 = 0x0624;
inline constexpr uint16_t kPhysicalForcingAddress = 0x0628;

// The mask bit of each contact of a relay type (16 entries for type 4, 8 for the others). Relay type 4 has
// bit 0x1000 at entries 9 and 12 and no 0x4000, as the relay numbers its contacts.
std::span<const uint16_t> PhysicalContactBits(int32_t relayType);

// Reads the forced and state masks (16 bits each); nothing changes on failure.
CTransferResult ReadPhysicalForcing(CMessObj& link, int32_t relayType, uint32_t& forced, uint32_t& state);
// Per contact of the relay type: a forced bit gives 'E' (state bit set) or 'D'; an unforced one 'N' on relay
// type 4, while the other types keep the code they had.
void PhysicalForcingCodes(int32_t relayType, uint32_t forced, uint32_t state, std::span<char, kPhysicalContacts> codes);
// The three masks of the codes: every contact of the type in the included mask, 'E' also in the forced and
// state masks, 'D' in the forced mask.
void PhysicalForcingMasks(int32_t relayType, std::span<const char, kPhysicalContacts> codes, uint32_t& included,
                          uint32_t& forced, uint32_t& state);
// Forces the contacts: the head, the three masks (16 bits each), four zeros and the block sum; retried.
CTransferResult WritePhysicalForcing(CMessObj& link, std::string_view password, int32_t relayType, uint32_t included,
                                     uint32_t forced, uint32_t state);

// ---------------------------------------------------------------------------------------------------------
// Logical input and output status (3-0-7, then a memory read the firmware chooses)

inline constexpr int kLogIoStatusUnits = 13;
inline constexpr int kStatusGroupBytes = 16;
inline constexpr int kStatusExtraBytes = 7;
inline constexpr int kLogicalInputStates = 8 * kStatusGroupBytes;                        // 128
inline constexpr int kLogicalOutputStates = 8 * (kStatusGroupBytes + kStatusExtraBytes); // 184
inline constexpr uint16_t kStatusSingleByteAddress = 0x0638;
inline constexpr uint16_t kStatusExtraBytesAddress = 0x0634;
// The logical output states of the single status byte of firmware above 4.13 and below 4.15.
inline constexpr int kSingleByteFirstState = 160;

// What the status read fills. The relay's first group of status bytes are the logical outputs, the second
// the logical inputs; the extra bytes continue the logical outputs from state 128 on. Each byte gives eight
// states, its bit 7 first.
struct CLogIoStatusValues
{
    int32_t m_anOutputBytes[kStatusGroupBytes] = {};
    int32_t m_anExtraBytes[kStatusExtraBytes] = {};
    int32_t m_anInputBytes[kStatusGroupBytes] = {};
    int32_t m_LogicalInputStates[kLogicalInputStates] = {};
    int32_t m_LogicalOutputStates[kLogicalOutputStates] = {};
};

// The eight states of a status byte, bit 7 first.
void ExpandStatusByte(uint8_t byte, int32_t* states);
// Reads 3-0-7 (block sum and echo checked) and stores both groups; then, by firmware: above 4.13 and below
// 4.15 the single byte at 0x0638 (states 160 to 167); below 5.1 the first read's extra byte (states 128 to
// 135); 5.1 to 100 a memory read at 0x0634 whose first 3, 5 or 7 bytes are extra bytes; above 100 nothing
// more. A failed second read fails the transfer with what the first stored kept.
CTransferResult ReadLogIoStatus(CMessObj& link, float firmware, CLogIoStatusValues& status);
