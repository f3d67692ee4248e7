/*
 * Shows two buttons and hands a click on either to an editor function looked up by map kind. A
 * click travels from OnCommand to RunEditor, which picks the editor, passes it the document and
 * calls MarkModified if it returns true. The page keeps no copy of the maps, so it has nothing of
 * its own to commit on leaving.
 */
#include "ProgrammableIOPage.h"

#include "PgmMapEditors.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CProgrammableIOPage::CProgrammableIOPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageProgrammableIO) {}

void CProgrammableIOPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable I/O").DialogSize(491, 221);
    t.GroupBox(IDC_STATIC, "").At(150, 40, 190, 110);
    t.Button(kInputsButton, "Display/Edit Programmable Inputs Map", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .At(180, 58, 130, 30);
    t.Button(kOutputsButton, "Display/Edit Programmable Outputs Map", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .At(180, 102, 130, 30);
    t.Text(IDC_PAGE_FILE_LABEL, "Data from a File: ").At(10, 190, 64, 8);
    t.Text(IDC_PAGE_FILE_NAME, "", SS_LEFT).At(76, 190, 400, 21);
}

void CProgrammableIOPage::UpdateDisplay()
{
    // The base call refreshes the file-source row, which this override would otherwise leave
    // stale.
    CSettingsPage::UpdateDisplay();
    EnableDlgItem(kInputsButton, GetPgmMapEditorRunner(EPgmMapEditor::kInputs) != nullptr);
    EnableDlgItem(kOutputsButton, GetPgmMapEditorRunner(EPgmMapEditor::kOutputs) != nullptr);
}

bool CProgrammableIOPage::OnCommand(int nID, int nCode)
{
    // The comma runs the editor and then returns true, so the base class does not see this click.
    if (nCode == BN_CLICKED && (nID == kInputsButton || nID == kOutputsButton))
        return RunEditor(nID), true;
    return CSettingsPage::OnCommand(nID, nCode);
}

void CProgrammableIOPage::RunEditor(int nButton)
{
    EPgmMapEditor editor = EPgmMapEditor::kInputs;
    // The inputs button keeps kInputs; only the outputs button depends on firmware, relay type and
    // the special-firmware flag.
    if (nButton == kOutputsButton)
        editor = HasOutputSoftTimers(m_doc.m_model.m_fFirmware, m_doc.m_model.m_nRelayType,
                                     m_doc.m_model.m_bSpecialFirmware != 0)
                     ? EPgmMapEditor::kOutputsSoftTimers
                     : EPgmMapEditor::kOutputs;
    // The editors have no parent window, as the relay program's do.
    if (CPgmMapEditorRunner run = GetPgmMapEditorRunner(editor); run && run(m_doc, nullptr))
        MarkModified();
    // Focus goes back to the clicked button whether or not the editor changed anything.
    GotoDlgCtrl(nButton);
}
