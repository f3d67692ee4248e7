/*
 * Runs a modal chooser over a fixed list of entries, with m_choice holding the selection and the
 * combo box only displaying it. The caller sets m_strSelection before DoModal; opening the dialog
 * selects the matching entry, and each change in the list is passed on to m_choice. The input and
 * output choosers differ in their shape and in the entries they build from the relay type.
 */
#include "VyrFunctionDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

namespace vyr
{
CVyrFunctionDlg::CVyrFunctionDlg(const CChooserShape& shape, std::vector<std::string> entries, QWidget* pParentWnd)
    : CDialog(shape.m_nTemplate, pParentWnd), m_shape(shape), m_choice(std::move(entries))
{
}

void CVyrFunctionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(m_shape.m_szCaption).DialogSize(186, 93);
    t.Text(IDC_STATIC, m_shape.m_szLabel).At(10, 10, 120, 8);
    // The entries come in the order written down with the chooser's rules, not the list's own sort.
    t.Combo(m_shape.m_nListId, CBS_DROPDOWNLIST | WS_TABSTOP).At(10, 22, 166, 12);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(36, 70, 50, 14);
    t.Button(IDCANCEL, "Cancel", WS_TABSTOP).At(100, 70, 50, 14);
}

bool CVyrFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<QComboBox>(m_shape.m_nListId);
    list->clear();
    for (const std::string& entry : m_choice.Entries())
        list->addItem(QString::fromStdString(entry));
    // The list is filled first, because setCurrentIndex can only select an item that is already
    // there.
    m_choice.Open(m_strSelection);
    list->setCurrentIndex(m_choice.Current());
    m_nCurrentIndex = m_nInitialIndex = m_choice.Current();
    return true;
}

bool CVyrFunctionDlg::OnCommand(int nID, int nCode)
{
    if (nID == m_shape.m_nListId && nCode == CBN_SELCHANGE)
    {
        m_choice.Select(GetDlgItemAs<QComboBox>(m_shape.m_nListId)->currentIndex());
        m_nCurrentIndex = m_choice.Current();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

// Cancel returns 2 and leaves m_strSelection as the caller set it. OK replaces it with the whole
// entry even when the result is not 1, so a caller should test for 1 before using it.
int CVyrFunctionDlg::DoModal()
{
    if (CDialog::DoModal() != IDOK)
        return 2;
    m_strSelection = m_choice.SelectedText();
    return m_choice.ResultOfOk();
}

CVyrInputFunctionDlg::CVyrInputFunctionDlg(int relayType, QWidget* pParentWnd)
    : CVyrFunctionDlg({IDD_VYR_INPUT_FUNCTION, IDC_VYR_INPUT_FUNCTION_LIST, "Programmable Inputs", "Logical Inputs"},
                      InputFunctionChoices(relayType), pParentWnd)
{
}

bool CVyrInputFunctionDlg::OnInitDialog()
{
    CVyrFunctionDlg::OnInitDialog();
    // Follows the base class call so that the caller's title replaces the caption set by the
    // template.
    SetWindowText(m_strTitle);
    return true;
}

CVyrOutputFunctionDlg::CVyrOutputFunctionDlg(int relayType, QWidget* pParentWnd)
    : CVyrFunctionDlg(
          {IDD_VYR_OUTPUT_FUNCTION, IDC_VYR_OUTPUT_FUNCTION_LIST, "Programmable Outputs", "Logical Outputs"},
          OutputFunctionChoices(relayType), pParentWnd)
{
}
} // namespace vyr
