// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/history/FaultRecordsPage.h"
#include "quorel/history/FaultSummaryPage.h"
#include "quorel/history/HistoryDlg.h"
#include "quorel/history/HistoryLegendDlg.h"
#include "quorel/history/InitHistoryPage.h"
#include "quorel/history/OpRecSheet.h"
#include "quorel/history/model/HistoryIds.h"

std::vector<CDialogRow> HistoryDialogRows()
{
    return {
        // The History window is modeless: Esc closes it and it deletes itself, it does not end with IDCANCEL.
        {IDD_HISTORY, "History", true, false,
         Factory<CHistoryDlg>([](CQuorelDoc& doc) { return std::make_unique<CHistoryDlg>(doc); })},
        // The History sheet's pages end with their sheet, not on Esc.
        {IDD_INIT_HISTORY, "History sheet's first page", true, false,
         Factory<CInitHistoryPage>([](CQuorelDoc&) { return std::make_unique<CInitHistoryPage>(); })},
        {IDD_FAULT_SUMMARY, "Fault Summary", true, false,
         Factory<CFaultSummaryPage>([](CQuorelDoc& doc) { return std::make_unique<CFaultSummaryPage>(doc); })},
        {IDD_FAULT_RECORDS, "Fault Records", true, false,
         Factory<CFaultRecordsPage>([](CQuorelDoc& doc) { return std::make_unique<CFaultRecordsPage>(doc); })},
        {IDD_OPERATION_RECORDS, "Operations Records", true, false,
         Factory<COpRecSheet>([](CQuorelDoc& doc) { return std::make_unique<COpRecSheet>(doc); })},
        {IDD_HISTORY_LEGEND, "History tab icon legend", false, true,
         Factory<CHistoryLegendDlg>([](CQuorelDoc&) { return std::make_unique<CHistoryLegendDlg>(); })},
    };
}
