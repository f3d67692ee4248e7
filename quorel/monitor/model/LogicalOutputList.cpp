/*
 * Decides which logical outputs the status window lists and how each shown entry maps to an output
 * number of the relay. The constructor settles two counts: the outputs the relay has, which drive
 * the column widths, and the entries shown, which bound the loops. Names and states both go
 * through OutputOf, so a lamp and its label refer to the same output. The greying tests are static
 * and take the entry index, not the output number.
 */
#include "LogicalOutputList.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/LogicalOutputNames.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/RelayType.h"

#include <array>

namespace
{
// The outputs the KZR4300X family reports, in the order its 71 entries show them.
constexpr std::array<int, 71> MakeKzr4300XOutputs()
{
    // The runs add up to 13 + 23 + 16 + 4 + 3 + 8 + 1 + 3 = 71, the array size. Keep the two equal
    // when editing: a longer total fails to compile, and a shorter one leaves zeros at the end
    // that would show output 0 again.
    std::array<int, 71> outputs{};
    int n = 0;
    const auto run = [&](int nFirst, int nLast)
    {
        for (int s = nFirst; s <= nLast; ++s)
            outputs[static_cast<size_t>(n++)] = s;
    };
    run(0, 12);
    run(18, 40);
    run(43, 58);
    run(65, 68);
    run(78, 80);
    run(88, 95);
    run(104, 104);
    run(107, 109);
    return outputs;
}
constexpr std::array<int, 71> kKzr4300XOutputs = MakeKzr4300XOutputs();

// Firmware 4.14 shows outputs 0 to 122 and then "REMOTE-D", the one output of its extra status byte.
constexpr int kFirmware414Entries = 124;
constexpr int kFirmware414LastOutput = 165;

constexpr float kFirmware50 = 5.0f;
constexpr float kFirmware529 = 5.29f;
constexpr float kFirmware539 = 5.39f;
constexpr float kFirmware41 = 4.1f;
// "79V" and "RClin" came with firmware 3.20.
constexpr float kReclosingVoltageAfter = 3.19f;
// The column widths' reference width is 600 above firmware 4.7, compared in double precision so that 4.70 itself
// is not above.
constexpr double kWideReferenceAbove = 4.7;

bool IsKzr4300XType(int nRelayType)
{
    return IsKzr4300XFamily(nRelayType);
}

int OutputCount(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    // The first match wins, so special firmware and type 1 are settled before any firmware step,
    // and the steps run downwards. The single-extra-byte test stands before the 4.1 step because
    // 4.14 would pass that one too and get 123.
    if (bSpecialFirmware || nRelayType <= kKzr6100)
        return 110;
    if (fFirmware >= kFirmware539)
        return 177;
    if (fFirmware >= kFirmware529)
        return 166;
    if (fFirmware >= kFirmware52)
        return 165;
    if (fFirmware >= kFirmware50)
        return 152;
    // Only the firmware whose status read fills output 165 lists it; at exactly 4.15 the read does not.
    if (StatusHasSingleExtraByte(fFirmware))
        return kFirmware414Entries;
    if (fFirmware >= kFirmware41)
        return 123;
    return 110;
}
} // namespace

CLogicalOutputList::CLogicalOutputList(int nRelayType, float fFirmware, bool bSpecialFirmware)
    : m_bKzr4300X(IsKzr4300XType(nRelayType)), m_bFirmware414(StatusHasSingleExtraByte(fFirmware)),
      m_bSpecialFirmware(bSpecialFirmware), m_fFirmware(fFirmware),
      m_nOutputs(OutputCount(nRelayType, fFirmware, bSpecialFirmware))
{
    if (m_bKzr4300X)
        m_nEntries = static_cast<int>(kKzr4300XOutputs.size());
    else if (m_bFirmware414)
        m_nEntries = kFirmware414Entries;
    else
        m_nEntries = m_nOutputs;
}

int CLogicalOutputList::OutputOf(int nEntry) const
{
    if (nEntry < 0 || nEntry >= m_nEntries)
        return -1;
    if (m_bKzr4300X)
        return kKzr4300XOutputs[static_cast<size_t>(nEntry)];
    // Entry 123 jumps to output 165; entries 0 to 122 below it are their own output numbers.
    if (m_bFirmware414 && nEntry == kFirmware414Entries - 1)
        return kFirmware414LastOutput;
    return nEntry;
}

std::string CLogicalOutputList::Name(int nEntry) const
{
    // OutputOf gives -1 for an entry outside the list, which ends here as an empty name.
    const int nOutput = OutputOf(nEntry);
    if (nOutput < 0 || nOutput >= kLogicalOutputNames)
        return {};
    // Every family is named from the main table by output number.
    return g_LogicalOutputNames[nOutput];
}

std::vector<std::string> CLogicalOutputList::Names() const
{
    std::vector<std::string> names;
    for (int i = 0; i < m_nEntries; ++i)
        names.push_back(Name(i));
    return names;
}

std::vector<uint32_t> CLogicalOutputList::States(const CPgmLogIO& status) const
{
    constexpr int kFlags = CPgmLogIO::kStatusSlots - CPgmLogIO::kGroup1Flags;
    std::vector<uint32_t> states;
    for (int i = 0; i < m_nEntries; ++i)
    {
        const int nOutput = OutputOf(i);
        // An output number beyond the flags the record has room for reads as off instead of
        // indexing past the status array.
        states.push_back(nOutput < kFlags ? static_cast<uint32_t>(status.m_alStatus[CPgmLogIO::kGroup1Flags + nOutput])
                                          : 0u);
    }
    return states;
}

CStatusColumns CLogicalOutputList::Columns(int nRowsPerPage) const
{
    // The family shows 71 entries either way, but its widths follow the relay's own output count:
    // 110 outputs take the wide columns, 123 or more the narrow ones.
    if (m_bKzr4300X)
        return m_nOutputs < 120 ? CStatusColumns{680, 100, 40} : CStatusColumns{680, 64, 30};
    int nReference = 570;
    // The 5.0 test comes first because 5.0 is also above 4.7. For example, firmware 5.0 with 152
    // outputs gives 500, 75, 35, and with fewer than 32 rows per page the reference becomes 515.
    if (m_fFirmware >= kFirmware50 && !m_bSpecialFirmware)
        nReference = 500;
    else if (static_cast<double>(m_fFirmware) > kWideReferenceAbove && !m_bSpecialFirmware)
        nReference = 600;
    if (nRowsPerPage < 32)
        nReference += 15;
    if (m_nOutputs <= 123)
        return {nReference, 85, 35};
    if (m_nOutputs <= 153)
        return {nReference, 75, 35};
    return {nReference, 64, 30};
}

bool CLogicalOutputList::IsUnavailable(int nRelayType, float fFirmware, int nEntry)
{
    if (nRelayType == kKzr6100 && nEntry >= 95 && nEntry <= 103)
        return true;
    if (nRelayType != kKzr6100XSE && nRelayType != kKzr6100XSEV && (nEntry == 93 || nEntry == 94))
        return true;
    // In the 71-entry list entries 64 and 65 are outputs 93 and 94, the pair that the test above
    // names by index.
    if (nRelayType == kKzr4300X && (nEntry == 64 || nEntry == 65))
        return true;
    if (nRelayType != kKzr6100XSYCH && (nEntry == 105 || nEntry == 106))
        return true;
    return fFirmware <= kReclosingVoltageAfter && (nEntry == 108 || nEntry == 109);
}

bool CLogicalOutputList::IsNameUnavailable(int nRelayType, float fFirmware, bool bOciOption, int nEntry)
{
    return IsUnavailable(nRelayType, fFirmware, nEntry) || (!bOciOption && nEntry >= 136 && nEntry <= 141);
}
