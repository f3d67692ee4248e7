/*
 * Checks how FLI numbers and names become text and are turned back, and what a page transfer
 * leaves in the records. The first two tests call the conversion functions on plain numbers and on
 * one initialized record. The others share a fixture with fresh records and use a scripted link,
 * which logs its calls, can fail one of them by name and lets a callback see or fill the record
 * passed. The records hold the program's numbers and the link sees the relay's, so the transfer
 * tests compare both sides.
 */
#include "vyrpad/settings/model/VyrFliRules.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"

#include "tests/support/FakeVyrRecordContext.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

// The FLI Index && User Names page's rules: the element an index shows (on the page and in the settings report), the
// index a chosen element is stored as, the user names, and the three transfers with the relay's numbering and the
// ULI names riding along.

namespace
{
using namespace vyr;
using testing::ElementsAre;

// The relay type picks the element table: numbers run to 34 with two windings and to 44 with
// three. One number can therefore have a different name in the other table, as 5 does, or none at
// all, as 37 does.
constexpr int kFliTwoWindings = 2, kFliThreeWindings = 3;

TEST(VyrFliRules, WhatAnIndexShowsAndWhatAChoiceStores)
{
    struct CCase
    {
        int m_nRelayType;
        int32_t m_nIndex;
        const char* m_szPage;
        // The report has one text, eight dashes, for both 255 and a number outside the table. The
        // page tells the two apart as "----" and "?".
        const char* m_szReport;
    };
    const CCase cases[] = {
        {kFliTwoWindings, 5, "51G-2", "51G-2"},
        {kFliThreeWindings, 5, "51N-2", "51N-2"},
        {kFliThreeWindings, 37, "50P-3", "50P-3"},
        {kFliTwoWindings, 25, "ULI2", "ULI2"},
        {kFliTwoWindings, 255, "----", "--------"},
        // Numbers outside the table of the relay's winding count never index it.
        {kFliTwoWindings, 35, "?", "--------"},
        {kFliThreeWindings, 45, "?", "--------"},
        {kFliThreeWindings, 254, "?", "--------"},
        {kFliThreeWindings, 256, "?", "--------"},
        {kFliTwoWindings, -1, "?", "--------"},
    };
    for (const CCase& c : cases)
    {
        EXPECT_EQ(FliElementText(c.m_nRelayType, c.m_nIndex), c.m_szPage) << c.m_nIndex;
        EXPECT_EQ(FliReportElementName(c.m_nRelayType, c.m_nIndex), c.m_szReport) << c.m_nIndex;
    }

    // The way back falls to 255, the number of no element, when the relay's table lacks the name.
    // The relay type must therefore be the one the choice was made for: "50P-3" is 37 with three
    // windings and is lost with two.
    EXPECT_EQ(FliIndexOfChoice(kFliThreeWindings, "50P-3"), 37);
    EXPECT_EQ(FliIndexOfChoice(kFliTwoWindings, "50P-3"), 255) << "not an element of a two-winding relay";
    EXPECT_EQ(FliIndexOfChoice(kFliTwoWindings, "----"), 255);
    EXPECT_EQ(FliIndexOfChoice(kFliTwoWindings, "51G-2"), 5);
    EXPECT_EQ(FliIndexOfChoice(kFliTwoWindings, "51g-2"), 255) << "names compare exactly";
}

TEST(VyrFliRules, UserNames)
{
    CVyrFli fli;
    fli.Initialize(CFakeVyrRecordContext(kFliThreeWindings, 3.0f, "831T0402-61110"));
    EXPECT_EQ(FliUserNameText(fli, 5), "51N-2") << "the trailing blanks of the default name go";
    // The stored form keeps the padding: five characters and fifteen blanks make twenty.
    EXPECT_EQ(FliStoredUserName(fli, 5), "51N-2               ");

    // The text has 25 characters and is cut after the twentieth. EXPECT_STREQ also needs the
    // terminator behind them, so a slot must hold at least 21.
    StoreFliUserName(fli, 0, "A NAME OF TWENTY-FIVE CHS");
    EXPECT_STREQ(fli.m_aszUserName[0], "A NAME OF TWENTY-FIV") << "twenty characters kept";
    StoreFliUserName(fli, 31, "");
    EXPECT_STREQ(fli.m_aszUserName[31], "");

    // A name from a damaged file that fills its slot is read within it.
    std::memset(fli.m_aszUserName[1], 'X', CVyrFli::kNameSize);
    // No terminator is left in the slot, so the length has to come from kNameSize; reading on to a
    // zero byte would run into the name that follows.
    EXPECT_EQ(FliUserNameText(fli, 1), std::string(CVyrFli::kNameSize, 'X'));
    EXPECT_EQ(FliUserNameText(fli, 32), "");
    // The result is the element number less 24, so 24 gives 0 and 32 gives 8. Outside that range
    // it is -1, which a caller must test for before indexing the ULI names.
    EXPECT_EQ(UliOfFliIndex(24), 0);
    EXPECT_EQ(UliOfFliIndex(32), 8);
    EXPECT_EQ(UliOfFliIndex(23), -1);
    EXPECT_EQ(UliOfFliIndex(33), -1);
}

class VyrFliTransferTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so renamed entries and logged calls of one
    // test do not reach the next.
    VyrFliTransferTest()
    {
        m_fli.Initialize(CFakeVyrRecordContext(kFliThreeWindings, 3.0f, "831T0402-61110"));
        m_io.Initialize();
    }

    CVyrFli m_fli;
    CUserLogicalIO m_io;
    CScriptedSettingsLink m_link;
};

TEST_F(VyrFliTransferTest, DownloadSendsTheRelayNumbersAndTheUliNames)
{
    // By default FLI25 to FLI32 force ULI1 to ULI8; here only the rows below force anything.
    std::fill(std::begin(m_fli.m_anIndex), std::end(m_fli.m_anIndex), 255);
    m_fli.m_anIndex[0] = 37; // "50P-3"
    m_fli.m_anIndex[1] = 255;
    m_fli.m_anIndex[2] = 25; // FLI3 forces ULI2
    StoreFliUserName(m_fli, 2, "FEEDER");
    m_fli.m_anIndex[3] = 30; // ULI7, forced twice: the later entry's name stays
    StoreFliUserName(m_fli, 3, "FIRST");
    m_fli.m_anIndex[9] = 30;
    StoreFliUserName(m_fli, 9, "SECOND");
    // Filled inside the callback, because the numbers the link is handed differ from those m_fli
    // holds once the transfer is over.
    std::vector<int32_t> sentIndexes;
    std::string sentUli2;
    m_link.m_fnOnSend = [&](const std::string& name, const void* pRecord)
    {
        if (name == "SendVyrFliIndices")
        {
            const auto* fli = static_cast<const CVyrFli*>(pRecord);
            sentIndexes.assign(fli->m_anIndex, fli->m_anIndex + 4);
        }
        // By this third send the name of FLI3 must already stand in the logical I/O record:
        // element 25 is slot 25 - 24 = 1.
        if (name == "SendUlInputNames")
            sentUli2 = static_cast<const CUserLogicalIO*>(pRecord)->m_aszUliName[1];
    };

    ASSERT_TRUE(SendFliPage(m_link, m_fli, m_io, "ABCD"));
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("SendVyrFliIndices ABCD", "SendVyrFliUsrNames ABCD", "SendUlInputNames ABCD"));
    EXPECT_THAT(sentIndexes, ElementsAre(41, 255, 25, 30)) << "the relay numbers 35 to 44 four higher";
    EXPECT_EQ(m_fli.m_anIndex[0], 37) << "the record keeps the program's numbers";
    EXPECT_EQ(sentUli2, "FEEDER");
    // Element 30 is slot 30 - 24 = 6, reached from FLI4 first and from FLI10 after it.
    EXPECT_STREQ(m_io.m_aszUliName[6], "SECOND");
    EXPECT_STREQ(m_io.m_aszUliName[0], "ULI1") << "a ULI no entry forces keeps its name";
}

// The expected calls include the refused one and none after it. Entry 7 holds 44, which has the
// relay number 48, so a record left in the relay's numbering by an early return would show.
TEST_F(VyrFliTransferTest, ADownloadStopsAtTheFirstRefusalWithTheProgramsNumbersKept)
{
    struct CCase
    {
        const char* m_szFailing;
        std::vector<std::string> m_calls;
    };
    const CCase cases[] = {
        {"SendVyrFliIndices", {"SendVyrFliIndices ABCD"}},
        {"SendVyrFliUsrNames", {"SendVyrFliIndices ABCD", "SendVyrFliUsrNames ABCD"}},
        {"SendUlInputNames", {"SendVyrFliIndices ABCD", "SendVyrFliUsrNames ABCD", "SendUlInputNames ABCD"}},
    };
    for (const CCase& c : cases)
    {
        // A new link for each case keeps the logged calls apart; the fixture's records are used
        // again.
        CScriptedSettingsLink link;
        link.m_failing = {c.m_szFailing};
        m_fli.m_anIndex[7] = 44;
        EXPECT_FALSE(SendFliPage(link, m_fli, m_io, "ABCD")) << c.m_szFailing;
        EXPECT_EQ(link.m_calls, c.m_calls) << c.m_szFailing;
        EXPECT_EQ(m_fli.m_anIndex[7], 44) << c.m_szFailing;
    }
}

TEST_F(VyrFliTransferTest, UploadRenumbersAndGivesTheFliEntriesTheRelaysUliNames)
{
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        if (name == "GetVyrFliIndices")
        {
            auto* fli = static_cast<CVyrFli*>(pRecord);
            fli->m_anIndex[0] = 41; // the relay's number of "50P-3"
            fli->m_anIndex[2] = 25; // ULI2
            fli->m_anIndex[4] = 36; // no relay number of the table: kept as read
            fli->m_anIndex[5] = 255;
        }
        if (name == "GetVyrFliUsrNames")
            std::strcpy(static_cast<CVyrFli*>(pRecord)->m_aszUserName[2], "OLDNAME ");
        // The ULI names are read last and win over the FLI user names. Entry 2 holds element 25,
        // which is slot 1, so "OLDNAME " gives way to "RELAYULI".
        if (name == "GetUlInputNames")
            std::strcpy(static_cast<CUserLogicalIO*>(pRecord)->m_aszUliName[1], "RELAYULI");
    };
    ASSERT_TRUE(ReceiveFliPage(m_link, m_fli, m_io));
    EXPECT_THAT(m_link.m_calls, ElementsAre("GetVyrFliIndices", "GetVyrFliUsrNames", "GetUlInputNames"));
    // The shift is undone: 41 - 4 = 37.
    EXPECT_EQ(m_fli.m_anIndex[0], 37);
    EXPECT_EQ(m_fli.m_anIndex[4], 36);
    EXPECT_EQ(m_fli.m_anIndex[5], 255);
    EXPECT_STREQ(m_fli.m_aszUserName[2], "RELAYULI");
    EXPECT_STREQ(m_io.m_aszUliName[1], "RELAYULI");
    EXPECT_EQ(FliElementText(kFliThreeWindings, m_fli.m_anIndex[0]), "50P-3");
}

// The sequence is broken at each of its three reads in turn. When GetUlInputNames fails, the FLI
// reads have already delivered their 9, so it must not have been written straight into m_fli.
TEST_F(VyrFliTransferTest, AFailedReadChangesNeitherRecord)
{
    for (const char* szFailing : {"GetVyrFliIndices", "GetVyrFliUsrNames", "GetUlInputNames"})
    {
        CScriptedSettingsLink link;
        link.m_failing = {szFailing};
        link.m_fnOnRead = [](const std::string& name, void* pRecord)
        {
            if (name == "GetUlInputNames")
                std::strcpy(static_cast<CUserLogicalIO*>(pRecord)->m_aszUliName[0], "READ");
            else
                static_cast<CVyrFli*>(pRecord)->m_anIndex[0] = 9;
        };
        EXPECT_FALSE(ReceiveFliPage(link, m_fli, m_io)) << szFailing;
        // 0 and "ULI1" are the values the fixture's Initialize calls left, so any part of an
        // incomplete upload would be seen here.
        EXPECT_EQ(m_fli.m_anIndex[0], 0) << szFailing;
        EXPECT_STREQ(m_io.m_aszUliName[0], "ULI1") << szFailing;
    }
}
} // namespace
