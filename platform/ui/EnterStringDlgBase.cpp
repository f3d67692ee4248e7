/*
 * Asks for one or two strings in a dialog whose control ids, sizes and third label come from a
 * layout given at construction. BuildTemplate describes both edits and all labels every time;
 * OnInitDialog then hides the edits not wanted, so the show flags and the caption must be set
 * before the dialog is initialised.
 */
#include "EnterStringDlgBase.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

CEnterStringDlgBase::CEnterStringDlgBase(CEnterStringLayout layout, QWidget* pParentWnd)
    : CDialog(layout.m_nTemplate, pParentWnd), m_layout(std::move(layout))
{
}

void CEnterStringDlgBase::BuildTemplate(CDialogTemplate& t)
{
    const CEnterStringLayout& l = m_layout;
    t.Caption("Enter String").DialogSize(l.m_nWidth, l.m_nHeight);
    t.Row().Text(l.m_nLabel3, l.m_strLabel3Text).Size(l.m_nRowWidth, 8);
    t.Row().Text(l.m_nLabel1, "Label 1").Size(l.m_nRowWidth, 8);
    t.Row().Edit(l.m_nFirst, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(l.m_nRowWidth, 12);
    t.Row().Text(l.m_nLabel2, "Label 2").Size(l.m_nRowWidth, 8);
    t.Row().Edit(l.m_nSecond, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(l.m_nRowWidth, 12);
    // The stretch takes up the free width and pushes both buttons to the right.
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CEnterStringDlgBase::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_layout.m_nFirst, m_strFirst);
    DDX_Text(pDX, m_layout.m_nSecond, m_strSecond);
    DDX_Text(pDX, m_layout.m_nLabel1, m_strLabel1);
    DDX_Text(pDX, m_layout.m_nLabel2, m_strLabel2);
    DDX_Text(pDX, m_layout.m_nLabel3, m_strLabel3);
}

bool CEnterStringDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    QWidget* first = GetDlgItem(m_layout.m_nFirst);
    QWidget* second = GetDlgItem(m_layout.m_nSecond);
    const int nLimit = EditLimit();
    LimitEditText(first, nLimit);
    LimitEditText(second, nLimit);
    // Two texts asked for together are a password and its repetition.
    if (m_bShowFirst && m_bShowSecond)
    {
        SetEditMasked(first);
        SetEditMasked(second);
    }
    SetWindowText(m_strCaption);
    ShowDlgItem(m_layout.m_nFirst, m_bShowFirst != 0);
    ShowDlgItem(m_layout.m_nSecond, m_bShowSecond != 0);
    // The first edit gets the focus whenever it is shown, the second when it alone is shown; with
    // neither shown the layout decides.
    const bool bFocusFirst = m_bShowFirst || (!m_bShowSecond && m_layout.m_bFocusFirstWhenNoneShown);
    GotoDlgCtrl(bFocusFirst ? m_layout.m_nFirst : m_layout.m_nSecond);
    // False because the focus has already been placed here.
    return false;
}
