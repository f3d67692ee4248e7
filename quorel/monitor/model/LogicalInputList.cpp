/*
 * Works out which logical inputs the status window lists for a relay, with their names, states and
 * column widths. The constructor fixes the entry count from relay type and firmware, and the name
 * and state loops both run to it, so the two vectors match in length and order. Names may go
 * through a translation table, while states are read by entry position.
 */
#include "LogicalInputList.h"

#include "quorel/records/LogicalInputNames.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/RelayType.h"

namespace
{
// The firmware from which the extended list is shown, and from which it grows.
constexpr float kExtendedListFrom = 4.1f;
constexpr float kThreeMoreFrom = 5.2f;
constexpr float kAllEntriesFrom = 5.39f;

// The table entries that the KZR4300X family's 29 inputs are named after, in the order the relay reports them.
constexpr int kKzr4300XNames[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 32, 33, 34, 35, 38, 41, 42, 43};
constexpr int kKzr4300XEntries = static_cast<int>(std::size(kKzr4300XNames));
} // namespace

CLogicalInputList::CLogicalInputList(int nRelayType, float fFirmware, bool bSpecialFirmware)
    : m_bKzr4300X(IsKzr4300XFamily(nRelayType)),
      m_bExtendedList(fFirmware >= kExtendedListFrom && nRelayType > kKzr6100 && !bSpecialFirmware),
      m_fFirmware(fFirmware)
{
    // The family test must come first, because types 6 to 8 can also have the extended-list flag
    // set. The firmware steps then run from high to low: 5.3 fails 5.39, passes 5.2 and gives 70.
    if (m_bKzr4300X)
        m_nEntries = kKzr4300XEntries;
    else if (m_bExtendedList && fFirmware >= kAllEntriesFrom)
        m_nEntries = 73;
    else if (m_bExtendedList && fFirmware >= kThreeMoreFrom)
        m_nEntries = 70;
    else if (m_bExtendedList)
        m_nEntries = 62;
    else
        m_nEntries = 44;
}

std::string CLogicalInputList::Name(int nEntry) const
{
    if (nEntry < 0 || nEntry >= m_nEntries)
        return {};
    // On the KZR4300X family entry 21 takes table name 32, since its list skips 21 to 31.
    const int nCode = m_bKzr4300X ? kKzr4300XNames[nEntry] : nEntry;
    return g_LogicalInputNames[nCode];
}

std::vector<std::string> CLogicalInputList::Names() const
{
    std::vector<std::string> names;
    for (int e = 0; e < m_nEntries; ++e)
        names.push_back(Name(e));
    return names;
}

std::vector<uint32_t> CLogicalInputList::States(const CPgmLogIO& status) const
{
    std::vector<uint32_t> states;
    for (int e = 0; e < m_nEntries; ++e)
        states.push_back(static_cast<uint32_t>(status.m_alStatus[CPgmLogIO::kGroup2Flags + e]));
    return states;
}

CStatusColumns CLogicalInputList::Columns() const
{
    if (m_bKzr4300X)
        return {750, 90, 40};
    if (m_bExtendedList && m_fFirmware >= kThreeMoreFrom)
        return {407, 64, 35};
    if (m_bExtendedList)
        return {385, 90, 35};
    return {500, 90, 35};
}

bool CLogicalInputList::IsUnavailable(int nRelayType, int nEntry)
{
    if (nRelayType == kKzr6100 && (nEntry == 33 || nEntry == 34 || nEntry == 36 || nEntry == 37))
        return true;
    if (nRelayType != kKzr6100XSE && nRelayType != kKzr6100XSEV && nEntry == 35)
        return true;
    // Entry 24 of the 29-entry list carries table name 35, the entry that the longer lists test by
    // its own index above.
    if (nRelayType == kKzr4300X && nEntry == 24)
        return true;
    return nRelayType != kKzr6100XSYCH && (nEntry == 39 || nEntry == 40);
}
