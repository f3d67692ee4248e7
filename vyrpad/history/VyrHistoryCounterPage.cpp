#include "VyrHistoryCounterPage.h"

#include "vyrpad/settings/VyrCounterPage.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrHistoryCounterPage::CVyrHistoryCounterPage(CVyrRelayState& state, CVyrCounter* pCounter, int nCaptionString)
    : CPropertyPage(IDD_VYR_COUNTER_PAGE), m_state(state), m_pCounter(pCounter), m_nCaptionString(nCaptionString)
{
}

CVyrHistoryCounterPage::~CVyrHistoryCounterPage() = default;

void CVyrHistoryCounterPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(CounterPageCaption(m_nCaptionString)).DialogSize(348, 221);
    m_cells.AddRows(t, counter_page::kLeftColumn, counter_page::kLabelWidth);
    t.Row().Stretch();
    // The settings sheet's file line, which the history never shows.
    t.Row().Text(IDC_VYR_PAGE_FILE_LABEL, "Data from a File: ").Hidden();
    t.Text(IDC_VYR_PAGE_FILE_PATH, "", SS_LEFT).Size(256, 21).Hidden().Stretch();
}

bool CVyrHistoryCounterPage::OnInitDialog()
{
    // The cells only format the values: they are not attached to the fields, so a click edits nothing.
    if (m_pCounter)
        SetupCounterDescriptors(m_cells.m_descriptors, *m_pCounter, &LoadVyrString);
    m_cells.Bind(nullptr);
    m_cells.UpdateValueTexts();
    CPropertyPage::OnInitDialog();
    m_cells.ShowValueTexts(*this);
    m_state.DeriveModelCode(); // the model code of the relay at hand
    const bool bThree = m_state.HasThreeWindings();
    m_cells.EnableCells(*this, [bThree](int nCell) { return CounterCellEnable(nCell, bThree); });
    return true;
}

void CVyrHistoryCounterPage::SetCounters(CVyrCounter* pCounter)
{
    m_pCounter = pCounter;
    if (m_pCounter)
        SetupCounterDescriptors(m_cells.m_descriptors, *m_pCounter, &LoadVyrString);
    else
        m_cells.m_descriptors = {};
    RefreshDisplay();
}

void CVyrHistoryCounterPage::RefreshDisplay()
{
    if (!IsInitialized())
        return;
    m_cells.UpdateValueTexts();
    m_cells.ShowValueTexts(*this);
}

bool CVyrHistoryCounterPage::OnSetActive()
{
    RefreshDisplay();
    return CPropertyPage::OnSetActive();
}

std::unique_ptr<CPropertyPage> MakeVyrHistoryCounterPage(CVyrRelayState& state, CVyrCounter* pCounter)
{
    return std::make_unique<CVyrHistoryCounterPage>(state, pCounter);
}

CHistoryCounterPage MakeHistorySheetCounterPage(CHistoryManager& sheet, CVyrRelayState& state)
{
    auto page = std::make_unique<CVyrHistoryCounterPage>(state, &sheet.Records().m_counter);
    CVyrHistoryCounterPage* pPage = page.get();
    return {std::move(page), [pPage] { pPage->RefreshDisplay(); }};
}
} // namespace vyr
