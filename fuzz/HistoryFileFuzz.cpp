// The history text files of both families: the KZR "Operation Summary" file, the KZR operation records, fault
// summary and fault records files, and the five VYR history files, read from fuzzed text. A file that is refused
// leaves the records as they were; one that is read writes a file that reads back to the same records, byte for
// byte.
#include "FuzzSupport.h"

#include "quorel/history/model/HistoryFiles.h"
#include "quorel/settings/model/OperationSummary.h"
#include "vyrpad/shell/VyrHistoryFile.h"

#include <memory>
#include <sstream>
#include <string>

namespace
{
void OperationSummary(const std::string& text)
{
    COperationSummary summary;
    summary.m_strUnitName = "kept";
    std::istringstream in(text);
    std::string error;
    if (!summary.Read(in, error))
    {
        if (summary.m_strUnitName != "kept")
            FuzzFault("a refused operation summary file changed the counters");
        return;
    }
    std::ostringstream written;
    summary.Write(written);
    COperationSummary back;
    std::istringstream again(written.str());
    if (!back.Read(again, error))
        FuzzFault("an operation summary file the program wrote was refused");
    std::ostringstream rewritten;
    back.Write(rewritten);
    if (rewritten.str() != written.str())
        FuzzFault("an operation summary file read back differently");
}

void VyrHistory(int type, const std::string& text)
{
    using namespace vyr;
    auto records = std::make_unique<CVyrHistoryRecords>();
    records->m_aOperation[0].m_nRecordNumber = 4711;
    CHistoryTextHeader header;
    std::string error;
    std::istringstream in(text);
    if (!CVyrHistoryFile::Read(in, type, *records, header, error))
    {
        if (records->m_aOperation[0].m_nRecordNumber != 4711)
            FuzzFault("a refused VYR history file changed the records");
        return;
    }
    std::ostringstream written;
    if (!CVyrHistoryFile::Write(written, type, header, *records))
        return;
    auto back = std::make_unique<CVyrHistoryRecords>();
    CHistoryTextHeader backHeader;
    std::istringstream again(written.str());
    if (!CVyrHistoryFile::Read(again, type, *back, backHeader, error))
        FuzzFault("a VYR history file the program wrote was refused");
    std::ostringstream rewritten;
    CVyrHistoryFile::Write(rewritten, type, backHeader, *back);
    if (rewritten.str() != written.str())
        FuzzFault("a VYR history file read back differently");
}
// One KZR history file kind: read, write, read again and write again.
template <class TArray, class TRead, class TWrite>
void KzrHistory(const std::string& text, const char* what, TRead read, TWrite write)
{
    auto records = std::make_unique<TArray>();
    for (auto& record : *records)
        record.Initialize();
    records->at(0).m_nSequence = 4711;
    CHistoryTextHeader header;
    std::string error;
    std::istringstream in(text);
    if (!read(in, header, *records, error))
    {
        if (records->at(0).m_nSequence != 4711)
            FuzzFault(std::string("a refused KZR ") + what + " file changed the records");
        return;
    }
    std::ostringstream written;
    write(written, header, *records);
    auto back = std::make_unique<TArray>();
    CHistoryTextHeader backHeader;
    std::istringstream again(written.str());
    if (!read(again, backHeader, *back, error))
        FuzzFault(std::string("a KZR ") + what + " file the program wrote was refused");
    std::ostringstream rewritten;
    write(rewritten, backHeader, *back);
    if (rewritten.str() != written.str())
        FuzzFault(std::string("a KZR ") + what + " file read back differently");
}

void KzrHistoryFile(int kind, const std::string& text)
{
    using namespace HistoryFiles;
    switch (kind)
    {
    case kOperationRecords:
        return KzrHistory<COperationArray>(
            text, "operation records", ReadOperationRecords,
            [](std::ostream& out, const CHistoryTextHeader& header, const COperationArray& array)
            { WriteOperationRecords(out, header, array, false); });
    case kFaultSummaries:
        return KzrHistory<HistoryRows::CFaultArray>(text, "fault summary", ReadFaultSummaries, WriteFaultSummaries);
    default:
        return KzrHistory<HistoryRows::CFaultArray>(text, "fault records", ReadFaultRecords, WriteFaultRecords);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // The last byte chooses the file: 0 the KZR operation summary, 1 to 5 the VYR history types, then the KZR
    // history kinds.
    FuzzedDataProvider data(bytes, size);
    const int type =
        data.ConsumeIntegralInRange<int>(vyr::kFirstHistoryType - 1, vyr::kLastHistoryType + HistoryFiles::kKindCount);
    const std::string text = data.ConsumeRemainingBytesAsString();
    if (type < vyr::kFirstHistoryType)
        OperationSummary(text);
    else if (type <= vyr::kLastHistoryType)
        VyrHistory(type, text);
    else
        KzrHistoryFile(type - vyr::kLastHistoryType - 1, text);
    return 0;
}
