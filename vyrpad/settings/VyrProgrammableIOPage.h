#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
class CVyrPgmInputs;
class CVyrPgmOutputs;

// The "Programmable I/O" page (template 174): opens the programmable inputs map on the sheet's CVyrPgmInputs and the
// programmable outputs map on the mode object's CVyrPgmOutputs (neither owned), and moves both to and from the
// relay as one page (the element numbers converted between the program's and the relay's numbering). A map that
// ends with OK after a change marks the page modified.
class CVyrProgrammableIOPage : public CBasePropertyPage
{
public:
    CVyrProgrammableIOPage(CSettingsManager& manager, CVyrPgmInputs* pInputs, CVyrPgmOutputs* pOutputs);

    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    int UploadFromRelay(bool bSinglePage) override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnInputsMap();
    void OnOutputsMap();

    CVyrPgmInputs* m_pInputs;
    CVyrPgmOutputs* m_pOutputs;
};
} // namespace vyr
