/*
 * Lays out and fills a small question box for a breaker command. The caller's mode and status flag
 * select the state, prompt and caption from CBreakerConfirmTexts when the dialog initialises.
 */
#include "BreakerConfirmDlg.h"

#include "quorel/control/model/BreakerCommand.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/controls/ColorLabel.h"
#include "quorel/controls/SharedControls.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CBreakerConfirmDlg::CBreakerConfirmDlg(QWidget* pParentWnd) : CDialog(IDD_BREAKER_CONFIRM, pParentWnd) {}

void CBreakerConfirmDlg::BuildTemplate(CDialogTemplate& t)
{
    // Runs before the two colour labels are added, since their kind is one of the shared controls.
    RegisterSharedControls();
    // No caption in the template: the mode gives it.
    t.DialogSize(186, 79);
    t.Row();
    t.Control(kColorLabelKind, IDC_BREAKER_STATE, {}, SS_CENTER).At(39, 15, 97, 10);
    t.Control(kColorLabelKind, IDC_BREAKER_PROMPT, {}, SS_CENTER).At(7, 32, 172, 16);
    // Neither button has the default style, so the template itself does not favour sending the
    // command.
    t.Button(IDOK, "OK", BS_PUSHBUTTON | WS_TABSTOP).At(104, 58, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(36, 58, 50, 14);
}

bool CBreakerConfirmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The flags are read once here; changing them after the dialog has opened does not alter its
    // texts.
    const CBreakerConfirmTexts texts = CBreakerConfirmTexts::For(m_bTripMode, m_bStatusRead);
    if (auto* state = GetDlgItemAs<CColorLabel>(IDC_BREAKER_STATE))
        state->SetText(texts.m_strState);
    if (auto* prompt = GetDlgItemAs<CColorLabel>(IDC_BREAKER_PROMPT))
        prompt->SetText(texts.m_strPrompt);
    SetWindowText(texts.m_strCaption);
    return true;
}
