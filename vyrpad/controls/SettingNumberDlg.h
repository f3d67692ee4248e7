#pragma once

#include "vyrpad/controls/model/SettingNumberEntry.h"

#include "platform/ui/Dialog.h"

#include <string>

struct CNotify;

namespace vyr
{
class CSettingValueCell;

// The numeric dialog of a value cell (dialog 196): the setting's number in an edit field with a spin button and
// its range line. Out-of-range values are refused with string 45136 (spin and OK); a value between steps is raised
// to the next step. After OK the cell reads the working raw value (m_entry.m_lWorking).
class CSettingNumberDlg : public CDialog
{
public:
    CSettingNumberDlg(CSettingValueCell* pCell, QWidget* pParentWnd = nullptr);

    CSettingNumberEntry m_entry;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnChangeEdit();
    void OnDeltaPosSpin(CNotify& notify);

private:
    // Puts the working value's text into the edit; a change the dialog makes itself is not read back.
    void ShowWorkingValue();
    void ReportOutOfRange();

    CSettingValueCell* m_pCell;
};
} // namespace vyr
