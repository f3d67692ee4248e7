/*
 * Pins down how forcing records turn one state character per point into forced and energized bit
 * masks and back, how status bytes unpack into one flag per element, and how an energize pulse
 * mask is built. An 'E' sets a point's bit in both masks, a 'D' in the forced mask only, and other
 * characters in neither. The physical record writes the masks into its own fields, while the
 * logical input record returns them in a separate struct. Each test fills a record in memory,
 * makes one conversion or a few in turn, and compares whole masks, so a stray bit fails too.
 */
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace vyr;

// The count is passed because the state characters are compared as a fixed-length block, with no
// terminating null to rely on.
std::string States(const char* states, size_t count)
{
    return std::string(states, count);
}

TEST(PhysicalForcing, SendMasksComeFromTheStateCharacters)
{
    struct Case
    {
        int m_nKind;
        const char* m_pszStates;
        uint32_t m_dwPoints;
        uint32_t m_dwForced;
        uint32_t m_dwEnergized;
    };
    // In the first row point 0 is 'E' and point 2 is 'D', so bits 1 and 3 are forced (0x0002 +
    // 0x0008 = 0x000A) and only bit 1 is energized.
    const Case cases[] = {
        // Outputs: point k is bit k + 1; the trip output (bit 0) is never covered.
        {CVyrPgmPhysicalIO::kPhysicalOutputs, "ENDNNNNN", 0x01FE, 0x000A, 0x0002},
        {CVyrPgmPhysicalIO::kPhysicalOutputs, "NNNNNNNE", 0x01FE, 0x0100, 0x0100},
        {0, "DDDDDDDD", 0x01FE, 0x01FE, 0}, // any kind but 4 is the outputs
        // Inputs: point k is bit k, all 16 covered.
        {CVyrPgmPhysicalIO::kPhysicalInputs, "ENNNNNNNNNNNNNNN", 0xFFFF, 0x0001, 0x0001},
        {CVyrPgmPhysicalIO::kPhysicalInputs, "NNNNNNNNNNNNNNxD", 0xFFFF, 0x8000, 0}, // 'x': not forced
    };
    for (const Case& c : cases)
    {
        CVyrPgmPhysicalIO record;
        record.m_nKind = c.m_nKind;
        // Copies the characters without the terminating null, so an output case fills only the
        // first eight states.
        std::memcpy(record.m_achState, c.m_pszStates, std::strlen(c.m_pszStates));
        record.m_dwForcedMask = 0xFFFFFFFF; // whatever an earlier send left
        record.BuildMasks();
        EXPECT_EQ(record.m_dwPointMask, c.m_dwPoints) << c.m_pszStates;
        EXPECT_EQ(record.m_dwForcedMask, c.m_dwForced) << c.m_pszStates;
        EXPECT_EQ(record.m_dwEnergizedMask, c.m_dwEnergized) << c.m_pszStates;
    }
}

TEST(PhysicalForcing, AReadMarksTheForcedPointsAndLeavesTheOthers)
{
    CVyrPgmPhysicalIO outputs;
    outputs.m_nKind = CVyrPgmPhysicalIO::kPhysicalOutputs;
    std::memcpy(outputs.m_achState, "NNNNNNNNxyzNNNNN", 16);
    // With no point forced, the bits in the energized mask alone must change no character.
    outputs.ApplyForcedState(0, 0xFFFF);
    EXPECT_EQ(States(outputs.m_achState, 16), "NNNNNNNNxyzNNNNN");

    // Bit 0 (the trip output) and bits above 8 name no output point.
    outputs.ApplyForcedState(0x020B, 0x0003);
    // 0x020B has bits 0, 1, 3 and 9. Bits 1 and 3 are points 0 and 2; 0x0003 energizes only bit 1,
    // so they become 'E' and 'D'.
    EXPECT_EQ(States(outputs.m_achState, 16), "ENDNNNNNxyzNNNNN");
    // The masks are kept exactly as read, including the bits that name no output point.
    EXPECT_EQ(outputs.m_dwForcedMask, 0x020Bu);
    EXPECT_EQ(outputs.m_dwEnergizedMask, 0x0003u);

    CVyrPgmPhysicalIO inputs;
    inputs.m_nKind = CVyrPgmPhysicalIO::kPhysicalInputs;
    std::memset(inputs.m_achState, 'N', 16);
    inputs.ApplyForcedState(0x8001, 0x8000);
    EXPECT_EQ(States(inputs.m_achState, 16), "DNNNNNNNNNNNNNNE");

    // What a read sets, a send gives back.
    inputs.BuildMasks();
    EXPECT_EQ(inputs.m_dwForcedMask, 0x8001u);
    EXPECT_EQ(inputs.m_dwEnergizedMask, 0x8000u);
}

// The two mask fields hold what was read, so computing masks for a send must not overwrite them;
// 0x55 and 0x66 are there to reveal a write.
TEST(LogicalInputForcing, SendMasksComeFromTheStateCharactersAndTheRecordKeepsItsOwn)
{
    CVyrPgmLogInput record;
    std::memset(record.m_achState, CVyrPgmLogInput::kNotForced, CVyrPgmLogInput::kInputs);
    record.m_achState[0] = 'E';
    record.m_achState[3] = 'D';
    record.m_achState[31] = 'E';
    record.m_achState[30] = '?';
    record.m_dwForcedMask = 0x55;
    record.m_dwEnergizedMask = 0x66;
    const CVyrPgmLogInput::CForceMasks masks = record.GetForceMasks();
    // Bits 0, 3 and 31 are forced (0x1 + 0x8 + 0x80000000), and the 'D' of input 3 drops out of
    // the energized mask. The '?' at input 30 counts as not forced.
    EXPECT_EQ(masks.m_dwForced, 0x80000009u);
    EXPECT_EQ(masks.m_dwEnergized, 0x80000001u);
    EXPECT_EQ(record.m_dwForcedMask, 0x55u);
    EXPECT_EQ(record.m_dwEnergizedMask, 0x66u);
}

TEST(LogicalInputForcing, AReadSetsEveryMarkerAndStateCharacter)
{
    CVyrPgmLogInput record;
    std::memset(record.m_achState, 'E', CVyrPgmLogInput::kInputs);
    // Every state starts as 'E', so the loop below proves that unforced inputs are reset to 'N'
    // and not merely left alone.
    record.ApplyForcedState(0x00000001, 0);
    EXPECT_EQ(record.m_anForcedMarker[0], 'F');
    EXPECT_EQ(record.m_achState[0], 'D');
    for (int input = 1; input < CVyrPgmLogInput::kInputs; ++input)
    {
        EXPECT_EQ(record.m_anForcedMarker[input], ' ') << input;
        EXPECT_EQ(record.m_achState[input], 'N') << input;
    }

    // A second read replaces the first: 0xC0000002 forces inputs 1, 30 and 31, only 31 is
    // energized, and input 0 goes back to 'N'.
    record.ApplyForcedState(0xC0000002, 0x80000000);
    EXPECT_EQ(record.m_achState[1], 'D');
    EXPECT_EQ(record.m_achState[30], 'D');
    EXPECT_EQ(record.m_achState[31], 'E');
    EXPECT_EQ(record.m_anForcedMarker[31], 'F');
    EXPECT_EQ(record.m_achState[0], 'N');
    EXPECT_EQ(record.m_dwForcedMask, 0xC0000002u);
    const CVyrPgmLogInput::CForceMasks masks = record.GetForceMasks();
    EXPECT_EQ(masks.m_dwForced, 0xC0000002u);
    EXPECT_EQ(masks.m_dwEnergized, 0x80000000u);
}

TEST(LogicalIoStatus, EachStatusByteSpreadsIntoItsFlagsMostSignificantFirst)
{
    CVyrPgmLogIO status;
    // Flag index is byte * 8 plus the distance from the top bit: 0x81 in byte 0 gives flags 0 and
    // 7, 0x01 in byte 15 gives 15 * 8 + 7 = 127, and 0x40 in byte 1 gives 9.
    status.m_anOutputStatus[0] = 0x81;
    status.m_anOutputStatus[15] = 0x01;
    status.m_anInputStatus[1] = 0x40;
    status.m_anOutputStatus3W[7] = 0x180; // only the low byte counts
    status.m_anInputStatus3W[0] = 0xFF;
    status.m_anOutputFlag[3] = 1; // flags a read does not set are cleared
    status.SpreadFlags();

    // Lists the indexes of the set flags as text, each followed by a blank, and checks on the way
    // that a flag is exactly 0 or 1.
    auto setFlags = [](const int32_t* flags, int count)
    {
        std::string set;
        for (int i = 0; i < count; ++i)
        {
            EXPECT_TRUE(flags[i] == 0 || flags[i] == 1);
            if (flags[i] != 0)
                set += std::to_string(i) + " ";
        }
        return set;
    };
    EXPECT_EQ(setFlags(status.m_anOutputFlag, 128), "0 7 127 ");
    EXPECT_EQ(setFlags(status.m_anInputFlag, 128), "9 ");
    EXPECT_EQ(setFlags(status.m_anOutputFlag3W, 64), "56 ");
    EXPECT_EQ(setFlags(status.m_anInputFlag3W, 32), "0 1 2 3 4 5 6 7 ");
}

TEST(EnergizeOutputs, PulseMaskHasTheTripAndOutputBitsAndOut7OnlyOnTheVyr6100)
{
    const bool out3[7] = {false, false, true, false, false, false, false};
    // The trip is bit 0 and output n is bit n, so the trip with output 3 (array index 2) gives
    // 0x0001 + 0x0008 = 0x0009.
    EXPECT_EQ(CVyrEnergizeOutputContacts::BuildEnergizeMask(true, out3, kModel6100XTwoWindings), 0x0009u);
    const bool all[7] = {true, true, true, true, true, true, true};
    EXPECT_EQ(CVyrEnergizeOutputContacts::BuildEnergizeMask(false, all, kModel6100), 0x00FEu);
    // The same seven requests lose bit 7 on this model: 0x00FE becomes 0x007E.
    EXPECT_EQ(CVyrEnergizeOutputContacts::BuildEnergizeMask(false, all, kModel6100XVoltsThreeWindings), 0x007Eu);
    const bool none[7] = {};
    EXPECT_EQ(CVyrEnergizeOutputContacts::BuildEnergizeMask(false, none, kModel6100), 0u);
}
} // namespace
