/*
 * Edits the fault recorder settings in the document's m_dfrWaveCapture: trigger and channel boxes,
 * the one-shot radio buttons and the cycles before and after the trigger. OnCommand and EditCycles
 * pass a change to a rule function, and for channels, cycles and one shot its result decides
 * whether WarnOverMemory is called. ShowBoxes and ShowValues copy the record back to the controls.
 * The number of records is output only: UpdateDisplay has it recomputed, and ShowValues prints it.
 */
#include "WaveForm_DFGCapturePage.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/CaptureRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <cstdio>

namespace
{
// The trigger boxes in three columns and the channel boxes in two, as the template places them.
constexpr int kRecorderTriggerColumns[3][9] = {
    {2850, 2851, 2852, 2853, 2854, 2856, 2857, 2858, 2861},
    {2881, 2859, 2860, 2862, 2863, 2870, 2864, 2865, 2866},
    {2880, 2882, 2883, 2884, 2867, 2868, 2869, 3909, 0},
};
constexpr int kRecorderChannelColumns[2][5] = {
    {2855, 2871, 2872, 2873, 2874},
    {2875, 2876, 2877, 2878, 2879},
};

// An id of 0 stands for an empty cell. The third trigger column has only eight boxes, and its
// closing 0 keeps the ninth row three cells wide.
void RecorderBox(CDialogTemplate& t, int nID, int nWidth)
{
    using namespace CaptureRules;
    if (nID == 0)
        t.Text(IDC_STATIC, "").Size(nWidth, 10);
    else
        t.Check(nID, FindBox(DfrBoxes(), nID)->m_szLabel, BS_AUTOCHECKBOX | WS_TABSTOP).Size(nWidth, 10);
}
} // namespace

CWaveForm_DFGCapturePage::CWaveForm_DFGCapturePage(CQuorelDoc& doc) : CSettingsPage(doc, kPageDfrCapture) {}

void CWaveForm_DFGCapturePage::BuildTemplate(CDialogTemplate& t)
{
    using namespace CaptureRules;
    t.Caption("Digital Fault Recorder").DialogSize(491, 221);
    t.Row().BeginGroup(IDC_STATIC, "Trigger Sources").BeginGrid();
    for (int r = 0; r < 9; ++r)
    {
        t.Row();
        // The table is stored by column but the grid is filled by row: row 0 takes 2850, 2881 and
        // 2880.
        for (const auto& column : kRecorderTriggerColumns)
            RecorderBox(t, column[r], 80);
    }
    t.EndGrid().EndGroup();
    t.BeginGroup(IDC_STATIC, "Analog Channels").BeginGrid();
    for (int r = 0; r < 5; ++r)
    {
        t.Row();
        for (const auto& column : kRecorderChannelColumns)
            RecorderBox(t, column[r], 76);
    }
    t.EndGrid().EndGroup().Stretch();
    t.Row().BeginGroup(IDC_STATIC, "Settings");
    t.Row().Text(IDC_STATIC, "Pre -Trigger Cycles").Size(80, 12);
    t.Text(kPreTriggerText, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(40, 12).Space(20);
    t.Text(IDC_STATIC, "Post - Trigger Cycles").Size(80, 12);
    t.Text(kPostTriggerText, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(40, 12).Space(20);
    t.Text(IDC_STATIC, "Number of Records").Size(70, 12);
    t.Text(kRecordsText, "", SS_RIGHT | SS_SUNKEN).Size(40, 12).Stretch();
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "One Shot");
    // WS_GROUP on the first button alone puts both in one radio group, so checking one clears the
    // other.
    t.Row().Radio(kOneShotOn, "On", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP).Size(30, 12);
    t.Radio(kOneShotOff, "Off", BS_AUTORADIOBUTTON).Size(30, 12);
    t.EndGroup().Stretch();
    t.Row().Stretch();
    AddFileSourceRow(t, kCaptureFileSourceLabel);
}

bool CWaveForm_DFGCapturePage::OnSetActive()
{
    using namespace CaptureRules;
    const bool bResult = CSettingsPage::OnSetActive();
    const int nType = m_doc.m_model.m_nRelayType;
    // Trigger boxes are all shown here and then thinned out by the hidden list below, while
    // channel boxes depend on the relay type. Each activation works this out anew, so a changed
    // model takes effect.
    for (const CCaptureBox& box : DfrBoxes())
        ShowDlgItem(box.m_nControl, box.m_eWord != kChannels || ShowsChannelBox(box, nType));
    for (int nID : HiddenTriggerBoxes({nType, m_doc.m_model.m_fFirmware, m_doc.m_model.m_bSpecialFirmware != 0}))
        ShowDlgItem(nID, false);
    return bResult;
}

void CWaveForm_DFGCapturePage::UpdateDisplay()
{
    using namespace CaptureRules;
    CSettingsPage::UpdateDisplay();
    ShowBoxes();
    // The count must be recomputed before ShowValues, which prints m_lRecordsThatFit as it finds
    // it.
    m_doc.m_dfrWaveCapture.UpdateRecordCount();
    ShowValues();
}

void CWaveForm_DFGCapturePage::ShowBoxes()
{
    using namespace CaptureRules;
    const CDfrWaveCapture& record = m_doc.m_dfrWaveCapture;
    const int nType = m_doc.m_model.m_nRelayType;
    for (const CCaptureBox& box : DfrBoxes())
    {
        // A channel this relay lacks shows unchecked whatever the record holds.
        const bool bShown = box.m_eWord != kChannels || ShowsChannelBox(box, nType);
        // Only the display is masked: this leaves the record's bit for a channel the relay lacks
        // as it was.
        CheckDlgButton(box.m_nControl, bShown && IsChecked(record, box) ? 1 : 0);
    }
    const CDfrControl c = record.m_control;
    CheckDlgButton(kOneShotOn, c.m_wOneShot != 0 ? 1 : 0);
    CheckDlgButton(kOneShotOff, c.m_wOneShot != 0 ? 0 : 1);
}

void CWaveForm_DFGCapturePage::ShowValues()
{
    using namespace CaptureRules;
    const CDfrWaveCapture& record = m_doc.m_dfrWaveCapture;
    const CDfrControl c = record.m_control;
    // SetRecordLimit works on a copy here, so showing this page doesn't alter the waveform capture
    // record; only the copy's range row is needed, to format the cycles.
    CWaveCapture rows = m_doc.m_waveCapture;
    rows.SetRecordLimit();
    const CSettingRangeTable& table = m_doc.GetRangeTable();
    SetDlgItemText(kPreTriggerText, table.FormatSettingValue(c.m_wPreTriggerCycles, rows.m_index.m_anRow[0]));
    SetDlgItemText(kPostTriggerText, table.FormatSettingValue(c.m_wPostTriggerCycles, rows.m_index.m_anRow[0]));
    char szRecords[16];
    std::snprintf(szRecords, sizeof szRecords, "%d", static_cast<int>(record.m_lRecordsThatFit));
    SetDlgItemText(kRecordsText, szRecords);
}

void CWaveForm_DFGCapturePage::WarnOverMemory()
{
    using namespace CaptureRules;
    MessageBox(kOverMemoryWarning, {}, MB_OK | MB_ICONWARNING, this);
}

void CWaveForm_DFGCapturePage::EditCycles(bool bPre)
{
    using namespace CaptureRules;
    CDfrWaveCapture& record = m_doc.m_dfrWaveCapture;
    const CDfrControl c = record.m_control;
    CSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadString(bPre ? IDS_PRE_TRIGGER_CYCLES : IDS_POST_TRIGGER_CYCLES);
    dlg.m_strLabel = LoadString(IDS_SET_TRIGGER_VALUE);
    dlg.m_Range = CycleRange(record, bPre);
    dlg.m_nValue = bPre ? c.m_wPreTriggerCycles : c.m_wPostTriggerCycles;
    if (dlg.DoModal() != 1)
        return;
    // A false result brings up the warning. ShowValues runs in both cases, so the labels show what
    // the record holds and not simply the number typed.
    if (!SetCycles(record, bPre, dlg.m_nValue))
        WarnOverMemory();
    ShowValues();
    MarkModified();
}

bool CWaveForm_DFGCapturePage::OnCommand(int nID, int nCode)
{
    using namespace CaptureRules;
    CDfrWaveCapture& record = m_doc.m_dfrWaveCapture;
    if (nCode == 0 && (nID == kPreTriggerText || nID == kPostTriggerText))
    {
        EditCycles(nID == kPreTriggerText);
        GotoDlgCtrl(nID);
        return true;
    }
    if (nCode == BN_CLICKED && (nID == kOneShotOn || nID == kOneShotOff))
    {
        // Acts only for a button that is now checked, so a click report from one that isn't
        // changes nothing.
        if (IsDlgButtonChecked(nID))
        {
            // The sense is reversed here: true from SetOneShot calls for the warning, while
            // SetCycles and SetChannel call for it with false.
            if (SetOneShot(record, nID == kOneShotOn))
                WarnOverMemory();
            ShowBoxes();
            ShowValues();
            MarkModified();
        }
        return true;
    }
    if (const CCaptureBox* box = FindBox(DfrBoxes(), nID); box && nCode == BN_CLICKED)
    {
        const bool bChecked = IsDlgButtonChecked(nID) != 0;
        if (box->m_eWord == kChannels)
        {
            // When SetChannel returns false the tick is taken back before the warning, so the box
            // doesn't claim a channel that was refused.
            if (!SetChannel(record, *box, bChecked))
            {
                CheckDlgButton(nID, 0);
                WarnOverMemory();
            }
            // Only channel clicks refresh the value texts; the trigger branch leaves them as they
            // are.
            ShowValues();
        }
        else
            SetTrigger(record, *box, bChecked);
        MarkModified();
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}
