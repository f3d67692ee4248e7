/*
 * Connects a settings file to the sheet by translating the file's own numbering. A stream number
 * selects the sheet record to read or write, and a file page number selects the tab whose state is
 * set. The records are handed out by reference, so file access works on the sheet's own data.
 */
#include "SettingsFileOwner.h"

#include "SettingsSheetModel.h"

namespace vyr
{
namespace
{
// The sheet's tab of each page a file names, in the order of EVyrSettingsPage.
constexpr int kTabOfFilePage[] = {
    kTabPrimary,         kTabConfiguration, kTabProgrammableIO, kTabWaveCapture, kTabAlternate1, kTabCounters,
    kTabAlarmThresholds, kTabFli,           kTabAlternate2,     kTabUlioConfig,  kTabUloNames,   kTabCommunications,
    kTabGlobalRegisters, kTabUserRegisters, kTabMiscellaneous,
};
// Checks the number of entries, not their order; a new page must be inserted at its enum position.
static_assert(std::size(kTabOfFilePage) == kPageMiscellaneous + 1, "one tab a file page");
} // namespace

int CSettingsFileOwner::TabOfFilePage(EVyrSettingsPage ePage)
{
    return ePage >= 0 && ePage <= kPageMiscellaneous ? kTabOfFilePage[ePage] : -1;
}

CObject& CSettingsFileOwner::StreamRecord(EVyrStream eStream)
{
    CVyrSettingsRecords& r = m_model.Records();
    switch (eStream)
    {
    case kStreamPrimary:
        return r.m_primary;
    case kStreamConfig:
        return r.m_config;
    case kStreamPgmInputs:
        return r.m_pgmInputs;
    case kStreamPgmOutputs:
        return r.m_pgmOutputs;
    case kStreamWaveCapture:
        return r.m_waveCapture;
    case kStreamAlt1:
        return r.m_alternate1;
    case kStreamCounter:
        return r.m_counter;
    case kStreamAlarm:
        return r.m_alarm;
    case kStreamFli:
        return r.m_fli;
    case kStreamAlt2:
        return r.m_alternate2;
    case kStreamUlio:
        return r.m_userLogicalIO;
    case kStreamCommunication:
        return r.m_communication;
    case kStreamGlobRegMap:
        return r.m_globReg;
    case kStreamUserReg:
        return r.m_userReg;
    // A reference has to be returned for any value, so unknown streams share the display messages
    // record.
    case kStreamUserDisplayMsg:
    default:
        return r.m_displayMsgs;
    }
}

void CSettingsFileOwner::SetPageState(EVyrSettingsPage ePage, int nState)
{
    // The test below drops -1, the answer for an unknown page, and tab 0 as well.
    const int nTab = TabOfFilePage(ePage);
    // A page the relay lacks keeps its mark.
    if (nTab > 0 && m_model.IsAvailable(nTab))
        m_model.SetPageState(nTab, nState);
}
} // namespace vyr
