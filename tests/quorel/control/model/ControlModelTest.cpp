/*
 * Checks the rules behind clock entry, forced contacts and pulsed outputs without opening a
 * window. Date and time text is parsed by a picture into a CDateTime record and formatted back,
 * forcing choices become letters in the slots a relay type uses, and pulse choices become a bit
 * mask. The relay type decides how many rows, names and bits count. The edited-field test depends
 * on call order, because a change is judged by whether it arrives between ProgramWrites and
 * ProgramWriteDone.
 */
#include "quorel/control/model/ClockEntry.h"
#include "quorel/control/model/PhysicalForcing.h"
#include "quorel/control/model/PulseOutputs.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/InNames.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/PgmPhysicalIO.h"
#include "resources/quorel/Resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Each separator is taken from its own picture, so dates may use dashes while times keep colons.
// The default time picture runs on 24 hours, which the time cases below rely on.
CClockPictures Pictures(const std::string& date, const std::string& time = "HH:mm:ss")
{
    return CClockPictures{date, CClockPictures::SeparatorOf(date), time, CClockPictures::SeparatorOf(time)};
}

TEST(ClockEntry, RelayDatesAndTimesGiveTheDialogsEntryErrors)
{
    struct CCase
    {
        const char* m_pszPicture;
        const char* m_pszText;
        bool m_bTime;
        int m_nError;
        // A length of 2 marks one two-character part, such as the 60 at index 3 of 10:60:00.
        int m_nSelStart; // -1 with length -1: the whole text
        int m_nSelLength;
    };
    // The years 1980 and 2079 are accepted and their outer neighbours refused, so both limits are
    // inclusive. Year 00 counts as a leap year, as 2000 was, while 01 does not. Month names must
    // match in case: Mar passes and MAR fails. With d/M/yy a one-digit year is accepted, but the
    // three digits of 203 are a format error.
    const CCase cases[] = {
        {"dd/MM/yy", "31/04/03", false, CClockEntry::kEntryThirtyDayMonth, 0, 2},
        {"dd/MM/yy", "29/02/01", false, CClockEntry::kEntryNotLeapYear, 0, 2},
        {"dd/MM/yy", "30/02/04", false, CClockEntry::kEntryFebruaryDay, 0, 2},
        {"dd/MM/yy", "29/02/00", false, CClockEntry::kEntryOk, 0, -1},
        {"dd/MM/yyyy", "01/01/1979", false, CClockEntry::kEntryYearRange, 0, -1},
        {"dd/MM/yyyy", "01/01/1980", false, CClockEntry::kEntryOk, 0, -1},
        {"dd/MM/yyyy", "01/01/2079", false, CClockEntry::kEntryOk, 0, -1},
        {"dd/MM/yyyy", "01/01/2080", false, CClockEntry::kEntryYearRange, 0, -1},
        {"dd-MMM-yyyy", "01-Mar-2003", false, CClockEntry::kEntryOk, 0, -1},
        {"dd-MMM-yyyy", "01-MAR-2003", false, CClockEntry::kEntryMonthName, 0, -1},
        {"dd/MM/yy", "12/2003", false, CClockEntry::kEntryFormat, 0, -1},
        {"dd/MM/yy", "/12/03", false, CClockEntry::kEntryFormat, 0, -1},
        {"d/M/yy", "7/4/3", false, CClockEntry::kEntryOk, 0, -1},
        {"d/M/yy", "0/4/03", false, CClockEntry::kEntryDayRange, 0, -1},
        {"d/M/yy", "00/4/03", false, CClockEntry::kEntryDayRange, 0, -1},
        {"d/M/yy", "32/4/03", false, CClockEntry::kEntryDayRange, 0, -1},
        {"d/M/yy", "1/13/03", false, CClockEntry::kEntryMonthRange, 0, -1},
        {"d/M/yy", "1/0/03", false, CClockEntry::kEntryMonthRange, 0, -1},
        {"d/M/yy", "1/1/203", false, CClockEntry::kEntryFormat, 0, -1},
        {"dd/MM/yy", "00:00:00", true, CClockEntry::kEntryOk, 0, -1},
        {"dd/MM/yy", "24:00:00", true, CClockEntry::kEntryHourOf24, 0, 2},
        {"dd/MM/yy", "10:60:00", true, CClockEntry::kEntryMinuteOrSecond, 3, 2},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_pszPicture) + " " + c.m_pszText);
        const CClockEntry entry(Pictures(c.m_pszPicture));
        CDateTime record;
        const CClockEntry::CEntryResult result =
            c.m_bTime ? entry.ParseTime(c.m_pszText, record) : entry.ParseDate(c.m_pszText, record);
        EXPECT_EQ(result.m_nError, c.m_nError);
        // An accepted text has nothing to select, so the start and length in those rows are not
        // compared.
        if (c.m_nError == CClockEntry::kEntryOk)
            continue;
        EXPECT_NE(CClockEntry::MessageId(c.m_nError), 0);
        EXPECT_EQ(result.m_nSelStart, c.m_nSelStart);
        EXPECT_EQ(result.m_nSelLength, c.m_nSelLength);
    }
}

TEST(ClockEntry, ParsedValuesGoIntoTheRecordWithTwoDigitYears)
{
    const CClockEntry entry(Pictures("dd-MMM-yyyy", "h:mm:ss AP"));
    CDateTime record;
    ASSERT_EQ(entry.ParseDate("31-Dec-2003", record).m_nError, 0);
    ASSERT_EQ(entry.ParseTime("2:05:09 PM", record).m_nError, 0);
    // The order is hour, minute, second, day, month, year. 2 PM is stored as 14, Dec as 12 and
    // 2003 as 3.
    const int32_t expected[] = {14, 5, 9, 31, 12, 3};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(record.m_alDateTime[n], expected[n]) << n;

    // A relay's four-digit year reads as it was shown.
    record.m_alDateTime[CDateTime::kYear] = 2003;
    // Adding a century to the stored 2003 as if it were 3 would show 4003; hour 14 turns back into
    // 2 PM.
    EXPECT_EQ(entry.RelayDateText(record), "31-Dec-2003");
    EXPECT_EQ(entry.RelayTimeText(record), "2:05:09 PM");
}

TEST(ClockEntry, OnlyTheUsersOwnChangesMarkAFieldAsTyped)
{
    CClockEntry entry;
    EXPECT_FALSE(entry.IsEdited(CClockEntry::kDateField));
    // A relay reading marks both fields as edited. FollowComputer then clears the date field
    // alone, which is why the time field still counts as edited at the end.
    entry.RelayRead();
    EXPECT_TRUE(entry.IsEdited(CClockEntry::kDateField));
    entry.FollowComputer(CClockEntry::kDateField);
    // The program writes the computer's date; the edit reports it.
    entry.ProgramWrites(CClockEntry::kDateField);
    entry.Changed(CClockEntry::kDateField);
    entry.ProgramWriteDone(CClockEntry::kDateField);
    EXPECT_FALSE(entry.IsEdited(CClockEntry::kDateField));
    // A write of the text the edit already had reports nothing; the user's next change still counts.
    entry.ProgramWrites(CClockEntry::kDateField);
    // ProgramWriteDone must end the write even though no Changed came. If the mark waited for one,
    // the user's next change would be taken for the program's and lost.
    entry.ProgramWriteDone(CClockEntry::kDateField);
    entry.Changed(CClockEntry::kDateField);
    EXPECT_TRUE(entry.IsEdited(CClockEntry::kDateField));
    EXPECT_TRUE(entry.IsEdited(CClockEntry::kTimeField));
}

TEST(PhysicalForcing, RowsSlotsAndKindFollowTheModeAndRelayType)
{
    struct CCase
    {
        int m_bOutputs;
        int m_nRelayType;
        int m_nRows;
        std::vector<int> m_slots; // of the rows shown
        int32_t m_nKind;
    };
    // Inputs have kind 4 and outputs kind 3. On types 6 and 7 the sixth input row stands for slot
    // 7, so slots 5 and 6 have no row.
    const CCase cases[] = {
        {0, 3, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 4}, {0, 7, 6, {0, 1, 2, 3, 4, 7}, 4}, {0, 6, 6, {0, 1, 2, 3, 4, 7}, 4},
        {1, 7, 6, {0, 1, 2, 3, 4, 5}, 3},       {1, 1, 6, {0, 1, 2, 3, 4, 5}, 3},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "outputs " << c.m_bOutputs << " type " << c.m_nRelayType);
        const CPhysicalForcing forcing(c.m_bOutputs, c.m_nRelayType);
        EXPECT_EQ(forcing.Rows(), c.m_nRows);
        EXPECT_FALSE(forcing.IsRowShown(c.m_nRows));
        std::vector<int> slots;
        for (int nRow = 0; nRow < forcing.Rows(); ++nRow)
            slots.push_back(forcing.SlotOfRow(nRow));
        EXPECT_EQ(slots, c.m_slots);
        EXPECT_EQ(forcing.Kind(), c.m_nKind);
    }
}

TEST(PhysicalForcing, LettersToChoicesAndBack)
{
    for (const auto& [letter, choice] :
         std::vector<std::pair<char, int>>{{'E', 1}, {'D', 2}, {'N', 0}, {'x', 0}, {'\0', 0}})
        EXPECT_EQ(CPhysicalForcing::ChoiceOfLetter(letter), choice) << letter;
    for (const auto& [text, letter] : std::vector<std::pair<std::string, char>>{{"  Close", 'E'},
                                                                                {"  Energize", 'E'},
                                                                                {"  Open", 'D'},
                                                                                {"  De-Energize", 'D'},
                                                                                {"  Normal", 'N'},
                                                                                {"", 'N'},
                                                                                {"   ", 'N'}})
        EXPECT_EQ(CPhysicalForcing::LetterOfChoice(text), letter) << text;

    // Type 7 inputs: row 6 writes slot 8; slots 6 and 7 keep what the relay said.
    const CPhysicalForcing forcing(0, 7);
    CPgmPhysicalIO record;
    CPhysicalForcing::Clear(record);
    record.m_achForceCode[5] = 'E';
    record.m_achForceCode[6] = 'D';
    record.m_achForceCode[7] = 'D';
    // Row 5 of this type reads slot 7, so the answer comes from its D and not from the E in slot
    // 5.
    EXPECT_EQ(forcing.ChoiceOfRow(record, 5), CPhysicalForcing::kChoiceForcedOff);
    // Eight choices go in but six rows exist. Row 5's Close puts E in slot 7, the two Open choices
    // after it are ignored, and slots 5 and 6 keep E and D, which gives NNNNNEDE.
    forcing.Prepare(record, "1234",
                    {"  Normal", "  Normal", "  Normal", "  Normal", "  Normal", "  Close", "  Open", "  Open"});
    EXPECT_EQ(std::string(record.m_achForceCode, 8), "NNNNNEDE");
    // The record's relay type field carries the kind of forcing here, not the relay type 7.
    EXPECT_EQ(record.m_nRelayType, CPhysicalForcing::kKindInputs);
    EXPECT_EQ(record.m_strPassword, "1234");
}

TEST(PhysicalForcing, LabelsCarryTheRelaysNamesWithinTheirFields)
{
    const CPhysicalForcing inputs(0, 3), outputs(1, 3);
    CInNames in;
    std::memcpy(in.m_aszName[1], "BKR FAIL", 9);
    COutNames out;
    std::memset(out.m_aszName[0], 'X', sizeof out.m_aszName[0]); // no terminator: the field's end stops it
    EXPECT_EQ(inputs.Label(1), "IN2:");
    EXPECT_EQ(inputs.Label(1, in), "IN2:  BKR FAIL");
    EXPECT_EQ(outputs.Label(0, out), "OUT1:  XXXXXXXXX");
    EXPECT_EQ(outputs.ChoiceIds(), (std::vector<int>{IDS_FORCE_NORMAL, IDS_FORCE_ENERGIZE, IDS_FORCE_DE_ENERGIZE}));
}

TEST(PulseOutputs, SelectAllSendsTheContactsOfTheRelayType)
{
    struct CCase
    {
        int m_nRelayType;
        uint32_t m_nMask;
    };
    // 0x00FD is bit 0 and bits 2 to 7; 0x03FF adds bits 1, 8 and 9. Bit 1 is CLOSE, and output
    // index n sits at bit n + 2, so index 7 gives 0x0200.
    for (const CCase& c : {CCase{3, 0x00FD}, CCase{1, 0x03FF}, CCase{7, 0x00FD}})
    {
        CPulseOutputs outputs(c.m_nRelayType);
        outputs.SelectAll();
        EXPECT_EQ(outputs.Mask(), c.m_nMask) << c.m_nRelayType;
        outputs.RemoveAll();
        EXPECT_EQ(outputs.Mask(), 0u) << c.m_nRelayType;
    }

    // Single choices; CLOSE, OUT7 and OUT8 count only where they are offered.
    CPulseOutputs type3(3);
    type3.m_bClose = 1;
    type3.m_bOut[7] = 1;
    CPulseOutputs::Toggle(type3.m_bOut[0]);
    EXPECT_EQ(type3.Mask(), 0x0004u);
    CPulseOutputs::Toggle(type3.m_bOut[0]);
    EXPECT_EQ(type3.Mask(), 0u);
    CPulseOutputs type1(1);
    type1.m_bClose = 1;
    type1.m_bOut[7] = 1;
    EXPECT_EQ(type1.Mask(), 0x0202u);
}

TEST(PulseOutputs, NamesOfTheOutputsOffered)
{
    COutNames names;
    for (int n = 0; n < 8; ++n)
        std::snprintf(names.m_aszName[n], sizeof names.m_aszName[n], "OUTPUT%d", n + 1);
    CPulseOutputs type3(3), type1(1);
    type3.TakeNames(names);
    type1.TakeNames(names);
    EXPECT_EQ(type3.m_strOutName[5], "OUTPUT6");
    // Type 3 takes six names, so the entry at index 6 stays empty although the relay sent one.
    EXPECT_EQ(type3.m_strOutName[6], "");
    EXPECT_EQ(type1.m_strOutName[7], "OUTPUT8");
}
} // namespace
