/*
 * Saves, reads and prints history for the History sheet, and writes one kind of history to a given
 * path. ConnectHistoryOperations hands the three sheet functions to CHistorySheet, which calls
 * them from its buttons after copying the first page's ticks into m_abKind. Save and Read take
 * their kinds from KindsOf and ask for one file per kind; Save then goes through WriteHistoryKind,
 * Read through the sheet's ReadTabFile. Print passes the ticks and the active tab on and leaves
 * the choice of sections to ChooseHistorySections.
 */
#include "HistoryFileOperations.h"

#include "HistorySheet.h"
#include "InitHistoryPage.h"

#include "quorel/history/model/HistoryFiles.h"
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/reports/HistoryReportOutput.h"
#include "quorel/settings/CounterPage.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace
{
// The string numbers of the file dialogs' texts of each kind, by its tab.
struct CKindDialog
{
    int m_nTab;
    unsigned m_nSaveTitle;
    unsigned m_nReadTitle;
    unsigned m_nExtension;
    unsigned m_nFilter;
};

// The rows stand in tick order, not tab order: row 0 is operation records, which is tab 3. The
// tick lookup and the order in which the file dialogs appear both follow from it.
constexpr CKindDialog kDialogs[] = {
    {CHistorySheet::kTabOperationRecords, 40073, 40072, 40074, 40071},
    {CHistorySheet::kTabFaultSummary, 40065, 40064, 40066, 40063},
    {CHistorySheet::kTabFaultRecords, 40069, 40068, 40070, 40067},
    {CHistorySheet::kTabOperationsSummary, 40077, 40076, 40078, 40075},
};

// The first page's tick of each row of kDialogs (EHistoryUploadKind has the same order).
static_assert(kDialogs[kUploadOperationRecords].m_nTab == CHistorySheet::kTabOperationRecords &&
              kDialogs[kUploadFaultSummaries].m_nTab == CHistorySheet::kTabFaultSummary &&
              kDialogs[kUploadFaultRecords].m_nTab == CHistorySheet::kTabFaultRecords &&
              kDialogs[kUploadOperationsSummary].m_nTab == CHistorySheet::kTabOperationsSummary);

// The kinds a Save or Read acts on: the ticked ones on the first page, else the active tab's.
std::vector<const CKindDialog*> KindsOf(CHistorySheet& sheet)
{
    std::vector<const CKindDialog*> kinds;
    const int nActive = sheet.GetActiveIndex();
    for (size_t k = 0; k < std::size(kDialogs); ++k)
    {
        // An active index of 0 or below, so also no active page, goes by the ticks. On another tab
        // the ticks are ignored and one row matches: on tab 2 only fault records.
        const bool bWanted = nActive <= CHistorySheet::kTabHistory ? sheet.GetInitPage().m_abKind[k] != 0
                                                                   : kDialogs[k].m_nTab == nActive;
        if (bWanted)
            kinds.push_back(&kDialogs[k]);
    }
    return kinds;
}

// Returns an empty path when no file is chosen, which the callers take as skipping the kind.
std::string ChooseKindFile(CHistorySheet& sheet, const CKindDialog& kind, bool bOpen)
{
    CFileChoice choice;
    choice.m_bOpen = bOpen;
    choice.m_strTitle = LoadString(bOpen ? kind.m_nReadTitle : kind.m_nSaveTitle);
    choice.m_strFilter = LoadString(kind.m_nFilter);
    choice.m_strDefExt = LoadString(kind.m_nExtension);
    if (!bOpen)
        choice.m_strFileName = sheet.GetDocument().GetDocTitle();
    return ChooseFile(choice, &sheet).value_or(std::string());
}

// The operations summary and unknown numbers give kKindCount, which stands for no document file.
HistoryFiles::EKind FileKindOf(int nKind)
{
    switch (nKind)
    {
    case kHistoryFaultSummary:
        return HistoryFiles::kFaultSummaries;
    case kHistoryFaultRecords:
        return HistoryFiles::kFaultRecords;
    case kHistoryOperationRecords:
        return HistoryFiles::kOperationRecords;
    default:
        return HistoryFiles::kKindCount;
    }
}
} // namespace

bool WriteHistoryKind(CQuorelDoc& doc, int nKind, const std::string& path, bool bUnreported)
{
    // The counters page writes this kind: it has no HistoryFiles kind, and bUnreported has no
    // effect on it.
    if (nKind == kHistoryOperationsSummary)
        return CCounterPage::WriteOperationSummary(doc, path, 1) != 0;
    const HistoryFiles::EKind eKind = FileKindOf(nKind);
    if (eKind == HistoryFiles::kKindCount)
        return false;
    const std::time_t now = std::time(nullptr);
    // localtime_r fills the caller's struct, so the header's time does not depend on the shared
    // buffer of localtime.
    std::tm local{};
    localtime_r(&now, &local);
    const CHistoryTextHeader header = HistoryFiles::DocumentHeader(doc, LoadString(IDS_VERSION), local);
    std::string strError;
    if (!HistoryFiles::WriteDocumentFile(doc, eKind, path, bUnreported, header, strError))
    {
        MessageBox(strError, {}, MB_OK);
        return false;
    }
    return true;
}

void SaveHistoryFiles(CHistorySheet& sheet)
{
    CWaitCursor wait;
    // From the first page the operation records are written in list order even while the
    // unreported flag is set.
    const bool bFromTab = sheet.GetActiveIndex() > CHistorySheet::kTabHistory;
    for (const CKindDialog* kind : KindsOf(sheet))
    {
        const std::string path = ChooseKindFile(sheet, *kind, false);
        if (path.empty())
            continue;
        // From the Operations Records tab the file keeps the order the list shows.
        const bool bUnreported =
            bFromTab && kind->m_nTab == CHistorySheet::kTabOperationRecords && CHistorySheet::GetOpRecUnreported() != 0;
        // The tab index doubles as the history kind number, 1 to 4. The result is not used, so
        // after a failed write the next kind is still offered.
        WriteHistoryKind(sheet.GetDocument(), kind->m_nTab, path, bUnreported);
    }
}

void ReadHistoryFiles(CHistorySheet& sheet)
{
    CWaitCursor wait;
    for (const CKindDialog* kind : KindsOf(sheet))
    {
        const std::string path = ChooseKindFile(sheet, *kind, true);
        if (!path.empty())
            sheet.ReadTabFile(kind->m_nTab, path);
    }
}

void PrintHistory(CHistorySheet& sheet)
{
    CHistoryReportChoice choice;
    // A negative index, meaning no active page, is raised to 0, the first page.
    choice.m_nActiveTab = std::max(sheet.GetActiveIndex(), 0);
    const std::array<int, 4>& ticks = sheet.GetInitPage().m_abKind;
    choice.m_bOperationRecords = ticks[kUploadOperationRecords] != 0;
    choice.m_bFaultSummary = ticks[kUploadFaultSummaries] != 0;
    choice.m_bFaultRecords = ticks[kUploadFaultRecords] != 0;
    choice.m_bOperationsSummary = ticks[kUploadOperationsSummary] != 0;
    choice.m_bUnreported = CHistorySheet::GetOpRecUnreported() != 0;
    PrintHistoryReport(sheet.GetDocument(), sheet.GetCounter(), ChooseHistorySections(choice),
                       HistoryUnreportedState().m_nUnreportedOperations, &sheet);
}

void ConnectHistoryOperations()
{
    // The sheet enables Print, Save and Read only when an operation is connected, so this has to
    // run before the sheet sets its buttons.
    CHistorySheet::SetOperation(kHistoryPrint, PrintHistory);
    CHistorySheet::SetOperation(kHistorySave, SaveHistoryFiles);
    CHistorySheet::SetOperation(kHistoryRead, ReadHistoryFiles);
}
