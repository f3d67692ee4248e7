/*
 * Asks for one setting value, either as a number typed or stepped with the spin button, or as a
 * choice from a list; m_bChoice says which. The caller fills in m_entry or the choice members,
 * calls DoModal and reads the value back if it returns 1. In number mode the checking and stepping
 * are left to m_entry, while the dialog moves text between it and the edit field. ValidateEntry is
 * shared by the spin button and OK, so both treat the typed text alike.
 */
#include "VyrSettingValueDlg.h"

#include "VyrColorLabel.h"
#include "VyrControlKinds.h"
#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/SpinButton.h"

#include <QComboBox>
#include <QLineEdit>

namespace vyr
{
CVyrSettingValueDlg::CVyrSettingValueDlg(QWidget* pParentWnd) : CVyrSettingValueDlg(nullptr, pParentWnd) {}

CVyrSettingValueDlg::CVyrSettingValueDlg(int32_t* pModified, QWidget* pParentWnd)
    : CDialog(IDD_VYR_SETTING_VALUE, pParentWnd), m_pModified(pModified)
{
    RegisterVyrControls();
}

void CVyrSettingValueDlg::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(135, 87);
    t.Row().Control(kVyrColorLabelKind, IDC_VALUE_LABEL, "", SS_CENTER).Size(121, 0);
    t.Row().Combo(IDC_VALUE_CHOICE, CBS_DROPDOWNLIST | WS_TABSTOP).Size(121, 0);
    t.Row()
        .Stretch()
        .Edit(IDC_VALUE_EDIT, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(60, 0)
        .Spin(IDC_VALUE_SPIN, UDS_ARROWKEYS);
    t.Stretch();
    t.Row().Text(IDC_VALUE_RANGE, "", SS_CENTER).Size(121, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CVyrSettingValueDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrSettingValueDlg>;
    // Built once and shared by all instances of the dialog; commands not listed here go on to the
    // base class's map.
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(CBN_SELCHANGE, IDC_VALUE_CHOICE, &CVyrSettingValueDlg::OnSelChangeChoice),
                          Map::Control(EN_CHANGE, IDC_VALUE_EDIT, &CVyrSettingValueDlg::OnChangeValue),
                          Map::Notify(UDN_DELTAPOS, IDC_VALUE_SPIN, &CVyrSettingValueDlg::OnDeltaPosSpin)});
    return &map;
}

// Returns 1 for OK with a changed value and 2 for everything else. Only a 1 sets *m_pModified, and
// the flag is not cleared otherwise, so one flag can gather the changes of several dialogs. A
// choice picked before Cancel stays in m_nChoice, so callers must go by the result.
int CVyrSettingValueDlg::DoModal()
{
    const int32_t lValueBefore = m_entry.m_lValue;
    const int32_t nChoiceBefore = m_nChoice;
    const int nResult = CDialog::DoModal();
    if (nResult == IDOK && (m_entry.m_lValue != lValueBefore || m_nChoice != nChoiceBefore))
    {
        if (m_pModified)
            *m_pModified = 1;
        return 1;
    }
    return 2;
}

bool CVyrSettingValueDlg::OnInitDialog()
{
    if (!m_bChoice)
    {
        m_strRange = m_entry.RangeText();
        m_strValue = m_entry.FormatValue(m_entry.m_lValue);
    }
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VALUE_RANGE, m_strRange);
    GetDlgItemAs<CVyrColorLabel>(IDC_VALUE_LABEL)->SetText(m_strLabel);
    SetWindowText(m_strCaption);
    ShowDlgItem(IDC_VALUE_CHOICE, m_bChoice != 0);
    ShowDlgItem(IDC_VALUE_EDIT, m_bChoice == 0);
    ShowDlgItem(IDC_VALUE_SPIN, m_bChoice == 0);
    if (m_bChoice)
    {
        auto* combo = GetDlgItemAs<QComboBox>(IDC_VALUE_CHOICE);
        combo->clear();
        // Without choice texts the list stays empty, so bListed below is false and m_pChoiceTexts
        // is not read through a null pointer.
        for (int n = 0; n < m_nChoiceCount && m_pChoiceTexts; ++n)
            combo->addItem(QString::fromStdString(m_pChoiceTexts[n]));
        const bool bListed = m_nChoice >= 0 && m_nChoice < combo->count();
        combo->setCurrentIndex(bListed ? m_nChoice : -1);
        m_strChoice = bListed ? m_pChoiceTexts[m_nChoice] : std::string();
        return true;
    }
    SetDlgItemText(IDC_VALUE_EDIT, m_strValue);
    auto* spin = GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN);
    // The spin button's position does not stand for the value: OnDeltaPosSpin uses just the step
    // it reports, and the number itself lives in m_entry.
    spin->SetRange(0, 10);
    spin->SetPos(5);
    GotoDlgCtrl(IDC_VALUE_EDIT);
    // By the dialog convention, false says that the focus has already been set, here to the edit
    // field.
    return false;
}

void CVyrSettingValueDlg::OnChangeValue()
{
    auto* edit = GetDlgItemAs<QLineEdit>(IDC_VALUE_EDIT);
    const int nRefused = m_entry.FirstRefusedChar(edit->text().toStdString());
    if (nRefused < 0)
        return;
    MessageBeep(MB_ICONEXCLAMATION);
    edit->setFocus(Qt::OtherFocusReason);
    // The first refused character is left selected, so that the next key typed replaces it; an
    // index of 2 selects the third character.
    edit->setSelection(nRefused, 1);
}

CSettingValueEntry::EResult CVyrSettingValueDlg::ValidateEntry()
{
    const CSettingValueEntry::CCheck check = m_entry.Check(GetDlgItemText(IDC_VALUE_EDIT));
    if (check.m_eResult == CSettingValueEntry::kRefused)
    {
        MessageBeep(MB_ICONEXCLAMATION);
        const unsigned nText =
            check.m_eMessage == CSettingValueEntry::kOffStep ? IDS_VALUE_OFF_STEP : IDS_ENTRY_OUT_OF_RANGE;
        MessageBox(LoadVyrString(nText), {}, MB_OK | MB_ICONEXCLAMATION, this);
        // Puts the user back in the field with the refused text still in it, ready to be
        // corrected.
        GotoDlgCtrl(IDC_VALUE_EDIT);
        return check.m_eResult;
    }
    // A reserved text stays as it was typed; other accepted text is replaced by the form that
    // m_entry gives it.
    if (!m_entry.IsReservedText(GetDlgItemText(IDC_VALUE_EDIT)))
        SetDlgItemText(IDC_VALUE_EDIT, m_entry.m_strText);
    return check.m_eResult;
}

void CVyrSettingValueDlg::OnDeltaPosSpin(CNotify& notify)
{
    // The typed text is taken first, so that a valid number is the one the step starts from.
    ValidateEntry();
    // A result of 0 lets the spin button take the step and 1 holds it back, as UDN_DELTAPOS
    // expects.
    if (m_entry.Spin(notify.m_nDelta))
    {
        SetDlgItemText(IDC_VALUE_EDIT, m_entry.m_strText);
        notify.m_nResult = 0;
    }
    else
        notify.m_nResult = 1;
}

void CVyrSettingValueDlg::OnSelChangeChoice()
{
    auto* combo = GetDlgItemAs<QComboBox>(IDC_VALUE_CHOICE);
    m_nChoice = combo->currentIndex();
    m_strChoice = combo->currentText().toStdString();
}

void CVyrSettingValueDlg::OnOK()
{
    if (!m_bChoice)
    {
        // Leaving without the base class's OnOK keeps the dialog open after a refused entry.
        if (ValidateEntry() == CSettingValueEntry::kRefused)
            return;
        // This comes before the dialog closes, so whatever it changes in m_entry is already there
        // when DoModal compares the value with the earlier one.
        m_entry.NormaliseOnOK();
        m_strValue = GetDlgItemText(IDC_VALUE_EDIT);
    }
    CDialog::OnOK();
}
} // namespace vyr
