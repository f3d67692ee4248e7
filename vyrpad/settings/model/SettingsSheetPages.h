#pragma once

#include <array>
#include <cstddef>

namespace vyr
{
// The tabs of the VYR settings sheet: the tab index is the page index everywhere (states, selections, messages).
enum ESheetTab : int
{
    kTabSelection = 0,
    kTabPrimary = 1,
    kTabConfiguration = 2,
    kTabProgrammableIO = 3,
    kTabWaveCapture = 4,
    kTabAlternate1 = 5,
    kTabCounters = 6,
    kTabAlarmThresholds = 7,
    kTabFli = 8,
    kTabCommunications = 9,
    kTabAlternate2 = 10,
    kTabUlioConfig = 11,
    kTabUloNames = 12,
    kTabGlobalRegisters = 13,
    kTabUserRegisters = 14,
    kTabMiscellaneous = 15,
    kSheetTabCount = 16
};

// Where a page's data came from; 24 also disables its tab.
enum EPageState : int
{
    kStateDefault = 20,
    kStateModified = 21,
    kStateFromFile = 22,
    kStateFromRelay = 23,
    kStateUnavailable = 24,
};

// The images of the tab row's image list (bitmap 277); images below kImageBlank mark data that is not saved.
enum ETabImage : int
{
    kImageFromFile = 0,
    kImageModified = 1,
    kImageFromRelay = 2,
    kImageBlank = 5,
    kTabImageCount = 6
};

// One tab: its template, its caption, its box on the first page (0: none) and its failure messages.
struct CSheetPageRow
{
    ESheetTab m_nPage;
    int m_nTemplate;
    const char* m_szCaption;
    int m_nSelectionBox;
    const char* m_szDownloadFailed;
    const char* m_szUploadFailed;
};

const CSheetPageRow& SheetPageRow(int nPage);
// The image a tab shows for a page state.
int TabImageOfState(int nState);
// The first page's box of a page (0 for the first page).
int SelectionBoxOfPage(int nPage);
} // namespace vyr
