/*
 * Sends and receives the logic settings of the VYR protocol library through its exports, with a
 * simulated relay at the other end. The tests compare three views of a setting: the units the host
 * sent, the blocks or words the relay then holds, and the record read back into a fresh object.
 * Sending needs the password in the record, and some areas are stored only when a commit with that
 * password follows or travels in the same block.
 */
#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrOutputTimers.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using namespace vyr;
using VyrLogicExportTest = CVyrLibraryFixture;

TEST_F(VyrLogicExportTest, ProgrammableInputsRoundTrip)
{
    // The values differ by entry, so a swapped or shifted one is noticed: entry 31 must return as
    // 0xF01F and 0x0F1F.
    CVyrPgmInputs in;
    in.m_strPassword = kPassword;
    for (int i = 0; i < CVyrPgmInputs::kEntries; ++i)
    {
        in.m_adwInputMask[i] = 0xF000u + uint32_t(i);
        in.m_anFunction[i] = i;
        in.m_adwSecondMask[i] = 0x0F00u + uint32_t(i);
    }
    in.m_dwLogicWord = 0x89ABCDEF;
    std::strcpy(in.m_aszInputName[0], "BKR 52A");
    std::strcpy(in.m_aszInputName[12], "LONGNAME9");
    ASSERT_EQ(Call("SendVyrPgmInputs", in), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 1}), Command({11, 2}), Command({11, 3}), Command({11, 4})));
    const Bytes names = UnitsOf(3);
    // Names start at byte 6 and take eight bytes each, padded with blanks. Name 12 therefore
    // starts at 6 + 96, and the thirteen names end at 110.
    EXPECT_EQ(Bytes(names.begin() + 6, names.begin() + 14), Text("BKR 52A "));
    EXPECT_EQ(Bytes(names.begin() + 6 + 96, names.begin() + 6 + 104), Text("LONGNAME")) << "eight characters";
    EXPECT_EQ(Bytes(names.begin() + 110, names.begin() + 112), Bytes(2, 0));

    CVyrPgmInputs back;
    ASSERT_EQ(Call("ReceiveVyrPgmInputs", back), 1);
    EXPECT_EQ(back.m_adwInputMask[31], 0xF01Fu);
    EXPECT_EQ(back.m_anFunction[5], 5);
    EXPECT_EQ(back.m_adwSecondMask[31], 0x0F1Fu);
    EXPECT_EQ(back.m_dwLogicWord, 0x89ABCDEFu);
    // The padding is not stripped on the way back, so a shorter name returns with its trailing
    // blank.
    EXPECT_STREQ(back.m_aszInputName[0], "BKR 52A ");
    EXPECT_STREQ(back.m_aszInputName[12], "LONGNAME");
}

TEST_F(VyrLogicExportTest, OutputsTravelInTheRelaysOrder)
{
    // Wire values 0 to 6 of block 1: entries 4, 6, 3, 5, 2, 1, 0.
    m_blocks->SetBlock({4, 5}, Be32({0x40, 0x60, 0x30, 0x50, 0x20, 0x10, 0x00, 7, 8, 9, 10, 11, 12, 13}));
    m_blocks->SetBlock({4, 6}, Concat({Be32({0x1234}), {1, 2, 3}}));
    m_blocks->SetBlock({4, 15}, Be16({40, 60, 30, 50, 20, 10, 0}));
    CVyrPgmOutputs out;
    // Planted to show that entry 0 is reset. The three function bytes of the block go to entries 1
    // to 3.
    out.m_anFunction[0] = 77;
    ASSERT_EQ(Call("ReceiveVyrPgmOutputs", out), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({4, 5}), Command({4, 6}), Command({4, 7}), Command({4, 15})));
    EXPECT_THAT(out.m_adwOutputMask, ElementsAre(0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60));
    EXPECT_EQ(out.m_dwEighthMask, 0x60u) << "wire value 1 also into the eighth mask";
    EXPECT_THAT(out.m_adwLogicWord, ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(out.m_nStatusWord, 0x1234);
    EXPECT_EQ(out.m_anFunction[0], 0);
    EXPECT_EQ(out.m_anFunction[1], 1);
    EXPECT_EQ(out.m_anFunction[3], 3);
    EXPECT_THAT(out.m_alOutputTimer, ElementsAre(0, 10, 20, 30, 40, 50, 60));

    out.m_strPassword = kPassword;
    out.m_dwEighthMask = 0xEEEE;
    // The flag chooses what wire value 1 carries: entry 6 with 0, the eighth mask with 1. The
    // other thirteen values must be the same in both passes.
    for (int32_t flag : {0, 1})
    {
        out.m_nTransferFlag = flag;
        ASSERT_EQ(Call("SendVyrPgmOutputs", out), 1);
        const Bytes block = m_blocks->Block({4, 5});
        EXPECT_EQ(Bytes(block.begin(), block.begin() + 56),
                  Be32({0x40, flag > 0 ? 0xEEEEu : 0x60u, 0x30, 0x50, 0x20, 0x10, 0x00, 7, 8, 9, 10, 11, 12, 13}));
    }
    // The timers are reordered like the masks, and five zero bytes fill the block after the seven
    // words.
    EXPECT_EQ(m_blocks->Block({4, 15}), Concat({Be16({40, 60, 30, 50, 20, 10, 0}), Bytes(5, 0)}));
}

TEST_F(VyrLogicExportTest, OutputTimersAlone)
{
    CVyrOutputTimers timers;
    timers.m_strPassword = kPassword;
    for (int i = 0; i < CVyrOutputTimers::kTimers; ++i)
        timers.m_alTimer[i] = 100 + i;
    ASSERT_EQ(Call("SendVyrPgmOutputTimers", timers), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({11, 15})));
    const Bytes units = UnitsOf(0);
    // The words start at byte 6, so word 6 is at 6 + 12 = 18. They follow the same order as the
    // masks, entry 4 first and entry 0 last.
    EXPECT_EQ(Bytes(units.begin() + 4, units.begin() + 8), Bytes({0x00, 0xBF, 0, 104})) << "word 0 is entry 4";
    EXPECT_EQ(Bytes(units.begin() + 18, units.begin() + 20), Be16({100})) << "word 6 is entry 0";

    CVyrOutputTimers back;
    ASSERT_EQ(Call("GetVyrPgmOutputTimers", back), 1);
    EXPECT_THAT(back.m_alTimer, ElementsAre(100, 101, 102, 103, 104, 105, 106));
}

TEST_F(VyrLogicExportTest, FliIndicesCarryTheirOwnCommit)
{
    CVyrFli fli;
    fli.m_strPassword = kPassword;
    for (int i = 0; i < CVyrFli::kSlots; ++i)
        fli.m_anIndex[i] = i + 1;
    fli.m_anIndex[31] = 300; // only the low byte travels
    ASSERT_EQ(Call("SendVyrFliIndices", fli), 1);
    // One command is enough because the password travels in front of the indices, and the relay
    // commits on that block.
    EXPECT_THAT(Commands(), ElementsAre(Command({1, 3})));
    const Bytes units = UnitsOf(0);
    ASSERT_EQ(units.size(), 45u);
    // Index 0 is byte 11 of the units, so index 31 is byte 42, where 300 arrives as 44.
    EXPECT_EQ(Bytes(units.begin(), units.begin() + 12),
              Bytes({0x08, 0x81, 20, 0x00, 0x01, 'A', 'B', 'C', 'D', 0x00, 0x00, 1}));
    EXPECT_EQ(units[42], 300 & 0xFF);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0881));

    CVyrFli back;
    ASSERT_EQ(Call("GetVyrFliIndices", back), 1);
    EXPECT_EQ(back.m_anIndex[0], 1);
    EXPECT_EQ(back.m_anIndex[30], 31);
    EXPECT_EQ(back.m_anIndex[31], 300 & 0xFF);
}

TEST_F(VyrLogicExportTest, FliNamesTwoBlocksAndACommit)
{
    CVyrFli fli;
    fli.m_strPassword = kPassword;
    for (int i = 0; i < CVyrFli::kSlots; ++i)
        std::snprintf(fli.m_aszUserName[i], CVyrFli::kNameSize, "FLI%02d", i);
    // Longer than the eight characters a name has on the wire; the rest must not run into the next
    // name.
    std::strcpy(fli.m_aszUserName[20], "TWENTYCHARACTERSLONG");
    ASSERT_EQ(Call("SendVyrFliUsrNames", fli), 1);
    // Unlike the indices, the names take two writes, and a third command commits them.
    EXPECT_THAT(Commands(), ElementsAre(Command({1, 3}), Command({1, 3}), Command({1, 3})));
    EXPECT_EQ(UnitsOf(2), CommitUnits(0x0881));

    CVyrFli back;
    ASSERT_EQ(Call("GetVyrFliUsrNames", back), 1);
    EXPECT_STREQ(back.m_aszUserName[0], "FLI00   ");
    EXPECT_STREQ(back.m_aszUserName[31], "FLI31   ");
    EXPECT_STREQ(back.m_aszUserName[20], "TWENTYCH");

    m_sim->ClearLog();
    // The name writes still pass, so the 0 returned comes from the commit alone.
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4}); // every attempt of the commit
    EXPECT_EQ(Call("SendVyrFliUsrNames", fli), 0) << "a refused commit";
}

TEST_F(VyrLogicExportTest, ContactNames)
{
    Bytes inputs;
    // The appended blanks guarantee eight characters before the cut, for IN0 as well as for IN12.
    for (int k = 0; k < 13; ++k)
        inputs = Concat({inputs, Text(("IN" + std::to_string(k) + "        ").substr(0, 8))});
    m_blocks->SetBlock({4, 4}, inputs);
    CVyrInNames in;
    ASSERT_EQ(Call("GetVyrInUserNames", in), 1);
    EXPECT_STREQ(in.m_aszName[0], "IN0     ");
    EXPECT_STREQ(in.m_aszName[8], "IN8     ");

    in.m_strPassword = kPassword;
    std::strcpy(in.m_aszName[1], "ABCDE");
    ASSERT_EQ(Call("SendVyrInUserNames", in), 1);
    const Bytes block = m_blocks->Block({4, 4});
    EXPECT_EQ(Bytes(block.begin() + 8, block.begin() + 16), Text("ABCDE   "));
    // The record has nine names, 72 bytes, while the block has thirteen. The places that held IN9
    // to IN12 are sent as blanks.
    EXPECT_EQ(Bytes(block.begin() + 72, block.begin() + 104), Bytes(32, ' ')) << "the four places past the record";

    // The text is 20 bytes, 8 + 8 + 4, so the third name ends after four characters and comes back
    // without padding.
    m_blocks->SetBlock({4, 7}, Text("TRIP1   TRIP2   OUT3"));
    CVyrOutNames out;
    ASSERT_EQ(Call("GetVyrUserNames", out), 1);
    EXPECT_STREQ(out.m_aszName[1], "TRIP2   ");
    EXPECT_STREQ(out.m_aszName[2], "OUT3");
}

TEST_F(VyrLogicExportTest, UserLogicalIoNamesAndConfiguration)
{
    CUserLogicalIO ulio;
    // The default names, such as ULO9 and ULI1, come from here and are what the read below
    // expects.
    ulio.Initialize();
    ulio.m_strPassword = kPassword;
    ulio.m_nConfigWord = 0x01FF;
    ASSERT_EQ(Call("SendUlOutputNames", ulio), 1);
    ASSERT_EQ(Call("SendUlInputNames", ulio), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({1, 3}), Command({1, 3})));
    const Bytes outputs = UnitsOf(0);
    EXPECT_EQ(Bytes(outputs.begin(), outputs.begin() + 3), Bytes({0x07, 0x81, 41}));
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0781, 0x0801)) << "each block carries its own commit";

    CUserLogicalIO back;
    ASSERT_EQ(Call("GetUlOutputNames", back), 1);
    ASSERT_EQ(Call("GetUlInputNames", back), 1);
    EXPECT_EQ(back.m_nConfigWord, 0x01FF);
    EXPECT_STREQ(back.m_aszUloName[8], "ULO9    ");
    EXPECT_STREQ(back.m_aszUliName[0], "ULI1    ");

    m_sim->ClearLog();
    ulio.m_nConfigWord = 0x0003;
    // Sending the configuration alone takes a write and a separate commit, where the name blocks
    // needed no second command.
    ASSERT_EQ(Call("SendUlioCfg", ulio), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({1, 3}), Command({1, 3})));
    EXPECT_EQ(UnitsOf(1), CommitUnits(0x0781));
    EXPECT_EQ(m_sim->Word(0x0785), 3);

    m_sim->ClearLog();
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 100}); // every unit of the write refused
    ulio.m_nConfigWord = 0x0004;
    EXPECT_EQ(Call("SendUlioCfg", ulio), 0);
    // Clearing the log does not clear the list of commits: two from the names and one from the
    // first configuration remain, and the word keeps 3 rather than 4.
    EXPECT_EQ(m_sim->Commits().size(), 3u) << "no commit after a failed write";
    EXPECT_EQ(m_sim->Word(0x0785), 3);
}
} // namespace
