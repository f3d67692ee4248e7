#include "QuorelView.h"

#include "quorel/shell/QuorelDoc.h"

#include <QResizeEvent>

CQuorelView::CQuorelView(CQuorelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName("QuorelView");
}

CHostedSheet* CQuorelView::MakeSheet()
{
    CHostedSheet* sheet = m_fnSheet ? m_fnSheet(*this) : new CHostedSheet(this);
    sheet->setParent(this);
    sheet->setGeometry(0, 0, width(), height());
    sheet->show();
    return sheet;
}

void CQuorelView::OpenSettingsSheet()
{
    if (m_pSheet)
        return;
    m_pSheet = MakeSheet();
    m_doc.m_bGroupCopied = 0;
    m_pSheet->SetActivePage(0);
}

void CQuorelView::CloseSettingsSheet()
{
    delete m_pSheet;
    m_pSheet = nullptr;
}

CHostedSheet* CQuorelView::ReleaseSettingsSheet()
{
    CHostedSheet* sheet = m_pSheet;
    m_pSheet = nullptr;
    return sheet;
}

void CQuorelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_pSheet)
        return;
    // The new sheet is not set to a page, and the copied flag keeps its value.
    delete m_pSheet;
    m_pSheet = MakeSheet();
}

void CQuorelView::CopyGroup()
{
    const int nGroup = ActiveGroupPage();
    if (nGroup >= 0)
        m_doc.CopySettingsGroup(nGroup);
}

void CQuorelView::PasteGroup()
{
    const int nGroup = ActiveGroupPage();
    if (nGroup >= 0 && m_doc.PasteSettingsGroup(nGroup))
        m_pSheet->UpdateTabStates(1);
}

QWidget* CQuorelView::FindMonitor(int nDialogId) const
{
    for (const CMonitor& monitor : m_monitors)
        if (monitor.m_pWnd && monitor.m_nDialogId == nDialogId)
            return monitor.m_pWnd;
    return nullptr;
}

void CQuorelView::OpenMonitor(int nDialogId)
{
    if (QWidget* open = FindMonitor(nDialogId))
    {
        open->raise();
        open->activateWindow();
        return;
    }
    if (!m_fnMonitor)
        return;
    QWidget* wnd = m_fnMonitor(*this, nDialogId);
    if (!wnd)
        return;
    wnd->show();
    m_monitors.push_back({wnd, nDialogId});
}

int CQuorelView::GetMonitorCount() const
{
    int nCount = 0;
    for (const CMonitor& monitor : m_monitors)
        nCount += monitor.m_pWnd ? 1 : 0;
    return nCount;
}

void CQuorelView::CloseAllMonitors()
{
    for (CMonitor& monitor : m_monitors)
        delete monitor.m_pWnd.data();
    m_monitors.clear();
}
