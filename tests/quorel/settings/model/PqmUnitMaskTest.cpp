#include "quorel/settings/model/PqmUnitMask.h"

#include <gtest/gtest.h>

namespace
{
using namespace PqmUnitMask;

// A box changes its own bit only, so bits above the seven units stay in the mask.
TEST(PqmUnitMask, ABoxChangesOnlyItsOwnBit)
{
    struct Row
    {
        int32_t m_lMask;
        int m_nCheck;
        bool m_bChecked;
        int32_t m_lAfter;
    } rows[] = {
        {0x00, 3811, true, 0x01},    // Sag
        {0x7F, 3810, false, 0x7D},   // Swell
        {0x80, 3815, true, 0x88},    // UnderVoltage, bit 7 kept
        {0x1FF, 3819, false, 0x1BF}, // Voltage THD, bits 7 and 8 kept
        {0x10, 3813, true, 0x10},    // OverVoltage already set
    };
    for (const Row& row : rows)
    {
        const CUnit* unit = UnitOfCheck(row.m_nCheck);
        ASSERT_NE(unit, nullptr) << row.m_nCheck;
        EXPECT_EQ(AfterCheck(row.m_lMask, unit->m_nBit, row.m_bChecked), row.m_lAfter) << row.m_nCheck;
    }
    EXPECT_EQ(UnitOfCheck(3749), nullptr);
    EXPECT_EQ(UnitOfButton(3816)->m_nBit, 3);
    EXPECT_EQ(UnitOfButton(3751)->m_nBit, 4);
}

TEST(PqmUnitMask, AMaskWithBitsAboveTheUnitsIsShownUnitByUnit)
{
    const int32_t lMask = 0x80 | 0x21; // Sag and Current TDD, and a bit no unit has
    std::string shown;
    for (const CUnit& unit : kUnits)
        shown += IsEnabled(lMask, unit.m_nBit) ? '1' : '0';
    EXPECT_EQ(shown, "1000010");
}
} // namespace
