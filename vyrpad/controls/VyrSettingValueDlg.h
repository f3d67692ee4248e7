#pragma once

#include "vyrpad/controls/model/SettingValueEntry.h"

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

struct CNotify;

namespace vyr
{
// The plug-in's value entry dialog (template 136): edits one setting value by choice from a list (choice form) or
// as a number in the setting's raw units through one scale row (numeric form: an edit with a spin button and the
// range line). The caller sets the caption and label and, for the choice form, m_bChoice, the choice texts and
// the index; for the numeric form the row (m_entry.m_row, from CSettingRangeTable::GetSettingRange), the multiply
// flag and the value (m_entry.m_lValue). DoModal returns 1 when OK changed the value or the choice (and then sets
// the caller's modified flag), else 2; after 1 the caller reads m_entry.m_lValue and m_strValue, or m_nChoice and
// m_strChoice. The dialog never writes into the caller's record.
class CVyrSettingValueDlg : public CDialog
{
public:
    explicit CVyrSettingValueDlg(QWidget* pParentWnd = nullptr);
    CVyrSettingValueDlg(int32_t* pModified, QWidget* pParentWnd);

    int DoModal() override;

    std::string m_strRange;   // the range line
    std::string m_strValue;   // after OK: the normalised text of the accepted value
    std::string m_strLabel;   // the setting's name
    std::string m_strCaption; // the window caption
    int32_t m_bChoice = 0;    // non-zero: the choice form
    std::string m_strChoice;  // after the dialog: the chosen entry's text
    int32_t m_nChoiceCount = 0;
    int32_t m_nChoice = 0; // in: the entry selected at start; out: the chosen entry
    const std::string* m_pChoiceTexts = nullptr;
    CSettingValueEntry m_entry; // numeric form: the row, the multiply flag and the raw value

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelChangeChoice();
    void OnChangeValue();
    void OnDeltaPosSpin(CNotify& notify);

private:
    // Tests the typed text; a refusal is told with its beep and message, the edit focused with its text
    // selected. The result of CSettingValueEntry::Check.
    CSettingValueEntry::EResult ValidateEntry();

    int32_t* m_pModified = nullptr;
};
} // namespace vyr
