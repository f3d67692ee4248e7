/*
 * Answers a tab row's questions: which tab a selection may land on, what an arrow key does and how
 * a tab is painted. Which tabs are enabled is kept in m_rules, and Rules() fits it to the row's
 * present tab count before handing it out. EnableTab and the arrow keys both move the selection
 * through SelectTab, which goes through the property sheet when one is attached and through the
 * row itself otherwise. The methods called by the row store it in m_pTabs first, because Rules()
 * reads the count from there.
 */
#include "VyrIconTabCtrl.h"

#include "platform/ui/ControlText.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <Qt>

namespace vyr
{
bool CVyrIconTabCtrl::AttachToSheet(CPropertySheet& sheet)
{
    CTabRows* tabs = sheet.GetTabControl();
    if (!tabs)
        return false;
    m_pSheet = &sheet;
    m_pTabs = tabs;
    tabs->SetHook(this);
    return true;
}

CIconTabRules& CVyrIconTabCtrl::Rules() const
{
    m_rules.SetTabCount(m_pTabs ? m_pTabs->GetItemCount() : 0);
    return m_rules;
}

bool CVyrIconTabCtrl::EnableTab(int nTab, bool bEnable)
{
    CIconTabRules& rules = Rules();
    // Without a tab row the count is 0, so every index is turned away here and m_pTabs can be used
    // below without a test.
    if (nTab < 0 || nTab >= rules.GetTabCount())
        return false;
    if (rules.IsTabEnabled(nTab) == bEnable)
        return true;
    if (bEnable)
        rules.Enable(nTab);
    else
    {
        if (nTab == m_pTabs->GetCurSel())
        {
            // The successor is looked up and selected while nTab still counts as enabled; with
            // none to be found, the method leaves before anything has changed. A page that refuses
            // to be left keeps nTab current, yet nTab is disabled all the same.
            const int nNext = rules.Successor(nTab);
            if (nNext < 0)
                return false;
            SelectTab(nNext);
        }
        rules.Disable(nTab);
    }
    m_pTabs->EnableTab(nTab, bEnable);
    return true;
}

bool CVyrIconTabCtrl::IsTabEnabled(int nTab, int* pPosition) const
{
    return Rules().IsTabEnabled(nTab, pPosition);
}

int CVyrIconTabCtrl::FindEnabledTab(int nStart, bool bForward) const
{
    return Rules().FindEnabledTab(nStart, bForward);
}

bool CVyrIconTabCtrl::QueryPageLeave()
{
    CPropertyPage* active = m_pSheet ? m_pSheet->GetActivePage() : nullptr;
    return !active || active->OnKillActive();
}

void CVyrIconTabCtrl::SelectTab(int nTab)
{
    if (!m_pTabs || nTab < 0 || nTab >= m_pTabs->GetItemCount())
        return;
    const int nTarget = Rules().RedirectSelection(nTab, m_pTabs->GetCurSel());
    // When the redirected target is the current tab there is no move, and the active page is not
    // asked to give way for nothing.
    if (nTarget < 0 || nTarget == m_pTabs->GetCurSel())
        return;
    // The sheet asks the active page before it shows the page of the new tab.
    if (m_pSheet)
        m_pSheet->SetActivePage(nTarget);
    else if (QueryPageLeave())
        m_pTabs->SetCurSel(nTarget);
}

int CVyrIconTabCtrl::FilterSetCurSel(CTabRows& tabs, int nIndex)
{
    m_pTabs = &tabs;
    return Rules().RedirectSelection(nIndex, tabs.GetCurSel());
}

bool CVyrIconTabCtrl::OnKey(CTabRows& tabs, int nKey)
{
    m_pTabs = &tabs;
    const bool bForward = nKey == Qt::Key_Right || nKey == Qt::Key_Down;
    const bool bBackward = nKey == Qt::Key_Left || nKey == Qt::Key_Up;
    if (!bForward && !bBackward)
        return false;
    // SelectTab ignores a target outside the row. The key counts as handled even when the
    // selection stays where it is.
    SelectTab(Rules().ArrowTarget(tabs.GetCurSel(), bForward));
    return true;
}

bool CVyrIconTabCtrl::DrawItem(CTabRows& tabs, QPainter& painter, int nIndex, const QRect& rect)
{
    m_pTabs = &tabs;
    const bool bSelected = nIndex == tabs.GetCurSel();
    const bool bEnabled = IsTabEnabled(nIndex) && tabs.isEnabled();
    QStyleOptionTab shape;
    shape.initFrom(&tabs);
    shape.rect = rect;
    shape.shape = QTabBar::RoundedNorth;
    shape.position = QStyleOptionTab::Middle;
    // initFrom copies the state of the whole row, so a row with the focus would otherwise show it
    // on every tab.
    shape.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (bSelected)
        shape.state |= QStyle::State_Selected;
    tabs.style()->drawControl(QStyle::CE_TabBarTabShape, &shape, &painter, &tabs);

    // The selected tab's contents sit 7 pixels in; the others 4 in and 2 lower.
    QPoint origin = rect.topLeft() + (bSelected ? QPoint(7, 0) : QPoint(4, 2));
    const int nImage = tabs.GetItemImage(nIndex);
    const std::vector<QIcon>& images = tabs.GetImageList();
    if (nImage >= 0 && nImage < static_cast<int>(images.size()))
    {
        const int nIcon = tabs.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tabs);
        // The icon is centred in the height and then lowered by 1 or 2 pixels: with a 24-pixel tab
        // and a 16-pixel icon it starts 5 pixels down on the selected tab and 6 on the others. The
        // caption of the selected tab then begins at 7 + 16 + 2 = 25 pixels from the left edge.
        const int y = rect.top() + (rect.height() - nIcon) / 2 + (bSelected ? 1 : 2);
        images[static_cast<size_t>(nImage)].paint(&painter, QRect(origin.x(), y, nIcon, nIcon), Qt::AlignCenter,
                                                  bEnabled ? QIcon::Normal : QIcon::Disabled);
        origin.rx() += nIcon + 2;
    }
    // "&&" shows one '&'; a single '&' marks a mnemonic and is not drawn.
    const QString caption = QString::fromStdString(StripMnemonics(tabs.GetItemText(nIndex)));
    QRect textRect(origin.x(), rect.top() + (bSelected ? 0 : 2), rect.right() - origin.x(), rect.height() - 2);
    const QPalette& colors = tabs.palette();
    painter.save();
    if (bEnabled)
    {
        painter.setPen(colors.color(QPalette::ButtonText));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }
    else
    {
        // The light copy, one pixel right and down, has to come first: the grey text drawn over it
        // leaves just its edge showing, which gives the embossed look.
        painter.setPen(colors.color(QPalette::Light));
        painter.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
        painter.setPen(colors.color(QPalette::Disabled, QPalette::Text));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }
    painter.restore();
    return true;
}
} // namespace vyr
