/*
 * Checks the text of the metering reports: load values, demand, demand peaks and power quality. A
 * fixture sets a fixed clock, fills a document and the records, and hands the document pointers to
 * the demand, peak and power quality records; the load record goes straight to the report. Tests
 * change a field and then build a new report through Lines, Text, Body or ExpectGolden, so a
 * change shows in the next call. Some compare whole stored lines, others search the joined text or
 * match it with a golden file byte for byte.
 */
#include "quorel/reports/model/MeteringReport.h"

#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using testing::Contains;

// Binary mode keeps each "\r\n" as it stands in the file. A file that can't be opened gives an
// empty string, which ExpectGolden reports separately.
std::string ReadGoldenFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void SetStamp(CPeakEntry& entry, int32_t lValue, const char* pszDate, const char* pszTime)
{
    entry.m_Value = lValue;
    // strncpy also fills the rest of the field with zero bytes, so a shorter text leaves nothing
    // of an older one behind.
    std::strncpy(entry.m_Date, pszDate, sizeof entry.m_Date);
    std::strncpy(entry.m_Time, pszTime, sizeof entry.m_Time);
}

// A KZR6100X on line, its report printed at a fixed time, with a load record and the windows' copies.
struct MeteringReportFixture : testing::Test
{
    MeteringReportFixture()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // The zone is already UTC here, so these local fields give the same instant on any
        // machine. tm_year counts from 1900 and tm_mon from 0: month 11 is December, which makes
        // the clock 14 December 2026, 09:30:00.
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 14;
        local.tm_hour = 9;
        local.tm_min = 30;
        clock.SetWallClock(FromLocalTime(local));
        doc.ResetToDefaults();
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 2;
        doc.m_model.m_fFirmware = 5.41f;
        doc.m_model.m_strCatalog = "930E0212-61110";
        doc.m_strSerial = "12345";
        doc.m_strUnitAddress = "001";
        doc.m_strUnitName = "FEEDER 7";
        doc.m_config.m_alConfig[CConfig::kVtConnection] = 0;

        // The two arrays pair by position, so a new current needs its place in both: the fifth
        // amount, 0, goes to m_I0. The loop takes its length from amps alone.
        int32_t* const currents[] = {&load.m_IA, &load.m_IB, &load.m_IC, &load.m_IN,
                                     &load.m_I0, &load.m_I1, &load.m_I2};
        const int32_t amps[] = {100, 101, 102, 5, 0, 100, 1};
        for (size_t n = 0; n < std::size(amps); ++n)
            *currents[n] = amps[n];
        load.m_IBAngle = 240;
        load.m_ICAngle = 120;
        load.m_kVAN = load.m_kVBN = load.m_kVCN = 7.2f;
        load.m_kVANAngle = 0;
        load.m_kVBNAngle = 240;
        load.m_kVCNAngle = 120;
        load.m_3kV0 = 0.05f;
        load.m_kV1 = 7.19f;
        load.m_kV2 = 0.02f;
        // Totals are set by hand, not summed: 2100 is 3 x 700, but m_kVAR3P is -3 although only
        // phase A gets a kVAR value here.
        load.m_kWA = load.m_kWB = load.m_kWC = 700;
        load.m_kW3P = 2100;
        load.m_kVARA = -1;
        load.m_kVAR3P = -3;
        load.m_kWHr3P = 12345;
        load.m_kVARHr3P = 678;
        load.m_Frequency = 60.0f;
        load.m_PowerFactor = 0.95f;
        load.m_Leading = 0;

        demand.m_IA = 98;
        demand.m_IB = 99;
        demand.m_IC = 97;
        demand.m_IN = 3;
        demand.m_kWA = 690;
        demand.m_kW3P = 2070;
        demand.m_kVAR3P = -30;

        // Each peak gets its own number, so a printed value tells its record and entry: 504 is
        // entry 4 of the maximum, 14 is entry 4 of the minimum. The date and time are the same for
        // all.
        for (CPeakData* peaks : {&maximum, &minimum})
            for (int r = 0; r < CPeakData::kPeaks; ++r)
                SetStamp(peaks->m_Peak[r], (peaks == &maximum ? 500 : 10) + r, "03/05/2003", "13:45");

        // Copies the eleven date characters without a terminating null; the expected row has the
        // time right behind them.
        std::memcpy(pqm.m_SwellWorst[0].m_Date, "05-Mar-2003", 11);
        std::strcpy(pqm.m_SwellWorst[0].m_Time, "14:15:16");
        pqm.m_SwellCount[0] = 3;
        pqm.m_SwellCount[1] = 2;
        pqm.m_SwellCount[2] = 1;
        CPQMWorstCase& worst = pqm.m_SwellWorst[0];
        worst.m_Duration = 12;
        // These five values are multiples of 256, so their low byte is zero: one cut to a single
        // byte would print as 0 and fail the row test.
        worst.m_EventClass = 256;
        worst.m_OperType = 512;
        worst.m_PreEvCurrent = 768;
        worst.m_PreEvQuant = 1024;
        worst.m_PostEvQuant = 1280;
        doc.m_apMonitorData[CQuorelDoc::kDemandCopy] = &demand;
        doc.m_apMonitorData[CQuorelDoc::kMaxPeakCopy] = &maximum;
        doc.m_apMonitorData[CQuorelDoc::kMinPeakCopy] = &minimum;
        doc.m_apMonitorData[CQuorelDoc::kPQMCopy] = &pqm;
    }
    // Members are destroyed in reverse order of declaration, so the records go before doc.
    // Clearing the pointers first keeps doc from holding addresses of destroyed records.
    ~MeteringReportFixture() override { doc.m_apMonitorData = {}; }

    // Copies the lines of the first page only. A report without a page gives an empty list, and
    // GetPage(0) is not called then.
    std::vector<std::string> Lines(int nKind)
    {
        CMeteringReport report(doc, nKind, &load);
        std::vector<std::string> lines;
        if (report.HasPage())
            for (int n = 0; n < report.GetPages().GetPage(0).GetLineCount(); ++n)
                lines.push_back(report.GetPages().GetPage(0).GetLine(n));
        return lines;
    }
    std::string Text(int nKind)
    {
        std::string text;
        for (const std::string& line : Lines(nKind))
            text += line;
        return text;
    }
    // The text after the report header.
    std::string Body(int nKind)
    {
        const std::string text = Text(nKind);
        // The last header line is followed by two blank lines, which makes three line ends in a
        // row; adding 6 skips them. Without a data source line the whole text comes back.
        const size_t at = text.find("# Data Loaded From:");
        return at == std::string::npos ? text : text.substr(text.find("\r\n\r\n\r\n", at) + 6);
    }
    void ExpectGolden(int nKind, const char* pszFixture)
    {
        const std::string expected = ReadGoldenFile(std::filesystem::path(QUOREL_TEST_DATA) / pszFixture);
        const std::string actual = Text(nKind);
        // A missing fixture reads as empty, so it shows up here under its own name. EXPECT lets
        // the test go on, so one run compares all the kinds.
        EXPECT_FALSE(expected.empty()) << pszFixture;
        EXPECT_EQ(actual, expected) << pszFixture;
        if (actual != expected)
        {
            // On a mismatch the actual text is saved under the fixture's name, ready to be
            // compared with it.
            std::filesystem::create_directories(QUOREL_TEST_ARTIFACTS);
            std::ofstream(std::filesystem::path(QUOREL_TEST_ARTIFACTS) / pszFixture, std::ios::binary) << actual;
        }
    }

    // Declared first, so the fake clock exists before doc is built and outlives it.
    CFakeTimeService clock;
    CQuorelDoc doc;
    CMeteringLoad load;
    CMeteringDemand demand;
    CPeakData maximum, minimum;
    CPQMMonitorValues pqm;
};

TEST_F(MeteringReportFixture, EachKindAsAFileHoldsIt)
{
    ExpectGolden(kMeteringLoadValues, "MeteringLoadValues.txt");
    ExpectGolden(kMeteringDemand, "MeteringDemand.txt");
    ExpectGolden(kMeteringMaxMinDemand, "MeteringMaxMinDemand.txt");
    ExpectGolden(kMeteringPowerQuality, "MeteringPowerQuality.txt");
}

TEST_F(MeteringReportFixture, LoadValuesLinesReadAsTheRelayGaveThem)
{
    // Contains matches whole stored lines, and a stored line need not carry its line end: the AMPS
    // line has none, the data source line has "\r\n".
    const std::vector<std::string> lines = Lines(kMeteringLoadValues);
    EXPECT_THAT(lines, Contains("# Load Values\r\n\r\n").Times(0)) << "the title line holds the bell character";
    EXPECT_THAT(lines, Contains("#\aLoad Values\r\n\r\n"));
    EXPECT_THAT(lines, Contains("AMPS    100     101     102      5      0     100      1"));
    EXPECT_THAT(lines, Contains("  Frequency      60.00  Hz"));
    EXPECT_THAT(lines, Contains("  Power Factor   0.95  Lagging"));
    EXPECT_THAT(lines, Contains("# Data Loaded From:    Box\r\n"));
    load.m_Leading = 1;
    EXPECT_THAT(Lines(kMeteringLoadValues), Contains("  Power Factor   0.95  Leading"));
}

TEST_F(MeteringReportFixture, ADeltaLoadPrintsOneValuePerPowerLineInTheThreePhaseColumn)
{
    load.m_Flags = CMeteringLoad::kDeltaConnected;
    const std::vector<std::string> lines = Lines(kMeteringLoadValues);
    EXPECT_THAT(lines, Contains("Load Values (Delta Connected)"));
    // As the whole line must match, the 700 of each phase can't appear in it: only the total 2100
    // from m_kW3P follows the label. Tabs in the kVAR lines count as characters too.
    EXPECT_THAT(lines, Contains("kiloWatts" + std::string(51, ' ') + "2100 "));
    EXPECT_THAT(lines, Contains("kiloWatt-Hours" + std::string(48, ' ') + "12345 "));
    EXPECT_THAT(lines, Contains("kiloVARs\t" + std::string(56, ' ') + " -3 "));
    EXPECT_THAT(lines, Contains("kiloVAR-Hours\t" + std::string(46, ' ') + "678 "));
}

// The voltage block by firmware, VT connection and relay type: its column line, or none.
TEST_F(MeteringReportFixture, TheVoltageBlockFollowsFirmwareConnectionAndRelayType)
{
    // kFormB adds kVbus to the columns of kFormA, kFormC adds 3kV0, and kFormD has both. The
    // fixture sets no bus voltage, so that column is expected as 0.00.
    const std::string kFormA = "        kVAN   kVBN   kVCN   kV1   kV2  \t\t\t";
    const std::string kFormB = "        kVAN   kVBN   kVCN   kVbus   kV1   kV2  \t\t\t";
    const std::string kFormC = "        kVAN   kVBN   kVCN   3kV0   kV1    kV2  \t\t\t";
    const std::string kFormD = "        kVAN   kVBN   kVCN   3kV0   kV1    kV2   kVbus";
    struct CRow
    {
        float m_fFirmware;
        int m_nVT;
        int m_nType;
        std::string m_strColumns; // empty: no voltage lines
        std::string m_strVolts;
    };
    // Each row sets all three inputs, so the rows don't depend on their order. With firmware 4.1
    // and connection 3, relay type 4 gets kFormB while type 2 gets no voltage block.
    const CRow rows[] = {
        {4.0f, 0, 4, kFormB, "VOLTS   7.20   7.20   7.20   0.00   7.19   0.02"},
        {4.0f, 0, 2, kFormA, "VOLTS   7.20   7.20   7.20   7.19   0.02  "},
        {4.1f, 1, 5, kFormD, "VOLTS   7.20   7.20   7.20   0.05   7.19   0.02   0.00"},
        {4.1f, 0, 2, kFormC, "VOLTS   7.20   7.20   7.20   0.05   7.19   0.02"},
        {4.1f, 3, 4, kFormB, "VOLTS   7.20   7.20   7.20   0.00   7.19   0.02"},
        {4.1f, 3, 2, "", ""},
        {5.41f, 6, 5, kFormB, "VOLTS   7.20   7.20   7.20   0.00   7.19   0.02"},
        {5.41f, -1, 2, kFormA, "VOLTS   7.20   7.20   7.20   7.19   0.02"},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "firmware " << row.m_fFirmware << " VT " << row.m_nVT << " type "
                                        << row.m_nType);
        doc.m_model.m_fFirmware = row.m_fFirmware;
        doc.m_model.m_nRelayType = row.m_nType;
        doc.m_config.m_alConfig[CConfig::kVtConnection] = row.m_nVT;
        const std::string body = Body(kMeteringLoadValues);
        if (row.m_strColumns.empty())
        {
            EXPECT_EQ(body.find("VOLTS"), std::string::npos);
            EXPECT_EQ(body.find("kVAN"), std::string::npos);
            continue;
        }
        // Searching on to DEGREES pins the trailing blanks as well: under kFormA the values end in
        // two blanks for firmware 4.0 and in none for 5.41.
        EXPECT_NE(body.find("\r\n" + row.m_strColumns + "\r\n" + row.m_strVolts + "\r\nDEGREES\t"), std::string::npos);
    }
}

TEST_F(MeteringReportFixture, ASavedDemandReportEndsWithTheLastKvarValue)
{
    const std::string body = Body(kMeteringDemand);
    const std::string kLast = "                 0          0          0         -30";
    // Comparing the tail of the text also shows that no line end follows the last value.
    EXPECT_EQ(body.substr(body.size() - kLast.size()), kLast);
    demand.m_Flags = CMeteringDemand::kDeltaConnected;
    const std::string delta = Body(kMeteringDemand);
    // 43 blanks and the three characters of -30 make the 46 taken from the end, so the delta line
    // has no phase values.
    EXPECT_EQ(delta.substr(delta.size() - 46), std::string(43, ' ') + "-30");
    EXPECT_NE(delta.find("\r\n" + std::string(43, ' ') + "2070\r\n"), std::string::npos);
}

TEST_F(MeteringReportFixture, PerPhaseDemandPeaksFollowEachRecordsWiringUnlessTheRelayIsCurrentOnly)
{
    maximum.m_Flags = 1; // delta-connected
    std::string body = Body(kMeteringMaxMinDemand);
    EXPECT_NE(body.find("Max/Min Demand Values (Delta Connected)"), std::string::npos);
    EXPECT_EQ(body.find("kW-A(L1)    504"), std::string::npos) << "left out of the delta maximum";
    EXPECT_NE(body.find("kW-A(L1)     14      03/05/2003      13:45"), std::string::npos) << "the wye minimum";
    // The three-phase peak is entry 7, 500 + 7, and stays in the delta maximum.
    EXPECT_NE(body.find("kW-3P       507      03/05/2003      13:45"), std::string::npos);
    // The maximum is still flagged as delta, but with this catalog number its phase lines are
    // printed: 504 is back.
    doc.m_model.m_strCatalog = "737V0411-51110";
    body = Body(kMeteringMaxMinDemand);
    EXPECT_NE(body.find("kW-A(L1)    504      03/05/2003      13:45"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 5), "13:45") << "the last entry has no line end";
}

TEST_F(MeteringReportFixture, PowerQualityPrintsTheInstantaneousSwellRecord)
{
    const std::vector<std::string> lines = Lines(kMeteringPowerQuality);
    EXPECT_THAT(lines, Contains("Counter Instanteneous:  3"));
    // The numbers follow the order in which the fixture sets them, from the duration 12 to 1280,
    // and no blank parts the date from the time.
    EXPECT_THAT(lines, Contains("         05-Mar-200314:15:16  12   256  512      768     1024      1280  "));
}

TEST_F(MeteringReportFixture, ASectionWithoutItsRecordGivesNoPage)
{
    CMeteringReport noLoad(doc, kMeteringLoadValues);
    EXPECT_FALSE(noLoad.HasPage());
    CMeteringReport outside(doc, 9);
    EXPECT_FALSE(outside.HasPage()) << "an unknown kind is the load values, which need the window's record";
    // The load record is still passed below, but these kinds take their records from the document,
    // so it gives them no page.
    doc.m_apMonitorData = {};
    for (int nKind : {kMeteringDemand, kMeteringMaxMinDemand, kMeteringPowerQuality})
        EXPECT_FALSE(CMeteringReport(doc, nKind, &load).HasPage()) << nKind;
    EXPECT_TRUE(CMeteringReport(doc, 7, &load).HasPage()) << "the load values";
}
} // namespace
