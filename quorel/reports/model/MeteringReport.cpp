/*
 * Builds the text page for one metering monitor window. The constructor settles the kind, fetches
 * that window's record and stops with no page when it is missing; otherwise it writes the header,
 * lets one section function add the lines and hands the finished page to the page list. The
 * demand, max/min and power quality sections are free functions, because page and record are all
 * they need. Load values are written by member functions, since the voltage block also depends on
 * the configuration, firmware and relay type in the document. Line ends are entries of their own,
 * so each section decides whether its last line gets one.
 */
#include "MeteringReport.h"

#include "ReportFormat.h"
#include "ReportTexts.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"
#include "quorel/records/RelayType.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr int kMeteringDataState = 23; // data exchanged with the relay
// Added to the page as a separate entry, after a text or alone where a section wants a further
// line end.
constexpr const char* kLineEnd = "\r\n";

// A text field of nSize bytes up to its first zero byte: a field filled to its last byte is not read past.
std::string Field(const char* pField, size_t nSize)
{
    // With no zero byte std::find returns the end of the field, so an 8-byte field gives 8
    // characters when full and 5 when its first zero is at index 5.
    return std::string(pField, std::find(pField, pField + nSize, '\0'));
}

// Gives null both for an empty slot and for a record of another type; the constructor treats
// either as a missing record. The result points at the document's own object and must not be
// deleted here.
template <class T> const T* MonitorCopy(const CQuorelDoc& doc, CQuorelDoc::EMonitorRecord eSlot)
{
    return dynamic_cast<const T*>(doc.m_apMonitorData[static_cast<size_t>(eSlot)]);
}

// One mask serves the flags of the load, demand and peak records; the other bits do not affect the
// answer.
bool IsDelta(int32_t lFlags)
{
    return (lFlags & CMeteringLoad::kDeltaConnected) != 0;
}

// A content line and the line end after it.
void AddContent(CReportPage& page, std::string strText)
{
    page.AddLine(std::move(strText));
    page.AddLine(kLineEnd);
}

// Mostly used to build format strings, where a counted run of blanks is easier to check than a
// long literal.
std::string Blanks(size_t nCount)
{
    return std::string(nCount, ' ');
}

// The voltage block's forms (see AddVoltageBlock).
enum EVoltageForm
{
    // Adds no voltage lines at all.
    kFormNone,
    // Phase voltages, then kV1 and kV2.
    kFormA,
    // As A, with kVbus before kV1.
    kFormB,
    // As A, with 3kV0 before kV1.
    kFormC,
    // As C, with kVbus as a seventh column at the end.
    kFormD,
    // The columns of A, with slightly different spacing in the value lines.
    kFormE
};

// Firmware is tested first, then the VT connection, then the relay type. For kKzr6100XSYCH on
// firmware that passes the test, nVT 1 gives D, nVT 3 gives B and nVT 6 gives B.
EVoltageForm ChooseVoltageForm(float fFirmware, int nVT, int nRelayType)
{
    const bool bAuxiliary = nRelayType == kKzr6100XSEV || nRelayType == kKzr6100XSYCH;
    // When the firmware test fails, nVT plays no part and the relay type alone decides.
    if (!MeteringReportHasCurrentVoltages(fFirmware))
        return bAuxiliary ? kFormB : kFormA;
    if (nVT == 0 || nVT == 1)
        return nRelayType == kKzr6100XSYCH ? kFormD : kFormC;
    // For these connections the two types above get form B and other relays get no voltage block.
    if (nVT >= 2 && nVT <= 5)
        return bAuxiliary ? kFormB : kFormNone;
    // Reached for nVT below 0 or above 5. Here kKzr6100XSEV gets form E, although it shares form B
    // with kKzr6100XSYCH in the branches above.
    return nRelayType == kKzr6100XSYCH ? kFormB : kFormE;
}

// One maximum or minimum half of the max/min section.
void AddPeakEntries(CReportPage& page, const CPeakData& peaks, bool bPrefix737, bool bLastEnds)
{
    // Row r formats m_Peak[r], so the order here must follow the CPeakData indices. There must
    // also be one format per entry: a larger kPeaks would compile and leave null formats at the
    // end.
    static constexpr const char* kFormats[CPeakData::kPeaks] = {
        "IA(L1)\t    %4d      %s      %s", "IB(L2)     %4d      %s      %s", "IC(L3)     %4d      %s      %s",
        "IN         %4d      %s      %s",  "kW-A(L1)   %4d      %s      %s", "kW-B(L2)   %4d      %s      %s",
        "kW-C(L3)   %4d      %s      %s",  "kW-3P      %4d      %s      %s", "kVAR-A(L1) %4d      %s      %s",
        "kVAR-B(L2) %4d      %s      %s",  "kVAR-C(L3) %4d      %s      %s", "kVAR-3P    %4d      %s      %s"};
    // A delta record normally has just its currents, neutral and three-phase totals printed;
    // bPrefix737 keeps the per-phase rows as well.
    const bool bPerPhase = !IsDelta(peaks.m_Flags) || bPrefix737;
    for (int r = 0; r < CPeakData::kPeaks; ++r)
    {
        const bool bPhase =
            (r >= CPeakData::kkWA && r <= CPeakData::kkWC) || (r >= CPeakData::kkVARA && r <= CPeakData::kkVARC);
        // Skipping here drops the row's line end too, so no blank line is left behind.
        if (bPhase && !bPerPhase)
            continue;
        const CPeakEntry& entry = peaks.m_Peak[r];
        // The strings made by Field live until the end of this statement, so their c_str()
        // pointers stay valid while the line is formatted.
        page.AddLine(FormatReportText(kFormats[r], entry.m_Value, Field(entry.m_Date, sizeof entry.m_Date).c_str(),
                                      Field(entry.m_Time, sizeof entry.m_Time).c_str()));
        // The last row leaves its line end to the caller's choice. This relies on the last row
        // being a three-phase total: if it could be skipped as a per-phase row, the line end of
        // the row before would remain.
        if (r < CPeakData::kPeaks - 1 || bLastEnds)
            page.AddLine(kLineEnd);
    }
}

// Currents are printed for both connections; for delta the kW and kVAR lines carry the three-phase
// figure alone.
void AddDemand(CReportPage& page, const CMeteringDemand& demand)
{
    constexpr const char* kFourColumns = "                %2d         %2d         %2d         %2d";
    const std::string strThreePhase = Blanks(43) + "%2d";
    const bool bDelta = IsDelta(demand.m_Flags);
    page.AddLine(kLineEnd);
    AddContent(page, bDelta ? "Demand Values (Delta Connected)" : "Demand Values (Wye Connected)");
    AddContent(page, "AMPS           IA(L1)     IB(L2)     IC(L3)      IN");
    // The widths are minimums: 5 prints as \" 5\", while 1234 prints in full and pushes the later
    // columns right.
    AddContent(page, FormatReportText(kFourColumns, demand.m_IA, demand.m_IB, demand.m_IC, demand.m_IN));
    AddContent(page, "kiloWatts     kW-A(L1)   kW-B(L2)   kW-C(L3)    kW-3P");
    // The delta format takes one number and the other takes four, so format and arguments have to
    // be switched together.
    AddContent(page, bDelta ? FormatReportText(strThreePhase.c_str(), demand.m_kW3P)
                            : FormatReportText(kFourColumns, demand.m_kWA, demand.m_kWB, demand.m_kWC, demand.m_kW3P));
    AddContent(page, "kiloVARs      kVAR-A(L1) kVAR-B(L2) kVAR-C(L3)  kVAR-3P");
    // The section's last line has no line end after it.
    page.AddLine(bDelta
                     ? FormatReportText(strThreePhase.c_str(), demand.m_kVAR3P)
                     : FormatReportText(kFourColumns, demand.m_kVARA, demand.m_kVARB, demand.m_kVARC, demand.m_kVAR3P));
}

void AddMaxMinDemand(CReportPage& page, const CPeakData& maximum, const CPeakData& minimum, bool bPrefix737)
{
    page.AddLine(kLineEnd);
    // The title follows the maximum record's flags, while each half picks its rows by its own
    // record's flags.
    AddContent(page, IsDelta(maximum.m_Flags) ? "Max/Min Demand Values (Delta Connected)"
                                              : "Max/Min Demand Values (Wye Connected)");
    page.AddLine(kLineEnd);
    AddContent(page, "        Maximum values");
    AddContent(page, "           Value       Date          Time");
    // True gives the last maximum row its line end, so the next one makes a blank line between the
    // halves.
    AddPeakEntries(page, maximum, bPrefix737, true);
    page.AddLine(kLineEnd);
    AddContent(page, "        Minimum values");
    AddContent(page, "           Value       Date          Time");
    // False, because the minimum half closes the section and its last line gets no line end.
    AddPeakEntries(page, minimum, bPrefix737, false);
}

// Prints the three swell counters, but a worst case record for the instantaneous class alone.
void AddPowerQuality(CReportPage& page, const CPQMMonitorValues& values)
{
    page.AddLine(kLineEnd);
    // An empty text with its line end, which adds a second line end after the one above.
    AddContent(page, "");
    AddContent(page, "SWELL:");
    AddContent(page,
               FormatReportText("Counter Instanteneous: %2d", values.m_SwellCount[CPQMMonitorValues::kInstantaneous]));
    AddContent(page, FormatReportText("Counter Momentary: %2d", values.m_SwellCount[CPQMMonitorValues::kMomentary]));
    AddContent(page, FormatReportText("Counter Temporary: %2d", values.m_SwellCount[CPQMMonitorValues::kTemporary]));
    AddContent(page, "Worst Case Record:");
    AddContent(page, "              Day     Time Dur Ev_Cl Op_T PrEv_Cur PrEv_Qnt PstEv_Qnt");
    AddContent(page, "Instanteneous:");
    const CPQMWorstCase& worst = values.m_SwellWorst[CPQMMonitorValues::kInstantaneous];
    // The widths add up to 69 and match the heading: from Time on, each value ends under the last
    // letter of its column title, for example Time at column 26 and Dur at column 30.
    AddContent(page,
               FormatReportText("%20s%6s%4d%6d%5d%9d%9d%10d  ", Field(worst.m_Date, sizeof worst.m_Date).c_str(),
                                Field(worst.m_Time, sizeof worst.m_Time).c_str(), worst.m_Duration, worst.m_EventClass,
                                worst.m_OperType, worst.m_PreEvCurrent, worst.m_PreEvQuant, worst.m_PostEvQuant));
}
} // namespace

// pLoad is used during construction and not kept; the document is kept by reference and must
// outlive the report.
CMeteringReport::CMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad) : m_doc(doc)
{
    // A named object, so it lasts until the constructor returns and covers every value formatted
    // below.
    CClassicLocaleScope locale;
    // Must come before nKind is used as an index into kTitles: -1 or 7 becomes 0 here.
    if (nKind < kMeteringLoadValues || nKind > kMeteringPowerQuality)
        nKind = kMeteringLoadValues;
    // Indexed by kind, so the order must match the values of EMeteringReportKind.
    static constexpr unsigned kTitles[] = {IDS_RPT_LOAD_VALUES, IDS_RPT_DEMAND_VALUES, IDS_RPT_MAXMIN_DEMAND_VALUES,
                                           IDS_RPT_POWER_QUALITY_METERING};
    const auto* pDemand = MonitorCopy<CMeteringDemand>(doc, CQuorelDoc::kDemandCopy);
    const auto* pMaximum = MonitorCopy<CPeakData>(doc, CQuorelDoc::kMaxPeakCopy);
    const auto* pMinimum = MonitorCopy<CPeakData>(doc, CQuorelDoc::kMinPeakCopy);
    const auto* pPqm = MonitorCopy<CPQMMonitorValues>(doc, CQuorelDoc::kPQMCopy);
    // Max/min needs both copies. This test is also what allows the switch below to dereference its
    // pointers without checking them again.
    const bool bHasRecord = (nKind == kMeteringLoadValues && pLoad) || (nKind == kMeteringDemand && pDemand) ||
                            (nKind == kMeteringMaxMinDemand && pMaximum && pMinimum) ||
                            (nKind == kMeteringPowerQuality && pPqm);
    // Leaves the page list empty, which HasPage reports as false.
    if (!bHasRecord)
        return;

    auto page = std::make_unique<CReportPage>();
    page->AddReportHeader(LoadString(kTitles[nKind]), kMeteringDataState, doc);
    switch (nKind)
    {
    case kMeteringLoadValues:
        AddLoadValues(*page, *pLoad);
        break;
    case kMeteringDemand:
        AddDemand(*page, *pDemand);
        break;
    case kMeteringMaxMinDemand:
        // True when the catalog text starts with 737; a shorter or empty text simply compares
        // unequal.
        AddMaxMinDemand(*page, *pMaximum, *pMinimum, doc.m_model.m_strCatalog.compare(0, 3, "737") == 0);
        break;
    // After the range correction above, the one kind left is power quality.
    default:
        AddPowerQuality(*page, *pPqm);
        break;
    }
    // Ownership moves to the page list, so the page must be complete by now.
    m_pages.AddPage(std::move(page));
}

// Writes currents, voltages, powers and energies, then frequency and power factor. The casts to
// long make the arguments match %ld whatever the width of the fields.
void CMeteringReport::AddLoadValues(CReportPage& page, const CMeteringLoad& load)
{
    const bool bDelta = IsDelta(load.m_Flags);
    AddContent(page, bDelta ? "Load Values (Delta Connected)" : "Load Values (Wye Connected)");
    AddContent(page, "        IA     IB     IC     IN     I0     I1     I2");
    AddContent(page, FormatReportText("AMPS    %2ld     %2ld     %2ld     %2ld     %2ld     %2ld     %2ld",
                                      long(load.m_IA), long(load.m_IB), long(load.m_IC), long(load.m_IN),
                                      long(load.m_I0), long(load.m_I1), long(load.m_I2)));
    AddContent(page,
               FormatReportText("DEGREES\t%2ld     %2ld     %2ld     %2ld     %2ld     %2ld     %2ld",
                                long(load.m_IAAngle), long(load.m_IBAngle), long(load.m_ICAngle), long(load.m_INAngle),
                                long(load.m_I0Angle), long(load.m_I1Angle), long(load.m_I2Angle)));
    // May add nothing, depending on firmware, VT connection and relay type; the power table then
    // follows the currents directly.
    AddVoltageBlock(page, load);
    AddContent(page, "                       A(L1)       B(L2)       C(L3)       3P");
    if (bDelta)
    {
        // Delta has a three-phase value alone. Each label has its own count of blanks before the
        // number, so changing a label means adjusting its count.
        AddContent(page, FormatReportText(("kiloWatts" + Blanks(51) + "%3ld ").c_str(), long(load.m_kW3P)));
        AddContent(page, FormatReportText(("kiloWatt-Hours" + Blanks(48) + "%3ld ").c_str(), long(load.m_kWHr3P)));
        AddContent(page, FormatReportText(("kiloVARs\t" + Blanks(56) + "%3ld ").c_str(), long(load.m_kVAR3P)));
        AddContent(page, FormatReportText(("kiloVAR-Hours\t" + Blanks(46) + "%3ld ").c_str(), long(load.m_kVARHr3P)));
    }
    else
    {
        AddContent(page, FormatReportText("kiloWatts\t           %3ld         %3ld         %3ld         %3ld ",
                                          long(load.m_kWA), long(load.m_kWB), long(load.m_kWC), long(load.m_kW3P)));
        AddContent(page,
                   FormatReportText("kiloWatt-Hours\t      %3ld         %3ld         %3ld         %3ld ",
                                    long(load.m_kWHrA), long(load.m_kWHrB), long(load.m_kWHrC), long(load.m_kWHr3P)));
        AddContent(page,
                   FormatReportText("kiloVARs\t              %ld           %ld           %ld           %ld ",
                                    long(load.m_kVARA), long(load.m_kVARB), long(load.m_kVARC), long(load.m_kVAR3P)));
        AddContent(page, FormatReportText("kiloVAR-Hours\t       %3ld         %3ld         %3ld         %3ld ",
                                          long(load.m_kVARHrA), long(load.m_kVARHrB), long(load.m_kVARHrC),
                                          long(load.m_kVARHr3P)));
    }
    // Two decimals: 60 prints as 60.00.
    AddContent(page, FormatReportText("  Frequency      %4.2f  Hz", double(load.m_Frequency)));
    // Exactly 1 means leading; every other stored value prints as lagging.
    AddContent(page, FormatReportText(load.m_Leading == 1 ? "  Power Factor   %4.2f  Leading"
                                                          : "  Power Factor   %4.2f  Lagging",
                                      double(load.m_PowerFactor)));
}

// Each form is a heading, a volts line and a degrees line, and the arguments of both value lines
// must follow the order of the heading.
void CMeteringReport::AddVoltageBlock(CReportPage& page, const CMeteringLoad& load)
{
    const int nVT = m_doc.m_config.m_alConfig[CConfig::kVtConnection];
    // Widened to double here and to long below, to match %4.2f and %ld.
    const double an = load.m_kVAN, bn = load.m_kVBN, cn = load.m_kVCN, v1 = load.m_kV1, v2 = load.m_kV2;
    const double v0 = load.m_3kV0, bus = load.m_kVAux;
    const long aa = load.m_kVANAngle, ba = load.m_kVBNAngle, ca = load.m_kVCNAngle, a1 = load.m_kV1Angle,
               a2 = load.m_kV2Angle, a0 = load.m_3kV0Angle, abus = load.m_kVAuxAngle;
    constexpr const char* kColumnsA = "        kVAN   kVBN   kVCN   kV1   kV2  \t\t\t";
    // Shared by forms B and C, whose fourth value differs: the bus voltage in B, 3kV0 in C.
    constexpr const char* kVoltsB = "VOLTS   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f";
    constexpr const char* kDegreesB = "DEGREES\t%ld      %ld      %ld      %ld      %ld      %ld";
    switch (ChooseVoltageForm(m_doc.m_model.m_fFirmware, nVT, m_doc.m_model.m_nRelayType))
    {
    case kFormNone:
        break;
    case kFormA:
        AddContent(page, kColumnsA);
        AddContent(page, FormatReportText("VOLTS   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f  ", an, bn, cn, v1, v2));
        AddContent(page, FormatReportText("DEGREES\t%ld      %ld      %ld      %ld      %ld ", aa, ba, ca, a1, a2));
        break;
    case kFormB:
        AddContent(page, "        kVAN   kVBN   kVCN   kVbus   kV1   kV2  \t\t\t");
        AddContent(page, FormatReportText(kVoltsB, an, bn, cn, bus, v1, v2));
        AddContent(page, FormatReportText(kDegreesB, aa, ba, ca, abus, a1, a2));
        break;
    case kFormC:
        AddContent(page, "        kVAN   kVBN   kVCN   3kV0   kV1    kV2  \t\t\t");
        AddContent(page, FormatReportText(kVoltsB, an, bn, cn, v0, v1, v2));
        AddContent(page, FormatReportText(kDegreesB, aa, ba, ca, a0, a1, a2));
        break;
    case kFormD:
        // Here kVbus comes last, not fourth as in form B, so bus and abus move to the end of their
        // lines.
        AddContent(page, "        kVAN   kVBN   kVCN   3kV0   kV1    kV2   kVbus");
        AddContent(page, FormatReportText("VOLTS   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f", an, bn, cn,
                                          v0, v1, v2, bus));
        AddContent(page, FormatReportText("DEGREES\t%ld      %ld      %ld      %ld      %ld      %ld      %ld", aa, ba,
                                          ca, a0, a1, a2, abus));
        break;
    case kFormE:
        AddContent(page, kColumnsA);
        AddContent(page, FormatReportText("VOLTS   %4.2f   %4.2f   %4.2f   %4.2f   %4.2f", an, bn, cn, v1, v2));
        // Unlike form A, angles are padded to two characters: 0 prints as \" 0\".
        AddContent(page, FormatReportText("DEGREES\t%2ld      %2ld      %2ld      %2ld      %2ld", aa, ba, ca, a1, a2));
        break;
    }
}
