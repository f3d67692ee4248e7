#pragma once

#include "quorel/elements/model/RecloseShotRules.h"

#include "platform/ui/Dialog.h"

// The reclose shot dialog (163): how each of the eight overcurrent elements takes part in one shot of the 79
// recloser, chosen in drop-down lists. The recloser fills m_rules (title, caption, mask, the group's element
// states, the choice texts), runs the dialog and after 1 takes the shot's mask from m_rules.m_nMask.
class CRecloseShotDlg : public CDialog
{
public:
    // pModified: the opener's flag, set to 1 when OK ends the dialog after a change of the shot; may be null.
    explicit CRecloseShotDlg(int* pModified, QWidget* pParentWnd = nullptr);

    // 1 when OK ended the dialog (also without a change), 2 otherwise.
    int DoModal() override;

    CRecloseShotRules m_rules;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    int* m_pModified;
    bool m_bShotChanged = false;
};
