/*
 * Presents the counters of one record as cells and keeps their texts in step with it. OnInitDialog
 * ties the cell descriptors to the record, and from then on a refresh rebuilds the texts from the
 * descriptors and shows them. The model code is written to the record separately, through
 * StoreModelCode.
 */
#include "VyrCounterPage.h"

#include "SettingsManager.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrCounterPage::CVyrCounterPage(CSettingsManager& manager, CVyrCounter* pCounter, int nCaptionString)
    : CCellSettingsPage(manager, kTabCounters), m_pCounter(pCounter), m_nCaptionString(nCaptionString)
{
}

CVyrCounterPage::~CVyrCounterPage() = default;

void CVyrCounterPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(CounterPageCaption(m_nCaptionString)).DialogSize(348, 221);
    m_cells.AddRows(t, counter_page::kLeftColumn, counter_page::kLabelWidth);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrCounterPage::OnInitDialog()
{
    // The descriptors must be filled from the record before the first UpdateValueTexts, which
    // makes the texts that ShowValueTexts puts on the page.
    SetupCounterDescriptors(m_cells.m_descriptors, *m_pCounter, &LoadVyrString);
    m_cells.Bind(this);
    m_cells.UpdateValueTexts();
    CBasePropertyPage::OnInitDialog();
    m_cells.ShowValueTexts(*this);
    m_cells.SubclassCells(*this);
    m_manager.State().DeriveModelCode(); // the model code of the relay at hand
    const bool bThree = m_manager.State().HasThreeWindings();
    m_cells.EnableCells(*this, [bThree](int nCell) { return CounterCellEnable(nCell, bThree); });
    // Comes last, so that the page opens as unmodified whatever the set-up did.
    SetModified(0);
    return true;
}

bool CVyrCounterPage::OnSetActive()
{
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrCounterPage::RefreshDisplay()
{
    if (!IsInitialized())
        return;
    ShowFileSource();
    m_cells.UpdateValueTexts();
    m_cells.ShowValueTexts(*this);
}

void CVyrCounterPage::StoreModelCode()
{
    m_pCounter->m_nRelayType = m_manager.State().GetModelCode();
}
} // namespace vyr
