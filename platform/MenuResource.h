#pragma once

#include "Export.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One item of a menu resource: a command (its id and text), a separator, or a pop-up that holds items of its
// own. A whole menu resource is the pop-up of its top-level items. Texts keep the system's '&' mnemonics.
struct CMenuItem
{
    enum EKind
    {
        kCommand,
        kSeparator,
        kPopup,
    };

    EKind m_eKind = kPopup;
    int m_nID = 0;
    std::string m_strText;
    bool m_bGrayed = false;  // shown disabled until an update handler says otherwise; a grayed pop-up still opens
    bool m_bChecked = false; // shown with a check mark until an update handler says otherwise
    std::vector<CMenuItem> m_items;

    bool IsPopup() const { return m_eKind == kPopup; }
};

// An accelerator: a key, written as the window system names it ("Ctrl+S", "F1", "Shift+F1"), and its command.
struct CAccelerator
{
    std::string m_strKey;
    int m_nID = 0;
};

// The position of the first item of menu whose text equals text exactly (case-sensitive), or -1.
QUOREL_EXPORT int FindSubMenu(const CMenuItem& menu, const std::string& text);
// The first command item with nID in menu or its pop-ups (depth first, in menu order), or nullptr.
QUOREL_EXPORT CMenuItem* FindMenuCommand(CMenuItem& menu, int nID);
QUOREL_EXPORT const CMenuItem* FindMenuCommand(const CMenuItem& menu, int nID);
// Gives command nID (found as FindMenuCommand does) a new text; its id and state stay. False when not found.
QUOREL_EXPORT bool SetMenuCommandText(CMenuItem& menu, int nID, const std::string& text);

// The menus and accelerator tables of a deliverable, read from its menu script:
//
//     MENU 128                                   a menu resource and its id
//         POPUP "&File"                          a pop-up, up to its END
//             MENUITEM "&New Session", 32810     a command: text and id; GRAYED and CHECKED may follow
//             MENUITEM SEPARATOR
//         END
//     END
//     ACCELERATORS 128                           an accelerator table and its id
//         "Ctrl+S", 57603                        a key and its command
//     END
//
// Texts are in double quotes; \" \\ and \t stand for a quote, a backslash and a tab. Commas between the parts
// are optional; '#' starts a comment that runs to the end of the line.
struct QUOREL_EXPORT CMenuScript
{
    std::map<int, CMenuItem> m_menus;
    std::map<int, std::vector<CAccelerator>> m_accelerators;

    // Reads script into the tables. All or nothing: on a fault (an unknown word, a missing END, a number that is
    // not one, an id given twice) the tables are left as they were, false is returned and pError (when given)
    // names the line and the fault.
    bool Parse(std::string_view script, std::string* pError = nullptr);
};
