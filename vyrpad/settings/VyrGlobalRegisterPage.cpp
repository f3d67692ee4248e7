/*
 * Edits a global register mapping: the number of globals to transmit in a value dialog, and the
 * registers themselves in a list dialog. Both dialogs work on values handed to them, and the
 * mapping is written and the page marked modified only when they return 1. The sheet's shared
 * range table formats the number and supplies its limits.
 */
#include "VyrGlobalRegisterPage.h"

#include "SettingsManager.h"
#include "VyrGlobalRegistersDlg.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/records/GlobRegMapping.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrGlobalRegisterPage::CVyrGlobalRegisterPage(CSettingsManager& manager, CGlobRegMapping* pMapping)
    : CBasePropertyPage(manager, kTabGlobalRegisters), m_pMapping(pMapping)
{
}

void CVyrGlobalRegisterPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabGlobalRegisters).m_szCaption).DialogSize(490, 189);
    t.Row().Stretch();
    t.BeginFrame();
    t.Row()
        .Space(40)
        .Button(IDC_VYR_SET_GLOBAL_REGISTERS, "Set Global Registers", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(90, 14)
        .Space(40)
        .Text(IDC_STATIC, "Globals to Transmit")
        .Size(70, 12)
        .Text(IDC_VYR_GLOBALS_TO_TRANSMIT, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN)
        .Size(36, 12)
        .Space(40);
    t.Row()
        .Space(40)
        .Button(IDC_VYR_GLOBAL_SECURITY_MASK, "Set Security Mask", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(90, 14)
        .Hidden()
        .Stretch();
    t.EndFrame();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

// The class has no OnInitDialog of its own, so activation is what fills the field.
bool CVyrGlobalRegisterPage::OnSetActive()
{
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrGlobalRegisterPage::RefreshDisplay()
{
    if (!IsInitialized())
        return;
    ShowFileSource();
    // The mapping names its own range row, in m_index under kIndexCount. OnGlobalsToTransmit reads
    // the same row, so the display and the editor follow one format and one set of limits.
    SetDlgItemText(IDC_VYR_GLOBALS_TO_TRANSMIT,
                   m_manager.RangeTable().FormatSettingValue(
                       m_pMapping->m_nMapHeader2, m_pMapping->m_index.m_anRow[CGlobRegMapping::kIndexCount]));
}

bool CVyrGlobalRegisterPage::OnCommand(int nID, int nCode)
{
    if (nID == IDC_VYR_GLOBALS_TO_TRANSMIT && nCode == STN_CLICKED)
        OnGlobalsToTransmit();
    else if (nID == IDC_VYR_SET_GLOBAL_REGISTERS && nCode == BN_CLICKED)
        OnSetGlobalRegisters();
    // Reached after the page's own handlers too, so the base class sees these clicks as well and
    // its answer is the one returned.
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrGlobalRegisterPage::OnGlobalsToTransmit()
{
    CResourceSwitch resources;
    const CSettingRangeTable& table = m_manager.RangeTable();
    const int nRow = m_pMapping->m_index.m_anRow[CGlobRegMapping::kIndexCount];
    CVyrSettingValueDlg editor(this);
    editor.m_strCaption = LoadVyrString(IDS_GLOBAL_MAPPING_CAPTION);
    editor.m_strLabel = LoadVyrString(kGlobalsToTransmitLabel);
    // The row, the multiply flag and the present value must all be in the entry before DoModal,
    // since the dialog starts from them.
    table.GetSettingRange(editor.m_entry.m_row, nRow);
    editor.m_entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(nRow);
    editor.m_entry.m_lValue = m_pMapping->m_nMapHeader2;
    if (editor.DoModal() == 1)
    {
        m_pMapping->m_nMapHeader2 = editor.m_entry.m_lValue;
        // Uses the text the editor already made for the accepted value instead of formatting the
        // number again.
        SetDlgItemText(IDC_VYR_GLOBALS_TO_TRANSMIT, editor.m_strValue);
        SetPageModified(true);
    }
    // Runs after Cancel too, so the user is back on the field that was clicked.
    GotoDlgCtrl(IDC_VYR_GLOBALS_TO_TRANSMIT);
}

void CVyrGlobalRegisterPage::OnSetGlobalRegisters()
{
    CResourceSwitch resources;
    CVyrGlobalRegistersDlg dlg(m_manager.RangeTable(), this);
    dlg.m_use = GlobalRegistersUse(*m_pMapping);
    dlg.m_list.m_alValue = GlobalRegisterValues(*m_pMapping);
    if (dlg.DoModal() == 1)
    {
        // The edited list goes back into the mapping in one step, so a cancelled dialog leaves
        // none of its changes behind.
        StoreGlobalRegisterValues(*m_pMapping, dlg.m_list.m_alValue);
        SetPageModified(true);
    }
    GotoDlgCtrl(IDC_VYR_SET_GLOBAL_REGISTERS);
}

// The count and registers are already in the mapping, so no control is read first; the bool result
// becomes the 1 or 0 the override returns.
int CVyrGlobalRegisterPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                            bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrGlobalRegisterPage::UploadFromRelay(bool bSinglePage)
{
    // A failed upload returns before the redraw, leaving the texts as they were.
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}
} // namespace vyr
