#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
class CUserLogicalIO;

// The "ULI/ULO Configuration" page (template 207): nine rows ULI k / ULO k with their user names, and between them
// the pair's connection field, which a click switches between "CONNECTION" and "NO CONNECTION" (bit k-1 of the
// configuration word). Its Download sends the configuration word and the ULI names, its Upload reads the ULI
// names, the ULO names and the word; each succeeds only when both of its calls did.
class CVyrULIULOConfPage : public CBasePropertyPage
{
public:
    // pUserLogicalIO: the sheet's record, shared with the ULO Names and FLI pages (not owned).
    CVyrULIULOConfPage(CSettingsManager& manager, CUserLogicalIO* pUserLogicalIO);

    bool OnSetActive() override;
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // Shows where the data came from, the names and the connections again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    CUserLogicalIO* m_pUserLogicalIO;
};
} // namespace vyr
