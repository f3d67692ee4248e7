#pragma once

#include "quorel/elements/model/ElementModel.h"

#include "platform/ui/Dialog.h"

class CQuorelDoc;

// What an element dialog reads of the document.
CElementContext ElementContextOf(const CQuorelDoc& doc);

// The frame of the protection-element dialogs: every value is a sunken label that shows its text, a click on it
// opens the setting value editor (dialog 159) as the dialog's rules ask, OK writes every value back into the group
// and Cancel leaves the group as it was. DoModal returns 1 when OK closed the dialog after a change and 2
// otherwise, so that the opening page marks the group edited only then. A dialog is its template and its rules.
class CElementDlg : public CDialog
{
public:
    CElementDlg(int nTemplate, QWidget* pParentWnd);

    int DoModal() override;

protected:
    static constexpr int kValueWidth = 45; // a value label's width in dialog units

    // The dialog's rules (a CElementModel for the dialogs of a settings group).
    virtual CElementRules& Model() = 0;

    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

    // The value label and its caption, as the template lists them: both colour labels, the value sunken and
    // reporting clicks.
    static void ValueLabel(CDialogTemplate& t, int nID, int x, int y, int cx = kValueWidth);
    // cy: 0 for one line
    static void CaptionLabel(CDialogTemplate& t, int nID, const std::string& text, int x, int y, int cx, int cy = 0);
    // Every value label shows its text, and every value and caption label its enabled state.
    void Refresh();

private:
    void EditValue(int nControl);
};
