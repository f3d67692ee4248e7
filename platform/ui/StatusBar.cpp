/*
 * Shows a row of text panes and lets command handlers fill them. SetIndicators builds the panes
 * and must come first, since the other calls work on pane indexes. UpdatePanes wraps a pane in a
 * CPaneCmdUI and sends it through the target; what the handler sets comes back through SetPaneInfo
 * and SetPaneText. Those store the values in the pane record, and ApplyStyle and ShowText carry
 * them to the label. The record is the source of truth, the label just its display.
 */
#include "StatusBar.h"

#include "DialogUnits.h"
#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ResourceModule.h"

#include <QLabel>

namespace
{
constexpr unsigned kIdleMessage = 57345; // the message pane's text when no prompt is shown

// A pane during its update: the text reaches the pane at once.
class CPaneCmdUI : public CCmdUI
{
public:
    CPaneCmdUI(CStatusBar& bar, int nIndex, int nID) : CCmdUI(nID), m_bar(bar), m_nIndex(nIndex) {}

    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        int nID = 0, cxWidth = 0;
        unsigned nStyle = 0;
        // Id and width are read first because SetPaneInfo replaces all the values together; just
        // the disabled bit is meant to change.
        m_bar.GetPaneInfo(m_nIndex, nID, nStyle, cxWidth);
        nStyle = bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED);
        m_bar.SetPaneInfo(m_nIndex, nID, nStyle, cxWidth);
    }
    void SetText(const std::string& text) override
    {
        CCmdUI::SetText(text);
        m_bar.SetPaneText(m_nIndex, text);
    }

private:
    CStatusBar& m_bar;
    int m_nIndex;
};
} // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

bool CStatusBar::SetIndicators(const int* pIDArray, int nIDCount)
{
    // Built apart from m_panes, so an indicator without a string returns before the present panes
    // and their labels are touched.
    std::vector<CPane> panes;
    for (int i = 0; i < nIDCount; ++i)
    {
        CPane pane;
        pane.m_nID = pIDArray[i];
        if (pane.m_nID == ID_SEPARATOR)
            pane.m_strText = LoadString(kIdleMessage);
        else if (!LoadString(static_cast<unsigned>(pane.m_nID), pane.m_strText))
            return false;
        panes.push_back(std::move(pane));
    }
    // The labels go before the list is replaced, because the records hold the pointers needed to
    // delete them.
    for (CPane& pane : m_panes)
        delete pane.m_pLabel;
    m_panes = std::move(panes);
    for (CPane& pane : m_panes)
    {
        pane.m_pLabel = new QLabel(this);
        pane.m_pLabel->setTextFormat(Qt::PlainText);
        if (pane.m_nID == ID_SEPARATOR)
        {
            pane.m_nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
            addWidget(pane.m_pLabel, 1);
        }
        else
        {
            QString text = QString::fromStdString(pane.m_strText);
            // The text is measured in our font but stored in system pixels, the unit SetPaneInfo
            // takes; ApplyStyle converts it back.
            pane.m_cxWidth = PixelsToSystemPixels(QFontMetrics(font()).horizontalAdvance(text), font());
            // Permanent widgets sit at the right and stay visible while QStatusBar shows a
            // temporary message, which hides those added with addWidget.
            addPermanentWidget(pane.m_pLabel);
        }
        ApplyStyle(pane);
        ShowText(pane);
    }
    return true;
}

int CStatusBar::CommandToIndex(int nID) const
{
    // When two panes share an id, the leftmost one is found.
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].m_nID == nID)
            return static_cast<int>(i);
    return -1;
}

int CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].m_nID : -1;
}

void CStatusBar::SetPaneInfo(int nIndex, int nID, unsigned nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    CPane& pane = m_panes[static_cast<size_t>(nIndex)];
    // The frame sets every pane's style again each time it is idle: a pane is laid out and drawn again only
    // when something it shows changed, so an idle program does no work here.
    const bool bLook = pane.m_nStyle != nStyle || pane.m_cxWidth != cxWidth;
    pane.m_nID = nID;
    pane.m_nStyle = nStyle;
    pane.m_cxWidth = cxWidth;
    if (bLook)
        ApplyStyle(pane);
    ShowText(pane);
}

void CStatusBar::GetPaneInfo(int nIndex, int& nID, unsigned& nStyle, int& cxWidth) const
{
    // A bad index leaves the caller's variables as they were, so they should be initialised
    // beforehand.
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const CPane& pane = m_panes[static_cast<size_t>(nIndex)];
    nID = pane.m_nID;
    nStyle = pane.m_nStyle;
    cxWidth = pane.m_cxWidth;
}

bool CStatusBar::SetPaneText(int nIndex, const std::string& text)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return false;
    CPane& pane = m_panes[static_cast<size_t>(nIndex)];
    if (pane.m_strText != text)
    {
        pane.m_strText = text;
        ShowText(pane);
    }
    return true;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].m_strText : std::string();
}

QLabel* CStatusBar::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].m_pLabel : nullptr;
}

void CStatusBar::UpdatePanes(CCmdTarget& target)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        int nID = m_panes[static_cast<size_t>(i)].m_nID;
        if (nID == ID_SEPARATOR)
            continue;
        CPaneCmdUI cmdUI(*this, i, nID);
        UpdateCmdUI(target, cmdUI, false);
    }
}

void CStatusBar::ApplyStyle(CPane& pane)
{
    QLabel* label = pane.m_pLabel;
    // SBPS_NOBORDERS wins when SBPS_POPOUT is set as well; with neither, the pane is sunken.
    if (pane.m_nStyle & SBPS_NOBORDERS)
        label->setFrameStyle(QFrame::NoFrame);
    else if (pane.m_nStyle & SBPS_POPOUT)
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    else
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (!(pane.m_nStyle & SBPS_STRETCH))
    {
        // The stored width covers the text alone, so both frame sides, both margins and the 2 + 2
        // pixels of contents margin set below are added. A frame width of 1 and no margin add 6.
        int nFrame = 2 * label->frameWidth() + 2 * label->margin() + 4;
        label->setFixedWidth(SystemPixelsToPixels(pane.m_cxWidth, label->font()) + nFrame);
    }
    label->setContentsMargins(2, 0, 2, 0);
}

void CStatusBar::ShowText(CPane& pane)
{
    // A disabled pane shows nothing but keeps m_strText, so clearing the bit brings the text back
    // without setting it again.
    QString text = (pane.m_nStyle & SBPS_DISABLED) ? QString() : QString::fromStdString(pane.m_strText);
    if (pane.m_pLabel->text() != text)
        pane.m_pLabel->setText(text);
}
