/*
 * Runs the upload, save and read of the history records and the save offered on closing, on
 * records and tab states that the caller owns and passes in by reference. A command first turns
 * the active tab and the first page's ticks into a list of types, then handles them one after
 * another. Uploads fill a copy through the link, while file transfers ask for a path and hand the
 * work to CVyrHistoryFile. A tab is marked only after its type succeeded, and those marks later
 * decide which types closing offers to save. Questions and messages go out through the prompt
 * callbacks.
 */
#include "VyrHistoryOperations.h"

#include "vyrpad/link/VyrHistoryLink.h"

#include "vyrpad/records/VyrModel.h"

#include "platform/TimeService.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "resources/vyrpad/Resource.h"

#include <cstdio>
#include <memory>

namespace vyr
{
namespace
{
std::string Numbered(const char* format, int n)
{
    // The format must hold exactly one int conversion. A text longer than 159 characters is cut,
    // still with its terminator.
    char text[160];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Asks for record i of a list: the next-record request, flagged as the first one for record 0.
template <class TRecord> void Prepare(TRecord& record, int i)
{
    record.m_nRequest = TRecord::kNextRecord;
    record.m_nFirstRequest = i == 0 ? 1 : 0;
}

// The through-fault record's third-winding part asks with the same request fields.
void Prepare(CFaultRecord3& record, int i)
{
    // For a CFaultRecord3 this non-template overload wins over the template, so the request code
    // comes from CVyrFaultRecord instead of the record's own type.
    record.m_nRequest = CVyrFaultRecord::kNextRecord;
    record.m_nFirstRequest = i == 0 ? 1 : 0;
}
// Why record i of a first-and-next upload is not the one that follows: its parts counted the records to come
// differently (firstPart, then count), or it does not count one less than the record before it (last). Empty when
// it follows.
std::string CountProblem(int i, int32_t last, int32_t firstPart, int32_t count)
{
    if (firstPart != count)
        return "The parts of the record count " + std::to_string(firstPart) + " and " + std::to_string(count) +
               " records to come.";
    // A first record counting 3 must be followed by 2 and then 1; another 3 after the 3 is
    // refused. Record 0 has no predecessor, so its count is taken as it comes.
    if (i > 0 && count != last - 1)
        return "The record counts " + std::to_string(count) + " records to come after a record that counted " +
               std::to_string(last) + ".";
    return {};
}
} // namespace

void CVyrHistoryOperations::Show(const std::string& text) const
{
    // Without a show callback the message is dropped and the operation carries on.
    if (m_prompts.m_fnShow)
        m_prompts.m_fnShow(text);
}

bool CVyrHistoryOperations::UploadRecords(IVyrHistoryLink& link, int type, int nModelCode)
{
    if (type < kFirstHistoryType || type > kLastHistoryType)
        return false;
    // Starting from a copy of the current records, not from empty ones, is what lets the slots
    // beyond the end of a shorter list survive the assignment at the end.
    auto read = std::make_unique<CVyrHistoryRecords>(m_records);
    if (type == kHistorySummary)
    {
        // The summary is a single request with no list to walk, so it returns before the loop and
        // leaves the other record types alone.
        read->m_counter.m_nRelayType = nModelCode;
        if (link.GetVyrCount(&read->m_counter) != 1)
            return false;
        m_records.m_counter = read->m_counter;
        return true;
    }
    const bool bThree = IsThreeWindingModel(nModelCode);
    const int limit = type == kHistoryOperation ? kOperationRecords : kHistoryRecords;
    const char* failed = type == kHistoryDiff           ? kDiffFailed
                         : type == kHistoryThroughFault ? kThroughFaultFailed
                         : type == kHistoryRestraint    ? kRestraintFailed
                                                        : kOperationFailed;
    const char* none = type == kHistoryDiff           ? kNoDiff
                       : type == kHistoryThroughFault ? kNoThroughFault
                       : type == kHistoryRestraint    ? kNoRestraint
                                                      : kNoOperation;
    int32_t lastValidity = 0;
    for (int i = 0; i < limit; ++i)
    {
        const size_t n = size_t(i);
        // Stays 0 until the reply is in; the checks after the switch read it only once bDone is
        // true.
        int32_t validity = 0;
        // The count of records to come as the record's first part gave it: its other parts carry it again.
        int32_t firstPartValidity = 0;
        bool bDone = false;
        switch (type)
        {
        case kHistoryDiff:
            Prepare(read->m_aDiff[n], i);
            read->m_aDiff[n].m_nRelayType = nModelCode;
            bDone = link.GetDiffRec(&read->m_aDiff[n]) == 1;
            validity = read->m_aDiff[n].m_nValidity;
            firstPartValidity = read->m_aDiff[n].m_nDiffNumber;
            break;
        case kHistoryThroughFault:
            Prepare(read->m_aFault[n], i);
            Prepare(read->m_aFault3[n], i);
            // The third-winding part is requested only after the first part arrived, and only for
            // a three-winding model.
            bDone = link.GetVyrFaultRec(&read->m_aFault[n]) == 1 &&
                    (!bThree || link.GetFaultRec3(&read->m_aFault3[n]) == 1);
            validity = read->m_aFault[n].m_nValidity;
            // With two windings there is no second part, so the count is compared with itself and
            // passes.
            firstPartValidity = bThree ? read->m_aFault3[n].m_nValidity : validity;
            break;
        case kHistoryRestraint:
            Prepare(read->m_aRestraint[n], i);
            read->m_aRestraint[n].m_nRelayType = nModelCode;
            bDone = link.GetRestRec(&read->m_aRestraint[n]) == 1;
            validity = read->m_aRestraint[n].m_nValidity;
            firstPartValidity = read->m_aRestraint[n].m_nRestraintNumber;
            break;
        default:
            // The summary returned earlier and the range was checked on entry, so only operation
            // records get here.
            Prepare(read->m_aOperation[n], i);
            bDone = link.GetVyrOperRec(&read->m_aOperation[n]) == 1;
            validity = read->m_aOperation[n].m_nValidity;
            firstPartValidity = validity;
            break;
        }
        if (!bDone)
        {
            Show(Numbered(failed, i + 1));
            return false;
        }
        // An empty list also returns false, so Upload leaves the tab unmarked and shows no success
        // message for the run.
        if (i == 0 && validity == 0)
        {
            Show(none);
            return false;
        }
        // This leaves the for loop, since the switch is already closed. The record with count 0
        // stays in the copy and is stored with the others as the end mark that ListedOperations
        // looks for.
        if (validity == 0)
            break;
        // Each record tells how many are still to come, itself included: the next one counts one less, and all
        // the parts of one record count alike. Any other count is a record of another request.
        if (const std::string problem = CountProblem(i, lastValidity, firstPartValidity, validity); !problem.empty())
        {
            Show(Numbered(failed, i + 1) + "\n" + problem);
            return false;
        }
        lastValidity = validity;
    }
    // The list ends at the first record with validity 0; the records after it keep what they held.
    switch (type)
    {
    case kHistoryDiff:
        m_records.m_aDiff = read->m_aDiff;
        break;
    case kHistoryThroughFault:
        m_records.m_aFault = read->m_aFault;
        m_records.m_aFault3 = read->m_aFault3;
        break;
    case kHistoryRestraint:
        m_records.m_aRestraint = read->m_aRestraint;
        break;
    default:
        m_records.m_aOperation = read->m_aOperation;
        break;
    }
    return true;
}

std::vector<int> CVyrHistoryOperations::ChosenTypes(int nActiveTab, const std::array<int, kTabs>& selected) const
{
    // On tab 0, ticks at 1 and 4 give {1, 4}; on tab 3 the result is {3} whatever is ticked. A tab
    // outside the record types gives an empty list.
    std::vector<int> types;
    if (nActiveTab != 0)
    {
        if (nActiveTab >= kFirstHistoryType && nActiveTab <= kLastHistoryType)
            types.push_back(nActiveTab);
        return types;
    }
    for (int type = kFirstHistoryType; type <= kLastHistoryType; ++type)
        if (selected[size_t(type)])
            types.push_back(type);
    return types;
}

bool CVyrHistoryOperations::Upload(IVyrHistoryLink& link, int nActiveTab, const std::array<int, kTabs>& selected,
                                   int nModelCode)
{
    const std::vector<int> types = ChosenTypes(nActiveTab, selected);
    // Nothing chosen ends here, before the port is touched and without a message.
    if (types.empty())
        return false;
    const bool bBatch = nActiveTab == 0;
    if (bBatch)
        link.KeepPortOpen(true);
    // Every type attempted must succeed for the batch to be reported successful; each failure has shown its
    // own message.
    bool bAll = true;
    // A failed type does not stop the ones after it; types that succeeded keep their new state
    // even when the whole run returns false.
    for (int type : types)
    {
        if (UploadRecords(link, type, nModelCode))
            m_anTabStates[size_t(type)] = kStateFromRelay;
        else
            bAll = false;
    }
    // The loop has no early return, so the port is released after failed types too.
    if (bBatch)
        link.KeepPortOpen(false);
    if (bAll)
        Show(LoadVyrString(IDS_UPLOAD_SUCCESSFUL));
    return bAll;
}

CHistoryTextHeader CVyrHistoryOperations::MakeHeader(const CVyrHistorySource& source, const std::tm& now)
{
    CHistoryTextHeader header;
    header.m_strCatalog = source.m_strCatalog;
    char firmware[32];
    // Two decimals are always written: 2.5 becomes "V2.50".
    std::snprintf(firmware, sizeof(firmware), "V%.2f", double(source.m_fFirmware));
    header.m_strFirmware = firmware;
    header.m_strVersion = source.m_strVersion;
    header.SetTime(now);
    header.m_strUnitName = source.m_strUnitName;
    return header;
}

bool CVyrHistoryOperations::TransferFile(int type, bool bRead, const CVyrHistorySource& source)
{
    const CVyrHistoryFileType* pType = CVyrHistoryFile::Type(type);
    // The lookup result is tested before its title, filter and extension ids are used, and without
    // a file dialog there is no path to work on.
    if (pType == nullptr || !m_prompts.m_fnAskFileName)
        return false;
    CVyrHistoryFileRequest request;
    request.m_bRead = bRead;
    request.m_strTitle = LoadVyrString(bRead ? pType->m_nReadTitleId : pType->m_nSaveTitleId);
    request.m_strFilter = LoadVyrString(pType->m_nFilterId);
    request.m_strDefExt = LoadVyrString(pType->m_nExtensionId);
    if (!bRead)
        request.m_strFileName = source.m_strDocTitle;
    const std::string path = m_prompts.m_fnAskFileName(request);
    // An empty path means the user cancelled, which is not reported as an error.
    if (path.empty())
        return false;
    std::string error;
    if (!bRead)
    {
        // The header is built after the dialog has closed, so its time is that of the writing.
        // Saving leaves the tab state as it was, and the type still counts as changed.
        const CHistoryTextHeader header = MakeHeader(source, LocalTime(CTimeService::Instance().WallClock()));
        if (CVyrHistoryFile::WriteFile(path, type, header, m_records, error))
            return true;
        Show(error);
        return false;
    }
    // Read into a local header, so that a failed read leaves the header of the last good file in
    // place.
    CHistoryTextHeader header;
    if (!CVyrHistoryFile::ReadFile(path, type, m_records, header, error))
    {
        Show(error);
        return false;
    }
    m_lastFileHeader = header;
    m_anTabStates[size_t(type)] = kStateFromFile;
    return true;
}

void CVyrHistoryOperations::Save(int nActiveTab, const std::array<int, kTabs>& selected,
                                 const CVyrHistorySource& source)
{
    // The result is ignored: cancelling one type's dialog still brings up the next type's.
    for (int type : ChosenTypes(nActiveTab, selected))
        TransferFile(type, false, source);
}

void CVyrHistoryOperations::Read(int nActiveTab, const std::array<int, kTabs>& selected)
{
    // An empty source is enough, because only saving uses its title and header texts.
    for (int type : ChosenTypes(nActiveTab, selected))
        TransferFile(type, true, {});
}

std::vector<int> CVyrHistoryOperations::ChangedTypes() const
{
    std::vector<int> types;
    for (int type = kFirstHistoryType; type <= kLastHistoryType; ++type)
    {
        const int state = m_anTabStates[size_t(type)];
        // Any code other than these two counts as changed, not just 22 and 23.
        if (state != kStateDefault && state != kStateUnavailable)
            types.push_back(type);
    }
    return types;
}

void CVyrHistoryOperations::PromptSaveOnClose(bool bRecordsChanged, const CVyrHistorySource& source)
{
    // The question is put only when records changed and a callback exists to answer it; without
    // one, closing saves nothing.
    if (!bRecordsChanged || !m_prompts.m_fnAskYes || !m_prompts.m_fnAskYes(kAskSave))
        return;
    // Every type that was uploaded or read is offered, not only the active page's.
    for (int type : ChangedTypes())
        TransferFile(type, false, source);
}
} // namespace vyr
