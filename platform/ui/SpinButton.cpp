/*
 * Keeps an integer position inside a range and mirrors it into a buddy widget. Arrow clicks and
 * arrow keys both end in Step, which asks the delta handler, deals with the ends of the range and
 * hands the result to SetPos. SetPos clamps and refreshes the buddy, and SetRange goes through it
 * too, so a narrower range pulls the position in at once.
 */
#include "SpinButton.h"

#include "ControlStyles.h"
#include "ControlText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

CSpinButton::CSpinButton(QWidget* parent, unsigned nStyle) : QWidget(parent), m_nStyle(nStyle)
{
    bool bHorizontal = nStyle & UDS_HORZ;
    auto* layout = bHorizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pUp = new QToolButton(this);
    m_pDown = new QToolButton(this);
    m_pUp->setArrowType(bHorizontal ? Qt::RightArrow : Qt::UpArrow);
    m_pDown->setArrowType(bHorizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* arrow : {m_pUp, m_pDown})
    {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // Horizontal arrows read left to right: the lower one first.
    layout->addWidget(bHorizontal ? m_pDown : m_pUp);
    layout->addWidget(bHorizontal ? m_pUp : m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy((nStyle & UDS_ARROWKEYS) ? Qt::TabFocus : Qt::NoFocus);
}

void CSpinButton::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    SetPos(m_nPos);
}

int CSpinButton::SetPos(int nPos)
{
    int nPrevious = m_nPos;
    // The range may be given downwards, such as 100 to 0, but std::clamp needs its lower bound
    // first.
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    ShowInBuddy();
    return nPrevious;
}

void CSpinButton::SetBuddy(QWidget* buddy)
{
    m_pBuddy = buddy;
    ShowInBuddy();
}

bool CSpinButton::Step(int nArrow)
{
    // In a range from 10 to 0 the up arrow gives -1, so position 4 becomes 3.
    int nDelta = m_nLower <= m_nUpper ? nArrow : -nArrow;
    if (m_onDelta && !m_onDelta(m_nPos, nDelta))
        return false;
    int nLow = std::min(m_nLower, m_nUpper);
    int nHigh = std::max(m_nLower, m_nUpper);
    // Read after the handler has run, so a position it set itself is the one stepped from.
    int nNew = m_nPos + nDelta;
    if (nNew < nLow || nNew > nHigh)
    {
        if (!(m_nStyle & UDS_WRAP))
            return false;
        // With 0 to 100, a step to 101 lands on 0 and a step to -1 lands on 100.
        nNew = nNew < nLow ? nHigh : nLow;
    }
    SetPos(nNew);
    return true;
}

void CSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (m_nStyle & UDS_ARROWKEYS)
    {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right)
            return void(Step(+1));
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left)
            return void(Step(-1));
    }
    QWidget::keyPressEvent(event);
}

void CSpinButton::ShowInBuddy()
{
    if (m_pBuddy && (m_nStyle & UDS_SETBUDDYINT))
        SetControlText(m_pBuddy, std::to_string(m_nPos));
}
