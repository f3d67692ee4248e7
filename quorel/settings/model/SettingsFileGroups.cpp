/*
 * Decides which streams a settings file save writes and which pages a read takes, working from a
 * snapshot of the sheet without touching a file. One constant table ties a page to its streams,
 * compatibility groups and conditions, and two order tables fix the sequence. From the first page
 * the orders are walked and filtered by tick and condition; from another page its own row is used
 * and the conditions are not consulted. AffectedGroups gives the groups about to move, and
 * PagesToRead takes the permitted groups as a further filter.
 */
#include "SettingsFileGroups.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace
{
// What else a page of the first page's selection needs before it is saved or read.
enum ECondition
{
    kAlways,
    kAvailable, // its page state is not 24
    kUcaOption, // the document has the UCA option
    kDnpOption, // the document has the DNP level-2 option
    kNoDfr,     // the sheet holds the waveform capture
    kDfr,       // the sheet holds the digital fault recorder
    kUlio,      // saved once for both ULI/ULO pages (see StreamsToSave)
};

// One page that moves a group through a settings file.
struct CFileGroupRow
{
    ESettingsPage m_nPage;
    // A row with one stream leaves the second pointer null through aggregate initialization, and
    // StreamsOf skips it.
    const char* m_apszStream[2];
    int m_nAffects;    // ECompatGroup, -1: no rule names it
    int m_nPermission; // ECompatGroup, -1: read without a permission
    // Both conditions count only in a transfer from the first page; the active page's own save or
    // read passes them by.
    ECondition m_eSave;
    ECondition m_eRead;
};

constexpr int kNone = -1;

// The DNP row is saved only with the option but read on its tick alone. The two capture rows share
// one selection box, so their opposite conditions let just one of them through.
constexpr CFileGroupRow kRows[] = {
    {kPagePrimary, {"Primary Settings"}, kCompatPrimary, kCompatPrimary, kAlways, kAlways},
    {kPageAlternate1, {"Alt1 Settings"}, kCompatAlternate1, kCompatAlternate1, kAlways, kAlways},
    {kPageAlternate2, {"Alt2 Settings"}, kCompatAlternate2, kCompatAlternate2, kAlways, kAlways},
    {kPageConfiguration, {"Config Settings"}, kCompatConfiguration, kCompatConfiguration, kAlways, kAlways},
    {kPageProgrammableIO,
     {"Programmable Input Settings", "Programmable Output Settings"},
     kCompatProgrammableIO,
     kCompatProgrammableIO,
     kAlways,
     kAlways},
    {kPageAlarm, {"Alarm Settings"}, kNone, kNone, kAlways, kAlways},
    {kPageFliIndexNames, {"Fli Index & Names Settings"}, kCompatFli, kCompatFli, kAlways, kAlways},
    {kPageGlobalRegisters,
     {"Global Reg Map Settings"},
     kCompatGlobalRegisters,
     kCompatGlobalRegisters,
     kAvailable,
     kAvailable},
    {kPageMiscellaneous,
     {"User Display Msg Settings"},
     kCompatMiscellaneous,
     kCompatMiscellaneous,
     kAvailable,
     kAvailable},
    {kPageBreakerFail, {"Breaker Fail Settings"}, kNone, kNone, kAvailable, kAvailable},
    {kPageUliUloConfig, {"ULIO Settings"}, kNone, kNone, kUlio, kAvailable},
    {kPageUloNames, {"ULIO Settings"}, kNone, kNone, kUlio, kAvailable},
    {kPageMasterTrip, {"MasterTripOutput Settings"}, kNone, kNone, kAvailable, kAvailable},
    {kPageCommunication, {"Communication Settings"}, kCompatCommunications, kCompatCommunications, kAlways, kAlways},
    {kPageUcaCommunication, {"UCA Communication Settings"}, kNone, kCompatCommunications, kUcaOption, kUcaOption},
    {kPageDnpParameters, {"DNP Parameters Settings"}, kNone, kNone, kDnpOption, kAlways},
    {kPageCounters, {"Counter Settings"}, kCompatCounters, kCompatCounters, kAlways, kAlways},
    {kPageUserDefRegs, {"User Definable Reg Settings"}, kCompatUserDefRegs, kCompatUserDefRegs, kAlways, kAlways},
    {kPageWaveformCapture,
     {"Waveform Capture Settings"},
     kCompatWaveformCapture,
     kCompatWaveformCapture,
     kNoDfr,
     kNoDfr},
    {kPageDfrCapture, {"DFR Waveform Capture Settings"}, kNone, kCompatWaveformCapture, kDfr, kDfr},
};

// The order of a save from the first page, and of a read (both ULI/ULO pages save one stream, at the place of
// the first).
constexpr ESettingsPage kSaveOrder[] = {
    kPagePrimary,       kPageAlternate1,    kPageAlternate2,      kPageConfiguration, kPageProgrammableIO,
    kPageAlarm,         kPageFliIndexNames, kPageGlobalRegisters, kPageMiscellaneous, kPageBreakerFail,
    kPageUliUloConfig,  kPageUloNames,      kPageMasterTrip,      kPageCommunication, kPageUcaCommunication,
    kPageDnpParameters, kPageCounters,      kPageUserDefRegs,     kPageDfrCapture,    kPageWaveformCapture,
};
constexpr ESettingsPage kReadOrder[] = {
    kPageAlarm,      kPageFliIndexNames, kPageGlobalRegisters, kPageMiscellaneous,   kPageBreakerFail,
    kPageUloNames,   kPageUliUloConfig,  kPageConfiguration,   kPageProgrammableIO,  kPageAlternate1,
    kPageAlternate2, kPagePrimary,       kPageMasterTrip,      kPageCommunication,   kPageUcaCommunication,
    kPageCounters,   kPageUserDefRegs,   kPageDfrCapture,      kPageWaveformCapture, kPageDnpParameters,
};

// Proves at compile time that the orders and the table name the same pages. Each row's page must
// occur once in both orders, and the equal lengths leave no room for a page without a row. The
// loops over the orders rely on this when they dereference RowOf without a null check.
constexpr bool EveryRowOnceInEachOrder()
{
    for (const CFileGroupRow& row : kRows)
    {
        int nSaved = 0, nRead = 0;
        for (ESettingsPage nPage : kSaveOrder)
            nSaved += nPage == row.m_nPage;
        for (ESettingsPage nPage : kReadOrder)
            nRead += nPage == row.m_nPage;
        if (nSaved != 1 || nRead != 1 || row.m_nPage == kPageInitSettings || row.m_nPage == kPagePqm)
            return false;
    }
    return std::size(kSaveOrder) == std::size(kRows) && std::size(kReadOrder) == std::size(kRows);
}
static_assert(EveryRowOnceInEachOrder(),
              "each page of a group is saved and read once in each order; power quality never moves");

// Null for the first page and the power-quality page, which have no row; callers given an
// arbitrary page must test for it.
const CFileGroupRow* RowOf(ESettingsPage nPage)
{
    for (const CFileGroupRow& row : kRows)
        if (row.m_nPage == nPage)
            return &row;
    return nullptr;
}

// The page must have a state of its own: the first page's is -1, which the cast would turn into an
// index far outside the array.
bool Available(const CSheetFileState& sheet, ESettingsPage nPage)
{
    return sheet.m_anTabState[static_cast<size_t>(SettingsPageRow(nPage).m_nState)] != kDataNotAvailable;
}

bool Holds(const CSheetFileState& sheet, ECondition eCondition, ESettingsPage nPage)
{
    switch (eCondition)
    {
    case kAvailable:
        return Available(sheet, nPage);
    case kUcaOption:
        return sheet.m_bUcaOption;
    case kDnpOption:
        return sheet.m_bDnpOption;
    case kNoDfr:
        return !sheet.m_bDfrCapture;
    case kDfr:
        return sheet.m_bDfrCapture;
    case kAlways:
    // Passes here because availability alone does not settle it: StreamsToSave must also know
    // whether the shared stream is already listed.
    case kUlio:
        return true;
    }
    // No listed condition gets here; one added without a case would, and its page would then never
    // move from the first page.
    return false;
}

bool Ticked(const CSheetFileState& sheet, ESettingsPage nPage)
{
    return sheet.m_selection.IsSelected(SettingsPageRow(nPage).m_nSelectionBox) != 0;
}

std::vector<std::string> StreamsOf(const CFileGroupRow& row)
{
    std::vector<std::string> streams;
    for (const char* pszStream : row.m_apszStream)
        if (pszStream != nullptr)
            streams.emplace_back(pszStream);
    return streams;
}

// A negative permission means the read needs none, and it is tested first so that -1 is never used
// as a group index.
bool Permitted(const CFileGroupRow& row, const CCompatGroups& allowed)
{
    return row.m_nPermission < 0 || allowed.test(static_cast<size_t>(row.m_nPermission));
}
} // namespace

int AffectedGroupOf(ESettingsPage nPage)
{
    const CFileGroupRow* row = RowOf(nPage);
    return row ? row->m_nAffects : kNone;
}

int PermissionOf(ESettingsPage nPage)
{
    const CFileGroupRow* row = RowOf(nPage);
    return row ? row->m_nPermission : kNone;
}

CCompatGroups AffectedGroups(const CSheetFileState& sheet)
{
    CCompatGroups affected;
    if (sheet.m_nActivePage != kPageInitSettings)
    {
        if (const int nGroup = AffectedGroupOf(sheet.m_nActivePage); nGroup >= 0)
            affected.set(static_cast<size_t>(nGroup));
        return affected;
    }
    // One box stands for whichever capture page the sheet holds.
    for (ESettingsPage nPage : {kPagePrimary, kPageAlternate1, kPageAlternate2, kPageConfiguration, kPageProgrammableIO,
                                kPageFliIndexNames, kPageCommunication, kPageGlobalRegisters, kPageUserDefRegs,
                                kPageMiscellaneous, kPageWaveformCapture, kPageCounters})
        if (Ticked(sheet, nPage))
            affected.set(static_cast<size_t>(AffectedGroupOf(nPage)));
    return affected;
}

std::vector<std::string> StreamsToSave(const CSheetFileState& sheet)
{
    if (sheet.m_nActivePage != kPageInitSettings)
    {
        // Power quality has no row, so a save from it gives an empty list rather than an error.
        const CFileGroupRow* row = RowOf(sheet.m_nActivePage);
        return row ? StreamsOf(*row) : std::vector<std::string>{};
    }
    std::vector<std::string> streams;
    bool bUlioSaved = false;
    for (ESettingsPage nPage : kSaveOrder)
    {
        const CFileGroupRow& row = *RowOf(nPage);
        if (!Ticked(sheet, nPage) || !Holds(sheet, row.m_eSave, nPage))
            continue;
        // With both ULI/ULO boxes ticked but only the names page available, the configuration page
        // is passed over without setting the flag, and the names page then adds "ULIO Settings".
        if (row.m_eSave == kUlio)
        {
            // One stream for both ULI/ULO pages, written when a ticked one is available.
            if (bUlioSaved || !Available(sheet, nPage))
                continue;
            bUlioSaved = true;
        }
        for (const std::string& stream : StreamsOf(row))
            streams.push_back(stream);
    }
    return streams;
}

std::vector<CPageRead> PagesToRead(const CSheetFileState& sheet, const CCompatGroups& allowed)
{
    std::vector<CPageRead> pages;
    if (sheet.m_nActivePage != kPageInitSettings)
    {
        const CFileGroupRow* row = RowOf(sheet.m_nActivePage);
        // A refused permission gives an empty list, the same result as a page without a row.
        if (row && Permitted(*row, allowed))
            pages.push_back({row->m_nPage, StreamsOf(*row)});
        return pages;
    }
    for (ESettingsPage nPage : kReadOrder)
    {
        const CFileGroupRow& row = *RowOf(nPage);
        // Unlike a save, a read keeps both ULI/ULO pages when both are ticked and available, names
        // first, so "ULIO Settings" is listed once for each of them.
        if (Ticked(sheet, nPage) && Permitted(row, allowed) && Holds(sheet, row.m_eRead, nPage))
            pages.push_back({nPage, StreamsOf(row)});
    }
    return pages;
}
