#include "VyrOpRecPage.h"

#include "HistoryManager.h"

#include "vyrpad/controls/VyrControlKinds.h"
#include "vyrpad/controls/VyrControlListCtrl.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"

#include <QAbstractItemView>

namespace vyr
{
namespace
{
struct CColumn
{
    const char* m_pszTitle;
    Qt::Alignment m_alignment;
    int m_nWidth; // dialog units
};
constexpr CColumn kColumns[] = {
    {"Rec.", Qt::AlignRight, 35},  {"No.", Qt::AlignRight, 35},   {"Type", Qt::AlignCenter, 110},
    {"Date", Qt::AlignCenter, 70}, {"Time", Qt::AlignCenter, 70}, {"Value", Qt::AlignCenter, 60},
};
constexpr int kColumnCount = int(std::size(kColumns));
} // namespace

CVyrOpRecPage::CVyrOpRecPage(CHistoryManager& manager) : CPropertyPage(IDD_VYR_OPREC_PAGE), m_manager(manager) {}

void CVyrOpRecPage::BuildTemplate(CDialogTemplate& t)
{
    RegisterVyrControls();
    t.Caption("Operations Records").DialogSize(420, 230);
    t.Control(kVyrControlListKind, IDC_VYR_OPREC_LIST, {}, WS_TABSTOP).At(8, 8, 404, 214);
}

CVyrControlListCtrl* CVyrOpRecPage::List() const
{
    return GetDlgItemAs<CVyrControlListCtrl>(IDC_VYR_OPREC_LIST);
}

bool CVyrOpRecPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CVyrControlListCtrl* list = List();
    if (!list || m_bRowsMade)
        return true;
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(true);
    for (int c = 0; c < kColumnCount; ++c)
        list->InsertColumn(c, kColumns[c].m_pszTitle, DialogUnitsToPixelsX(kColumns[c].m_nWidth, font()));
    for (int nRow = 0; nRow < VyrHistoryTexts::kOperationRecords; ++nRow)
        list->InsertItem(nRow, "  ");
    m_bRowsMade = true;
    FillList();
    return true;
}

void CVyrOpRecPage::FillList()
{
    CVyrControlListCtrl* list = List();
    if (!list || !m_bRowsMade)
        return;
    const auto& records = m_manager.Records().m_aOperation;
    const bool bThreeWindings = m_manager.Host().HasThreeWindings();
    const int nListed = VyrHistoryTexts::ListedOperations(records.data(), int(records.size()));
    for (int nRow = 0; nRow < nListed; ++nRow)
    {
        const auto texts = VyrHistoryTexts::OperationRow(nRow + 1, records[size_t(nRow)], bThreeWindings);
        for (int c = 0; c < kColumnCount; ++c)
        {
            list->SetItemText(nRow, c, texts[size_t(c)]);
            if (QTableWidgetItem* item = list->item(nRow, c))
                item->setTextAlignment(kColumns[c].m_alignment | Qt::AlignVCenter);
        }
    }
}

void CVyrOpRecPage::RefreshList()
{
    CVyrControlListCtrl* list = List();
    if (!list || !m_bRowsMade)
        return;
    for (int nRow = 0; nRow < VyrHistoryTexts::kOperationRecords; ++nRow)
        for (int c = 0; c < kColumnCount; ++c)
            list->SetItemText(nRow, c, {});
    FillList();
}

bool CVyrOpRecPage::OnSetActive()
{
    RefreshList();
    return CPropertyPage::OnSetActive();
}
} // namespace vyr
