/*
 * Turns the relay's history records into report pages, one page object per record type that has
 * something to print. VyrHistoryReportTypes picks the types and their order, and the constructor
 * runs one section builder for each. A builder counts its records, then either stores a message or
 * opens a page with StartSection, writes a block per record and passes the page on with
 * EndSection. The page under construction is held in m_page, and the three-winding flag, set once
 * from the relay type, decides which winding lines appear.
 */
#include "VyrHistoryReport.h"

#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/shell/SettingRangeTable.h"
#include "vyrpad/shell/VyrHistoryNames.h"
#include "vyrpad/shell/VyrModelRules.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include <cstring>

namespace vyr
{
namespace
{
// A date or time text of a history record, up to its terminator and within its field.
template <size_t N> std::string VyrHistoryReportText(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte without a terminator is still read
    // within its bounds.
    return std::string(field, strnlen(field, N));
}

// The first line of every record block: a blank line and "Record# " with the record's position from 1.
void StartVyrHistoryRecord(CVyrReportPage& page, int nPosition)
{
    // The position is the record's place in the list, counted from 1 by the callers, and is
    // separate from the record's own number, which the block prints as a setting.
    page.AddBlankLine();
    page.AddLine(FormatReportText("%s%d\r\n", "Record# ", nPosition));
}

// Nine harmonic percentages of a winding after its label.
std::string VyrHarmonicLine(const char* pszLabel, const float* pValues, int nStride)
{
    // The stride lets one loop serve two layouts: 1 reads nine neighbouring values, while the
    // number of sets reads down one column of a two-dimensional array. Each value takes at least
    // six characters, a blank and a width of five, which matches the spacing of the harmonic
    // column titles.
    std::string strLine = pszLabel;
    for (int i = 0; i < 9; ++i)
        strLine += FormatReportText(" %5.1f", static_cast<double>(pValues[i * nStride]));
    return strLine;
}

// Each label is seven characters long, so the first value's digits start under the titles, which
// begin after eight blanks.
const char* const kVyrWindingLabels[3] = {"  WDG-1", "  WDG-2", "  WDG-3"};
} // namespace

// A tab outside both the first page and the range of record types gives an empty list, and the
// report built from it has neither pages nor messages.
std::vector<int> VyrHistoryReportTypes(int nActiveTab, const std::array<int, kHistoryTabCount>& selected)
{
    // This array fixes the print order on its own, whatever the numeric order of the type
    // constants. A new record type must be added here to be printed from the first page, and to
    // the constructor's switch to be built at all.
    static constexpr int kReportOrder[] = {kHistoryOperation, kHistorySummary, kHistoryDiff, kHistoryThroughFault,
                                           kHistoryRestraint};
    std::vector<int> types;
    if (nActiveTab == kHistoryFirstPage)
    {
        // The ticks are looked up by record type, not by place in the print order, so any nonzero
        // entry selects its type.
        for (int nType : kReportOrder)
            if (selected[static_cast<size_t>(nType)])
                types.push_back(nType);
    }
    else if (nActiveTab >= kFirstHistoryType && nActiveTab <= kLastHistoryType)
        types.push_back(nActiveTab);
    return types;
}

// The arguments are kept as references and the whole report is built here, so they must stay alive
// and unchanged while the constructor runs. The accessors afterwards use only the pages and
// messages the report owns.
CVyrHistoryReport::CVyrHistoryReport(const CVyrHistoryRecords& records,
                                     const std::array<int, kHistoryTabCount>& tabStates, const std::vector<int>& types,
                                     const CVyrReportSource& source, const CSettingRangeTable& table)
    : m_records(records), m_anTabState(tabStates), m_source(source), m_table(table),
      m_bThreeWindings(HasThreeWindings(source.m_nRelayType))
{
    // Numbers in the report read the same whatever the program's locale.
    CClassicLocaleScope locale;
    // Pages and messages come out in the order of the list. A type listed twice would get two
    // sections, as nothing here removes duplicates.
    for (int nType : types)
        switch (nType)
        {
        case kHistoryOperation:
            AddOperationRecords();
            break;
        case kHistorySummary:
            AddOperationsSummary();
            break;
        case kHistoryDiff:
            AddDifferentialFaultRecords();
            break;
        case kHistoryThroughFault:
            AddThroughFaultRecords();
            break;
        case kHistoryRestraint:
            AddHarmonicRestraintRecords();
            break;
        // An unknown type adds neither a page nor a message.
        default:
            break;
        }
}

// The returned reference points into m_page, so a builder writes through it only until it calls
// EndSection. The type picks the data state shown in the header, which means it must be a valid
// index of the tab states.
CVyrReportPage& CVyrHistoryReport::StartSection(unsigned nTitle, int nType)
{
    // A fresh page replaces whatever m_page held, so a section that was not closed with EndSection
    // would be lost here.
    m_page = std::make_unique<CVyrReportPage>();
    m_page->AddReportHeader(LoadVyrString(nTitle), m_anTabState[static_cast<size_t>(nType)], m_source);
    return *m_page;
}

void CVyrHistoryReport::EndSection()
{
    // Ownership moves to the page list and m_page is left null until the next StartSection.
    // Without this call the section would not count for ShouldPrint.
    m_pages.AddPage(std::move(m_page));
}

// Adds no page, so a report made up only of such messages answers false to ShouldPrint. The texts
// stay in the order in which the types were handled.
bool CVyrHistoryReport::Nothing(const char* pszMessage)
{
    m_astrMessages.emplace_back(pszMessage);
    return false;
}

void CVyrHistoryReport::AddOperationRecords()
{
    // The count is taken before a page is opened, so an empty type leaves no page with just a
    // header. It also serves as the loop limit below, which relies on the valid records standing
    // at the front of the array without gaps.
    const int nCount = m_records.CountValid(kHistoryOperation);
    if (nCount == 0)
    {
        Nothing(kNoOperationRecords);
        return;
    }
    CVyrReportPage& page = StartSection(IDS_RPT_OPERATIONS_RECORD, kHistoryOperation);
    for (int n = 0; n < nCount; ++n)
    {
        StartVyrHistoryRecord(page, n + 1);
        AddOperationRecord(page, m_records.m_aOperation[static_cast<size_t>(n)]);
    }
    EndSection();
}

// The event name depends on the winding count as well as on the code, so the flag goes along with
// it. The numbers are right-aligned to a width of three after a blank: 7 prints with three blanks
// before it, 123 with one.
void CVyrHistoryReport::AddOperationRecord(CVyrReportPage& page, const CVyrOperationRecord& record)
{
    page.AddSettingLine(FormatReportText(" %3d", record.m_nRecordNumber), "Operation Number");
    page.AddSettingLine(VyrHistoryNames::EventName(record.m_nEventCode, m_bThreeWindings), "Type");
    page.AddSettingLine(VyrHistoryReportText(record.m_szDate), "Date");
    page.AddSettingLine(VyrHistoryReportText(record.m_szTime), "Time");
    page.AddSettingLine(FormatReportText(" %3d", record.m_nEventValue), "Value");
}

void CVyrHistoryReport::AddOperationsSummary()
{
    // The labels run parallel to the counter array: label i names counter i, so a change in the
    // order of the counters must be repeated here. The three winding 3 sums stand last, at 7 to 9,
    // which lets a two-winding report drop them by stopping early.
    static const char* const kVyrSummaryLabels[CVyrCounter::kCounters] = {
        "Through Faults",
        "Through Fault Summation kAmp A-2",
        "Through Fault Summation kAmp B-2",
        "Through Fault Summation kAmp C-2",
        "Through Fault Cycle Summation",
        "Overcurrent Trips",
        "Differential Trips",
        "Through Fault Summation kAmp A-3",
        "Through Fault Summation kAmp B-3",
        "Through Fault Summation kAmp C-3",
    };
    // There is no count to test here, since the counters are one record and not a list, and so the
    // section opens its page unconditionally.
    CVyrReportPage& page = StartSection(IDS_RPT_OPERATIONS_SUMMARY, kHistorySummary);
    const CVyrCounter& counter = m_records.m_counter;
    // The constant of the first winding 3 sum doubles as the count for a two-winding relay: the
    // loop ends just before it.
    const int nCounters = m_bThreeWindings ? CVyrCounter::kCounters : CVyrCounter::kThroughFaultSummationA3;
    // Each counter brings its own row of the setting range table, which decides how the raw number
    // is scaled and written.
    for (int i = 0; i < nCounters; ++i)
        page.AddSettingLine(m_table.FormatSettingValue(counter.m_alCounter[i], counter.m_index.m_anRow[i]),
                            kVyrSummaryLabels[i]);
    EndSection();
}

void CVyrHistoryReport::AddDifferentialFaultRecords()
{
    // Works as for the operation records: the count both guards the page and limits the loop over
    // the leading entries.
    const int nCount = m_records.CountValid(kHistoryDiff);
    if (nCount == 0)
    {
        Nothing(kNoDiffRecords);
        return;
    }
    CVyrReportPage& page = StartSection(IDS_RPT_DIFF_FAULT_RECORDS, kHistoryDiff);
    for (int n = 0; n < nCount; ++n)
    {
        StartVyrHistoryRecord(page, n + 1);
        AddDifferentialFaultRecord(page, m_records.m_aDiff[static_cast<size_t>(n)]);
    }
    EndSection();
}

// Writes the single settings first, then the tables for harmonics, line currents and restraint
// currents. Each table has one row or pair of rows per winding, so the winding count must agree
// with the way the record was filled.
void CVyrHistoryReport::AddDifferentialFaultRecord(CVyrReportPage& page, const CDiffRecord& r)
{
    const int nWindings = m_bThreeWindings ? 3 : 2;
    const auto d = [](float f) { return static_cast<double>(f); };
    page.AddSettingLine(FormatReportText(" %3d", r.m_nDiffNumber), "Differential Number");
    page.AddSettingLine(VyrHistoryTexts::ActiveSetText(r.m_nFlags), "Active Set");
    // No element: ten blanks, which print as one.
    page.AddSettingLine(r.m_nFaultElement < 0 ? std::string(10, ' ')
                                              : VyrHistoryNames::FaultElementText(r.m_nFaultElement),
                        "Fault Element");
    page.AddSettingLine(VyrHistoryReportText(r.m_szDate), "Fault Date:");
    page.AddSettingLine(VyrHistoryReportText(r.m_szTime), "Fault Time:");
    page.AddSettingLine(FormatReportText(" %.3f", d(r.m_fClearTime)), "Clear Time");
    static const char* const kVyrTapLabels[3] = {"Wdg-1 Tap", "Wdg-2 Tap", "Wdg-3 Tap"};
    // The tap passes through ShownTap together with the record's status word, so the printed
    // figure can depend on that word and not on the stored tap alone.
    for (int w = 0; w < nWindings; ++w)
        page.AddSettingLine(FormatReportText(" %.2f", d(VyrHistoryTexts::ShownTap(r.m_afTap[w], r.m_nStatusWord))),
                            kVyrTapLabels[w]);
    // The operate currents belong to the phases, so three lines are printed whatever the number of
    // windings.
    static const char* const kVyrOperateLabels[3] = {"I Operate A", "I Operate B", "I Operate C"};
    for (int p = 0; p < 3; ++p)
        page.AddSettingLine(FormatReportText(" %.2f", d(r.m_afOperate[p])), kVyrOperateLabels[p]);
    if (m_bThreeWindings)
    {
        // The ground current follows the twelve phase and neutral currents.
        page.AddSettingLine(FormatReportText(" %2ld", long{r.m_alLineCurrent[12]}), "IG Magnitude");
        page.AddSettingLine(FormatReportText(" %2ld", long{r.m_anLineAngle[12]}), "IG Angle");
    }

    page.AddLine("HARMONIC");
    page.AddLine("        2nd-A 5th-A All-A 2nd-B 5th-B All-B 2nd-C 5th-C All-C ");
    // Each winding owns nine neighbouring harmonics, three for each phase: winding 2 starts at
    // entry 9 and winding 3 at entry 18.
    for (int w = 0; w < nWindings; ++w)
        page.AddLine(VyrHarmonicLine(kVyrWindingLabels[w], r.m_afHarmonic + w * 9, 1));

    page.AddLine("LINE CURRENTS");
    page.AddLine("                    IA     IB     IC     IN     I0     I1     I2 ");
    // The format expects long values, which can be wider than int32_t on some platforms, so each
    // argument is converted explicitly before it is passed.
    const char* const pszCurrents = " %4ld   %4ld   %4ld   %4ld   %4ld   %4ld   %4ld";
    for (int w = 0; w < nWindings; ++w)
    {
        // A winding has four line values but only three sequence values, hence the two different
        // steps. For winding 2, w is 1, so its line currents are entries 4 to 7 and its sequence
        // currents entries 3 to 5.
        const int32_t* m = r.m_alLineCurrent + w * 4;
        const int32_t* s = r.m_alSequence + w * 3;
        const int32_t* a = r.m_anLineAngle + w * 4;
        const int32_t* sa = r.m_anSequenceAngle + w * 3;
        page.AddLine(std::string(kVyrWindingLabels[w]) + " Magnitude" +
                     FormatReportText(pszCurrents, long{m[0]}, long{m[1]}, long{m[2]}, long{m[3]}, long{s[0]},
                                      long{s[1]}, long{s[2]}));
        // The word Angle is padded to the nine characters of Magnitude, so the two rows of a
        // winding stay in line.
        page.AddLine(std::string(kVyrWindingLabels[w]) + " Angle    " +
                     FormatReportText(pszCurrents, long{a[0]}, long{a[1]}, long{a[2]}, long{a[3]}, long{sa[0]},
                                      long{sa[1]}, long{sa[2]}));
    }

    page.AddLine("REST. CURRENTS");
    page.AddLine("          A Magn   A Angle   B Magn   B Angle   C Magn   C Angle   ");
    for (int w = 0; w < nWindings; ++w)
    {
        // Three phases per winding: winding 3 reads entries 6 to 8 of both arrays. Magnitude and
        // angle alternate in the printed row although they are stored apart.
        const float* m = r.m_afRestraint + w * 3;
        const int32_t* a = r.m_anRestraintAngle + w * 3;
        page.AddLine(kVyrWindingLabels[w] + FormatReportText(" %8.2f %9ld %8.2f %9ld %8.2f %9ld", d(m[0]), long{a[0]},
                                                             d(m[1]), long{a[1]}, d(m[2]), long{a[2]}));
    }
}

void CVyrHistoryReport::AddThroughFaultRecords()
{
    // The count governs two arrays at once. Entry n of the main array and entry n of the
    // third-winding array describe the same fault, so both must be filled in step.
    const int nCount = m_records.CountValid(kHistoryThroughFault);
    if (nCount == 0)
    {
        Nothing(kNoThroughFaultRecords);
        return;
    }
    CVyrReportPage& page = StartSection(IDS_RPT_THROUGH_FAULT_RECORDS, kHistoryThroughFault);
    for (int n = 0; n < nCount; ++n)
    {
        StartVyrHistoryRecord(page, n + 1);
        AddThroughFaultRecord(page, m_records.m_aFault[static_cast<size_t>(n)],
                              m_records.m_aFault3[static_cast<size_t>(n)]);
    }
    EndSection();
}

void CVyrHistoryReport::AddThroughFaultRecord(CVyrReportPage& page, const CVyrFaultRecord& r, const CFaultRecord3& r3)
{
    const auto d = [](float f) { return static_cast<double>(f); };
    page.AddSettingLine(VyrHistoryNames::FaultElementText(r.m_nFaultElement), "Fault Element");
    page.AddSettingLine(FormatReportText(" %3d", r.m_nFaultNumber), "Fault Number");
    page.AddSettingLine(VyrHistoryTexts::ActiveSetText(r.m_nFlags), "Active Set");
    page.AddSettingLine(VyrHistoryReportText(r.m_szTime), "Fault Time:");
    page.AddSettingLine(VyrHistoryReportText(r.m_szDate), "Fault Date:");
    // A negative relay time marks a missing one and prints N/A; zero is a real value and prints as
    // 0.000.
    page.AddSettingLine(r.m_fRelayTime < 0 ? std::string(" N/A") : FormatReportText(" %.3f", d(r.m_fRelayTime)),
                        "Relay Time");
    page.AddSettingLine(FormatReportText(" %.3f", d(r.m_fClearTime)), "Clear Time");

    // Ia, Ib, Ic, In, then the sequence currents in the order I1, I2, I0.
    static const char* const kVyrCountLabels[7] = {"Ia", "Ib", "Ic", "In", "I1", "I2", "I0"};
    static const char* const kVyrWindingTitles[3] = {"Winding 1", "Winding 2", "Winding 3"};
    for (int w = 0; w < (m_bThreeWindings ? 3 : 2); ++w)
    {
        // Windings 1 and 2 share the main record, at line entries 0 to 3 and 4 to 7 and sequence
        // entries 0 to 2 and 3 to 5. Winding 3 comes from the separate record, where its values
        // start at 0.
        const int32_t* pMagnitude = w < 2 ? r.m_alCurrent + w * 4 : r3.m_alCurrent;
        const int32_t* pAngle = w < 2 ? r.m_anAngle + w * 4 : r3.m_anAngle;
        const int32_t* pSequence = w < 2 ? r.m_alSequence + w * 3 : r3.m_alSequence;
        const int32_t* pSequenceAngle = w < 2 ? r.m_anSequenceAngle + w * 3 : r3.m_anSequenceAngle;
        page.AddLine(kVyrWindingTitles[w]);
        page.AddColumnTitles("Magnitude", "Angle");
        for (int i = 0; i < 4; ++i)
            page.AddCountsLine(kVyrCountLabels[i], pMagnitude[i], pAngle[i]);
        for (int i = 0; i < 3; ++i)
        {
            // For i = 0, 1, 2 this gives 1, 2, 0, which pairs labels 4, 5 and 6 with the right
            // values.
            const int nSequence = (i + 1) % 3; // I1, I2, I0 of the record's I0, I1, I2
            page.AddCountsLine(kVyrCountLabels[4 + i], pSequence[nSequence], pSequenceAngle[nSequence]);
        }
    }
    // The ground current is entry 4 of the third-winding arrays, right behind the three phases and
    // the neutral printed above. A two-winding report reads nothing from that record.
    if (m_bThreeWindings)
    {
        page.AddLine("GROUND");
        page.AddSettingLine(FormatReportText(" %ld", long{r3.m_alCurrent[4]}), "IG Magnitude");
        page.AddSettingLine(FormatReportText(" %ld", long{r3.m_anAngle[4]}), "IG Angle");
    }
}

void CVyrHistoryReport::AddHarmonicRestraintRecords()
{
    // An empty list again ends in a message and no page; otherwise the first nCount entries are
    // printed.
    const int nCount = m_records.CountValid(kHistoryRestraint);
    if (nCount == 0)
    {
        Nothing(kNoRestraintRecords);
        return;
    }
    CVyrReportPage& page = StartSection(IDS_RPT_RESTRAINT_RECORDS, kHistoryRestraint);
    for (int n = 0; n < nCount; ++n)
    {
        StartVyrHistoryRecord(page, n + 1);
        AddHarmonicRestraintRecord(page, m_records.m_aRestraint[static_cast<size_t>(n)]);
    }
    EndSection();
}

// The record holds its measurements in sets, with set 0 printed as START and any later one as
// STOP. In the two-dimensional arrays the set is the last index, so the values of one set are not
// neighbours in memory.
void CVyrHistoryReport::AddHarmonicRestraintRecord(CVyrReportPage& page, const CRestraintRecord& r)
{
    const int nWindings = m_bThreeWindings ? 3 : 2;
    const auto d = [](float f) { return static_cast<double>(f); };
    page.AddSettingLine(FormatReportText(" %3d", r.m_nRestraintNumber), "Restraint Number");
    page.AddSettingLine(VyrHistoryTexts::RestrainingModeText(r.m_nFlags), "Restraining Mode");
    // The restraint record names the primary set with a trailing blank.
    page.AddSettingLine((r.m_nFlags & 0x01) ? std::string(" Prim ") : VyrHistoryTexts::ActiveSetText(r.m_nFlags),
                        "Active Set");
    page.AddSettingLine(VyrHistoryReportText(r.m_szDate), "Restraint Date:");
    page.AddSettingLine(VyrHistoryReportText(r.m_szTime), "Restraint Time:");
    page.AddSettingLine(FormatReportText(" %.3f", d(r.m_fDuration)), "Restraint Duration:");
    static const char* const kVyrStartTapLabels[3] = {"Wdg-1 Tap", "Wdg-2 Tap", "Wdg-3 Tap"};
    // Only the taps of set 0, the start of the restraint, are printed.
    for (int w = 0; w < nWindings; ++w)
        page.AddSettingLine(FormatReportText(" %.2f", d(VyrHistoryTexts::ShownTap(r.m_aafTap[w][0], r.m_nStatusWord))),
                            kVyrStartTapLabels[w]);

    page.AddLine("HARMONIC");
    page.AddLine("              2nd-A 5th-A All-A 2nd-B 5th-B All-B 2nd-C 5th-C All-C");
    static const char* const kVyrStartLabels[3] = {"  START WDG-1", "  START WDG-2", "  START WDG-3"};
    static const char* const kVyrStopLabels[3] = {"  STOP  WDG-1", "  STOP  WDG-2", "  STOP  WDG-3"};
    // The set is the outer loop, so the START rows of the windings stand together above the STOP
    // rows. The pointer starts at the winding's first harmonic in the chosen column, and the
    // stride skips the other sets: for winding 2 and set 1, the third value is
    // m_aafHarmonic[11][1].
    for (int nSet = 0; nSet < CRestraintRecord::kSets; ++nSet)
        for (int w = 0; w < nWindings; ++w)
            page.AddLine(VyrHarmonicLine(nSet == 0 ? kVyrStartLabels[w] : kVyrStopLabels[w],
                                         &r.m_aafHarmonic[w * 9][nSet], CRestraintRecord::kSets));

    // Operate and restraint currents are repeated as a complete block for each set, with its own
    // titles.
    for (int nSet = 0; nSet < CRestraintRecord::kSets; ++nSet)
    {
        page.AddLine(nSet == 0 ? "START   " : "STOP   ");
        page.AddLine("  Iop-A    Iop-B    Iop-C");
        page.AddLine(FormatReportText("   %.2f", d(r.m_aafOperate[0][nSet])) +
                     FormatReportText("     %.2f", d(r.m_aafOperate[1][nSet])) +
                     FormatReportText("     %.2f", d(r.m_aafOperate[2][nSet])));
        page.AddLine(std::string("       WINDING 1\t\t\t         WINDING 2\t\t\t        ") +
                     (m_bThreeWindings ? "WINDING 3" : ""));
        page.AddLine(std::string("IresA  IresB  IresC\t IresA  IresB  IresC\t ") +
                     (m_bThreeWindings ? "IresA  IresB  IresC " : ""));
        page.AddLine(" MAGNITUDE");
        std::string strMagnitudes;
        std::string strAngles;
        // One pass covers the phases of the windings in turn, 6 values for two windings and 9 for
        // three; entry 4 is phase B of winding 2. Magnitudes and angles are gathered together but
        // kept in two strings, because a caption goes between their lines. The first value has one
        // blank before it, the later ones three.
        for (int i = 0; i < nWindings * 3; ++i)
        {
            strMagnitudes += FormatReportText(i == 0 ? " %.2f" : "   %.2f", d(r.m_aafRestraint[i][nSet]));
            strAngles += FormatReportText(i == 0 ? " %4ld" : "   %4ld", long{r.m_aanRestraintAngle[i][nSet]});
        }
        page.AddLine(strMagnitudes);
        page.AddLine(" ANGLE");
        page.AddLine(strAngles);
    }
}
} // namespace vyr
