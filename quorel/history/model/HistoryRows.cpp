/*
 * Turns the document's fault and operation arrays into the texts the history pages show. The two
 * row builders walk an array from its first element and stop at the first absent one, while the
 * single-record builder formats whatever record it is given. They share the small formatters at
 * the top and keep no state; only the array accessors touch the document, so the rest can be
 * called with arrays from elsewhere.
 */
#include "HistoryRows.h"

#include "quorel/records/HistoryNames.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace HistoryRows
{
namespace
{
// The program's fault arrays: the fault records first, then the fault summaries.
constexpr int kFaultRecordArray = 0;
constexpr int kFaultSummaryArray = 1;

// printf into a bounded field; the values come from the relay or a file.
std::string Format(const char* pszFormat, ...)
{
    // vsnprintf writes at most 63 characters and the terminator. The largest float has 39 digits
    // before the point, so the number formats used here fit uncut.
    char buffer[64];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buffer, sizeof buffer, pszFormat, args);
    va_end(args);
    return buffer;
}

// A history text field up to its terminator, never past its width.
template <size_t N> std::string RowFieldText(const char (&field)[N])
{
    // A field without a terminator gives all N characters, because find then returns the end of
    // the field.
    return std::string(field, std::find(field, field + N, '\0'));
}

std::string Int3(int32_t n)
{
    // The width is a minimum, not a limit: 7 gives three blanks and "7", while 12345 gives one
    // blank and all five digits.
    return Format(" %3d", n);
}
} // namespace

CFaultArray& FaultRecords(CQuorelDoc& doc)
{
    return doc.m_aFaultRecords[kFaultRecordArray];
}

const CFaultArray& FaultRecords(const CQuorelDoc& doc)
{
    return doc.m_aFaultRecords[kFaultRecordArray];
}

CFaultArray& FaultSummaries(CQuorelDoc& doc)
{
    return doc.m_aFaultRecords[kFaultSummaryArray];
}

const CFaultArray& FaultSummaries(const CQuorelDoc& doc)
{
    return doc.m_aFaultRecords[kFaultSummaryArray];
}

std::string RecloseSequenceText(int32_t nCode)
{
    // Bit 4 is tested first, so a code with both group bits set reads as "Prim-". Code 0x23 gives
    // "Alt1-3" and code 0x07 gives "Alt2-L".
    std::string text = (nCode & 0x10) ? "Prim-" : (nCode & 0x20) ? "Alt1-" : "Alt2-";
    const int nShot = nCode & 0x0F;
    return text + (nShot <= 4 ? std::to_string(nShot) : std::string("L"));
}

std::vector<CSummaryRow> FaultSummaryRows(const CFaultArray& summaries, bool bIec)
{
    std::vector<CSummaryRow> rows;
    // The array has 35 elements, but the walk ends at 32 even when all of those are present; the
    // bound is tested before the element is read.
    for (int i = 0; i < kFaultRows && IsSummaryPresent(summaries[size_t(i)]); ++i)
    {
        const CFaultRecordLong& s = summaries[size_t(i)];
        const int32_t nElement = ElementIndex(s);
        const int32_t* current = s.m_values.m_alCurrent;
        // The first cell is the place in the list and the second the fault number stored in the
        // record. A negative element index never reaches the name lookup and shows as one blank.
        rows.push_back({Int3(i + 1), Int3(FaultNumber(s)), RecloseSequenceText(RecloseCode(s)),
                        nElement < 0 ? std::string(" ") : HistoryNames::FaultElementName(nElement, bIec),
                        RowFieldText(s.m_szDate), RowFieldText(s.m_szTime), Int3(current[0]), Int3(current[1]),
                        Int3(current[2]), Int3(current[3])});
    }
    return rows;
}

std::vector<COperationRow> OperationRows(const std::array<COperationRecordLong, kOperationRows>& records,
                                         bool bUnreported, int nUnreported, bool bIec, bool bSpecialFirmware)
{
    int nPresent = 0;
    while (nPresent < kOperationRows && IsOperationPresent(records[size_t(nPresent)]))
        ++nPresent;
    // The unreported count comes from the caller and may be larger than the list: 40 unreported
    // with 12 present gives 12 rows, and a negative count gives none.
    const int nCount = bUnreported ? std::clamp(nUnreported, 0, nPresent) : nPresent;
    // Sized in advance because the unreported order fills the rows by index from the last one
    // back.
    std::vector<COperationRow> rows(static_cast<size_t>(nCount));
    for (int p = 0; p < nCount; ++p)
    {
        const COperationRecordLong& r = records[size_t(p)];
        // With three rows in unreported order, record 0 goes to row 2 and record 2 to row 0. The
        // number cell follows the row, so the list still counts 1, 2, 3 downwards.
        const int nRow = bUnreported ? nCount - 1 - p : p;
        const int32_t nType = r.m_nOperationCode;
        rows[size_t(nRow)] = {Int3(nRow + 1),
                              Int3(r.m_nSequenceCopy),
                              nType < 0 ? std::string() : HistoryNames::EventName(nType, bIec, bSpecialFirmware),
                              RowFieldText(r.m_szDate),
                              RowFieldText(r.m_szTime),
                              Int3(r.m_nValue)};
    }
    return rows;
}

CFaultRecordTexts FaultRecordTexts(const CFaultRecordLong& r, int nRecord, bool bIec, bool bShowZeroSequence)
{
    // Where the relay puts each value of a fault record (the record's slots from 17 on).
    const CFaultValues& v = r.m_values;
    const int32_t* phaseMag = v.m_alCurrent;
    const int32_t* phaseAngle = v.m_alFurtherCurrent;
    // The four phase angles take elements 0 to 3 of this array, so the sequence magnitudes start
    // at element 4.
    const int32_t* seqMag = v.m_alFurtherCurrent + 4;
    const int32_t* seqAngle = v.m_alValueA;
    const float* phaseKv = v.m_afValueA;
    const int32_t* phaseKvAngle = v.m_alValueB;
    const float* seqKv = v.m_afValueB;
    const int32_t* seqKvAngle = v.m_alValueC;
    const float fDistance = v.m_fValueC;
    const float fResistance = v.m_afValueD[0];
    const float fClearTime = v.m_afValueD[1];
    const float fTripTime = v.m_afValueD[2];
    // The zero-sequence values of the special firmware: 3V0 and 3I0 magnitudes, then their angles.
    const int32_t* zero = r.m_alExtra;

    CFaultRecordTexts t;
    t.m_strNumber = Int3(FaultNumber(r));
    const int32_t nElement = ElementIndex(r);
    t.m_strElement = nElement < 0 ? std::string(" ") : HistoryNames::FaultElementName(nElement, bIec);
    t.m_strDate = RowFieldText(r.m_szDate);
    t.m_strTime = RowFieldText(r.m_szTime);
    t.m_strDistance = Format("  %3.1f", double(fDistance));
    t.m_strResistance = Format(" %7.0f", double(fResistance));
    t.m_strTripTime = Format(" %6.3f", double(fTripTime));
    t.m_strClearTime = Format(" %6.3f", double(fClearTime));
    t.m_strReclose = "  " + RecloseSequenceText(RecloseCode(r));
    for (size_t i = 0; i < 4; ++i)
    {
        t.m_astrPhaseMag[i] = Format("%3d", phaseMag[i]);
        t.m_astrPhaseAngle[i] = Int3(phaseAngle[i]);
    }
    for (size_t i = 0; i < 3; ++i)
    {
        t.m_astrSeqMag[i] = Int3(seqMag[i]);
        t.m_astrSeqAngle[i] = Int3(seqAngle[i]);
        t.m_astrPhaseKv[i] = Format(" %6.2f", double(phaseKv[i]));
        t.m_astrPhaseKvAngle[i] = Int3(phaseKvAngle[i]);
    }
    for (size_t i = 0; i < 2; ++i)
    {
        t.m_astrSeqKv[i] = Format(" %6.2f", double(seqKv[i]));
        t.m_astrSeqKvAngle[i] = Int3(seqKvAngle[i]);
    }
    if (bShowZeroSequence)
    {
        t.m_str3V0Mag = Format("%3d", zero[0]);
        t.m_str3I0Mag = Format("%3d", zero[1]);
    }
    t.m_str3V0Angle = Int3(zero[2]);
    t.m_str3I0Angle = Int3(zero[3]);
    // nRecord only labels the field. It neither selects the record nor is checked here, so the
    // caller must pass the number that belongs to r.
    t.m_strRecord = std::to_string(nRecord) + " of 32";
    return t;
}

int StepRecordNumber(int nCurrent, int nDelta)
{
    // The delta is subtracted, so a positive one lowers the number: 5 with delta 1 gives 4. The
    // ends hold instead of wrapping: 1 with delta 1 stays 1, and 32 with delta -1 stays 32.
    return std::clamp(nCurrent - nDelta, 1, kFaultRows);
}

std::array<std::string, 3> PhaseVoltageLabels(int32_t nOptionWord)
{
    if (nOptionWord & (1 << 13))
        return {"kVab Mag", "kVbc Mag", "kVca Mag"};
    return {"kVan  Mag.", "kVbn  Mag.", "kVcn  Mag."};
}
} // namespace HistoryRows
