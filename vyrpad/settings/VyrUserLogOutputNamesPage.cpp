/*
 * Lets the user name the nine logical outputs, with the sheet's record as the only store. Typing
 * reaches the record through OnCommand, one name per change, and RefreshDisplay goes the other way
 * and fills the edits from the record. The flag m_bFilling keeps the two directions apart.
 * Transfers to and from the relay work on the record, not on the edits.
 */
#include "VyrUserLogOutputNamesPage.h"

#include "SettingsManager.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/records/UserLogicalIO.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrUserLogOutputNamesPage::CVyrUserLogOutputNamesPage(CSettingsManager& manager, CUserLogicalIO* pUserLogicalIO)
    : CBasePropertyPage(manager, kTabUloNames), m_pUserLogicalIO(pUserLogicalIO)
{
}

void CVyrUserLogOutputNamesPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabUloNames).m_szCaption).DialogSize(490, 190);
    t.BeginGroup(IDC_STATIC, "");
    t.Row()
        .Space(60)
        .Text(IDC_STATIC, "User Logical Output", SS_CENTER)
        .Size(90, 12)
        .Space(20)
        .Text(IDC_STATIC, "User Name", SS_CENTER)
        .Size(70, 12)
        .Stretch();
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
        t.Row()
            .Space(60)
            .Text(IDC_STATIC, "ULO" + std::to_string(nPair + 1), SS_CENTER)
            .Size(90, 12)
            .Space(20)
            .Edit(IDC_VYR_FIRST_ULO + nPair, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
            .Size(70, 12)
            .Stretch();
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrUserLogOutputNamesPage::OnInitDialog()
{
    CBasePropertyPage::OnInitDialog();
    RefreshDisplay();
    return true;
}

bool CVyrUserLogOutputNamesPage::OnSetActive()
{
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
        LimitEditText(GetDlgItem(IDC_VYR_FIRST_ULO + nPair), UlioPairs::kUloNameChars);
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrUserLogOutputNamesPage::RefreshDisplay()
{
    // Callable before the page's window exists: there are no edits to fill then, and OnInitDialog
    // calls this again once there are.
    if (!IsInitialized())
        return;
    ShowFileSource();
    // Setting an edit's text can raise EN_CHANGE like typing does. Without the flag, merely
    // showing the names would store them again and mark the page as modified.
    m_bFilling = true;
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
        SetDlgItemText(IDC_VYR_FIRST_ULO + nPair, VyrUloName(*m_pUserLogicalIO, nPair));
    m_bFilling = false;
}

bool CVyrUserLogOutputNamesPage::OnCommand(int nID, int nCode)
{
    // The edits have consecutive ids, so the offset is the pair: the first id gives 0 (ULO1), the
    // first id plus 8 gives ULO9. Ids outside the block give a value the range test below rejects.
    const int nPair = nID - IDC_VYR_FIRST_ULO;
    if (nCode == EN_CHANGE && nPair >= 0 && nPair < kVyrUlioPairs && !m_bFilling)
    {
        StoreVyrUloName(*m_pUserLogicalIO, nPair, GetDlgItemText(nID));
        SetPageModified(true);
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrUserLogOutputNamesPage::StoreNames()
{
    // A page never opened has no edits to read, so the record keeps its names.
    if (!IsInitialized())
        return;
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
        StoreVyrUloName(*m_pUserLogicalIO, nPair, GetDlgItemText(IDC_VYR_FIRST_ULO + nPair));
}

int CVyrUserLogOutputNamesPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                                bool bSinglePage)
{
    if (bSinglePage)
        StoreNames();
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrUserLogOutputNamesPage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    // Otherwise the edits keep their old texts until the page is next activated, when OnSetActive
    // refreshes them.
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}
} // namespace vyr
