#pragma once

#include "quorel/common/SettingValueEditor.h"
#include "quorel/shell/SettingRange.h"

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

// The editor's form of a range row.
CSettingValueEditor::CRange EditorRange(const CSettingRange& row);

// The setting value editor (dialog 159): the one modal dialog through which a single KZR setting is changed,
// either as a choice among texts (list mode) or as a number in display units checked against the setting's range
// row (number mode), where one step outside the range may mean "Disable" or "Lockout". The caller sets the
// caption, the label and the mode, then the choices (list mode) or the range row, the raw value and the kind
// (number mode), runs DoModal and on 1 takes m_nValue or m_nSelected and the texts m_strValue or m_strSelected.
class CSettingValueDlg : public CDialog
{
public:
    explicit CSettingValueDlg(QWidget* pParentWnd = nullptr);
    // pModified: the caller's flag, set to 1 when the dialog ends with a change; may be null.
    CSettingValueDlg(int* pModified, QWidget* pParentWnd);

    // 1 when OK ended the dialog and the value or the selection changed (the caller's flag is then set); 2
    // otherwise.
    int DoModal() override;
    // The display text of a raw value through m_Range; unless bPlain a value outside the range shows as
    // "Disable" or "Lockout" by m_nKind.
    std::string FormatValue(int32_t lRaw, bool bPlain);
    // Checks the edit box: 0 refused (its message shown), 1 accepted, 2 accepted exactly at a limit.
    int ValidateValue();

    std::string m_strRange;   // the range line
    std::string m_strValue;   // result: the value shown, or "Disable" / "Lockout"
    std::string m_strLabel;   // the setting's name
    std::string m_strCaption; // the window title
    int m_bListMode = 0;
    int m_bSkipChoice = 0;
    int m_nSkippedChoice = 0; // index into m_pChoices of the choice left out
    std::string m_strSelected;
    int m_nChoiceCount = 0;
    int m_nSelected = 0;                     // the position in the list, input and result
    const std::string* m_pChoices = nullptr; // m_nChoiceCount texts, the caller's
    std::string m_strDisable;
    std::string m_strLockout;
    int m_nKind = CSettingValueEditor::kKindPlain;
    int m_bMultiplyScale = 0;
    int m_bDecadeStep = 0;
    int m_nShownStep = 0;
    CSettingRange m_Range{};
    int m_bAllowDisable = 0;
    int32_t m_nValue = 0;
    int* m_pModified = nullptr;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnSelChangeList();
    void OnChangeValue();
    void OnDeltaPosSpin(CNotify& notify);
    // The editor's rules on the members as they stand.
    void LoadEditor();
    void Refuse(int nMessage);
    void ShowRange();

    CSettingValueEditor m_editor;
};
