/*
 * Lays out the metering reports of the relay on a single page: tap settings, demand, load, maximum
 * and minimum demand, and differential values. The constructor creates the page, one Build method
 * fills it from records the caller has already read, and Pages hands it over for output. The relay
 * facts and the record's mode word steer the layout: the winding count, the connection and whether
 * there are voltage inputs decide which lines appear. Fixed-width formats keep the columns under
 * their titles, so a title and its value format have to be changed together.
 */
#include "VyrMeteringReport.h"

#include "resources/vyrpad/Resource.h"
#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/monitor/model/MeteringHeading.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"

#include <cstring>

namespace vyr
{
namespace
{
// The reports' titles in the plug-in's string table.
enum EVyrMeteringTitle : unsigned
{
    // These numbers are the keys LoadVyrString looks up, so they have to agree with the string
    // table.
    IDS_RPT_LOAD_VALUES = 32805,
    IDS_RPT_DEMAND_VALUES = 32806,
    IDS_RPT_DIFFERENTIAL_VALUES = 32807,
    IDS_RPT_TAP_SETTINGS = 32816,
    IDS_RPT_MAX_MIN_DEMAND = 59151,
};

// A date or time text of a peak entry, up to its terminator and within its field.
template <size_t N> std::string MeteringEntryText(const char (&field)[N])
{
    // The length is capped at the field size, so a text that fills its field without a terminator
    // does not run into the next member.
    return std::string(field, strnlen(field, N));
}
} // namespace

// The raw pointer is taken from m_page, so m_page must be declared before m_pPage in the class:
// members are initialized in declaration order, not in the order written here.
CVyrMeteringReport::CVyrMeteringReport(int nMode, const CVyrReportSource& source)
    : m_nMode(nMode), m_source(source), m_page(std::make_unique<CVyrReportPage>()), m_pPage(m_page.get())
{
}

CVyrReportPageList& CVyrMeteringReport::Pages()
{
    // Only the first call moves the page into the list. After that m_page is null, so later calls
    // return the same list without adding a second page.
    if (m_page)
        m_pages.AddPage(std::move(m_page));
    return m_pages;
}

// File mode puts an extra line break after the text, while a printed report gets the text alone.
// The tap report uses this for its lines; the other reports use AddMeteringLine.
void CVyrMeteringReport::AddLine(const std::string& strText)
{
    m_pPage->AddLine(strText);
    if (m_nMode == kVyrReportToFile)
        m_pPage->AddLine("\r\n");
}

// Unlike AddLine, this adds the blank line in both modes, so the metering reports are spaced alike
// on paper and in a file.
void CVyrMeteringReport::AddMeteringLine(const std::string& strText)
{
    m_pPage->AddLine(strText);
    m_pPage->AddBlankLine();
}

void CVyrMeteringReport::AddTitle(const std::string& strTitle, int nDataState)
{
    m_pPage->AddReportHeader(strTitle, nDataState, m_source);
}

// Writes the transformer data, the calculated currents and the resulting tap settings in that
// order. It needs no relay facts: the winding count comes with the values, and the header is given
// kVyrReportNoSource where the other reports pass kVyrReportFromRelay.
void CVyrMeteringReport::BuildTapReport(const CVyrTapReportValues& v)
{
    AddTitle(LoadVyrString(IDS_RPT_TAP_SETTINGS), kVyrReportNoSource);
    // Goes straight to the page, because AddLine would add a second break in file mode.
    const auto blank = [this]() { m_pPage->AddLine("\r\n"); };
    // Five blanks, a label of 30 and a number of 20 make a line of 55 characters with the decimals
    // aligned. For 25.0 the number field holds 15 blanks and 25.00.
    const auto value = [this](const char* pszLabel, double d)
    { AddLine(FormatReportText("     %-30s%20.2f", pszLabel, d)); };
    // The same widths as for the numbers, so words such as Wye end in the same column.
    const auto text = [this](const char* pszLabel, const std::string& str)
    { AddLine(FormatReportText("     %-30s%20s", pszLabel, str.c_str())); };
    // Code 1 is Wye; any other code, 0 included, prints as Delta.
    const auto connection = [](int n) { return std::string(n == 1 ? "Wye" : "Delta"); };
    const bool b3 = v.m_bThreeWindings;

    AddLine("Transformer Rating (MVA)");
    value("Force-Cooled", v.m_fMvaForceCooled);
    value("Self-Cooled", v.m_fMvaSelfCooled);
    AddLine("Transformer Voltage (kV)");
    value("High Side", v.m_fKvHigh);
    // Here and in the connection block the tertiary side stands between the high and the low side
    // and is left out for two windings.
    if (b3)
        value("Tertiary Side", v.m_fKvTertiary);
    value("Low Side", v.m_fKvLow);
    AddLine("Transformer Connection");
    text("High Side", connection(v.m_nConnHigh));
    if (b3)
        text("Tertiary Side", connection(v.m_nConnTertiary));
    text("Low Side", connection(v.m_nConnLow));
    AddLine("Percent Winding Impedance");
    value("High to Low(%)", v.m_dZHighLow);
    // The two pairs that involve the tertiary winding exist only with three windings; High to Low
    // applies to both kinds of unit.
    if (b3)
    {
        value("High to Tertiary ", v.m_dZHighTertiary);
        value("Tertiary To Low", v.m_dZTertiaryLow);
    }
    AddLine("Percent Impedance Base (MVA)");
    value("High to Low(%)", v.m_dBaseHighLow);
    if (b3)
    {
        value("High to Tertiary ", v.m_dBaseHighTertiary);
        value("Tertiary To Low", v.m_dBaseTertiaryLow);
    }

    // Titles and results share their right edges. In the first table the IH title ends at 5 + 20 +
    // 10 = 35 characters, and the result below it at 5 + 30 = 35.
    const auto titles = [this](const char* pszFormat, const char* a, const char* b, const char* c, const char* d)
    { AddLine(FormatReportText(pszFormat, a, b, c, d)); };
    const auto results = [this](const char* pszFormat, const std::string& a, const std::string& b, const std::string& c)
    { AddLine(FormatReportText(pszFormat, a.c_str(), b.c_str(), c.c_str())); };
    blank();
    AddLine(FormatReportText("%40s", "Calculation"));
    titles("     %-20s%10s%10s%10s", "Maximum Load", "IH", "IT", "IL");
    results("     %30s%10s%10s", v.m_strIH, v.m_strIT, v.m_strIL);
    titles("     %-20s%10s%10s%10s", "Maximum Through Fault", "IHF", "ITF", "ILF");
    results("     %30s%10s%10s", v.m_strIHF, v.m_strITF, v.m_strILF);
    blank();
    blank();

    AddLine("Phase CT Ratio");
    AddLine(FormatReportText("     %-30s%20.2ld", "High Side", v.m_nRatioHigh));
    if (b3)
        AddLine(FormatReportText("     %-30s%20ld", "Tertiary Side", v.m_nRatioTertiary));
    AddLine(FormatReportText("     %-30s%20ld", "Low Side", v.m_nRatioLow));
    AddLine("Phase CT Connection");
    // With three windings the connection texts are fixed and the stored connection codes are not
    // consulted. The low side is winding 2 and the tertiary side winding 3, so the numbers do not
    // follow the printed order.
    if (b3)
    {
        text("High Side", "Wye-Wdg 1");
        text("Tertiary Side", "Wye-Wdg 3");
        text("Low Side", "Wye-Wdg 2");
    }
    else
    {
        // Codes 0, 1 and 3 are tested by name; 2 and any unexpected code fall through to Delta-Wdg
        // 1.
        const char* pszHigh = v.m_nCtHigh == 0   ? "Wye-Wdg 1"
                              : v.m_nCtHigh == 1 ? "Wye-Wdg 2"
                              : v.m_nCtHigh == 3 ? "Delta-Wdg 2"
                                                 : "Delta-Wdg 1";
        text("High Side", pszHigh);
        text("Low Side", v.m_nCtLow == 1 ? "Delta-Wdg 2" : "Wye-Wdg 2");
    }

    blank();
    AddLine(FormatReportText("%40s", "Calculation"));
    // The columns of this table are 11 wide, so the result line begins with six blanks: 5 + 20 +
    // 11 and 6 + 30 both end at 36.
    titles("     %-20s%11s%11s%11s", "Maximum Load CT", "IHS", "ITS", "ILS");
    results("      %30s%11s%11s", v.m_strIHS, v.m_strITS, v.m_strILS);
    titles("     %-20s%11s%11s%11s", "Maximum Through Fault", "IHFS", "ITFS", "ILFS");
    results("      %30s%11s%11s", v.m_strIHFS, v.m_strITFS, v.m_strILFS);
    titles("     %-20s%9s%11s%11s", "Apparent Relay Currents", "IHAR", "ITAR", "ILAR");
    results("      %30s%11s%11s", v.m_strIHAR, v.m_strITAR, v.m_strILAR);
    blank();

    // The tap settings use a narrower value field of 10, so they end at column 45 and not at 55.
    const auto tap = [this](const char* pszLabel, const std::string& str)
    { AddLine(FormatReportText("     %-30s%10s", pszLabel, str.c_str())); };
    tap("Set 87T-1 To", v.m_str87T1);
    tap("Set 87T-2 To", v.m_str87T2);
    if (b3)
        tap("Set 87T-3 To", v.m_str87T3);
    tap("Set 87H To", v.m_str87H);
}
} // namespace vyr

namespace vyr
{
// Writes the current demands and, for units with voltage inputs, the power demands. The mode word
// of the demand record supplies both the winding named in the heading and the connection that
// shapes the power lines.
void CVyrMeteringReport::BuildDemandReport(const CVyrMeteringDemand& demand, const CVyrMeteringFacts& facts,
                                           const CVyrReportTexts& texts)
{
    AddTitle(LoadVyrString(IDS_RPT_DEMAND_VALUES), kVyrReportFromRelay);
    m_pPage->AddBlankLine();
    const int nWinding = MeteringWinding(demand.m_nModeWord, facts.m_bConnected, facts.m_bThreeWindings);
    const bool bDelta = IsDeltaConnected(demand.m_nModeWord);
    // Relay type 0 gets its own heading whatever the connection; for other types the connection
    // chooses between the delta and the wye heading.
    const unsigned nHeading =
        facts.m_nRelayType == 0 ? IDS_HEADING_METER_DEMAND : (bDelta ? IDS_HEADING_DELTA : IDS_HEADING_WYE);
    m_pPage->AddLine(FormatHeading(texts, nHeading, nWinding));
    m_pPage->AddBlankLine();
    m_pPage->AddBlankLine();

    // The width of 2 is a minimum: a longer number is printed in full and pushes the columns after
    // it to the right.
    const char* const pszFourValues = "                      %2d            %2d            %2d            %2d";
    // Used for delta connection, where the phase powers are left out and the three-phase figure
    // stands alone towards the right.
    const char* const pszOneValue = "                                                          %2d";
    const int32_t* I = demand.m_alCurrentDemand;
    AddMeteringLine("AMPS                IA(L1)         IB(L2)         IC(L3)         IN");
    AddMeteringLine(FormatReportText(pszFourValues, I[0], I[1], I[2], I[3]));
    // Without voltage inputs there is no power to show, so the report ends after the currents.
    if (!facts.m_bVoltageInputs)
        return;
    // The power demands: kW A, B, C, 3P, then kVAR A, B, C, 3P.
    const int32_t* P = demand.m_alPowerDemand;
    AddMeteringLine("kiloWatts           kW-A(L1)       kW-B(L2)       kW-C(L3)       kW-3P");
    AddMeteringLine(bDelta ? FormatReportText(pszOneValue, P[3])
                           : FormatReportText(pszFourValues, P[0], P[1], P[2], P[3]));
    AddMeteringLine("kiloVARs            kVAR-A(L1)     kVAR-B(L2)     kVAR-C(L3)     kVAR-3P");
    // This is the last line of the report, so it goes to the page directly and no blank line
    // follows it. P[7] is the three-phase value behind the kVAR of the phases.
    m_pPage->AddLine(bDelta ? FormatReportText(pszOneValue, P[7])
                            : FormatReportText("                      %2d            %2d             %2d           %2d",
                                               P[4], P[5], P[6], P[7]));
}

// Two records feed this report. On a three-winding unit the currents and the mode word come from
// load3, but voltages, powers, frequency and power factor are read from load in both cases, so
// load must be filled even then.
void CVyrMeteringReport::BuildLoadReport(const CVyrMeteringLoad& load, const CVyrMeteringLoad3& load3,
                                         const CVyrMeteringFacts& facts, const CVyrReportTexts& texts)
{
    AddTitle(LoadVyrString(IDS_RPT_LOAD_VALUES), kVyrReportFromRelay);
    const bool b3 = facts.m_bThreeWindings;
    // The mode word has to come from the same record as the currents, since it decides the
    // winding, the heading and later the energy units.
    const int32_t nModeWord = b3 ? load3.m_nModeWord : load.m_nModeWord;
    const int nWinding = MeteringWinding(nModeWord, facts.m_bConnected, b3);
    const unsigned nHeading = facts.m_nRelayType == 0       ? IDS_HEADING_METER_LOAD
                              : IsDeltaConnected(nModeWord) ? IDS_HEADING_METER_DELTA
                                                            : IDS_HEADING_METER_WYE;
    AddMeteringLine(FormatHeading(texts, nHeading, nWinding));
    AddMeteringLine("         IA     IB     IC     IN     I0     I1     I2");
    // Both record layouts are first copied into two plain arrays of seven, so the print formats
    // below are the same for either kind of unit.
    for (int w = 0; w < (b3 ? 3 : 2); ++w)
    {
        // IA, IB, IC, IN, then I0, I1, I2 of the winding.
        long alMagnitude[7] = {};
        long alAngle[7] = {};
        for (int i = 0; i < 7; ++i)
        {
            if (!b3)
            {
                // The two-winding record keeps seven currents per winding in the printed order:
                // winding 2 starts at entry 7.
                alMagnitude[i] = load.m_aCurrent[w * 7 + i].m_lMagnitude;
                alAngle[i] = load.m_aCurrent[w * 7 + i].m_nAngle;
            }
            else if (i < 4)
            {
                // In the three-winding record the phase and neutral values are stored four to a
                // winding, so winding 3 covers entries 8 to 11.
                alMagnitude[i] = load3.m_alPhaseMagnitude[w * 4 + i];
                alAngle[i] = load3.m_anPhaseAngle[w * 4 + i];
            }
            else
            {
                // The sequence values sit in arrays of their own, three to a winding, and i runs
                // from 4 to 6 here. For winding 3, i = 4 reads entry 2 * 3 + 4 - 4 = 6 and i = 6
                // reads entry 8.
                alMagnitude[i] = load3.m_alSequenceMagnitude[w * 3 + i - 4];
                alAngle[i] = load3.m_anSequenceAngle[w * 3 + i - 4];
            }
        }
        const long* m = alMagnitude;
        const long* a = alAngle;
        AddMeteringLine(FormatReportText("        WINDING %d", w + 1));
        AddMeteringLine(FormatReportText("AMPS     %4ld   %4ld   %4ld   %4ld   %4ld   %4ld   %4ld", m[0], m[1], m[2],
                                         m[3], m[4], m[5], m[6]));
        AddMeteringLine(FormatReportText("DEGREES  %3ld    %3ld    %3ld    %3ld    %3ld    %3ld    %3ld", a[0], a[1],
                                         a[2], a[3], a[4], a[5], a[6]));
    }
    // Everything below depends on voltage, including the frequency and the power factor, so a unit
    // without voltage inputs stops at its currents.
    if (!facts.m_bVoltageInputs)
        return;

    const auto d = [](float f) { return static_cast<double>(f); };
    const float* kV = load.m_afPhaseVoltage;
    const float* kVs = load.m_afSequenceVoltage;
    const int32_t* aV = load.m_anPhaseVoltageAngle;
    const int32_t* aVs = load.m_anSequenceVoltageAngle;
    AddMeteringLine("        kVAN    kVBN    kVCN    kV1    kV2  \t\t\t");
    AddMeteringLine(FormatReportText("VOLTS   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f", d(kV[0]), d(kV[1]), d(kV[2]),
                                     d(kVs[0]), d(kVs[1])));
    AddMeteringLine(FormatReportText("DEGREES  %3ld     %3ld     %3ld     %3ld     %3ld", long{aV[0]}, long{aV[1]},
                                     long{aV[2]}, long{aVs[0]}, long{aVs[1]}));
    // The record's powers: kW A, B, C, kVar A, B, C, kWHr A, B, C, kVarHr A, B, C, then the three-phase kW,
    // kVar, kWHr and kVarHr.
    const int32_t* p = load.m_alPower;
    // Each group takes three neighbouring phase values and then its total from the end of the
    // record. The phase groups start at 0, 3, 6 and 9, and their totals are entries 12 to 15 in
    // the same order.
    const long alWatts[4] = {p[0], p[1], p[2], p[12]};
    const long alVars[4] = {p[3], p[4], p[5], p[13]};
    const long alWattHours[4] = {p[6], p[7], p[8], p[14]};
    const long alVarHours[4] = {p[9], p[10], p[11], p[15]};
    // The mode word chooses the unit of the energy lines only; kW and kVar are printed the same
    // way in both cases.
    const bool bMega = ShowsMegaUnits(nModeWord);
    AddMeteringLine("                kW-A       kW-B       kW-C       kW-3P  \t\t\t");
    AddMeteringLine("kiloWatts\t" + FormatReportText("      %3ld        %3ld        %3ld        %3ld ", alWatts[0],
                                                     alWatts[1], alWatts[2], alWatts[3]));
    if (bMega)
    {
        AddMeteringLine("                MWHr-A     MWHr-B     MWHr-C     MWHr-3P  \t\t\t");
        // The stored energy counts thousands of a mega unit, so multiplying by 0.001 and printing
        // three decimals loses nothing: 12345 becomes 12.345.
        AddMeteringLine("MegaWatt-Hours\t" + FormatReportText(" %6.3f     %6.3f     %6.3f     %6.3f ",
                                                              alWattHours[0] * 0.001, alWattHours[1] * 0.001,
                                                              alWattHours[2] * 0.001, alWattHours[3] * 0.001));
    }
    else
    {
        AddMeteringLine("                kWHr-A     kWHr-B     kWHr-C     kWHr-3P  \t\t\t");
        AddMeteringLine("kiloWatt-Hours\t" + FormatReportText(" %6ld     %6ld     %6ld     %6ld ", alWattHours[0],
                                                              alWattHours[1], alWattHours[2], alWattHours[3]));
    }
    AddMeteringLine("                kVar-A     kVar-B     kVar-C     kVar-3P  \t\t\t");
    AddMeteringLine("kiloVARs\t" + FormatReportText("       %3ld        %3ld        %3ld        %3ld ", alVars[0],
                                                    alVars[1], alVars[2], alVars[3]));
    if (bMega)
    {
        AddMeteringLine("                MVarHr-A   MVarHr-B   MVarHr-C   MVarHr-3P  \t\t\t");
        AddMeteringLine(FormatReportText("MegaVAR-Hours%11.3f%11.3f%11.3f%11.3f ", alVarHours[0] * 0.001,
                                         alVarHours[1] * 0.001, alVarHours[2] * 0.001, alVarHours[3] * 0.001));
    }
    else
    {
        AddMeteringLine("                kVarHr-A   kVarHr-B   kVarHr-C   kVarHr-3P  \t\t\t");
        AddMeteringLine(FormatReportText("kiloVAR-Hours   %5ld      %5ld      %5ld      %5ld ", alVarHours[0],
                                         alVarHours[1], alVarHours[2], alVarHours[3]));
    }
    AddMeteringLine(FormatReportText("  Frequency      %4.2f  Hz", d(load.m_fFrequency)));
    // Only the value 1 counts as leading; any other value prints as lagging.
    AddMeteringLine(
        FormatReportText(load.m_bLeading == 1 ? "  Power Factor   %4.2f  Leading" : "  Power Factor   %4.2f  Lagging",
                         d(load.m_fPowerFactor)));
}

// Prints the maxima and then the minima with one shared layout. One mode word and one set of facts
// serve both halves, so they list the same quantities.
void CVyrMeteringReport::BuildMaxMinReport(const CVyrPeakData& peaks, const CVyrMeteringFacts& facts,
                                           const CVyrReportTexts& texts)
{
    AddTitle(LoadVyrString(IDS_RPT_MAX_MIN_DEMAND), kVyrReportFromRelay);
    m_pPage->AddBlankLine();
    // The minima's mode word names the metering winding and the connection.
    const int32_t nModeWord = peaks.m_nMinModeWord;
    const bool bWye = !IsDeltaConnected(nModeWord);
    AddMeteringLine(FormatHeading(texts, IDS_HEADING_WINDING,
                                  MeteringWinding(nModeWord, facts.m_bConnected, facts.m_bThreeWindings)));

    // The format given must take an integer and two strings in this order, as the compiler cannot
    // check it through the parameter. The temporary texts live until the call ends, so their c_str
    // pointers stay valid while the line is formatted.
    const auto entry = [this](const char* pszFormat, const CVyrPeakData::CEntry& e)
    {
        AddMeteringLine(FormatReportText(pszFormat, e.m_lValue, MeteringEntryText(e.m_szDate).c_str(),
                                         MeteringEntryText(e.m_szTime).c_str()));
    };
    // Writes one half of the report. The currents are expected as four entries, A, B, C and
    // neutral, and the powers as eight, which are not touched on a unit without voltage inputs.
    const auto values =
        [&](const char* pszTitle, const CVyrPeakData::CEntry* pCurrents, const CVyrPeakData::CEntry* pPowers)
    {
        AddMeteringLine(pszTitle);
        AddMeteringLine("                          DATE         TIME");
        entry("IA(L1)\t    %6d      %s      %s", pCurrents[0]);
        entry("IB(L2)     %6d      %s      %s", pCurrents[1]);
        entry("IC(L3)     %6d      %s      %s", pCurrents[2]);
        entry("IN         %6d      %s      %s", pCurrents[3]);
        // This return leaves only the lambda. The minima are still written after the maxima,
        // though without the blank line that otherwise ends a half.
        if (!facts.m_bVoltageInputs)
            return;
        // The powers: kW A, B, C, 3P, then kVAR A, B, C, 3P; delta-connected units give the three-phase ones only.
        if (bWye)
        {
            entry("kW-A(L1)   %6d      %s      %s", pPowers[0]);
            entry("kW-B(L2)   %6d      %s      %s", pPowers[1]);
            entry("kW-C(L3)   %6d      %s      %s", pPowers[2]);
        }
        // The three-phase entries, 3 and 7, are printed for both connections, so they stand
        // outside the wye tests.
        entry("kW-3P      %6d      %s      %s", pPowers[3]);
        if (bWye)
        {
            entry("kVAR-A(L1) %6d      %s      %s", pPowers[4]);
            entry("kVAR-B(L2) %6d      %s      %s", pPowers[5]);
            entry("kVAR-C(L3) %6d      %s      %s", pPowers[6]);
        }
        entry("kVAR-3P    %6d      %s      %s", pPowers[7]);
        m_pPage->AddBlankLine();
    };
    values("        MAX VALUES", peaks.m_aMaxCurrent, peaks.m_aMaxPower);
    values("        MIN VALUES", peaks.m_aMinCurrent, peaks.m_aMinPower);
}

// Prints operate currents and taps, then restraint currents, then harmonics. The winding count
// picks the record, and values from the two records are not mixed.
void CVyrMeteringReport::BuildDifferentialReport(const CVyrMeteringDiff& diff, const CVyrMeteringDiff3& diff3,
                                                 const CVyrMeteringFacts& facts)
{
    AddTitle(LoadVyrString(IDS_RPT_DIFFERENTIAL_VALUES), kVyrReportFromRelay);
    m_pPage->AddBlankLine();
    AddMeteringLine("                          PER UNIT");
    const bool b3 = facts.m_bThreeWindings;
    const int nWindings = b3 ? 3 : 2;
    const auto d = [](float f) { return static_cast<double>(f); };
    // The operate currents and taps have the same layout in both records, so choosing the pointers
    // once is enough; the restraint and harmonic layouts differ and are chosen per value.
    const float* pOperate = b3 ? diff3.m_afOperate : diff.m_afOperate;
    const float* pTap = b3 ? diff3.m_afTap : diff.m_afTap;
    // One index serves two unrelated lists: phase n on the left and the tap of winding n + 1 on
    // the right. With two windings the third row still prints operate current C, but no tap.
    for (int n = 0; n < 3; ++n)
    {
        const char cPhase = static_cast<char>('A' + n);
        if (n < nWindings)
            AddMeteringLine(FormatReportText("        IOperate%c      %3.2f         Wdg-%d tap       %3.2f", cPhase,
                                             d(pOperate[n]), n + 1, d(pTap[n])));
        else
            AddMeteringLine(FormatReportText("        IOperate%c      %3.2f", cPhase, d(pOperate[n])));
    }
    m_pPage->AddBlankLine();

    for (int w = 0; w < nWindings; ++w)
    {
        AddMeteringLine(FormatReportText("                           P.U. of TAP WDG-%d          ANGLES", w + 1));
        for (int p = 0; p < 3; ++p)
        {
            // Three phases per winding: phase C of winding 2 is 1 * 3 + 2 = 5. The index is the
            // same for both records; one keeps magnitude and angle in separate arrays, the other
            // as pairs.
            const int i = w * 3 + p;
            const float fRestraint = b3 ? diff3.m_afRestraintMagnitude[i] : diff.m_aRestraint[i].m_fMagnitude;
            const int32_t nAngle = b3 ? diff3.m_anRestraintAngle[i] : diff.m_aRestraint[i].m_nAngle;
            AddMeteringLine(FormatReportText("        I Restraint %c-%d           %3.2f                 %2d",
                                             static_cast<char>('A' + p), w + 1, d(fRestraint), nAngle));
        }
        m_pPage->AddBlankLine();
    }

    AddMeteringLine("                          HARMONICS");
    // The harmonic of a winding, order (2nd, 5th, all) and phase: the three-winding record groups a winding's
    // harmonics by order, the two-winding record holds one row per order.
    const auto harmonic = [&](int w, int k, int p)
    { return d(b3 ? diff3.m_afHarmonic[w * 9 + k * 3 + p] : diff.m_aafHarmonic[k][w * 3 + p]); };
    // Indexed by harmonic order, so this sequence must match the one in which the records store
    // the orders.
    static const char* const kDiffHarmonicLabels[3] = {"2nd", "5th", "All"};
    // The two-winding lines end in runs of blanks of their own.
    static const char* const kDiffTwoWindingTails[9] = {"         ", "        ", "        ", "    ", "       ",
                                                        "     ",     "      ",   "      ",   "     "};
    AddMeteringLine(b3 ? "                 WDG-1       WDG-2       WDG-3"
                       : "                 WDG-1       WDG-2       ");
    // Phase is the outer loop, so the nine lines read 2nd, 5th and All of phase A, then of B, then
    // of C. For the 5th harmonic of phase C in winding 2, w = 1, k = 1 and p = 2: the
    // three-winding record gives entry 9 + 3 + 2 = 14, the two-winding record row 1, entry 5.
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
        {
            const std::string strLabel =
                FormatReportText("        %s %c     ", kDiffHarmonicLabels[k], static_cast<char>('A' + p));
            // The tails are stored in printing order, so p * 3 + k finds the one for this line:
            // the 5th harmonic of phase B uses tail 4. Winding 3 is asked for only in the
            // three-winding branch, because the other record has no such entries.
            std::string strLine =
                b3 ? strLabel + FormatReportText("%1.1f         %1.1f         %1.1f", harmonic(0, k, p),
                                                 harmonic(1, k, p), harmonic(2, k, p))
                   : strLabel + FormatReportText("%1.1f         %1.1f", harmonic(0, k, p), harmonic(1, k, p)) +
                         kDiffTwoWindingTails[p * 3 + k];
            // The last harmonic line ends the report without a line end after it.
            if (p == 2 && k == 2)
                m_pPage->AddLine(strLine);
            else
                AddMeteringLine(strLine);
        }
}
} // namespace vyr
