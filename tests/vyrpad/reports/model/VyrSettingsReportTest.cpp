/*
 * The tests build a settings report from a sheet held in memory and check the text lines stored in
 * its pages. The fixture fixes the clock and time zone, fills in a relay state from a catalog
 * number and makes a default sheet from it. A test then changes the sheet's records or ticks and
 * asks for one page's lines or for the joined text of the whole report. Changes to the records
 * must come after the relay is chosen, because choosing a relay replaces the sheet. Two tests
 * compare the full text with golden files, and the others look for single lines, their order or
 * their absence.
 */
#include "vyrpad/reports/model/VyrSettingsReport.h"

#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/OutputElementNames.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace vyr
{
namespace
{
using testing::Contains;
using testing::Not;

// Binary mode keeps the "\r\n" line ends as they are in the file, so the comparison covers them
// too. A file that can't be opened gives an empty string, which ExpectGolden reports as a failure.
std::string ReadSettingsReportGolden(const std::string& name)
{
    std::ifstream in(std::string(QUOREL_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's lines as stored.
std::vector<std::string> SettingsReportLines(const CVyrReportPage& page)
{
    // A stored line is not always one line of text: a value row ends in "\r\n", a heading such as
    // "51P-1" has no line end, and a page title carries two. The tests rely on these differences,
    // so nothing is trimmed here.
    std::vector<std::string> lines;
    for (int n = 0; n < page.GetLineCount(); ++n)
        lines.push_back(page.GetLine(n));
    return lines;
}

// A sheet at its defaults for a relay of a catalog number, printed at a fixed time.
class VyrSettingsReportTest : public testing::Test
{
protected:
    // The zone is set before the local time is converted, so the fixed clock names the same
    // instant on every machine. The clock is set before the first sheet is made.
    VyrSettingsReportTest()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0, so month 11 is December.
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 15;
        local.tm_hour = 8;
        local.tm_min = 45;
        m_clock.SetWallClock(FromLocalTime(local));
        UseRelay("831R0402-61110");
    }

    // A new default sheet for a relay of this catalog number (model code from it).
    void UseRelay(const char* szCatalog)
    {
        // The old sheet goes before the state it was built from changes, and the new one is made
        // only once the model code has been derived. Ticks and record values set earlier are lost,
        // and a reference taken from Records() before this call must not be used after it.
        m_pSheet.reset();
        m_state.m_strCatalog = szCatalog;
        m_state.m_strSerialNumber = "12345";
        m_state.m_strUnitAddress = "001";
        m_state.m_strUnitName = "XFMR-1";
        m_state.DeriveModelCode();
        m_pSheet = std::make_unique<CSettingsSheetModel>(m_state, m_state.GetPgmOutputs());
    }
    CSettingsSheetModel& Sheet() { return *m_pSheet; }
    CVyrSettingsRecords& Records() { return m_pSheet->Records(); }

    // The report of one page, as a file holds it (bToFile) or as printed rows.
    std::vector<std::string> PageLines(int nTab, bool bToFile = false)
    {
        // The caller expects exactly one page. With another count the test fails but runs on, and
        // the result is empty so that GetPage is not asked for a page that may not exist.
        CVyrSettingsReport report(Sheet(), m_state, nTab, bToFile);
        EXPECT_EQ(report.GetPages().GetPageCount(), 1);
        return report.GetPages().GetPageCount() == 1 ? SettingsReportLines(report.GetPages().GetPage(0))
                                                     : std::vector<std::string>{};
    }
    // The whole report as a file holds it.
    std::string ReportText(int nTab, bool bToFile = true)
    {
        // Unlike PageLines, this takes any number of pages, including none, and joins them without
        // a separator. An empty report gives an empty string.
        CVyrSettingsReport report(Sheet(), m_state, nTab, bToFile);
        std::string text;
        for (int p = 0; p < report.GetPages().GetPageCount(); ++p)
        {
            CVyrReportPage& page = report.GetPages().GetPage(p);
            for (int n = 0; n < page.GetLineCount(); ++n)
            {
                std::string line = page.GetLine(n);
                // The blanking works on a copy, so the page keeps its control characters. The
                // stored title "#\aPrimary Settings" comes out as "# Primary Settings", which is
                // why tests of this text search with a space and tests of the page lines with
                // "\a".
                BlankControlsForFile(line);
                text += line;
            }
        }
        return text;
    }
    // Every entry is set, including those of pages the relay does not have, so the report itself
    // has to leave such pages out.
    void SelectAll()
    {
        for (int32_t& nSelected : Sheet().m_anSelected)
            nSelected = 1;
    }
    // The checks do not stop the test, so on a difference the actual text is still written to the
    // artifacts folder under the fixture's name, ready to be compared. The check for an empty
    // golden text keeps a missing file from matching an empty report.
    void ExpectGolden(const std::string& actual, const char* pszFixture)
    {
        const std::string expected = ReadSettingsReportGolden(pszFixture);
        EXPECT_FALSE(expected.empty()) << pszFixture;
        EXPECT_EQ(actual, expected) << pszFixture;
        if (actual != expected)
        {
            std::filesystem::create_directories(QUOREL_TEST_ARTIFACTS);
            std::ofstream(std::filesystem::path(QUOREL_TEST_ARTIFACTS) / pszFixture, std::ios::binary) << actual;
        }
    }

    // Members are destroyed in reverse order, so the sheet goes first, then the state it was built
    // from, and the clock last.
    CFakeTimeService m_clock;
    CVyrRelayState m_state;
    std::unique_ptr<CSettingsSheetModel> m_pSheet;
};

// Builds the expected form of a value row: the label is padded to 41 columns and the value
// follows. "Curve" has 5 characters, so 36 spaces come before its value. A longer label is not
// cut.
std::string VyrSettingsReportLine(const std::string& label, const std::string& value)
{
    return FormatReportText("%-41s%s\r\n", label.c_str(), value.c_str());
}

// The fixture's constructor has already chosen the two-winding relay, so only the ticks are
// missing.
TEST_F(VyrSettingsReportTest, SelectAllOnADefaultTwoWindingSheetMatchesItsGoldenFile)
{
    SelectAll();
    ExpectGolden(ReportText(kTabSelection), "SettingsSelectAllTwoWindings.txt");
}

TEST_F(VyrSettingsReportTest, SelectAllOnADefaultThreeWindingSheetMatchesItsGoldenFile)
{
    // The relay comes before the ticks, since UseRelay makes a new sheet and would drop them. The
    // catalog number differs from the fixture's only in its letter, T in place of R.
    UseRelay("831T0402-61110");
    SelectAll();
    ExpectGolden(ReportText(kTabSelection), "SettingsSelectAllThreeWindings.txt");
}

TEST_F(VyrSettingsReportTest, TheFirstPageReportsTheTickedPagesInTheReportsOrderEachOnAPageOfItsOwn)
{
    // Ticked in tab order; reported in the report's order.
    for (int nTab : {kTabPrimary, kTabCommunications, kTabWaveCapture, kTabUloNames})
        Sheet().m_anSelected[nTab] = 1;
    // Only this page is marked as loaded from a file. The header checks below then show that each
    // section reads its own page's state: Communications gives File and Waveform Capture still
    // gives Default.
    Sheet().SetPageStateByIndex(kTabCommunications, kStateFromFile);
    CVyrSettingsReport report(Sheet(), m_state, kTabSelection, false);
    std::vector<std::string> titles;
    // The title is the third stored line of a page, so index 2 is enough to tell which section a
    // page holds.
    for (int p = 0; p < report.GetPages().GetPageCount(); ++p)
        titles.push_back(report.GetPages().GetPage(p).GetLine(2));
    EXPECT_THAT(titles, testing::ElementsAre("#\aWaveform Capture\r\n\r\n", "#\aPrimary Settings\r\n\r\n",
                                             "#\aUser Logical Output Names\r\n\r\n", "#\aCommunications\r\n\r\n"));
    // Each section's header tells where its page's data came from.
    EXPECT_THAT(SettingsReportLines(report.GetPages().GetPage(3)), Contains("# Data Loaded From:    File\r\n"));
    EXPECT_THAT(SettingsReportLines(report.GetPages().GetPage(0)), Contains("# Data Loaded From:    Default\r\n"));

    // Another page reports itself alone, whatever is ticked; nothing ticked on the first page reports nothing.
    EXPECT_EQ(PageLines(kTabAlarmThresholds)[2], "#\aAlarm Thresholds\r\n\r\n");
    // All ticks are cleared, and the report is then built directly, because PageLines would fail
    // on a report with no page.
    for (int32_t& nSelected : Sheet().m_anSelected)
        nSelected = 0;
    EXPECT_EQ(CVyrSettingsReport(Sheet(), m_state, kTabSelection, true).GetPages().GetPageCount(), 0);
}

// Mended: Select All on a relay without Global Register Mapping (its box greyed, its entry set all the same)
// reported that page with its 32 registers. The first page reports only the ticked pages the relay has.
TEST_F(VyrSettingsReportTest, TheFirstPageLeavesOutThePagesTheRelayLacks)
{
    UseRelay("831V0402-61110");
    // Marking is a step of its own after UseRelay. The assertion below makes sure that this relay
    // really lacks the page, or the test would prove nothing.
    Sheet().MarkUnavailablePages(m_state.GetModelCode(), m_state.GetFirmwareVersion(), m_state.GetCatalogNumber());
    ASSERT_FALSE(Sheet().IsAvailable(kTabGlobalRegisters));
    // The ticks are set after the marking, so the entry of the missing page is set whatever the
    // marking left in it.
    SelectAll();
    const std::string text = ReportText(kTabSelection);
    // Both the page's title and the text of one of its rows must be absent, so neither a bare
    // heading nor rows without a heading can slip through. The three titles found below show that
    // the report is not simply empty.
    EXPECT_EQ(text.find("Global Register Mapping"), std::string::npos);
    EXPECT_EQ(text.find("Globals To Transmit"), std::string::npos);
    EXPECT_NE(text.find("# Primary Settings\r\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("# User Definable Registers\r\n"), std::string::npos);
    EXPECT_NE(text.find("# Communications\r\n"), std::string::npos);

    // The same page on a relay that has it is reported.
    UseRelay("831V0406-61110");
    // UseRelay made a fresh sheet, so its pages have to be marked again. The catalog number now
    // ends its first part in 6 instead of 2, and with that the page is available.
    Sheet().MarkUnavailablePages(m_state.GetModelCode(), m_state.GetFirmwareVersion(), m_state.GetCatalogNumber());
    ASSERT_TRUE(Sheet().IsAvailable(kTabGlobalRegisters));
    SelectAll();
    EXPECT_NE(ReportText(kTabSelection).find("# Global Register Mapping\r\n"), std::string::npos);
}

TEST_F(VyrSettingsReportTest, HeadingsAreRulesOrIndentedTitlesAndStandAloneOnlyInAFile)
{
    // Level -1 gives a rule: 20 dashes, the 12 letters of "Differential" and 27 dashes make 59
    // characters. Levels 0 to 2 indent the title by that many spaces, and level 3 gives an empty
    // text.
    EXPECT_EQ(VyrHeadingText("Differential", -1), std::string(20, '-') + "Differential" + std::string(27, '-'));
    EXPECT_EQ(VyrHeadingText("Differential", -1).size(), 59u);
    EXPECT_EQ(VyrHeadingText("51P-1", 0), "51P-1");
    EXPECT_EQ(VyrHeadingText("51P-1", 1), " 51P-1");
    EXPECT_EQ(VyrHeadingText("51P-1", 2), "  51P-1");
    EXPECT_EQ(VyrHeadingText("51P-1", 3), "");

    const std::vector<std::string> printed = PageLines(kTabPrimary, false);
    const std::vector<std::string> saved = PageLines(kTabPrimary, true);
    const std::string rule = VyrHeadingText("Differential", -1);
    // Gives the index of the rule, or the number of lines if it is not there. Each use is
    // therefore guarded by ASSERT_LT before the neighbouring lines are read.
    const auto at = [&rule](const std::vector<std::string>& lines)
    { return std::find(lines.begin(), lines.end(), rule) - lines.begin(); };
    ASSERT_LT(at(printed), static_cast<long>(printed.size()));
    // On a printed page the first value row follows the rule directly. In a file a blank line
    // stands before and after it.
    EXPECT_EQ(printed[static_cast<size_t>(at(printed)) + 1],
              VyrSettingsReportLine("87T Curve Select", "Percent Slope"));
    ASSERT_LT(at(saved), static_cast<long>(saved.size()));
    EXPECT_EQ(saved[static_cast<size_t>(at(saved)) - 1], "\r\n");
    EXPECT_EQ(saved[static_cast<size_t>(at(saved)) + 1], "\r\n");
}

// The lines of one element block of a group section as printed: from its heading to the next heading or rule.
std::vector<std::string> VyrSettingsElementBlock(const std::vector<std::string>& lines, const std::string& heading)
{
    // The result is empty both when the heading is missing and when no value row follows it. Only
    // the first line equal to the heading counts.
    std::vector<std::string> block;
    auto it = std::find(lines.begin(), lines.end(), heading);
    if (it == lines.end())
        return block;
    // Headings and rules are stored without a line end, so the first line without "\r\n" closes
    // the block.
    for (++it; it != lines.end() && it->find("\r\n") != std::string::npos; ++it)
        block.push_back(*it);
    return block;
}

TEST_F(VyrSettingsReportTest, ElementBlocksFollowTheirCurves)
{
    // This refers to the live record in the sheet, so each later PageLines call reports the values
    // set here.
    CVyrSettings& group = Records().m_primary;
    group.m_bUserCurves = 0; // catalog character 11 '1' gave the relay the user curves
    int32_t* w1 = group.m_alWinding1;
    w1[CVyrSettings::k51PCurve] = 9; // "Disable  "
    w1[CVyrSettings::k51NCurve] = 4; // "Definite Time"
    w1[CVyrSettings::k51NDelay] = 150;
    w1[CVyrSettings::k50NCurve] = 1; // "Standard"
    // The same stored 10 is reported twice: as "----" while the user curves are off, and as "User
    // Curve 1" once the flag is set further down.
    w1[CVyrSettings::k46Curve] = 10; // a user curve, without the option
    group.m_lLevelDetect1PickupX = CVyrSettings::kLevelDetectDisabled;
    const std::vector<std::string> lines = PageLines(kTabPrimary);

    // A disabled curve leaves a single row in its block. It also takes the 50P-1 and 150P-1
    // headings with it, which is what the next two checks look for.
    EXPECT_EQ(VyrSettingsElementBlock(lines, "51P-1"),
              std::vector<std::string>{VyrSettingsReportLine("Curve", "Disabled")});
    EXPECT_THAT(lines, Not(Contains("50P-1"))) << "the 51P family is left out";
    EXPECT_THAT(lines, Not(Contains("150P-1")));
    const std::vector<std::string> neutral = VyrSettingsElementBlock(lines, "51N-1");
    // A definite-time curve has three rows. The last one is compared only in its 41-column label,
    // so the printed form of the delay of 150 is not fixed here.
    ASSERT_EQ(neutral.size(), 3u);
    EXPECT_EQ(neutral[0], VyrSettingsReportLine("Curve", "Definite Time"));
    EXPECT_EQ(neutral[2].substr(0, 41), FormatReportText("%-41s", "Time Delay"));
    EXPECT_EQ(VyrSettingsElementBlock(lines, "50N-1").size(), 2u) << "a standard curve has no time line";
    EXPECT_EQ(VyrSettingsElementBlock(lines, "46-1").front(), VyrSettingsReportLine("Curve", "----"))
        << "not a curve without the option";
    EXPECT_EQ(VyrSettingsElementBlock(lines, "Level Detect-1"),
              std::vector<std::string>{VyrSettingsReportLine("PickupX", "Disabled")});
    EXPECT_EQ(VyrSettingsElementBlock(lines, "51G-2").size(), 3u) << "winding 2's ground family of a two-winding relay";

    // Only the flag changes between the two reports, so the different curve text can come from
    // nothing else.
    group.m_bUserCurves = 1;
    EXPECT_EQ(VyrSettingsElementBlock(PageLines(kTabPrimary), "46-1").front(),
              VyrSettingsReportLine("Curve", "User Curve 1"));
    EXPECT_EQ(Records().m_primary.m_alWinding1[CVyrSettings::k46Curve], 10) << "the report changes nothing";
}

TEST_F(VyrSettingsReportTest, PortWordsGiveTheirBaudAndFrameLinesOnlyForKnownCodes)
{
    // The word 0x24 is expected to give two rows, 9600 baud and the frame "Even - 7 - 1". Their
    // values start in column 41 like other rows: 12 label characters and 29 spaces, or 7 and 34.
    Records().m_communication.m_nFrontPortCode = 0x24;
    std::vector<std::string> lines = PageLines(kTabCommunications);
    const auto front = std::find(lines.begin(), lines.end(), "Front Port RS232 (or COM1)");
    ASSERT_NE(front, lines.end());
    EXPECT_EQ(*(front + 1), "  Baud Rate:" + std::string(29, ' ') + "9600\r\n");
    EXPECT_EQ(*(front + 2), "  Frame" + std::string(34, ' ') + "Even - 7 - 1\r\n");

    Records().m_communication.m_nFrontPortCode = 0x37;
    // The assignment replaces the lines, so iterators from the first search are no longer valid
    // and the heading is searched again.
    lines = PageLines(kTabCommunications);
    const auto unknown = std::find(lines.begin(), lines.end(), "Front Port RS232 (or COM1)");
    ASSERT_NE(unknown, lines.end());
    // The next port's heading stands directly after the front port's, which proves that both rows
    // are left out and not printed with a placeholder.
    EXPECT_EQ(*(unknown + 1), "Rear Port RS232 (COM3)") << "neither line for 0x37";

    Records().m_communication.m_nFrontPortCode = 0x06;
    lines = PageLines(kTabCommunications);
    EXPECT_THAT(lines, Contains("  Baud Rate:" + std::string(29, ' ') + "38400\r\n"));
}

TEST_F(VyrSettingsReportTest, TheRearPortOptionChoosesThePortBlocksAndTheNetworkParameters)
{
    // One relay and what its Communications page should show: the rear port headings in their
    // printed order, whether the IRIG-B row appears, and whether the mode parameters do.
    struct CRearCase
    {
        const char* m_szCatalog;
        std::vector<std::string> m_astrPorts;
        bool m_bIrig;
        bool m_bParameters;
    };
    // Among the 831R relays only the last digit before the dash changes. The 731R relay has the
    // same digit 8 as the third case but shows neither the IRIG-B row nor the COM3 RS485 block, so
    // the digit alone does not decide. Digit 9 gives no rear port at all.
    const CRearCase cases[] = {
        {"831R0400-61110", {"Rear Port RS232 (COM2)"}, false, false},
        {"831R0403-61110", {"Rear Port INCOM (AUX.)"}, true, false},
        {"831R0408-61110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)", "Rear Port RS485 (COM3)"}, true, true},
        {"731R0408-61110", {"Rear Port RS232 (COM3)", "Rear Port RS485 (AUX.)"}, false, true},
        {"831R0409-61110", {}, false, false},
    };
    // Headings outside this list are ignored when the page is filtered. A new rear port heading
    // has to be added here, or the comparison will not notice it.
    const std::vector<std::string> allPorts = {"Rear Port RS232 (COM2)", "Rear Port RS232 (COM3)",
                                               "Rear Port INCOM (AUX.)", "Rear Port RS485 (AUX.)",
                                               "Rear Port RS485 (COM3)"};
    for (const CRearCase& c : cases)
    {
        UseRelay(c.m_szCatalog);
        const std::vector<std::string> lines = PageLines(kTabCommunications);
        std::vector<std::string> ports;
        // The filter keeps the page's order, so the comparison checks the order of the blocks as
        // well as their presence.
        for (const std::string& line : lines)
            if (std::find(allPorts.begin(), allPorts.end(), line) != allPorts.end())
                ports.push_back(line);
        EXPECT_EQ(ports, c.m_astrPorts) << c.m_szCatalog;
        // The row is matched by its start only, as rfind from position 0 tests for a prefix. What
        // it says after the label does not matter.
        const bool bIrig =
            std::any_of(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.rfind("Rear Port IRIG-B (AUX.)", 0) == 0; });
        EXPECT_EQ(bIrig, c.m_bIrig) << c.m_szCatalog;
        // One row stands for the whole parameter block. It reads "Disabled" because the sheet is
        // at its defaults.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), VyrSettingsReportLine("Mode Parameter 8", "Disabled")) !=
                      lines.end(),
                  c.m_bParameters)
            << c.m_szCatalog;
    }
}

TEST_F(VyrSettingsReportTest, AnFliIndexTheTableDoesNotHoldShowsThePlaceholderAndStaysStored)
{
    // Two windings: 35 names; three windings: 45.
    CVyrFli& fli = Records().m_fli;
    // With 35 names, index 34 is the last one held and 35 the first one past the end. 200, 255 and
    // -1 lie further outside on both sides.
    fli.m_anIndex[0] = 34;
    fli.m_anIndex[1] = 35;
    fli.m_anIndex[2] = 200;
    fli.m_anIndex[3] = 255;
    fli.m_anIndex[4] = -1;
    std::vector<std::string> lines = PageLines(kTabFli);
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[14], VyrSettingsReportLine("Logical Inputs", "User Name"));
    EXPECT_EQ(lines[15].substr(0, 41), FormatReportText("%-41s", InputElementNames2W[34]));
    for (size_t n = 16; n <= 19; ++n)
        EXPECT_EQ(lines[n].substr(0, 41), FormatReportText("%-41s", "--------")) << n;
    // The placeholder is only a matter of display: the report must not clamp or clear the stored
    // index.
    EXPECT_EQ(fli.m_anIndex[1], 35);
    EXPECT_EQ(fli.m_anIndex[2], 200);

    UseRelay("831T0402-61110");
    // The records are fetched anew because fli belonged to the sheet that UseRelay replaced. With
    // 45 names the border moves to 44 and 45.
    Records().m_fli.m_anIndex[0] = 44;
    Records().m_fli.m_anIndex[1] = 45;
    lines = PageLines(kTabFli);
    EXPECT_EQ(lines[15].substr(0, 41), FormatReportText("%-41s", InputElementNames3W[44]));
    EXPECT_EQ(lines[16].substr(0, 41), FormatReportText("%-41s", "--------"));
}

TEST_F(VyrSettingsReportTest, TheFirstGenerationHasNineInputsSevenOutputsNoFeedbacksAndSevenAlarms)
{
    struct CModelCase
    {
        const char* m_szCatalog;
        bool m_bInput9;
        bool m_bOutput7;
        bool m_bFeedbacks;
        const char* m_szLastAlarm;
    };
    // The first relay shows the ninth input and seventh output but no feedback sections, and the
    // two others the reverse. The last alarm row tells where each relay's list of thresholds ends.
    const CModelCase cases[] = {
        {"731R0402-61110", true, true, false, "Neutral Demand"},
        {"831R0402-61110", false, false, true, "Positive kWatt Alarm 2"},
        {"831T0402-61110", false, false, true, "Through Fault Summation kAmp-3"},
    };
    for (const CModelCase& c : cases)
    {
        UseRelay(c.m_szCatalog);
        const std::vector<std::string> io = PageLines(kTabProgrammableIO);
        const auto has = [&io](const std::string& prefix) {
            return std::any_of(io.begin(), io.end(),
                               [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        };
        // The label is padded to its full column before the search, so it matches as a whole and
        // not as the start of a longer label.
        EXPECT_EQ(has(FormatReportText("%-41s", "I9")), c.m_bInput9) << c.m_szCatalog;
        // Input 8 is expected on each of these relays, which shows that the search works when I9
        // is rightly absent.
        EXPECT_TRUE(has(FormatReportText("%-41s", "I8"))) << c.m_szCatalog;
        EXPECT_EQ(has(FormatReportText("%-41s", "Out-7")), c.m_bOutput7) << c.m_szCatalog;
        EXPECT_EQ(has("Programmable Inputs - Feedbacks"), c.m_bFeedbacks) << c.m_szCatalog;
        EXPECT_EQ(has("Programmable Outputs - Feedbacks"), c.m_bFeedbacks) << c.m_szCatalog;
        EXPECT_EQ(io.back(), "* - Logic AND  , + - Logic OR ");

        const std::vector<std::string> alarms = PageLines(kTabAlarmThresholds);
        EXPECT_EQ(alarms.back(), VyrSettingsReportLine(c.m_szLastAlarm, "Disabled")) << c.m_szCatalog;
    }
}

TEST_F(VyrSettingsReportTest, AnAlarmThresholdWithinItsRangeIsFormattedAndOneAboveItIsDisabled)
{
    CVyrAlarm& alarm = Records().m_alarm;
    // Only this threshold is changed. The one in the next row keeps its default, which prints as
    // "Disabled". The two spaces after 10 belong to the expected value.
    alarm.m_alAlarm[CVyrAlarm::kThroughFaults] = 10;
    const std::vector<std::string> lines = PageLines(kTabAlarmThresholds);
    EXPECT_EQ(lines[14], VyrSettingsReportLine("Through Faults", "10  "));
    EXPECT_EQ(lines[15], VyrSettingsReportLine("Through Fault Summation kAmp", "Disabled"));
}

TEST_F(VyrSettingsReportTest, OutputExpressionsListTheRowsTheirMasksSelectWithTheirLogic)
{
    CVyrPgmOutputs& outputs = Records().m_pgmOutputs;
    // A clear bit selects its row. Here bits 1 and 2 are 0 and the rest are 1, so Out-1 takes rows
    // 1 and 2. Out-2 takes row 3 alone.
    outputs.m_adwOutputMask[0] = ~((1u << 1) | (1u << 2));
    // The logic bits run downward from bit 7: Out-1 has bit 7 and Out-2 bit 6. A set bit joins the
    // rows with AND, printed as "*".
    outputs.m_nStatusWord |= 1 << 7; // Out-1 on AND
    outputs.m_adwOutputMask[1] = ~(1u << 3);
    outputs.m_nStatusWord &= ~(1 << 6); // Out-2 on OR
    const std::span<const char* const> names =
        GetOutputElementNames(m_state.GetRelayType(), m_state.GetFirmwareVersion());
    // The expected names come from the relay's own table through the function stored for each row,
    // so the test does not depend on which functions are the defaults.
    const auto name = [&](int nRow) { return std::string(ElementShortName(names, outputs.m_anFunction[nRow])); };
    const std::vector<std::string> saved = PageLines(kTabProgrammableIO, true);
    const auto out1 = std::find(saved.begin(), saved.end(), "Out-1 = " + name(1) + "  *  " + name(2));
    ASSERT_NE(out1, saved.end());
    // The expression is stored without a line end. The first "\r\n" ends its line and the second
    // makes the blank line, so Out-2 follows three entries later.
    EXPECT_EQ(*(out1 + 1), "\r\n");
    EXPECT_EQ(*(out1 + 2), "\r\n") << "in a file a blank line follows each output's expression";
    // A single selected row is printed without an operator.
    EXPECT_EQ(*(out1 + 3), "Out-2 = " + name(3));
}
} // namespace
} // namespace vyr
