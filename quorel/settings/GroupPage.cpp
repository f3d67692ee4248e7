/*
 * Lays out the element-dialog buttons of one settings group and opens their dialogs on that group.
 * UpdateDisplay takes each button's place, visibility and enabled state from GroupButtonStates for
 * the document's relay. A click goes through OnCommand to OpenElementDialog, which looks up the
 * maker and runs its dialog; a result of 1 makes the page report an edit.
 */
#include "GroupPage.h"

#include "ElementDialogs.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <QWidget>

// The subtraction needs the three group pages to be numbered in a row from kPagePrimary, because
// m_nGroup indexes both the button ids and m_aGroups.
CGroupPage::CGroupPage(CQuorelDoc& doc, ESettingsPage nPage)
    : CSettingsPage(doc, nPage), m_nGroup(static_cast<int>(nPage) - static_cast<int>(kPagePrimary))
{
}

int CGroupPage::ButtonId(EGroupButton nButton) const
{
    return GroupButtonRows()[static_cast<size_t>(nButton)].m_anID[static_cast<size_t>(m_nGroup)];
}

void CGroupPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(GetRow().m_szTitle).DialogSize(490, 190);
    for (const CGroupButtonRow& row : GroupButtonRows())
        t.Button(ButtonId(row.m_nButton), row.m_szText, BS_PUSHBUTTON | WS_TABSTOP)
            .At(row.m_x, row.m_y, kGroupButtonWidth, kGroupButtonHeight);
    t.GroupBox(IDC_STATIC, "").At(127, 27, 240, 116);
    t.Text(IDC_PAGE_FILE_LABEL, "Data from a File: ").At(37, 164, 70, 8);
    t.Text(IDC_PAGE_FILE_NAME, "", SS_LEFT).At(109, 160, 247, 18);
}

void CGroupPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CGroupPageRelay relay{m_doc.m_model.m_strCatalog, m_doc.m_model.m_nRelayType, m_doc.m_model.m_fFirmware,
                                m_doc.m_model.m_bSpecialFirmware != 0};
    // A dialog's maker is looked up on each refresh, so one connected later takes effect at the
    // next UpdateDisplay.
    const auto states =
        GroupButtonStates(relay, [](EElementDialog nDialog) { return GetElementDialogMaker(nDialog) != nullptr; });
    const QWidget* pOvercurrent = GetDlgItem(ButtonId(kButtonOvercurrent));
    for (const CGroupButtonRow& row : GroupButtonRows())
    {
        const int nID = ButtonId(row.m_nButton);
        const CGroupButtonState& state = states[static_cast<size_t>(row.m_nButton)];
        QWidget* pButton = GetDlgItem(nID);
        if (!pButton || !pOvercurrent)
            continue;
        std::optional<QPoint>& place = m_aTemplatePlace[static_cast<size_t>(row.m_nButton)];
        // The place is recorded once, before the first move. Reading it on a later refresh could
        // pick up a stacked position, and the button could then not return to its template place
        // when the relay no longer stacks it.
        if (!place)
            place = pButton->pos();
        if (state.m_nStackRow >= 0)
        {
            // Stacked places are computed in pixels from the real size of the overcurrent button,
            // not in the template's dialog units.
            const CButtonPlace stacked =
                StackedButtonPlace(state.m_nStackRow, pOvercurrent->width(), pOvercurrent->height());
            pButton->move(stacked.m_x, stacked.m_y);
        }
        else
            pButton->move(*place);
        ShowDlgItem(nID, state.m_bVisible);
        EnableDlgItem(nID, state.m_bEnabled);
    }
}

bool CGroupPage::OnCommand(int nID, int nCode)
{
    const EGroupButton nButton = GroupButtonOfId(m_nGroup, nID);
    if (nCode == BN_CLICKED && nButton != kGroupButtonCount)
    {
        // A click on a disabled button opens nothing, yet it is still consumed and the focus still
        // moves to the button.
        if (IsDlgItemEnabled(nID) && OpenElementDialog(nButton))
            MarkModified();
        GotoDlgCtrl(nID);
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

bool CGroupPage::OpenElementDialog(EGroupButton nButton)
{
    // The relay type takes part in the choice, so one button can lead to different dialogs.
    const CElementDialogMaker maker = GetElementDialogMaker(DialogOfButton(nButton, m_doc.m_model.m_nRelayType));
    if (!maker)
        return false;
    const std::unique_ptr<CDialog> pDialog = maker(m_doc, m_doc.m_aGroups[m_nGroup], nullptr);
    return pDialog && pDialog->DoModal() == 1;
}
