/*
 * Edits the waveform capture settings in the document's m_waveCapture: trigger sources as check
 * boxes and four values as clickable texts. Clicks arrive in OnCommand, which sends a value text
 * to EditValue and a box to SetTrigger; both work on the record directly. The controls are filled
 * back from the record, by UpdateDisplay for the whole page and by ShowValues for the four texts.
 * OnSetActive decides from the relay type and firmware which boxes are visible.
 */
#include "WaveFormCapturePage.h"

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

namespace
{
CaptureRules::CCaptureRelay WaveCaptureRelayOf(const CQuorelDoc& doc)
{
    using namespace CaptureRules;
    return {doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0};
}

// The trigger boxes in their two columns, as the template places them.
constexpr int kWaveLeftColumn[] = {2850, 2851, 2852, 2853, 2854, 2856, 2857, 2858, 2859, 2860};
constexpr int kWaveRightColumn[] = {2861, 2862, 2863, 2870, 2864, 2865, 2866, 2867, 2868, 2869};

void WaveValueRow(CDialogTemplate& t, const char* szLabel, int nID)
{
    using namespace CaptureRules;
    t.Row().Text(IDC_STATIC, szLabel).Size(80, 12);
    t.Text(nID, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(60, 12);
}
} // namespace

CWaveFormCapturePage::CWaveFormCapturePage(CQuorelDoc& doc) : CSettingsPage(doc, kPageWaveformCapture) {}

void CWaveFormCapturePage::BuildTemplate(CDialogTemplate& t)
{
    using namespace CaptureRules;
    t.Caption("Waveform Capture").DialogSize(491, 221);
    t.Row().BeginGroup(IDC_STATIC, "Trigger Sources").BeginGrid();
    for (size_t n = 0; n < std::size(kWaveLeftColumn); ++n)
    {
        t.Row();
        // Each id in the two columns needs an entry in WaveTriggerBoxes(), because the label is
        // read straight from what FindBox returns.
        for (int nID : {kWaveLeftColumn[n], kWaveRightColumn[n]})
            t.Check(nID, FindBox(WaveTriggerBoxes(), nID)->m_szLabel, BS_AUTOCHECKBOX | WS_TABSTOP).Size(90, 10);
    }
    t.EndGrid().EndGroup();
    t.BeginGroup(IDC_STATIC, "Settings").BeginGrid();
    WaveValueRow(t, "Record Type", kRecordTypeText);
    WaveValueRow(t, "Trigger Position", kTriggerPositionText);
    WaveValueRow(t, "Single Shot Mode", kSingleShotText);
    WaveValueRow(t, "Appended Rec Mode", kAppendedText);
    t.EndGrid();
    t.Row().Stretch();
    t.EndGroup().Stretch();
    t.Row().Stretch();
    AddFileSourceRow(t, kCaptureFileSourceLabel);
}

bool CWaveFormCapturePage::OnSetActive()
{
    using namespace CaptureRules;
    const bool bResult = CSettingsPage::OnSetActive();
    // All boxes are shown before the hiding, so one hidden for an earlier model comes back when
    // the present model no longer excludes it.
    for (const CCaptureBox& box : WaveTriggerBoxes())
        ShowDlgItem(box.m_nControl, true);
    for (int nID : HiddenTriggerBoxes(WaveCaptureRelayOf(m_doc)))
        ShowDlgItem(nID, false);
    return bResult;
}

void CWaveFormCapturePage::UpdateDisplay()
{
    using namespace CaptureRules;
    CSettingsPage::UpdateDisplay();
    for (const CCaptureBox& box : WaveTriggerBoxes())
        CheckDlgButton(box.m_nControl, IsChecked(m_doc.m_waveCapture, box) ? 1 : 0);
    ShowValues();
}

void CWaveFormCapturePage::ShowValues()
{
    using namespace CaptureRules;
    CWaveCapture& record = m_doc.m_waveCapture;
    // SetRecordLimit runs before m_anRow[0] is read below. EditValue keeps the same order, so the
    // label and the editor use the same range row.
    record.SetRecordLimit();
    SetDlgItemText(kTriggerPositionText,
                   m_doc.GetRangeTable().FormatSettingValue(record.m_nTriggerPosition, record.m_index.m_anRow[0]));
    SetDlgItemText(kRecordTypeText, record.m_astrRecordType[RecordType(record)]);
    // The mode bit is reduced to 0 or 1 because it indexes a pair of texts, whatever the bit's own
    // value.
    SetDlgItemText(kSingleShotText, record.m_astrSingleShot[(record.m_dwMode & CWaveCapture::kSingleShot) ? 1 : 0]);
    SetDlgItemText(kAppendedText,
                   record.m_astrAppendedRecords[(record.m_dwMode & CWaveCapture::kAppendedRecords) ? 1 : 0]);
}

int CWaveFormCapturePage::ChooseValue(unsigned nCaption, const std::string* pChoices, int nChoices, int nCurrent)
{
    using namespace CaptureRules;
    CSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadString(nCaption);
    dlg.m_strLabel = LoadString(IDS_TRIGGER_SETTINGS);
    dlg.m_bListMode = 1;
    dlg.m_pChoices = pChoices;
    dlg.m_nChoiceCount = nChoices;
    dlg.m_nSelected = nCurrent;
    // Choices count from 0, so -1 can't be mistaken for one. The dialog holds a pointer to the
    // caller's texts, which must stay alive until DoModal returns.
    return dlg.DoModal() == 1 ? dlg.m_nSelected : -1;
}

void CWaveFormCapturePage::EditValue(int nID)
{
    using namespace CaptureRules;
    CWaveCapture& record = m_doc.m_waveCapture;
    const bool bSingleShot = (record.m_dwMode & CWaveCapture::kSingleShot) != 0;
    const bool bAppended = (record.m_dwMode & CWaveCapture::kAppendedRecords) != 0;
    bool bChanged = false;
    if (nID == kRecordTypeText)
    {
        const int nType =
            ChooseValue(IDS_RECORD_TYPE, record.m_astrRecordType, CWaveCapture::kRecordTypes, RecordType(record));
        // The comparison comes before the assignment: choice 0 sets bChanged to true, and -1 from
        // ChooseValue sets it to false.
        if ((bChanged = nType >= 0))
            ChangeRecordType(record, nType);
    }
    else if (nID == kTriggerPositionText)
    {
        record.SetRecordLimit();
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadString(IDS_TRIGGER_POSITION);
        dlg.m_strLabel = LoadString(IDS_TRIGGER_SETTINGS);
        dlg.m_Range = m_doc.GetRangeTable().GetSettingRange(record.m_index.m_anRow[0]);
        dlg.m_nValue = record.m_nTriggerPosition;
        if ((bChanged = dlg.DoModal() == 1))
            record.m_nTriggerPosition = dlg.m_nValue;
    }
    else if (nID == kSingleShotText)
    {
        const int nChoice = ChooseValue(IDS_SINGLE_SHOT_MODE, record.m_astrSingleShot, 2, bSingleShot ? 1 : 0);
        if ((bChanged = nChoice >= 0))
        {
            // SetSingleShot hands back a message to show, or an empty string when there is none.
            // The labels are refreshed in both cases.
            const std::string message = SetSingleShot(record, nChoice == 1);
            if (!message.empty())
                MessageBox(message, {}, MB_OK | MB_ICONWARNING, this);
        }
    }
    else
    {
        const int nChoice = ChooseValue(IDS_APPENDED_RECORD_MODE, record.m_astrAppendedRecords, 2, bAppended ? 1 : 0);
        if ((bChanged = nChoice >= 0))
            SetAppendedRecords(record, nChoice == 1);
    }
    if (bChanged)
    {
        ShowValues();
        MarkModified();
    }
}

bool CWaveFormCapturePage::OnCommand(int nID, int nCode)
{
    using namespace CaptureRules;
    // Code 0 is a click on a static text (STN_CLICKED). The test takes the whole id range from
    // kRecordTypeText to kAppendedText, so a new control id inside it would land in EditValue's
    // last branch.
    if (nCode == 0 && nID >= kRecordTypeText && nID <= kAppendedText)
    {
        EditValue(nID);
        GotoDlgCtrl(nID);
        return true;
    }
    if (const CCaptureBox* box = FindBox(WaveTriggerBoxes(), nID); box && nCode == BN_CLICKED)
    {
        SetTrigger(m_doc.m_waveCapture, *box, IsDlgButtonChecked(nID) != 0, WaveCaptureRelayOf(m_doc));
        // The box is set again from the record, so it shows what SetTrigger left there and not
        // just the click.
        CheckDlgButton(nID, IsChecked(m_doc.m_waveCapture, *box) ? 1 : 0);
        MarkModified();
        return true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}
