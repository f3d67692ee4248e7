#pragma once

#include "SettingsPage.h"

// The "Breaker Fail" page (template 106): the breaker-failure unit switched on and off by a click on its text,
// the pickup and dropout delays and the level detector pickups edited through the value editor, and the starter
// boxes of the two timers. It edits the document's CBftData in place; every accepted click is an edit.
class CBreakerFailPage : public CSettingsPage
{
public:
    explicit CBreakerFailPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;
};
