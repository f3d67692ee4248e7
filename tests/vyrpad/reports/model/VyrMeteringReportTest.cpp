#include "vyrpad/reports/model/VyrMeteringReport.h"

#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace vyr
{
namespace
{
std::string ReadTapGolden(const std::string& name)
{
    std::ifstream in(std::string(QUOREL_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page as a file holds it: the line texts one after another, made writable.
std::string TapPageText(CVyrReportPage& page)
{
    std::string text;
    for (int n = 0; n < page.GetLineCount(); ++n)
    {
        std::string line = page.GetLine(n);
        BlankControlsForFile(line);
        text += line;
    }
    return text;
}

// The two-winding case of a 30 MVA 115/13.8 kV transformer as the calculator shows it.
CVyrTapReportValues TwoWindingTapValues()
{
    CVyrTapReportValues v;
    v.m_fMvaForceCooled = v.m_fMvaSelfCooled = 30;
    v.m_fKvHigh = 115;
    v.m_fKvLow = 13.8f;
    v.m_nConnHigh = 0;
    v.m_nConnLow = 1;
    v.m_dZHighLow = 10;
    v.m_nRatioHigh = 40;
    v.m_nRatioLow = 400;
    v.m_strIH = " 150.61";
    v.m_strIT = " 0.00";
    v.m_strIL = " 1255.11";
    v.m_strIHF = " 1506.13";
    v.m_strITF = " 0.00";
    v.m_strILF = " 12551.09";
    v.m_strIHS = "3.77";
    v.m_strITS = " 0.00";
    v.m_strILS = " 3.14";
    v.m_strIHFS = " 37.65";
    v.m_strITFS = " 0.00";
    v.m_strILFS = " 31.38";
    v.m_strIHAR = " 3.77";
    v.m_strITAR = " 0.00";
    v.m_strILAR = " 5.43";
    v.m_str87T1 = " 3.8";
    v.m_str87T2 = " 5.4";
    v.m_str87T3 = " 0.0";
    v.m_str87H = " 10.0";
    return v;
}

struct VyrTapReportFixture : testing::Test
{
    VyrTapReportFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        std::tm local{};
        local.tm_year = 2003 - 1900;
        local.tm_mon = 6;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        clock.SetWallClock(FromLocalTime(local));
        source.m_nRelayType = 2;
        source.m_bConnected = true;
        source.m_strCatalog = "831R0402-61110";
        source.m_strUnitName = "XFMR-1";
        source.m_strSerialNumber = "12345";
        source.m_strUnitAddress = "001";
        source.m_fFirmware = 2.42f;
    }

    CFakeTimeService clock;
    CVyrReportSource source;
};

TEST_F(VyrTapReportFixture, TwoWindingReportInAFileMatchesItsGoldenFile)
{
    CVyrMeteringReport report(kVyrReportToFile, source);
    report.BuildTapReport(TwoWindingTapValues());
    CVyrReportPageList& pages = report.Pages();
    ASSERT_EQ(pages.GetPageCount(), 1);
    EXPECT_EQ(TapPageText(pages.GetPage(0)), ReadTapGolden("TapReportTwoWindings.txt"));
}

TEST_F(VyrTapReportFixture, PrintedReportHasNoLineEndsBetweenItsRows)
{
    CVyrMeteringReport printed(kVyrReportToPrinter, source);
    printed.BuildTapReport(TwoWindingTapValues());
    CVyrMeteringReport saved(kVyrReportToFile, source);
    saved.BuildTapReport(TwoWindingTapValues());
    CVyrReportPage& rows = printed.Pages().GetPage(0);
    // The header's 13 lines, the report's lines, and five blank lines in both modes.
    EXPECT_EQ(rows.GetLine(13), "Transformer Rating (MVA)");
    EXPECT_EQ(rows.GetLine(14), FormatReportText("     %-30s%20s", "Force-Cooled", "30.00"));
    // In a file every report line is followed by a line end; the blank lines stand once.
    EXPECT_EQ(saved.Pages().GetPage(0).GetLineCount() - 13, 2 * (rows.GetLineCount() - 13 - 5) + 5);
    EXPECT_EQ(rows.GetLine(rows.GetLineCount() - 1), FormatReportText("     %-30s%10s", "Set 87H To", " 10.0"));
}

TEST_F(VyrTapReportFixture, ThreeWindingReportAddsTheTertiary)
{
    CVyrTapReportValues v = TwoWindingTapValues();
    v.m_bThreeWindings = true;
    v.m_fKvTertiary = 4.16f;
    v.m_nConnTertiary = 1;
    v.m_nRatioTertiary = 600;
    v.m_str87T3 = " 4.2";
    CVyrMeteringReport report(kVyrReportToPrinter, source);
    report.BuildTapReport(v);
    std::string text = TapPageText(report.Pages().GetPage(0));
    const std::string lines[] = {
        FormatReportText("     %-30s%20.2f", "Tertiary Side", 4.16),
        FormatReportText("     %-30s%20s", "Tertiary Side", "Wye"),
        FormatReportText("     %-30s%20ld", "Tertiary Side", 600L),
        FormatReportText("     %-30s%20s", "Tertiary Side", "Wye-Wdg 3"),
        FormatReportText("     %-30s%20.2f", "High to Tertiary ", 0.0),
        FormatReportText("     %-30s%10s", "Set 87T-3 To", " 4.2"),
    };
    for (const std::string& pszLine : lines)
        EXPECT_NE(text.find(pszLine), std::string::npos) << pszLine;
}
} // namespace
} // namespace vyr
