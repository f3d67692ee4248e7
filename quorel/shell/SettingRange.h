#pragma once

#include <cstdint>

// One row of a setting range table: the limits, editor step and display form of one kind of setting value.
// Callers copy rows whole, so the row keeps its 28-byte layout.
struct CSettingRange
{
    int32_t m_lMin;      // smallest raw value
    int32_t m_lMax;      // largest raw value
    int32_t m_lStep;     // raw increment of the value editor
    int32_t m_lScale;    // raw units per displayed unit: displayed value = raw / scale
    char m_szFormat[12]; // printf format of the displayed value, zero-terminated
};

static_assert(sizeof(CSettingRange) == 28, "a range row is copied whole as 28 bytes");
