#pragma once

#include "BasePropertyPage.h"

#include <string>

class CGlobRegMapping;

namespace vyr
{
// The "Global Register Mapping" page (template 209): how many global registers the relay transmits (a value field
// that opens the value entry dialog) and the 32 source registers (the register list, "Set Global Registers"). The
// security mask it sends is set on the Miscellaneous page; its own "Set Security Mask" button is never shown.
class CVyrGlobalRegisterPage : public CBasePropertyPage
{
public:
    // pMapping: the sheet's record (not owned).
    CVyrGlobalRegisterPage(CSettingsManager& manager, CGlobRegMapping* pMapping);

    bool OnSetActive() override;
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

    // Shows where the data came from and the number of globals again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnGlobalsToTransmit();
    void OnSetGlobalRegisters();

    CGlobRegMapping* m_pMapping;
};
} // namespace vyr
