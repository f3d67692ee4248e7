#pragma once

#include "platform/ui/Profile.h"

// The program's profile entries of the main window and start-up (section "Quorel").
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
} // namespace ProfileKeys
