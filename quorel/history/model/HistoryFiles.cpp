#include "HistoryFiles.h"

#include "quorel/common/HistoryLineReader.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

namespace HistoryFiles
{
namespace
{
constexpr const char* kNames[kKindCount] = {"Operation Records", "Fault Summary", "Fault Records"};

constexpr int kFaultRows = HistoryRows::kFaultRows;
constexpr int kOperationRows = int(std::tuple_size_v<COperationArray>);

// Writes the values of a record's lines: ", " between the values of a line, CR LF at its end; integers as "%d",
// reals as "%f" with six decimals, in the "C" form whatever the locale; the date and time texts as the reader takes
// them back (control characters and commas as blanks).
class CLineWriter
{
public:
    explicit CLineWriter(std::ostream& out) : m_out(out) {}

    CLineWriter& operator()(int32_t value) { return Put(std::to_string(value)); }
    CLineWriter& operator()(float value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
        return Put(std::string(buffer, result.ec == std::errc() ? result.ptr : buffer));
    }
    template <size_t N> CLineWriter& Text(const char (&field)[N]) { return Put(HistoryLineText(field, kTextLimit)); }
    void EndLine()
    {
        m_out << "\r\n";
        m_bLineStart = true;
    }

private:
    CLineWriter& Put(const std::string& text)
    {
        if (!m_bLineStart)
            m_out << ", ";
        m_out << text;
        m_bLineStart = false;
        return *this;
    }

    std::ostream& m_out;
    bool m_bLineStart = true;
};

// Reads the values of a record's lines in the writer's order (the shared history line reader), each call
// returning the reader so that a line reads as one chain.
class CLineReader : public CHistoryLineReader
{
public:
    using CHistoryLineReader::CHistoryLineReader;

    CLineReader& operator()(int32_t& value)
    {
        ReadInt(value);
        return *this;
    }
    CLineReader& operator()(float& value)
    {
        ReadFloat(value);
        return *this;
    }
    template <size_t N> CLineReader& Text(char (&field)[N])
    {
        static_assert(N > kTextLimit, "the text and its terminator");
        ReadText(field, N, kTextLimit);
        return *this;
    }
};

// One fault summary line after its number: fault number, reclose code, element, date, time, the four currents.
template <class R, class V> void SummaryLine(R& r, V& v)
{
    auto& values = r.m_values;
    v(values.m_nSequence)(values.m_nHeadValue)(values.m_nFaultCode).Text(r.m_szDate).Text(r.m_szTime);
    for (auto& current : values.m_alCurrent)
        v(current);
    v.EndLine();
}

// The five lines of a fault record after its number on the first line (where the values sit in the record is
// as the fault records page reads them).
template <class R, class V> void FaultRecordHead(R& r, V& v)
{
    auto& x = r.m_values;
    v.Text(r.m_szDate).Text(r.m_szTime);
    for (auto& field : x.m_alTime)
        v(field);
    v(x.m_nFaultCode)(x.m_nHeadValue)(x.m_nSequence);
    v.EndLine();
}

template <class R, class V> void FaultRecordBody(R& r, V& v)
{
    auto& x = r.m_values;
    for (int i = 0; i < 4; ++i)
        v(x.m_alCurrent[i]);
    for (int i = 0; i < 4; ++i)
        v(x.m_alFurtherCurrent[i]);
    v.EndLine();
    for (int i = 4; i < 7; ++i)
        v(x.m_alFurtherCurrent[i]);
    for (auto& angle : x.m_alValueA)
        v(angle);
    for (auto& kv : x.m_afValueA)
        v(kv);
    v.EndLine();
    for (auto& angle : x.m_alValueB)
        v(angle);
    for (auto& kv : x.m_afValueB)
        v(kv);
    for (auto& angle : x.m_alValueC)
        v(angle);
    // Distance, resistance, clear time, trip time.
    v(x.m_fValueC)(x.m_afValueD[0])(x.m_afValueD[1])(x.m_afValueD[2]);
    v.EndLine();
    v(x.m_nValueD);
    v.EndLine();
}

// One operation line after its number: operation number, event code, date, time, value.
template <class R, class V> void OperationLine(R& r, V& v)
{
    v(r.m_nSequenceCopy)(r.m_nOperationCode).Text(r.m_szDate).Text(r.m_szTime)(r.m_nValue);
    v.EndLine();
}

void WriteCount(std::ostream& out, int nCount)
{
    out << std::to_string(nCount) << "\r\n\r\n";
}

// Reads the header and the record count; the count is kept within 0 and nLimit.
bool ReadHead(std::istream& in, EKind eKind, CHistoryTextHeader& header, CLineReader& reader, int nLimit, int& nCount)
{
    if (!header.ReadHeader(in, kNames[eKind]))
        return false;
    int32_t count = 0;
    reader(count);
    if (reader.Failed() || count < 0)
        return false;
    nCount = std::min<int32_t>(count, nLimit);
    return true;
}

// A leading decimal number of a text, as the firmware number is taken from the header: 0 when the text does not
// start with one (the on-line form "V5.20").
float LeadingNumber(const std::string& text)
{
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

template <class TRead, class TArray>
bool ReadBytes(const std::string& bytes, CHistoryTextHeader& header, TArray& array, std::string& strError, TRead read)
{
    std::istringstream in(bytes);
    return read(in, header, array, strError);
}
} // namespace

const char* KindName(EKind eKind)
{
    return kNames[std::clamp<int>(eKind, 0, kKindCount - 1)];
}

int PresentSummaries(const HistoryRows::CFaultArray& summaries)
{
    int n = 0;
    while (n < kFaultRows && HistoryRows::IsSummaryPresent(summaries[size_t(n)]))
        ++n;
    return n;
}

int PresentFaultRecords(const HistoryRows::CFaultArray& records)
{
    int n = 0;
    while (n < kFaultRows && HistoryRows::IsFaultRecordPresent(records[size_t(n)]))
        ++n;
    return n;
}

int PresentOperations(const COperationArray& operations)
{
    int n = 0;
    while (n < kOperationRows && HistoryRows::IsOperationPresent(operations[size_t(n)]))
        ++n;
    return n;
}

void WriteFaultSummaries(std::ostream& out, const CHistoryTextHeader& header, const HistoryRows::CFaultArray& array)
{
    header.WriteHeader(out, kNames[kFaultSummaries]);
    const int nCount = PresentSummaries(array);
    WriteCount(out, nCount);
    CLineWriter writer(out);
    for (int n = 0; n < nCount; ++n)
    {
        writer(int32_t(n + 1));
        SummaryLine(array[size_t(n)], writer);
    }
}

void WriteFaultRecords(std::ostream& out, const CHistoryTextHeader& header, const HistoryRows::CFaultArray& array)
{
    header.WriteHeader(out, kNames[kFaultRecords]);
    const int nCount = PresentFaultRecords(array);
    WriteCount(out, nCount);
    CLineWriter writer(out);
    for (int n = 0; n < nCount; ++n)
    {
        writer(int32_t(n + 1));
        FaultRecordHead(array[size_t(n)], writer);
        FaultRecordBody(array[size_t(n)], writer);
    }
}

void WriteOperationRecords(std::ostream& out, const CHistoryTextHeader& header, const COperationArray& array,
                           bool bUnreported)
{
    header.WriteHeader(out, kNames[kOperationRecords]);
    const int nCount = PresentOperations(array);
    WriteCount(out, nCount);
    CLineWriter writer(out);
    for (int k = 0; k < nCount; ++k)
    {
        const int n = bUnreported ? nCount - 1 - k : k;
        writer(int32_t(n + 1));
        OperationLine(array[size_t(n)], writer);
    }
}

bool ReadFaultSummaries(std::istream& in, CHistoryTextHeader& header, HistoryRows::CFaultArray& array,
                        std::string& strError)
{
    CHistoryTextHeader readHeader = header;
    CLineReader reader(in);
    int nCount = 0;
    auto read = std::make_unique<HistoryRows::CFaultArray>(array);
    if (ReadHead(in, kFaultSummaries, readHeader, reader, kFaultRows, nCount))
    {
        for (int n = 0; n < kFaultRows; ++n)
            (*read)[size_t(n)].Initialize();
        for (int n = 0; n < nCount && !reader.Failed(); ++n)
        {
            CFaultRecordLong& r = (*read)[size_t(n)];
            int32_t number = 0;
            reader(number);
            SummaryLine(r, reader);
            // The place in the list marks the summary present.
            r.m_nSequence = n + 1;
        }
        if (!reader.Failed())
        {
            array = *read;
            header = std::move(readHeader);
            return true;
        }
    }
    strError = kWrongType;
    return false;
}

bool ReadFaultRecords(std::istream& in, CHistoryTextHeader& header, HistoryRows::CFaultArray& array,
                      std::string& strError)
{
    CHistoryTextHeader readHeader = header;
    CLineReader reader(in);
    int nCount = 0;
    auto read = std::make_unique<HistoryRows::CFaultArray>(array);
    if (ReadHead(in, kFaultRecords, readHeader, reader, kFaultRows, nCount))
    {
        for (int n = 0; n < kFaultRows; ++n)
            (*read)[size_t(n)].Initialize();
        for (int n = 0; n < nCount && !reader.Failed(); ++n)
        {
            CFaultRecordLong& r = (*read)[size_t(n)];
            int32_t number = 0;
            reader(number);
            FaultRecordHead(r, reader);
            // A record without a reclose sequence ends the list.
            if (reader.Failed() || !HistoryRows::IsFaultRecordPresent(r))
                break;
            FaultRecordBody(r, reader);
        }
        if (!reader.Failed())
        {
            array = *read;
            header = std::move(readHeader);
            return true;
        }
    }
    strError = kWrongType;
    return false;
}

bool ReadOperationRecords(std::istream& in, CHistoryTextHeader& header, COperationArray& array, std::string& strError)
{
    CHistoryTextHeader readHeader = header;
    CLineReader reader(in);
    int nCount = 0;
    auto read = std::make_unique<COperationArray>(array);
    if (ReadHead(in, kOperationRecords, readHeader, reader, kOperationRows, nCount))
    {
        for (COperationRecordLong& r : *read)
            r.Initialize();
        for (int n = 0; n < nCount && !reader.Failed(); ++n)
        {
            COperationRecordLong& r = (*read)[size_t(n)];
            int32_t number = 0;
            reader(number);
            OperationLine(r, reader);
            // The place in the list marks the record present.
            r.m_nSequence = n + 1;
        }
        if (!reader.Failed())
        {
            array = *read;
            header = std::move(readHeader);
            return true;
        }
    }
    strError = kWrongType;
    return false;
}

CHistoryTextHeader DocumentHeader(const CQuorelDoc& doc, const std::string& strVersion, const std::tm& local)
{
    CHistoryTextHeader header;
    header.m_strCatalog = doc.m_model.m_strCatalog;
    header.m_strFirmware = doc.m_strFirmware;
    header.m_strVersion = strVersion;
    header.SetTime(local);
    header.m_strUnitName = doc.m_strUnitName;
    return header;
}

bool WriteDocumentFile(const CQuorelDoc& doc, EKind eKind, const std::string& path, bool bUnreported,
                       const CHistoryTextHeader& header, std::string& strError)
{
    std::ostringstream text;
    switch (eKind)
    {
    case kOperationRecords:
        WriteOperationRecords(text, header, doc.m_aOperationRecords, bUnreported);
        break;
    case kFaultSummaries:
        WriteFaultSummaries(text, header, HistoryRows::FaultSummaries(doc));
        break;
    case kFaultRecords:
        WriteFaultRecords(text, header, HistoryRows::FaultRecords(doc));
        break;
    default:
        strError = kOpenFailed;
        return false;
    }
    const std::string bytes = text.str();
    CReplacingFile file;
    if (!file.Create(path) || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
    {
        // A special file under the name is named as such; anything else is the plain failure.
        strError = file.RefusedKind().empty() ? kOpenFailed : file.ErrorText();
        return false;
    }
    return true;
}

bool ReadDocumentFile(CQuorelDoc& doc, EKind eKind, const std::string& path, std::string& strError)
{
    CRegularFile file;
    if (!file.Open(path))
    {
        // A special file under the name is named as such; anything else is the plain failure.
        strError = file.RefusedKind().empty() ? kOpenFailed : file.ErrorText();
        return false;
    }
    std::string bytes;
    if (!file.ReadAll(bytes, CHistoryTextHeader::kFileLimit))
    {
        // History files are far smaller: a larger one is no such file.
        strError = file.Error() == EFBIG ? kWrongType : kOpenFailed;
        return false;
    }
    CHistoryTextHeader header;
    bool bRead = false;
    switch (eKind)
    {
    case kOperationRecords:
        bRead = ReadBytes(bytes, header, doc.m_aOperationRecords, strError, &ReadOperationRecords);
        break;
    case kFaultSummaries:
        bRead = ReadBytes(bytes, header, HistoryRows::FaultSummaries(doc), strError, &ReadFaultSummaries);
        break;
    case kFaultRecords:
        bRead = ReadBytes(bytes, header, HistoryRows::FaultRecords(doc), strError, &ReadFaultRecords);
        break;
    default:
        strError = kWrongType;
        return false;
    }
    if (!bRead)
        return false;
    doc.m_fileDoc.m_astrText[kFileTextCatalog] = header.m_strCatalog;
    // The file identity's fourth text holds the unit name the history file names.
    doc.m_fileDoc.m_astrText[kFileTextUnitAddress] = header.m_strUnitName;
    // The fault summary file's firmware text is read over.
    if (eKind != kFaultSummaries)
        doc.m_fileDoc.m_fFirmware = LeadingNumber(header.m_strFirmware);
    return true;
}
} // namespace HistoryFiles
