#pragma once

// The style bits and notification codes of dialog controls, with the numbers the system's templates and
// handlers use. A style is read by the kind of control it is given to (SS_RIGHT and ES_RIGHT share a bit).

// Any control. WS_GROUP starts a group: radio buttons up to the next control with it are exclusive.
inline constexpr unsigned WS_TABSTOP = 0x00010000;
inline constexpr unsigned WS_GROUP = 0x00020000;
inline constexpr unsigned WS_DISABLED = 0x08000000;

inline constexpr int IDC_STATIC = -1; // the id of controls that nothing addresses

// Static texts and frames.
inline constexpr unsigned SS_LEFT = 0x0;
inline constexpr unsigned SS_CENTER = 0x1;
inline constexpr unsigned SS_RIGHT = 0x2;
inline constexpr unsigned SS_BLACKFRAME = 0x7;
inline constexpr unsigned SS_GRAYFRAME = 0x8;
inline constexpr unsigned SS_LEFTNOWORDWRAP = 0xC;
inline constexpr unsigned SS_ETCHEDFRAME = 0x12;
inline constexpr unsigned SS_TYPEMASK = 0x1F;
inline constexpr unsigned SS_NOPREFIX = 0x80; // '&' is shown as it is, not as a mnemonic
inline constexpr unsigned SS_NOTIFY = 0x100;  // clicks reach the dialog as STN_CLICKED and STN_DBLCLK
inline constexpr unsigned SS_SUNKEN = 0x1000; // a sunken edge (the system's value fields)

// Edit boxes.
inline constexpr unsigned ES_LEFT = 0x0;
inline constexpr unsigned ES_CENTER = 0x1;
inline constexpr unsigned ES_RIGHT = 0x2;
inline constexpr unsigned ES_MULTILINE = 0x4;
inline constexpr unsigned ES_UPPERCASE = 0x8;
inline constexpr unsigned ES_LOWERCASE = 0x10;
inline constexpr unsigned ES_PASSWORD = 0x20;
inline constexpr unsigned ES_AUTOVSCROLL = 0x40;
inline constexpr unsigned ES_AUTOHSCROLL = 0x80;
inline constexpr unsigned ES_READONLY = 0x800;
inline constexpr unsigned ES_WANTRETURN = 0x1000;
inline constexpr unsigned ES_NUMBER = 0x2000; // digits only

// Buttons, check boxes, radio buttons.
inline constexpr unsigned BS_PUSHBUTTON = 0x0;
inline constexpr unsigned BS_DEFPUSHBUTTON = 0x1; // the button that Enter presses
inline constexpr unsigned BS_CHECKBOX = 0x2;
inline constexpr unsigned BS_AUTOCHECKBOX = 0x3;
inline constexpr unsigned BS_RADIOBUTTON = 0x4;
inline constexpr unsigned BS_3STATE = 0x5;
inline constexpr unsigned BS_AUTO3STATE = 0x6;
inline constexpr unsigned BS_AUTORADIOBUTTON = 0x9;
inline constexpr unsigned BS_TYPEMASK = 0xF;
inline constexpr unsigned BS_LEFTTEXT = 0x20;
inline constexpr unsigned BS_PUSHLIKE = 0x1000; // a check box drawn as a push button that stays down
inline constexpr unsigned BS_MULTILINE = 0x2000;

// Combo boxes.
inline constexpr unsigned CBS_SIMPLE = 0x1;
inline constexpr unsigned CBS_DROPDOWN = 0x2;     // an edit box with a list
inline constexpr unsigned CBS_DROPDOWNLIST = 0x3; // a choice from the list only
inline constexpr unsigned CBS_TYPEMASK = 0x3;
inline constexpr unsigned CBS_SORT = 0x100;
inline constexpr unsigned CBS_UPPERCASE = 0x2000;

// List boxes.
inline constexpr unsigned LBS_NOTIFY = 0x1;
inline constexpr unsigned LBS_SORT = 0x2;
inline constexpr unsigned LBS_MULTIPLESEL = 0x8;
inline constexpr unsigned LBS_EXTENDEDSEL = 0x800;
inline constexpr unsigned LBS_NOSEL = 0x4000;

// Spin (up-down) controls.
inline constexpr unsigned UDS_WRAP = 0x1;
inline constexpr unsigned UDS_SETBUDDYINT = 0x2; // the buddy edit box shows the position
inline constexpr unsigned UDS_AUTOBUDDY = 0x10;  // the control before it in the template is its buddy
inline constexpr unsigned UDS_ARROWKEYS = 0x20;
inline constexpr unsigned UDS_HORZ = 0x40;

// Progress bars.
inline constexpr unsigned PBS_SMOOTH = 0x1;

// Check states.
enum ECheckState : int
{
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
    BST_INDETERMINATE = 2,
};

// Notification codes a control sends to its dialog with its id.
enum ENotifyCode : int
{
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    STN_CLICKED = 0,
    STN_DBLCLK = 1,
    EN_SETFOCUS = 0x100,
    EN_KILLFOCUS = 0x200,
    EN_CHANGE = 0x300, // also when the program sets the text, as the system's edit boxes report it
    CBN_SELCHANGE = 1,
    CBN_EDITCHANGE = 5,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    UDN_DELTAPOS = -722, // a spin step, with its position and delta (CNotify); may be refused
};
