/*
 * Checks the history report from the choice of its sections to the rows that reach a printer. The
 * fixture fills a document and its counters with known records, and the tests then take one of two
 * routes: PrintHistoryReport runs through to the scripted print service, whose log holds the
 * sheets, while Body builds a CHistoryReport and returns its page text without the headings. Body
 * renders afresh on each call, so a test can change a flag or the number of records and compare
 * again. The expected texts follow from the values set in the fixture, so the two have to change
 * together.
 */
#include "RecordingPrintSurface.h"

#include "quorel/records/HistoryNames.h"
#include "quorel/reports/HistoryReportOutput.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include "platform/TimeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Binary mode keeps the bytes as they are for the comparison. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value line as the report prints it: the label padded to 41 characters.
std::string Line(const std::string& label, const std::string& value)
{
    // "Type" gets 37 blanks, so its value starts in column 41. The subtraction is unsigned, so a
    // label may have at most 41 characters.
    return label + std::string(41 - label.size(), ' ') + value + "\r\n";
}

// Taking the arrays by reference keeps their size known to sizeof. strncpy fills the rest of the
// field with zeros after a short text but leaves the last byte alone, so a text that fills the
// field relies on a zero already being there.
void SetTexts(char (&date)[kHistoryTextSize], char (&time)[kHistoryTextSize], const char* pszDate, const char* pszTime)
{
    std::strncpy(date, pszDate, sizeof date - 1);
    std::strncpy(time, pszTime, sizeof time - 1);
}

// A KZR6100X on line with three fault records, two fault summaries and 256 operation records uploaded, the
// report printed at a fixed time.
struct HistoryReportFixture : testing::Test
{
    HistoryReportFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // The braces zero the fields not set below, seconds and daylight saving among them. tm_mon
        // counts from 0, so 11 is December.
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        clock.SetWallClock(FromLocalTime(local));
        // The reset comes first so that it cannot undo the values assigned after it.
        doc.ResetToDefaults();
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 2;
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_model.m_strCatalog = "930E0212-61110";
        doc.m_strSerial = "12345";
        doc.m_strUnitAddress = "001";
        doc.m_strUnitName = "FEEDER 7";
        doc.m_anHistoryState.fill(kDataFromRelay);
        counters.Initialize();
        counters.SetIndex();
        counters.m_alCounter[CCounter::kBreakerOperations] = 17;

        // One code for each of the three fault records; the fields test looks for the reclosure
        // texts Prim-3, Alt1-L and Alt2-2 among them.
        const int32_t recloseCodes[] = {0x13, 0x25, 0x02};
        for (int i = 0; i < 3; ++i)
        {
            CFaultRecordLong& r = doc.m_aFaultRecords[0][size_t(i)];
            CFaultValues& v = r.m_values;
            SetTexts(r.m_szDate, r.m_szTime, "05-Jun-2003", "14:05:09.123");
            // Gives the fault numbers 3, 2 and 0. The zero shows that a record counts as present
            // whatever its fault number is.
            v.m_nSequence = i == 2 ? 0 : 3 - i; // the third record has the fault number 0
            v.m_nFaultCode = i == 1 ? -1 : 2;
            v.m_nHeadValue = recloseCodes[i];
            v.m_alCurrent[0] = 1200 + i;
            v.m_alCurrent[3] = 4;
            v.m_alFurtherCurrent[1] = 240;
            v.m_alFurtherCurrent[5] = 1100; // I1
            v.m_afValueA[0] = 7.2f;
            v.m_alValueB[0] = 358;
            v.m_afValueB[0] = 7.19f;
            v.m_fValueC = 3.5f;
            v.m_afValueD[0] = 17.0f;
            v.m_afValueD[1] = 0.125f;
            v.m_afValueD[2] = 0.033f;
        }
        for (int i = 0; i < 2; ++i)
        {
            // Index 0 of m_aFaultRecords holds the fault records, index 1 the fault summaries.
            CFaultRecordLong& s = doc.m_aFaultRecords[1][size_t(i)];
            SetTexts(s.m_szDate, s.m_szTime, "05-Jun-2003", "14:05:09.12");
            s.m_nSequence = i + 1;
            // The two sequence numbers of a summary differ on purpose, 1 and 5 in the first and 2
            // and 4 in the second, so that one cannot pass for the other.
            s.m_values.m_nSequence = 5 - i;
            s.m_values.m_nHeadValue = 0x11;
            s.m_values.m_nFaultCode = i == 0 ? 0 : -1;
            for (int c = 0; c < 4; ++c)
                s.m_values.m_alCurrent[c] = 100 + c;
        }
        SetOperations(256);
    }
    ~HistoryReportFixture() override { ::unsetenv("TZ"); }

    // Makes the first n operation records present and the others absent. n must not exceed the
    // size of the document's array.
    void SetOperations(int n)
    {
        // Clearing the whole array first lets a test go from 256 records down to 130 without the
        // old entries 130 to 255 staying present.
        for (auto& r : doc.m_aOperationRecords)
            r.Initialize();
        for (int i = 0; i < n; ++i)
        {
            COperationRecordLong& r = doc.m_aOperationRecords[size_t(i)];
            // Numbers fall from 1000 as the index rises, so entry 2 is operation 998. That keeps
            // the operation number apart from the position printed after "Record# ".
            r.m_nSequence = 1000 - i;
            r.m_nSequenceCopy = 1000 - i;
            // Entry 1 gets -1 for the case of an event without a name; the others repeat after 120
            // codes, so entry 113 holds 113 and entry 125 holds 5.
            r.m_nOperationCode = i == 1 ? -1 : i % 120;
            r.m_nValue = i;
            SetTexts(r.m_szDate, r.m_szTime, "05-Jun-2003", "14:05:09.123");
        }
    }

    // Joins the pages of a new report, each cut off after its heading, so that texts in the
    // heading cannot satisfy or disturb a search.
    std::string Body(const std::vector<EHistorySection>& sections, int nUnreported = 0)
    {
        CHistoryReport report(doc, counters, sections, nUnreported);
        std::string text;
        for (int p = 0; p < report.GetPages().GetPageCount(); ++p)
        {
            const CReportPage& page = report.GetPages().GetPage(p);
            std::string all;
            for (int n = 0; n < page.GetLineCount(); ++n)
                all += page.GetLine(n);
            // The heading ends at the first three line ends in a row after this label, and the 6
            // skips those three CR LF pairs. Each page must hold both marks for the cut to fall in
            // the right place.
            const size_t at = all.find("# Data Loaded From:");
            text += all.substr(all.find("\r\n\r\n\r\n", at) + 6);
        }
        return text;
    }
    // The search moves on by one character after a hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    CFakeTimeService clock;
    CScriptedMessageBoxes boxes;
    // Installs itself as the print service when constructed, so PrintHistoryReport gets the
    // recording printer and opens no real dialog.
    CScriptedPrintService printers;
    CQuorelDoc doc;
    CCounter counters;
};

TEST_F(HistoryReportFixture, EveryTickedKindPrintsAsTheGoldenReport)
{
    // Tab 0 is the one on which the ticks decide; the unreported records are left out here.
    const std::vector<EHistorySection> sections = ChooseHistorySections({.m_nActiveTab = 0,
                                                                         .m_bFaultRecords = true,
                                                                         .m_bFaultSummary = true,
                                                                         .m_bOperationRecords = true,
                                                                         .m_bOperationsSummary = true});
    ASSERT_EQ(PrintHistoryReport(doc, counters, sections, 0), 1);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    // The printed rows, sheet by sheet.
    std::string printed;
    // The golden text is taken from sheets, not report pages, so it also fixes where a long page
    // breaks after 64 rows.
    for (size_t s = 0; s < printers.m_log.m_sheets.size(); ++s)
    {
        printed += "--- sheet " + std::to_string(s + 1) + "\n";
        for (const auto& row : printers.m_log.m_sheets[s])
            printed += row.m_strText + "\n";
    }
    const char* pszFixture = "HistoryReport.txt";
    const std::string expected = ReadFile(std::filesystem::path(QUOREL_TEST_DATA) / pszFixture);
    // Tells an unreadable golden file, which reads as empty, from a report that differs.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(printed, expected);
    // On a mismatch the actual text is saved under the golden file's name, ready to be compared
    // with it.
    if (printed != expected)
    {
        std::filesystem::create_directories(QUOREL_TEST_ARTIFACTS);
        std::ofstream(std::filesystem::path(QUOREL_TEST_ARTIFACTS) / pszFixture, std::ios::binary) << printed;
    }
}

TEST_F(HistoryReportFixture, EveryPresentRecordIsPrintedUpToTheFirstAbsentOne)
{
    // All 256 operation records, and the fault record whose fault number is 0.
    EXPECT_EQ(Count(Body({kHistorySectionOperationRecords}), "Record# "), 256u);
    // Records are numbered from 1 by position, so the last of the 256 entries is 256, although its
    // operation number is 745.
    EXPECT_NE(Body({kHistorySectionOperationRecords}).find("Record# 256\r\n"), std::string::npos);
    EXPECT_EQ(Count(Body({kHistorySectionFaultRecords}), "Record# "), 3u);
    // Entry 130 is now the first absent one, so the listing has to stop after 130 records.
    SetOperations(130);
    EXPECT_EQ(Count(Body({kHistorySectionOperationRecords}), "Record# "), 130u);
    EXPECT_EQ(Count(Body({kHistorySectionFaultSummary}), "Record# "), 2u);
}

TEST_F(HistoryReportFixture, FieldsReadAsTheRecordsHoldThem)
{
    const std::string faults = Body({kHistorySectionFaultRecords});
    for (const char* pszText : {"Prim-3", "Alt1-L", "Alt2-2"})
        EXPECT_NE(faults.find(Line("Reclosure Sequence", pszText)), std::string::npos) << pszText;
    // The value sought is one blank, making 29 blanks after the label. A line with an empty value
    // has only 28 and would not match.
    EXPECT_NE(faults.find(Line("Fault Element", " ")), std::string::npos) << "one blank kept";
    const std::string operations = Body({kHistorySectionOperationRecords});
    // Entry 1 prints as record 2 with the number 1000 - 1 = 999. Searching for the joined lines
    // also proves that they follow each other directly.
    EXPECT_NE(operations.find("Record# 2\r\n" + Line("Operation Number", "999") + Line("Type", "")), std::string::npos)
        << "event code -1 has an empty type";
    // Phase-to-phase labels by bit 13 of the configuration's mode word.
    EXPECT_NE(faults.find("kVan"), std::string::npos);
    doc.m_config.m_alConfig[CConfig::kModeBits] = 1 << 13;
    EXPECT_NE(Body({kHistorySectionFaultRecords}).find("kVab"), std::string::npos);
    // With bit 13 set the 3V0 label is gone, and the special firmware flag set next brings it
    // back.
    EXPECT_EQ(Body({kHistorySectionFaultRecords}).find("3V0"), std::string::npos);
    doc.m_model.m_bSpecialFirmware = 1;
    EXPECT_NE(Body({kHistorySectionFaultRecords}).find("3V0"), std::string::npos);
}

TEST_F(HistoryReportFixture, EventNamesFollowTheIecAndSpecialFirmwareFlags)
{
    SetOperations(115);
    doc.m_model.m_bIecTable = 1;
    // Returns the type printed for one record. The report is rebuilt on each call, so flags
    // changed between calls take effect.
    auto typeOf = [&](int nRecord)
    {
        const std::string body = Body({kHistorySectionOperationRecords});
        const size_t at = body.find("Record# " + std::to_string(nRecord) + "\r\n");
        const size_t type = body.find("Type", at);
        // The value starts 41 characters after the label and ends at the line end: with the label
        // at 100 and the line end at 150 it is 9 characters long.
        return body.substr(type + 41, body.find("\r\n", type) - type - 41);
    };
    // Record 114 holds code 113, record 115 code 114.
    EXPECT_EQ(typeOf(114), HistoryNames::EventName(113, false, false));
    // With only the IEC flag set, code 113 is expected to keep its ordinary name while code 114
    // takes the IEC one. Code 113 follows both flags once the special firmware is set as well.
    EXPECT_EQ(typeOf(115), HistoryNames::EventName(114, true, false));
    doc.m_model.m_bSpecialFirmware = 1;
    EXPECT_EQ(typeOf(114), HistoryNames::EventName(113, true, true));
}

TEST_F(HistoryReportFixture, UnreportedRecordsPrintTheLastFetchedFirstWithinTheRecordsPresent)
{
    SetOperations(5);
    // Three unreported records are entries 0 to 2, printed from entry 2 back to entry 0 and
    // numbered 1 to 3 in that order.
    const std::string body = Body({kHistorySectionUnreportedOperations}, 3);
    EXPECT_EQ(Count(body, "Record# "), 3u);
    // Entry 2 (operation 998) is numbered 1.
    EXPECT_NE(body.find("Record# 1\r\n" + Line("Operation Number", "998")), std::string::npos);
    // A count of 400 is cut down to the 5 records present.
    EXPECT_EQ(Count(Body({kHistorySectionUnreportedOperations}, 400), "Record# "), 5u);
}

TEST_F(HistoryReportFixture, ASectionWithoutRecordsSaysSoAndTheLastSectionDecidesThePrint)
{
    SetOperations(0);
    const std::vector<EHistorySection> sections =
        ChooseHistorySections({.m_nActiveTab = 0, .m_bFaultRecords = true, .m_bOperationRecords = true});
    // The operation records come last and are empty, so the whole print is dropped before the
    // printer is asked for.
    EXPECT_EQ(PrintHistoryReport(doc, counters, sections, 0), 0);
    EXPECT_THAT(boxes.Texts(), ElementsAre("No OPERATION Records "));
    EXPECT_EQ(printers.m_nAsked, 0) << "nothing is printed although the fault records page was built";

    const std::vector<EHistorySection> withSummary = ChooseHistorySections(
        {.m_nActiveTab = 0, .m_bFaultRecords = true, .m_bOperationRecords = true, .m_bOperationsSummary = true});
    // Now the operations summary comes last and has something to print, so the fault records go
    // out too. The box list keeps growing across both calls, hence the same message twice.
    EXPECT_EQ(PrintHistoryReport(doc, counters, withSummary, 0), 1);
    EXPECT_THAT(boxes.Texts(), ElementsAre("No OPERATION Records ", "No OPERATION Records "));
    ASSERT_GE(printers.m_log.m_sheets.size(), 2u);
    // Row 2 is the section's title; its four closing blanks are two CR LF pairs.
    EXPECT_EQ(printers.m_log.m_sheets.front()[2].m_strText, "# Fault Records    ");
    EXPECT_EQ(printers.m_log.m_sheets.back()[2].m_strText, "# Operations Summary    ");

    for (auto& r : doc.m_aFaultRecords[0])
        r.Initialize();
    for (auto& r : doc.m_aFaultRecords[1])
        r.Initialize();
    // The operation records are still cleared, so a count of 3 unreported ones finds none. Each
    // empty section leaves its own message, in the order of the sections.
    CHistoryReport report(
        doc, counters, {kHistorySectionFaultRecords, kHistorySectionFaultSummary, kHistorySectionUnreportedOperations},
        3);
    EXPECT_THAT(report.GetMessages(),
                ElementsAre("No FAULT Records ", "No FAULT Summary Records ", "No Unreported OPERATION Records "));
    EXPECT_FALSE(report.ShouldPrint());
}

TEST(HistorySectionsTest, TheActiveTabOrTheTicksChooseTheSections)
{
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 0}), IsEmpty());
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 0, .m_bFaultSummary = true, .m_bOperationsSummary = true}),
                ElementsAre(kHistorySectionFaultSummary, kHistorySectionOperationsSummary));
    // On tab 0 the unreported tick adds nothing to the operation records; on tab 3, further down,
    // it replaces them.
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 0, .m_bOperationRecords = true, .m_bUnreported = true}),
                ElementsAre(kHistorySectionOperationRecords));
    // Away from tab 0 the tab alone picks the section, so the tick for fault records has no effect
    // here.
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 1, .m_bFaultRecords = true}),
                ElementsAre(kHistorySectionFaultSummary));
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 2}), ElementsAre(kHistorySectionFaultRecords));
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 3}), ElementsAre(kHistorySectionOperationRecords));
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 3, .m_bUnreported = true}),
                ElementsAre(kHistorySectionUnreportedOperations));
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 4}), ElementsAre(kHistorySectionOperationsSummary));
    // A tab number outside the known ones chooses nothing.
    EXPECT_THAT(ChooseHistorySections({.m_nActiveTab = 7}), IsEmpty());
}
} // namespace
