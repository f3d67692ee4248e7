/*
 * Checks the exports that force relay points, send a reset and read logic status, by calling them
 * in the loaded library against a simulated relay. A test fills a record, calls an export, then
 * compares the commands and data units the simulator logged. The forcing tests also read back what
 * they sent, so they rely on the simulator keeping the forced state between two calls. UnitsOf
 * takes an index into the logged commands, so tests that make several rounds of calls clear the
 * log between them.
 */
#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrExports.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;

namespace
{
using namespace vyr;
using VyrControlExportTest = CVyrLibraryFixture;

// The first points take the letters in states and the rest hold 'N', which forces nothing. No
// terminator is copied, so "E" leaves 'N' from the second point on. The string must not be longer
// than m_achState.
CVyrPgmPhysicalIO Points(int kind, const char* states)
{
    CVyrPgmPhysicalIO io;
    io.m_nKind = kind;
    io.m_strPassword = "ABCD";
    std::memset(io.m_achState, 'N', sizeof io.m_achState);
    std::memcpy(io.m_achState, states, std::strlen(states));
    return io;
}

TEST_F(VyrControlExportTest, ForcingPhysicalPointsSendsTheirMasks)
{
    struct CRow
    {
        int m_nKind;
        const char* m_pszStates;
        CRelayCommand m_command;
        Bytes m_masks; // affected, forced, energized
    };
    // Outputs start at bit 1, inputs at bit 0. In "ENDN" the first point is bit 1 and the third is
    // bit 3, so forced is 0x0002 + 0x0008 = 0x000A, and only the E point enters energized, 0x0002.
    // Affected covers bits 1 to 8 for outputs and all 16 bits for inputs, however few points are
    // forced.
    const CRow rows[] = {
        {CVyrPgmPhysicalIO::kPhysicalOutputs, "ENDN", {9, 7}, Be16({0x01FE, 0x000A, 0x0002})},
        {CVyrPgmPhysicalIO::kPhysicalInputs, "E", {9, 5}, Be16({0xFFFF, 0x0001, 0x0001})},
    };
    for (const CRow& row : rows)
    {
        m_sim->ClearLog();
        CVyrPgmPhysicalIO io = Points(row.m_nKind, row.m_pszStates);
        ASSERT_EQ(Call("SendVyrForcePhys", io), 1);
        ASSERT_THAT(Commands(), ElementsAre(Command(row.m_command)));
        const Bytes units = UnitsOf(0);
        EXPECT_EQ(Bytes(units.begin() + 4, units.begin() + 6), Bytes({0x00, row.m_command.CodeByte()}));
        EXPECT_EQ(Bytes(units.begin() + 6, units.begin() + 12), row.m_masks);
        EXPECT_EQ(Bytes(units.begin() + 12, units.begin() + 16), Bytes(4, 0));

        // The relay now reports them forced: a read gives every forced point its state, the others keep theirs.
        CVyrPgmPhysicalIO read = Points(row.m_nKind, "");
        // Points fills in 'N', itself a valid state, so '?' takes its place to show which entries
        // the read left alone.
        std::memset(read.m_achState, '?', sizeof read.m_achState);
        ASSERT_EQ(Call("GetVyrForcePhys", read), 1);
        EXPECT_EQ(read.m_dwForcedMask, GetBE16(&row.m_masks[2]));
        if (row.m_nKind == CVyrPgmPhysicalIO::kPhysicalOutputs)
            EXPECT_EQ(std::string(read.m_achState, 4), "E?D?");
        else
            EXPECT_EQ(std::string(read.m_achState, 2), "E?");
    }
}

TEST_F(VyrControlExportTest, LogicalInputForcing)
{
    CVyrPgmLogInput in;
    in.m_strPassword = kPassword;
    std::memset(in.m_achState, 'N', sizeof in.m_achState);
    in.m_achState[0] = 'D';
    in.m_achState[31] = 'E';
    ASSERT_EQ(Call("SendVyrFliInfo", in), 1);
    const Bytes units = UnitsOf(0);
    // Point 0 is bit 0 here and point 31 is bit 31: D and E together give forced 0x80000001, E
    // alone gives energized 0x80000000.
    EXPECT_EQ(Bytes(units.begin() + 4, units.begin() + 22),
              Concat({{0x00, 0x96}, Be32({0xFFFFFFFF, 0x80000001, 0x80000000, 0})}));
    EXPECT_EQ(in.m_dwForcedMask, 0u) << "the record's masks stay";

    CVyrPgmLogInput read;
    ASSERT_EQ(Call("GetVyrFliInfo", read), 1);
    EXPECT_EQ(read.m_anForcedMarker[0], 'F');
    EXPECT_EQ(read.m_achState[0], 'D');
    EXPECT_EQ(read.m_achState[31], 'E');
    EXPECT_EQ(read.m_anForcedMarker[1], ' ');
    EXPECT_EQ(read.m_achState[1], 'N');
}

TEST_F(VyrControlExportTest, ResetAddsTheThirdWindingWithItsCommit)
{
    CVyrEnergizeOutputContacts reset;
    reset.m_strPassword = kPassword;
    for (int i = 0; i < 8; ++i)
    {
        reset.m_anSetMap[i] = i + 1;
        reset.m_anSelectMap[i] = 0x100 + 0x10 * i; // the low byte travels
    }
    reset.m_anThirdWinding[0] = 0x21;
    reset.m_anThirdWinding[1] = 0x22;
    // Both passes carry the same third-winding values in the record, but only relay type 3 may
    // send them.
    for (int model : {2, 3})
    {
        m_sim->ClearLog();
        reset.m_nRelayType = model;
        ASSERT_EQ(Call("SendVyrResetCmd", reset), 1);
        const Bytes units = UnitsOf(0);
        EXPECT_EQ(Bytes(units.begin() + 4, units.begin() + 14), Bytes({0x20, 0x93, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(Bytes(units.begin() + 18, units.begin() + 26), Bytes({0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70}));
        if (model == 2)
        {
            EXPECT_THAT(Commands(), ElementsAre(Command({9, 3})));
            continue;
        }
        EXPECT_THAT(Commands(), ElementsAre(Command({9, 3}), Command({1, 3}), Command({1, 3})));
        // The first {1, 3} command carries the two values behind their count, 2; the other one is
        // the commit.
        const Bytes third = UnitsOf(1);
        EXPECT_EQ(Bytes(third.begin(), third.begin() + 7), Bytes({0x05, 0xA4, 2, 0x21, 0x22, 0, 0}));
        EXPECT_THAT(m_sim->Commits(), ElementsAre(0x05A0));
    }
    // The record still has relay type 3 from the last pass, without which there would be no commit
    // to refuse.
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4}); // every attempt of the commit
    EXPECT_EQ(Call("SendVyrResetCmd", reset), 0) << "the commit refused after the command was taken";
}

TEST_F(VyrControlExportTest, LogicalStatusSpreadsEveryGroup)
{
    // Flags run from the high bit of a byte down: 0x81 sets flags 0 and 7, and the low bit of byte
    // 31, the sixteenth input byte, is flag 15 * 8 + 7 = 127.
    std::array<uint8_t, 32> status = {};
    status[0] = 0x81;
    status[31] = 0x01;
    m_control->SetStatusBytes(status);
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrControlDataSets::kInputStatus3W, {0x80, 0, 0, 0x01});
    CVyrMeteringDataSets::SetMemory(*m_sim, CVyrControlDataSets::kOutputStatus3W, {0, 0, 0, 0, 0, 0, 0, 0xFF});

    CVyrPgmLogIO io;
    auto* get = BIND_EXPORT(m_library, GetVyrLogIoStatus);
    ASSERT_EQ(get(&io, 0), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({0, 7})));
    EXPECT_EQ(io.m_anOutputFlag[0], 1);
    EXPECT_THAT(std::vector<int32_t>(io.m_anOutputFlag + 1, io.m_anOutputFlag + 7), ::testing::Each(0));
    EXPECT_EQ(io.m_anOutputFlag[7], 1);
    EXPECT_EQ(io.m_anInputFlag[127], 1);
    EXPECT_EQ(io.m_anInputFlag3W[0], 0) << "nothing read without the flag";

    io.m_anOutputStatus3W[0] = 0x40; // a value the record holds: its flags are spread all the same
    ASSERT_EQ(get(&io, 0), 1);
    // 0x40 is the second bit from the top, hence flag 1. The read below replaces that status with
    // 0, and the flag has to drop again.
    EXPECT_EQ(io.m_anOutputFlag3W[1], 1);

    // Both calls above logged a command; without clearing, indices 1 and 2 below would not be the
    // two third-winding reads.
    m_sim->ClearLog();
    ASSERT_EQ(get(&io, 1), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({0, 7}), Command({1, 1}), Command({1, 1})));
    EXPECT_EQ(UnitsOf(1), Bytes({0x08, 0x18, 4}));
    EXPECT_EQ(UnitsOf(2), Bytes({0x08, 0x34, 8}));
    EXPECT_EQ(io.m_anInputStatus3W[0], 0x80);
    EXPECT_EQ(io.m_anInputFlag3W[0], 1);
    EXPECT_EQ(io.m_anInputFlag3W[31], 1);
    EXPECT_EQ(io.m_anOutputFlag3W[1], 0);
    EXPECT_EQ(io.m_anOutputFlag3W[63], 1);
}
} // namespace
