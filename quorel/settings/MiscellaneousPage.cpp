/*
 * Three buttons each open a dialog on part of the document's records. The register and mask
 * dialogs are members that live as long as the page, so their fields are loaded from the document
 * before every run and copied back only when accepted; the messages dialog is created for each
 * click and given the document itself. The page is marked modified only when a dialog reports a
 * change to keep.
 */
#include "MiscellaneousPage.h"

#include "UserDisplayMsgsDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MiscellaneousTemplate.h"

#include <algorithm>

using namespace MiscellaneousRules;

CMiscellaneousPage::CMiscellaneousPage(CQuorelDoc& doc)
    : CSettingsPage(doc, kPageMiscellaneous), m_registersDlg(doc, this), m_maskDlg(this)
{
}

void CMiscellaneousPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Miscellaneous").DialogSize(490, 190);
    AddMiscellaneousButtons(t, kCommConfigButton, kSecurityMaskButton, kMessagesButton);
    AddFileSourceRow(t);
}

bool CMiscellaneousPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    const std::string& catalog = m_doc.m_model.m_strCatalog;
    // The model's catalog string decides which buttons can be used. The security mask button is
    // set either way, the communications button is only ever switched off.
    EnableDlgItem(kSecurityMaskButton, OffersSecurityMask(catalog));
    if (!OffersCommunicationsConfig(catalog))
        EnableDlgItem(kCommConfigButton, false);
    return true;
}

bool CMiscellaneousPage::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == kCommConfigButton)
            return OnSetCommunicationsConfig(), true;
        if (nID == kSecurityMaskButton)
            return OnSetSecurityMask(), true;
        if (nID == kMessagesButton)
            return OnUserDisplayMessages(), true;
    }
    return CSettingsPage::OnCommand(nID, nCode);
}

void CMiscellaneousPage::OnSetCommunicationsConfig()
{
    CUserDisplayMsgs& messages = m_doc.m_userDisplayMsgs;
    m_registersDlg.m_nCaption = IDS_MISCELLANEOUS;
    m_registersDlg.m_nHeading = IDS_COMM_CONFIGURABLE_SETTINGS;
    m_registersDlg.m_nRowLabel = IDS_SETTING_ROW_LABEL;
    m_registersDlg.m_nRangeIndex = messages.m_index.m_anRow[0];
    // The dialog edits this copy, so leaving it with a result other than 1 keeps the document's
    // values as they were. Whole arrays are copied in both directions, so their lengths have to
    // stay equal.
    std::copy(std::begin(messages.m_alMessageValue), std::end(messages.m_alMessageValue),
              m_registersDlg.m_list.m_alValue.begin());
    if (m_registersDlg.DoModal() == 1)
    {
        std::copy(m_registersDlg.m_list.m_alValue.begin(), m_registersDlg.m_list.m_alValue.end(),
                  std::begin(messages.m_alMessageValue));
        MarkModified();
    }
    // Puts the focus back on the button that opened the dialog, whatever the result was.
    GotoDlgCtrl(kCommConfigButton);
}

void CMiscellaneousPage::OnSetSecurityMask()
{
    m_maskDlg.m_strCaption = LoadString(IDS_MISCELLANEOUS);
    // The mask travels in m_nMessageCount of the messages record, converted to unsigned for the
    // dialog.
    m_maskDlg.m_dwMask = static_cast<uint32_t>(m_doc.m_userDisplayMsgs.m_nMessageCount);
    // The order of the tests matters: StoreSecurityMask writes to the records, so it may run only
    // after OK. Its result then decides whether the page counts as modified.
    if (m_maskDlg.DoModal() == IDOK &&
        GlobalRegisterRules::StoreSecurityMask(m_maskDlg.m_dwMask, m_doc.m_userDisplayMsgs, m_doc.m_globRegMapping))
        MarkModified();
    GotoDlgCtrl(kSecurityMaskButton);
}

void CMiscellaneousPage::OnUserDisplayMessages()
{
    CUserDisplayMsgsDlg dlg(m_doc, this);
    if (dlg.DoModal() == 1)
        MarkModified();
    GotoDlgCtrl(kMessagesButton);
}
