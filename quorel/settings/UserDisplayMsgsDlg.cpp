/*
 * Edits the relay's display lines on copies and writes them to the document on OK. OnInitDialog
 * loads the lines into both the edited array and a snapshot; OnOK stores the edited one, and
 * DoModal passes both to MessagesResult to tell its caller whether something changed.
 */
#include "UserDisplayMsgsDlg.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MiscellaneousTemplate.h"

using namespace MiscellaneousRules;

CUserDisplayMsgsDlg::CUserDisplayMsgsDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(kTemplate, pParentWnd), m_doc(doc)
{
}

void CUserDisplayMsgsDlg::BuildTemplate(CDialogTemplate& t)
{
    BuildUserDisplayMessagesTemplate(t, MiscellaneousRules::kFirstLineEdit, MiscellaneousRules::kLines);
}

void CUserDisplayMsgsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int n = 0; n < kLines; ++n)
        DDX_Text(pDX, kFirstLineEdit + n, m_astrLine[static_cast<size_t>(n)]);
}

bool CUserDisplayMsgsDlg::OnInitDialog()
{
    // The lines must be in the members before the base call, which as in MFC fills the edit boxes
    // through DoDataExchange.
    m_astrLine = m_astrLoaded = LoadLines(m_doc.m_userDisplayMsgs);
    CDialog::OnInitDialog();
    for (int n = 0; n < kLines; ++n)
        LimitEditText(GetDlgItem(kFirstLineEdit + n), kTypedChars);
    return true;
}

void CUserDisplayMsgsDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // The record takes the lines as shown, also when none changed.
    StoreLines(m_doc.m_userDisplayMsgs, m_astrLine);
    m_bOk = true;
    CDialog::OnOK();
}

int CUserDisplayMsgsDlg::DoModal()
{
    // Cleared on each run, so a dialog run twice can't report the earlier OK.
    m_bOk = false;
    const int nResult = CDialog::DoModal();
    return MessagesResult(nResult == IDOK && m_bOk, m_astrLine, m_astrLoaded);
}
