#pragma once

#include "BasePropertyPage.h"

#include "vyrpad/shell/SettingRangeTable.h"

namespace vyr
{
class CVyrConfig;

// The "Configuration" page (template 137): the 32 values of the sheet's CVyrConfig (CT and VT ratios, transformer
// and CT connections, phase compensation, alternate groups, trip failure, display and metering modes, the unit
// name and the test password) as clickable fields. A click opens the value dialog in its choice or numeric form,
// or the Enter String dialog for the unit name and the new test password, and stores the result in the record.
// Fields the relay's model lacks are disabled. The stored test password is never shown.
class CVyrConfigPage : public CBasePropertyPage
{
public:
    // pConfig: the sheet's record (not owned).
    CVyrConfigPage(CSettingsManager& manager, CVyrConfig* pConfig);

    bool OnSetActive() override;
    // Shows where the data came from, every value and which fields the relay's model leaves enabled.
    void RefreshDisplay();

    // Sends the record with the model code, the password and a new relay password when one is given; the unit
    // name then is the relay's.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the record; on success the unit name and the active group are the relay's, and a single page shows it.
    int UploadFromRelay(bool bSinglePage) override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnValueClick(int nID);
    int ModelCode() const;
    void StoreModelCode();

    CVyrConfig* m_pConfig;
    CSettingRangeTable m_ranges;
};
} // namespace vyr
