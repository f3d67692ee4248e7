/*
 * Shows the count of global registers to transmit and opens the editors for that count and for the
 * register list. Both handlers follow one path: copy the values out of m_doc.m_globRegMapping, run
 * a modal dialog, and copy them back and call MarkModified when it returns 1. Any other result
 * leaves the mapping as it was.
 */
#include "GlobalRegisterPage.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

CGlobalRegisterPage::CGlobalRegisterPage(CQuorelDoc& doc)
    : CSettingsPage(doc, kPageGlobalRegisters), m_registersDlg(doc, this)
{
}

void CGlobalRegisterPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Global Register Mapping").DialogSize(490, 189);
    t.Row().Stretch();
    t.Row()
        .Space(30)
        .Text(IDC_STATIC, "Globals to Transmit")
        .Size(70, 12)
        .Text(kTransmitCount, "0", SS_RIGHT | SS_NOTIFY | SS_SUNKEN)
        .Size(40, 12)
        .Space(40)
        .Button(kSetRegisters, "Set Global Registers", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(90, 14)
        .Space(10)
        .Button(kSetSecurityMask, "Set Security Mask", BS_PUSHBUTTON | WS_TABSTOP)
        .Size(90, 14)
        .Hidden()
        .Stretch();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CGlobalRegisterPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CGlobRegMapping& mapping = m_doc.m_globRegMapping;
    // The row at kIndexCount formats the count here and also limits it in OnTransmitCount, so both
    // must keep using the same row.
    SetDlgItemText(kTransmitCount, m_doc.GetRangeTable().FormatSettingValue(
                                       mapping.m_nMapHeader2, mapping.m_index.m_anRow[CGlobRegMapping::kIndexCount]));
}

bool CGlobalRegisterPage::OnCommand(int nID, int nCode)
{
    // The comma runs the handler first and then returns true, so the click counts as handled
    // whether or not a value changed.
    if (nCode == BN_CLICKED && nID == kTransmitCount)
        return OnTransmitCount(), true;
    if (nCode == BN_CLICKED && nID == kSetRegisters)
        return OnSetGlobalRegisters(), true;
    return CSettingsPage::OnCommand(nID, nCode);
}

void CGlobalRegisterPage::OnTransmitCount()
{
    CGlobRegMapping& mapping = m_doc.m_globRegMapping;
    CSettingValueDlg editor(this);
    editor.m_strLabel = LoadString(IDS_GLOBALS_TO_TRANSMIT);
    editor.m_strCaption = LoadString(IDS_SET_GLOBAL_REGISTER_MAPPING);
    editor.m_bListMode = 0;
    editor.m_Range = m_doc.GetRangeTable().GetSettingRange(mapping.m_index.m_anRow[CGlobRegMapping::kIndexCount]);
    editor.m_nValue = mapping.m_nMapHeader2;
    if (editor.DoModal() == 1)
    {
        mapping.m_nMapHeader2 = editor.m_nValue;
        SetDlgItemText(kTransmitCount, editor.m_strValue);
        MarkModified();
    }
    // The focus returns to the count field after a cancelled edit too.
    GotoDlgCtrl(kTransmitCount);
}

void CGlobalRegisterPage::OnSetGlobalRegisters()
{
    CGlobRegMapping& mapping = m_doc.m_globRegMapping;
    // The dialog is a member and outlives each run, so its texts, range row and values are set
    // again before DoModal. The fresh copy also discards values that a cancelled run left in its
    // list.
    m_registersDlg.m_nCaption = IDS_GLOBAL_REGISTER_MAPPING;
    m_registersDlg.m_nHeading = IDS_GLOBAL_REGISTERS;
    m_registersDlg.m_nRowLabel = IDS_REGISTER_ROW_LABEL;
    m_registersDlg.m_nRangeIndex = mapping.m_index.m_anRow[CGlobRegMapping::kIndexRegister];
    // std::copy checks no bounds: the mapping's array and the dialog's list must have the same
    // length, here and in the copy back.
    std::copy(std::begin(mapping.m_alRegister), std::end(mapping.m_alRegister),
              m_registersDlg.m_list.m_alValue.begin());
    if (m_registersDlg.DoModal() == 1)
    {
        std::copy(m_registersDlg.m_list.m_alValue.begin(), m_registersDlg.m_list.m_alValue.end(),
                  std::begin(mapping.m_alRegister));
        MarkModified();
    }
    GotoDlgCtrl(kSetRegisters);
}
