#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

namespace vyr
{
class CSettingsManager;

// The relay state's file path of a page (CVyrRelayState::EPageFile), or -1 for the first page.
int PageFileOfTab(int nTab);

// A page of the VYR settings sheet: its tab index, its two transfers and its edit report. Where its data came from
// is the sheet's page state, never the page's: in state 22 the page shows "Data from a File: " and the file's path.
class CBasePropertyPage : public CPropertyPage
{
public:
    CBasePropertyPage(CSettingsManager& manager, int nTab);

    int GetTab() const { return m_nTab; }

    // Sends the page's record with the relay password (and the new relay password when the user asked for a
    // change, else empty); bSinglePage is false in a batch from the first page. Non-zero when sent. The base
    // moves nothing and fails.
    virtual int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage);
    // Reads the page's record and refreshes the page; non-zero when read. The base fails.
    virtual int UploadFromRelay(bool bSinglePage);
    // The user changed the page's data: the sheet marks the page modified (21) and enables or disables its buttons.
    virtual void SetPageModified(bool bEnableButtons);

    bool OnSetActive() override;
    // Shows the file row while the page's data is from a file (state 22), naming the page's file, or the file the
    // program opened when the page has none yet.
    void ShowFileSource();

protected:
    // A page over a template of its own that has no tab of the sheet (nTab -1).
    CBasePropertyPage(CSettingsManager& manager, int nTab, int nTemplate);

    void BuildTemplate(CDialogTemplate& t) override;
    // The row "Data from a File: " and the path, under the page's own controls.
    void AddFileSourceRow(CDialogTemplate& t);

    CSettingsManager& m_manager;

private:
    int m_nTab;
};
} // namespace vyr
