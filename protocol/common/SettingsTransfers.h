#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// One protection settings group of a KZR relay (primary, alternate 1, alternate 2): a main block of 103 data
// bytes moved with the setting-block commands (3-4-g read, 3-11-g write, g the group id), then up to five memory
// blocks that later firmware added, each written block by block and made good by the group's password commit.
// The relay facts of the group choose the blocks; on the way a few values are scaled, limited, clamped or moved
// between the two members of a time-dial/time-delay pair. The transfers work on the 135 values of the settings
// record (slots 102 to 236, in the order of CSettings::EValue).

inline constexpr int kSettingsValues = 135;
inline constexpr int kSettingsMainBlockBytes = 103;
inline constexpr int kSettingsReadUnits = 36;
inline constexpr int kSettingsWriteUnits = 37;
inline constexpr uint8_t kSettingsHeadByte = 0x20;

// The relay facts of a group, as the record holds them.
struct CSettingsGroupFacts
{
    int32_t m_nGroupId = 0;        // 8 primary, 9 alternate 1, 10 alternate 2
    std::string_view m_strCatalog; // characters 3, 4 and 9 (from 0) steer blocks and conversions
    int32_t m_nRelayType = 0;      // 1 to 8
    float m_fFirmware = 0.0f;
    bool m_bIecTable = false;        // the IEC range table is in use
    bool m_bSpecialFirmware = false; // the special firmware keeps the older forms
};

// The group's word address in relay memory (0x0400, 0x0480, 0x0500); 0 for any other group id.
uint16_t SettingsGroupBase(int32_t groupId);

// Which memory blocks a group has, in the order they travel after the main block.
struct CSettingsLayout
{
    bool m_bPickupWords = false; // A: 22 words at base + 0x09, the six overcurrent pickups as words
    bool m_b32Elements = false;  // B: 4 words at base + 0x51, 32P-2 and 32N-2
    bool m_b59G = false;         // C: 3 words at base + 0x61, 59G
    int m_nDistanceWords = 0;    // D: 0, 23 or 26 words at base + 0x64, 47, the 21P zones (and from 5.2 46A)
    bool m_bSyncCheck = false;   // E: 11 words at base + 0x55, 25 synchronism check
    friend bool operator==(const CSettingsLayout&, const CSettingsLayout&) = default;
};
CSettingsLayout SettingsLayoutOf(const CSettingsGroupFacts& facts);

// The main block as the relay carries it, from the values (write), and into them (read). Decoding applies the
// pair rules, the 50N-2 delay rule and the frequency clamp of the catalog; encoding the pair rules, the 50N-2
// delay rule and, with the pickup words, the one-byte limit of the pickups.
void EncodeSettingsMainBlock(const CSettingsGroupFacts& facts, std::span<const int32_t, kSettingsValues> values,
                             uint8_t data[kSettingsMainBlockBytes]);
void DecodeSettingsMainBlock(const CSettingsGroupFacts& facts, const uint8_t data[kSettingsMainBlockBytes],
                             std::span<int32_t, kSettingsValues> values);

// Reads the group: the main block (its reply's byte 0 into replyHeader), then blocks A to E as the layout has
// them, each with block sum and echo checked. Values change block by block: after a failure the values stored
// by the blocks before it stay. A group id other than 8 to 10 fails at once without any I/O.
CTransferResult ReadSettingsGroup(CMessObj& link, const CSettingsGroupFacts& facts,
                                  std::span<int32_t, kSettingsValues> values, int32_t& replyHeader);

// Writes the group: the main block (it carries the password; no commit follows it), then each memory block of
// the layout followed by the group's commit at base + 0x01 (block A as six single-word writes before its
// commit). Sends nothing unless the password has exactly 4 characters, then nothing for a group id other than
// 8 to 10. Stops at the first failed write or commit; the blocks before it stay written in the relay. The values
// are never changed.
CTransferResult WriteSettingsGroup(CMessObj& link, const CSettingsGroupFacts& facts, std::string_view password,
                                   std::span<const int32_t, kSettingsValues> values);
