/*
 * Shows and edits the breaker-failure record through the tables of BreakerFailRules, whose entries
 * tie a control id to a place in the record. BuildTemplate creates the controls from them,
 * UpdateDisplay writes the record into the controls, and OnCommand looks a clicked id up in the
 * same tables, changes the record and refreshes that one control. The page keeps no copy of its
 * own, so an accepted change is in the document at once.
 */
#include "BreakerFailPage.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/BreakerFailRules.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
using namespace BreakerFailRules;

// The range row of a value: the record's index entry.
int RowOf(const CQuorelDoc& doc, const CValue& value)
{
    // Display and editor both come through here, so a value is formatted and limited by the same
    // range row.
    return doc.m_bftData.m_index.m_anRow[value.m_nIndexEntry];
}

void ValueRow(CDialogTemplate& t, const CValue& value)
{
    t.Text(IDC_STATIC, value.m_szLabel).Size(130, 12);
    t.Text(value.m_nControl, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(50, 12);
}

void StarterBox(CDialogTemplate& t, int nControl)
{
    // The id must be one of the starter table: FindStarter can return null, which OnCommand relies
    // on but this function does not test.
    const CStarter* starter = FindStarter(nControl);
    t.Check(nControl, starter->m_szText, BS_AUTOCHECKBOX | WS_TABSTOP).Size(100, 12);
}
} // namespace

CBreakerFailPage::CBreakerFailPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageBreakerFail) {}

void CBreakerFailPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Breaker Fail").DialogSize(490, 190);
    t.Row()
        .Space(10)
        .Text(IDC_STATIC, "Breaker Fail Unit")
        .Size(130, 12)
        .Text(kUnitText, "", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
        .Size(50, 12)
        .Stretch();
    t.BeginGrid();
    // The values are placed two to a line, so kValues must have an even number of entries;
    // otherwise the last pass would read past its end.
    for (size_t n = 0; n < kValues.size(); n += 2)
    {
        t.Row().Space(10);
        ValueRow(t, kValues[n]);
        t.Space(30);
        ValueRow(t, kValues[n + 1]);
        t.Stretch();
    }
    t.EndGrid();
    t.BeginGroup(IDC_STATIC, "BFT Starters:");
    // The list gives the order on the page, which is not the order of the ids.
    for (int nControl : {2897, 2895, 2898})
        StarterBox(t.Row(), nControl);
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "Retrip Starters:");
    for (int nControl : {2899, 2896, 2900})
        StarterBox(t.Row(), nControl);
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CBreakerFailPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CBftData& bft = m_doc.m_bftData;
    SetDlgItemText(kUnitText, UnitText(bft.m_alBft[CBftData::kUnitEnabled]));
    for (const CStarter& starter : kStarters)
        CheckDlgButton(starter.m_nControl, StarterCheck(bft, starter));
    for (const CValue& value : kValues)
        SetDlgItemText(value.m_nControl,
                       m_doc.GetRangeTable().FormatSettingValue(bft.m_alBft[value.m_nValue], RowOf(m_doc, value)));
}

bool CBreakerFailPage::OnCommand(int nID, int nCode)
{
    // Code 0 is a plain click, for static texts as well as for check boxes. Other notifications go
    // to the base page.
    if (nCode != 0)
        return CSettingsPage::OnCommand(nID, nCode);
    CBftData& bft = m_doc.m_bftData;
    if (nID == kUnitText)
    {
        // The new state is derived from the text on screen and not from the record, so the text
        // must always match the record. That is why it is rewritten from the stored value right
        // after.
        bft.m_alBft[CBftData::kUnitEnabled] = ToggleUnit(GetDlgItemText(kUnitText));
        SetDlgItemText(kUnitText, UnitText(bft.m_alBft[CBftData::kUnitEnabled]));
        MarkModified();
        return true;
    }
    if (const CStarter* starter = FindStarter(nID))
    {
        ToggleStarter(bft, *starter);
        // An automatic check box has already flipped itself by now; setting it from the record
        // makes it show what was actually stored.
        CheckDlgButton(nID, StarterCheck(bft, *starter));
        MarkModified();
        return true;
    }
    if (const CValue* value = FindValue(nID))
    {
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadString(kCaption);
        dlg.m_strLabel = LoadString(value->m_nEditorLabel);
        dlg.m_bListMode = 0;
        dlg.m_Range = m_doc.GetRangeTable().GetSettingRange(RowOf(m_doc, *value));
        dlg.m_nValue = bft.m_alBft[value->m_nValue];
        // Any result other than 1 leaves the record, the text and the modified mark as they were;
        // the focus returns to the clicked value in both cases.
        if (dlg.DoModal() == 1)
        {
            bft.m_alBft[value->m_nValue] = dlg.m_nValue;
            SetDlgItemText(nID, dlg.m_strValue);
            MarkModified();
        }
        GotoDlgCtrl(nID);
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}
