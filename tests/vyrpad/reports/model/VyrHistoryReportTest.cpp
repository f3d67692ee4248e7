/*
 * Checks how the history report turns relay records into printed pages. The fixture pins the
 * clock, time zone and locale, then fills one set of records, tab states and a source; a test
 * changes what it needs before it constructs a report, and reads the outcome afterwards.
 * VyrHistoryReportTypes first turns the ticked tabs into a list of record types, and the report's
 * pages, messages and print decision follow from that list. Page texts are compared with a golden
 * file as a whole, or searched for single rows.
 */
#include "vyrpad/reports/model/VyrHistoryReport.h"

#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <locale>
#include <sstream>

namespace vyr
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Binary mode keeps the bytes as stored, with no translation of line ends. A file that can't be
// opened gives an empty string instead of an error, so a wrong path shows up as a text mismatch in
// the comparing test.
std::string ReadHistoryGolden(const std::string& name)
{
    std::ifstream in(std::string(QUOREL_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The report as the printer draws it: every stored line a row (control characters printed as blanks), one row
// a text line here, every page from a new sheet (a form feed line between pages).
std::string PrintedHistoryRows(CVyrReportPageList& pages)
{
    std::string text;
    for (int p = 0; p < pages.GetPageCount(); ++p)
    {
        // The separator goes in front of a page and not after it, so five pages give four form
        // feeds and a single page gives none.
        if (p > 0)
            text += "\f\n";
        CVyrReportPage& page = pages.GetPage(p);
        for (int n = 0; n < page.GetLineCount(); ++n)
        {
            // Blanking works in place, hence the copy. A stored line's closing CR and LF turn into
            // two blanks, and for that reason the rows searched for in the tests below end in two
            // blanks.
            std::string row = page.GetLine(n);
            BlankControlsForPrint(row);
            text += row + "\n";
        }
    }
    return text;
}

// The array is taken by reference so that its size N is deduced; passing a plain pointer would not
// compile. A text of N characters or more is cut to N - 1 and still ends in a null.
template <size_t N> void SetHistoryText(char (&field)[N], const char* pszText)
{
    std::snprintf(field, N, "%s", pszText);
}

// A history sheet's records: two operation records, the counters, one differential fault record with its taps
// in fiftieths, two through-fault records (the second without a relay time), one harmonic restraint record; the
// tabs' data states as uploaded (23), the operation records read from a file (22).
struct VyrHistoryReportFixture : testing::Test
{
    VyrHistoryReportFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // Both locales are set because the C library functions read one and newly built streams
        // take the other; with a different one, dates and numbers could differ from the golden
        // file.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        std::tm local{};
        // The year counts from 1900 and the month from 0, so 103 and 6 mean July 2003.
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        clock.SetWallClock(FromLocalTime(local));
        // Type 3 is the three-winding unit of the golden file. The two-winding test overrides it
        // with 2 before it constructs its report.
        source.m_nRelayType = 3;
        source.m_bConnected = true;
        source.m_strCatalog = "831T0402-61110";
        source.m_strFileCatalog = "831T0402-61110";
        source.m_strUnitName = "XFMR-1";
        source.m_strSerialNumber = "12345";
        source.m_strUnitAddress = "001";
        source.m_strFirmwareText = "V2.40";
        source.m_fFirmware = 2.40f;
        tabStates = {20, 23, 23, 23, 22, 23};

        for (int n = 0; n < 2; ++n)
        {
            CVyrOperationRecord& op = records.m_aOperation[static_cast<size_t>(n)];
            op.m_nValidity = 2 - n;
            op.m_nRecordNumber = 17 + n;
            op.m_nEventCode = n == 0 ? 0 : -1;
            op.m_nEventValue = 5;
            SetHistoryText(op.m_szDate, "14-Jul-2003");
            SetHistoryText(op.m_szTime, n == 0 ? "08:15:02.125" : "08:16:40.500");
        }
        // The counters become 1, 4, 7 and so on. No two are alike, so a counter printed in the
        // wrong row breaks the match with the golden file.
        for (int i = 0; i < CVyrCounter::kCounters; ++i)
            records.m_counter.m_alCounter[i] = 3 * i + 1;

        CDiffRecord& diff = records.m_aDiff[0];
        diff.m_nValidity = 1;
        diff.m_nFlags = 0x02;
        diff.m_nStatusWord = CDiffRecord::kTapsInFiftieths;
        diff.m_nDiffNumber = 4;
        diff.m_nFaultElement = 0;
        SetHistoryText(diff.m_szDate, "13-Jul-2003");
        SetHistoryText(diff.m_szTime, "23:59:58.250");
        diff.m_fClearTime = 0.052f;
        // Raw values in fiftieths, as the status word above says: 150 x 0.02 = 3.00, 200 gives
        // 4.00 and 100 gives 2.00. Without that status bit the same numbers would not stand for
        // these taps.
        const float afTap[3] = {150, 200, 100};
        std::copy(std::begin(afTap), std::end(afTap), diff.m_afTap);
        const float afOperate[3] = {1.25f, 0.5f, 0.75f};
        std::copy(std::begin(afOperate), std::end(afOperate), diff.m_afOperate);
        // Magnitudes run 0.5, 1.0, 1.5 and angles -170, -130, -90, so the entries differ from one
        // another and negative angles reach the printed rows too.
        for (int i = 0; i < CDiffRecord::kRestraints; ++i)
        {
            diff.m_afRestraint[i] = 0.5f * static_cast<float>(i + 1);
            diff.m_anRestraintAngle[i] = 40 * i - 170;
        }
        for (int i = 0; i < CDiffRecord::kHarmonics; ++i)
            diff.m_afHarmonic[i] = static_cast<float>(i) + 0.5f;
        for (int i = 0; i < CDiffRecord::kLineCurrents; ++i)
        {
            diff.m_alLineCurrent[i] = 1000 + i;
            diff.m_anLineAngle[i] = -i;
        }
        for (int i = 0; i < CDiffRecord::kSequences; ++i)
        {
            diff.m_alSequence[i] = 500 + i;
            diff.m_anSequenceAngle[i] = 10 * i;
        }

        for (int n = 0; n < 2; ++n)
        {
            // One through-fault record is spread over two arrays and joined by the index n. The
            // date, time, number, flags and validity are set in the first part, while the second
            // gets just further currents and sequence values, so both have to be filled for the
            // same n.
            CVyrFaultRecord& fault = records.m_aFault[static_cast<size_t>(n)];
            CFaultRecord3& fault3 = records.m_aFault3[static_cast<size_t>(n)];
            fault.m_nValidity = 2 - n;
            // The first record is marked with the primary set and the second, with 0, with the
            // second alternate set. The two-winding test looks for both names.
            fault.m_nFlags = n == 0 ? 0x01 : 0;
            fault.m_nFaultNumber = 9 + n;
            fault.m_nFaultElement = n == 0 ? 11 : -1;
            // A negative relay time means there is none: the second record's row reads N/A instead
            // of a number.
            fault.m_fRelayTime = n == 0 ? 0.25f : -1.0f;
            fault.m_fClearTime = 0.083f;
            SetHistoryText(fault.m_szDate, "12-Jul-2003");
            SetHistoryText(fault.m_szTime, "10:00:00.000");
            for (int i = 0; i < CVyrFaultRecord::kCurrents; ++i)
            {
                fault.m_alCurrent[i] = 2000 + 100 * n + i;
                fault.m_anAngle[i] = 5 * i;
            }
            for (int i = 0; i < CVyrFaultRecord::kSequences; ++i)
            {
                fault.m_alSequence[i] = 300 + i;
                fault.m_anSequenceAngle[i] = 90 + i;
            }
            for (int i = 0; i < CFaultRecord3::kCurrents; ++i)
            {
                fault3.m_alCurrent[i] = 700 + i;
                fault3.m_anAngle[i] = -30 - i;
            }
            for (int i = 0; i < CFaultRecord3::kSequences; ++i)
            {
                fault3.m_alSequence[i] = 40 + i;
                fault3.m_anSequenceAngle[i] = 120 + i;
            }
        }

        CRestraintRecord& restraint = records.m_aRestraint[0];
        restraint.m_nValidity = 1;
        // One flags word carries the active set and the restraint mode together, so the mode is
        // or-ed onto the set bit.
        restraint.m_nFlags = 0x01 | CRestraintRecord::kMode2ndAnd5thHarmonic;
        restraint.m_nRestraintNumber = 2;
        SetHistoryText(restraint.m_szDate, "11-Jul-2003");
        SetHistoryText(restraint.m_szTime, "07:07:07.070");
        restraint.m_fDuration = 1.5f;
        for (int w = 0; w < 3; ++w)
        {
            // The first column differs by row (2.0, 3.0, 4.0) while the second stays at 9.0, which
            // makes a mix-up of the two columns visible.
            restraint.m_aafTap[w][0] = 2.0f + static_cast<float>(w);
            restraint.m_aafTap[w][1] = 9.0f;
        }
        for (int p = 0; p < 3; ++p)
        {
            restraint.m_aafOperate[p][0] = 0.1f * static_cast<float>(p + 1);
            restraint.m_aafOperate[p][1] = 0.05f;
        }
        for (int i = 0; i < CRestraintRecord::kRestraints; ++i)
        {
            restraint.m_aafRestraint[i][0] = static_cast<float>(i) + 0.25f;
            restraint.m_aafRestraint[i][1] = 0.5f;
            restraint.m_aanRestraintAngle[i][0] = 15 * i;
            restraint.m_aanRestraintAngle[i][1] = -15 * i;
        }
        for (int i = 0; i < CRestraintRecord::kHarmonics; ++i)
        {
            restraint.m_aafHarmonic[i][0] = static_cast<float>(i);
            restraint.m_aafHarmonic[i][1] = 0.5f * static_cast<float>(i);
        }
    }

    // Builds the tick array from a list of tab numbers: the named entries become 1 and the rest
    // stay 0. The index is not checked, so a number has to lie from 0 to kHistoryTabCount - 1.
    // Ticked({1, 2, 3, 4, 5}) leaves entry 0 clear.
    std::array<int, kHistoryTabCount> Ticked(std::initializer_list<int> types) const
    {
        std::array<int, kHistoryTabCount> selected{};
        for (int nType : types)
            selected[static_cast<size_t>(nType)] = 1;
        return selected;
    }

    // No report is handed this clock directly. As a member it lives for the whole test, so the
    // time set in the constructor still holds when a report is built.
    CFakeTimeService clock;
    CVyrReportSource source;
    CVyrHistoryRecords records;
    std::array<int, kHistoryTabCount> tabStates{};
    CSettingRangeTable table;
};

// On the first page the ticks decide, and the result follows the report order, not the order of
// ticking. On a record page the ticks are ignored: the summary page gives its own type even with
// nothing ticked. A tab number that is no page, here 7, gives an empty list although all ticks are
// set.
TEST(VyrHistoryReportTypesTest, TheFirstPagesTicksGiveTheReportOrderARecordPageItsOwnType)
{
    std::array<int, kHistoryTabCount> all{};
    all.fill(1);
    std::array<int, kHistoryTabCount> some{};
    some[kHistoryRestraint] = some[kHistorySummary] = 1;
    struct CTypesCase
    {
        int m_nActiveTab;
        std::array<int, kHistoryTabCount> m_selected;
        std::vector<int> m_expected;
    };
    const CTypesCase cases[] = {
        {kHistoryFirstPage,
         all,
         {kHistoryOperation, kHistorySummary, kHistoryDiff, kHistoryThroughFault, kHistoryRestraint}},
        {kHistoryFirstPage, some, {kHistorySummary, kHistoryRestraint}},
        {kHistoryFirstPage, {}, {}},
        {kHistoryThroughFault, all, {kHistoryThroughFault}},
        {kHistorySummary, {}, {kHistorySummary}},
        {7, all, {}},
    };
    for (const CTypesCase& c : cases)
        EXPECT_EQ(VyrHistoryReportTypes(c.m_nActiveTab, c.m_selected), c.m_expected) << c.m_nActiveTab;
}

TEST_F(VyrHistoryReportFixture, EveryTypeTickedOfAThreeWindingUnitMatchesItsGoldenFile)
{
    CVyrHistoryReport report(records, tabStates, VyrHistoryReportTypes(kHistoryFirstPage, Ticked({1, 2, 3, 4, 5})),
                             source, table);
    EXPECT_TRUE(report.ShouldPrint());
    EXPECT_THAT(report.GetMessages(), IsEmpty());
    // Five types give five pages, one for each. The check is fatal because a comparison of the
    // whole text would say little once the page count is off.
    ASSERT_EQ(report.GetPages().GetPageCount(), 5);
    EXPECT_EQ(PrintedHistoryRows(report.GetPages()), ReadHistoryGolden("HistoryReportThreeWindings.txt"));
}

// An empty record type reported last used to suppress the sections built before it.
TEST_F(VyrHistoryReportFixture, AnEmptyTypeReportedLastStillLetsTheOthersPrint)
{
    // Clears the restraint records alone. The four types before it in the report order keep their
    // pages, and the empty one adds a message instead of a page.
    records.Reset(kHistoryRestraint);
    CVyrHistoryReport report(records, tabStates, VyrHistoryReportTypes(kHistoryFirstPage, Ticked({1, 2, 3, 4, 5})),
                             source, table);
    EXPECT_THAT(report.GetMessages(), ElementsAre("No Harmonic Restraint Records "));
    EXPECT_TRUE(report.ShouldPrint());
    EXPECT_EQ(report.GetPages().GetPageCount(), 4);
}

TEST_F(VyrHistoryReportFixture, EmptyTypesSayWhatTheyLackAndPrintNothingOfTheirOwn)
{
    struct CEmptyCase
    {
        int m_nType;
        const char* m_pszMessage;
    };
    // The messages are compared character by character, including the closing blank and the two
    // blanks before "Records" in the differential one.
    const CEmptyCase cases[] = {
        {kHistoryOperation, "No OPERATION Records "},
        {kHistoryDiff, "No Differential FAULT  Records "},
        {kHistoryThroughFault, "No Through Fault Records "},
        {kHistoryRestraint, "No Harmonic Restraint Records "},
    };
    for (const CEmptyCase& c : cases)
    {
        CVyrHistoryRecords empty;
        CVyrHistoryReport report(empty, tabStates, VyrHistoryReportTypes(c.m_nType, {}), source, table);
        EXPECT_THAT(report.GetMessages(), ElementsAre(c.m_pszMessage));
        EXPECT_FALSE(report.ShouldPrint()) << c.m_pszMessage;
        EXPECT_EQ(report.GetPages().GetPageCount(), 0);
    }
    // The operations summary always has its page.
    CVyrHistoryRecords empty;
    CVyrHistoryReport summary(empty, tabStates, VyrHistoryReportTypes(kHistorySummary, {}), source, table);
    EXPECT_TRUE(summary.ShouldPrint());
    EXPECT_THAT(summary.GetMessages(), IsEmpty());
}

TEST_F(VyrHistoryReportFixture, ATwoWindingUnitPrintsNoThirdWindingLines)
{
    // The records keep their third-winding values, so the missing rows show that the relay type
    // decides what is printed, not the data.
    source.m_nRelayType = 2;
    CVyrHistoryReport report(records, tabStates, VyrHistoryReportTypes(kHistoryFirstPage, Ticked({1, 2, 3, 4, 5})),
                             source, table);
    const std::string strRows = PrintedHistoryRows(report.GetPages());
    for (const char* pszThird : {"WDG-3", "Wdg-3", "Winding 3", "GROUND", "IG Magnitude", "IG Angle", "A-3"})
        EXPECT_THAT(strRows, Not(HasSubstr(pszThird))) << pszThird;
    // The rows searched for below pad the label to 41 characters before the value: "Active Set"
    // has 10 and gets 31 blanks, "Wdg-1 Tap" has 9 and gets 32.
    EXPECT_THAT(strRows, HasSubstr("WDG-2"));
    // Flags 0 mean the second alternate set, flags 1 the primary one.
    EXPECT_THAT(strRows, HasSubstr("Active Set" + std::string(31, ' ') + "Alt2  "));
    EXPECT_THAT(strRows, HasSubstr("Active Set" + std::string(31, ' ') + "Prim  "));
    EXPECT_THAT(strRows, HasSubstr("Relay Time" + std::string(31, ' ') + "N/A  "));
    // The taps of a record whose status word says fiftieths are scaled by 0.02.
    EXPECT_THAT(strRows, HasSubstr("Wdg-1 Tap" + std::string(32, ' ') + "3.00  "));
}

TEST_F(VyrHistoryReportFixture, AFullOperationsListPrintsAllItsRecords)
{
    // Marks the whole array as filled. Apart from the first two, the records keep their default
    // contents, which is enough for them to be printed.
    for (CVyrOperationRecord& op : records.m_aOperation)
        op.m_nValidity = 1;
    CVyrHistoryReport report(records, tabStates, VyrHistoryReportTypes(kHistoryOperation, {}), source, table);
    ASSERT_EQ(report.GetPages().GetPageCount(), 1);
    CVyrReportPage& page = report.GetPages().GetPage(0);
    // A record's block is recognised by its first line, so the number of such lines is the number
    // of records on the page.
    int nBlocks = 0;
    for (int n = 0; n < page.GetLineCount(); ++n)
        nBlocks += page.GetLine(n).starts_with("Record# ") ? 1 : 0;
    EXPECT_EQ(nBlocks, kOperationRecords);
    EXPECT_EQ(page.GetLine(page.GetLineCount() - 5), "Operation Number" + std::string(25, ' ') + "0\r\n");
}
} // namespace
} // namespace vyr
