/*
 * Runs the two map dialogs on records that the page points to but does not own, and passes
 * transfers of the page on to the manager. A click reaches OnCommand, which picks the map; a
 * DoModal result of 1 is what marks the page modified. An upload that succeeds is first reported
 * to the manager, and then the shown source is refreshed.
 */
#include "VyrProgrammableIOPage.h"

#include "SettingsManager.h"
#include "VyrPgmInputsDlg.h"
#include "VyrPgmOutputsDlg.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrProgrammableIOPage::CVyrProgrammableIOPage(CSettingsManager& manager, CVyrPgmInputs* pInputs,
                                               CVyrPgmOutputs* pOutputs)
    : CBasePropertyPage(manager, kTabProgrammableIO), m_pInputs(pInputs), m_pOutputs(pOutputs)
{
}

void CVyrProgrammableIOPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable I/O").DialogSize(348, 221);
    t.GroupBox(IDC_STATIC, "").At(104, 46, 140, 88);
    t.Button(IDC_VYR_PGM_IO_INPUTS, "Display/Edit Programmable Inputs Map", BS_MULTILINE | WS_TABSTOP)
        .At(114, 58, 120, 26);
    t.Button(IDC_VYR_PGM_IO_OUTPUTS, "Display/Edit Programmable Outputs Map", BS_MULTILINE | WS_TABSTOP)
        .At(114, 96, 120, 26);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrProgrammableIOPage::OnCommand(int nID, int nCode)
{
    // Both buttons are handled here in full: returning true keeps their clicks from the base
    // class, which gets the other commands.
    if (nCode == BN_CLICKED && nID == IDC_VYR_PGM_IO_INPUTS)
    {
        OnInputsMap();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_VYR_PGM_IO_OUTPUTS)
    {
        OnOutputsMap();
        return true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrProgrammableIOPage::OnInputsMap()
{
    {
        // The block ends the dialog and the resource switch before the focus goes back to the
        // button.
        CResourceSwitch resources;
        CVyrPgmInputsDlg dlg(*m_pInputs, m_manager.State().GetRelayType(), this);
        if (dlg.DoModal() == 1)
            SetPageModified(true);
    }
    GotoDlgCtrl(IDC_VYR_PGM_IO_INPUTS);
}

void CVyrProgrammableIOPage::OnOutputsMap()
{
    {
        CResourceSwitch resources;
        const CVyrRelayState& state = m_manager.State();
        // The outputs map also needs the firmware version; both values are read from the state at
        // each click, so a change of relay counts the next time.
        CVyrPgmOutputsDlg dlg(*m_pOutputs, state.GetRelayType(), state.GetFirmwareVersion(), this);
        if (dlg.DoModal() == 1)
            SetPageModified(true);
    }
    GotoDlgCtrl(IDC_VYR_PGM_IO_OUTPUTS);
}

int CVyrProgrammableIOPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                            bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrProgrammableIOPage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    m_manager.OnPageUploaded(GetTab());
    // An upload may come before the page's dialog is initialized; then there are no controls to
    // update.
    if (IsInitialized())
        ShowFileSource();
    return 1;
}
} // namespace vyr
