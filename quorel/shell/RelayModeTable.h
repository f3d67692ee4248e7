#pragma once

#include "resources/quorel/Resource.h"

// The relay-mode codes of CQuorelDoc::SetRelayMode: which family the document serves, which plug-in serves
// it, and which main menu is shown.
enum ERelayMode : int
{
    kRelayModeVyr6100 = 0, // VYR: the VYR6100 and new VYR files
    kRelayModeVyr = 1,     // VYR: files of the other VYR models
    kRelayModeKzr6100 = 2,
    kRelayModeKzr6100X = 3,
    kRelayModeKzr4300X = 4,
    kRelayModeLmoxAscii = 5,
    kRelayModeLmoxModbus = 6,
};

enum class ERelayFamily
{
    Kzr,
    Vyr,
    Lmox,
};

// One relay-mode code: its family, the plug-in file and creation export that serve it (none for KZR) and its
// menu.
struct CRelayModeRow
{
    int m_nCode;
    ERelayFamily m_eFamily;
    const char* m_pszPlugIn; // the system's file name; null for KZR
    const char* m_pszExport;
    int m_nMenu;
};

inline constexpr CRelayModeRow kRelayModeTable[] = {
    {kRelayModeVyr6100, ERelayFamily::Vyr, "Vyrpad.dll", "CreateVYRMode", IDR_VYRMENU},
    {kRelayModeVyr, ERelayFamily::Vyr, "Vyrpad.dll", "CreateVYRMode", IDR_VYRMENU},
    {kRelayModeKzr6100, ERelayFamily::Kzr, nullptr, nullptr, IDR_MAINFRAME},
    {kRelayModeKzr6100X, ERelayFamily::Kzr, nullptr, nullptr, IDR_MAINFRAME},
    {kRelayModeKzr4300X, ERelayFamily::Kzr, nullptr, nullptr, IDR_MAINFRAME},
    {kRelayModeLmoxAscii, ERelayFamily::Lmox, "Lmoxpad.dll", "CreateLMOXMode", IDR_LMOXMENU},
    {kRelayModeLmoxModbus, ERelayFamily::Lmox, "Lmoxpad.dll", "CreateLMOXMode", IDR_LMOXMENU},
};

// The row of a relay-mode code, or null for a code outside 0 to 6.
constexpr const CRelayModeRow* FindRelayMode(int nCode)
{
    for (const CRelayModeRow& row : kRelayModeTable)
        if (row.m_nCode == nCode)
            return &row;
    return nullptr;
}
