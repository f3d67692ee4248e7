#pragma once

#include <array>
#include <cstdint>

// The rules of the "      Power Quality" page: which bit of the power-quality units-enabled mask each unit's check
// box and unit button stand for, and what a box and the two all-units buttons do to the mask. A mask the relay
// sends with bits above the seven units is shown unit by unit; a box changes only its own bit, so the extra bits
// stay until "Enable All Units" or "Disable All Units" rewrites the whole mask.
namespace PqmUnitMask
{
// One unit: its bit, its check box and the button that opens its dialog.
struct CUnit
{
    int m_nBit;
    int m_nCheck;
    const char* m_szCheck;
    int m_nButton;
    const char* m_szButton;
};

constexpr int kUnitCount = 7;
constexpr int kEnableAll = 3821;
constexpr int kDisableAll = 3822;
constexpr int32_t kAllUnits = 127;

// The units in the order of their bits (Sag first).
inline constexpr std::array<CUnit, kUnitCount> kUnits = {{
    {0, 3811, "Sag", 3749, "S&ag"},
    {1, 3810, "Swell", 3641, "&Swell"},
    {2, 3812, "Interruption", 3750, "&Interruption"},
    {3, 3815, "UnderVoltage", 3816, "&UnderVoltage"},
    {4, 3813, "OverVoltage", 3751, " &OverVoltage"},
    {5, 3814, "Current TDD", 3752, "&Current TDD"},
    {6, 3819, "Voltage THD", 3817, "&Voltage THD"},
}};

// Whether a unit is enabled by the mask (its box checked, its button usable).
constexpr bool IsEnabled(int32_t lMask, int nBit)
{
    return ((lMask >> nBit) & 1) != 0;
}

// The mask after a click on a unit's box that left it bChecked: only that unit's bit changes.
constexpr int32_t AfterCheck(int32_t lMask, int nBit, bool bChecked)
{
    const int32_t lBit = int32_t(1) << nBit;
    return bChecked ? (lMask | lBit) : (lMask & ~lBit);
}

// The unit of a check box or of a unit button; nullptr for any other control.
const CUnit* UnitOfCheck(int nControl);
const CUnit* UnitOfButton(int nControl);
} // namespace PqmUnitMask
