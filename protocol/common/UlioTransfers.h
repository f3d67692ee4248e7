#pragma once

#include "TransferResult.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The user logical inputs and outputs (ULI, ULO) of a KZR relay: the ULO area holds the ULI/ULO configuration
// word and the output names (committed at 0x0781), the ULI area the input names behind commit words of its own
// (0x0801). The transfers work on the members of the caller's record.

inline constexpr uint16_t kUloAddress = 0x0785; // the configuration word, then the output names
inline constexpr uint16_t kUliAddress = 0x0805; // the input names
inline constexpr int kUloNameSize = 9;          // 8 characters and a terminator
inline constexpr int kUliNameSize = 21;         // the record's field; 8 characters used
inline constexpr int kUliNames = 9;             // input names that travel
inline constexpr int kUloNamesOlder = 9;        // output names before firmware 5.2 and in the special series
inline constexpr int kUloNamesFull = 16;
using UloName = char[kUloNameSize];
using UliName = char[kUliNameSize];

// Reads the configuration word and as many output names as names holds (9 or 16: 37 or 65 words at 0x0785).
CTransferResult ReadUloNames(CMessObj& link, int32_t& config, std::span<UloName> names);
// Writes the configuration word (its low 16 bits) and the output names (9 or 16), then commits at 0x0781.
CTransferResult WriteUloNames(CMessObj& link, std::string_view password, int32_t config,
                              std::span<const UloName> names);
// Writes the configuration word alone (one word at 0x0785), then commits at 0x0781.
CTransferResult WriteUlioConfig(CMessObj& link, std::string_view password, int32_t config);
// Reads the first nine input names (36 words at 0x0805).
CTransferResult ReadUliNames(CMessObj& link, std::span<UliName, kUliNames> names);
// One write of 40 words at 0x0801: the commit words 0x0001 and the password, a zero word, the nine input names.
// No separate commit follows.
CTransferResult WriteUliNames(CMessObj& link, std::string_view password, std::span<const UliName, kUliNames> names);
