#include "VyrThroughFaultPage.h"

#include "HistoryLayout.h"
#include "HistoryManager.h"

#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

namespace vyr
{
using namespace HistoryLayout;

CVyrThroughFaultPage::CVyrThroughFaultPage(CHistoryManager& manager, int nIndex)
    : CPropertyPage(IDD_VYR_THROUGH_FAULT_PAGE), m_manager(manager), m_nIndex(nIndex)
{
}

void CVyrThroughFaultPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Through Fault").DialogSize(420, 230);
    const std::pair<int, const char*> head[] = {
        {IDC_VYR_THRU_NUMBER, "Fault Number"},
        {IDC_VYR_THRU_ELEMENT, "Fault Element"},
        {IDC_VYR_THRU_SET, "Active Set"},
        {IDC_VYR_THRU_DATE, "Fault Date"},
        {IDC_VYR_THRU_TIME, "Fault Time"},
        {IDC_VYR_THRU_RELAY_TIME, "Relay Time"},
        {IDC_VYR_THRU_CLEAR_TIME, "Fault Clear Time"},
    };
    for (size_t i = 0; i < std::size(head); ++i)
        LabelValue(t, IDC_STATIC, head[i].second, head[i].first, 10 + 136 * int(i % 3), 6 + 15 * int(i / 3), 60, 70);
    const std::vector<std::string> columns = {"Ia", "Ib", "Ic", "In", "I1", "I2", "I0"};
    Headings(t, columns, 64, 54, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-1 Mag.", Ids(3657, 7, 2), 64, 64, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-1 Angle", Ids(3658, 7, 2), 64, 78, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Mag.", Ids(3671, 7, 2), 64, 92, 40, 44);
    ValueRow(t, IDC_STATIC, "WDG-2 Angle", Ids(3672, 7, 2), 64, 106, 40, 44);
    // Winding 3: every value has its own label above it.
    t.Text(IDC_STATIC, "WDG-3 Mag.").At(12, 132, 50, 8);
    t.Text(IDC_STATIC, "WDG-3 Angle").At(12, 156, 50, 8);
    for (int k = 0; k < 7; ++k)
    {
        const int x = 64 + 44 * k;
        t.Text(3775 + 4 * k, columns[size_t(k)], SS_CENTER).At(x, 122, 40, 8);
        t.Text(3776 + 4 * k, "", kValueStyle).At(x, 130, 40, 12);
        t.Text(3777 + 4 * k, columns[size_t(k)], SS_CENTER).At(x, 146, 40, 8);
        t.Text(3778 + 4 * k, "", kValueStyle).At(x, 154, 40, 12);
    }
    t.Text(3743, "Ig Mag.").At(12, 176, 50, 8);
    t.Text(IDC_VYR_THRU_IG_MAG, "", kValueStyle).At(64, 174, 40, 12);
    t.Text(3745, "Ig Angle").At(112, 176, 40, 8);
    t.Text(IDC_VYR_THRU_IG_ANGLE, "", kValueStyle).At(152, 174, 40, 12);
    RecordSpinner(t, "Fault Record", IDC_VYR_FAULT_RECORD_TEXT, IDC_VYR_FAULT_SPIN, 10, 200);
}

bool CVyrThroughFaultPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CSpinButton* spin = SetupSpinner(*this, IDC_VYR_FAULT_SPIN, VyrHistoryTexts::kFaultRecords, m_nIndex))
        spin->SetDeltaHandler([this](int, int nDelta) { return StepRecord(nDelta); });
    SetDlgItemText(IDC_VYR_FAULT_RECORD_TEXT, VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
    if (!m_manager.Host().HasThreeWindings())
        EnableControls(*this, VyrHistoryTexts::ThroughFaultWinding3Controls(), false);
    return true;
}

bool CVyrThroughFaultPage::StepRecord(int nDelta)
{
    const int nIndex = VyrHistoryTexts::StepRecordIndex(m_nIndex, nDelta, VyrHistoryTexts::kFaultRecords);
    const bool bTaken = nIndex == m_nIndex + nDelta;
    m_nIndex = nIndex;
    ShowRecord();
    SetDlgItemText(IDC_VYR_FAULT_RECORD_TEXT, VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
    return bTaken;
}

void CVyrThroughFaultPage::ShowRecord()
{
    CVyrHistoryRecords& records = m_manager.Records();
    ShowTexts(*this, VyrHistoryTexts::ThroughFaultTexts(records.m_aFault[size_t(m_nIndex)],
                                                        records.m_aFault3[size_t(m_nIndex)]));
}

void CVyrThroughFaultPage::Refresh(bool bNow)
{
    if (bNow && IsInitialized())
        ShowRecord();
}

bool CVyrThroughFaultPage::OnSetActive()
{
    ShowRecord();
    return CPropertyPage::OnSetActive();
}
} // namespace vyr
