#pragma once

#include "quorel/shell/DataState.h"

#include <array>
#include <string>
#include <vector>

// The pages of the KZR settings sheet, in the order the sheet declares them.
enum ESettingsPage : int
{
    kPageInitSettings,
    kPagePrimary,
    kPageAlternate1,
    kPageAlternate2,
    kPageConfiguration,
    kPageCounters,
    kPageProgrammableIO,
    kPageFliIndexNames,
    kPageUloNames,
    kPageUliUloConfig,
    kPageMasterTrip,
    kPageBreakerFail,
    kPageGlobalRegisters,
    kPageMiscellaneous,
    kPageAlarm,
    kPageCommunication,
    kPageUcaCommunication,
    kPageDfrCapture,
    kPageWaveformCapture,
    kPageUserDefRegs,
    kPagePqm,
    kPageDnpParameters,
    kSettingsPageCount,
};

// One page of the settings sheet: its tab title (the page's caption), its dialog template, the selection box
// that puts its group into a multi-group transfer on the first page (0: none) and the document's page state of
// its group (-1: none).
struct CSettingsPageRow
{
    ESettingsPage m_nPage;
    const char* m_szTitle;
    int m_nTemplate;
    int m_nSelectionBox;
    int m_nState; // ESettingsTab
    // The document's file-name text (CQuorelDoc::m_astrPath) naming the file the group was read from; the first
    // page's is the settings file opened or saved last. Communications and UCA share one, so do the two
    // capture pages.
    int m_nFileSlot;
};

// Every page, in ESettingsPage order: the one table of group -> page state.
const std::array<CSettingsPageRow, kSettingsPageCount>& SettingsPageRows();
const CSettingsPageRow& SettingsPageRow(ESettingsPage nPage);

// What decides which tabs a sheet has.
struct CSettingsSheetRelay
{
    int m_nRelayType = 1; // 1 to 8; 6 to 8 are the KZR4300X family
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
    bool m_bUcaOption = false;
    bool m_bDnpOption = false;
};

// The digital fault recorder replaces the waveform capture from firmware 5.2 on the later models, special
// firmware excepted.
bool HasDfrCapture(const CSettingsSheetRelay& relay);
// The pages that become tabs, in tab order. The power-quality page is never a tab.
std::vector<ESettingsPage> SettingsTabList(const CSettingsSheetRelay& relay);

// The images of the tab icons (bitmap 278).
enum ETabImage : int
{
    kImageOpenFolder = 0,
    kImagePencil = 1,
    kImageRelay = 2,
    kImageFloppy = 3,
    kImageStar = 4,
    kImageBlank = 5,
    kTabImageCount = 6,
};
// The image a page state shows: default and not available blank, edited the pencil, from a file the folder,
// anything else the relay.
ETabImage TabImageOfState(int nState);

// The tab title of a settings group with the star of the relay's active group ("Primary *", "Alternate1 *",
// "Alternate2 *"); nActiveGroup is 25, 26 or 27. Empty when the page is not such a group's or not active.
std::string ActiveGroupTitle(ESettingsPage nPage, int nActiveGroup);
// The active group from the status byte the relay sends with a group or the configuration: bit 4 alone
// alternate 1 (26), bit 5 alone alternate 2 (27), else primary (25).
int ActiveGroupOfStatus(unsigned char nStatus);

// The pages whose tab and selection box are disabled when the sheet opens, and the page states the opening sets:
// the capture groups without the oscillographic option (catalog character 10 '0'), UCA and DNP without their
// options. Applies the states to anStates and returns the pages to disable.
std::vector<ESettingsPage> PagesDisabledAtOpening(const CSettingsSheetRelay& relay, const std::string& catalog,
                                                  std::array<int, kSettingsTabCount>& anStates);
