#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
class CVyrFli;

// The "FLI Index && User Names" page (template 212): for each of the 32 forced logical inputs FLI1 to FLI32 the
// logical input element it forces (a click opens the logical-input chooser) and its user name (typed, up to the
// relay's 8 characters). Edits go straight into the sheet's record. Its Download sends the indexes, the user names
// and the ULI names the FLI entries give; its Upload reads all three and gives the FLI entries that force a ULI the
// ULI's name (model/VyrFliRules.h).
class CVyrFLIIndexNamesPage : public CBasePropertyPage
{
public:
    // pFli: the sheet's record (not owned). The ULI names travel through the sheet's record transfers.
    CVyrFLIIndexNamesPage(CSettingsManager& manager, CVyrFli* pFli);

    bool OnSetActive() override;
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // Shows where the data came from, the elements and the names again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnChangeUserName(int nRow);
    void ChooseElement(int nRow);

    CVyrFli* m_pFli;
    // While the page writes its own edits, their change notifications are not a user's edit.
    bool m_bFilling = false;
};
} // namespace vyr
