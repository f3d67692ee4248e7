#pragma once

#include "RelayCommand.h"

#include <cstdint>

// The 10-byte ASCII frames on the relay line: STX, a type digit ('1' command, '0' data), six hex digits and a
// two-digit checksum, low nibble first. Pure functions.

inline constexpr int kFrameSize = 10;
inline constexpr int kUnitSize = 3;
inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kAsciiAck = 0x06;
inline constexpr uint8_t kInvalidHexDigit = 0xFF;

// The unit 0x13 0x00 0x00 is the relay's acknowledgement.
inline constexpr uint8_t kAckUnit[kUnitSize] = {0x13, 0x00, 0x00};
bool IsAckUnit(const uint8_t unit[kUnitSize]);

// Low nibble of value as '0'-'9', 'A'-'F'.
char NibbleToHex(unsigned value);
// '0'-'9' and 'A'-'F' to their value; anything else (lower-case letters included) to kInvalidHexDigit.
uint8_t HexToNibble(char c);

// A command frame to a unit address (only its low 12 bits travel).
void EncodeCommandFrame(const CRelayCommand& command, int unitAddress, ELinkFamily family, uint8_t out[kFrameSize]);
void EncodeDataFrame(const uint8_t unit[kUnitSize], uint8_t out[kFrameSize]);

enum EDecodeResult
{
    kDecodeOk = 0,
    kDecodeNotDataFrame = 1, // byte 0 not STX or byte 1 not '0'
    kDecodeBadChecksum = 2,
};
// Returns an EDecodeResult; unit is written only for kDecodeOk.
int DecodeDataFrame(const uint8_t frame[kFrameSize], uint8_t unit[kUnitSize]);
