/*
 * Builds the printable history report of a relay: fault records, fault summaries, operation
 * records and the operations summary. ChooseHistorySections turns the dialog tab and its check
 * boxes into an ordered list of sections, and the CHistoryReport constructor walks that list, so
 * the report is complete once the object exists. A section that finds data opens its own page
 * through BeginPage and fills it with label and value lines; a record section that finds none
 * leaves a message through Nothing instead. Records are read from the document from index 0 up to
 * the first empty one, so later rows never print once a gap occurs.
 */
#include "HistoryReport.h"

#include "ReportFormat.h"
#include "ReportTexts.h"

#include "quorel/records/HistoryNames.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>
#include <memory>

namespace
{
// The report's own labels by string number.
enum EHistoryReportString : unsigned
{
    // Labels missing from this list, such as IDS_RPT_KSI_SUM_A, come from the included headers.
    // The numbers are not one run: IDS_RPT_I1, IDS_RPT_DATE, IDS_RPT_KVAB and others lie outside
    // the 504xx block, so a label can't be reached by counting on from its neighbour.
    IDS_RPT_FAULT_RECORDS = 50420,
    IDS_RPT_FAULT_NUMBER = 50421,
    IDS_RPT_FAULT_ELEMENT = 50422,
    IDS_RPT_ANGLE = 50423,
    IDS_RPT_MAGNITUDE = 50424,
    IDS_RPT_RECORD = 50425,
    IDS_RPT_IA = 50426,
    IDS_RPT_IB = 50427,
    IDS_RPT_IC = 50428,
    IDS_RPT_IN = 50429,
    IDS_RPT_I0 = 50430,
    IDS_RPT_3V0 = 50431,
    IDS_RPT_3I0 = 50432,
    IDS_RPT_KVAN = 50433,
    IDS_RPT_KVBN = 50434,
    IDS_RPT_KVCN = 50435,
    IDS_RPT_KV1 = 50436,
    IDS_RPT_KV2 = 50437,
    IDS_RPT_FAULT_SUMMARY = 50438,
    IDS_RPT_RECLOSURE_SEQ = 50439,
    IDS_RPT_OPERATIONS_RECORD = 50440,
    IDS_RPT_OPERATIONS_SUMMARY = 50441,
    IDS_RPT_TYPE = 50442,
    IDS_RPT_VALUE = 50443,
    IDS_RPT_OPERATION_NUMBER = 50478,
    IDS_RPT_I1 = 50179,
    IDS_RPT_I2 = 50180,
    IDS_RPT_DATE = 50212,
    IDS_RPT_TIME = 50021,
    IDS_RPT_KVAB = 201,
    IDS_RPT_KVBC = 202,
    IDS_RPT_KVCA = 203,
};

// Upper limit for the loops over fault records and over summaries. Both test it before they read
// the row, so the index stays within 0 to 31 even when all rows are filled.
constexpr int kFaultRows = 32;
// Taken from the document's own constant, so a change there carries over to PresentOperations.
constexpr int kOperationRows = CQuorelDoc::kOperationRecords;
// Bit 13 (8192) of the kModeBits setting; PrintRecord uses it to pick the voltage labels.
constexpr int32_t kPhaseToPhaseBit = 1 << 13;

// Pairs a counter with its label. The counter serves as index both for the value and for its row
// in the range table, see AddOperationsSummary.
struct CCounterLine
{
    CCounter::ECounter m_eCounter;
    unsigned m_nLabel;
};

// The order here is the order of the printed lines.
constexpr CCounterLine kCounterLines[] = {
    {CCounter::kKsiSumA, IDS_RPT_KSI_SUM_A},
    {CCounter::kKsiSumB, IDS_RPT_KSI_SUM_B},
    {CCounter::kKsiSumC, IDS_RPT_KSI_SUM_C},
    {CCounter::kOvercurrentTrips, IDS_RPT_OVERCURRENT_TRIPS},
    {CCounter::kBreakerOperations, IDS_RPT_BREAKER_OPERATIONS},
    {CCounter::k79Counter1, IDS_RPT_79_COUNTER_1},
    {CCounter::k79Counter2, IDS_RPT_79_COUNTER_2},
    {CCounter::kRecloserCounter1, IDS_RPT_RECLOSER_COUNTER_1},
    {CCounter::kRecloserCounter2, IDS_RPT_RECLOSER_COUNTER_2},
    {CCounter::kRecloserCounter3, IDS_RPT_RECLOSER_COUNTER_3},
    {CCounter::kRecloserCounter4, IDS_RPT_RECLOSER_COUNTER_4},
};

// Only with the recloser-curve option.
constexpr CCounterLine kRecloserCurveLines[] = {
    {CCounter::kOvercurrentTripsA, IDS_RPT_OVERCURRENT_TRIPS_A},
    {CCounter::kOvercurrentTripsB, IDS_RPT_OVERCURRENT_TRIPS_B},
    {CCounter::kOvercurrentTripsC, IDS_RPT_OVERCURRENT_TRIPS_C},
    {CCounter::kOvercurrentTripsN, IDS_RPT_OVERCURRENT_TRIPS_N},
};

// Takes the text up to the first NUL, or all N characters when the field is full and has no
// terminator, so it never reads past the array.
template <size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, std::find(field, field + N, '\0'));
}

// The width is a minimum: 7 gives three blanks and the digit, while 1234 prints in full after one
// blank and makes the line longer.
std::string Int3(int32_t n)
{
    return FormatReportText(" %3d", n);
}

// Presence: a fault record while its reclose-sequence code is non-zero, a summary while its record number is,
// an operation record while its record code is.
bool FaultRecordPresent(const CFaultRecordLong& r)
{
    return r.m_values.m_nHeadValue != 0;
}
bool SummaryPresent(const CFaultRecordLong& r)
{
    return r.m_nSequence != 0;
}
bool OperationPresent(const COperationRecordLong& r)
{
    return r.m_nSequence != 0;
}

// Counts the filled records at the start of the array, stopping at the first empty one. The limit
// is tested first, so a full array isn't read past its last row.
int PresentOperations(const CQuorelDoc& doc)
{
    int n = 0;
    while (n < kOperationRows && OperationPresent(doc.m_aOperationRecords[size_t(n)]))
        ++n;
    return n;
}

// "Prim-", "Alt1-" or "Alt2-" by bits 4 and 5, then the shot below 5, or "L".
std::string RecloseText(int32_t nCode)
{
    // Bit 4 wins when both bits are set, and "Alt2-" stands for neither. So 0x12 gives "Prim-2",
    // 0x25 gives "Alt1-L" and 0x03 gives "Alt2-3". A code of 0 gives "Alt2-0", which can appear in
    // a summary, since its presence doesn't depend on this code.
    const char* pszGroup = (nCode & 0x10) ? "Prim-" : (nCode & 0x20) ? "Alt1-" : "Alt2-";
    const int nShot = nCode & 0x0F;
    return nShot < 5 ? FormatReportText("%s%d", pszGroup, nShot) : std::string(pszGroup) + "L";
}

// The element name, or the section's blanks for a negative index.
std::string ElementText(int32_t nIndex, bool bIec, size_t nBlanks)
{
    // The two sections ask for different widths: 10 blanks in the fault records, 4 in the summary.
    if (nIndex < 0)
        return std::string(nBlanks, ' ');
    // A code beyond the tables has no name.
    if (nIndex >= HistoryNames::kFaultElements)
        return {};
    return HistoryNames::FaultElementName(nIndex, bIec);
}

void BlockStart(CReportPage& page, int nNumber)
{
    page.AddBlankLine();
    page.AddLine(FormatReportText("%s%d\r\n", LoadString(IDS_RPT_RECORD).c_str(), nNumber));
}
} // namespace

// Tab 0 can yield several sections, in the fixed order of the tests below, or none if no box is
// ticked. Tabs 1 to 4 yield exactly one each and ignore the boxes; m_bUnreported counts on tab 3
// alone. Another tab number gives an empty list, from which the constructor makes neither pages
// nor messages.
std::vector<EHistorySection> ChooseHistorySections(const CHistoryReportChoice& choice)
{
    std::vector<EHistorySection> sections;
    switch (choice.m_nActiveTab)
    {
    case 0:
        if (choice.m_bFaultRecords)
            sections.push_back(kHistorySectionFaultRecords);
        if (choice.m_bFaultSummary)
            sections.push_back(kHistorySectionFaultSummary);
        if (choice.m_bOperationRecords)
            sections.push_back(kHistorySectionOperationRecords);
        if (choice.m_bOperationsSummary)
            sections.push_back(kHistorySectionOperationsSummary);
        break;
    case 1:
        sections.push_back(kHistorySectionFaultSummary);
        break;
    case 2:
        sections.push_back(kHistorySectionFaultRecords);
        break;
    case 3:
        sections.push_back(choice.m_bUnreported ? kHistorySectionUnreportedOperations
                                                : kHistorySectionOperationRecords);
        break;
    case 4:
        sections.push_back(kHistorySectionOperationsSummary);
        break;
    default:
        break;
    }
    return sections;
}

CHistoryReport::CHistoryReport(const CQuorelDoc& doc, const CCounter& counters,
                               const std::vector<EHistorySection>& sections, int nUnreported)
    : m_doc(doc), m_counters(counters), m_nUnreported(nUnreported)
{
    for (EHistorySection eSection : sections)
    {
        // Set anew for each section, as Nothing clears it. After the loop the flag tells the
        // outcome of the last section, while the messages of all sections stay collected.
        m_bPrint = true;
        switch (eSection)
        {
        case kHistorySectionFaultRecords:
            AddFaultRecords();
            break;
        case kHistorySectionFaultSummary:
            AddFaultSummary();
            break;
        // Both sections share one method; the flag selects the count, the order and the message
        // for an empty result.
        case kHistorySectionOperationRecords:
        case kHistorySectionUnreportedOperations:
            AddOperationRecords(eSection == kHistorySectionUnreportedOperations);
            break;
        case kHistorySectionOperationsSummary:
            AddOperationsSummary();
            break;
        }
    }
}

bool CHistoryReport::Nothing(const char* pszMessage)
{
    m_astrMessages.emplace_back(pszMessage);
    m_bPrint = false;
    return false;
}

// Creates a page with its header, hands it to m_pages and returns a reference for the caller to
// fill. Moving the unique_ptr doesn't move the page itself, so the reference taken beforehand
// stays good as long as m_pages keeps the page.
CReportPage& CHistoryReport::BeginPage(unsigned nTitle, int nDataState)
{
    auto page = std::make_unique<CReportPage>();
    page->AddReportHeader(LoadString(nTitle), nDataState, m_doc);
    CReportPage& added = *page;
    m_pages.AddPage(std::move(page));
    return added;
}

void CHistoryReport::AddFaultRecords()
{
    const auto& records = m_doc.m_aFaultRecords[0];
    // Tested before BeginPage, so an empty section doesn't leave a page with nothing but a header.
    if (!FaultRecordPresent(records[0]))
    {
        Nothing(kNoFaultRecords);
        return;
    }
    CReportPage& page = BeginPage(IDS_RPT_FAULT_RECORDS, m_doc.m_anHistoryState[kHistoryFaultRecords]);
    for (int n = 0; n < kFaultRows && FaultRecordPresent(records[size_t(n)]); ++n)
        PrintRecord(page, n);
}

// Prints one fault record as a numbered block: settings first, then the magnitude and angle
// columns for currents and voltages. The caller must have checked that nIndex is in range and the
// record present.
void CHistoryReport::PrintRecord(CReportPage& page, int nIndex)
{
    const CFaultRecordLong& r = m_doc.m_aFaultRecords[0][size_t(nIndex)];
    // Where the relay puts each value of a fault record, as the fault records page reads them.
    const CFaultValues& v = r.m_values;
    const bool bIec = m_doc.m_model.m_bIecTable != 0;
    BlockStart(page, nIndex + 1);
    page.AddSettingLine(Int3(v.m_nSequence), IDS_RPT_FAULT_NUMBER);
    page.AddSettingLine(ElementText(v.m_nFaultCode, bIec, 10), IDS_RPT_FAULT_ELEMENT);
    page.AddSettingLine(FieldText(r.m_szDate), std::string("Fault Date:"));
    page.AddSettingLine(FieldText(r.m_szTime), std::string("Fault Time:"));
    page.AddSettingLine(FormatReportText(" %3.1f", double(v.m_fValueC)), std::string("Fault Distance km/mi:"));
    page.AddSettingLine(FormatReportText(" %7.0f", double(v.m_afValueD[0])), std::string("Fault Resistance"));
    page.AddSettingLine(FormatReportText("%6.3f", double(v.m_afValueD[2])), std::string("Relay Trip Time"));
    page.AddSettingLine(FormatReportText("%6.3f", double(v.m_afValueD[1])), std::string("Fault Clear Time"));
    page.AddSettingLine(RecloseText(v.m_nHeadValue), std::string("Reclosure Sequence"));
    page.AddColumnTitleLine(IDS_RPT_MAGNITUDE, IDS_RPT_ANGLE);

    // This array holds two things: elements 0 to 3 are the angles of IA, IB, IC and IN, and
    // elements 4 to 6 the magnitudes of I0, I1 and I2. The sequence angles lie apart in
    // m_alValueA, also in the order I0, I1, I2, though I0 prints last.
    const int32_t* phaseAngle = v.m_alFurtherCurrent;
    const int32_t* seqMag = v.m_alFurtherCurrent + 4; // I0, I1, I2
    const int32_t* seqAngle = v.m_alValueA;
    page.AddPhasorLine(IDS_RPT_IA, float(v.m_alCurrent[0]), phaseAngle[0]);
    page.AddPhasorLine(IDS_RPT_IB, float(v.m_alCurrent[1]), phaseAngle[1]);
    page.AddPhasorLine(IDS_RPT_IC, float(v.m_alCurrent[2]), phaseAngle[2]);
    page.AddPhasorLine(IDS_RPT_IN, float(v.m_alCurrent[3]), phaseAngle[3]);
    page.AddPhasorLine(IDS_RPT_I1, float(seqMag[1]), seqAngle[1]);
    page.AddPhasorLine(IDS_RPT_I2, float(seqMag[2]), seqAngle[2]);
    page.AddPhasorLine(IDS_RPT_I0, float(seqMag[0]), seqAngle[0]);
    if (m_doc.m_model.m_bSpecialFirmware)
    {
        // The zero-sequence values of the special firmware: 3V0 and 3I0 magnitudes, then their angles.
        page.AddPhasorLine(IDS_RPT_3V0, float(r.m_alExtra[0]), r.m_alExtra[2]);
        page.AddPhasorLine(IDS_RPT_3I0, float(r.m_alExtra[1]), r.m_alExtra[3]);
    }
    // The bit changes the labels only. The same three magnitudes and angles print as KVAB, KVBC,
    // KVCA when it is set and as KVAN, KVBN, KVCN when it is clear.
    const bool bPhaseToPhase = (m_doc.m_config.m_alConfig[CConfig::kModeBits] & kPhaseToPhaseBit) != 0;
    const unsigned anPhase[3] = {bPhaseToPhase ? IDS_RPT_KVAB : IDS_RPT_KVAN,
                                 bPhaseToPhase ? IDS_RPT_KVBC : IDS_RPT_KVBN,
                                 bPhaseToPhase ? IDS_RPT_KVCA : IDS_RPT_KVCN};
    for (size_t i = 0; i < 3; ++i)
        page.AddPhasorLine(anPhase[i], v.m_afValueA[i], v.m_alValueB[i]);
    page.AddPhasorLine(IDS_RPT_KV1, v.m_afValueB[0], v.m_alValueC[0]);
    page.AddPhasorLine(IDS_RPT_KV2, v.m_afValueB[1], v.m_alValueC[1]);
}

// Summaries use the same record type as the fault records but sit in the second array and count as
// present by m_nSequence, not by the reclose code. They show the four currents as plain numbers
// without angles.
void CHistoryReport::AddFaultSummary()
{
    const auto& summaries = m_doc.m_aFaultRecords[1];
    if (!SummaryPresent(summaries[0]))
    {
        Nothing(kNoFaultSummaries);
        return;
    }
    const bool bIec = m_doc.m_model.m_bIecTable != 0;
    CReportPage& page = BeginPage(IDS_RPT_FAULT_SUMMARY, m_doc.m_anHistoryState[kHistoryFaultSummary]);
    for (int n = 0; n < kFaultRows && SummaryPresent(summaries[size_t(n)]); ++n)
    {
        const CFaultRecordLong& s = summaries[size_t(n)];
        BlockStart(page, n + 1);
        page.AddSettingLine(Int3(s.m_values.m_nSequence), IDS_RPT_FAULT_NUMBER);
        page.AddSettingLine(RecloseText(s.m_values.m_nHeadValue), IDS_RPT_RECLOSURE_SEQ);
        page.AddSettingLine(ElementText(s.m_values.m_nFaultCode, bIec, 4), IDS_RPT_FAULT_ELEMENT);
        page.AddSettingLine(FieldText(s.m_szDate), IDS_RPT_PRINT_DATE);
        page.AddSettingLine(FieldText(s.m_szTime), IDS_RPT_PRINT_TIME);
        const unsigned anLabel[4] = {IDS_RPT_IA, IDS_RPT_IB, IDS_RPT_IC, IDS_RPT_IN};
        for (size_t i = 0; i < 4; ++i)
            page.AddSettingLine(Int3(s.m_values.m_alCurrent[i]), anLabel[i]);
    }
}

void CHistoryReport::AddOperationRecords(bool bUnreported)
{
    const auto& records = m_doc.m_aOperationRecords;
    const int nPresent = PresentOperations(m_doc);
    // The relay's count, kept within the records present.
    const int nCount = bUnreported ? std::clamp(m_nUnreported, 0, nPresent) : nPresent;
    if (nCount == 0)
    {
        Nothing(bUnreported ? kNoUnreportedOperations : kNoOperationRecords);
        return;
    }
    const bool bIec = m_doc.m_model.m_bIecTable != 0;
    const bool bSpecial = m_doc.m_model.m_bSpecialFirmware != 0;
    CReportPage& page = BeginPage(IDS_RPT_OPERATIONS_RECORD, m_doc.m_anHistoryState[kHistoryOperationRecords]);
    for (int k = 0; k < nCount; ++k)
    {
        // The unreported ones from the last fetched.
        const COperationRecordLong& r = records[size_t(bUnreported ? nCount - 1 - k : k)];
        BlockStart(page, k + 1);
        page.AddSettingLine(Int3(r.m_nSequenceCopy), IDS_RPT_OPERATION_NUMBER);
        // The range check keeps the lookup within the name table. Unlike ElementText, a negative
        // code gives empty text here, not blanks.
        const int32_t nCode = r.m_nOperationCode;
        // A code beyond the tables has no name.
        const std::string strType = nCode < 0 || nCode >= HistoryNames::kEvents
                                        ? std::string()
                                        : HistoryNames::EventName(nCode, bIec, bSpecial);
        page.AddSettingLine(strType, IDS_RPT_TYPE);
        page.AddSettingLine(FieldText(r.m_szDate), IDS_RPT_DATE);
        page.AddSettingLine(FieldText(r.m_szTime), IDS_RPT_TIME);
        page.AddSettingLine(Int3(r.m_nValue), IDS_RPT_VALUE);
    }
}

// Has no empty case: the page is always made, and counters at zero print like others.
void CHistoryReport::AddOperationsSummary()
{
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    CReportPage& page = BeginPage(IDS_RPT_OPERATIONS_SUMMARY, m_doc.m_anHistoryState[kHistoryOperationsSummary]);
    // Formats each counter by the range table row that m_index gives for it, so values and rows
    // must be indexed by the same ECounter numbers.
    auto addLine = [&](const CCounterLine& line)
    {
        page.AddSettingLine(table.FormatSettingValue(m_counters.m_alCounter[line.m_eCounter],
                                                     m_counters.m_index.m_anRow[line.m_eCounter]),
                            line.m_nLabel);
    };
    for (const CCounterLine& line : kCounterLines)
        addLine(line);
    // These lines follow the common ones on the same page.
    if (m_doc.GetCatalogFlags().m_bCatalog11OptionB)
        for (const CCounterLine& line : kRecloserCurveLines)
            addLine(line);
}
