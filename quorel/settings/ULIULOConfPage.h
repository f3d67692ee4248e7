#pragma once

#include "SettingsPage.h"

// The "ULI/ULO Configuration" page (template 207): the sixteen user logical input/output pairs by their names,
// each with its connection text; a click on that text switches the pair between connected and not
// connected, one bit of the configuration word of the document's CUserLogicalIO. The names are only shown.
class CULIULOConfPage : public CSettingsPage
{
public:
    explicit CULIULOConfPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
};
