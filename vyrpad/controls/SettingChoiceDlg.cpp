#include "SettingChoiceDlg.h"

#include "SettingValueCell.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace vyr
{
CSettingChoiceDlg::CSettingChoiceDlg(CSettingValueCell* pCell, QWidget* pParentWnd)
    : CDialog(IDD_SETTING_CHOICE, pParentWnd), m_pCell(pCell)
{
}

void CSettingChoiceDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select").DialogSize(160, 70);
    t.Row().Text(IDC_CHOICE_LABEL, "").Size(146, 0);
    t.Row().Combo(IDC_VALUE_CHOICE, CBS_DROPDOWNLIST | WS_TABSTOP).Size(146, 0);
    t.Row().Text(IDC_VALUE_RANGE, "").Size(146, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CSettingChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const SettingCellDescriptor* pDescriptor = m_pCell ? m_pCell->GetSetting() : nullptr;
    auto* combo = GetDlgItemAs<QComboBox>(IDC_VALUE_CHOICE);
    combo->clear();
    if (!pDescriptor)
        return true;
    for (int n = 0; n < pDescriptor->m_nChoiceCount && pDescriptor->m_pChoiceTexts; ++n)
        combo->addItem(QString::fromStdString(pDescriptor->m_pChoiceTexts[n]));
    // The dropped list is as wide as its longest choice (a curve name), whatever the width of the box.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth());
    SetWindowText(pDescriptor->Caption());
    SetDlgItemText(IDC_CHOICE_LABEL, pDescriptor->Label());
    m_nChoice = m_pCell->Rules().GetShownValue();
    // A value the list does not hold selects nothing.
    combo->setCurrentIndex(m_nChoice >= 0 && m_nChoice < combo->count() ? m_nChoice : -1);
    return true;
}

void CSettingChoiceDlg::OnOK()
{
    const int nSelection = GetDlgItemAs<QComboBox>(IDC_VALUE_CHOICE)->currentIndex();
    // Without a selection the setting keeps its value.
    if (nSelection >= 0)
        m_nChoice = nSelection;
    CDialog::OnOK();
}
} // namespace vyr
