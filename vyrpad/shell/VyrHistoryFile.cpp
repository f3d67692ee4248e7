/*
 * Writes and reads the history text files through one description of each record's line layout.
 * The record templates take a visitor: CLineWriter prints each value it is handed, CLineReader
 * fills it from the file, so both directions share the same field order. Write and Read handle the
 * common header first, because its catalog number decides whether third-winding lines follow, then
 * visit the counters or the record list. WriteFile and ReadFile wrap them with whole-file text in
 * memory. A layout change in a template changes both directions at once, and files written before
 * it no longer match.
 */
#include "VyrHistoryFile.h"

#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/common/HistoryLineReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

namespace vyr
{
namespace
{
// Each row holds the type followed by its string numbers in the member order of
// CVyrHistoryFileType: title, extension, filter, save title, read title.
constexpr CVyrHistoryFileType kTypes[] = {
    {kHistoryDiff, 45396, 45378, 45379, 45376, 45377},      {kHistoryThroughFault, 45397, 45382, 45383, 45380, 45381},
    {kHistoryRestraint, 45398, 45386, 45387, 45384, 45385}, {kHistoryOperation, 45399, 45390, 45391, 45388, 45389},
    {kHistorySummary, 45400, 45394, 45395, 45392, 45393},
};
// Type() finds a row by subtracting the first type number, so a row out of place would give one
// type the names of another. The check runs at compile time and also fails when a row is missing
// or extra.
constexpr bool TypesInOrder()
{
    for (int n = 0; n < int(std::size(kTypes)); ++n)
        if (kTypes[n].m_nType != kFirstHistoryType + n)
            return false;
    return std::size(kTypes) == size_t(kLastHistoryType - kFirstHistoryType + 1);
}
static_assert(TypesInOrder(), "one row per history type, in type order");

// Writes the values of a record's lines: ", " between the values of a line, CR LF at its end; integers as "%ld",
// reals as "%f" in the "C" form; the date and time texts as the reader takes them back (control characters and
// commas as blanks).
class CLineWriter
{
public:
    explicit CLineWriter(std::ostream& out) : m_out(out) {}

    void operator()(int32_t value) { Put(std::to_string(value)); }
    void operator()(float value)
    {
        char buffer[64];
        // to_chars ignores the locale, so the decimal sign is a point everywhere. The largest
        // float needs 39 digits, a point, six decimals and perhaps a sign, 47 characters in all,
        // well inside the buffer.
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), double(value), std::chars_format::fixed, 6);
        Put(std::string(buffer, result.ec == std::errc() ? result.ptr : buffer));
    }
    // The running number in the place of the validity field.
    void Number(int32_t /*validity*/) { (*this)(m_nNumber); }
    void Texts(const char (&date)[kHistoryTextSize], const char (&time)[kHistoryTextSize])
    {
        Put(HistoryLineText(date, CVyrHistoryFile::kTextLimit));
        Put(HistoryLineText(time, CVyrHistoryFile::kTextLimit));
    }
    void EndLine()
    {
        m_out << "\r\n";
        m_bLineStart = true;
    }
    int32_t m_nNumber = 0;

private:
    void Put(const std::string& text)
    {
        // The separator goes before a value and not after it, so no line ends in a comma. EndLine
        // sets the flag again for the next line.
        if (!m_bLineStart)
            m_out << ", ";
        m_out << text;
        m_bLineStart = false;
    }

    std::ostream& m_out;
    bool m_bLineStart = true;
};

// Reads the values of a record's lines in the same order (the shared history line reader).
class CLineReader : public CHistoryLineReader
{
public:
    using CHistoryLineReader::CHistoryLineReader;

    void operator()(int32_t& value) { ReadInt(value); }
    void operator()(float& value) { ReadFloat(value); }
    // The running number goes into the validity field.
    void Number(int32_t& validity) { (*this)(validity); }
    // The date text: after white space, the characters up to the next comma. The time text: every character up
    // to the next comma, with the blank the writer puts before it taken off again.
    void Texts(char (&date)[kHistoryTextSize], char (&time)[kHistoryTextSize])
    {
        ReadText(date, sizeof(date), CVyrHistoryFile::kTextLimit);
        ReadText(time, sizeof(time), CVyrHistoryFile::kTextLimit);
    }
};

// The element type picks the visitor's integer or float overload. The array is const when writing
// and changeable when reading, which is why T is left to deduction.
template <class T, size_t N, class V> void Values(T (&values)[N], size_t first, size_t count, V& v)
{
    for (size_t n = first; n < first + count; ++n)
        v(values[n]);
}

// The first line of the record lists: running number, date and time texts, the time stamp.
template <class R, class V> void Stamp(R& r, V& v)
{
    // The reader stores the running number as the validity, so a record numbered from 1 comes back
    // as valid.
    v.Number(r.m_nValidity);
    v.Texts(r.m_szDate, r.m_szTime);
    Values(r.m_anTime, 0, kHistoryTimeFields, v);
}

// The lines both relay kinds have come first and the third-winding lines after them, so a
// two-winding record is simply the shorter form of the same layout.
template <class R, class V> void DiffRecord(R& r, bool bThree, V& v)
{
    Stamp(r, v);
    // The comma operator runs these calls from left to right, and that order is the field order in
    // the file. Passing the fields as arguments of one call would not guarantee it.
    v(r.m_nFaultElement), v(r.m_nFlags), v(r.m_nDiffNumber), v.EndLine();
    Values(r.m_afTap, 0, 2, v), v.EndLine();
    Values(r.m_afHarmonic, 0, 9, v), v.EndLine();
    // Winding 2's harmonics go to the file phase by phase as all, 2nd, 5th.
    for (size_t phase = 0; phase < 3; ++phase)
        v(r.m_afHarmonic[9 + 3 * phase + 2]), v(r.m_afHarmonic[9 + 3 * phase]), v(r.m_afHarmonic[9 + 3 * phase + 1]);
    v.EndLine();
    Values(r.m_alLineCurrent, 0, 8, v), v.EndLine();
    Values(r.m_anLineAngle, 0, 8, v), v.EndLine();
    Values(r.m_alSequence, 0, 6, v), v.EndLine();
    Values(r.m_anSequenceAngle, 0, 6, v), v.EndLine();
    Values(r.m_afOperate, 0, 3, v), Values(r.m_afRestraint, 0, 6, v), v.EndLine();
    Values(r.m_anRestraintAngle, 0, 6, v), v.EndLine();
    v(r.m_fClearTime), v(r.m_nStatusWord), v.EndLine();
    if (!bThree)
        return;
    // The arrays continue where the lines above stopped: tap 2 after 0 and 1, harmonics 18 to 26
    // after 0 to 17, line currents 8 to 11 after 0 to 7.
    v(r.m_afTap[2]), v.EndLine();
    Values(r.m_afHarmonic, 18, 9, v), v.EndLine();
    Values(r.m_alLineCurrent, 8, 4, v), v.EndLine();
    Values(r.m_anLineAngle, 8, 4, v), v.EndLine();
    Values(r.m_alSequence, 6, 3, v), v.EndLine();
    Values(r.m_anSequenceAngle, 6, 3, v), v.EndLine();
    Values(r.m_afRestraint, 6, 3, v), v.EndLine();
    Values(r.m_anRestraintAngle, 6, 3, v), v.EndLine();
    // The thirteenth current and its angle share a line of their own, after the four that continue
    // the list.
    v(r.m_alLineCurrent[12]), v(r.m_anLineAngle[12]), v.EndLine();
}

// A through fault is spread over two records at the same list index: r holds the lines both relay
// kinds have, r3 the third-winding ones. For a two-winding relay r3 is neither written nor filled.
template <class R, class R3, class V> void ThroughFaultRecord(R& r, R3& r3, bool bThree, V& v)
{
    Stamp(r, v);
    v(r.m_nFaultElement), v(r.m_nFlags), v(r.m_nFaultNumber), v.EndLine();
    Values(r.m_alCurrent, 0, 8, v), v.EndLine();
    Values(r.m_anAngle, 0, 8, v), v.EndLine();
    Values(r.m_alSequence, 0, 6, v), v.EndLine();
    Values(r.m_anSequenceAngle, 0, 6, v), v.EndLine();
    v(r.m_fClearTime), v(r.m_fRelayTime), v.EndLine();
    if (!bThree)
        return;
    Values(r3.m_alCurrent, 0, 5, v), v.EndLine();
    Values(r3.m_anAngle, 0, 5, v), v.EndLine();
    Values(r3.m_alSequence, 0, 3, v), v.EndLine();
    Values(r3.m_anSequenceAngle, 0, 3, v), v.EndLine();
}

template <class R, class V> void RestraintRecord(R& r, bool bThree, V& v)
{
    Stamp(r, v);
    v.EndLine();
    v(r.m_nFlags), v(r.m_nRestraintNumber), v(r.m_nStatusWord), v(r.m_fDuration), v.EndLine();
    // The start values, then the same lines for the stop.
    for (size_t set = 0; set < size_t(CRestraintRecord::kSets); ++set)
    {
        // The set is the last index of these arrays, so the values of one set do not lie side by
        // side and Values cannot walk them; the loops index each one.
        v(r.m_aafTap[0][set]), v(r.m_aafTap[1][set]);
        for (size_t n = 0; n < 3; ++n)
            v(r.m_aafOperate[n][set]);
        v.EndLine();
        for (size_t n = 0; n < 6; ++n)
            v(r.m_aafRestraint[n][set]);
        v.EndLine();
        for (size_t n = 0; n < 9; ++n)
            v(r.m_aafHarmonic[n][set]);
        v.EndLine();
        for (size_t n = 9; n < 18; ++n)
            v(r.m_aafHarmonic[n][set]);
        v.EndLine();
        for (size_t n = 0; n < 6; ++n)
            v(r.m_aanRestraintAngle[n][set]);
        v.EndLine();
    }
    if (!bThree)
        return;
    // The third-winding lines come after both sets of the lines above, not after each one: start,
    // stop, then the third winding's start and stop.
    for (size_t set = 0; set < size_t(CRestraintRecord::kSets); ++set)
    {
        v(r.m_aafTap[2][set]), v.EndLine();
        for (size_t n = 6; n < 9; ++n)
            v(r.m_aafRestraint[n][set]);
        v.EndLine();
        for (size_t n = 18; n < 27; ++n)
            v(r.m_aafHarmonic[n][set]);
        v.EndLine();
        for (size_t n = 6; n < 9; ++n)
            v(r.m_aanRestraintAngle[n][set]);
        v.EndLine();
    }
}

template <class R, class V> void OperationRecord(R& r, V& v)
{
    // An operation record is a single line, and its texts stand between the event code and the
    // event value instead of following the number directly.
    v.Number(r.m_nValidity);
    v(r.m_nRecordNumber), v(r.m_nEventCode);
    v.Texts(r.m_szDate, r.m_szTime);
    v(r.m_nEventValue), v.EndLine();
}

template <class C, class V> void Counters(C& counter, bool bThree, V& v)
{
    // Counters 0 to 6 make one line, and 7 to 9 a second one for three-winding relays. No count or
    // running number goes before them.
    Values(counter.m_alCounter, 0, 7, v), v.EndLine();
    if (bThree)
        Values(counter.m_alCounter, 7, 3, v), v.EndLine();
}

// Visits record n of the type's list.
template <class Records, class V> void VisitRecord(Records& records, int type, size_t n, bool bThree, V& v)
{
    // Records is const for the writer and changeable for the reader. The counters are no list, so
    // both callers deal with the summary type before they get here.
    switch (type)
    {
    case kHistoryDiff:
        return DiffRecord(records.m_aDiff[n], bThree, v);
    case kHistoryThroughFault:
        return ThroughFaultRecord(records.m_aFault[n], records.m_aFault3[n], bThree, v);
    case kHistoryRestraint:
        return RestraintRecord(records.m_aRestraint[n], bThree, v);
    case kHistoryOperation:
        return OperationRecord(records.m_aOperation[n], v);
    default:
        return;
    }
}

// Read asks this after each record to find the end of the list. It branches off the summary type
// first, so the default case stands for operation records.
int32_t Validity(const CVyrHistoryRecords& records, int type, size_t n)
{
    switch (type)
    {
    case kHistoryDiff:
        return records.m_aDiff[n].m_nValidity;
    case kHistoryThroughFault:
        return records.m_aFault[n].m_nValidity;
    case kHistoryRestraint:
        return records.m_aRestraint[n].m_nValidity;
    default:
        return records.m_aOperation[n].m_nValidity;
    }
}

int Limit(int type)
{
    return type == kHistoryOperation ? kOperationRecords : kHistoryRecords;
}

// The third-winding lines follow the relay the file was written for, as its catalog number names it.
bool ThreeWindings(const CHistoryTextHeader& header)
{
    // Writer and reader both decide from the header and not from the records, so the reader
    // expects the very lines the writer put out for that catalog number.
    return IsThreeWindingModel(VyrModelCode(header.m_strCatalog));
}
} // namespace

const CVyrHistoryFileType* CVyrHistoryFile::Type(int type)
{
    if (type < kFirstHistoryType || type > kLastHistoryType)
        return nullptr;
    return &kTypes[type - kFirstHistoryType];
}

bool CVyrHistoryFile::Write(std::ostream& out, int type, const CHistoryTextHeader& header,
                            const CVyrHistoryRecords& records)
{
    const CVyrHistoryFileType* pType = Type(type);
    if (pType == nullptr)
        return false;
    header.WriteHeader(out, LoadVyrString(pType->m_nTitleId));
    const bool bThree = ThreeWindings(header);
    CLineWriter writer(out);
    if (type == kHistorySummary)
    {
        Counters(records.m_counter, bThree, writer);
        return true;
    }
    const int count = records.CountValid(type);
    // The count comes before the records, followed by an empty line; a list without valid records
    // gives 0 and nothing after it.
    out << count << "\r\n\r\n";
    for (int n = 0; n < count; ++n)
    {
        // The number replaces the record's own validity value in the file: whatever non-zero value
        // the third record holds, its line starts with 3.
        writer.m_nNumber = n + 1;
        VisitRecord(records, type, size_t(n), bThree, writer);
    }
    return true;
}

bool CVyrHistoryFile::Read(std::istream& in, int type, CVyrHistoryRecords& records, CHistoryTextHeader& header,
                           std::string& strError)
{
    const CVyrHistoryFileType* pType = Type(type);
    // The header is read into a copy too, so a failure further down leaves the caller's header as
    // it was.
    CHistoryTextHeader readHeader = header;
    if (pType == nullptr || !readHeader.ReadHeader(in, LoadVyrString(pType->m_nTitleId)))
    {
        strError = LoadVyrString(kWrongTypeId);
        return false;
    }
    const bool bThree = ThreeWindings(readHeader);
    // Read into a copy that replaces the records only when the whole file was read.
    auto read = std::make_unique<CVyrHistoryRecords>(records);
    // Only this type's records go back to their defaults. The other types keep the values copied
    // from the caller, so assigning the whole copy back at the end does not lose them.
    read->Reset(type);
    CLineReader reader(in);
    if (type == kHistorySummary)
        Counters(read->m_counter, bThree, reader);
    else
    {
        int32_t count = 0;
        reader(count);
        // A negative count is refused like a damaged file, while 0 is a valid empty list.
        if (count < 0)
        {
            strError = LoadVyrString(kWrongTypeId);
            return false;
        }
        // A file that claims 500 operation records has only its first 128 read; the lines after
        // them are left unread.
        const int wanted = std::min<int>(count, Limit(type));
        for (int n = 0; n < wanted && !reader.Failed(); ++n)
        {
            VisitRecord(*read, type, size_t(n), bThree, reader);
            // A running number of 0 ends the list.
            if (Validity(*read, type, size_t(n)) == 0)
                break;
        }
    }
    // One check serves the counters, the count and the records, since the loop above only stops at
    // a failure and does not report it.
    if (reader.Failed())
    {
        strError = LoadVyrString(kWrongTypeId);
        return false;
    }
    // From here nothing can fail any more, so records and header change together or not at all.
    records = *read;
    header = std::move(readHeader);
    return true;
}

bool CVyrHistoryFile::WriteFile(const std::string& path, int type, const CHistoryTextHeader& header,
                                const CVyrHistoryRecords& records, std::string& strError)
{
    // The text is complete before the path is touched, so an unknown type leaves a file already
    // there unchanged.
    std::ostringstream text;
    if (!Write(text, type, header, records))
    {
        strError = LoadVyrString(kOpenFailedId);
        return false;
    }
    return CHistoryTextHeader::ReplaceTextFile(path, text.str(), LoadVyrString(kOpenFailedId), strError);
}

bool CVyrHistoryFile::ReadFile(const std::string& path, int type, CVyrHistoryRecords& records,
                               CHistoryTextHeader& header, std::string& strError)
{
    std::string bytes;
    if (!CHistoryTextHeader::ReadTextFile(path, bytes))
    {
        strError = LoadVyrString(kOpenFailedId);
        return false;
    }
    // Read works on the loaded bytes, so a file that opens but has the wrong content gives its
    // kWrongTypeId message, not the one for opening.
    std::istringstream in(bytes);
    return Read(in, type, records, header, strError);
}
} // namespace vyr
