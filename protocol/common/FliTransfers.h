#pragma once

#include "TransferResult.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The forced-logical-input (FLI) table of a KZR relay: the 32 index bytes and the 32 user names in the relay's
// FLI memory area, whose commit address is 0x0881. The index write carries the commit words at its own head.
// The transfers work on the members of the caller's record.

inline constexpr int kFliEntries = 32;
inline constexpr int kFliNameSize = 21; // the record's field; the first 8 characters travel
using FliName = char[kFliNameSize];

inline constexpr uint16_t kFliIndexAddress = 0x0885;             // 16 words: the 32 index bytes
inline constexpr uint16_t kFliNameAddress[2] = {0x0895, 0x08D5}; // 64 words each: names 0 to 15, 16 to 31

// Reads the 32 index bytes (16 words at 0x0885); nothing changes on failure.
CTransferResult ReadFliIndices(CMessObj& link, std::span<int32_t, kFliEntries> indices);
// One write of 20 words at 0x0881: the commit words 0x0001 and the password, a zero word, then the low byte of
// each index. No separate commit follows.
CTransferResult WriteFliIndices(CMessObj& link, std::string_view password,
                                std::span<const int32_t, kFliEntries> indices);
// Reads the names in two blocks; after a failed second block names 0 to 15 stay replaced.
CTransferResult ReadFliNames(CMessObj& link, std::span<FliName, kFliEntries> names);
// Writes the two name blocks (each name blank-padded to 8 characters), then commits at 0x0881.
CTransferResult WriteFliNames(CMessObj& link, std::string_view password, std::span<const FliName, kFliEntries> names);
