/*
 * Checks the single line builders of a report page: header, setting lines, columns, logic
 * expressions and input maps. Each call appends lines to a page, and the tests read them back by
 * index with their control characters still in place. A stored line may hold two line ends or
 * none, so the line count is the number of stored entries and not of rows on paper. The fixture
 * supplies a connected unit and a fixed clock, which the header needs for its date, time and
 * access mode.
 */
#include "vyrpad/reports/model/VyrReportPage.h"

#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace vyr
{
namespace
{

// A connected VYR6100X at a fixed time of the day of 14 July 2003, in the "C" locale.
struct VyrReportPageFixture : testing::Test
{
    VyrReportPageFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        local.tm_sec = 5;
        clock.SetWallClock(FromLocalTime(local));
        source.m_nRelayType = 2;
        source.m_bConnected = true;
        source.m_strCatalog = "831T0402-61110";
        source.m_strUnitName = "XFMR-1";
        source.m_strSerialNumber = "12345";
        source.m_strUnitAddress = "001";
        source.m_fFirmware = 2.40f;
        source.m_strFirmwareText = "V2.40";
        // Differs from the connected unit's catalog number in one letter, which lets the header
        // test tell which of the two was printed.
        source.m_strFileCatalog = "831V0402-61110";
    }

    // Formats the same broken-down time the clock was set from, so the expected header line and
    // the clock can't drift apart.
    std::string TimeOfDay() const
    {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::put_time(&local, "%X");
        return out.str();
    }

    std::tm local{};
    CFakeTimeService clock;
    CVyrReportSource source;
    CVyrReportPage page;
};

TEST_F(VyrReportPageFixture, HeaderOfRelayDataNamesTheUnitLineByLine)
{
    page.AddReportHeader("Primary Settings", kVyrReportFromRelay, source);
    // Fourteen stored entries, three of them with more than the plain end of one line: the title
    // and the last entry close with two CR LF pairs. The CPU version comes from the number 2.40
    // here, not from the text "V2.40".
    const std::vector<std::string> expected = {
        "\r\n",
        "\r\n",
        "#\aPrimary Settings\r\n\r\n",
        "# CATALOG NUMBER       831T0402-61110\r\n",
        "# Unit Name            XFMR-1\r\n",
        "# Serial Number        12345\r\n",
        "# Unit Number          001\r\n",
        "# Access Mode          ONLINE\r\n",
        "# Print Date           July 14, 2003\r\n",
        "# Print Time           " + TimeOfDay() + "\r\n",
        "# CPU Version          2.40\r\n",
        "# Quorel Version       4.35\r\n",
        "# Data Loaded From:    Box\r\n",
        "\r\n\r\n",
    };
    ASSERT_EQ(page.GetLineCount(), static_cast<int>(expected.size()));
    for (int n = 0; n < page.GetLineCount(); ++n)
        EXPECT_EQ(page.GetLine(n), expected[static_cast<size_t>(n)]) << "line " << n;

    // In a file the title's bell becomes a blank; on paper every control character does.
    std::string strTitle = page.GetLine(2);
    // Just the bell after the # changes; the two line ends stay. The next call works on this
    // result and turns the four characters CR LF CR LF into four blanks.
    BlankControlsForFile(strTitle);
    EXPECT_EQ(strTitle, "# Primary Settings\r\n\r\n");
    BlankControlsForPrint(strTitle);
    EXPECT_EQ(strTitle, "# Primary Settings    ");
}

TEST_F(VyrReportPageFixture, HeaderFollowsTheDataState)
{
    struct CHeaderCase
    {
        int m_nState;
        bool m_bRemote;
        std::string m_strFirst, m_strSecond, m_strAccess, m_strCpu, m_strSource;
    };
    // Data from a file puts the unit name before the catalog number, names the model instead of
    // the unit, and takes the file's catalog number and the firmware text. Default and edited data
    // keep the relay's order and names, and differ in the CPU version: "OFFLINE " with its closing
    // blank, or nothing.
    const CHeaderCase cases[] = {
        {kVyrReportFromFile, false, "# Unit Name            VYR6100X - TWOWDGS\r\n",
         "# CATALOG NUMBER       831V0402-61110\r\n", "ONLINE", "V2.40", "File"},
        {kVyrReportDefaults, true, "# CATALOG NUMBER       831T0402-61110\r\n", "# Unit Name            XFMR-1\r\n",
         "REMOTE", "OFFLINE ", "Default"},
        {kVyrReportEdited, false, "# CATALOG NUMBER       831T0402-61110\r\n", "# Unit Name            XFMR-1\r\n",
         "ONLINE", "", "Default"},
    };
    for (const CHeaderCase& c : cases)
    {
        CVyrReportPage header;
        source.m_bRemote = c.m_bRemote;
        header.AddReportHeader("T", c.m_nState, source);
        ASSERT_EQ(header.GetLineCount(), 14) << c.m_nState;
        EXPECT_EQ(header.GetLine(3), c.m_strFirst) << c.m_nState;
        EXPECT_EQ(header.GetLine(4), c.m_strSecond) << c.m_nState;
        EXPECT_EQ(header.GetLine(7), "# Access Mode          " + c.m_strAccess + "\r\n") << c.m_nState;
        EXPECT_EQ(header.GetLine(10), "# CPU Version          " + c.m_strCpu + "\r\n") << c.m_nState;
        EXPECT_EQ(header.GetLine(12), "# Data Loaded From:    " + c.m_strSource + "\r\n") << c.m_nState;
    }
    // A report without a data source has no "Data Loaded From:" line.
    CVyrReportPage tap;
    // The last case left the remote flag off, so this change alone turns the access mode to
    // OFFLINE.
    source.m_bConnected = false;
    tap.AddReportHeader("Calculate Tap Settings", kVyrReportNoSource, source);
    ASSERT_EQ(tap.GetLineCount(), 13);
    EXPECT_EQ(tap.GetLine(7), "# Access Mode          OFFLINE\r\n");
    EXPECT_EQ(tap.GetLine(11), "# Quorel Version       4.35\r\n");
    EXPECT_EQ(tap.GetLine(12), "\r\n\r\n");
    // Relay types outside the known range still get a name: -1 gives the plain model and 10 the
    // one with the X.
    EXPECT_STREQ(VyrReportModelText(-1), "VYR6100");
    EXPECT_STREQ(VyrReportModelText(10), "VYR6100X");
}

TEST_F(VyrReportPageFixture, SettingLinesNormaliseTheirValue)
{
    // Setting and choice lines strip the blanks around a value, a text pair keeps them. "Disable"
    // is written out as "Disabled", and a value of blanks alone becomes a single blank. Labels are
    // padded to 41 characters, so "Curve" gets 36 blanks. A label of 45 is not cut, and its value
    // follows without a gap.
    page.AddSettingLine("Disable  ", "Curve");
    page.AddSettingLine("   2.50", "Pickup");
    page.AddSettingLine("   ", "Blank");
    page.AddChoiceLine(" Wye", "Connection");
    page.AddTextPairLine("Raw", "  kept");
    page.AddSettingLine("x", std::string(45, 'L'));
    EXPECT_EQ(page.GetLine(0), "Curve" + std::string(36, ' ') + "Disabled\r\n");
    EXPECT_EQ(page.GetLine(1), "Pickup" + std::string(35, ' ') + "2.50\r\n");
    EXPECT_EQ(page.GetLine(2), "Blank" + std::string(36, ' ') + " \r\n");
    EXPECT_EQ(page.GetLine(3), "  Connection" + std::string(29, ' ') + "Wye\r\n");
    EXPECT_EQ(page.GetLine(4), "Raw" + std::string(38, ' ') + "  kept\r\n");
    EXPECT_EQ(page.GetLine(5), std::string(45, 'L') + "x\r\n");
}

TEST_F(VyrReportPageFixture, ColumnCountAndTwoColumnLines)
{
    page.AddColumnTitles("Magnitude", "Angle");
    page.AddCountsLine("Ia", 120, -30);
    page.AddTwoColumnLine("Tap", "Slope", "2.50", "25", "A");
    // Three calls make four lines, because the column titles add a blank line after themselves.
    // The counts line is stored without a line end, unlike the two-column line.
    ASSERT_EQ(page.GetLineCount(), 4);
    EXPECT_EQ(page.GetLine(0), std::string(30, ' ') + "Magnitude" + std::string(20, ' ') + "Angle\r\n");
    EXPECT_EQ(page.GetLine(1), "\r\n");
    EXPECT_EQ(page.GetLine(2), "Ia" + std::string(31, ' ') + "120" + std::string(24, ' ') + "-30");
    EXPECT_EQ(page.GetLine(3), "Tap:  2.50      A                 Slope:  25\r\n");
}

TEST_F(VyrReportPageFixture, LogicLinesFourToALineAndAlwaysClosed)
{
    struct CLogicCase
    {
        const char* m_pszType;
        int m_nSelected;
        std::vector<std::string> m_lines;
    };
    // AND joins the names with * and OR with +. Four names fit on a line, and a fifth opens a new
    // one that starts with the operator. The closing line end is a line of its own, so five names
    // give three lines; with no name selected nothing is added at all.
    const CLogicCase cases[] = {
        {"AND", 0, {}},
        {"AND", 1, {"OUT = A", "\r\n"}},
        // Exactly four names: the expression is closed all the same.
        {"AND", 4, {"OUT = A  *  B  *  C  *  D", "\r\n"}},
        {"OR", 5, {"OUT = A  +  B  +  C  +  D", "     +  E", "\r\n"}},
    };
    for (const CLogicCase& c : cases)
    {
        CVyrLogicLineSpec request;
        request.m_strLogicType = c.m_pszType;
        request.m_strLabel = "OUT";
        request.m_astrNames = {"A", "X", "B", "C", "D", "E"};
        // Index 1 is left out, so the name X must not appear, and the names after it move up
        // without a gap.
        const int aSelect[] = {0, 2, 3, 4, 5};
        for (int n = 0; n < c.m_nSelected; ++n)
            request.m_anSelected[static_cast<size_t>(aSelect[n])] = 1;
        CVyrReportPage logic;
        logic.AddLogicLines(request);
        ASSERT_EQ(logic.GetLineCount(), static_cast<int>(c.m_lines.size())) << c.m_nSelected;
        for (int n = 0; n < logic.GetLineCount(); ++n)
            EXPECT_EQ(logic.GetLine(n), c.m_lines[static_cast<size_t>(n)]) << c.m_nSelected;
    }
}

TEST_F(VyrReportPageFixture, InputMapLinesSevenToALine)
{
    CVyrInputMapLineSpec request;
    request.m_strLogicType = "OR";
    request.m_strLabel = "IN1";
    request.m_nKind = 1;
    request.m_anEntries.fill(1);
    request.m_anEntries[1] = 0;  // inverted
    request.m_anEntries[12] = 1; // past the terms looked at
    // The 8 limits the terms looked at: seven go on the first line and I8 on a second, and with
    // the closing line end that makes three lines.
    page.AddInputMapLines(request, 8);
    ASSERT_EQ(page.GetLineCount(), 3);
    EXPECT_EQ(page.GetLine(0), "IN1 = I1 + (I2) + I3 + I4 + I5 + I6 + I7");
    EXPECT_EQ(page.GetLine(1), std::string(13, ' ') + " + I8");
    EXPECT_EQ(page.GetLine(2), "\r\n");

    CVyrReportPage seven;
    request.m_strLogicType = "AND";
    request.m_nKind = 2;
    // The request is used again, so the old entries, the inverted one among them, are cleared
    // first. Nine terms are looked at but just seven are used, which fills one line exactly, and
    // no empty second line may follow.
    request.m_anEntries.fill(-1);
    for (size_t n = 0; n < 7; ++n)
        request.m_anEntries[n] = 1;
    seven.AddInputMapLines(request, 9);
    ASSERT_EQ(seven.GetLineCount(), 2);
    EXPECT_EQ(seven.GetLine(0), "IN1 = FB1 * FB2 * FB3 * FB4 * FB5 * FB6 * FB7");
    EXPECT_EQ(seven.GetLine(1), "\r\n");
}
} // namespace
} // namespace vyr
