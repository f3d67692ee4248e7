#pragma once

// The settings report's golden-text checks: a report's pages as a file holds them, compared with a fixture in
// the test data folder; a differing text lands in the artifacts folder for a look.
#include "quorel/reports/model/ReportPage.h"
#include "quorel/reports/model/SettingsReport.h"

#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

// A report's pages as a file holds them.
inline std::string SettingsReportFileText(CSettingsReport& report)
{
    std::string text;
    for (int p = 0; p < report.GetPages().GetPageCount(); ++p)
    {
        CReportPage& page = report.GetPages().GetPage(p);
        for (int n = 0; n < page.GetLineCount(); ++n)
        {
            std::string line = page.GetLine(n);
            BlankControlsForFile(line);
            text += line;
        }
    }
    return text;
}

inline std::string ReadSettingsGolden(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline CReportSelection SettingsTicks(std::initializer_list<int> ticks)
{
    CReportSelection selection;
    for (int nTick : ticks)
        selection.Tick(nTick);
    return selection;
}

inline void ExpectSettingsGoldenText(const std::string& actual, const char* pszFixture)
{
    const std::string expected = ReadSettingsGolden(std::filesystem::path(QUOREL_TEST_DATA) / pszFixture);
    EXPECT_FALSE(expected.empty()) << pszFixture;
    EXPECT_EQ(actual, expected) << pszFixture;
    if (actual != expected)
    {
        std::filesystem::create_directories(QUOREL_TEST_ARTIFACTS);
        std::ofstream(std::filesystem::path(QUOREL_TEST_ARTIFACTS) / pszFixture, std::ios::binary) << actual;
    }
}

// A document at a fixed print time with the range rows a connected relay or an opened file gives.
struct SettingsGoldenFixture : testing::Test
{
    SettingsGoldenFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        clock.SetWallClock(FromLocalTime(local));
        doc.ResetToDefaults();
        doc.m_userReg.SetIndex();
        doc.m_counter.SetIndex();
        doc.m_alarm.SetIndex();
        doc.m_bftData.SetIndex();
        doc.m_strSerial = "12345";
        doc.m_strUnitAddress = "001";
        doc.m_strUnitName = "FEEDER 7";
    }

    std::string SectionText(const CReportSelection& selection, bool bToFile = true)
    {
        CSettingsReport report(doc, selection, bToFile);
        return SettingsReportFileText(report);
    }

    void ExpectGolden(const CReportSelection& selection, const char* pszFixture)
    {
        ExpectSettingsGoldenText(SectionText(selection), pszFixture);
    }

    CFakeTimeService clock;
    CQuorelDoc doc;
};
