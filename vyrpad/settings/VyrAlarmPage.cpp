/*
 * Shows the sheet's alarm record through value cells: descriptors tie the cells to the record,
 * value texts are made from it, and the texts are then put on the page. The texts are made again
 * each time the page becomes active, so changes made to the record elsewhere show up.
 */
#include "VyrAlarmPage.h"

#include "SettingsManager.h"

#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
// The left column's cells; the others stand in the right one.
constexpr size_t kLeftColumn = 9;
} // namespace

CVyrAlarmPage::CVyrAlarmPage(CSettingsManager& manager, CVyrAlarm* pAlarm)
    : CCellSettingsPage(manager, kTabAlarmThresholds), m_pAlarm(pAlarm)
{
}

void CVyrAlarmPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabAlarmThresholds).m_szCaption).DialogSize(348, 221);
    m_cells.AddRows(t, kLeftColumn, 118);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrAlarmPage::OnInitDialog()
{
    // The descriptors come first, since they connect the cells to the record that the texts are
    // made from.
    SetupAlarmDescriptors(m_cells.m_descriptors, *m_pAlarm, &LoadVyrString);
    m_cells.Bind(this);
    m_cells.UpdateValueTexts();
    CBasePropertyPage::OnInitDialog();
    m_cells.ShowValueTexts(*this);
    m_cells.SubclassCells(*this);
    EnableAlarmFields();
    return true;
}

void CVyrAlarmPage::EnableAlarmFields()
{
    CVyrRelayState& mode = m_manager.State();
    const int nModel = mode.DeriveModelCode();
    const bool bThree = mode.HasThreeWindings();
    m_cells.EnableCells(*this, [&](int nCell) { return AlarmCellEnable(nCell, nModel, bThree); });
}

bool CVyrAlarmPage::OnSetActive()
{
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrAlarmPage::RefreshDisplay()
{
    // A refresh before the page is initialized can be skipped, as OnInitDialog makes and shows the
    // texts itself.
    if (!IsInitialized())
        return;
    ShowFileSource();
    m_cells.UpdateValueTexts();
    m_cells.ShowValueTexts(*this);
}

void CVyrAlarmPage::StoreModelCode()
{
    m_pAlarm->m_nRelayType = m_manager.State().DeriveModelCode();
}
} // namespace vyr
