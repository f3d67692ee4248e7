/*
 * Edits the waveform capture settings directly in the sheet's record, then shows what the record
 * holds. UpdateDisplay fills the whole page from it on opening, on activation and after a
 * single-page upload. OnCommand splits the clicks: a trigger box changes its own trigger, while a
 * value field goes to EditValue, which runs a dialog and redraws just the fields that choice can
 * affect. A cancelled dialog leaves both record and page mark alone.
 */
#include "VyrWaveFormCapturePage.h"

#include "SettingsManager.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/settings/model/VyrWaveCaptureRules.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "quorel/common/CaptureModeWord.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vyr
{
namespace
{
// The places of the trigger boxes: two columns; 2861 and 2870 share one place, as do 2863 and 2871.
constexpr int kWaveLeftBoxes[] = {2850, 2851, 2852, 2853, 2854, 2856, 2857, 2858, 2859, 2860};
// Each row is one place in the right column; the second id is the box that shares the place, and 0
// means there is none. UpdateDisplay shows or hides the boxes by winding count, so both can be
// created at the same position.
constexpr int kWaveRightBoxes[][2] = {{2861, 2870}, {2862, 0}, {2863, 2871}, {2864, 0}, {2865, 0},
                                      {2866, 0},    {2867, 0}, {2868, 0},    {2869, 0}};
// Ten boxes in the left column start at 16 and the last one at 16 + 11 * 9 = 115. With its height
// of 10 it ends at 125, inside the group's lower edge at 132. Another row would end at 136 and
// need a taller group.
constexpr int kWaveBoxPitch = 11;

// One line of the Settings group: its caption and the id of the sunken value field that is clicked
// to edit it.
struct CWaveFieldRow
{
    const char* m_szLabel;
    int m_nField;
};
constexpr CWaveFieldRow kWaveFieldRows[] = {
    {"Record Type", kVyrRecordTypeField},
    {"Trigger Position", kVyrTriggerPositionField},
    {"Single Shot Mode", kVyrSingleShotField},
    {"Appended Rec Mode", kVyrAppendedField},
};

// The id must be one that FindVyrTriggerBox knows, since its result is used here without a test
// for null. A new id in the place tables above therefore needs an entry in the trigger box table
// too.
void AddWaveBox(CDialogTemplate& t, int nControl, int x, int y)
{
    t.Check(nControl, FindVyrTriggerBox(nControl)->m_szLabel, BS_AUTOCHECKBOX | WS_TABSTOP).At(x, y, 80, 10);
}
} // namespace

CVyrWaveFormCapturePage::CVyrWaveFormCapturePage(CSettingsManager& manager, CVyrWaveCapture* pWaveCapture)
    : CBasePropertyPage(manager, kTabWaveCapture), m_pWaveCapture(pWaveCapture)
{
}

void CVyrWaveFormCapturePage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabWaveCapture).m_szCaption).DialogSize(490, 221);
    t.GroupBox(IDC_STATIC, "Trigger Sources").At(7, 4, 196, 128);
    for (size_t n = 0; n < std::size(kWaveLeftBoxes); ++n)
        AddWaveBox(t, kWaveLeftBoxes[n], 17, 16 + kWaveBoxPitch * static_cast<int>(n));
    for (size_t n = 0; n < std::size(kWaveRightBoxes); ++n)
        for (int nControl : kWaveRightBoxes[n])
            if (nControl)
                AddWaveBox(t, nControl, 110, 16 + kWaveBoxPitch * static_cast<int>(n));

    t.GroupBox(IDC_STATIC, "Settings").At(215, 4, 190, 68);
    for (size_t n = 0; n < std::size(kWaveFieldRows); ++n)
    {
        // The four rows start at 16, 29, 42 and 55. Each label is 9 high and sits one unit lower
        // than its field, which centres it on the field's height of 11.
        const int y = 16 + 13 * static_cast<int>(n);
        t.Text(IDC_STATIC, kWaveFieldRows[n].m_szLabel).At(225, y + 1, 80, 9);
        t.Text(kWaveFieldRows[n].m_nField, "", SS_CENTER | SS_NOTIFY | SS_SUNKEN).At(315, y, 80, 11);
    }

    // The record types at a glance.
    constexpr int kWaveTableX[] = {222, 268, 342, 406};
    constexpr int kWaveTableCx[] = {44, 72, 62, 72};
    constexpr const char* kWaveTableTitles[] = {"Record Type", "Number of Records", "Size of Records",
                                                "Trigger Positions"};
    t.GroupBox(IDC_STATIC, "").At(215, 80, 268, 64);
    for (size_t c = 0; c < std::size(kWaveTableX); ++c)
        t.Text(IDC_STATIC, kWaveTableTitles[c]).At(kWaveTableX[c], 88, kWaveTableCx[c], 9);
    // Read while the template is being built, so the record must already exist and hold its type
    // names by then. These table texts are fixed from here on; UpdateDisplay does not touch them.
    const std::string* recordTypes = m_pWaveCapture->m_astrRecordType;
    for (int nType = 0; nType < CaptureModeWord::kRecordTypes; ++nType)
    {
        const int y = 99 + 10 * nType;
        t.Text(IDC_STATIC, recordTypes[nType]).At(kWaveTableX[0], y, kWaveTableCx[0], 9);
        t.Text(IDC_STATIC, VyrRecordCountText(nType), SS_CENTER).At(kWaveTableX[1], y, kWaveTableCx[1], 9);
        t.Text(IDC_STATIC, VyrRecordSizeText(nType)).At(kWaveTableX[2], y, kWaveTableCx[2], 9);
        t.Text(IDC_STATIC, CaptureModeWord::TriggerPositionRange(nType)).At(kWaveTableX[3], y, kWaveTableCx[3], 9);
    }
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrWaveFormCapturePage::OnInitDialog()
{
    CBasePropertyPage::OnInitDialog();
    UpdateDisplay();
    return true;
}

bool CVyrWaveFormCapturePage::OnSetActive()
{
    UpdateDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrWaveFormCapturePage::UpdateDisplay()
{
    if (!IsInitialized())
        return;
    ShowFileSource();
    // Asked on each update, because the winding count decides which boxes are shown.
    const bool bThree = m_manager.State().HasThreeWindings();
    for (const CVyrTriggerBox& box : VyrTriggerBoxes())
    {
        ShowDlgItem(box.m_nControl, ShowsVyrTriggerBox(box.m_nControl, bThree));
        // Hidden boxes are set too, so a box that appears after a change of winding count already
        // matches the record.
        CheckDlgButton(box.m_nControl, IsVyrTriggerSet(*m_pWaveCapture, box) ? 1 : 0);
    }
    ShowValues();
}

void CVyrWaveFormCapturePage::ShowValues()
{
    CVyrWaveCapture& record = *m_pWaveCapture;
    // Brings the record's scale row index up to date before the values are turned into text;
    // EditValue does the same before it looks up the position's range.
    record.SetIndex();
    SetDlgItemText(kVyrRecordTypeField, VyrRecordTypeText(record));
    SetDlgItemText(kVyrTriggerPositionField, VyrTriggerPositionText(record, m_manager.RangeTable()));
    SetDlgItemText(kVyrSingleShotField, VyrSingleShotText(record));
    SetDlgItemText(kVyrAppendedField, VyrAppendedText(record));
}

bool CVyrWaveFormCapturePage::OnCommand(int nID, int nCode)
{
    // The range test needs the record type id to be the lowest of the four field ids and the
    // appended-record id the highest. EditValue treats whatever is in the range but not one of its
    // three named cases as the appended-record field.
    if (nCode == STN_CLICKED && nID >= kVyrRecordTypeField && nID <= kVyrAppendedField)
    {
        // Remembers where the keyboard focus was, since the value dialog takes it. The QPointer
        // turns null if that widget is destroyed while the dialog is open, so the test below never
        // reaches a deleted widget.
        QPointer<QWidget> focus = QApplication::focusWidget();
        if (EditValue(nID))
            SetPageModified(true);
        if (focus)
            focus->setFocus();
        return true;
    }
    if (const CVyrTriggerBox* box = FindVyrTriggerBox(nID); box && nCode == BN_CLICKED)
    {
        SetVyrTrigger(*m_pWaveCapture, *box, IsDlgButtonChecked(nID) != 0);
        SetPageModified(true);
        return true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

int CVyrWaveFormCapturePage::ChooseValue(unsigned nLabel, const std::string* pTexts, int nCount, int nCurrent)
{
    CVyrSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadVyrString(kVyrTriggerSettingsCaption);
    dlg.m_strLabel = LoadVyrString(nLabel);
    dlg.m_bChoice = 1;
    dlg.m_pChoiceTexts = pTexts;
    dlg.m_nChoiceCount = nCount;
    dlg.m_nChoice = nCurrent;
    // The result -1 stands for no change. Callers test for a value below zero, because 0 is a
    // valid choice, the first text in the list.
    return dlg.DoModal() == 1 ? dlg.m_nChoice : -1;
}

bool CVyrWaveFormCapturePage::EditValue(int nField)
{
    CResourceSwitch resources;
    CVyrWaveCapture& record = *m_pWaveCapture;
    switch (nField)
    {
    case kVyrRecordTypeField:
    {
        const int nType = ChooseValue(kVyrRecordTypeLabel, record.m_astrRecordType, CaptureModeWord::kRecordTypes,
                                      VyrRecordType(record));
        if (nType < 0)
            return false;
        // A new record type can also move the trigger position. ChangeVyrRecordType then returns
        // the text to show for it, and an empty string leaves the position field as it is.
        if (const std::string position = ChangeVyrRecordType(record, nType); !position.empty())
            SetDlgItemText(kVyrTriggerPositionField, position);
        SetDlgItemText(kVyrRecordTypeField, VyrRecordTypeText(record));
        // Redrawn as well, so that the field agrees with the record after the type change.
        SetDlgItemText(kVyrSingleShotField, VyrSingleShotText(record));
        return true;
    }
    case kVyrTriggerPositionField:
    {
        // The allowed range of the position comes from the scale row in m_index, so the index must
        // be set before the range lookup below.
        record.SetIndex();
        CVyrSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadVyrString(kVyrTriggerSettingsCaption);
        dlg.m_strLabel = LoadVyrString(kVyrTriggerPositionLabel);
        m_manager.RangeTable().GetSettingRange(dlg.m_entry.m_row, record.m_index.m_anRow[0]);
        dlg.m_entry.m_lValue = record.m_lTriggerPosition;
        if (dlg.DoModal() != 1)
            return false;
        record.m_lTriggerPosition = dlg.m_entry.m_lValue;
        // Shows the dialog's own text for the accepted value, so the number is not formatted a
        // second time here.
        SetDlgItemText(kVyrTriggerPositionField, dlg.m_strValue);
        return true;
    }
    case kVyrSingleShotField:
    {
        // The mode bit becomes the index of the current text: bit clear selects 0, bit set selects
        // 1. The choice goes back the same way, with 1 meaning on.
        const int nChoice = ChooseValue(kVyrSingleShotLabel, record.m_astrSingleShot, 2,
                                        (record.m_nModeWord & CVyrWaveCapture::kSingleShot) ? 1 : 0);
        if (nChoice < 0)
            return false;
        // A message is shown to the user but does not end the edit. The field is then filled from
        // the record rather than from the choice, so it shows the mode the record really has.
        if (const std::string message = SetVyrSingleShot(record, nChoice == 1); !message.empty())
            MessageBox(message, {}, MB_OK, this);
        SetDlgItemText(kVyrSingleShotField, VyrSingleShotText(record));
        return true;
    }
    default:
    {
        // Same mapping as for single shot: index 0 is the bit clear and index 1 the bit set.
        const int nChoice = ChooseValue(kVyrAppendedLabel, record.m_astrAppendedRecords, 2,
                                        (record.m_nModeWord & CVyrWaveCapture::kAppendedRecords) ? 1 : 0);
        if (nChoice < 0)
            return false;
        SetVyrAppendedRecords(record, nChoice == 1);
        SetDlgItemText(kVyrAppendedField, VyrAppendedText(record));
        return true;
    }
    }
}

int CVyrWaveFormCapturePage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                             bool bSinglePage)
{
    // Nothing has to be collected from the controls first, since each edit is already in the
    // record.
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrWaveFormCapturePage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    // Without this flag the page is left as it is, and OnSetActive shows the new data at the next
    // activation.
    if (bSinglePage)
        UpdateDisplay();
    return 1;
}
} // namespace vyr
