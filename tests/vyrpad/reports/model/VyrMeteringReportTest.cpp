/*
 * Checks the tap settings report and the four metering reports: demand, load, maximum and minimum,
 * and differential. A test fills the value structures, constructs a report for a file or a
 * printer, calls one build method and reads the resulting page as text. The metering fixture
 * extends the tap fixture and adds the records and a set of facts about the unit; its helpers
 * build a report in both modes, compare the rows and return the file text. Whole pages are matched
 * with golden files, while the variants of winding, connection and voltage inputs are checked by
 * searching for single rows.
 */
#include "vyrpad/reports/model/VyrMeteringReport.h"

#include "tests/support/FakeTimeService.h"

#include "platform/TimeService.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <locale>
#include <sstream>

namespace vyr
{
namespace
{
// Serves the metering golden files as well as the tap one. The bytes are read unchanged, because
// the expected texts contain CR LF pairs that have to match exactly.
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
    // Nothing is put between the lines, so a line end appears in the text just where the report
    // stored one. Blanking for a file replaces a bell or a tab by a blank but leaves CR and LF
    // alone.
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
    // An impedance of 10 percent limits the fault current to 1 / 0.10 = 10 times the rated
    // current, which is the step from the rated currents below to the fault currents.
    v.m_dZHighLow = 10;
    v.m_nRatioHigh = 40;
    v.m_nRatioLow = 400;
    // Rated currents from the power and the voltages: 30000 / (1.732 x 115) = 150.61 on the high
    // side and 30000 / (1.732 x 13.8) = 1255.11 on the low side. They are passed as finished
    // texts, leading blanks included, so the report has to place them without computing them.
    v.m_strIH = " 150.61";
    v.m_strIT = " 0.00";
    v.m_strIL = " 1255.11";
    v.m_strIHF = " 1506.13";
    v.m_strITF = " 0.00";
    v.m_strILF = " 12551.09";
    // The currents divided by the ratios above: 150.61 / 40 = 3.77 and 1255.11 / 400 = 3.14. The
    // fault currents follow the same way, 1506.13 / 40 = 37.65 and 12551.09 / 400 = 31.38.
    v.m_strIHS = "3.77";
    v.m_strITS = " 0.00";
    v.m_strILS = " 3.14";
    v.m_strIHFS = " 37.65";
    v.m_strITFS = " 0.00";
    v.m_strILFS = " 31.38";
    // The high side's 3.77 stays as it is, while the low side's 3.14 is multiplied by the square
    // root of 3 to give 5.43. Rounded to one decimal these are the taps 3.8 and 5.4 below.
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
        // The zone is set before this conversion, so 09:30 is taken as UTC on whatever machine the
        // test runs.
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

// Builds the same report in both modes and compares the line counts. With 10 report lines a
// printer page would hold 13 + 10 + 5 = 28 lines and a file page 13 + 20 + 5 = 38, because in a
// file a line end is stored as a line of its own.
TEST_F(VyrTapReportFixture, PrintedReportHasNoLineEndsBetweenItsRows)
{
    CVyrMeteringReport printed(kVyrReportToPrinter, source);
    printed.BuildTapReport(TwoWindingTapValues());
    CVyrMeteringReport saved(kVyrReportToFile, source);
    saved.BuildTapReport(TwoWindingTapValues());
    CVyrReportPage& rows = printed.Pages().GetPage(0);
    // The header's 13 lines, the report's lines, and five blank lines in both modes.
    EXPECT_EQ(rows.GetLine(13), "Transformer Rating (MVA)");
    // Five blanks, a label padded to 30 on the right and a value padded to 20 on the left make a
    // row of 55 characters with no CR LF at its end.
    EXPECT_EQ(rows.GetLine(14), FormatReportText("     %-30s%20s", "Force-Cooled", "30.00"));
    // In a file every report line is followed by a line end; the blank lines stand once.
    EXPECT_EQ(saved.Pages().GetPage(0).GetLineCount() - 13, 2 * (rows.GetLineCount() - 13 - 5) + 5);
    // The last row belongs to the settings, whose value column is 10 wide instead of 20. On paper
    // nothing follows it.
    EXPECT_EQ(rows.GetLine(rows.GetLineCount() - 1), FormatReportText("     %-30s%10s", "Set 87H To", " 10.0"));
}

TEST_F(VyrTapReportFixture, ThreeWindingReportAddsTheTertiary)
{
    // Starts from the two-winding values and changes the tertiary's alone. The tertiary impedances
    // are left at their defaults, which is why the "High to Tertiary " row is expected with 0.00.
    CVyrTapReportValues v = TwoWindingTapValues();
    v.m_bThreeWindings = true;
    v.m_fKvTertiary = 4.16f;
    v.m_nConnTertiary = 1;
    v.m_nRatioTertiary = 600;
    v.m_str87T3 = " 4.2";
    CVyrMeteringReport report(kVyrReportToPrinter, source);
    report.BuildTapReport(v);
    // A printer page has no line ends between its report rows, so the text runs on without breaks.
    // A row is still found, since its column widths are part of the searched text.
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

// The metering windows' reports, from records filled as the relay would fill them, at 09:30:00 of 14 July 2003
// in the "C" locale (English month names, "%X" as HH:MM:SS).
struct VyrMeteringReportFixture : VyrTapReportFixture
{
    // Runs after the base constructor and so replaces its relay type and catalog number. The relay
    // type is held twice, in the source and in the facts. The tests below change it in the facts,
    // which steers the report's body, while the source stays at type 4.
    VyrMeteringReportFixture()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        source.m_nRelayType = 4; // two windings with voltage inputs
        source.m_strCatalog = "831V0402-61110";
        facts.m_nRelayType = 4;
        facts.m_bConnected = true;
        facts.m_bVoltageInputs = true;
        // The tests fill just the fields they are about and count on these calls for the others,
        // as in the current row that reads 412 followed by three zeros.
        demand.Initialize();
        load.Initialize();
        load3.Initialize();
        peaks.Initialize();
        diff.Initialize();
        diff3.Initialize();
    }

    // The report as a file holds it, and as a printer gets it (the same rows: the metering reports add their
    // line ends in both modes).
    template <class TBuild> std::string Saved(TBuild build)
    {
        // Two separate reports are built from the same records, one for each mode, so that neither
        // page holds lines of the other.
        CVyrMeteringReport saved(kVyrReportToFile, source);
        build(saved);
        CVyrMeteringReport printed(kVyrReportToPrinter, source);
        build(printed);
        CVyrReportPage& rows = printed.Pages().GetPage(0);
        CVyrReportPage& page = saved.Pages().GetPage(0);
        EXPECT_EQ(rows.GetLineCount(), page.GetLineCount());
        // The count check above does not stop the test, so the loop ends at the shorter page and
        // does not read past it when the two differ.
        for (int n = 0; n < std::min(rows.GetLineCount(), page.GetLineCount()); ++n)
            EXPECT_EQ(rows.GetLine(n), page.GetLine(n)) << "row " << n;
        return TapPageText(page);
    }
    // The lambda captures the fixture by reference, so each call reads the records and facts as
    // they stand at that moment. A test can change a field and call again for a fresh report.
    std::string Demand()
    {
        return Saved([&](CVyrMeteringReport& r) { r.BuildDemandReport(demand, facts, &LoadVyrString); });
    }
    // Both load records are handed over, and the facts decide which one is read. The three-winding
    // test puts 999 into the unused one to prove it.
    std::string Load()
    {
        return Saved([&](CVyrMeteringReport& r) { r.BuildLoadReport(load, load3, facts, &LoadVyrString); });
    }
    std::string MaxMin()
    {
        return Saved([&](CVyrMeteringReport& r) { r.BuildMaxMinReport(peaks, facts, &LoadVyrString); });
    }
    std::string Differential()
    {
        return Saved([&](CVyrMeteringReport& r) { r.BuildDifferentialReport(diff, diff3, facts); });
    }

    CVyrMeteringFacts facts;
    CVyrMeteringDemand demand;
    CVyrMeteringLoad load;
    CVyrMeteringLoad3 load3;
    CVyrPeakData peaks;
    CVyrMeteringDiff diff;
    CVyrMeteringDiff3 diff3;
};

// Date and time are cut to the size of their fields and end in a null even when the given text is
// too long.
void SetPeak(CVyrPeakData::CEntry& entry, int32_t lValue, const char* pszDate, const char* pszTime)
{
    entry.m_lValue = lValue;
    std::snprintf(entry.m_szDate, sizeof entry.m_szDate, "%s", pszDate);
    std::snprintf(entry.m_szTime, sizeof entry.m_szTime, "%s", pszTime);
}

TEST_F(VyrMeteringReportFixture, DemandReportOfAWyeUnitMatchesItsGoldenFile)
{
    demand.m_nModeWord = 0x01; // metering winding 2, wye
    const int32_t alCurrent[4] = {412, 405, 398, 7};
    // The three phases of real power come first and then their sum, followed by the same for
    // reactive power: 2710 + 2690 + 2650 = 8050 and 410 + 395 + 402 = 1207.
    const int32_t alPower[8] = {2710, 2690, 2650, 8050, 410, 395, 402, 1207};
    std::copy(std::begin(alCurrent), std::end(alCurrent), demand.m_alCurrentDemand);
    std::copy(std::begin(alPower), std::end(alPower), demand.m_alPowerDemand);
    EXPECT_EQ(Demand(), ReadTapGolden("MeteringDemandWye.txt"));
}

TEST_F(VyrMeteringReportFixture, DemandReportFollowsTheVoltageInputsAndTheConnection)
{
    // Index 3 is the three-phase kW and index 7 the three-phase kVAR, while index 0 is a phase
    // value. Its 2710 must not show up in a delta report.
    demand.m_alCurrentDemand[0] = 412;
    demand.m_alPowerDemand[3] = 8050;
    demand.m_alPowerDemand[7] = 1207;
    demand.m_alPowerDemand[0] = 2710;

    // Delta-connected: the three-phase powers alone, each on the one-value line; the last has no line end after.
    // Every other line is followed by a line end of its own, the heading by two.
    demand.m_nModeWord = 0x04;
    const std::string strDelta = Demand();
    const std::string strOneValue = std::string(58, ' ');
    EXPECT_NE(strDelta.find("WINDING 1, DELTA CONNECT VT\r\n\r\nAMPS"), std::string::npos);
    EXPECT_NE(strDelta.find("kW-3P\r\n" + strOneValue + "8050\r\n"), std::string::npos);
    EXPECT_TRUE(strDelta.ends_with("kVAR-3P\r\n" + strOneValue + "1207"));
    EXPECT_EQ(strDelta.find("2710"), std::string::npos);

    // Without voltage inputs the report ends with the current values and their line end.
    facts.m_bVoltageInputs = false;
    // The changes add up from step to step: the mode word still says delta here, and the voltage
    // inputs stay off for the last check too. Without them the powers are dropped whatever the
    // connection.
    const std::string strAmps = Demand();
    EXPECT_TRUE(strAmps.ends_with("IN\r\n                      412             0             0             0\r\n"));
    EXPECT_EQ(strAmps.find("kiloWatts"), std::string::npos);

    // A VYR6100 names its metering winding in the meter-mode heading.
    facts.m_nRelayType = 0;
    EXPECT_NE(Demand().find("METER MODE: WINDING 1\r\n"), std::string::npos);
}

TEST_F(VyrMeteringReportFixture, LoadReportInMegaUnitsMatchesItsGoldenFile)
{
    load.m_nModeWord = 0x08 | 0x01; // mega units, metering winding 2, wye
    // Gives each current its own magnitude and angle: i = 0 gives 100 at -120 degrees, i = 3 gives
    // 133 at 141 - 120 = 21 degrees.
    for (int i = 0; i < CVyrMeteringLoad::kCurrents; ++i)
        load.m_aCurrent[i] = {100 + 11 * i, (i * 47) % 360 - 120};
    const float afVolts[3] = {66.4f, 66.1f, 66.3f};
    std::copy(std::begin(afVolts), std::end(afVolts), load.m_afPhaseVoltage);
    load.m_afSequenceVoltage[0] = 66.27f;
    load.m_afSequenceVoltage[1] = 0.12f;
    const int32_t anAngles[3] = {0, -120, 120};
    std::copy(std::begin(anAngles), std::end(anAngles), load.m_anPhaseVoltageAngle);
    load.m_anSequenceVoltageAngle[1] = 87;
    // kW A-C, kVar A-C, kWHr A-C, kVarHr A-C, then kW, kVar, kWHr, kVarHr of the three phases.
    const int32_t alPower[16] = {271,   269,  265,  41,   39,  40,  12345, 12001,
                                 11999, 2500, 2480, 2490, 805, 120, 36345, 7470};
    // Unlike in the demand record, the sums stand together at the end: 271 + 269 + 265 = 805 for
    // kW, 41 + 39 + 40 = 120 for kVar, 36345 for kWHr and 7470 for kVarHr.
    std::copy(std::begin(alPower), std::end(alPower), load.m_alPower);
    load.m_fFrequency = 59.98f;
    load.m_fPowerFactor = 0.98f;
    load.m_bLeading = 1;
    const std::string strText = Load();
    EXPECT_EQ(strText, ReadTapGolden("MeteringLoadMega.txt"));
    // In mega units the stored 12345 is divided by 1000 and shown with three decimals. The label
    // and the value are separated by a tab in the stored line, which blanking for a file has
    // replaced.
    EXPECT_NE(strText.find("MegaWatt-Hours  12.345 "), std::string::npos) << "the tab is written as a blank";
}

TEST_F(VyrMeteringReportFixture, LoadReportOfAThreeWindingUnitListsEachWindingsCurrents)
{
    facts.m_nRelayType = 3;
    facts.m_bThreeWindings = true;
    facts.m_bVoltageInputs = false;
    load3.m_nModeWord = 0x02;          // metering winding 3
    // A winding has four phase entries, the three phases and the neutral, so winding 3 starts at 2
    // x 4 = 8. The sequence angles come in threes, so the same index 8 is there 2 x 3 + 2, the
    // third entry of winding 3.
    load3.m_alPhaseMagnitude[8] = 977; // winding 3 IA
    load3.m_anSequenceAngle[8] = -33;  // winding 3 I2
    load3.m_lGroundMagnitude = 55;
    load.m_aCurrent[0].m_lMagnitude = 999; // the two-winding record is not read
    // Set although no power factor line may appear: without voltage inputs the report leaves out
    // the voltages and the power factor.
    load.m_bLeading = 1;
    const std::string strText = Load();
    EXPECT_NE(strText.find("METER MODE: WINDING 3, WYE CONNECTED VT'S\r\n         IA"), std::string::npos);
    EXPECT_NE(strText.find("        WINDING 3\r\nAMPS      977      0"), std::string::npos);
    EXPECT_TRUE(strText.ends_with("      0    -33\r\n"));
    EXPECT_EQ(strText.find("999"), std::string::npos);
    EXPECT_EQ(strText.find(" 55 "), std::string::npos) << "the ground current is not listed";
    EXPECT_EQ(strText.find("VOLTS"), std::string::npos);
    EXPECT_EQ(strText.find("Power Factor"), std::string::npos);
}

TEST_F(VyrMeteringReportFixture, MaxMinReportMatchesItsGoldenFile)
{
    // The mode word of the minima decides for the maxima as well: when it is changed to delta
    // below, the phase powers vanish from both halves of the report.
    peaks.m_nMinModeWord = 0x01;
    const char* const pszDates[2] = {"07/11/2003", "07/12/2003"};
    for (int i = 0; i < CVyrPeakData::kCurrents; ++i)
    {
        SetPeak(peaks.m_aMaxCurrent[i], 500 + i, pszDates[0], "14:05");
        SetPeak(peaks.m_aMinCurrent[i], 20 + i, pszDates[1], "03:40");
    }
    // Maxima rise by 10 from 3000, so the kW-3P entry at index 3 is 3030, the value the delta
    // check looks for. Minima fall from -40, which puts negative numbers into the columns.
    for (int i = 0; i < CVyrPeakData::kPowers; ++i)
    {
        SetPeak(peaks.m_aMaxPower[i], 3000 + 10 * i, pszDates[0], "14:10");
        SetPeak(peaks.m_aMinPower[i], -40 - i, pszDates[1], "03:45");
    }
    // The minimum kVAR-3P has a date and time of its own.
    SetPeak(peaks.m_aMinPower[7], -250, "06/30/2003", "23:59");
    const std::string strText = MaxMin();
    EXPECT_EQ(strText, ReadTapGolden("MeteringMaxMin.txt"));
    EXPECT_NE(strText.find("kVAR-3P      -250      06/30/2003      23:59"), std::string::npos);

    // Delta-connected: the three-phase powers only.
    peaks.m_nMinModeWord = 0x04;
    const std::string strDelta = MaxMin();
    EXPECT_EQ(strDelta.find("kW-A(L1)"), std::string::npos);
    EXPECT_EQ(strDelta.find("kVAR-C(L3)"), std::string::npos);
    EXPECT_NE(strDelta.find("kW-3P        3030"), std::string::npos);
}

TEST_F(VyrMeteringReportFixture, DifferentialReportOfAThreeWindingUnitMatchesItsGoldenFile)
{
    facts.m_nRelayType = 3;
    facts.m_bThreeWindings = true;
    facts.m_bVoltageInputs = false;
    const float afOperate[3] = {0.12f, 0.08f, 0.1f};
    const float afTap[3] = {3.77f, 5.43f, 2.1f};
    std::copy(std::begin(afOperate), std::end(afOperate), diff3.m_afOperate);
    std::copy(std::begin(afTap), std::end(afTap), diff3.m_afTap);
    for (int i = 0; i < CVyrMeteringDiff3::kRestraints; ++i)
    {
        diff3.m_afRestraintMagnitude[i] = 0.5f + 0.25f * static_cast<float>(i);
        diff3.m_anRestraintAngle[i] = i * 40 - 120;
    }
    // By winding, then by order (2nd, 5th, all), then by phase.
    for (int i = 0; i < CVyrMeteringDiff3::kHarmonics; ++i)
        diff3.m_afHarmonic[i] = 0.1f * static_cast<float>(i + 1);
    // Both differential records reach the report, and 9.99 in the one for two windings would show
    // in the golden comparison if it were read.
    diff.m_afOperate[0] = 9.99f; // the two-winding record is not read
    const std::string strText = Differential();
    // A harmonics row shows one order and phase for the three windings side by side, nine entries
    // apart. Phase B of the 5th is entry 4 within a winding, so the row takes entries 4, 13 and
    // 22, filled with 0.1 x 5 = 0.5, 0.1 x 14 = 1.4 and 0.1 x 23 = 2.3.
    EXPECT_EQ(strText, ReadTapGolden("MeteringDifferential3.txt"));
    // Winding 2's 5th harmonic of phase B.
    EXPECT_NE(strText.find("        5th B     0.5         1.4         2.3\r\n"), std::string::npos);
}

TEST_F(VyrMeteringReportFixture, DifferentialReportOfATwoWindingUnitMatchesItsGoldenFile)
{
    facts.m_bVoltageInputs = false;
    facts.m_nRelayType = 2;
    diff.m_afOperate[2] = 0.31f;
    diff.m_afTap[0] = 3.77f;
    diff.m_afTap[1] = 5.43f;
    // Magnitude and angle sit together in one entry here, while the three-winding record keeps
    // them in separate arrays. Its harmonics are likewise one flat array, where this record has a
    // row for each winding.
    diff.m_aRestraint[4] = {1.25f, -118};
    diff.m_aafHarmonic[1][4] = 12.5f; // 5th harmonic of winding 2 phase B
    // The counterpart of the check above: this time the three-winding record holds the value that
    // must not be read.
    diff3.m_afTap[2] = 9.99f;
    const std::string strText = Differential();
    EXPECT_EQ(strText, ReadTapGolden("MeteringDifferential2.txt"));
    EXPECT_EQ(strText.find("Wdg-3 tap"), std::string::npos);
    EXPECT_EQ(strText.find("WDG-3"), std::string::npos);
    EXPECT_NE(strText.find("        IOperateC      0.31\r\n"), std::string::npos);
    // The row goes on with blanks after the second value, so they are part of the expected text.
    EXPECT_NE(strText.find("        5th B     0.0         12.5       \r\n"), std::string::npos);
}
} // namespace
} // namespace vyr
