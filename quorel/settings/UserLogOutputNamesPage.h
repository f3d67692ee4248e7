#pragma once

#include "SettingsPage.h"

// The "ULO Names" page (template 202): one box per user logical output name (at most 8 characters), each change
// stored at once in the document's CUserLogicalIO. Filling the boxes on a refresh is no edit.
class CUserLogOutputNamesPage : public CSettingsPage
{
public:
    explicit CUserLogOutputNamesPage(CQuorelDoc& doc);

    void UpdateDisplay() override;
    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void OnChangeName(int nPair);

    bool m_bFilling = false; // the page writes the names into the boxes
};
