/*
 * Shows the document's operation records in a list whose columns and rows are made once, in
 * OnInitDialog; afterwards only cell texts, alignments and the first column's title change.
 * UpdateDisplay does the filling, both when the page becomes active and after the button has
 * uploaded the unreported records into the document. Since the document is read anew each time,
 * activating the page picks up records changed elsewhere.
 */
#include "OpRecSheet.h"

#include "HistorySheet.h"
#include "quorel/history/model/HistoryIds.h"

#include "quorel/controls/ControlListCtrl.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/history/model/HistoryRelay.h"
#include "quorel/history/model/HistoryRows.h"
#include "quorel/history/model/HistoryUpload.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QHeaderView>

namespace
{
struct COpRecColumn
{
    const char* m_pszTitle;
    int m_nWidth; // dialog units
    Qt::Alignment m_alignment;
};

constexpr COpRecColumn kOpRecColumns[] = {
    {"Rec.", 50, Qt::AlignRight},  {"No.", 33, Qt::AlignRight},   {"Type", 100, Qt::AlignCenter},
    {"Date", 67, Qt::AlignCenter}, {"Time", 67, Qt::AlignCenter}, {"Value", 53, Qt::AlignCenter},
};
static_assert(std::size(kOpRecColumns) == std::tuple_size_v<HistoryRows::COperationRow>, "one column a cell of a row");
// UpdateDisplay uses the row numbers of HistoryRows directly as list rows, and no rows are added
// after OnInitDialog, so the two limits must agree.
static_assert(COpRecSheet::kRows == HistoryRows::kOperationRows);
} // namespace

COpRecSheet::COpRecSheet(CQuorelDoc& doc) : CPropertyPage(IDD_OPERATION_RECORDS), m_doc(doc)
{
    // Registered here, ahead of BuildTemplate, which asks for a control of the shared list kind.
    RegisterSharedControls();
}

void COpRecSheet::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Operations Records").DialogSize(442, 210);
    t.Control(kControlListKind, IDC_OPERATION_LIST, {}, WS_TABSTOP).At(5, 5, 432, 178);
    t.Button(IDC_OPERATION_UNREPORTED, "Upload Unreported Operations Records", BS_PUSHBUTTON | WS_TABSTOP)
        .At(136, 188, 170, 16);
}

const CCommandMapBase* COpRecSheet::GetCommandMap() const
{
    using Map = CCommandMap<COpRecSheet>;
    // Built once, on the first call, and chained to the base page's map so that its commands still
    // arrive.
    static const Map map(CPropertyPage::GetCommandMap(), {Map::Control(BN_CLICKED, IDC_OPERATION_UNREPORTED,
                                                                       &COpRecSheet::OnUnreportedOperationsRecords)});
    return &map;
}

CControlListCtrl* COpRecSheet::GetList() const
{
    return GetDlgItemAs<CControlListCtrl>(IDC_OPERATION_LIST);
}

// Gives an empty text when the list or its first header item does not exist.
std::string COpRecSheet::GetNumberTitle() const
{
    CControlListCtrl* list = GetList();
    const QTableWidgetItem* item = list ? list->horizontalHeaderItem(0) : nullptr;
    return item ? item->text().toStdString() : std::string();
}

bool COpRecSheet::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CControlListCtrl* list = GetList();
    for (size_t c = 0; c < std::size(kOpRecColumns); ++c)
        list->InsertColumn(int(c), kOpRecColumns[c].m_pszTitle, DialogUnitsToPixelsX(kOpRecColumns[c].m_nWidth, font()),
                           kOpRecColumns[c].m_alignment);
    // Makes all 256 rows up front, so that ClearCells and UpdateDisplay can set texts by index
    // without inserting.
    for (int i = 0; i < kRows; ++i)
        list->InsertItem(i, "  ");
    EnableDlgItem(IDC_OPERATION_UNREPORTED, m_doc.m_model.m_bOnLine != 0);
    return true;
}

bool COpRecSheet::OnSetActive()
{
    ClearCells({});
    // The order comes from the program-wide flag, not from a member, so the page returns in the
    // order that flag holds now.
    UpdateDisplay(CHistorySheet::GetOpRecUnreported());
    return CPropertyPage::OnSetActive();
}

void COpRecSheet::ClearCells(const std::string& text)
{
    if (CControlListCtrl* list = GetList())
        for (int i = 0; i < kRows; ++i)
            for (size_t c = 0; c < std::size(kOpRecColumns); ++c)
                list->SetItemText(i, int(c), text);
}

void COpRecSheet::UpdateDisplay(int bUnreported)
{
    CControlListCtrl* list = GetList();
    if (!list)
        return;
    CWaitCursor wait;
    if (QTableWidgetItem* title = list->horizontalHeaderItem(0))
        title->setText(HistoryRows::OperationNumberTitle(bUnreported != 0));
    // The loop below writes only as many rows as there are records. If 3 records follow 10, rows 4
    // to 10 would keep their old texts without this.
    ClearCells("     ");
    const std::vector<HistoryRows::COperationRow> rows = HistoryRows::OperationRows(
        m_doc.m_aOperationRecords, bUnreported != 0, HistoryUnreportedState().m_nUnreportedOperations,
        m_doc.m_model.m_bIecTable != 0, m_doc.m_model.m_bSpecialFirmware != 0);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
        {
            list->SetItemText(int(i), int(c), rows[i][c]);
            // The alignment is set after the text and only where the cell has an item. A column's
            // alignment is horizontal only, so the vertical centring is added here.
            if (QTableWidgetItem* item = list->item(int(i), int(c)))
                item->setTextAlignment(kOpRecColumns[c].m_alignment | Qt::AlignVCenter);
        }
}

void COpRecSheet::OnUnreportedOperationsRecords()
{
    CWaitCursor wait;
    CHistoryUploadResult result;
    {
        // The inner block ends the upload and its relay object before the list is refilled and
        // before a message box waits for the user.
        CBoundHistoryRelay relay(m_doc);
        // The upload takes a counter object; a local one keeps this request away from the counters
        // the sheet holds.
        CCounter unused;
        CHistoryUpload upload(m_doc, relay, unused);
        result = upload.UploadUnreportedOperationRecords();
    }
    // A failed request leaves the list as it was; an empty answer shows the empty unreported list.
    const CHistoryUploadResult::EOutcome eOutcome = result.m_aeOutcome[kUploadOperationRecords];
    if (eOutcome == CHistoryUploadResult::kSucceeded || eOutcome == CHistoryUploadResult::kNoRecords)
        UpdateDisplay(1);
    // Messages are shown whatever the outcome, one box each, after the list has been brought up to
    // date.
    for (const std::string& message : result.m_astrMessages)
        MessageBox(message, {}, MB_OK, this);
}
