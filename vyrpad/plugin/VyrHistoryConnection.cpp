/*
 * Supplies the history sheet with its upload, file transfer and print actions.
 * ConnectVyrHistoryOperations builds three callbacks and installs them on the sheet class; each is
 * given the sheet it acts on and takes the relay's side from the mode object. Upload and file
 * transfer go through a CVyrHistoryOperations made for that one call by OperationsOf, and refresh
 * the page only on success. The callbacks hold the mode object by reference, so it has to be alive
 * whenever one runs.
 */
#include "VyrHistoryConnection.h"

#include "VyrHistorySource.h"
#include "VyrMode.h"
#include "vyrpad/link/VyrProxyHistoryLink.h"

#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/HistoryManagerWnd.h"
#include "vyrpad/history/model/VyrHistoryOperations.h"
#include "vyrpad/reports/VyrReportOutput.h"
#include "vyrpad/reports/model/VyrHistoryReport.h"

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
namespace
{
// The history operations over the sheet's records and tab states, their messages over the sheet's window.
CVyrHistoryOperations OperationsOf(CHistoryManager& sheet)
{
    // The prompts keep a reference to the sheet, so the operations object must not outlive it; the
    // callers below use it as a temporary within one call.
    CVyrHistoryPrompts prompts;
    prompts.m_fnShow = [&sheet](const std::string& text) { MessageBox(text, {}, MB_OK, sheet.GetWindow()); };
    prompts.m_fnAskYes = [&sheet](const std::string& text)
    { return MessageBox(text, {}, MB_YESNO | MB_ICONWARNING, sheet.GetWindow()) == IDYES; };
    prompts.m_fnAskFileName = [&sheet](const CVyrHistoryFileRequest& request)
    {
        CFileChoice choice;
        choice.m_bOpen = request.m_bRead;
        choice.m_strTitle = request.m_strTitle;
        choice.m_strFilter = request.m_strFilter;
        choice.m_strDefExt = request.m_strDefExt;
        choice.m_strFileName = request.m_strFileName;
        // A chooser closed without a choice becomes an empty file name.
        return ChooseFile(choice, sheet.GetWindow()).value_or(std::string());
    };
    return CVyrHistoryOperations(sheet.Records(), sheet.Model().m_anTabState, std::move(prompts));
}
} // namespace

void ConnectVyrHistoryOperations(CVyrMode& mode)
{
    CHistorySheetOperations operations;
    operations.m_fnUploadRecords = [&mode](CHistoryManager& sheet, int nType, bool bRefreshNow)
    {
        CVyrProxyHistoryLink link(mode.GetProxy());
        if (!OperationsOf(sheet).UploadRecords(link, nType, mode.GetModelCode()))
            return false;
        sheet.RefreshPage(nType, bRefreshNow);
        return true;
    };
    operations.m_fnTransferFile = [&mode](CHistoryManager& sheet, int nType, bool bRead)
    {
        if (!OperationsOf(sheet).TransferFile(nType, bRead, VyrHistorySourceOf(mode)))
            return false;
        // Only reading a file brings in records to show; a save needs no refresh. The immediate
        // refresh is asked for only when the type's own tab is the active one.
        if (bRead)
            sheet.RefreshPage(nType, sheet.GetActiveTab() == nType);
        return true;
    };
    operations.m_fnPrint = [&mode](CHistoryManager& sheet)
    {
        const CVyrReportSource source = CVyrReportSource::From(mode.State());
        // The active tab and the sheet's selection together decide which record types are printed.
        CVyrHistoryReport report(sheet.Records(), sheet.Model().m_anTabState,
                                 VyrHistoryReportTypes(sheet.GetActiveTab(), sheet.Model().m_abSelected), source,
                                 mode.GetRangeTable());
        PrintVyrHistoryReport(report, sheet.GetWindow());
    };
    CHistoryManager::SetOperations(std::move(operations));
}
} // namespace vyr
