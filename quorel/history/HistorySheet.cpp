/*
 * Runs the five-tab History sheet: it owns the pages, uploads from the relay, reads files into
 * tabs and keeps the tab icons in step with the document. Each tab's state lives in the document
 * and the counters in a record the caller owns; the sheet only refers to them. Buttons reach it
 * through the command map; Print, Save and Read go on to functions registered with SetOperation,
 * while Upload is handled here. After a successful upload or read, SetTabState records where the
 * data came from and the active page is redrawn.
 */
#include "HistorySheet.h"

#include "FaultRecordsPage.h"
#include "FaultSummaryPage.h"
#include "HistoryCountersPage.h"
#include "HistoryLegendDlg.h"
#include "InitHistoryPage.h"
#include "OpRecSheet.h"
#include "quorel/history/model/HistoryIds.h"

#include "quorel/history/model/HistoryFiles.h"
#include "quorel/history/model/HistoryRelay.h"
#include "quorel/history/model/HistorySheetRules.h"
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/settings/CounterPage.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/ProgramImages.h"
#include "platform/ui/SheetButtons.h"
#include "platform/ui/TabRows.h"
#include "platform/ui/WaitCursor.h"

#include <QBitmap>

#include <array>
#include <optional>

namespace
{
// The images of bitmap 278, white taken as transparent.
std::vector<QIcon> TabStateImages()
{
    QuorelPictures();
    const QPixmap strip = LoadImage(IDB_TAB_STATES);
    std::vector<QIcon> images;
    constexpr int kSide = 13;
    for (int i = 0; i < HistorySheetRules::kImageCount; ++i)
    {
        // Each image is 13 pixels square, so image 2 starts at x = 26.
        QPixmap image = strip.copy(i * kSide, 0, kSide, kSide);
        image.setMask(image.createMaskFromColor(Qt::white));
        images.emplace_back(image);
    }
    return images;
}

// The function-local static is built on first use, so operations can be registered before a sheet
// exists; every sheet shares them.
std::array<CHistorySheet::COperation, kHistoryOperationCount>& Operations()
{
    static std::array<CHistorySheet::COperation, kHistoryOperationCount> operations;
    return operations;
}

// The upload kind of each tab but the first.
constexpr EHistoryUploadKind kKindOfTab[CHistorySheet::kTabCount] = {
    kUploadKindCount, kUploadFaultSummaries, kUploadFaultRecords, kUploadOperationRecords, kUploadOperationsSummary};
} // namespace

CHistorySheet::CHistorySheet(CQuorelDoc& doc, CCounter& counter, QWidget* pParentWnd)
    : CPropertySheet("History", pParentWnd, 0), m_doc(doc), m_counter(counter),
      m_pInit(std::make_unique<CInitHistoryPage>()), m_pSummary(std::make_unique<CFaultSummaryPage>(doc)),
      m_pRecords(std::make_unique<CFaultRecordsPage>(doc)), m_pOperationRecords(std::make_unique<COpRecSheet>(doc))
{
    CHistoryCountersPage counters = MakeOperationsSummaryPage(doc, counter);
    // While the window is open, the counters' operation summary file is written from its copy.
    CCounterPage::HistoryCounters() = [&counter] { return &counter; };
    m_pCounters = std::move(counters.m_pPage);
    m_fnShowCounters = std::move(counters.m_fnUpdateDisplay);
    m_fnReadCounters = std::move(counters.m_fnReadFile);
    // The order of these calls gives the pages their tab indexes, which must match the kTab
    // constants and the tables indexed by tab.
    AddPage(m_pInit.get());
    AddPage(m_pSummary.get());
    AddPage(m_pRecords.get());
    AddPage(m_pOperationRecords.get());
    AddPage(m_pCounters.get());
}

CHistorySheet::~CHistorySheet()
{
    // The function set in the constructor holds a reference to a record the sheet does not own, so
    // it is removed with the sheet.
    CCounterPage::HistoryCounters() = nullptr;
}

void CHistorySheet::SetOperation(EHistorySheetOperation nOperation, COperation operation)
{
    Operations()[size_t(nOperation)] = std::move(operation);
}

void CHistorySheet::SetOpRecUnreported(int bUnreported)
{
    // The flag is kept outside the sheet, so it outlasts a closed window.
    HistoryUnreportedState().m_bOpRecUnreported = bUnreported;
}

int CHistorySheet::GetOpRecUnreported()
{
    return HistoryUnreportedState().m_bOpRecUnreported;
}

void CHistorySheet::BuildTemplate(CDialogTemplate& t)
{
    CPropertySheet::BuildTemplate(t);
    // The narrow margin of a property sheet, so that the 490-unit pages fit the History window's 500 units.
    t.Margin(4);
    // The buttons in two rows of three, the legend of the tab icons beside them.
    SheetButtonRows(t,
                    {IDC_HISTORY_DOWNLOAD, IDC_HISTORY_UPLOAD, IDC_HISTORY_PRINT, IDC_HISTORY_SAVE, IDC_HISTORY_READ,
                     IDC_HISTORY_CLOSE},
                    true);
    SheetLegendRow(t, IDD_HISTORY_LEGEND, m_pLegend);
    AddSheetHelpKey(this);
}

const CCommandMapBase* CHistorySheet::GetCommandMap() const
{
    using Map = CCommandMap<CHistorySheet>;
    static const Map map(CPropertySheet::GetCommandMap(),
                         {
                             Map::Command(IDC_HISTORY_UPLOAD, &CHistorySheet::OnUploadFromRelay),
                             Map::Command(IDC_HISTORY_PRINT, &CHistorySheet::OnPrint),
                             Map::Command(IDC_HISTORY_SAVE, &CHistorySheet::OnSaveFile),
                             Map::Command(IDC_HISTORY_READ, &CHistorySheet::OnReadFile),
                             Map::Command(IDC_HISTORY_CLOSE, &CHistorySheet::OnCloseSheet),
                         });
    return &map;
}

bool CHistorySheet::OnInitDialog()
{
    const bool bResult = CPropertySheet::OnInitDialog();
    GetTabControl()->SetItemText(kTabOperationsSummary, "Operations Summary");
    // Download has no entry in the command map, and EnableTransferButtons leaves it alone, so it
    // stays as set here.
    EnableDlgItem(IDC_HISTORY_DOWNLOAD, false);
    EnableDlgItem(IDC_HISTORY_CLOSE, true);
    SetActivePage(kTabHistory);
    m_tabCtrl.InstallInSheet(*this);
    GetTabControl()->SetImageList(TabStateImages());
    // A reopened window shows the icons of the data it finds in the document; the first tab has none.
    for (int nTab = kTabFaultSummary; nTab < kTabCount; ++nTab)
        SetTabState(nTab, m_doc.m_anHistoryState[size_t(nTab)]);
    m_pInit->UpdateTransferButtons(0);
    return bResult;
}

// Puts the state in the document first, so that a reopened window can restore the icon. Tab 0
// keeps a state but shows no icon, and an index outside the document's states is ignored.
void CHistorySheet::SetTabState(int nTab, int nState)
{
    if (nTab < 0 || nTab >= kHistoryKindCount)
        return;
    m_doc.m_anHistoryState[size_t(nTab)] = nState;
    if (nTab < GetPageCount() && nTab != kTabHistory)
        GetTabControl()->SetItemImage(nTab, HistorySheetRules::TabImageOfState(nState));
}

// Upload needs the document on line, the other three a registered operation; a zero bEnable
// disables all four.
void CHistorySheet::EnableTransferButtons(int bEnable)
{
    EnableDlgItem(IDC_HISTORY_UPLOAD, bEnable && m_doc.m_model.m_bOnLine != 0);
    EnableDlgItem(IDC_HISTORY_PRINT, bEnable && Operations()[kHistoryPrint]);
    EnableDlgItem(IDC_HISTORY_SAVE, bEnable && Operations()[kHistorySave]);
    EnableDlgItem(IDC_HISTORY_READ, bEnable && Operations()[kHistoryRead]);
}

void CHistorySheet::RunOperation(EHistorySheetOperation nOperation)
{
    if (const COperation& operation = Operations()[size_t(nOperation)])
    {
        // Copies the tick boxes into m_abKind before the operation reads it; without this it would
        // act on earlier ticks.
        m_pInit->UpdateData(true);
        operation(*this);
    }
}

void CHistorySheet::OnUploadFromRelay()
{
    std::optional<CWaitCursor> wait(std::in_place); // up to the messages
    const int nActive = GetActiveIndex();
    std::array<bool, kUploadKindCount> abKinds{};
    // The first page uploads every ticked kind, another tab just its own: on tab 3 only
    // kUploadOperationRecords is set.
    if (nActive <= kTabHistory)
    {
        m_pInit->UpdateData(true);
        for (size_t k = 0; k < abKinds.size(); ++k)
            abKinds[k] = m_pInit->m_abKind[k] != 0;
    }
    else
    {
        abKinds[size_t(kKindOfTab[nActive])] = true;
    }
    CHistoryUploadResult result;
    {
        CBoundHistoryRelay relay(m_doc);
        CHistoryUpload upload(m_doc, relay, m_counter);
        result = upload.Upload(abKinds, nActive == kTabOperationRecords);
    }
    // Starts at 1 because entry 0 of kKindOfTab is the count, not a kind. A kind that did not
    // succeed leaves its tab's state and icon unchanged.
    for (int nTab = kTabFaultSummary; nTab < kTabCount; ++nTab)
        if (result.Succeeded(kKindOfTab[nTab]))
            SetTabState(nTab, kDataFromRelay);
    // The active page shows what it now holds; the others do when they are next activated.
    if (nActive == kTabFaultSummary && result.Succeeded(kUploadFaultSummaries))
        m_pSummary->UpdateDisplay();
    else if (nActive == kTabFaultRecords && result.Succeeded(kUploadFaultRecords))
        m_pRecords->UpdateDisplay();
    else if (nActive == kTabOperationRecords && result.Succeeded(kUploadOperationRecords))
        m_pOperationRecords->UpdateDisplay(0);
    else if (nActive == kTabOperationsSummary && result.Succeeded(kUploadOperationsSummary))
        m_fnShowCounters();
    // Destroying the wait cursor here ends it before the message boxes wait for the user.
    wait.reset();
    for (const std::string& message : result.m_astrMessages)
        MessageBox(message, {}, MB_OK, this);
}

bool CHistorySheet::ReadTabFile(int nTab, const std::string& path)
{
    bool bRead = false;
    // The counters are read through the page's callback into the window's own record, so the
    // document's file reader is not used.
    if (nTab == kTabOperationsSummary)
        bRead = m_fnReadCounters(path) != 0;
    else if (nTab > kTabHistory && nTab < kTabOperationsSummary)
    {
        // The condition above limits nTab to 1 to 3, so the index stays within the four entries
        // and never picks entry 0.
        constexpr HistoryFiles::EKind kFileOfTab[] = {HistoryFiles::kKindCount, HistoryFiles::kFaultSummaries,
                                                      HistoryFiles::kFaultRecords, HistoryFiles::kOperationRecords};
        std::string strError;
        bRead = HistoryFiles::ReadDocumentFile(m_doc, kFileOfTab[nTab], path, strError);
        // Operation records read from a file are in the list's order.
        if (bRead && nTab == kTabOperationRecords)
            SetOpRecUnreported(0);
        if (!bRead)
            MessageBox(strError, {}, MB_OK, this);
    }
    // A file that was refused changed nothing: the tab keeps its icon.
    if (bRead)
    {
        SetTabState(nTab, kDataFromFile);
        // This redraws whichever page is active, even when the file went into another tab.
        RefreshActivePage();
    }
    return bRead;
}

void CHistorySheet::RefreshActivePage()
{
    switch (GetActiveIndex())
    {
    case kTabFaultSummary:
        // OnSetActive blanks the table before filling it. When a file with 5 summaries replaces
        // 32, UpdateDisplay alone would leave rows 5 to 31 showing the old faults.
        m_pSummary->OnSetActive();
        break;
    case kTabFaultRecords:
        m_pRecords->UpdateDisplay();
        break;
    case kTabOperationRecords:
        m_pOperationRecords->OnSetActive();
        break;
    case kTabOperationsSummary:
        m_fnShowCounters();
        break;
    default:
        break;
    }
}

void CHistorySheet::OnCloseSheet()
{
    hide();
    // The handler may close the window that holds this sheet, so nothing follows the call. The one
    // CHistoryDlg installs defers the deletion with deleteLater, which lets this method return
    // first.
    if (m_fnClose)
        m_fnClose();
}
