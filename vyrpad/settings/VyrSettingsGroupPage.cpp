/*
 * Gives the three group tabs their common behaviour: one button index ties together a control ID
 * in m_row, a caption and an element dialog. OnCommand turns a clicked ID into the index, the
 * matching dialog runs over the group, and its values are copied back after OK with a change.
 * Which buttons work depends on the relay model and is settled on initialization and again at each
 * activation. Transfers go through the manager by tab number.
 */
#include "VyrSettingsGroupPage.h"

#include "SettingsManager.h"
#include "VyrAlternate1Page.h"
#include "VyrAlternate2Page.h"
#include "VyrPrimaryPage.h"
#include "vyrpad/elements/VyrDifferentialDlg.h"
#include "vyrpad/elements/VyrGroundOvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding1OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding2OvercurrentDlg.h"
#include "vyrpad/elements/VyrWinding3OvercurrentDlg.h"

#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
namespace
{
// The order must stay that of the button indices: entry n captions the control
// m_row.m_anButton[n], and MakeElementDlg chooses the dialog by the same n.
constexpr const char* kButtonTexts[kElementButtons] = {"Differential", "Winding 1 Overcurrents",
                                                       "Winding 2 Overcurrents", "Winding 3 Overcurrents",
                                                       "Ground Overcurrents"};
} // namespace

// m_row is a reference, so the row that GroupPageRow returns must outlive the page.
CVyrSettingsGroupPage::CVyrSettingsGroupPage(CSettingsManager& manager, int nTab, CVyrSettings* pGroup)
    : CBasePropertyPage(manager, nTab), m_pGroup(pGroup), m_row(GroupPageRow(nTab))
{
}

void CVyrSettingsGroupPage::BuildTemplate(CDialogTemplate& t)
{
    // The group pages' templates are 490 x 190 units.
    t.Caption(SheetPageRow(GetTab()).m_szCaption).DialogSize(490, 190);
    t.Row().Stretch();
    t.BeginGroup(IDC_STATIC, "");
    for (int nButton = 0; nButton < kElementButtons; ++nButton)
        t.Row()
            .Stretch()
            .Button(m_row.m_anButton[static_cast<size_t>(nButton)], kButtonTexts[nButton], BS_PUSHBUTTON | WS_TABSTOP)
            .Size(110, 16)
            .Stretch();
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrSettingsGroupPage::OnInitDialog()
{
    const bool bResult = CBasePropertyPage::OnInitDialog();
    DisableThreeWindingButtons();
    return bResult;
}

bool CVyrSettingsGroupPage::OnSetActive()
{
    // The relay may have changed since the page was made (a relay connected after a file was read).
    DisableThreeWindingButtons();
    return CBasePropertyPage::OnSetActive();
}

void CVyrSettingsGroupPage::DisableThreeWindingButtons()
{
    const int nModel = m_manager.State().GetModelCode();
    // EnableDlgItem is called with either answer, so a button disabled for one model is enabled
    // again once the state holds a model that has it.
    for (int nButton : {kButtonWinding3, kButtonGround})
        EnableDlgItem(m_row.m_anButton[static_cast<size_t>(nButton)], IsElementButtonEnabled(nButton, nModel));
}

bool CVyrSettingsGroupPage::OnCommand(int nID, int nCode)
{
    // A negative index means the ID is none of the row's buttons; such commands, and notifications
    // other than a click, go to the base class.
    const int nButton = ElementButtonOf(m_row, nID);
    if (nCode == BN_CLICKED && nButton >= 0)
        return OnElementButton(nButton), true;
    return CBasePropertyPage::OnCommand(nID, nCode);
}

std::unique_ptr<CVyrElementDlg> CVyrSettingsGroupPage::MakeElementDlg(int nButton)
{
    switch (nButton)
    {
    case kButtonDifferential:
        // This dialog alone is also told whether the relay has three windings; the others need
        // just the group.
        return std::make_unique<CVyrDifferentialDlg>(m_pGroup, m_manager.State().HasThreeWindings(), this);
    case kButtonWinding1:
        return std::make_unique<CVyrWinding1OvercurrentDlg>(m_pGroup, this);
    case kButtonWinding2:
        return std::make_unique<CVyrWinding2OvercurrentDlg>(m_pGroup, this);
    case kButtonWinding3:
        return std::make_unique<CVyrWinding3OvercurrentDlg>(m_pGroup, this);
    case kButtonGround:
        return std::make_unique<CVyrGroundOvercurrentDlg>(m_pGroup, this);
    default:
        return nullptr;
    }
}

void CVyrSettingsGroupPage::OnElementButton(int nButton)
{
    CResourceSwitch resources;
    std::unique_ptr<CVyrElementDlg> dlg = MakeElementDlg(nButton);
    // An index without a dialog ends here, before the group, the modified mark or the focus is
    // touched.
    if (!dlg)
        return;
    if (dlg->DoModal() == IDOK && dlg->m_nModified)
    {
        // The dialog object outlives its window, so the edited values can still be taken from it
        // here.
        dlg->CopyValuesTo(*m_pGroup);
        SetPageModified(true);
    }
    GotoDlgCtrl(m_row.m_anButton[static_cast<size_t>(nButton)]);
}

int CVyrSettingsGroupPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                           bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrSettingsGroupPage::UploadFromRelay(bool bSinglePage)
{
    // A failed read returns before OnPageUploaded, so the manager is told only of uploads that
    // succeeded.
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    // The relay's status word names its active group.
    m_manager.OnPageUploaded(GetTab());
    return 1;
}

std::unique_ptr<CBasePropertyPage> MakeSettingsGroupPage(CSettingsManager& manager, int nTab)
{
    // The page keeps this pointer into the manager's records, so the records must outlive the
    // page.
    CVyrSettings* pGroup = &manager.Model().Records().Group(nTab);
    switch (nTab)
    {
    case kTabPrimary:
        return std::make_unique<CVyrPrimaryPage>(manager, pGroup);
    case kTabAlternate1:
        return std::make_unique<CVyrAlternate1Page>(manager, pGroup);
    case kTabAlternate2:
        return std::make_unique<CVyrAlternate2Page>(manager, pGroup);
    default:
        return nullptr;
    }
}
} // namespace vyr
