/*
 * Runs the modal editor for one numeric setting, with m_entry holding the working value and
 * judging typed text, spin steps and OK. Typed text reaches it through OnChangeEdit and spin
 * clicks through OnDeltaPosSpin. Text the dialog writes itself also arrives as an edit change, so
 * m_bIgnoreNextChange marks such a write. The flag must be set before the write, and cleared when
 * no change will follow.
 */
#include "SettingNumberDlg.h"

#include "SettingValueCell.h"
#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/SpinButton.h"

#include <QLineEdit>

#include <algorithm>

namespace vyr
{
namespace
{
// The spin button's positions are 16-bit.
int Clamp16(int32_t value)
{
    // A row maximum of 40000 becomes 32767 for the spin button.
    return std::clamp<int32_t>(value, -32768, 32767);
}
} // namespace

// pCell must not be null: its rules are read before the constructor body runs.
CSettingNumberDlg::CSettingNumberDlg(CSettingValueCell* pCell, QWidget* pParentWnd)
    : CDialog(IDD_SETTING_NUMBER, pParentWnd), m_entry(pCell->Rules()), m_pCell(pCell)
{
}

void CSettingNumberDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Enter").DialogSize(170, 70);
    t.Row().Text(IDC_NUMBER_LABEL, "").Size(156, 0);
    t.Row()
        .Edit(IDC_NUMBER_EDIT, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(80, 0)
        .Spin(IDC_VALUE_SPIN, UDS_ARROWKEYS);
    t.Row().Text(IDC_NUMBER_RANGE, "").Size(156, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CSettingNumberDlg::GetCommandMap() const
{
    using Map = CCommandMap<CSettingNumberDlg>;
    // Built once and shared by all instances, it holds member pointers, not an object; the base
    // map is passed in so that its commands stay reachable.
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(EN_CHANGE, IDC_NUMBER_EDIT, &CSettingNumberDlg::OnChangeEdit),
                          Map::Notify(UDN_DELTAPOS, IDC_VALUE_SPIN, &CSettingNumberDlg::OnDeltaPosSpin)});
    return &map;
}

bool CSettingNumberDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const SettingCellDescriptor* pDescriptor = m_pCell->GetSetting();
    if (pDescriptor && pDescriptor->m_bHasSpecial)
        m_entry.m_bIgnoreNextChange = false;
    if (pDescriptor)
    {
        SetWindowText(pDescriptor->Caption());
        SetDlgItemText(IDC_NUMBER_LABEL, pDescriptor->Label());
    }
    SetDlgItemText(IDC_NUMBER_RANGE, m_entry.RangeText());
    auto* spin = GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN);
    spin->SetRange(Clamp16(m_pCell->GetRowMin()), Clamp16(m_pCell->GetRowMax()));
    spin->SetPos(static_cast<int16_t>(m_pCell->Rules().GetShownValue()));
    // The working value must be in place before ShowWorkingValue, which takes its text from the
    // entry.
    m_entry.m_lWorking = m_pCell->Rules().GetShownValue();
    ShowWorkingValue();
    GotoDlgCtrl(IDC_NUMBER_EDIT);
    // False says that the focus has already been placed, here on the edit.
    return false;
}

void CSettingNumberDlg::ShowWorkingValue()
{
    const std::string text = m_entry.EditText();
    // Compared before the write, because afterwards the two texts would match anyway.
    const bool bSame = GetDlgItemText(IDC_NUMBER_EDIT) == text;
    SetDlgItemText(IDC_NUMBER_EDIT, text);
    // The edit reports no change for the text it already holds: nothing is left to ignore.
    if (bSame)
        m_entry.m_bIgnoreNextChange = false;
}

void CSettingNumberDlg::OnChangeEdit()
{
    m_entry.OnTextChanged(GetDlgItemText(IDC_NUMBER_EDIT));
}

void CSettingNumberDlg::ReportOutOfRange()
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadVyrString(IDS_VALUE_OUT_OF_RANGE), {}, MB_OK | MB_ICONWARNING, this);
    GotoDlgCtrl(IDC_NUMBER_EDIT);
}

void CSettingNumberDlg::OnDeltaPosSpin(CNotify& notify)
{
    // A result of 1 stops the spin button from moving and 0 lets it move. Out of range returns
    // early, leaving the edit's text as it is; the other two outcomes rewrite it from the working
    // value.
    switch (m_entry.Spin(notify.m_nDelta))
    {
    case CSettingNumberEntry::kOutOfRange:
        notify.m_nResult = 1;
        ReportOutOfRange();
        return;
    case CSettingNumberEntry::kHeldAtEnd:
        notify.m_nResult = 1;
        break;
    case CSettingNumberEntry::kMoved:
        notify.m_nResult = 0;
        break;
    }
    m_entry.m_bIgnoreNextChange = true;
    ShowWorkingValue();
}

void CSettingNumberDlg::OnOK()
{
    // On refusal the base OnOK is not called, so the dialog stays open for a correction.
    if (!m_entry.AcceptOnOK())
    {
        ReportOutOfRange();
        return;
    }
    CDialog::OnOK();
}
} // namespace vyr
