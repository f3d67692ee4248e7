#include "vyrpad/records/VyrInputMasks.h"
#include "vyrpad/shell/VyrModelRules.h"

#include "quorel/records/FirmwareRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using namespace vyr;

TEST(VyrModelRules, TheCatalogNumberNamesTheModel)
{
    struct CRow
    {
        const char* m_pszCatalog;
        int m_nModel;
    };
    const CRow rows[] = {
        {"831Q0402-61110", 5},
        {"831T0402-61110", 3},
        {"831V0402-61110", 4},
        {"831R0402-61110", 2},
        {"831X0402-61110", 2}, // any other fourth character: two windings
        {"831", 2},
        {"731V0402-61110", 0},
        {"731", 0},
        {"830R0412-61110", -1}, // a KZR catalog number
        {"--------------", -1},
        {"", -1},
        {"83", -1},
        // A dash anywhere but after the eighth character names no model.
        {"831-0402-61110", -1},
        {"831Q-402-61110", -1},
        {"731V04026-1110", -1},
        {"-31V0402-61110", -1},
    };
    for (const CRow& row : rows)
        EXPECT_EQ(VyrModelCode(row.m_pszCatalog), row.m_nModel) << row.m_pszCatalog;
}

TEST(VyrModelRules, ModelPredicates)
{
    struct CRow
    {
        int m_nModel;
        bool m_b6100X, m_bVoltage, m_bThreeWindings;
    };
    const CRow rows[] = {
        {-1, true, false, false}, {0, false, false, false}, {2, true, false, false},
        {3, true, false, true},   {4, true, true, false},   {5, true, true, true},
    };
    for (const CRow& row : rows)
    {
        EXPECT_EQ(Is6100X(row.m_nModel), row.m_b6100X) << row.m_nModel;
        EXPECT_EQ(HasVoltageInputs(row.m_nModel), row.m_bVoltage) << row.m_nModel;
        EXPECT_EQ(HasThreeWindings(row.m_nModel), row.m_bThreeWindings) << row.m_nModel;
    }
}

TEST(VyrModelRules, ActiveGroupFromTheStatusWord)
{
    EXPECT_EQ(ActiveGroupFromStatus(0x10), kActiveAlternate1);
    EXPECT_EQ(ActiveGroupFromStatus(0x20 | 0x01), kActiveAlternate2);
    EXPECT_EQ(ActiveGroupFromStatus(0x30), kActivePrimary) << "both bits";
    EXPECT_EQ(ActiveGroupFromStatus(0x00), kActivePrimary) << "neither";
}

TEST(VyrModelRules, ControlCommandsFromFirmwareInSinglePrecision)
{
    // Mended: the version was widened to double, so a relay reporting 1.02 was refused.
    EXPECT_TRUE(VyrOffersControlCommands(2, 1.02f));
    EXPECT_FALSE(VyrOffersControlCommands(2, 1.01f));
    EXPECT_TRUE(VyrOffersControlCommands(0, 1.03f));
    EXPECT_TRUE(VyrOffersControlCommands(-1, 1.02f));
    EXPECT_FALSE(VyrOffersControlCommands(10, 2.08f));
    EXPECT_TRUE(VyrOffersControlCommands(10, 2.09f));
    EXPECT_FALSE(VyrOffersControlCommands(10, 1.5f));
}

TEST(VyrInputMasks, RemappingBetweenTheRelayAndTheShownOrder)
{
    // Model 0, relay to program: bit 0 goes to 5, bit 8 to 0, bits 9 to 31 are dropped.
    const uint32_t in[] = {1u << 0, 1u << 8, 0xFFFFFE00u, 1u << 3};
    uint32_t out[4] = {0xDEAD, 0xDEAD, 0xDEAD, 0xDEAD};
    RemapVyrInputMasks(out, in, 4, 0, kRelayToProgram);
    EXPECT_EQ(out[0], 1u << 5);
    EXPECT_EQ(out[1], 1u << 0);
    EXPECT_EQ(out[2], 0u);
    EXPECT_EQ(out[3], 1u << 1);

    // Back again gives what went in, within the table.
    uint32_t back[4];
    RemapVyrInputMasks(back, out, 4, 0, kProgramToRelay);
    EXPECT_EQ(back[0], 1u << 0);
    EXPECT_EQ(back[1], 1u << 8);
    EXPECT_EQ(back[3], 1u << 3);

    // The later models keep sixteen inputs: bits 9 to 15 stay where they are, 16 and above are dropped.
    const uint32_t wide[] = {0x0001FF00u};
    uint32_t wideOut[1];
    RemapVyrInputMasks(wideOut, wide, 1, 4, kRelayToProgram);
    EXPECT_EQ(wideOut[0], 0x0000FE01u);

    // Nothing is touched for no masks.
    uint32_t untouched[1] = {7};
    RemapVyrInputMasks(untouched, in, 0, 0, kRelayToProgram);
    EXPECT_EQ(untouched[0], 7u);
}
} // namespace
