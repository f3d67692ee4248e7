/*
 * Keeps the fixed table of the sheet's pages and works out from a relay's type, firmware and
 * options which tabs exist and which start disabled, and what icon or starred title a tab shows.
 * The table is indexed straight by page number, so compile-time checks guard its order, its page
 * states and its file-name slots. The page states live with the caller: PagesDisabledAtOpening
 * reads and changes the array it is given, and TabImageOfState turns one state into an icon.
 */
#include "SettingsTabs.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

namespace
{
// The columns are page, title, template, selection box, page state and file-name slot. Box 1092
// appears twice, as a sheet holds just one of the two capture pages; a doubled ampersand is the
// Windows escape for a single one.
constexpr std::array<CSettingsPageRow, kSettingsPageCount> kTabPages = {{
    {kPageInitSettings, "Settings", 156, 0, -1, 0},
    {kPagePrimary, "Primary", 157, 1097, kTabPrimary, 1},
    {kPageAlternate1, "Alternate 1", 183, 1086, kTabAlternate1, 2},
    {kPageAlternate2, "Alternate 2", 184, 1087, kTabAlternate2, 3},
    {kPageConfiguration, "Configuration", 169, 1098, kTabConfiguration, 4},
    {kPageCounters, "Counters", 199, 1095, kTabCounters, 5},
    {kPageProgrammableIO, "Programmable I/O", 174, 1099, kTabPgmInputsOutputs, 6},
    {kPageFliIndexNames, "FLI Index && User Names", 212, 1085, kTabFliNames, 7},
    {kPageUloNames, "ULO Names", 202, 1089, kTabUserLogicalIoNames, 8},
    {kPageUliUloConfig, "ULI/ULO Configuration", 207, 1088, kTabUserLogicalIoConfig, 9},
    {kPageMasterTrip, "Master Trip Output", 198, 1093, kTabMasterTrip, 10},
    {kPageBreakerFail, "Breaker Fail", 106, 1084, kTabBreakerFailure, 11},
    {kPageGlobalRegisters, "Global Register Mapping", 209, 1090, kTabGlobalRegisterMap, 12},
    {kPageMiscellaneous, "Miscellaneous", 213, 1096, kTabUserDisplayMessages, 13},
    {kPageAlarm, "Alarm Thresholds", 167, 1082, kTabAlarms, 14},
    {kPageCommunication, "Communications", 196, 1091, kTabCommunication, 15},
    {kPageUcaCommunication, "UCA Communications", 309, 3914, kTabUcaCommunication, 15},
    {kPageDfrCapture, "Digital Fault Recorder", 313, 1092, kTabDfrWaveCapture, 16},
    {kPageWaveformCapture, "Waveform Capture", 200, 1092, kTabWaveCapture, 16},
    {kPageUserDefRegs, "User Definable Registers", 217, 1083, kTabUserRegisters, 17},
    {kPagePqm, "PQM", 287, 3756, kTabPowerQuality, 18},
    {kPageDnpParameters, "DNP Level-2 Parameters", 310, 3933, kTabDnpParameters, 19},
}};

// SettingsPageRow uses the page value as the index, so a row out of place would hand back another
// page's box, state and title.
constexpr bool RowsFollowThePages()
{
    for (size_t n = 0; n < kTabPages.size(); ++n)
        if (kTabPages[n].m_nPage != static_cast<int>(n))
            return false;
    return true;
}
static_assert(RowsFollowThePages(), "one row a page, in ESettingsPage order");

constexpr bool EveryGroupHasItsOwnState()
{
    for (size_t a = 0; a < kTabPages.size(); ++a)
    {
        if (kTabPages[a].m_nState == kTabUnused || kTabPages[a].m_nState >= kSettingsTabCount)
            return false;
        // Negative states mark a page without one and are left out; two pages sharing a state
        // would change each other's availability and icon.
        for (size_t b = a + 1; b < kTabPages.size(); ++b)
            if (kTabPages[a].m_nState >= 0 && kTabPages[a].m_nState == kTabPages[b].m_nState)
                return false;
    }
    return true;
}
static_assert(EveryGroupHasItsOwnState(), "each group has one page state of its own; state 11 is unused");

constexpr bool FileSlotsFitTheDocument()
{
    for (const CSettingsPageRow& row : kTabPages)
        if (row.m_nFileSlot < 0 || row.m_nFileSlot >= CQuorelDoc::kFilePaths)
            return false;
    return true;
}
static_assert(FileSlotsFitTheDocument(), "every page's file-name text is one of the document's");

bool IsKzr4300X(int nRelayType)
{
    return nRelayType >= 6 && nRelayType <= 8;
}
} // namespace

const std::array<CSettingsPageRow, kSettingsPageCount>& SettingsPageRows()
{
    return kTabPages;
}

// There is no range check: kSettingsPageCount or a negative value would read outside the table.
const CSettingsPageRow& SettingsPageRow(ESettingsPage nPage)
{
    return kTabPages[static_cast<size_t>(nPage)];
}

bool HasDfrCapture(const CSettingsSheetRelay& relay)
{
    // One rule with the settings report's, so that the report writes the section of the page the sheet holds.
    return UsesDigitalFaultRecorder(relay.m_nRelayType, relay.m_fFirmware, relay.m_bSpecialFirmware);
}

// The order built here is the tab order. Types 6 to 8 get neither the ULI/ULO and breaker fail
// pages nor UCA and DNP, whatever their option flags say, which makes 15 tabs; the other types
// have 18, or 20 with both options.
std::vector<ESettingsPage> SettingsTabList(const CSettingsSheetRelay& relay)
{
    std::vector<ESettingsPage> tabs = {kPageInitSettings, kPagePrimary, kPageConfiguration, kPageProgrammableIO,
                                       kPageMasterTrip};
    tabs.push_back(HasDfrCapture(relay) ? kPageDfrCapture : kPageWaveformCapture);
    tabs.insert(tabs.end(), {kPageAlternate1, kPageCounters, kPageAlarm, kPageFliIndexNames});
    if (IsKzr4300X(relay.m_nRelayType))
        tabs.insert(tabs.end(), {kPageCommunication, kPageAlternate2});
    else
    {
        if (relay.m_bUcaOption)
            tabs.push_back(kPageUcaCommunication);
        if (relay.m_bDnpOption)
            tabs.push_back(kPageDnpParameters);
        tabs.insert(tabs.end(),
                    {kPageCommunication, kPageAlternate2, kPageUliUloConfig, kPageUloNames, kPageBreakerFail});
    }
    tabs.insert(tabs.end(), {kPageGlobalRegisters, kPageUserDefRegs, kPageMiscellaneous});
    return tabs;
}

ETabImage TabImageOfState(int nState)
{
    switch (nState)
    {
    case kDataDefault:
    case kDataNotAvailable:
        return kImageBlank;
    case kDataEdited:
        return kImagePencil;
    case kDataFromFile:
        return kImageOpenFolder;
    default:
        return kImageRelay;
    }
}

std::string ActiveGroupTitle(ESettingsPage nPage, int nActiveGroup)
{
    if (nPage == kPagePrimary && nActiveGroup == CQuorelDoc::kActivePrimary)
        return "Primary *";
    if (nPage == kPageAlternate1 && nActiveGroup == CQuorelDoc::kActiveAlternate1)
        return "Alternate1 *";
    if (nPage == kPageAlternate2 && nActiveGroup == CQuorelDoc::kActiveAlternate2)
        return "Alternate2 *";
    return {};
}

// The two bits are tested as a pair: 0x10 gives alternate 1, 0x20 alternate 2, and both 0x00 and
// 0x30 give primary.
int ActiveGroupOfStatus(unsigned char nStatus)
{
    const bool bBit4 = (nStatus & 0x10) != 0;
    const bool bBit5 = (nStatus & 0x20) != 0;
    if (bBit4 && !bBit5)
        return CQuorelDoc::kActiveAlternate1;
    if (bBit5 && !bBit4)
        return CQuorelDoc::kActiveAlternate2;
    return CQuorelDoc::kActivePrimary;
}

// The result can name a page twice: on a type 7 relay whose ULO names state is not available, that
// page is added by the state check and again by the family rule. The caller has to accept
// duplicates.
std::vector<ESettingsPage> PagesDisabledAtOpening(const CSettingsSheetRelay& relay, const std::string& catalog,
                                                  std::array<int, kSettingsTabCount>& anStates)
{
    std::vector<ESettingsPage> pages;
    auto disableWhenNotAvailable = [&](ESettingsPage nPage)
    {
        if (anStates[static_cast<size_t>(SettingsPageRow(nPage).m_nState)] == kDataNotAvailable)
            pages.push_back(nPage);
    };
    // Overwrites the state as well as listing the page, whereas disableWhenNotAvailable only reads
    // the state it finds.
    auto makeNotAvailable = [&](ESettingsPage nPage)
    {
        anStates[static_cast<size_t>(SettingsPageRow(nPage).m_nState)] = kDataNotAvailable;
        pages.push_back(nPage);
    };
    disableWhenNotAvailable(kPageUloNames);
    disableWhenNotAvailable(kPageUliUloConfig);
    // The family rule disables these pages but leaves their entries in anStates as they were.
    if (IsKzr4300X(relay.m_nRelayType))
        pages.insert(pages.end(), {kPageUliUloConfig, kPageUloNames, kPageBreakerFail});
    for (ESettingsPage nPage : {kPageFliIndexNames, kPageMasterTrip, kPageBreakerFail, kPageGlobalRegisters,
                                kPageMiscellaneous, kPageUserDefRegs})
        disableWhenNotAvailable(nPage);
    // Character 10 of the catalog number, counting from 0, is '0' without the oscillographic option.
    if (catalog.size() > 10 && catalog[10] == '0')
    {
        // Both capture states are set though the sheet holds only one of the pages; a catalog
        // number of 10 characters or fewer leaves both alone.
        makeNotAvailable(kPageWaveformCapture);
        makeNotAvailable(kPageDfrCapture);
    }
    if (!relay.m_bUcaOption)
        makeNotAvailable(kPageUcaCommunication);
    if (!relay.m_bDnpOption)
        makeNotAvailable(kPageDnpParameters);
    return pages;
}
