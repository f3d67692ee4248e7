#include "HistoryDlg.h"

#include "HistorySheet.h"
#include "quorel/history/model/HistoryIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/IdleUpdate.h"

CHistoryDlg::CHistoryDlg(CQuorelDoc& doc, QWidget* pParentWnd) : CDialog(IDD_HISTORY, pParentWnd), m_doc(doc) {}

CHistoryDlg::~CHistoryDlg()
{
    if (m_pSheet)
        m_doc.ForgetHistorySheet(m_pSheet);
}

CHistoryDlg* CHistoryDlg::Open(CQuorelDoc& doc, QWidget* pParentWnd)
{
    if (CHistoryDlg* open = Of(doc.m_pHistorySheet))
    {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dlg = new CHistoryDlg(doc, pParentWnd);
    dlg->CreateModeless(pParentWnd);
    doc.SetHistorySheet(dlg->m_pSheet);
    return dlg;
}

CHistoryDlg* CHistoryDlg::Of(CHistorySheet* pSheet)
{
    if (!pSheet)
        return nullptr;
    for (QWidget* w = pSheet->parentWidget(); w; w = w->parentWidget())
        if (auto* dlg = dynamic_cast<CHistoryDlg*>(w))
            return dlg;
    return nullptr;
}

void CHistoryDlg::BuildTemplate(CDialogTemplate& t)
{
    // The sheet fills the window: its own margin is the window's.
    t.Caption("History").DialogSize(500, 309).Margin(0);
    t.Row().Custom(IDC_STATIC,
                   [this](QWidget* parent)
                   {
                       m_pSheet = new CHistorySheet(m_doc, m_counter, parent);
                       m_pSheet->CreateChild(parent);
                       m_pSheet->SetCloseHandler([this] { Destroy(); });
                       return m_pSheet;
                   });
}

bool CHistoryDlg::OnInitDialog()
{
    // The window's counters start from their defaults each time it opens.
    m_counter.Initialize();
    m_counter.SetIndex();
    CDialog::OnInitDialog();
    // Upload is taken away whenever the program has handled its events and finds the document off line, rather
    // than on a periodic timer, so that an open History window does not keep an idle program awake.
    if (!m_bWatching)
    {
        m_bWatching = true;
        CallWhenIdle(*this, [this] { DisableUploadOffLine(); });
    }
    return true;
}

void CHistoryDlg::DisableUploadOffLine()
{
    // A window closed and waiting to be deleted has nothing to show (a busy exchange's pump runs this too, before
    // the program has gone back to deleting it).
    if (!isVisible())
        return;
    if (m_pSheet && m_pSheet->IsDlgItemEnabled(IDC_HISTORY_UPLOAD) && m_doc.m_model.m_bOnLine == 0)
        m_pSheet->EnableDlgItem(IDC_HISTORY_UPLOAD, false);
}

void CHistoryDlg::OnCancel()
{
    Destroy();
}

void CHistoryDlg::Destroy()
{
    m_doc.ForgetHistorySheet(m_pSheet);
    hide();
    deleteLater();
}
