#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The programmable logic of a KZR relay: the input map, the output map with its names and timers, and the output
// timers alone. Each map is several setting blocks (3-4-n read, 3-11-n write, head byte 0xFF) and, from firmware
// 5.1 and 5.2, memory blocks that end with the password commit of the map's area. The transfers work on the
// members of the caller's record; a read fills them block by block and stops at the first failure, keeping what
// earlier blocks filled; a write sends nothing unless the password text has exactly 4 characters and stops at
// the first failure, leaving the blocks already accepted in the relay without a commit.

inline constexpr uint8_t kPgmHeadByte = 0xFF;
inline constexpr int kPgmNameSize = 9; // 8 characters and a terminator
using PgmName = char[kPgmNameSize];

// ---------------------------------------------------------------------------------------------------------
// Input map: blocks 1 to 4, memory blocks M1 to M3 at 0x0180, 0x019D and 0x0134, committed at 0x0001

inline constexpr int kPgmInputEntries = 29;
inline constexpr int kPgmInputNames = 13;
inline constexpr int kPgmBlockNames = 6;

struct CPgmInputMap
{
    std::span<uint32_t, kPgmInputEntries> m_maskA; // 16-bit input map of each entry
    std::span<uint32_t, kPgmInputEntries> m_maskB; // one byte: the entry's function code
    std::span<uint32_t, kPgmInputEntries> m_maskC; // 16-bit input sense
    uint32_t& m_dwInputSense;                      // 32 bits
    std::span<PgmName, kPgmInputNames> m_inputNames;
    std::span<PgmName, kPgmBlockNames> m_blockNames; // memory block M3
    std::span<uint32_t, kPgmInputEntries> m_maskE;   // memory block M1
    std::span<uint32_t, kPgmInputEntries> m_maskD;   // memory block M2
};

// Blocks 1, 2, 3 and 4, then with memoryBlocks M1, M2 and M3.
CTransferResult ReadPgmInputs(CMessObj& link, const CPgmInputMap& map, bool memoryBlocks);
// Blocks 1, 2, 4 and 3, then with memoryBlocks M1, M2 and M3 and the commit at 0x0001.
CTransferResult WritePgmInputs(CMessObj& link, std::string_view password, const CPgmInputMap& map, bool memoryBlocks);

// ---------------------------------------------------------------------------------------------------------
// Output map: blocks 5 to 8 (8 is 3-4-15 / 3-11-15), memory block M4 at 0x0368 with the timers of firmware 5.2,
// M5 to M7 at 0x0380, 0x0308 and 0x0338 with the targets of firmware 5.1; both committed at 0x0201

inline constexpr int kPgmOutputs = 8;
inline constexpr int kPgmOutputRows = 32;
inline constexpr int kPgmOutputNames = 14;
inline constexpr int kPgmTimers = 12;
inline constexpr int kPgmTimersB = 16;
inline constexpr int kPgmUserEntries = 24;
// The output index of an unused last row in the 31-row layout.
inline constexpr int32_t kPgmUnusedRow = 255;

struct CPgmOutputMap
{
    // The map layout: 1 or less gives 32 rows (the thirty indexes of block 6 are rows 2 to 31, and a write first
    // copies AND masks 6 and 7 into OR masks 0 and 1 when it is 1), 2 or more gives 31 rows (rows 1 to 30, the
    // last row unused).
    int32_t m_nLayout;
    std::span<uint32_t, kPgmOutputs> m_and;
    std::span<uint32_t, kPgmOutputs> m_or;
    std::span<int32_t, kPgmOutputRows> m_index; // one byte each on the wire
    int32_t& m_nOption;
    std::span<PgmName, kPgmOutputNames> m_names;
    std::span<int32_t, kPgmTimers> m_timer;
    std::span<int32_t, kPgmTimersB> m_timerB;
    std::span<PgmName, kPgmUserEntries> m_userNames;
    std::span<uint32_t, kPgmUserEntries> m_userMask;
    uint32_t& m_dwUserOption;
};

struct CPgmOutputBlocks
{
    bool m_bTimerBlock; // M4 (firmware 5.2 up to the special series)
    bool m_bUserBlocks; // M5 to M7 (firmware 5.1 up to the special series)
};

// Blocks 5 (AND masks 6 and 7 then take copies of OR masks 0 and 1), 6 (row 0 becomes 0, and in the 31-row
// layout the last row 255), 7 and 8; then M4, then M5, M6 and M7, as blocks asks.
CTransferResult ReadPgmOutputs(CMessObj& link, const CPgmOutputMap& map, CPgmOutputBlocks blocks);
// Blocks 5, 6, 7 and 8; then M4 and its commit; then M5, M6, M7 and their commit, as blocks asks. With layout 1
// the record's OR masks 0 and 1 first take the values of AND masks 6 and 7.
CTransferResult WritePgmOutputs(CMessObj& link, std::string_view password, const CPgmOutputMap& map,
                                CPgmOutputBlocks blocks);

// ---------------------------------------------------------------------------------------------------------
// Output timers alone: block 3-4-15 (8 units) / 3-11-15 (9 units, head byte 0x00)

inline constexpr int kPgmTimeDelays = 8;
inline constexpr uint8_t kTimeDelayHeadByte = 0x00;

CTransferResult ReadTimeDelays(CMessObj& link, std::span<int32_t, kPgmTimeDelays> delays);
CTransferResult WriteTimeDelays(CMessObj& link, std::string_view password,
                                std::span<const int32_t, kPgmTimeDelays> delays);
