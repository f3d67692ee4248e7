#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
class CSettingValueCell;

// The choice dialog of a value cell (dialog 195): the setting's choice texts in a drop-down list, the current
// value chosen. After OK the cell reads the chosen position (m_nChoice).
class CSettingChoiceDlg : public CDialog
{
public:
    CSettingChoiceDlg(CSettingValueCell* pCell, QWidget* pParentWnd = nullptr);

    int m_nChoice = -1;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CSettingValueCell* m_pCell;
};
} // namespace vyr
