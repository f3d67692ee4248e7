#include "VyrDiffFaultPage.h"

#include "HistoryLayout.h"
#include "HistoryManager.h"
#include "VyrDiffFaultDlg.h"

#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

#include "platform/CommandMap.h"

namespace vyr
{
using namespace HistoryLayout;

CVyrDiffFaultPage::CVyrDiffFaultPage(CHistoryManager& manager, int nIndex)
    : CPropertyPage(IDD_VYR_DIFF_FAULT_PAGE), m_manager(manager), m_nIndex(nIndex)
{
}

void CVyrDiffFaultPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Differential Fault Records").DialogSize(420, 230);
    const std::pair<int, const char*> head[] = {
        {IDC_VYR_DIFF_NUMBER, "Differential Number"},
        {IDC_VYR_DIFF_SET, "Active Set"},
        {IDC_VYR_DIFF_ELEMENT, "Fault Element"},
        {IDC_VYR_DIFF_DATE, "Fault Date"},
        {IDC_VYR_DIFF_TIME, "Fault Time"},
        {IDC_VYR_DIFF_CLEAR_TIME, "Fault Clear Time"},
    };
    int y = 12;
    for (const auto& [nID, pszLabel] : head)
    {
        LabelValue(t, IDC_STATIC, pszLabel, nID, 10, y, 76, 70);
        y += 17;
    }
    LabelValue(t, IDC_STATIC, "Winding-1 Tap", IDC_VYR_DIFF_TAP1, 180, 12, 60, 50);
    LabelValue(t, IDC_STATIC, "Winding-2 Tap", IDC_VYR_DIFF_TAP1 + 2, 180, 29, 60, 50);
    LabelValue(t, IDC_VYR_DIFF_TAP3_LABEL, "Winding-3 Tap", IDC_VYR_DIFF_TAP3, 180, 46, 60, 50);
    LabelValue(t, IDC_STATIC, "Iop A", IDC_VYR_DIFF_OPERATE_A, 180, 63, 60, 50);
    LabelValue(t, IDC_STATIC, "Iop B", IDC_VYR_DIFF_OPERATE_A + 2, 180, 80, 60, 50);
    LabelValue(t, IDC_STATIC, "Iop C", IDC_VYR_DIFF_OPERATE_A + 4, 180, 97, 60, 50);
    LabelValue(t, IDC_VYR_DIFF_IG_MAG_LABEL, "IG Mag.", IDC_VYR_DIFF_IG_MAG, 180, 114, 60, 50);
    LabelValue(t, IDC_VYR_DIFF_IG_ANGLE_LABEL, "IG Angle", IDC_VYR_DIFF_IG_ANGLE, 180, 131, 60, 50);
    RecordSpinner(t, "Fault Record", IDC_VYR_FAULT_RECORD_TEXT, IDC_VYR_FAULT_SPIN, 10, 160);
    t.Button(IDC_VYR_HISTORY_DETAILS, "Details...", BS_PUSHBUTTON | WS_TABSTOP).At(180, 158, 60, 16);
}

const CCommandMapBase* CVyrDiffFaultPage::GetCommandMap() const
{
    using Map = CCommandMap<CVyrDiffFaultPage>;
    static const Map map(CPropertyPage::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_HISTORY_DETAILS, &CVyrDiffFaultPage::OnDetails)});
    return &map;
}

bool CVyrDiffFaultPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Every record the sheet holds can be reached.
    if (CSpinButton* spin = SetupSpinner(*this, IDC_VYR_FAULT_SPIN, VyrHistoryTexts::kFaultRecords, m_nIndex))
        spin->SetDeltaHandler([this](int, int nDelta) { return StepRecord(nDelta); });
    ShowIndexText();
    if (!m_manager.Host().HasThreeWindings())
        EnableControls(*this, VyrHistoryTexts::DiffPageWinding3Controls(), false);
    return true;
}

bool CVyrDiffFaultPage::StepRecord(int nDelta)
{
    const int nIndex = VyrHistoryTexts::StepRecordIndex(m_nIndex, nDelta, VyrHistoryTexts::kFaultRecords);
    const bool bTaken = nIndex == m_nIndex + nDelta;
    m_nIndex = nIndex;
    ShowRecord();
    ShowIndexText();
    return bTaken;
}

void CVyrDiffFaultPage::ShowIndexText()
{
    SetDlgItemText(IDC_VYR_FAULT_RECORD_TEXT, VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
}

void CVyrDiffFaultPage::ShowRecord()
{
    ShowTexts(*this, VyrHistoryTexts::DiffFaultTexts(m_manager.Records().m_aDiff[size_t(m_nIndex)], true));
}

void CVyrDiffFaultPage::Refresh(bool bNow)
{
    if (bNow && IsInitialized())
        ShowRecord();
}

bool CVyrDiffFaultPage::OnSetActive()
{
    ShowRecord();
    return CPropertyPage::OnSetActive();
}

void CVyrDiffFaultPage::OnDetails()
{
    CVyrDiffFaultDlg dlg(m_manager, m_nIndex, nullptr);
    dlg.DoModal();
    if (dlg.GetIndex() != m_nIndex)
    {
        m_nIndex = dlg.GetIndex();
        if (auto* spin = GetDlgItemAs<CSpinButton>(IDC_VYR_FAULT_SPIN))
            spin->SetPos(m_nIndex);
        ShowIndexText();
        ShowRecord();
    }
}
} // namespace vyr
