#pragma once

#include "FileCompatibility.h"
#include "InitSettingsSelection.h"
#include "SettingsTabs.h"

#include <string>
#include <vector>

// Which streams of a KZR settings file the settings sheet's Save File and Read File move: the first page's
// ticks choose the groups while it is the active page, else the active page moves its own group.

// The sheet as a file operation sees it.
struct CSheetFileState
{
    ESettingsPage m_nActivePage = kPageInitSettings;
    CInitSettingsSelection m_selection;                // the first page's ticks
    std::array<int, kSettingsTabCount> m_anTabState{}; // the document's page states
    bool m_bUcaOption = false;
    bool m_bDnpOption = false;
    bool m_bDfrCapture = false; // the sheet holds the digital fault recorder in place of the waveform capture
};

// A page read from a file: its streams, in order (the programmable I/O page has two).
struct CPageRead
{
    ESettingsPage m_nPage;
    std::vector<std::string> m_astrStreams;
};

// The group a page stands for in the compatibility rules (-1: none) and the permission a read of it needs (-1:
// none). The fault recorder and UCA pages need the permission of the group they share but name none.
int AffectedGroupOf(ESettingsPage nPage);
int PermissionOf(ESettingsPage nPage);

// The groups the user is about to move: the ticked ones from the first page, else the active page's.
CCompatGroups AffectedGroups(const CSheetFileState& sheet);

// The streams a save writes, in order, each once.
std::vector<std::string> StreamsToSave(const CSheetFileState& sheet);

// The pages a read takes, in order, with the permissions the compatibility check left. Each marks its own page
// (both ULI/ULO pages read "ULIO Settings").
std::vector<CPageRead> PagesToRead(const CSheetFileState& sheet, const CCompatGroups& allowed);
