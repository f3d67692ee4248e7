/*
 * Offers three buttons, each opening a modal dialog that edits part of the sheet's records, and
 * marks the page modified after a change. The register list and the mask dialog work on values
 * that are stored afterwards, while the message dialog is given the record itself. Relay transfers
 * are passed to the manager's record transfers under this page's tab.
 */
#include "VyrMiscellaneousPage.h"

#include "SettingsManager.h"
#include "VyrGlobalRegistersDlg.h"
#include "VyrSecurityMaskDlg.h"
#include "VyrUserDisplayMsgsDlg.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/records/UserDisplayMsgs.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MiscellaneousTemplate.h"

namespace vyr
{
CVyrMiscellaneousPage::CVyrMiscellaneousPage(CSettingsManager& manager, CUserDisplayMsgs* pMessages)
    : CBasePropertyPage(manager, kTabMiscellaneous), m_pMessages(pMessages)
{
}

void CVyrMiscellaneousPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabMiscellaneous).m_szCaption).DialogSize(490, 190);
    AddMiscellaneousButtons(t, IDC_VYR_SET_COMM_CONFIG, IDC_VYR_SET_SECURITY_MASK, IDC_VYR_USER_DISPLAY_MESSAGES);
    AddFileSourceRow(t);
}

bool CVyrMiscellaneousPage::OnInitDialog()
{
    CBasePropertyPage::OnInitDialog();
    const std::string catalog = m_manager.State().GetCatalogNumber();
    // Both buttons depend on the catalog number as it is when the page is initialised; the display
    // messages button has no such condition.
    EnableDlgItem(IDC_VYR_SET_SECURITY_MASK, MiscellaneousRules::OffersSecurityMask(catalog));
    EnableDlgItem(IDC_VYR_SET_COMM_CONFIG, MiscellaneousRules::OffersCommunicationsConfig(catalog));
    return true;
}

bool CVyrMiscellaneousPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == IDC_VYR_SET_COMM_CONFIG)
            OnSetCommunicationsConfig();
        else if (nID == IDC_VYR_SET_SECURITY_MASK)
            OnSetSecurityMask();
        else if (nID == IDC_VYR_USER_DISPLAY_MESSAGES)
            OnUserDisplayMessages();
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CVyrMiscellaneousPage::OnSetCommunicationsConfig()
{
    CResourceSwitch resources;
    CVyrGlobalRegistersDlg dlg(m_manager.RangeTable(), this);
    // The use and the values must be set before DoModal, because the list's OnInitDialog fills its
    // fields from them. The default use is the one for the global registers.
    dlg.m_use = CommunicationsConfigUse(*m_pMessages);
    dlg.m_list.m_alValue = CommunicationsConfigValues(*m_pMessages);
    if (dlg.DoModal() == 1)
    {
        // Reached only when OK followed a change, so Cancel leaves the record as it was.
        StoreCommunicationsConfigValues(*m_pMessages, dlg.m_list.m_alValue);
        SetPageModified(true);
    }
    // Runs after Cancel as well, so the focus returns to the button that opened the dialog.
    GotoDlgCtrl(IDC_VYR_SET_COMM_CONFIG);
}

// The mask is stored only if the dialog gives 1, as && stops at a false left side, and the page is
// marked only if the store then reports true.
void CVyrMiscellaneousPage::OnSetSecurityMask()
{
    CResourceSwitch resources;
    CVyrSecurityMaskDlg dlg(this);
    dlg.m_strCaption = LoadVyrString(kMiscellaneousCaption);
    CVyrSettingsRecords& records = m_manager.Model().Records();
    dlg.m_dwMask = SecurityMaskOf(records);
    // Only this page is marked: the global register mapping takes the mask without being changed by the user.
    if (dlg.DoModal() == 1 && StoreVyrSecurityMask(records, dlg.m_dwMask))
        SetPageModified(true);
    GotoDlgCtrl(IDC_VYR_SET_SECURITY_MASK);
}

void CVyrMiscellaneousPage::OnUserDisplayMessages()
{
    CResourceSwitch resources;
    // The dialog takes the record by reference, which is why no store step follows a result of 1.
    CVyrUserDisplayMsgsDlg dlg(*m_pMessages, this);
    if (dlg.DoModal() == 1)
        SetPageModified(true);
    GotoDlgCtrl(IDC_VYR_USER_DISPLAY_MESSAGES);
}

int CVyrMiscellaneousPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                           bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrMiscellaneousPage::UploadFromRelay(bool bSinglePage)
{
    // The page shows no values: nothing to refresh.
    return m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage) ? 1 : 0;
}
} // namespace vyr
