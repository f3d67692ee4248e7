#pragma once

#include "RecordBytes.h"

#include "quorel/records/Settings.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Settings group values by slot number (102 to 236), as the relay and the stream name them.
using Slots = std::map<int, int64_t>;

// The defaults of slots 102 to 236 with the document's flags clear and the ANSI table.
inline Slots DefaultSlots()
{
    const std::vector<int64_t> values = {
        0,    60,   100,  100,                        // 102-105 51P
        1,    30,   10,   10,                         // 106-109 50P-1
        0,    30,   10,   0,    100,                  // 110-114 50P-2, 50P-3
        9,    60,   100,  100,                        // 115-118 46
        0,    50,   100,  100,                        // 119-122 46A
        0,    60,   100,  100,                        // 123-126 51N
        1,    30,   20,   20,                         // 127-130 50N-1
        0,    30,   10,   0,    30,                   // 131-135 50N-2, 50N-3
        10,                                           // 136 79 reset
        255,  2001, 255,  2001, 255, 2001, 255, 2001, // 137-144 shots 1-4
        255,  0,    201,  255,  0,                    // 145-149
        0,    0,    10,   100,  100, 0,               // 150-155 67P
        0,    0,    10,   20,   20,  36,              // 156-161 67N
        0,    5600, 10,   5600, 10,  40,              // 162-167 81
        0,    100,  10,   0,    40,  10,              // 168-173 27, 79V
        0,    140,  10,   0,    400, 10,              // 174-179 59, 59G
        0,    100,  100,                              // 180-182 47
        0,    40,   750,  0,    10,                   // 183-187 zone 1
        0,    40,   750,  0,    10,                   // 188-192 zone 2
        0,    40,   750,  0,    10,                   // 193-197 zone 3
        0,    40,   750,  0,    10,                   // 198-202 zone 4
        40,   10,   0,                                // 203-205
        5600, 10,   5600, 10,                         // 206-209
        0,    0,    0,    0,    0,   0,    0,   0,    // 210-217
        36,   30,   50,   255,                        // 218-221
        0,    0,    0,    0,                          // 222-225
        0,    10,   35,   50,   100, 10,   0,   20,   // 226-233
        60,   0,    20,                               // 234-236
    };
    Slots slots;
    for (size_t n = 0; n < values.size(); ++n)
        slots[102 + int(n)] = values[n];
    return slots;
}

// The 32-bit values of a stream, so that a mismatch names the value.
inline std::vector<int32_t> ValuesOf(const Bytes& stream)
{
    std::vector<int32_t> values;
    for (size_t n = 0; n + 4 <= stream.size(); n += 4)
        values.push_back(int32_t(stream[n] | stream[n + 1] << 8 | stream[n + 2] << 16 | uint32_t(stream[n + 3]) << 24));
    return values;
}

// The stream carries slots 102-118, 123-176, 205-236, 177-202 and 119-122, 32 bits each.
inline Bytes StreamOf(const Slots& slots)
{
    const std::pair<int, int> runs[] = {{102, 118}, {123, 176}, {205, 236}, {177, 202}, {119, 122}};
    std::vector<int64_t> values;
    for (const auto& [first, last] : runs)
        for (int slot = first; slot <= last; ++slot)
            values.push_back(slots.at(slot));
    return Le32(values);
}

inline int32_t& Slot(CSettings& group, int slot)
{
    return group.m_alValue[slot - CSettings::kFirstValueSlot];
}

inline Slots Patched(Slots slots, const Slots& changes)
{
    for (const auto& [slot, value] : changes)
        slots[slot] = value;
    return slots;
}

inline int32_t Slot(const CSettings& group, int slot)
{
    return group.m_alValue[slot - CSettings::kFirstValueSlot];
}
