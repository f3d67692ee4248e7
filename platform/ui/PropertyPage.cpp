/*
 * Gives a sheet's page its default answers: leaving validates through UpdateData, and Apply runs
 * OnOK and then clears the modified mark.
 */
#include "PropertyPage.h"

#include "PropertySheet.h"

CPropertyPage::CPropertyPage(int nIDTemplate, const std::string& caption) : CDialog(nIDTemplate), m_strCaption(caption)
{
    // A page lives inside its sheet, not as a window of its own.
    setWindowFlags(Qt::Widget);
}

CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

std::string CPropertyPage::GetCaption() const
{
    if (!m_strCaption.empty())
        return m_strCaption;
    // The template's caption is known only once the controls are built, hence the cast in a const
    // getter.
    const_cast<CPropertyPage*>(this)->CreateControls();
    return windowTitle().toStdString();
}

void CPropertyPage::SetModified(bool bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->OnPageModified();
}

bool CPropertyPage::OnSetActive()
{
    return true;
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

// Empty so that a page does not end anything itself; the sheet calls EndDialog.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnApply()
{
    OnOK();
    SetModified(false);
    return true;
}

bool CPropertyPage::OnQueryCancel()
{
    return true;
}
