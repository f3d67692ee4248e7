/*
 * Moves index tables, names and a configuration word between records and a simulated relay through
 * nine bound exports, and compares the written blocks byte by byte. Two kinds of write appear: one
 * carries the password and its commit inside the block, the other sends its blocks first and a
 * separate commit after the last one. Names travel as eight characters, cut or filled with blanks.
 * The relay keeps its contents within a test, so a read after a write gets what was written. The
 * fault tests show that no commit follows a failed block.
 */
#include "LibraryExportFixture.h"

#include "protocol/kzr/FliExports.h"
#include "protocol/kzr/UlioExports.h"
#include "quorel/records/Fli.h"
#include "quorel/records/UserLogicalIO.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;
using Steps_t = std::vector<std::string>;

namespace
{
class FliUlioExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_pGetFliIndices = BIND_EXPORT(m_library, GetFliIndices);
        m_pSendFliIndices = BIND_EXPORT(m_library, SendFliIndices);
        m_pGetFliUsrNames = BIND_EXPORT(m_library, GetFliUsrNames);
        m_pSendFliUsrNames = BIND_EXPORT(m_library, SendFliUsrNames);
        m_pGetUlOutputNames = BIND_EXPORT(m_library, GetUlOutputNames);
        m_pGetUlInputNames = BIND_EXPORT(m_library, GetUlInputNames);
        m_pSendUlOutputNames = BIND_EXPORT(m_library, SendUlOutputNames);
        m_pSendUlInputNames = BIND_EXPORT(m_library, SendUlInputNames);
        m_pSendUlioCfg = BIND_EXPORT(m_library, SendUlioCfg);
        ASSERT_FALSE(HasFailure());
    }

    decltype(&GetFliIndices) m_pGetFliIndices = nullptr;
    decltype(&SendFliIndices) m_pSendFliIndices = nullptr;
    decltype(&GetFliUsrNames) m_pGetFliUsrNames = nullptr;
    decltype(&SendFliUsrNames) m_pSendFliUsrNames = nullptr;
    decltype(&GetUlOutputNames) m_pGetUlOutputNames = nullptr;
    decltype(&GetUlInputNames) m_pGetUlInputNames = nullptr;
    decltype(&SendUlOutputNames) m_pSendUlOutputNames = nullptr;
    decltype(&SendUlInputNames) m_pSendUlInputNames = nullptr;
    decltype(&SendUlioCfg) m_pSendUlioCfg = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Forced logical inputs

TEST_F(FliUlioExportTest, FliIndicesCarryTheirCommitInTheirOwnBlock)
{
    CFli fli;
    fli.m_strPassword = "ABCD";
    for (int32_t i = 0; i < CFli::kEntries; ++i)
        fli.m_alIndex[i] = i + 1;
    // 300 is 0x12C, so the byte 0x2C = 44 travels, and 44 is what the read below gives back.
    fli.m_alIndex[31] = 300; // only the low byte travels
    ASSERT_EQ(m_pSendFliIndices(&fli), 1);
    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 1u) << "no separate commit";
    // The count 20 is in words: two bytes, four of password, two zeros and 32 indices make 40
    // bytes. With the three bytes before them and the two of the sum the block has 45 bytes, which
    // is fifteen units without filling.
    Bytes block = {0x08, 0x81, 20, 0x00, 0x01, 'A', 'B', 'C', 'D', 0x00, 0x00};
    for (uint8_t i = 1; i <= 31; ++i)
        block.push_back(i);
    block.push_back(44);
    EXPECT_EQ(exchanges[0].m_units, WithSum(block));
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0881));

    CFli back;
    ASSERT_EQ(m_pGetFliIndices(&back), 1);
    EXPECT_EQ(Steps(*m_sim), (Steps_t{"W0881", "R0885"}));
    EXPECT_EQ(back.m_alIndex[0], 1);
    EXPECT_EQ(back.m_alIndex[30], 31);
    EXPECT_EQ(back.m_alIndex[31], 44);

    // ABCD still has the right length, so the export sends the block and the refusal comes from
    // the relay, which now expects another password.
    m_sim->SetPassword("WXYZ");
    EXPECT_EQ(m_pSendFliIndices(&fli), 0) << "the relay refusing the password refuses the block";
}

// Thirty-two names go out in two blocks of sixteen. A name takes four words, so the second block
// starts at 0x0895 + 16 * 4 = 0x08D5. One commit serves both blocks and therefore has to come
// last.
TEST_F(FliUlioExportTest, FliNamesRoundTripWithTheCommitAfterBothBlocks)
{
    CFli fli;
    fli.m_strPassword = "ABCD";
    for (int k = 0; k < CFli::kEntries; ++k)
        std::snprintf(fli.m_aszName[k], CFli::kNameSize, "FLI%d", k + 1);
    // Together with the short names of the loop these cover exactly eight characters, none, and
    // more than eight. The longest needs 21 bytes with its zero, which kNameSize has to hold
    // although eight characters travel.
    std::strcpy(fli.m_aszName[1], "EIGHTCHR");
    std::strcpy(fli.m_aszName[2], "");
    std::strcpy(fli.m_aszName[3], "Twenty characters!!!");
    ASSERT_EQ(m_pSendFliUsrNames(&fli), 1);
    EXPECT_EQ(Steps(*m_sim), (Steps_t{"W0895", "W08D5", "C0881"}));
    const auto exchanges = HostExchanges(*m_sim);
    // Three leading bytes, 16 * 8 = 128 bytes of names and two of sum make 133. Two zero bytes
    // before the sum fill that up to 135, or 45 units.
    ASSERT_EQ(exchanges[0].m_units.size(), 45u * 3);
    EXPECT_EQ(Bytes(exchanges[0].m_units.begin(), exchanges[0].m_units.begin() + 35),
              Concat({{0x08, 0x95, 64}, Text("FLI1    EIGHTCHR        Twenty c")}));
    EXPECT_EQ(Bytes(exchanges[0].m_units.begin() + 131, exchanges[0].m_units.begin() + 133), (Bytes{0, 0}));
    EXPECT_EQ(exchanges[2].m_units, CommitUnits(0x0881));

    CFli back;
    ASSERT_EQ(m_pGetFliUsrNames(&back), 1);
    // The blanks are not trimmed on the way back, so a name shorter than eight characters differs
    // from the one that was sent, and an empty one returns as eight blanks.
    EXPECT_STREQ(back.m_aszName[0], "FLI1    ");
    EXPECT_STREQ(back.m_aszName[1], "EIGHTCHR");
    EXPECT_STREQ(back.m_aszName[2], "        ");
    EXPECT_STREQ(back.m_aszName[3], "Twenty c");
    EXPECT_STREQ(back.m_aszName[31], "FLI32   ");
}

TEST_F(FliUlioExportTest, FliNameFailuresStopAtTheFailedBlock)
{
    CFli fli;
    fli.m_strPassword = "ABCD";
    // The ACK after the first unit of every attempt becomes a refusal.
    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 4, 0, true});
    // The export gives up after four attempts. Their four refusals use up the fault, so it does
    // not disturb the read further down.
    EXPECT_EQ(m_pSendFliUsrNames(&fli), 0);
    // Each refusal leaves the line out of step: a proof read proves it before the next attempt.
    EXPECT_THAT(Steps(*m_sim),
                ElementsAre("W0895", AProofRead(), "W0895", AProofRead(), "W0895", AProofRead(), "W0895"));
    // The second block is not tried after the first has failed, and without both blocks there is
    // nothing to commit.
    EXPECT_THAT(m_sim->Commits(), IsEmpty());

    // A wrong echo also spoils the block sum, and the proof read's answer after it too: the search for that
    // answer ends at a frame's silence. The read starts on a relay's line in step, so that the first block's
    // answer is the first the fault lets pass.
    SetReadTimeout(20);
    ForgetLine();
    // The two words are the first characters of names 0 and 16: 0x4142 is AB and 0x4344 is CD. If
    // the second block were copied in spite of its wrong echo, name 16 would begin with CD and not
    // with KEEP.
    m_sim->SetWord(0x0895, 0x4142);
    m_sim->SetWord(0x08D5, 0x4344);
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 1, 1000});
    CFli back;
    std::strcpy(back.m_aszName[16], "KEEP");
    EXPECT_EQ(m_pGetFliUsrNames(&back), 0);
    EXPECT_EQ(std::string(back.m_aszName[0], 2), "AB") << "names 0 to 15 are replaced";
    EXPECT_STREQ(back.m_aszName[16], "KEEP");
}

// ---------------------------------------------------------------------------------------------------------
// User logical inputs and outputs

CUserLogicalIO SampleUlio(float firmware)
{
    CUserLogicalIO r;
    // Initialize supplies the default names that the tests expect, such as ULO3 and ULI1. It comes
    // first so that the fields set below stand.
    r.Initialize();
    r.m_strPassword = "ABCD";
    r.m_fFirmware = firmware;
    // High and low byte differ, so a swap of the two would show in the block.
    r.m_nUlioConfig = 0xA5C3;
    std::strcpy(r.m_aszUloName[0], "EIGHTCHR");
    std::strcpy(r.m_aszUloName[1], "");
    return r;
}

// Firmware decides how many output names travel: sixteen for 5.2, nine for 5.1, and nine again for
// 101.92, so a plain comparison with 5.2 would choose wrongly for the last row.
TEST_F(FliUlioExportTest, OutputNamesByFirmware)
{
    struct Row
    {
        float m_fFirmware;
        int m_nNames;
        // Three leading bytes, two of configuration, eight for a name and two of sum: nine names
        // give 79 bytes, filled up to 81 = 27 units, and sixteen give 135 = 45 units with nothing
        // to fill.
        int m_nUnits;
    } rows[] = {{5.1f, 9, 27}, {5.2f, 16, 45}, {101.92f, 9, 27}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_fFirmware);
        m_sim->ClearLog();
        CUserLogicalIO sent = SampleUlio(row.m_fFirmware);
        ASSERT_EQ(m_pSendUlOutputNames(&sent), 1);
        EXPECT_EQ(Steps(*m_sim), (Steps_t{"W0785", "C0781"}));
        const auto exchanges = HostExchanges(*m_sim);
        const Bytes& block = exchanges[0].m_units;
        ASSERT_EQ(block.size(), size_t(row.m_nUnits) * 3);
        // The count is one configuration word and four words for a name: 1 + 4 * 9 = 37 or 1 + 4 *
        // 16 = 65.
        EXPECT_EQ(Bytes(block.begin(), block.begin() + 29),
                  Concat({{0x07, 0x85, uint8_t(1 + 4 * row.m_nNames), 0xA5, 0xC3}, Text("EIGHTCHR        ULO3    ")}));
        EXPECT_EQ(exchanges[1].m_units, CommitUnits(0x0781));

        CUserLogicalIO back; // reads need no password
        back.m_fFirmware = row.m_fFirmware;
        ASSERT_EQ(m_pGetUlOutputNames(&back), 1);
        EXPECT_EQ(back.m_nUlioConfig, 0xA5C3);
        EXPECT_STREQ(back.m_aszUloName[0], "EIGHTCHR");
        EXPECT_STREQ(back.m_aszUloName[1], "        ");
        EXPECT_STREQ(back.m_aszUloName[8], "ULO9    ");
        // The rows share one relay. The last one reads nine names after the row before it has
        // stored sixteen there, and entries 9 to 15 of the record still stay empty.
        EXPECT_STREQ(back.m_aszUloName[9], row.m_nNames == 16 ? "ULO10   " : "");
        EXPECT_STREQ(back.m_aszUloName[15], row.m_nNames == 16 ? "ULO16   " : "");
    }
}

// The configuration is the first word of the output names' block, so it can be written alone at
// the same address with a count of 1. The names are not part of that frame, and the commit is the
// one the names use.
TEST_F(FliUlioExportTest, ConfigurationWordAloneAndItsCommit)
{
    CUserLogicalIO ulio = SampleUlio(5.2f);
    ulio.m_nUlioConfig = 0x12345678; // the low 16 bits travel
    ASSERT_EQ(m_pSendUlioCfg(&ulio), 1);
    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].m_units, WithSum({0x07, 0x85, 0x01, 0x56, 0x78, 0, 0}));
    EXPECT_EQ(exchanges[1].m_units, CommitUnits(0x0781));
    EXPECT_EQ(m_sim->Word(0x0785), 0x5678);

    m_sim->ClearLog();
    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 4, 0, true});
    EXPECT_EQ(m_pSendUlioCfg(&ulio), 0);
    // Each refusal leaves the line out of step: a proof read proves it before the next attempt.
    EXPECT_THAT(Steps(*m_sim),
                ElementsAre("W0785", AProofRead(), "W0785", AProofRead(), "W0785", AProofRead(), "W0785"))
        << "no commit after a refused word";
}

TEST_F(FliUlioExportTest, InputNamesCarryTheirCommitInTheirOwnBlock)
{
    // Firmware 5.2 has sixteen output names, but nine input names travel here all the same.
    CUserLogicalIO sent = SampleUlio(5.2f);
    std::strcpy(sent.m_aszUliName[1], "EIGHTCHR");
    ASSERT_EQ(m_pSendUlInputNames(&sent), 1);
    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 1u);
    // The count is 40 words: 2 + 4 + 2 bytes and 9 * 8 = 72 of names make 80. The two zeros added
    // below fill the block to 87 bytes with its sum.
    Bytes block = {0x08, 0x01, 40, 0x00, 0x01, 'A', 'B', 'C', 'D', 0x00, 0x00};
    const Bytes names = Text("ULI1    EIGHTCHRULI3    ULI4    ULI5    ULI6    ULI7    ULI8    ULI9    ");
    block.insert(block.end(), names.begin(), names.end());
    block.insert(block.end(), {0, 0});
    EXPECT_EQ(exchanges[0].m_units, WithSum(block));
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0801));

    CUserLogicalIO back;
    back.Initialize();
    std::strcpy(back.m_aszUliName[9], "KEEP");
    ASSERT_EQ(m_pGetUlInputNames(&back), 1);
    EXPECT_EQ(Steps(*m_sim), (Steps_t{"W0801", "R0805"}));
    EXPECT_STREQ(back.m_aszUliName[0], "ULI1    ");
    EXPECT_STREQ(back.m_aszUliName[1], "EIGHTCHR");
    EXPECT_STREQ(back.m_aszUliName[8], "ULI9    ");
    EXPECT_STREQ(back.m_aszUliName[9], "KEEP") << "names 10 to 16 do not travel";
}

// The five writes check the password's length themselves before they use the line. Reads take no
// password, so two of them are tried with a null record instead.
TEST_F(FliUlioExportTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        CFli fli;
        fli.m_strPassword = password;
        CUserLogicalIO ulio = SampleUlio(5.2f);
        ulio.m_strPassword = password;
        EXPECT_EQ(m_pSendFliIndices(&fli), 0) << password;
        EXPECT_EQ(m_pSendFliUsrNames(&fli), 0) << password;
        EXPECT_EQ(m_pSendUlOutputNames(&ulio), 0) << password;
        EXPECT_EQ(m_pSendUlInputNames(&ulio), 0) << password;
        EXPECT_EQ(m_pSendUlioCfg(&ulio), 0) << password;
    }
    EXPECT_EQ(m_pGetFliIndices(nullptr), 0);
    EXPECT_EQ(m_pGetUlInputNames(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}
} // namespace
