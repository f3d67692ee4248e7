#pragma once

#include "SettingsPage.h"

// The "Programmable I/O" page (template 174): no values of its own; "Display/Edit Programmable Inputs Map" opens
// the inputs map editor and "Display/Edit Programmable Outputs Map" the outputs map editor of the relay's layout
// (with the pickup and dropout timers from firmware 5.2 on the later models without the special firmware). An
// editor that ends with OK and a change marks the page edited. The page's data state covers both maps.
class CProgrammableIOPage : public CSettingsPage
{
public:
    static constexpr int kInputsButton = 1466;
    static constexpr int kOutputsButton = 1467;

    explicit CProgrammableIOPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void RunEditor(int nButton);
};
