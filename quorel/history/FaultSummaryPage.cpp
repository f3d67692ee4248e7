/*
 * Shows the document's fault summaries in a table of 32 fixed rows and ten columns. OnInitDialog
 * creates the columns and rows once; after that only cell texts and their alignment change.
 * OnSetActive blanks every cell and then calls UpdateDisplay, which reads the document afresh and
 * writes one row per summary from the top.
 */
#include "FaultSummaryPage.h"

#include "quorel/history/model/HistoryIds.h"

#include "quorel/controls/ControlListCtrl.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/history/model/HistoryRows.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"

namespace
{
struct CColumn
{
    const char* m_pszTitle;
    int m_nWidth; // dialog units
    Qt::Alignment m_alignment;
};

// The order matters: cell c of a summary row goes into column c and takes that column's alignment.
// The widths add up to 406 units, within the list's 480.
constexpr CColumn kColumns[] = {
    {"Rec.", 27, Qt::AlignRight},     {"No.", 27, Qt::AlignRight},   {"Reclose Seq.", 57, Qt::AlignCenter},
    {"Element", 57, Qt::AlignCenter}, {"Date", 53, Qt::AlignCenter}, {"Time", 53, Qt::AlignCenter},
    {"Ia", 33, Qt::AlignCenter},      {"Ib", 33, Qt::AlignCenter},   {"Ic", 33, Qt::AlignCenter},
    {"In", 33, Qt::AlignCenter},
};
static_assert(std::size(kColumns) == std::tuple_size_v<HistoryRows::CSummaryRow>, "one column a cell of a row");
} // namespace

CFaultSummaryPage::CFaultSummaryPage(CQuorelDoc& doc) : CPropertyPage(IDD_FAULT_SUMMARY), m_doc(doc)
{
    RegisterSharedControls();
}

void CFaultSummaryPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Fault Summary").DialogSize(490, 191);
    t.Control(kControlListKind, IDC_FAULT_SUMMARY_LIST, {}, WS_TABSTOP).At(5, 5, 480, 181);
}

CControlListCtrl* CFaultSummaryPage::GetList() const
{
    return GetDlgItemAs<CControlListCtrl>(IDC_FAULT_SUMMARY_LIST);
}

bool CFaultSummaryPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CControlListCtrl* list = GetList();
    for (size_t c = 0; c < std::size(kColumns); ++c)
        list->InsertColumn(int(c), kColumns[c].m_pszTitle, DialogUnitsToPixelsX(kColumns[c].m_nWidth, font()),
                           kColumns[c].m_alignment);
    // All rows are made here, since the methods that fill the table only set texts and insert no
    // row.
    for (int i = 0; i < kRows; ++i)
        list->InsertItem(i, "  ");
    return true;
}

bool CFaultSummaryPage::OnSetActive()
{
    // Blanking comes first because UpdateDisplay leaves the rows beyond the last summary alone:
    // with 5 summaries, rows 5 to 31 would otherwise keep earlier text.
    if (CControlListCtrl* list = GetList())
        for (int i = 0; i < kRows; ++i)
            for (size_t c = 0; c < std::size(kColumns); ++c)
                list->SetItemText(i, int(c), {});
    UpdateDisplay();
    return CPropertyPage::OnSetActive();
}

void CFaultSummaryPage::UpdateDisplay()
{
    CControlListCtrl* list = GetList();
    if (!list)
        return;
    const std::vector<HistoryRows::CSummaryRow> rows =
        HistoryRows::FaultSummaryRows(HistoryRows::FaultSummaries(m_doc), m_doc.m_model.m_bIecTable != 0);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
        {
            list->SetItemText(int(i), int(c), rows[i][c]);
            // Alignment is set cell by cell, after the text, and skipped where the list returns no
            // item.
            if (QTableWidgetItem* item = list->item(int(i), int(c)))
                item->setTextAlignment(kColumns[c].m_alignment | Qt::AlignVCenter);
        }
}
