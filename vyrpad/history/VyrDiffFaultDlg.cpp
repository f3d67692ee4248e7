/*
 * Shows one differential fault record in full and steps through the others with a spinner. The
 * template lays out labels and empty fields, which ShowRecord then fills by control id from texts
 * made by VyrHistoryTexts, so the ids given to the rows here must match the ones used there.
 * m_nIndex is the record on show, counted from 0; the records stay in the manager and are read
 * again at every step.
 */
#include "VyrDiffFaultDlg.h"

#include "HistoryLayout.h"
#include "HistoryManager.h"

#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

namespace vyr
{
using namespace HistoryLayout;

namespace
{
// The first list is taken by value and extended, so the caller's own list stays as it was.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// nIndex must be from 0 to kFaultRecords - 1, since ShowRecord indexes the record array with it
// directly. The manager is held by reference and has to outlive the dialog.
CVyrDiffFaultDlg::CVyrDiffFaultDlg(CHistoryManager& manager, int nIndex, QWidget* pParentWnd)
    : CDialog(IDD_VYR_DIFF_FAULT_DLG, pParentWnd), m_manager(manager), m_nIndex(nIndex)
{
}

void CVyrDiffFaultDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Differential Fault").DialogSize(520, 322);
    const std::pair<int, const char*> head[] = {
        {IDC_VYR_DIFF_NUMBER, "Differential Number"},
        {IDC_VYR_DIFF_SET, "Active Set"},
        {IDC_VYR_DIFF_ELEMENT, "Fault Element"},
        {IDC_VYR_DIFF_DATE, "Fault Date"},
        {IDC_VYR_DIFF_TIME, "Fault Time"},
        {IDC_VYR_DIFF_CLEAR_TIME, "Fault Clear Time"},
    };
    // Three fields to a row: for i = 4, the fault time, x = 10 + 170 * 1 = 180 and y = 8 + 15 * 1
    // = 23.
    for (size_t i = 0; i < std::size(head); ++i)
        LabelValue(t, IDC_STATIC, head[i].second, head[i].first, 10 + 170 * int(i % 3), 8 + 15 * int(i / 3), 76, 70);
    LabelValue(t, IDC_STATIC, "Winding-1 Tap", IDC_VYR_DIFF_TAP1, 10, 40, 50, 40);
    LabelValue(t, IDC_STATIC, "Winding-2 Tap", IDC_VYR_DIFF_TAP1 + 2, 110, 40, 50, 40);
    LabelValue(t, IDC_VYR_DIFF_TAP3_LABEL, "Winding-3 Tap", IDC_VYR_DIFF_TAP3, 210, 40, 50, 40);
    // The value ids of the three phases lie two apart, so phase C is IDC_VYR_DIFF_OPERATE_A + 4.
    LabelValue(t, IDC_STATIC, "Iop A", IDC_VYR_DIFF_OPERATE_A, 310, 40, 20, 36);
    LabelValue(t, IDC_STATIC, "Iop B", IDC_VYR_DIFF_OPERATE_A + 2, 370, 40, 20, 36);
    LabelValue(t, IDC_STATIC, "Iop C", IDC_VYR_DIFF_OPERATE_A + 4, 430, 40, 20, 36);

    // Harmonic contents, per cent.
    Headings(t, {"2nd-A", "5th-A", "All-A", "2nd-B", "5th-B", "All-B", "2nd-C", "5th-C", "All-C"}, 64, 62, 40, 44);
    // The nine ids are not one run: 3670 to 3673 fill the columns up to 2nd-B and 3677 to 3681
    // those from 5th-B on.
    ValueRow(t, IDC_STATIC, "WDG-1", Join(Ids(3670, 4), Ids(3677, 5)), 64, 72, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2", Ids(3682, 9), 64, 86, 40, 44);
    // The first field has an id of its own and 3700 to 3707 follow, which again makes nine, one
    // under each heading.
    ValueRow(t, IDC_VYR_DIFF_HARMONIC3_LABEL, "WDG-3", Join({IDC_VYR_HISTORY_DETAILS}, Ids(3700, 8)), 64, 100, 40, 44);

    // Line and sequence currents.
    Headings(t, {"IA", "IB", "IC", "IN", "I0", "I1", "I2"}, 64, 122, 40, 44);
    // Each of these rows takes seven consecutive ids, one per heading: here 3792 is IA and 3798 is
    // I2.
    ValueRow(t, IDC_STATIC, "WDG-1 Mag.", Ids(3792, 7), 64, 132, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-1 Angle", Ids(3801, 7), 64, 146, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Mag.", Ids(3810, 7), 64, 160, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Angle", Ids(3825, 7), 64, 174, 40, 44);
    ValueRow(t, IDC_VYR_DIFF_MAG3_LABEL, "WDG-3 Mag.", Ids(3832, 7), 64, 188, 40, 44);
    ValueRow(t, IDC_VYR_DIFF_ANGLE3_LABEL, "WDG-3 Angle", Ids(3839, 7), 64, 202, 40, 44);
    LabelValue(t, IDC_STATIC, "IG Mag.", IDC_VYR_DIFF_IG_MAG, 380, 132, 36, 40);
    LabelValue(t, IDC_STATIC, "IG Angle", IDC_VYR_DIFF_IG_ANGLE, 380, 146, 36, 40);

    // Restraint currents: magnitude and angle per phase.
    Headings(t, {"Ires-A", "Angle-A", "Ires-B", "Angle-B", "Ires-C", "Angle-C"}, 64, 224, 40, 44);
    // Magnitude and angle alternate along the six ids: 3711 is Ires-A, 3712 is Angle-A, and so on
    // up to 3716 for Angle-C.
    ValueRow(t, IDC_STATIC, "WDG-1", Ids(3711, 6), 64, 234, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2", Ids(3719, 6), 64, 248, 40, 44);
    ValueRow(t, IDC_VYR_DIFF_RESTRAINT3_LABEL, "WDG-3", Ids(3727, 6), 64, 262, 40, 44);

    RecordSpinner(t, "Fault Record", IDC_VYR_FAULT_RECORD_TEXT, IDC_VYR_FAULT_SPIN, 10, 300);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(460, 298, 50, 14);
}

bool CVyrDiffFaultDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The spinner runs from 0 to kFaultRecords - 1, the same count as m_nIndex. The handler
    // ignores the position it is given and uses only the step, because m_nIndex already holds the
    // place.
    if (CSpinButton* spin = SetupSpinner(*this, IDC_VYR_FAULT_SPIN, VyrHistoryTexts::kFaultRecords, m_nIndex))
        spin->SetDeltaHandler([this](int, int nDelta) { return StepRecord(nDelta); });
    ShowRecord();
    // The ground current stays: it is measured on every relay.
    if (!m_manager.Host().HasThreeWindings())
        EnableControls(*this, VyrHistoryTexts::DiffDetailWinding3Controls(), false);
    return true;
}

bool CVyrDiffFaultDlg::StepRecord(int nDelta)
{
    // The new index is compared with the plain sum to see whether the step was taken. From record
    // 0 a step of -1 gives the sum -1, which is no record, so an index kept in range differs from
    // it and the handler returns false.
    const int nIndex = VyrHistoryTexts::StepRecordIndex(m_nIndex, nDelta, VyrHistoryTexts::kFaultRecords);
    const bool bTaken = nIndex == m_nIndex + nDelta;
    m_nIndex = nIndex;
    ShowRecord();
    return bTaken;
}

void CVyrDiffFaultDlg::ShowRecord()
{
    CDiffRecord& record = m_manager.Records().m_aDiff[size_t(m_nIndex)];
    // Both sets of texts go in by control id, so a field that neither of them names would keep
    // what it showed for the previous record.
    ShowTexts(*this, VyrHistoryTexts::DiffDetailCells(record));
    ShowTexts(*this, VyrHistoryTexts::DiffFaultTexts(record, false));
    SetDlgItemText(IDC_VYR_FAULT_RECORD_TEXT, VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
}
} // namespace vyr
