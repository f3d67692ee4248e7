#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

class CMessObj;

// The relay's communication settings: its serial port settings (both libraries), the UCA network settings and
// the DNP 3.0 parameters (KzrProtocol). Transfers work on plain values and the link object; a read changes its
// values only when it succeeded; a write sends nothing unless the password text has exactly 4 characters.

// ---------------------------------------------------------------------------------------------------------
// Port settings (3-3-1 read, 3-10-1 write)

inline constexpr CRelayCommand kCmdReadPortSettings{3, 1};
inline constexpr CRelayCommand kCmdWritePortSettings{10, 1};
inline constexpr int kPortReadUnits = 9;
inline constexpr int kPortWriteUnits = 10;
// The fixed byte after the password in the port-settings write.
inline constexpr uint8_t kPortHeadByte = 0x00;

// What the port block moves: the communication record's members of the same names (its spare is not moved).
struct CPortSettings
{
    static constexpr int kParameters = 10;

    int32_t m_nUnitAddress = 0; // 16 bits on the wire
    int32_t m_nFrontPortCode = 0;
    int32_t m_nRearPort1Code = 0;
    int32_t m_nRearPort2Code = 0;
    int32_t m_nIrigMode = 0; // the read keeps its low two bits
    int32_t m_nPortValue6 = 0;
    int32_t m_nPortValue7 = 0;
    int32_t m_anParameter[kParameters] = {};
    int32_t m_dwModeParameters = 0;
};

// The 22-byte port block, in both directions: the read's data from reply byte 3, the write's from byte 6.
inline constexpr int kPortBlockBytes = 22;
void DecodePortBlock(const uint8_t block[kPortBlockBytes], CPortSettings& port);
void EncodePortBlock(const CPortSettings& port, uint8_t block[kPortBlockBytes]);

// Reads the port settings (block sum and echo checked).
CTransferResult ReadPortSettings(CMessObj& link, CPortSettings& port);
// Writes them (block sum, retried). On success the link object's unit address becomes port.m_nUnitAddress,
// since the relay answers at its new address from then on; after a failure the old address stays.
CTransferResult WritePortSettings(CMessObj& link, std::string_view password, const CPortSettings& port);

// ---------------------------------------------------------------------------------------------------------
// The messages the UCA and DNP writes report while they run, in the order they occur.

inline constexpr const char* kFailedFirstMessage = "Failed in 1st message";
inline constexpr const char* kFailedSecondMessage = "Failed in 2nd message";
inline constexpr const char* kFailedWritePassword = "Failed in WritePassword";
using ProtocolMessage = std::function<void(const char* text)>;

// ---------------------------------------------------------------------------------------------------------
// UCA network settings: 64 32-bit values mirroring a 256-byte image of the relay's UCA memory, read as two
// blocks of 64 words at 0x0C80 and 0x0CC0 and written at 0x0C85 and 0x0CC5, committed at 0x0C81.

inline constexpr int kUcaValues = 64;
inline constexpr int kUcaImageBytes = 256;
inline constexpr int kUcaBlockWords = 64;
inline constexpr uint16_t kUcaReadAddresses[2] = {0x0C80, 0x0CC0};
inline constexpr uint16_t kUcaWriteAddresses[2] = {0x0C85, 0x0CC5};
using UcaValues = std::span<int32_t, kUcaValues>;
using ConstUcaValues = std::span<const int32_t, kUcaValues>;

// Image bytes 0-51: 13 32-bit values; 52-71: 20 bytes as they are; 72-167: 48 16-bit values, two to a value
// (the first in its low half); 168-175: 8 bytes; 176-227: 13 32-bit values; 228-255: 28 bytes. The bytes kept
// "as they are" are the values' own memory, so a text field laid over them reads in order.
void UcaImageToValues(const uint8_t image[kUcaImageBytes], UcaValues values);
void UcaValuesToImage(ConstUcaValues values, uint8_t image[kUcaImageBytes]);

// Reads both blocks (echo checked, no block sum); the values change only when both succeeded.
CTransferResult ReadUcaSettings(CMessObj& link, UcaValues values);
// Writes both blocks (block sum, retried), going on to the second after a failed first, then commits when
// both succeeded. Each failure is reported through message as it happens. Succeeds only when all three did.
CTransferResult WriteUcaSettings(CMessObj& link, std::string_view password, ConstUcaValues values,
                                 const ProtocolMessage& message);

// ---------------------------------------------------------------------------------------------------------
// DNP 3.0 parameters: 27 values moved as one block of 22 words, read at 0x0D80, written at 0x0D85 and
// committed at 0x0D81.

inline constexpr int kDnpValues = 27;
inline constexpr int kDnpBlockWords = 22;
inline constexpr uint16_t kDnpReadAddress = 0x0D80;
inline constexpr uint16_t kDnpWriteAddress = 0x0D85;
using DnpValues = std::span<int32_t, kDnpValues>;
using ConstDnpValues = std::span<const int32_t, kDnpValues>;

// Block bytes 0-31: values 1 to 16 as 16-bit words; 32-41: values 17 to 26, a byte each; 42: value 0; 43: 0.
void DnpBlockToValues(const uint8_t block[2 * kDnpBlockWords], DnpValues values);
void DnpValuesToBlock(ConstDnpValues values, uint8_t block[2 * kDnpBlockWords]);

// Reads the block (echo checked, no block sum); the values change only when it succeeded.
CTransferResult ReadDnpParameters(CMessObj& link, DnpValues values);
// Writes the block (block sum, retried), then commits; a failed block is reported and sends no commit.
CTransferResult WriteDnpParameters(CMessObj& link, std::string_view password, ConstDnpValues values,
                                   const ProtocolMessage& message);
