#pragma once

#include "RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

// What relay buffers hold: blocks of 3-byte units, big-endian values, the 16-bit block sum in the last two
// bytes, the echo byte, and the head of every write that carries the relay password.

// Units for a block of n 16-bit words with a 3-byte head and a block sum: ceil((2n + 2) / 3) + 1.
constexpr int UnitsForWords(int words)
{
    return (2 * words + 2 + 2) / 3 + 1;
}
// Units for n bytes after a 3-byte head, no sum: ceil(n / 3) + 1.
constexpr int UnitsForBytes(int bytes)
{
    return (bytes + 2) / 3 + 1;
}

// The 16-bit sum of every byte before the last two.
uint16_t ComputeBlockSum(std::span<const uint8_t> buffer);
// Stores the block sum in the last two bytes, high byte first. A buffer shorter than two bytes is left alone.
void StoreBlockSum(std::span<uint8_t> buffer);
// True when the last two bytes hold the block sum of the rest.
bool CheckBlockSum(std::span<const uint8_t> buffer);

// Big-endian values as the relay keeps them.
inline void PutBE16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void PutBE24(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 16);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v);
}
inline void PutBE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline uint32_t GetBE16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}
inline uint32_t GetBE24(const uint8_t* p)
{
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}
inline uint32_t GetBE32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The relay password travels as exactly four characters; a write with any other length sends nothing.
bool IsFourCharacterPassword(std::string_view password);

// Head of a write that carries the password: bytes 0-3 the password, byte 4 the command's fixed byte,
// byte 5 the code byte (function x 16 + subfunction). The buffer must hold at least 6 bytes.
inline constexpr int kWriteHeadSize = 6;
void PutWriteHead(std::span<uint8_t> buffer, std::string_view password, uint8_t fixedByte,
                  const CRelayCommand& command);

// Memory read and write address unit / head: address high, address low, count.
void PutAddressHead(uint8_t* p, uint16_t address, uint8_t count);

// The password commit block written to a data area's commit address: 4 units, block sum included.
inline constexpr int kPasswordCommitUnits = 4;
void BuildPasswordCommit(uint16_t commitAddress, std::string_view password, uint8_t out[kPasswordCommitUnits * 3]);
