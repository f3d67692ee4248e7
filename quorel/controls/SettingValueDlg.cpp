/*
 * Runs one modal editor for either a choice or a number. In list mode the combo box writes
 * m_nSelected and m_strSelected as the user picks. In number mode LoadEditor copies the public
 * members into m_editor, which parses, checks, steps and formats; this class moves texts between
 * it and the controls and copies the accepted value back to m_nValue. DoModal compares the value
 * and selection with those at the start to decide whether anything changed.
 */
#include "SettingValueDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/controls/model/ControlsIds.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/SpinButton.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

// The format is copied up to its first null; strnlen keeps the read inside the array when the text
// fills it and leaves no terminator.
CSettingValueEditor::CRange EditorRange(const CSettingRange& row)
{
    return {row.m_lMin, row.m_lMax, row.m_lStep, row.m_lScale,
            std::string(row.m_szFormat, strnlen(row.m_szFormat, sizeof row.m_szFormat))};
}

CSettingValueDlg::CSettingValueDlg(QWidget* pParentWnd) : CSettingValueDlg(nullptr, pParentWnd) {}

CSettingValueDlg::CSettingValueDlg(int* pModified, QWidget* pParentWnd)
    : CDialog(IDD_SETTING_VALUE, pParentWnd), m_strDisable(LoadString(IDS_DISABLE)),
      m_strLockout(LoadString(IDS_LOCKOUT)), m_pModified(pModified)
{
}

void CSettingValueDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterSharedControls();
    t.DialogSize(186, 84);
    t.Row().Control(kColorLabelKind, IDC_VALUE_LABEL, "", SS_CENTER).Size(170, 10);
    t.Row()
        .Stretch()
        .Edit(IDC_VALUE_EDIT, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(70, 14)
        .Spin(IDC_VALUE_SPIN, UDS_ARROWKEYS)
        .Size(10, 14)
        .Combo(IDC_VALUE_LIST, CBS_DROPDOWNLIST | WS_TABSTOP)
        .Size(110, 0)
        .Stretch();
    t.Row().Text(IDC_VALUE_RANGE, "", SS_CENTER).Size(170, 10);
    t.Row().Control(kColorLabelKind, IDC_VALUE_SPARE_LABEL).Size(170, 10).Hidden();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CSettingValueDlg::GetCommandMap() const
{
    using Map = CCommandMap<CSettingValueDlg>;
    // Built once and shared by all dialogs of this class, since the entries name methods and not
    // objects. The base class's map is passed in along with the entries added here.
    static const Map map(CDialog::GetCommandMap(),
                         {
                             Map::Control(CBN_SELCHANGE, IDC_VALUE_LIST, &CSettingValueDlg::OnSelChangeList),
                             Map::Control(EN_CHANGE, IDC_VALUE_EDIT, &CSettingValueDlg::OnChangeValue),
                             Map::Notify(UDN_DELTAPOS, IDC_VALUE_SPIN, &CSettingValueDlg::OnDeltaPosSpin),
                         });
    return &map;
}

int CSettingValueDlg::DoModal()
{
    // The start values are kept because editing writes the members in place, even before OK. A
    // value changed from 50 to 60 and back to 50 counts as unchanged and gives 2. After a 2 the
    // members may hold an edited value, so callers take them only on 1.
    const int32_t nValue = m_nValue;
    const int nSelected = m_nSelected;
    const int nResult = CDialog::DoModal();
    if (nResult == IDOK && (m_nValue != nValue || m_nSelected != nSelected))
    {
        if (m_pModified)
            *m_pModified = 1;
        return 1;
    }
    return 2;
}

// Must run after the caller has set the members and before m_editor is used; later changes to the
// members do not reach the editor by themselves. FormatValue calls it each time, so it works
// without the dialog being open.
void CSettingValueDlg::LoadEditor()
{
    m_editor.m_range = EditorRange(m_Range);
    m_editor.m_nKind = m_nKind;
    m_editor.m_bMultiplyScale = m_bMultiplyScale;
    m_editor.m_bDecadeStep = m_bDecadeStep;
    m_editor.m_bAllowDisable = m_bAllowDisable;
    m_editor.m_nValue = m_nValue;
    m_editor.m_strDisable = m_strDisable;
    m_editor.m_strLockout = m_strLockout;
}

std::string CSettingValueDlg::FormatValue(int32_t lRaw, bool bPlain)
{
    LoadEditor();
    return m_editor.FormatValue(lRaw, bPlain);
}

void CSettingValueDlg::ShowRange()
{
    m_nShownStep = m_editor.m_nShownStep;
    m_strRange = m_editor.RangeText(LoadString(IDS_VALUE_RANGE_LINE));
    SetDlgItemText(IDC_VALUE_RANGE, m_strRange);
}

bool CSettingValueDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VALUE_LABEL, m_strLabel);
    SetWindowText(m_strCaption);
    ShowDlgItem(IDC_VALUE_EDIT, !m_bListMode);
    ShowDlgItem(IDC_VALUE_SPIN, !m_bListMode);
    ShowDlgItem(IDC_VALUE_LIST, m_bListMode != 0);
    if (m_bListMode)
    {
        auto* list = GetDlgItemAs<QComboBox>(IDC_VALUE_LIST);
        list->clear();
        // A null m_pChoices leaves the list empty.
        for (int i = 0; m_pChoices && i < m_nChoiceCount; ++i)
            if (!m_bSkipChoice || i != m_nSkippedChoice)
                list->addItem(QString::fromStdString(m_pChoices[i]));
        // The selection counts the items in the list, not the entries of m_pChoices: with A, B, C
        // and index 1 skipped, position 1 is C.
        list->setCurrentIndex(m_nSelected);
        m_strSelected = list->currentText().toStdString();
        SetDlgItemText(IDC_VALUE_RANGE, "");
        return true;
    }
    // Open works on the range and value that LoadEditor has just copied, and ShowRange reads the
    // step from the editor, so the order matters.
    LoadEditor();
    m_strValue = m_editor.Open();
    ShowRange();
    SetDlgItemText(IDC_VALUE_EDIT, m_strValue);
    if (auto* spin = GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN))
    {
        // Position 5 in 0 to 10 leaves room for a click in either direction.
        spin->SetRange(0, 10);
        spin->SetPos(5);
    }
    // A stored value that the range refuses shows its message as the dialog opens.
    ValidateValue();
    GotoDlgCtrl(IDC_VALUE_EDIT);
    // By the Windows convention, false means that the focus has already been set, here to the edit
    // box.
    return false;
}

void CSettingValueDlg::Refuse(int nMessage)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadString(static_cast<unsigned>(nMessage)), {}, MB_ICONEXCLAMATION);
    GotoDlgCtrl(IDC_VALUE_EDIT);
}

// A refused text leaves m_nValue and the edit box as they are. An accepted one updates m_nValue
// and is rewritten in the editor's own form.
int CSettingValueDlg::ValidateValue()
{
    const CSettingValueEditor::CCheck check = m_editor.ValidateValue(GetDlgItemText(IDC_VALUE_EDIT));
    if (check.m_nResult == CSettingValueEditor::kRefused)
    {
        Refuse(check.m_nMessage);
        return check.m_nResult;
    }
    m_nValue = m_editor.m_nValue;
    SetDlgItemText(IDC_VALUE_EDIT, check.m_strShown);
    return check.m_nResult;
}

void CSettingValueDlg::OnOK()
{
    // Nothing to check in list mode: OnSelChangeList has already stored the selection.
    if (m_bListMode)
    {
        CDialog::OnOK();
        return;
    }
    const CSettingValueEditor::CCheck check = m_editor.Ok(GetDlgItemText(IDC_VALUE_EDIT));
    if (check.m_nResult == CSettingValueEditor::kRefused)
    {
        Refuse(check.m_nMessage);
        // Returning without the base call keeps the dialog open, so the user can correct the text.
        return;
    }
    SetDlgItemText(IDC_VALUE_EDIT, check.m_strShown);
    // Stored before the base call ends the dialog, because DoModal compares m_nValue afterwards.
    m_nValue = m_editor.m_nValue;
    m_strValue = GetDlgItemText(IDC_VALUE_EDIT);
    CDialog::OnOK();
}

void CSettingValueDlg::OnSelChangeList()
{
    auto* list = GetDlgItemAs<QComboBox>(IDC_VALUE_LIST);
    m_nSelected = list->currentIndex();
    m_strSelected = list->currentText().toStdString();
}

void CSettingValueDlg::OnChangeValue()
{
    if (m_bListMode)
        return;
    const std::string text = GetDlgItemText(IDC_VALUE_EDIT);
    const int nError = m_editor.FindTypingError(text);
    if (nError < 0)
        return;
    // The character is only marked: the value is judged on OK.
    MessageBeep(MB_ICONEXCLAMATION);
    auto* edit = GetDlgItemAs<QLineEdit>(IDC_VALUE_EDIT);
    edit->setFocus();
    // Selects just the offending character, so the next key typed replaces it.
    edit->setSelection(nError, 1);
}

void CSettingValueDlg::OnDeltaPosSpin(CNotify& notify)
{
    // A text the range refuses shows its message first; the click then steps from the value last accepted.
    ValidateValue();
    // The edit box is read again here because ValidateValue may have rewritten its text.
    const CSettingValueEditor::CSpin spin = m_editor.Spin(notify.m_nDelta, GetDlgItemText(IDC_VALUE_EDIT));
    // With decade steps the step can change along with the value, so the range line is written
    // again.
    if (m_bDecadeStep)
        ShowRange();
    m_nValue = m_editor.m_nValue;
    SetDlgItemText(IDC_VALUE_EDIT, spin.m_strShown);
    // Only the click counts; the spin's own position stays where it is.
    notify.m_nResult = 1;
}
