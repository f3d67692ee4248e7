#pragma once

#include "BasePropertyPage.h"

#include <array>
#include <string>

namespace vyr
{
class CUserLogicalIO;

// The "ULO Names" page (template 202): the user names of ULO1 to ULO9, one edit each (8 characters). A typed name
// goes into the sheet's record at once, so the ULI/ULO Configuration page shows it at its next activation. Its
// Download sends the names with the configuration word, its Upload reads both.
class CVyrUserLogOutputNamesPage : public CBasePropertyPage
{
public:
    // pUserLogicalIO: the sheet's record, shared with the ULI/ULO Configuration and FLI pages (not owned).
    CVyrUserLogOutputNamesPage(CSettingsManager& manager, CUserLogicalIO* pUserLogicalIO);

    bool OnSetActive() override;
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // Shows where the data came from and the nine names again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    // The edits' texts into the record's names.
    void StoreNames();

    CUserLogicalIO* m_pUserLogicalIO;
    bool m_bFilling = false;
};
} // namespace vyr
