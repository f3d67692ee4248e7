#pragma once

#include "SettingsPage.h"

#include "quorel/settings/model/GroupPageButtons.h"

#include <QPoint>

#include <array>
#include <optional>

// A settings-group page ("Primary", "Alternate 1", "Alternate 2"): no values of its own, a button per
// protection-element dialog that opens the dialog on the page's group of the document. The buttons the relay is
// offered and their places follow GroupButtonStates; a dialog that changed the group makes the page report the
// edit (state 21, the document modified, the pencil on the tab). The focus goes back to the clicked button.
class CGroupPage : public CSettingsPage
{
public:
    // nPage: kPagePrimary, kPageAlternate1 or kPageAlternate2.
    CGroupPage(CQuorelDoc& doc, ESettingsPage nPage);

    // The file line and the buttons, from the document.
    void UpdateDisplay() override;
    // The control id of a button on this page.
    int ButtonId(EGroupButton nButton) const;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    // Opens a button's dialog on the page's group; true when it changed the group.
    bool OpenElementDialog(EGroupButton nButton);

    int m_nGroup; // 0 primary, 1 alternate 1, 2 alternate 2
    // Where the template put each button, before a stacked layout moved it.
    std::array<std::optional<QPoint>, kGroupButtonCount> m_aTemplatePlace;
};
