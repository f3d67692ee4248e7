#include "VyrRestraintDlg.h"

#include "HistoryLayout.h"
#include "HistoryManager.h"

#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

namespace vyr
{
using namespace HistoryLayout;

CVyrRestraintDlg::CVyrRestraintDlg(CHistoryManager& manager, int nIndex, QWidget* pParentWnd)
    : CDialog(IDD_VYR_RESTRAINT_DLG, pParentWnd), m_manager(manager), m_nIndex(nIndex)
{
}

void CVyrRestraintDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Harmonic Restraint Records").DialogSize(520, 322);
    const std::pair<int, const char*> head[] = {
        {IDC_VYR_REST_NUMBER, "Restraint Number"}, {IDC_VYR_REST_MODE, "Restraining Mode"},
        {IDC_VYR_REST_SET, "Active Set"},          {IDC_VYR_REST_DATE, "Restraint Date"},
        {IDC_VYR_REST_TIME, "Restraint Time"},     {IDC_VYR_REST_DURATION, "Restraint Duration"},
    };
    for (size_t i = 0; i < std::size(head); ++i)
        LabelValue(t, IDC_STATIC, head[i].second, head[i].first, 10 + 170 * int(i % 3), 8 + 15 * int(i / 3), 70, 76);
    LabelValue(t, IDC_STATIC, "Winding-1 Tap", IDC_VYR_REST_TAP1, 10, 40, 50, 40);
    LabelValue(t, IDC_STATIC, "Winding-2 Tap", IDC_VYR_REST_TAP1 + 1, 110, 40, 50, 40);
    LabelValue(t, IDC_VYR_REST_TAP3_LABEL, "Winding-3 Tap", IDC_VYR_REST_TAP3, 210, 40, 50, 40);

    const std::vector<std::string> harmonics = {"2nd-A", "5th-A", "All-A", "2nd-B", "5th-B",
                                                "All-B", "2nd-C", "5th-C", "All-C"};
    Headings(t, harmonics, 64, 60, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-1 Start", Ids(IDC_VYR_REST_HARMONIC_START, 9), 64, 70, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Start", Ids(IDC_VYR_REST_HARMONIC_START + 9, 9), 64, 84, 40, 44);
    ValueRow(t, IDC_VYR_REST_W3_START_LABEL, "WDG-3 Start", Ids(IDC_VYR_REST_HARMONIC_START + 18, 9), 64, 98, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-1 Stop", Ids(IDC_VYR_REST_HARMONIC_STOP, 9), 64, 114, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Stop", Ids(IDC_VYR_REST_HARMONIC_STOP + 9, 9), 64, 128, 40, 44);
    ValueRow(t, IDC_VYR_REST_W3_STOP_LABEL, "WDG-3 Stop", Ids(IDC_VYR_REST_HARMONIC_STOP + 18, 9), 64, 142, 40, 44);

    Headings(t, {"Iop-A", "Iop-B", "Iop-C"}, 64, 162, 40, 44);
    ValueRow(t, IDC_STATIC, "Start", Ids(IDC_VYR_REST_IOP_START, 3), 64, 172, 40, 44);
    ValueRow(t, IDC_STATIC, "Stop", Ids(IDC_VYR_REST_IOP_STOP, 3), 64, 186, 40, 44);

    // Restraint currents of windings 1 to 3, phases A to C.
    const char* columns[] = {"Ires-A WD-1", "Ires-B WD-1", "Ires-C WD-1", "Ires-A WD-2", "Ires-B WD-2",
                             "Ires-C WD-2", "Ires-A WD-3", "Ires-B WD-3", "Ires-C WD-3"};
    for (int i = 0; i < 9; ++i)
        t.Text(i < 6 ? IDC_STATIC : IDC_VYR_REST_W3_LABEL_1 + (i - 6), columns[i], SS_CENTER)
            .At(64 + 48 * i, 206, 46, 8);
    ValueRow(t, IDC_STATIC, "Start Mag.", Ids(IDC_VYR_REST_MAG_START, 9), 64, 216, 46, 48);
    ValueRow(t, IDC_STATIC, "Start Angle", Ids(IDC_VYR_REST_ANGLE_START, 9), 64, 230, 46, 48);
    ValueRow(t, IDC_STATIC, "Stop Mag.", Ids(IDC_VYR_REST_MAG_STOP, 9), 64, 244, 46, 48);
    ValueRow(t, IDC_STATIC, "Stop Angle", Ids(IDC_VYR_REST_ANGLE_STOP, 9), 64, 258, 46, 48);

    RecordSpinner(t, "Restraint Record", IDC_VYR_RESTRAINT_RECORD_TEXT, IDC_VYR_RESTRAINT_SPIN, 10, 300);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(460, 298, 50, 14);
}

bool CVyrRestraintDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CSpinButton* spin = SetupSpinner(*this, IDC_VYR_RESTRAINT_SPIN, VyrHistoryTexts::kFaultRecords, m_nIndex))
        spin->SetDeltaHandler([this](int nPos, int nDelta) { return TakePosition(nPos + nDelta); });
    if (m_nIndex >= 0 && m_nIndex < VyrHistoryTexts::kFaultRecords)
        ShowRecord();
    if (!m_manager.Host().HasThreeWindings())
        EnableControls(*this, VyrHistoryTexts::RestraintDetailWinding3Controls(), false);
    return true;
}

bool CVyrRestraintDlg::TakePosition(int nPos)
{
    if (nPos < 0 || nPos >= VyrHistoryTexts::kFaultRecords)
        return false;
    m_nIndex = nPos;
    ShowRecord();
    return true;
}

void CVyrRestraintDlg::ShowRecord()
{
    ShowTexts(*this, VyrHistoryTexts::RestraintDetailTexts(m_manager.Records().m_aRestraint[size_t(m_nIndex)]));
    SetDlgItemText(IDC_VYR_RESTRAINT_RECORD_TEXT,
                   VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
}
} // namespace vyr
