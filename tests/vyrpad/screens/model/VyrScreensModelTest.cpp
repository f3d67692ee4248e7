/*
 * Checks the logic behind the VYR screens without any window: building and correcting catalog
 * numbers, choosing a firmware version, accepting and remembering passwords, and reading the typed
 * relay clock. Most tests are tables whose rows hold an input and the full state expected after
 * it, so a row also shows what must stay unchanged. A catalog builder is given a number, then
 * started, and only then checked or changed; its lists follow the number from there on. Positions
 * in a catalog number count from 1, the dash included.
 */
#include "vyrpad/screens/model/Vyr6100CatalogBuilder.h"
#include "vyrpad/screens/model/Vyr6100XCatalogBuilder.h"
#include "vyrpad/screens/model/VyrCatalogPositions.h"
#include "vyrpad/screens/model/VyrClockEntry.h"
#include "vyrpad/screens/model/VyrFirmwareVersionChoice.h"
#include "vyrpad/screens/model/VyrPasswordEntry.h"
#include "vyrpad/screens/model/VyrPasswordMemory.h"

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

// The characters come in list order, so comparing them checks the order of the items as well as
// which are offered.
std::vector<char> Characters(const CCatalogList& list)
{
    std::vector<char> characters;
    for (const CCatalogItem& item : list.m_items)
        characters.push_back(item.m_cChar);
    return characters;
}

char Current(const CCatalogList* list)
{
    // A list that does not exist and one without a selection both give '?'. The test for a
    // negative index has to come before the cast, which would turn -1 into a huge index.
    return list && list->m_nCurSel >= 0 ? list->m_items[size_t(list->m_nCurSel)].m_cChar : '?';
}

// One typed number and its outcome. The result is 0 when the number is taken, possibly with the
// dash added, the first corrected position when a character was replaced, and 16, 17 or 18 when
// the number is too short, too long or wrongly built and is dropped as a whole.
struct CTypedCase
{
    const char* m_pszTyped;
    int m_nResult;
    const char* m_pszNumber; // the number afterwards
};

TEST(Vyr6100XCatalogBuilder, TypedNumbersAreCompletedOrCorrectedPositionByPosition)
{
    // A character that does not fit is replaced and the check goes on, so one pass can change
    // several: 931TZ402-61110 is mended at positions 1 and 5 but reports 1. The protocol is judged
    // against the port typed with it, which is why 3 at position 14 is good after port 2 and
    // becomes 0 after port 1.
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
        // A new builder for each row, so a replacement taken from the current number comes from
        // 831V0402-61110 and not from the row before.
        CVyr6100XCatalogBuilder builder;
        builder.SetCatalogNumber("831V0402-61110");
        builder.Start();
        EXPECT_EQ(builder.ValidateCatalogNumber(c.m_pszTyped).m_nResult, c.m_nResult);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszNumber);
    }
}

TEST(Vyr6100XCatalogBuilder, TheConfigurationChoosesTheCurrentRangeList)
{
    CVyr6100XCatalogBuilder builder;
    builder.SetCatalogNumber("831V0402-61110");
    builder.Start();
    // Two lists exist for position 5. One stands in the list of positions, the other is kept
    // hidden, and a change of configuration between two and three windings swaps them.
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XTwoWindingRange);
    EXPECT_EQ(builder.GetHiddenRangeList().m_nId, kIdVyr6100XThreeWindingRange);

    // Three windings: the three-winding list with 'L' takes the place, its current range is written.
    builder.ChooseItem(kPosConfiguration, 2);
    EXPECT_EQ(builder.GetCatalogNumber(), "831TC402-61110");
    EXPECT_EQ(builder.m_bThreeWindings, 1);
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XThreeWindingRange);
    EXPECT_THAT(Characters(*builder.GetList(kPosCurrentRange)),
                ElementsAre('C', 'D', 'E', 'F', 'G', 'H', 'J', 'K', 'L'));

    // Still three windings, with voltage inputs: 'L' goes, the range stays.
    builder.ChooseItem(kPosCurrentRange, 5);
    // Item 5 of the list C, D, E, F, G, H is 'H', chosen while the list still had nine items. The
    // next configuration drops the last one, 'L', so 'H' keeps its place and is not reset.
    builder.ChooseItem(kPosConfiguration, 3);
    EXPECT_EQ(builder.GetCatalogNumber(), "831QH402-61110");
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_items.size(), 8u);

    // Back to two windings: the two-winding list and its current range.
    builder.ChooseItem(kPosConfiguration, 0);
    // The two-winding list kept its own selection while it was hidden, so position 5 returns to
    // '0' and does not try to carry 'H' over.
    EXPECT_EQ(builder.GetCatalogNumber(), "831R0402-61110");
    EXPECT_EQ(builder.GetList(kPosCurrentRange)->m_nId, kIdVyr6100XTwoWindingRange);
}

TEST(Vyr6100XCatalogBuilder, TheRearPortDecidesTheProtocols)
{
    struct Case
    {
        int m_nPortItem;
        const char* m_pszNumber;
        std::vector<char> m_protocols;
    };
    // Each row starts from port 6 with protocol 4 and chooses another port or the same one again.
    // The protocol survives where the new port's list offers it; port 1 offers only '0', so there
    // the 4 falls back to 0.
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
        // A protocol changed along with a chosen port is not an error, so the result is 0; the
        // same mismatch in a typed number is reported as position 14.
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
    // The version is raised to 3.22 only when the chosen one is too old for three windings, as
    // 2.42 is. A chosen 3.01 stands, so this is not a plain minimum of 3.22. Two windings keep
    // what was chosen.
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
        builder.m_fFirmware = c.m_fChosen;
        EXPECT_FLOAT_EQ(builder.FirmwareAtOk(), c.m_fAtOk);
    }
}

TEST(Vyr6100CatalogBuilder, TypedNumbersAndTheAuxiliaryPortsProtocols)
{
    // One builder serves the whole test, so each step starts from the number the step before has
    // left. Moving a row or a check changes the starting point of those after it.
    CVyr6100CatalogBuilder builder;
    builder.SetCatalogNumber("731V0402-61110");
    builder.Start();
    EXPECT_FLOAT_EQ(builder.m_fFirmware, 2.40f);
    EXPECT_EQ(builder.ValidateCatalogNumber("731V0402-61111").m_nResult, 0);
    EXPECT_THAT(Characters(*builder.GetList(kPosProtocol)), ElementsAre('0', '1', '2'));
    // The typed port 1 takes protocols 1 and 2 out of the list, so the 1 at position 14 is no
    // longer offered and becomes 0.
    EXPECT_EQ(builder.ValidateCatalogNumber("731V0401-61111").m_nResult, 14);
    EXPECT_EQ(builder.GetCatalogNumber(), "731V0401-61110");
    EXPECT_THAT(Characters(*builder.GetList(kPosProtocol)), ElementsAre('0'));

    // In the first row two characters change, the port at position 8 and the protocol that goes
    // with it, and the result names the first. The later rows bring a port that offers more
    // protocols again.
    const CTypedCase cases[] = {
        {"731V0409-61112", 8, "731V0401-61110"}, // a wrong port: RS-232, the standard protocol
        {"731V0452-61110", 7, "731V0402-61110"}, // digital I/O
        {"731H0402-61110", 0, "731H0402-61110"},
        {"831V0402-61110", 1, "731V0402-61110"},
    };
    for (const CTypedCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        EXPECT_EQ(builder.ValidateCatalogNumber(c.m_pszTyped).m_nResult, c.m_nResult);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszNumber);
    }

    // Choosing a port without the auxiliary port writes the standard protocol too.
    builder.ValidateCatalogNumber("731V0404-61112");
    // The argument is an index counted from 0, not the character: item 4 of this list is port '5'.
    // That port leaves only protocol 0, so 731V0404-61112 ends as 731V0405-61110.
    EXPECT_EQ(builder.ChooseItem(kPosRearPort, 4).m_nResult, 0);
    EXPECT_EQ(builder.GetCatalogNumber(), "731V0405-61110");
    EXPECT_EQ(builder.m_bAuxPort, 0);
    EXPECT_EQ(Current(builder.GetList(kPosProtocol)), '0');
}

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
    // The list depends on the model and on the configuration at position 4. The remembered index
    // picks from it, so 2 gives 2.40 in the first row, while 6 lies past the five versions of a
    // two-winding relay and falls back to the last. An unknown configuration gives an empty list
    // and an empty text.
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
        // A version found in none of the lists, so the text chosen must come from the remembered
        // index and not from a match with this number.
        choice.m_fVersion = 1.5f;
        choice.Open();
        EXPECT_EQ(choice.ListTexts(), c.m_texts);
        EXPECT_EQ(choice.m_strVersion, c.m_pszChosen);
    }

    CVyrFirmwareVersionChoice choice;
    choice.m_strCatalog = "831Q0402-61110";
    choice.Open();
    // Selecting sets the version and the remembered index together, so the next opening can start
    // from the same item; index 6 is the seventh version, 3.22.
    choice.Select(6);
    EXPECT_FLOAT_EQ(choice.m_fVersion, 3.22f);
    EXPECT_EQ(choice.m_nRememberedIndex, 6);
    choice.Select(7); // beyond the list: nothing changes
    EXPECT_EQ(choice.m_nCurrentIndex, 6);
}

TEST(VyrPasswordEntry, OnlyFourBlanksDigitsOrCapitalsArePasswords)
{
    // Four blanks are a valid password, so blanks must not be trimmed before the check. A refused
    // entry leaves the memory as it was, empty and asking.
    const std::pair<const char*, bool> cases[] = {
        {"AB 1", true}, {"    ", true}, {"ab12", false}, {"ABC", false}, {"ABCDE", false}, {"AB-1", false},
    };
    for (const auto& [text, bPassword] : cases)
    {
        SCOPED_TRACE(text);
        CVyrPasswordMemory memory;
        EXPECT_EQ(CVyrPasswordEntry::Accept(memory, text, true), bPassword);
        EXPECT_EQ(memory.MustAsk(), !bPassword);
        EXPECT_EQ(memory.m_strPassword, bPassword ? text : "");
    }

    // A marker that shows whether a refused call has touched the output: it must still read "none"
    // after both refusals.
    std::string newPassword = "none";
    EXPECT_FALSE(CVyrPasswordEntry::AcceptNewPassword(CVyrPasswordEntry::kPrefilledFirst,
                                                      CVyrPasswordEntry::kPrefilledSecond, newPassword));
    // Equal texts are not enough: small letters are refused here too. The call before fails
    // because its two texts differ.
    EXPECT_FALSE(CVyrPasswordEntry::AcceptNewPassword("wxyz", "wxyz", newPassword));
    EXPECT_EQ(newPassword, "none");
    EXPECT_TRUE(CVyrPasswordEntry::AcceptNewPassword("WXY9", "WXY9", newPassword));
    EXPECT_EQ(newPassword, "WXY9");
}

// Going off line and unloading the plug-in forget the remembered password; one not to be remembered is not kept.
TEST(VyrPasswordMemory, ARememberedPasswordIsForgottenAndAnotherNeverKept)
{
    CVyrPasswordMemory memory;
    memory.Store("AB12", true);
    EXPECT_FALSE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "AB12");
    memory.Forget();
    EXPECT_TRUE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "");

    memory.Store("AB12", true);
    // Storing a password that is not to be remembered also drops the one kept before, so AB12
    // cannot be used in place of the newer entry.
    memory.Store("CD34", false);
    EXPECT_TRUE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "");
}

// The relay clock's entries against the computer's pictures, with the plug-in's own codes. The fields of the
// record are hour, minute, second, day, month and two-digit year.
TEST(VyrClockEntry, EntriesGiveTheirCodesAndTheFieldsRead)
{
    using E = CVyrClockEntry;
    struct Case
    {
        const char* m_pszPicture;
        const char* m_pszText;
        int m_nCode;
        std::vector<int32_t> m_fields; // after the check, from {9, 9, 9, 9, 9, 99}
    };
    // The fields are written as the check proceeds, so a refused text can leave some of them
    // changed: 15-Feb-1979 has set day and month but not the year, and 29-Feb-2003 has set all
    // three. The record may be used only when the code is kEntryOk. Years run from 1980 to 2079,
    // and the last two digits are kept, 4 for 2004.
    const Case dates[] = {
        {"dd-MMM-yyyy", "29-Feb-2004", E::kEntryOk, {9, 9, 9, 29, 2, 4}},
        {"dd-MMM-yyyy", "29-Feb-2003", E::kEntryNotLeapYear, {9, 9, 9, 29, 2, 3}},
        {"dd-MMM-yyyy", "30-Feb-2004", E::kEntryFebruaryDay, {9, 9, 9, 30, 2, 4}},
        {"dd-MMM-yyyy", "31-Apr-2004", E::kEntryThirtyDayMonth, {9, 9, 9, 31, 4, 4}},
        {"dd-MMM-yyyy", "15-feb-2004", E::kEntryMonthName, {9, 9, 9, 15, 9, 99}},
        {"dd-MMM-yyyy", "15-Feb-1979", E::kEntryYearRange, {9, 9, 9, 15, 2, 99}},
        {"dd-MMM-yyyy", "15-Feb-2080", E::kEntryYearRange, {9, 9, 9, 15, 2, 99}},
        {"dd-MMM-yyyy", "32-Feb-2004", E::kEntryDayRange, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yyyy", "1979", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yyyy", "", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        // Longer than any date a picture gives (the edit admits 30 characters).
        {"dd-MMM-yyyy", "15-Feb-2004         x", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"dd-MMM-yy", "15-Feb-79", E::kEntryOk, {9, 9, 9, 15, 2, 79}},
        {"M/d/yy", "13/1/04", E::kEntryMonthRange, {9, 9, 9, 9, 9, 99}},
    };
    // The AM or PM mark must be there exactly when the picture asks for it. With it, 01:30 PM
    // becomes hour 13, and an hour of 13 is refused. For 23:60:00 the hour is already written when
    // the minute fails.
    const Case times[] = {
        // A 12-hour text: 12 AM is midnight, 12 PM stays noon.
        {"h:mm:ss AP", "12:30:00 PM", E::kEntryOk, {12, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "12:30:00 AM", E::kEntryOk, {0, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "01:30:00 PM", E::kEntryOk, {13, 30, 0, 9, 9, 99}},
        {"h:mm:ss AP", "13:30:00 PM", E::kEntryHourOf12, {9, 9, 9, 9, 9, 99}},
        {"h:mm:ss AP", "01:30:00", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "01:30:00 PM", E::kEntryFormat, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "00:00:00", E::kEntryOk, {0, 0, 0, 9, 9, 99}},
        {"HH:mm:ss", "24:00:00", E::kEntryHourOf24, {9, 9, 9, 9, 9, 99}},
        {"HH:mm:ss", "23:60:00", E::kEntryMinuteOrSecond, {23, 9, 9, 9, 9, 99}},
    };
    auto check = [](const Case& c, bool bDate)
    {
        SCOPED_TRACE(std::string(c.m_pszPicture) + " " + c.m_pszText);
        CClockPictures pictures;
        // Only the picture of the part under test is set, with its separator derived from that
        // same picture; the other part keeps its default, since it is not checked.
        if (bDate)
        {
            pictures.m_strDate = c.m_pszPicture;
            pictures.m_chDateSeparator = CClockPictures::SeparatorOf(c.m_pszPicture);
        }
        else
        {
            pictures.m_strTime = c.m_pszPicture;
            pictures.m_chTimeSeparator = CClockPictures::SeparatorOf(c.m_pszPicture);
        }
        const CVyrClockEntry entry(pictures);
        CDateTime record;
        // Start values that differ from what the texts give, so a field the check has not written
        // can be told from one it has.
        const int32_t start[6] = {9, 9, 9, 9, 9, 99};
        std::copy(start, start + 6, record.m_alDateTime);
        const CVyrClockEntry::CEntryResult result =
            bDate ? entry.CheckDate(c.m_pszText, record) : entry.CheckTime(c.m_pszText, record);
        EXPECT_EQ(result.m_nCode, c.m_nCode);
        EXPECT_EQ(std::vector<int32_t>(record.m_alDateTime, record.m_alDateTime + 6), c.m_fields);
    };
    for (const Case& c : dates)
        check(c, true);
    for (const Case& c : times)
        check(c, false);
}

TEST(VyrClockEntry, EveryCodeHasItsOwnMessageOfThePluginsTable)
{
    std::vector<unsigned> ids;
    // The codes run downwards one by one, so the loop visits all eleven in order. A code added or
    // moved shifts the list of ids below.
    for (int nCode = CVyrClockEntry::kEntryFormat; nCode >= CVyrClockEntry::kEntryHourOf12; --nCode)
        ids.push_back(CVyrClockEntry::MessageId(nCode));
    EXPECT_THAT(ids,
                ElementsAre(45417u, 45421u, 45422u, 45426u, 45428u, 45420u, 45424u, 45425u, 45418u, 45427u, 45429u));
    EXPECT_EQ(CVyrClockEntry::MessageId(CVyrClockEntry::kEntryOk), 0u);
    // One step past the last code, and like kEntryOk it has no message: 0 tells the caller that
    // there is nothing to show.
    EXPECT_EQ(CVyrClockEntry::MessageId(-12), 0u);
}

// A field shows the relay's clock and is sent as it reads until "Date" or "Time" makes it follow the computer;
// the user's typing takes it back, the dialog's own writes do not.
TEST(VyrClockEntry, AFieldFollowsTheComputerUntilTheUserTypes)
{
    using E = CVyrClockEntry;
    E entry;
    // After opening, both fields count as typed text: they hold the relay's clock, and a download
    // sends what they read.
    entry.Opened();
    EXPECT_TRUE(entry.FromEdit(E::kDateField));
    entry.FollowComputer(E::kDateField);
    // The mark is set before the dialog writes into the edit, because the write raises the same
    // change notice as typing. It covers one notice only: the first Changed() uses it up, the
    // second counts as the user's.
    entry.ProgramWrites(E::kDateField);
    entry.Changed(E::kDateField);
    EXPECT_FALSE(entry.FromEdit(E::kDateField)) << "the dialog wrote the computer's date";
    entry.Changed(E::kDateField);
    EXPECT_TRUE(entry.FromEdit(E::kDateField)) << "the user typed";
    // The date's marks and changes must not reach the time field, which has not been touched so
    // far.
    EXPECT_TRUE(entry.FromEdit(E::kTimeField));

    // A write that changed nothing raises no change; its mark must not swallow the user's next one.
    entry.FollowComputer(E::kTimeField);
    entry.ProgramWrites(E::kTimeField);
    entry.ProgramWriteDone(E::kTimeField);
    entry.Changed(E::kTimeField);
    EXPECT_TRUE(entry.FromEdit(E::kTimeField));
}
} // namespace
