#pragma once

#include "platform/ProfileKey.h"

// The program's profile entries, read and written through CProfile::App().
namespace ProfileKeys
{
// 1 maximised, 2 minimised, 3 normal at the rectangle below; anything else shows the window maximised.
inline constexpr CProfileInt kMinMax{"Quorel", "MinMax", 0};
// The window's rectangle in screen coordinates, kept while it is neither maximised nor minimised.
inline constexpr CProfileInt kLeft{"Quorel", "Left", 0};
inline constexpr CProfileInt kTop{"Quorel", "Top", 0};
inline constexpr CProfileInt kRight{"Quorel", "Right", 0};
inline constexpr CProfileInt kBottom{"Quorel", "Bottom", 0};
// The settings sheet's last page; reset to 0 when the program closes.
inline constexpr CProfileInt kSettingsPage{"Quorel", "SettingsPage", 0};
// The modem initialisation string sent before every dial; an empty text sends none.
inline constexpr CProfileString kModemInitialString{"Quorel", "ModemInitialString", "AT&D0&K0q0&S0E1V1X4"};
// The UCA authentication value configured for this installation: a secret, never shown or logged. The default
// is a text no profile entry can hold, so that an entry set to an empty text still counts as configured.
inline constexpr CProfileString kUcaAuthentication{"Quorel", "UCA Authentication", "\x01"};
// The most recently used settings files: entries "File1" (the newest) to "FileN" of this section, empty texts
// when unused.
inline constexpr const char* kRecentFileSection = "Recent File List";
// The device each port name "COMn" opens: entries "COM1" to "COM256" of this section, each an absolute device
// path ("COM1=/dev/ttyUSB0"); a port without an entry opens /dev/ttyS(n-1).
inline constexpr const char* kPortDeviceSection = "Port Devices";

// The installation's machine-wide values (system scope, company "Norvale", application "Norvale Applications"):
// the programs folder is "New User Dir" joined with "Program Folder Name"; each value sits in a section of its
// own name.
inline constexpr const char* kInstallCompany = "Norvale";
inline constexpr const char* kInstallApplication = "Norvale Applications";
inline constexpr const char* kNewUserDir = "New User Dir";
inline constexpr const char* kProgramFolderName = "Program Folder Name";
// The link settings the fault-point program reads when it starts.
inline constexpr const char* kSiblingSettingsSection = "Settings";
} // namespace ProfileKeys
