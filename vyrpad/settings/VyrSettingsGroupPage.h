#pragma once

#include "BasePropertyPage.h"

#include "vyrpad/settings/model/VyrGroupPageRules.h"

#include <memory>

namespace vyr
{
class CVyrElementDlg;
class CVyrSettings;

// A settings group page of the VYR settings sheet (Primary, Alternate 1, Alternate 2): five buttons that open
// the element dialogs over the page's group, and the group's transfers to and from the relay. The Winding 3 and
// Ground buttons work only on three-winding relays. An element dialog that ended with OK after a change puts its
// values into the group and marks the page modified; Cancel, or OK without a change, leaves the page as it was.
class CVyrSettingsGroupPage : public CBasePropertyPage
{
public:
    // nTab: kTabPrimary, kTabAlternate1 or kTabAlternate2; pGroup: that tab's group, owned by the sheet.
    CVyrSettingsGroupPage(CSettingsManager& manager, int nTab, CVyrSettings* pGroup);

    // Sends the group with the relay password; the new password and bSinglePage are not used.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the group; on success the relay's status names the active group and the group tabs are starred anew.
    int UploadFromRelay(bool bSinglePage) override;
    bool OnSetActive() override;

    // Runs the element dialog of a button (EElementButton) over the group.
    void OnElementButton(int nButton);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    // Disables "Winding 3 Overcurrents" and "Ground Overcurrents" unless the relay has three windings.
    void DisableThreeWindingButtons();
    std::unique_ptr<CVyrElementDlg> MakeElementDlg(int nButton);

    CVyrSettings* m_pGroup;
    const CGroupPageRow& m_row;
};

// The page of a group tab, or nothing for another tab.
std::unique_ptr<CBasePropertyPage> MakeSettingsGroupPage(CSettingsManager& manager, int nTab);
} // namespace vyr
