#pragma once

#include "SettingsPage.h"

#include <array>
#include <string>

// The "FLI Index && User Names" page (dialog 212): for each of the relay's forced logical inputs FLI1 to FLI32
// the logical-input function it drives (chosen in the logical-input chooser) and its user name (typed, up to the
// relay's 8 characters). Every edit goes straight into the document's forced-logical-input record; the sheet
// moves that record to and from the relay and settings files.
class CFLIIndexNamesPage : public CSettingsPage
{
public:
    explicit CFLIIndexNamesPage(CQuorelDoc& doc);

    bool OnSetActive() override;
    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

    void OnChangeUserName(int nRow);

private:
    // The texts of the name edits, row 1 first.
    std::array<std::string, 32> m_astrName;
    // While the page writes its own edits, their change notifications are not a user's edit.
    bool m_bFilling = false;
};
