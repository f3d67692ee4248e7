#pragma once

#include <array>
#include <functional>
#include <string>

// The buttons of the settings-group pages ("Primary", "Alternate 1", "Alternate 2"): one button per
// protection-element dialog, each opening that dialog on the page's group. Which buttons a relay is offered, and
// where they stand for the KZR4300X family, follows from the relay: these rules decide, the pages show them.

// The element dialogs a group page opens.
enum EElementDialog : int
{
    kDlgOvercurrent, // 161
    kDlgVoltage,     // 165: 27, 59, 59G, 47
    kDlgVoltageAlt,  // 277: 27 alone (relay types 6 to 8)
    kDlgRecloser,    // 162
    kDlgDirectional, // 158
    kDlgFrequency,   // 160
    kDlgSyncCheck,   // 164
    kDlgDistance,    // 286
    kElementDialogCount,
};

enum EGroupButton : int
{
    kButtonOvercurrent,
    kButtonVoltage,
    kButtonRecloser,
    kButtonDirectional,
    kButtonFrequency,
    kButtonSyncCheck,
    kButtonDistance,
    kGroupButtonCount,
};

// The three group pages, in the order of the document's groups.
inline constexpr int kGroupPages = 3;

// One button: its text, its control id on each group page and its place in the template (dialog units).
struct CGroupButtonRow
{
    EGroupButton m_nButton;
    const char* m_szText;
    std::array<int, kGroupPages> m_anID; // Primary, Alternate 1, Alternate 2
    int m_x;
    int m_y;
};
// 72 dialog units across, so that "&Synchronism Check" is not cut in the fonts of this desktop.
inline constexpr int kGroupButtonWidth = 72, kGroupButtonHeight = 14;
const std::array<CGroupButtonRow, kGroupButtonCount>& GroupButtonRows();
// The button with control id nID on group page nGroup (0 to 2), or kGroupButtonCount.
EGroupButton GroupButtonOfId(int nGroup, int nID);

// What decides the buttons: the document's relay facts.
struct CGroupPageRelay
{
    std::string m_strCatalog;
    int m_nRelayType = 1;
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
};

// The dialog a button opens: Voltage opens the 27-only dialog on the KZR4300X family (relay types 6 to 8).
EElementDialog DialogOfButton(EGroupButton nButton, int nRelayType);
// The KZR4300X family shows Overcurrent, Voltage and Recloser alone, stacked in one column.
bool IsStackedLayout(int nRelayType);

struct CGroupButtonState
{
    bool m_bVisible = true;
    bool m_bEnabled = true;
    int m_nStackRow = -1; // stacked layout: the button's row in the column (0 to 2); -1 at its template place
};
// Every button's state. Synchronism Check needs the catalog's synchronism-check option (character 3 'C') and
// firmware 1.949 to 2.01 or from 3.05; Distance firmware 5.0 on a later model without the special firmware. A
// button whose dialog is not connected (connected() false) stays disabled: it opens nothing.
std::array<CGroupButtonState, kGroupButtonCount>
GroupButtonStates(const CGroupPageRelay& relay, const std::function<bool(EElementDialog)>& connected);

// The place of a stacked button in pixels, from the pixel size (w x h) of the Overcurrent button: 3.2 widths
// across and 4.5, 6.5 or 8.5 heights down, each truncated.
struct CButtonPlace
{
    int m_x;
    int m_y;
};
CButtonPlace StackedButtonPlace(int nStackRow, int w, int h);
