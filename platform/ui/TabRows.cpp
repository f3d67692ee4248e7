/*
 * Lays tabs out in rows, draws them through the widget style and turns clicks and arrow keys into
 * selection requests. Changes to the tabs call Relayout, which just marks the places as stale;
 * EnsureLayout works them out when painting, hit testing or a place query next needs them. User
 * input goes through RequestSelect to the owner's handler, or straight to SetCurSel when there is
 * none. The hook can step in at three points: selection, key presses and drawing.
 */
#include "TabRows.h"

#include "ControlText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

int CTabRows::IHook::FilterSetCurSel(CTabRows&, int nIndex)
{
    return nIndex;
}

bool CTabRows::IHook::OnKey(CTabRows&, int)
{
    return false;
}

bool CTabRows::IHook::DrawItem(CTabRows&, QPainter&, int, const QRect&)
{
    return false;
}

CTabRows::CTabRows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Qt layouts ask for heightForWidth only when the size policy carries this flag; without it
    // extra rows would get no height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int CTabRows::InsertItem(int nIndex, const std::string& text, int nImage)
{
    if (nIndex < 0 || nIndex > GetItemCount())
        nIndex = GetItemCount();
    CTab tab;
    tab.m_strText = text;
    tab.m_nImage = nImage;
    m_tabs.insert(m_tabs.begin() + nIndex, std::move(tab));
    // Keeps the same tab selected: with tab 2 selected, an insert at 2 moves it to 3. A selection
    // of -1 stays, as nIndex is at least 0 here.
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    Relayout();
    return nIndex;
}

bool CTabRows::DeleteItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    m_tabs.erase(m_tabs.begin() + nIndex);
    // Deleting the selected tab leaves nothing selected; no neighbour is chosen and the owner is
    // not told.
    if (m_nCurSel == nIndex)
        m_nCurSel = -1;
    else if (m_nCurSel > nIndex)
        --m_nCurSel;
    Relayout();
    return true;
}

std::string CTabRows::GetItemText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_tabs[nIndex].m_strText : std::string();
}

bool CTabRows::SetItemText(int nIndex, const std::string& text)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    m_tabs[nIndex].m_strText = text;
    Relayout();
    return true;
}

int CTabRows::GetItemImage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_tabs[nIndex].m_nImage : -1;
}

bool CTabRows::SetItemImage(int nIndex, int nImage)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    m_tabs[nIndex].m_nImage = nImage;
    Relayout();
    return true;
}

void CTabRows::SetImageList(std::vector<QIcon> images)
{
    m_images = std::move(images);
    Relayout();
}

int CTabRows::SetCurSel(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return -1;
    if (m_pHook)
        nIndex = m_pHook->FilterSetCurSel(*this, nIndex);
    // The hook may have returned another index or -1, so the range is checked again, and the
    // enabled state is tested on the tab it chose.
    if (nIndex < 0 || nIndex >= GetItemCount() || !m_tabs[nIndex].m_bEnabled)
        return -1;
    // With nothing selected before, a successful call also returns -1, the same value as a
    // refusal; GetCurSel tells the two apart.
    int nPrevious = m_nCurSel;
    m_nCurSel = nIndex;
    update();
    return nPrevious;
}

void CTabRows::EnableTab(int nIndex, bool bEnable)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return;
    // Disabling the selected tab does not move the selection. Widths do not depend on this flag,
    // so a repaint is enough.
    m_tabs[nIndex].m_bEnabled = bEnable;
    update();
}

bool CTabRows::IsTabEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() && m_tabs[nIndex].m_bEnabled;
}

int CTabRows::NextEnabledTab(int nStart, bool bForward) const
{
    int nCount = GetItemCount();
    if (nCount == 0)
        return -1;
    // Brings any start into range, so callers can pass the current index plus or minus one: with 5
    // tabs, -1 becomes 4 and 5 becomes 0.
    nStart = ((nStart % nCount) + nCount) % nCount;
    for (int i = 0; i < nCount; ++i)
    {
        // Adding nCount keeps the backward index from going negative: from 1, two steps back among
        // 5 tabs gives 4.
        int nIndex = bForward ? (nStart + i) % nCount : (nStart - i + nCount) % nCount;
        if (m_tabs[nIndex].m_bEnabled)
            return nIndex;
    }
    return -1;
}

int CTabRows::GetRowCount() const
{
    EnsureLayout();
    return m_nRows;
}

int CTabRows::GetItemRow(int nIndex) const
{
    EnsureLayout();
    return nIndex >= 0 && nIndex < GetItemCount() ? m_tabs[nIndex].m_nRow : -1;
}

QRect CTabRows::GetItemRect(int nIndex) const
{
    EnsureLayout();
    return nIndex >= 0 && nIndex < GetItemCount() ? m_tabs[nIndex].m_rect : QRect();
}

int CTabRows::HitTest(const QPoint& point) const
{
    EnsureLayout();
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_tabs[i].m_rect.contains(point))
            return i;
    return -1;
}

std::vector<std::vector<int>> CTabRows::ArrangeRows(const std::vector<int>& widths, int nWidth)
{
    std::vector<std::vector<int>> rows;
    int nUsed = 0;
    for (size_t i = 0; i < widths.size(); ++i)
    {
        // Widths 60, 50 and 30 in 100 pixels give the rows {0} and {1, 2}: 60 + 50 is too much, 50
        // + 30 fits.
        if (rows.empty() || (nUsed + widths[i] > nWidth && !rows.back().empty()))
        {
            rows.emplace_back();
            nUsed = 0;
        }
        rows.back().push_back(static_cast<int>(i));
        nUsed += widths[i];
    }
    return rows;
}

int CTabRows::TabWidth(const CTab& tab) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    // Measured without the mnemonic marks, as paintEvent shows it, so the tab fits the visible
    // text.
    option.text = QString::fromStdString(StripMnemonics(tab.m_strText));
    option.shape = QTabBar::RoundedNorth;
    QSize content(fontMetrics().horizontalAdvance(option.text) + 2 * fontMetrics().averageCharWidth(), TabHeight());
    if (tab.m_nImage >= 0)
    {
        int nIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        content.rwidth() += nIcon + 4;
    }
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this).width();
}

int CTabRows::TabHeight() const
{
    int nIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // The taller of text and icon plus 8 pixels: a 14-pixel font with 16-pixel icons gives 24.
    // Rows share this height, so a row's top is its number times it.
    return std::max(fontMetrics().height(), nIcon) + 8;
}

void CTabRows::SetFixedTabsPerRow(int nPerRow)
{
    m_nFixedPerRow = std::max(0, nPerRow);
    Relayout();
}

std::vector<std::vector<int>> CTabRows::Rows(int nWidth) const
{
    if (m_nFixedPerRow > 0)
    {
        std::vector<std::vector<int>> rows;
        for (int i = 0; i < GetItemCount(); ++i)
        {
            // Seven tabs at three to a row give {0, 1, 2}, {3, 4, 5} and {6}; the width plays no
            // part.
            if (i % m_nFixedPerRow == 0)
                rows.emplace_back();
            rows.back().push_back(i);
        }
        return rows;
    }
    std::vector<int> widths;
    for (const CTab& tab : m_tabs)
        widths.push_back(TabWidth(tab));
    return ArrangeRows(widths, nWidth);
}

void CTabRows::Relayout()
{
    // EnsureLayout compares with a width of at least 1, so -1 forces the work to be done again.
    m_nLayoutWidth = -1;
    updateGeometry();
    update();
}

void CTabRows::EnsureLayout() const
{
    int nWidth = std::max(width(), 1);
    if (m_nLayoutWidth == nWidth)
        return;
    m_nLayoutWidth = nWidth;
    std::vector<std::vector<int>> rows = Rows(nWidth);
    m_nRows = static_cast<int>(rows.size());
    int nHeight = TabHeight();
    for (size_t r = 0; r < rows.size(); ++r)
    {
        // Each row is filled out to the full width: the spare width is shared among its tabs.
        int nUsed = 0;
        for (int nIndex : rows[r])
            nUsed += TabWidth(m_tabs[nIndex]);
        // A single tab wider than the control would make this negative.
        int nSpare = std::max(0, nWidth - nUsed);
        int nCount = static_cast<int>(rows[r].size());
        int x = 0;
        for (int i = 0; i < nCount; ++i)
        {
            CTab& tab = m_tabs[rows[r][i]];
            // The remainder goes to the first tabs one pixel each: 7 spare pixels among 3 tabs are
            // shared as 3, 2 and 2.
            int nTab = TabWidth(tab) + nSpare / nCount + (i < nSpare % nCount ? 1 : 0);
            // Fixed tabs ignore the spare width: three to a row in 100 pixels are 33 wide and
            // leave one pixel over. Otherwise the last tab takes what is left, which also cuts an
            // overwide tab to the control's width.
            if (m_nFixedPerRow > 0)
                nTab = nWidth / m_nFixedPerRow;
            else if (i == nCount - 1)
                nTab = nWidth - x;
            tab.m_rect = QRect(x, static_cast<int>(r) * nHeight, nTab, nHeight);
            tab.m_nRow = static_cast<int>(r);
            x += nTab;
        }
    }
}

QSize CTabRows::sizeHint() const
{
    int nWidth = 0;
    for (const CTab& tab : m_tabs)
        nWidth += TabWidth(tab);
    return {nWidth, TabHeight()};
}

QSize CTabRows::minimumSizeHint() const
{
    // No minimum width, so a parent can shrink the control and let the tabs wrap; the height
    // follows from the present width.
    return {0, heightForWidth(std::max(width(), 1))};
}

int CTabRows::heightForWidth(int nWidth) const
{
    // Counts the rows afresh instead of using the stored places, so a layout can try other widths
    // without upsetting them. An empty control keeps the height of one row.
    return std::max<int>(1, static_cast<int>(Rows(nWidth).size())) * TabHeight();
}

void CTabRows::paintEvent(QPaintEvent*)
{
    EnsureLayout();
    QStylePainter painter(this);
    for (int i = 0; i < GetItemCount(); ++i)
    {
        const CTab& tab = m_tabs[i];
        if (m_pHook && m_pHook->DrawItem(*this, painter, i, tab.m_rect))
            continue;
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tab.m_rect;
        // The style reads '&' as a mnemonic mark again: an '&' the text shows is given to it doubled.
        option.text = QString::fromStdString(StripMnemonics(tab.m_strText)).replace('&', "&&");
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        // A tab may name an image the list does not have; it is then drawn without an icon.
        if (tab.m_nImage >= 0 && tab.m_nImage < static_cast<int>(m_images.size()))
        {
            option.icon = m_images[tab.m_nImage];
            int nIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
            option.iconSize = QSize(nIcon, nIcon);
        }
        // initFrom copied the whole widget's state; these flags are cleared so that they can be
        // set for this tab alone.
        option.state &= ~(QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus);
        if (tab.m_bEnabled && isEnabled())
            option.state |= QStyle::State_Enabled;
        else
            option.palette.setCurrentColorGroup(QPalette::Disabled); // the label in the greyed text colour
        if (i == m_nCurSel)
        {
            option.state |= QStyle::State_Selected;
            if (hasFocus())
                option.state |= QStyle::State_HasFocus;
        }
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void CTabRows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    int nIndex = HitTest(event->position().toPoint());
    if (nIndex >= 0 && m_tabs[nIndex].m_bEnabled && nIndex != m_nCurSel)
        RequestSelect(nIndex);
}

void CTabRows::keyPressEvent(QKeyEvent* event)
{
    // The hook sees the key first, so it can replace the arrow handling too. When nothing is
    // selected, a forward key starts at tab 0, while a backward key starts at -2 and does nothing.
    if (m_pHook && m_pHook->OnKey(*this, event->key()))
        return;
    bool bForward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
    bool bBackward = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
    if (!bForward && !bBackward)
        return QWidget::keyPressEvent(event);
    // The arrows step to the neighbouring enabled tab, skipping disabled ones, and stop at either end.
    for (int i = m_nCurSel + (bForward ? 1 : -1); i >= 0 && i < GetItemCount(); i += bForward ? 1 : -1)
        if (m_tabs[i].m_bEnabled)
            return RequestSelect(i);
}

void CTabRows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No Relayout is needed: EnsureLayout notices the new width by itself.
    update();
}

void CTabRows::RequestSelect(int nIndex)
{
    // With a handler installed the selection stays put until the owner calls SetCurSel.
    if (m_onSelectRequest)
        m_onSelectRequest(nIndex);
    else
        SetCurSel(nIndex);
}
