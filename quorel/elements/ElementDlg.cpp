/*
 * Runs a dialog whose content comes from a rules object that the derived class returns from
 * Model(). Opening loads the rules and shows their values; a click asks the rules for an editor
 * request, and an accepted edit goes back to them and refreshes all labels. The edits reach the
 * settings only in OnOK, through WriteBack. The rules must outlive DoModal, which reads their
 * modified flag after the dialog has closed.
 */
#include "ElementDlg.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
constexpr int kValueHeight = 10, kCaptionHeight = 8;
}

CElementContext ElementContextOf(const CQuorelDoc& doc)
{
    CElementContext context;
    context.m_strCatalog = doc.m_model.m_strCatalog;
    context.m_nRelayType = doc.m_model.m_nRelayType;
    context.m_fFirmware = doc.m_model.m_fFirmware;
    context.m_bSpecialFirmware = doc.m_model.m_bSpecialFirmware;
    context.m_flags = doc.m_model.m_flags;
    return context;
}

CElementDlg::CElementDlg(int nTemplate, QWidget* pParentWnd) : CDialog(nTemplate, pParentWnd)
{
    RegisterSharedControls();
}

int CElementDlg::DoModal()
{
    const int nResult = CDialog::DoModal();
    return nResult == IDOK && Model().m_bModified ? 1 : 2;
}

void CElementDlg::ValueLabel(CDialogTemplate& t, int nID, int x, int y, int cx)
{
    t.Control(kColorLabelKind, nID, "", SS_LEFT | SS_SUNKEN | SS_NOTIFY).At(x, y, cx, kValueHeight);
}

void CElementDlg::CaptionLabel(CDialogTemplate& t, int nID, const std::string& text, int x, int y, int cx, int cy)
{
    // One unit lower than the value label, which centres the 8 high text on its 10 high field.
    t.Control(kColorLabelKind, nID, text, SS_LEFT).At(x, y + 1, cx, cy ? cy : kCaptionHeight);
}

bool CElementDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Must come before Refresh, which shows what the rules hold.
    Model().Open();
    Refresh();
    return true;
}

void CElementDlg::Refresh()
{
    // Goes through all values, not just the edited one, since the rules may change the text or
    // enabled state of others.
    for (const CElementValue& value : Model().Values())
    {
        SetValueFieldText(GetDlgItem(value.m_nControl), Model().Text(value.m_nControl));
        EnableDlgItem(value.m_nControl, Model().Enabled(value.m_nControl));
        if (value.m_nCaption != 0)
            EnableDlgItem(value.m_nCaption, Model().Enabled(value.m_nCaption));
    }
    for (int nID : Model().OtherControls())
        EnableDlgItem(nID, Model().Enabled(nID));
}

bool CElementDlg::OnCommand(int nID, int nCode)
{
    // In the Windows API, STN_CLICKED and BN_CLICKED are both 0, so the code alone does not
    // identify a value label. The id decides, and OK and Cancel fall through to the base class.
    if (nCode == STN_CLICKED)
        for (const CElementValue& value : Model().Values())
            if (value.m_nControl == nID)
            {
                EditValue(nID);
                return true;
            }
    return CDialog::OnCommand(nID, nCode);
}

void CElementDlg::EditValue(int nControl)
{
    // The rules may answer with no request, and then no editor opens.
    const std::optional<CEditorRequest> request = Model().Click(nControl);
    if (!request)
        return;
    // The editor gets the address of the modified flag that DoModal later reads.
    CSettingValueDlg editor(&Model().m_bModified, nullptr);
    editor.m_strCaption = request->m_strCaption;
    editor.m_strLabel = request->m_strLabel;
    editor.m_bListMode = request->m_bList ? 1 : 0;
    if (request->m_bList)
    {
        // Points into the request's own list, so the request must stay alive until the editor
        // closes.
        editor.m_pChoices = request->m_choices.data();
        editor.m_nChoiceCount = static_cast<int>(request->m_choices.size());
        editor.m_nSelected = request->m_nSelected;
        editor.m_bSkipChoice = request->m_bSkipChoice;
        editor.m_nSkippedChoice = request->m_nSkippedChoice;
    }
    else
    {
        editor.m_Range = request->m_range;
        editor.m_nValue = request->m_nValue;
        editor.m_nKind = request->m_nKind;
        editor.m_bMultiplyScale = request->m_bMultiply;
        editor.m_bDecadeStep = request->m_bCoarseStep;
        editor.m_bAllowDisable = request->m_bOutOfRangeIsDisable;
    }
    if (editor.DoModal() != 1)
        return;
    // For a list the rules receive the chosen position, otherwise the edited number, each with its
    // text.
    if (request->m_bList)
        Model().Accept(nControl, editor.m_nSelected, editor.m_strSelected);
    else
        Model().Accept(nControl, editor.m_nValue, editor.m_strValue);
    Refresh();
}

void CElementDlg::OnOK()
{
    // Written before the base class handles OK, so the group is up to date when DoModal returns.
    Model().WriteBack();
    CDialog::OnOK();
}
