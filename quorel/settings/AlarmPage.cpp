/*
 * Builds and fills the threshold page from two parallel tables: one binds each value control to a
 * record value and its editor label, the other gives the printed label and, for some rows, its
 * control id. One row number serves both tables and the record, which the static asserts enforce.
 * The constructor hands the bindings to the base page, BuildTemplate lays the rows out in two
 * columns, and UpdateDisplay calls the base page and then writes the threshold texts itself.
 */
#include "AlarmPage.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include "quorel/settings/model/SettingsIds.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
using CAlarmBinding = CValueBinding<CAlarm>;

// The value texts in their two columns, the record value each shows and the string number of the editor's label; the
// three reactive-power thresholds are shown and typed as ten times their raw value.
constexpr CAlarmBinding AlarmThreshold(int nControl, int nValue, unsigned nLabel, bool bMultiply = false)
{
    CAlarmBinding binding{};
    binding.m_nControl = nControl;
    binding.m_nIndexEntry = nValue;
    binding.m_nRangeRow = -1;
    binding.m_nLabel = nLabel;
    binding.m_nKind = CSettingValueEditor::kKindDisable;
    binding.m_bAllowDisable = 1;
    binding.m_bMultiplyScale = bMultiply ? 1 : 0;
    return binding;
}

// The record index is a template argument because Slot needs it at compile time. The same number
// becomes the index entry, so the entry and the accessor of a row cannot name different values.
template <int nValue> constexpr CAlarmBinding AlarmValue(int nControl, unsigned nLabel, bool bMultiply = false)
{
    CAlarmBinding binding = AlarmThreshold(nControl, nValue, nLabel, bMultiply);
    binding.m_fnMember = Slot<&CAlarm::m_alAlarm, nValue, CAlarm>;
    return binding;
}

// Row n must hold record value n, and kAlarmLabels follows the same order. The control ids do not
// run with the rows (row 0 is 1331, row 1 is 1330), so a control is found through its row and not
// by counting ids.
constexpr CAlarmBinding kThresholds[] = {
    AlarmValue<CAlarm::kKsiSummation>(1331, 45200),        AlarmValue<CAlarm::kOvercurrentTripCounter>(1330, 45201),
    AlarmValue<CAlarm::k79Counter1>(1333, 45202),          AlarmValue<CAlarm::k79Counter2>(1334, 45203),
    AlarmValue<CAlarm::kPhaseDemand>(1335, 45204),         AlarmValue<CAlarm::kNeutralDemand>(1336, 45205),
    AlarmValue<CAlarm::kDemand3PkVar>(1337, 45206, true),  AlarmValue<CAlarm::kLowPowerFactor>(1344, 45207),
    AlarmValue<CAlarm::kHighPowerFactor>(1343, 45208),     AlarmValue<CAlarm::kLoadCurrent>(1342, 45209),
    AlarmValue<CAlarm::kPositivekVar>(1341, 45210, true),  AlarmValue<CAlarm::kNegativekVar>(1340, 45211, true),
    AlarmValue<CAlarm::kPositivekWattAlarm1>(1338, 45212), AlarmValue<CAlarm::kPositivekWattAlarm2>(1339, 45213),
};

// The label beside each value text, with its control id where it has one.
struct CAlarmLabel
{
    // A real id does more than address the label: IsReactiveRow takes it as the mark of a row to
    // blank on a "737" relay, so giving another label an id changes that row's behaviour too.
    int m_nID;
    const char* m_szText;
};
constexpr CAlarmLabel kAlarmLabels[] = {
    {IDC_STATIC, "KSI Summation"},
    {IDC_STATIC, "Overcurrent Trip Counter"},
    {IDC_STATIC, "79 (O->I) Counter 1"},
    {IDC_STATIC, "79 (O->I) Counter 2"},
    {IDC_STATIC, "Phase Demand"},
    {IDC_STATIC, "Neutral Demand"},
    {3593, "Demand 3P kVar"},
    {3594, "Low PF"},
    {3595, "High PF"},
    {IDC_STATIC, "Load Current"},
    {3596, "Positive kVar"},
    {3597, "Negative kVar"},
    {IDC_STATIC, "Positive kWatt Alarm 1"},
    {IDC_STATIC, "Positive kWatt Alarm 2"},
};
// Both tables are read with one row number, so a row added to only one of them stops the build
// here.
static_assert(std::size(kAlarmLabels) == std::size(kThresholds));

constexpr bool AlarmEntriesInOrder()
{
    for (size_t n = 0; n < std::size(kThresholds); ++n)
        if (kThresholds[n].m_nIndexEntry != static_cast<int>(n))
            return false;
    return true;
}
static_assert(AlarmEntriesInOrder(), "value n of the record is row n of the table");

// The reactive-power and power-factor rows, which "737" relays lack.
bool IsReactiveRow(size_t nRow)
{
    return kAlarmLabels[nRow].m_nID != IDC_STATIC;
}
} // namespace

CAlarmPage::CAlarmPage(CQuorelDoc& doc)
    : CRecordPage(doc, kPageAlarm, &CQuorelDoc::m_alarm, kThresholds, LoadString(IDS_SET_ALARM_THRESHOLDS))
{
}

void CAlarmPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Alarm Thresholds").DialogSize(490, 178);
    constexpr size_t kRows = std::size(kThresholds) / 2;
    for (size_t nRow = 0; nRow < kRows; ++nRow)
    {
        t.Row().Space(10);
        for (size_t nColumn : {nRow, nRow + kRows})
        {
            t.Text(kAlarmLabels[nColumn].m_nID, kAlarmLabels[nColumn].m_szText).Size(110, 12);
            t.Text(kThresholds[nColumn].m_nControl, "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN).Size(60, 12).Space(40);
        }
        t.Stretch();
    }
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CAlarmPage::UpdateDisplay()
{
    CRecordPage::UpdateDisplay();
    const bool b737 = m_doc.m_model.m_strCatalog.compare(0, 3, "737") == 0;
    for (size_t nRow = 0; nRow < std::size(kThresholds); ++nRow)
    {
        const CAlarmBinding& binding = kThresholds[nRow];
        const int32_t lValue = *binding.m_fnMember(m_record);
        const CSettingRange range = RangeOf(binding);
        // Only a value above the range is switched off; one below it (a relay's 0) shows as the number it is.
        std::string text = LoadString(IDS_DISABLE);
        if (lValue <= range.m_lMax)
        {
            // The value editor's own formatting is used, so the page shows a number as the editor
            // does: a reactive-power threshold stored as 25 appears as 250. The two trailing
            // blanks match those of kNotFitted in the right-aligned boxes.
            CSettingValueEditor editor;
            editor.m_range = EditorRange(range);
            editor.m_bMultiplyScale = binding.m_bMultiplyScale;
            text = editor.FormatValue(lValue, true) + "  ";
        }
        // This follows the formatting so that the dashes replace whatever text was chosen above.
        if (b737 && IsReactiveRow(nRow))
        {
            text = kNotFitted;
            EnableDlgItem(binding.m_nControl, false);
            EnableDlgItem(kAlarmLabels[nRow].m_nID, false);
        }
        SetDlgItemText(binding.m_nControl, text);
    }
}
