/*
 * Checks how report pages are built: setting and header lines, logic equations, input/output maps,
 * the report header and the blanking of control characters. The page tests fill a CReportPage,
 * join its stored lines with Joined and compare the result character for character, so column
 * widths and line ends are part of what they fix. Labels given by number come from the program's
 * string table, which the tests in one process share; the logic fixture adds a label to it, and
 * the last test reads it directly. The header tests also need a fixed clock and time zone.
 */
#include "quorel/reports/model/ReportPage.h"
#include "quorel/reports/model/ReportTexts.h"

#include "platform/ResourceModule.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

namespace
{
// Adds no separator, as a stored line carries its own line end or, like the phasor line, has none.
std::string Joined(const CReportPage& page)
{
    std::string text;
    for (int n = 0; n < page.GetLineCount(); ++n)
        text += page.GetLine(n);
    return text;
}

struct LineCase
{
    const char* m_pszName;
    // A std::function and not a function pointer, because the two long-label cases capture their
    // strings and a capturing lambda can't become a pointer.
    std::function<void(CReportPage&)> m_make;
    std::string m_strExpected;
};

TEST(ReportPage, LineMakersLayOutTheirColumns)
{
    // The value column starts after 41 characters: "Pickup" has 6 and gets 35 blanks. A label of
    // 41 leaves no gap, and one of 45 moves the value right by 4.
    const std::string label41(41, 'L');
    const std::string label45(45, 'L');
    // Setting values lose their leading blanks but keep trailing ones: "  5  " gives "5  ", and
    // three blanks give one. Disable becomes Disabled only when the value is exactly that before
    // trimming, so " Disable" ends as "Disable". Text and string pairs leave the word alone. The
    // phasor case rounds 12.345 to 12.35 in a field of nine characters.
    const LineCase cases[] = {
        {"numbers are left-aligned in the value column", [](CReportPage& p) { p.AddSettingLine("  12", "Pickup"); },
         "Pickup" + std::string(35, ' ') + "12\r\n"},
        {"Disable prints as Disabled", [](CReportPage& p) { p.AddSettingLine("Disable", "A"); },
         "A" + std::string(40, ' ') + "Disabled\r\n"},
        {"Disabled stays", [](CReportPage& p) { p.AddSettingLine("Disabled", "A"); },
         "A" + std::string(40, ' ') + "Disabled\r\n"},
        {"the Disable rule minds letter case", [](CReportPage& p) { p.AddSettingLine("disable", "A"); },
         "A" + std::string(40, ' ') + "disable\r\n"},
        {"a blank before Disable only loses the blank", [](CReportPage& p) { p.AddSettingLine(" Disable", "A"); },
         "A" + std::string(40, ' ') + "Disable\r\n"},
        {"a value of blanks keeps one", [](CReportPage& p) { p.AddSettingLine("   ", "A"); },
         "A" + std::string(40, ' ') + " \r\n"},
        {"an empty value stays empty", [](CReportPage& p) { p.AddSettingLine("", "A"); },
         "A" + std::string(40, ' ') + "\r\n"},
        {"a 41-character label is followed by the value", [&](CReportPage& p) { p.AddSettingLine("7", label41); },
         label41 + "7\r\n"},
        {"a longer label pushes the value on", [&](CReportPage& p) { p.AddSettingLine("7", label45); },
         label45 + "7\r\n"},
        {"a label by number", [](CReportPage& p) { p.AddSettingLine("  5  ", IDS_RPT_LOW_PF); },
         "Low PF" + std::string(35, ' ') + "5  \r\n"},
        {"header line", [](CReportPage& p) { p.AddHeaderLine("4.35", IDS_RPT_QUOREL_VERSION); },
         "# Quorel Version       4.35\r\n"},
        {"indented setting line", [](CReportPage& p) { p.AddIndentedSettingLine(IDS_RPT_DISABLE, IDS_RPT_LOW_PF); },
         "  Low PF" + std::string(33, ' ') + "Disabled\r\n"},
        {"text pair keeps its value as it is", [](CReportPage& p) { p.AddTextPairLine("A", " Disable"); },
         "A" + std::string(40, ' ') + " Disable\r\n"},
        {"string pair", [](CReportPage& p) { p.AddStringPairLine(IDS_RPT_LOW_PF, IDS_RPT_DISABLE); },
         "Low PF" + std::string(35, ' ') + "Disable\r\n"},
        {"column titles and a blank line", [](CReportPage& p) { p.AddColumnTitleLine(IDS_RPT_ON, IDS_RPT_OFF); },
         std::string(35, ' ') + "On  " + std::string(22, ' ') + "Off\r\n\r\n"},
        {"phasor line has no line end", [](CReportPage& p) { p.AddPhasorLine(IDS_RPT_LOW_PF, 12.345f, -90); },
         "Low PF" + std::string(24, ' ') + "    12.35" + std::string(20, ' ') + " -90"},
        {"two columns", [](CReportPage& p) { p.AddTwoColumnLine(IDS_RPT_LOW_PF, IDS_RPT_HIGH_PF, "a", "b", "c"); },
         "Low PF:  a         c                 High PF:  b\r\n"},
        {"blank line", [](CReportPage& p) { p.AddBlankLine(); }, "\r\n"},
    };
    for (const LineCase& c : cases)
    {
        CReportPage page;
        c.m_make(page);
        EXPECT_EQ(Joined(page), c.m_strExpected) << c.m_pszName;
    }
}

TEST(ReportPage, CleaningBlanksControlCharactersForPrintAndKeepsLineEndsForFiles)
{
    // Each control character turns into one blank, so the length stays the same: for print the two
    // line ends become four blanks, for a file they are kept.
    std::string title = "#\x07Title\r\n\r\n";
    std::string printed = title;
    BlankControlsForFile(title);
    EXPECT_EQ(title, "# Title\r\n\r\n");
    BlankControlsForPrint(printed);
    EXPECT_EQ(printed, "# Title    ");

    std::string blankLine = "\r\n";
    BlankControlsForPrint(blankLine);
    EXPECT_EQ(blankLine, "  ");

    // Codes below 0x20 are blanked, here the tab and 0x1f. 0x7f stays, and so must 0xe9, which is
    // negative where char is signed and could pass for a low code.
    std::string mixed = "\t\x1f!\x7f\xe9";
    BlankControlsForFile(mixed);
    EXPECT_EQ(mixed, "  !\x7f\xe9");
}

struct LogicFixture : testing::Test
{
    static constexpr unsigned kOutputLabel = 60001;
    LogicFixture()
    {
        // The output's label is a text of the program's table, which is read whatever module is current.
        CStringTable& strings = CResourceModule::GetProgram()->Strings();
        // The table outlives the fixture, which is built anew for each test, so the label is
        // parsed only if it isn't there yet.
        if (!strings.Contains(kOutputLabel))
        {
            EXPECT_TRUE(strings.Parse("60001\tOut-1\n"));
        }
        // T1 to T12 sit at indexes 0 to 11, so the used flag at index n belongs to term n + 1.
        for (int n = 1; n <= 12; ++n)
            terms.m_astrTermName.push_back("T" + std::to_string(n));
        terms.m_nOutputLabel = kOutputLabel;
        terms.m_strGateType = "AND";
    }
    // Marks the first nCount terms as used and doesn't clear the others; nCount must stay within
    // the flag array.
    void Use(int nCount)
    {
        for (int n = 0; n < nCount; ++n)
            terms.m_anTermUsed[static_cast<size_t>(n)] = 1;
    }

    CReportLogicTerms terms;
    CReportPage page;
};

TEST_F(LogicFixture, NineAndTermsMakeThreeLinesEachFollowedByABlankLine)
{
    Use(9);
    page.AddLogicLine(terms);
    // Nine terms split into rows of 4 + 4 + 1. The page counts two stored lines for each row,
    // while the joined text has one line end per row.
    EXPECT_EQ(page.GetLineCount(), 6);
    EXPECT_EQ(Joined(page), "Out-1 = T1  *  T2  *  T3  *  T4\r\n     *  T5  *  T6  *  T7  *  T8\r\n     *  T9\r\n");
}

TEST_F(LogicFixture, FourTermsMakeOneLineAndUnusedTermsNone)
{
    // No term is marked yet, so the call adds nothing and the same page can serve the next one.
    page.AddLogicLine(terms);
    EXPECT_EQ(page.GetLineCount(), 0);

    terms.m_strGateType = "OR";
    // Indexes 1, 3, 5 and 11 are T2, T4, T6 and T12. Gaps are skipped, and four terms just fill
    // one row.
    terms.m_anTermUsed[1] = terms.m_anTermUsed[3] = terms.m_anTermUsed[5] = terms.m_anTermUsed[11] = 1;
    page.AddLogicLine(terms);
    EXPECT_EQ(Joined(page), "Out-1 = T2  +  T4  +  T6  +  T12\r\n");
}

// Gives all numbers of a group the same value: 1 prints a term plainly, 0 in parentheses, and -1
// leaves it out. In the expected lines source 1 prints as I, 2 as FB and 3 as C.
CReportIoMapEntry::CGroup Group(int32_t nSource, int32_t nValue)
{
    CReportIoMapEntry::CGroup group;
    group.m_nSource = nSource;
    group.m_anValue.fill(nValue);
    return group;
}

TEST(ReportPage, IoMapLineShowsTheSourcesTheRelayTypeHas)
{
    CReportIoMapEntry entry;
    entry.m_strGateType = "OR";
    entry.m_strOutputName = "OUT1";
    entry.m_aGroup[0] = Group(1, 1);
    entry.m_aGroup[0].m_anValue[1] = 0;  // used, shown in parentheses
    entry.m_aGroup[0].m_anValue[2] = -1; // not used
    entry.m_aGroup[1] = Group(7, 1);     // no such source: the group is emptied
    entry.m_aGroup[2] = Group(2, -1);
    entry.m_aGroup[2].m_anValue[0] = 1;

    CReportPage page;
    page.AddIoMapLine(entry, kKzr4300X);
    EXPECT_EQ(Joined(page), "OUT1 = I1 + (I2) + I4 + I5 + I6 + FB1\r\n");
    // AddIoMapLine changes the entry passed to it: the unknown source 7 is set to 0, and that
    // group's values of 1 print nothing.
    EXPECT_EQ(entry.m_aGroup[1].m_nSource, 0);
}

TEST(ReportPage, IoMapLineContinuesAfterEightTermsAndControlsLimitTheLaterGroups)
{
    CReportIoMapEntry entry;
    entry.m_strGateType = "AND";
    entry.m_strOutputName = "OUT2";
    entry.m_aGroup[0] = Group(3, 1); // controls: six numbers, also for the groups after
    entry.m_aGroup[1] = Group(1, 1);
    // A group with source 0 prints no terms, even though its values are 1.
    entry.m_aGroup[2] = Group(0, 1);

    CReportPage page;
    page.AddIoMapLine(entry, kKzr6100);
    // Twelve terms split into 8 + 4: C1 to C6 with I1 and I2 fill the first line, and the second
    // starts with blanks and the operator.
    EXPECT_EQ(Joined(page), "OUT2 = C1 * C2 * C3 * C4 * C5 * C6 * I1 * I2\r\n"
                            "              * I3 * I4 * I5 * I6\r\n");
}

TEST(ReportPage, ModelTextsFollowTheRelayType)
{
    EXPECT_STREQ(ReportModelText(0), "KZR6100");
    EXPECT_STREQ(ReportModelText(5), "KZR6100XSYCH");
    EXPECT_STREQ(ReportModelText(8), "KZR4300XSEV");
    // A type past the last known one falls back to the text of type 0.
    EXPECT_STREQ(ReportModelText(9), "KZR6100");
}

struct HeaderFixture : testing::Test
{
    HeaderFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // Month 2 is March, as tm_mon counts from 0. The clock reads 7 March 2026, 14:05:09, the
        // date and time that Expected spells out.
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 7;
        local.tm_hour = 14;
        local.tm_min = 5;
        local.tm_sec = 9;
        clock.SetWallClock(FromLocalTime(local));
        doc.ResetToDefaults();
        doc.m_model.m_nRelayType = kKzr6100XSEV;
        doc.m_model.m_strCatalog = "830E1432-61110";
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_strUnitName = "FEEDER 12";
        doc.m_strSerial = "4711";
        doc.m_strUnitAddress = "001";
        // The file's catalog number and version differ from the model's, so the header shows which
        // of the two it was built from.
        doc.m_fileDoc.m_astrText[kFileTextCatalog] = "737V0411-51110";
        doc.m_fileDoc.m_astrText[kFileTextFirmware] = "V5.36";
    }
    std::string Header(int nDataState)
    {
        CReportPage page;
        page.AddReportHeader("Counters", nDataState, doc);
        return Joined(page);
    }
    // The parameters are the parts that change with the data state or access mode; the serial
    // number, unit number, date and time are the same in each case.
    static std::string Expected(const std::string& strName, const std::string& strCatalog, const std::string& strAccess,
                                const std::string& strCpu, const char* pszSource)
    {
        // The literal is split after \x07 because a hex escape takes in all hex digits that
        // follow: the C of Counters would become part of it.
        std::string text = "\r\n\r\n#\x07"
                           "Counters\r\n\r\n"
                           "# Unit Name            " +
                           strName + "\r\n# CATALOG NUMBER       " + strCatalog +
                           "\r\n# Serial Number        4711\r\n"
                           "# Unit Number          001\r\n"
                           "# Access Mode          " +
                           strAccess +
                           "\r\n# Print Date           March 07, 2026\r\n"
                           "# Print Time           14:05:09\r\n"
                           "# CPU Version          " +
                           strCpu + "\r\n# Quorel Version       4.35\r\n";
        // A null source means that the header has no data source line at all.
        if (pszSource)
            text += std::string("# Data Loaded From:    ") + pszSource + "\r\n";
        return text + "\r\n\r\n";
    }

    CFakeTimeService clock;
    CQuorelDoc doc;
};

TEST_F(HeaderFixture, HeaderNamesTheUnitTheClockAndTheDataSource)
{
    doc.m_model.m_bOnLine = 1;
    EXPECT_EQ(Header(kDataFromRelay), Expected("FEEDER 12", "830E1432-61110", "ONLINE", "5.41", "Box"));
    // Relay data shown while off line is reported as defaults.
    doc.m_model.m_bOnLine = 0;
    EXPECT_EQ(Header(kDataFromRelay), Expected("FEEDER 12", "830E1432-61110", "OFFLINE", "5.41", "Default"));
    // A file's header names the model and the file's own catalog number and version.
    EXPECT_EQ(Header(kDataFromFile), Expected("KZR6100XSEV", "737V0411-51110", "OFFLINE", "V5.36", "File"));
    // Default data replaces the version with OFFLINE and one trailing blank, which the comparison
    // needs.
    EXPECT_EQ(Header(kDataDefault), Expected("FEEDER 12", "830E1432-61110", "OFFLINE", "OFFLINE ", "Default"));
    doc.m_bRemote = 1;
    // -1 is none of the data states used above: the version stays empty and the source line is
    // left out. m_bRemote gives REMOTE here while m_bOnLine is still 0.
    EXPECT_EQ(Header(-1), Expected("FEEDER 12", "830E1432-61110", "REMOTE", "", nullptr));
}

// The reports read the program's one string table, registered when the binary loads: the last of a run of
// numbers, a text with trailing blanks and a text the table shares with the windows.
TEST(ReportTexts, ComeFromTheProgramsStringTable)
{
    // ASSERT ends the test here if the module isn't registered, since the texts below are expected
    // from its table.
    ASSERT_NE(CResourceModule::Find("Quorel"), nullptr);
    // The register texts have consecutive numbers, so the first plus 31 is Register 32.
    EXPECT_EQ(LoadString(IDS_RPT_REGISTER_1 + 31), "Register 32");
    EXPECT_EQ(LoadString(IDS_RPT_ON), "On  ");
    EXPECT_EQ(LoadString(IDS_RPT_STANDARD), "Standard");
}
} // namespace
