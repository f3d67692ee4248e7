/*
 * Hosts the settings sheet as a child window filling the view and passes the view's calls on to
 * it. Closing the sheet detaches this window from the view, then deletes it together with the
 * sheet it parents.
 */
#include "SettingsSheetWnd.h"

#include "InitSettingsPage.h"
#include "SettingsSheet.h"

#include <QPointer>
#include <QVBoxLayout>

CSettingsSheetWnd::CSettingsSheetWnd(CQuorelView& view) : CHostedSheet(&view)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSheet = new CSettingsSheet(view.GetDocument(), this);
    layout->addWidget(m_pSheet);
    m_pSheet->CreateChild(this);
    // The QPointer turns null if the view is destroyed first. The comparison with this in the
    // handler leaves a different sheet, which the view may hold by then, alone.
    QPointer<CQuorelView> pView(&view);
    m_pSheet->SetCloseHandler(
        [this, pView]
        {
            // The sheet's own Close click is still running: the window goes once it has returned.
            if (pView && pView->GetSettingsSheet() == this)
                pView->ReleaseSettingsSheet();
            hide();
            deleteLater();
        });
}

void CSettingsSheetWnd::SetActivePage(int nPage)
{
    m_pSheet->SetActivePage(nPage);
}

int CSettingsSheetWnd::GetActivePage() const
{
    return m_pSheet->GetActiveIndex();
}

int CSettingsSheetWnd::GetActiveGroupPage() const
{
    switch (m_pSheet->GetActivePageId())
    {
    case kPagePrimary:
        return 0;
    case kPageAlternate1:
        return 1;
    case kPageAlternate2:
        return 2;
    // Any other page answers -1, as it is no group page.
    default:
        return -1;
    }
}

void CSettingsSheetWnd::UpdateTabStates(int bEnable)
{
    m_pSheet->UpdateTabStates(bEnable);
}

void CSettingsSheetWnd::UpdateDisplay()
{
    m_pSheet->UpdateDisplay();
    m_pSheet->GetInitPage().UpdateSheetButtons(0);
}

CHostedSheet* MakeSettingsSheet(CQuorelView& view)
{
    return new CSettingsSheetWnd(view);
}
