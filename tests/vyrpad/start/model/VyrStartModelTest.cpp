/*
 * Checks the rules behind the dialogs without opening a window. A builder is given a number with
 * SetCatalogNumber, then Start prepares its lists, and after that numbers are typed with
 * ValidateCatalogNumber or picked with ChooseItem. Either way the number and the lists must still
 * agree, so a change at one position can rewrite a later one. The version choice takes its model,
 * catalog number and remembered index first and builds its list from them in Open.
 */
#include "vyrpad/connect/model/VyrPasswordEntry.h"
#include "vyrpad/control/model/VyrClockEntry.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/model/Vyr6100CatalogBuilder.h"
#include "vyrpad/start/model/Vyr6100XCatalogBuilder.h"
#include "vyrpad/start/model/VyrCatalogPositions.h"
#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

#include "quorel/records/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;

// Gives the characters in list order, so that a test can compare contents and order in one step.
std::vector<char> Characters(const CCatalogList& list)
{
    std::vector<char> characters;
    for (const CCatalogItem& item : list.m_items)
        characters.push_back(item.m_cChar);
    return characters;
}

// Gives '?' for a missing list or one without a selection, so that such a case fails the
// comparison instead of reading outside the items. The index is tested for being negative before
// it is cast, since the cast would turn -1 into a huge value.
char Current(const CCatalogList* list)
{
    return list && list->m_nCurSel >= 0 ? list->m_items[size_t(list->m_nCurSel)].m_cChar : '?';
}

// A result of 0 means accepted, and 1 to 14 is the first position that was corrected. The values
// 16, 17 and 18 mean too short, too long and badly formed; they lie beyond the last position, so
// they cannot be mistaken for one.
struct CTypedCase
{
    const char* m_pszTyped;
    int m_nResult;
    const char* m_pszNumber; // the number afterwards
};

// Corrections go from left to right and do not stop at the first. "931TZ402-61110" is wrong at
// positions 1 and 5: both are put right, giving 831TC402-61110, but the result names only 1. With
// results 16 to 18 nothing typed is used, and the number from before stays.
TEST(Vyr6100XCatalogBuilder, TypedNumbersAreCompletedOrCorrectedPositionByPosition)
{
    const CTypedCase cases[] = {
        {"831V040261110", 0, "831V0402-61110"},   // the dash is added
        {"931V0402-61110", 1, "831V0402-61110"},  // a fixed character
        {"831QL402-61110", 0, "831QL402-61110"},  // 'L' with three windings and voltage inputs
        {"831QI402-61110", 5, "831QC402-61110"},  // the three-winding list's current range
        {"931TZ402-61110", 1, "831TC402-61110"},  // both corrections kept, the first named
        {"831V0492-61110", 7, "831V0402-61110"},  // man-machine interface
        {"831X0402-61110", 4, "831V0402-61110"},  // configuration: the current one
        {"831V0406-61110", 14, "831V0406-61114"}, // Modbus Plus carries Modbus alone
        {"831V0402-61113", 0, "831V0402-61113"},  // the auxiliary port offers MTGX
        {"831V0401-61113", 14, "831V0401-61110"}, // a port without it does not
        {"831V0402-611100", 17, "831V0402-61110"}, {"831V0402-6111", 16, "831V0402-61110"},
        {"831V04020-6111", 18, "831V0402-61110"},
    };
    for (const CTypedCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        // A new builder for each case, because some corrections fall back on the current number:
        // the 'X' at position 4 becomes 'V' only because the starting number has 'V' there.
        CVyr6100XCatalogBuilder builder;
        builder.SetCatalogNumber("831V0402-61110");
        builder.Start();
        // The check also changes the builder, so it has to come before the number is read.
        EXPECT_EQ(builder.ValidateCatalogNumber(c.m_pszTyped).m_nResult, c.m_nResult);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszNumber);
    }
}

// Walks one builder from two windings to three and back. ChooseItem takes an index into the list,
// counted from 0, so configuration items 0, 2 and 3 here are 'R', 'T' and 'Q'.
TEST(Vyr6100XCatalogBuilder, TheConfigurationChoosesTheCurrentRangeList)
{
    CVyr6100XCatalogBuilder builder;
    builder.SetCatalogNumber("831V0402-61110");
    builder.Start();
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XTwoWindingRange);
    EXPECT_EQ(builder.GetHiddenRangeList().m_nId, kIdVyr6100XThreeWindingRange);

    // Three windings: the three-winding list with 'L' takes the place, its current range is written.
    builder.ChooseItem(kPosConfiguration, 2);
    // The fifth character belongs to whichever range list is in use, so it changes from '0' to 'C'
    // together with the list.
    EXPECT_EQ(builder.GetCatalogNumber(), "831TC402-61110");
    EXPECT_EQ(builder.m_bThreeWindings, 1);
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XThreeWindingRange);
    EXPECT_THAT(Characters(*builder.GetList(kPosCurrentRange)),
                ElementsAre('C', 'D', 'E', 'F', 'G', 'H', 'J', 'K', 'L'));

    // Still three windings, with voltage inputs: 'L' goes, the range stays.
    builder.ChooseItem(kPosCurrentRange, 5);
    builder.ChooseItem(kPosConfiguration, 3);
    EXPECT_EQ(builder.GetCatalogNumber(), "831QH402-61110");
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_items.size(), 8u);

    // Back to two windings: the two-winding list and its current range.
    builder.ChooseItem(kPosConfiguration, 0);
    EXPECT_EQ(builder.GetCatalogNumber(), "831R0402-61110");
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XTwoWindingRange);
}

// Each case starts from protocol '4' and changes only the port. Port 1 does not carry '4', so the
// last digit falls back to '0'; the other three ports do, so it stays.
TEST(Vyr6100XCatalogBuilder, TheRearPortDecidesTheProtocols)
{
    struct Case
    {
        int m_nPortItem;
        const char* m_pszNumber;
        std::vector<char> m_protocols;
    };
    const Case cases[] = {
        {1, "831V0401-61110", {'0'}},
        {2, "831V0402-61114", {'0', '1', '2', '3', '4'}}, // Modbus stays: the auxiliary port carries it
        {6, "831V0406-61114", {'4'}},
        {8, "831V0408-61114", {'0', '1', '2', '3', '4'}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszNumber);
        CVyr6100XCatalogBuilder builder;
        builder.SetCatalogNumber("831V0406-61114");
        builder.Start();
        // A choice from a list gives 0 even when it rewrites the protocol, as with port 1. Typing
        // the same unfitting pair is reported as a correction at position 14.
        EXPECT_EQ(builder.ChooseItem(kPosRearPort, c.m_nPortItem).m_nResult, 0);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszNumber);
        EXPECT_EQ(Characters(*builder.GetList(kPosProtocol)), c.m_protocols);
    }
}

TEST(Vyr6100XCatalogBuilder, ThreeWindingRelaysAreMadeForFirmware322AtLeast)
{
    struct Case
    {
        const char* m_pszNumber;
        float m_fChosen;
        float m_fAtOk;
    };
    const Case cases[] = {
        {"831T0402-61110", 2.42f, 3.22f},
        {"831Q0402-61110", 3.01f, 3.01f},
        {"831V0402-61110", 2.42f, 2.42f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszNumber);
        CVyr6100XCatalogBuilder builder;
        builder.SetCatalogNumber(c.m_pszNumber);
        builder.Start();
        // Set after Start, so that nothing done there can replace the version of this case.
        builder.m_fFirmware = c.m_fChosen;
        EXPECT_FLOAT_EQ(builder.FirmwareAtOk(), c.m_fAtOk);
    }
}

// One builder serves the whole test, so each step begins with the number and lists the step before
// it left.
TEST(Vyr6100CatalogBuilder, TypedNumbersAndTheAuxiliaryPortsProtocols)
{
    CVyr6100CatalogBuilder builder;
    builder.SetCatalogNumber("731V0402-61110");
    builder.Start();
    EXPECT_FLOAT_EQ(builder.m_fFirmware, 2.40f);
    EXPECT_EQ(builder.ValidateCatalogNumber("731V0402-61111").m_nResult, 0);
    EXPECT_THAT(Characters(*builder.GetList(kPosProtocol)), ElementsAre('0', '1', '2'));
    // Protocol '1' was accepted with port 2 just above. With port 1 the list shrinks to '0', so
    // the last digit is corrected while the typed port is kept.
    EXPECT_EQ(builder.ValidateCatalogNumber("731V0401-61111").m_nResult, 14);
    EXPECT_EQ(builder.GetCatalogNumber(), "731V0401-61110");
    EXPECT_THAT(Characters(*builder.GetList(kPosProtocol)), ElementsAre('0'));

    const CTypedCase cases[] = {
        {"731V0409-61112", 8, "731V0401-61110"}, // a wrong port: RS-232, the standard protocol
        {"731V0452-61110", 7, "731V0402-61110"}, // digital I/O
        {"731H0402-61110", 0, "731H0402-61110"},
        {"831V0402-61110", 1, "731V0402-61110"},
    };
    for (const CTypedCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        // In the first case both the port and the protocol are replaced, and the result names the
        // port because position 8 comes before 14.
        EXPECT_EQ(builder.ValidateCatalogNumber(c.m_pszTyped).m_nResult, c.m_nResult);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszNumber);
    }

    // Choosing a port without the auxiliary port writes the standard protocol too.
    builder.ValidateCatalogNumber("731V0404-61112");
    // In this builder item 4 is port '5', so the index is one less than the digit; in the VYR6100X
    // builder the two are equal. Port 5 has no auxiliary port, so the protocol goes back to '0'.
    EXPECT_EQ(builder.ChooseItem(kPosRearPort, 4).m_nResult, 0);
    EXPECT_EQ(builder.GetCatalogNumber(), "731V0405-61110");
    EXPECT_EQ(builder.m_bAuxPort, 0);
    EXPECT_EQ(Current(builder.GetList(kPosProtocol)), '0');
}

// The catalog number selects the list, and the remembered index selects the entry. Index 6 suits
// the seven three-winding versions, but 'R' offers five, so the last one, 2.42, is taken. An
// unknown configuration gives an empty list and an empty text.
TEST(VyrFirmwareVersionChoice, VersionsFollowTheModelAndConfiguration)
{
    struct Case
    {
        int m_nModel;
        const char* m_pszCatalog;
        int m_nRemembered;
        std::vector<std::string> m_texts;
        const char* m_pszChosen;
    };
    const Case cases[] = {
        {0, "731V0402-61110", 2, {"2.30", "2.32", "2.40"}, "2.40"},
        {10, "831T0402-61110", 0, {"3.01", "3.02", "3.10", "3.11", "3.12", "3.20", "3.22"}, "3.01"},
        {10, "831V0402-61110", 1, {"2.30", "2.32", "2.33", "2.41", "2.42"}, "2.32"},
        // An index left from a three-winding configuration: the newest two-winding version.
        {10, "831R0402-61110", 6, {"2.30", "2.32", "2.33", "2.41", "2.42"}, "2.42"},
        {10, "831X0402-61110", 0, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszCatalog);
        CVyrFirmwareVersionChoice choice;
        choice.m_nModel = c.m_nModel;
        choice.m_strCatalog = c.m_pszCatalog;
        choice.m_nRememberedIndex = c.m_nRemembered;
        // This version is in none of the lists, so the text chosen must come from the remembered
        // index and not from a match with the version.
        choice.m_fVersion = 1.5f;
        choice.Open();
        EXPECT_EQ(choice.ListTexts(), c.m_texts);
        EXPECT_EQ(choice.m_strVersion, c.m_pszChosen);
    }

    CVyrFirmwareVersionChoice choice;
    choice.m_strCatalog = "831Q0402-61110";
    choice.Open();
    // The seventh and last entry. Selecting it updates the version and the remembered index
    // together, so a later opening can start from the same entry.
    choice.Select(6);
    EXPECT_FLOAT_EQ(choice.m_fVersion, 3.22f);
    EXPECT_EQ(choice.m_nRememberedIndex, 6);
    choice.Select(7); // beyond the list: nothing changes
    EXPECT_EQ(choice.m_nCurrentIndex, 6);
}
} // namespace
