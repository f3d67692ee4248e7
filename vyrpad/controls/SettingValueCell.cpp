/*
 * Links a static control on the host to the setting's editor. An event filter catches the left
 * click, OnLButtonDown runs the numeric or choice dialog, and the confirmed raw value goes through
 * the rules into the record before the listener hears of it.
 */
#include "SettingValueCell.h"

#include "SettingChoiceDlg.h"
#include "SettingNumberDlg.h"

#include "platform/ResourceModule.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QMouseEvent>

#include <optional>

namespace vyr
{
// m_ownTable is declared before m_rules and so already exists when the rules are built on it.
CSettingValueCell::CSettingValueCell(const CSettingRangeTable* pTable)
    : m_ownTable([](const std::string& text) { MessageBox(text, {}, MB_OK); }), m_rules(pTable ? *pTable : m_ownTable)
{
}

bool CSettingValueCell::SubclassDlgItem(int nID, CDialog& host)
{
    QWidget* control = host.GetDlgItem(nID);
    if (!control)
        return false;
    // Attaching again moves the cell: the former control loses its filter.
    if (m_pWnd)
        m_pWnd->removeEventFilter(this);
    m_pWnd = control;
    control->installEventFilter(this);
    return true;
}

bool CSettingValueCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWnd && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_pWnd->isEnabled())
        OnLButtonDown();
    // The click is not consumed, so the control still receives it.
    return QObject::eventFilter(watched, event);
}

void CSettingValueCell::OnLButtonDown()
{
    SettingCellDescriptor* pDescriptor = GetSetting();
    if (!pDescriptor || !pDescriptor->Value())
        return;
    // The editors load the plug-in's texts while they run.
    std::optional<CResourceScope> scope;
    if (CResourceModule* module = CResourceModule::Find("Vyrpad"))
        scope.emplace(module);
    QWidget* parent = m_pWnd ? m_pWnd->window() : nullptr;
    int32_t raw = 0;
    if (pDescriptor->m_bNumeric)
    {
        CSettingNumberDlg dlg(this, parent);
        if (dlg.DoModal() != IDOK)
            return;
        raw = dlg.m_entry.m_lWorking;
    }
    else
    {
        CSettingChoiceDlg dlg(this, parent);
        // A position of -1 means nothing was selected and must not reach Commit.
        if (dlg.DoModal() != IDOK || dlg.m_nChoice < 0)
            return;
        raw = dlg.m_nChoice;
    }
    const bool bChanged = m_rules.Commit(raw);
    if (m_pListener)
    {
        // The host redraws even when the value is unchanged.
        m_pListener->ShowValue(*this, pDescriptor->m_nValueControl);
        if (bChanged)
            m_pListener->SetModified(1);
    }
}
} // namespace vyr
