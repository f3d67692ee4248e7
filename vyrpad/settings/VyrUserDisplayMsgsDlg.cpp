/*
 * Edits the four display lines on a working copy and writes them to the record only on OK.
 * OnInitDialog fills the working copy and a second one that stays as loaded, the data exchange
 * moves the working copy to and from the edits, and DoModal compares the two copies to choose its
 * result.
 */
#include "VyrUserDisplayMsgsDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MiscellaneousTemplate.h"

namespace vyr
{
CVyrUserDisplayMsgsDlg::CVyrUserDisplayMsgsDlg(CUserDisplayMsgs& record, QWidget* pParentWnd)
    : CDialog(IDD_VYR_USER_DISPLAY_MSGS, pParentWnd), m_record(record)
{
}

void CVyrUserDisplayMsgsDlg::BuildTemplate(CDialogTemplate& t)
{
    BuildUserDisplayMessagesTemplate(t, MiscellaneousRules::kFirstLineEdit, MiscellaneousRules::kLines);
}

void CVyrUserDisplayMsgsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int n = 0; n < MiscellaneousRules::kLines; ++n)
        DDX_Text(pDX, MiscellaneousRules::kFirstLineEdit + n, m_astrLine[static_cast<size_t>(n)]);
}

bool CVyrUserDisplayMsgsDlg::OnInitDialog()
{
    // Loaded before the base call, so that the lines are in place when the edits are first filled.
    m_astrLine = m_astrLoaded = MiscellaneousRules::LoadLines(m_record);
    CDialog::OnInitDialog();
    for (int n = 0; n < MiscellaneousRules::kLines; ++n)
        LimitEditText(GetDlgItem(MiscellaneousRules::kFirstLineEdit + n), MiscellaneousRules::kVyrTypedChars);
    return true;
}

void CVyrUserDisplayMsgsDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // The record takes the lines as shown, also when none changed.
    MiscellaneousRules::StoreLines(m_record, m_astrLine, MiscellaneousRules::kVyrTypedChars);
    m_bOk = true;
    CDialog::OnOK();
}

int CVyrUserDisplayMsgsDlg::DoModal()
{
    // Cleared on each run, so a Cancel after an earlier OK on the same object does not count as
    // OK.
    m_bOk = false;
    const int nResult = CDialog::DoModal();
    return MiscellaneousRules::MessagesResult(nResult == IDOK && m_bOk, m_astrLine, m_astrLoaded);
}
} // namespace vyr
