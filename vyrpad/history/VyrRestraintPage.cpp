#include "VyrRestraintPage.h"

#include "HistoryLayout.h"
#include "HistoryManager.h"
#include "VyrRestraintDlg.h"

#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/link/VyrHistoryHost.h"

#include "platform/CommandMap.h"

namespace vyr
{
using namespace HistoryLayout;

CVyrRestraintPage::CVyrRestraintPage(CHistoryManager& manager, int nIndex)
    : CPropertyPage(IDD_VYR_RESTRAINT_PAGE), m_manager(manager), m_nIndex(nIndex)
{
}

void CVyrRestraintPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Harmonic Restraint").DialogSize(420, 230);
    const std::pair<int, const char*> head[] = {
        {IDC_VYR_REST_NUMBER, "Restraint Number"}, {IDC_VYR_REST_MODE, "Restraining Mode"},
        {IDC_VYR_REST_SET, "Active Set"},          {IDC_VYR_REST_DATE, "Restraint Date"},
        {IDC_VYR_REST_TIME, "Restraint Time"},     {IDC_VYR_REST_DURATION, "Restraint Duration"},
    };
    int y = 12;
    for (const auto& [nID, pszLabel] : head)
    {
        LabelValue(t, IDC_STATIC, pszLabel, nID, 10, y, 76, 80);
        y += 17;
    }
    LabelValue(t, IDC_STATIC, "Winding-1 Tap", IDC_VYR_REST_TAP1, 190, 12, 60, 50);
    LabelValue(t, IDC_STATIC, "Winding-2 Tap", IDC_VYR_REST_TAP1 + 1, 190, 29, 60, 50);
    LabelValue(t, IDC_VYR_REST_TAP3_LABEL, "Winding-3 Tap", IDC_VYR_REST_TAP3, 190, 46, 60, 50);
    RecordSpinner(t, "Restraint Record", IDC_VYR_RESTRAINT_RECORD_TEXT, IDC_VYR_RESTRAINT_SPIN, 10, 160);
    t.Button(IDC_VYR_HISTORY_DETAILS, "Details...", BS_PUSHBUTTON | WS_TABSTOP).At(190, 158, 60, 16);
}

const CCommandMapBase* CVyrRestraintPage::GetCommandMap() const
{
    using Map = CCommandMap<CVyrRestraintPage>;
    static const Map map(CPropertyPage::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_HISTORY_DETAILS, &CVyrRestraintPage::OnDetails)});
    return &map;
}

bool CVyrRestraintPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CSpinButton* spin = SetupSpinner(*this, IDC_VYR_RESTRAINT_SPIN, VyrHistoryTexts::kFaultRecords, m_nIndex))
        spin->SetDeltaHandler([this](int nPos, int nDelta) { return TakePosition(nPos + nDelta); });
    m_bDisplayPending = true;
    if (m_nIndex >= 0 && m_nIndex < VyrHistoryTexts::kFaultRecords)
    {
        ShowIndexText();
        ShowRecord();
    }
    if (!m_manager.Host().HasThreeWindings())
        EnableControls(*this, VyrHistoryTexts::RestraintPageWinding3Controls(), false);
    return true;
}

bool CVyrRestraintPage::TakePosition(int nPos)
{
    if (nPos < 0 || nPos >= VyrHistoryTexts::kFaultRecords)
        return false;
    m_nIndex = nPos;
    ShowIndexText();
    ShowRecord();
    return true;
}

void CVyrRestraintPage::ShowIndexText()
{
    SetDlgItemText(IDC_VYR_RESTRAINT_RECORD_TEXT,
                   VyrHistoryTexts::RecordOfText(m_nIndex, VyrHistoryTexts::kFaultRecords));
}

void CVyrRestraintPage::ShowRecord()
{
    ShowTexts(*this, VyrHistoryTexts::RestraintTexts(m_manager.Records().m_aRestraint[size_t(m_nIndex)], true));
    m_bDisplayPending = false;
}

void CVyrRestraintPage::Refresh(bool bNow)
{
    if (bNow && IsInitialized())
        ShowRecord();
    else
        m_bDisplayPending = true;
}

bool CVyrRestraintPage::OnSetActive()
{
    if (m_bDisplayPending)
    {
        ShowIndexText();
        ShowRecord();
    }
    return CPropertyPage::OnSetActive();
}

void CVyrRestraintPage::OnDetails()
{
    CVyrRestraintDlg dlg(m_manager, m_nIndex, nullptr);
    dlg.DoModal();
    if (dlg.GetIndex() != m_nIndex)
    {
        m_nIndex = dlg.GetIndex();
        if (auto* spin = GetDlgItemAs<CSpinButton>(IDC_VYR_RESTRAINT_SPIN))
            spin->SetPos(m_nIndex);
        ShowIndexText();
        ShowRecord();
    }
}
} // namespace vyr
