/*
 * Moves register, message, security mask and ULI/ULO values between the settings records and the
 * pages that edit them. The list pages copy a whole value array out and store it back after the
 * edit, using the scale row found in the record's index, so SetVyrRegisterRows has to run before a
 * list is opened. The ULI/ULO functions work on one pair and check its number themselves; the
 * register functions leave that to their caller. All state stays in the records passed in.
 */
#include "VyrRegisterPages.h"

#include "VyrSettingsRecords.h"

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/records/UserLogicalIO.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include <algorithm>

namespace vyr
{
// Only row numbers are written here, no values. GlobalRegistersUse and CommunicationsConfigUse
// read them back from the same index slots.
void SetVyrRegisterRows(CGlobRegMapping& mapping, CUserDisplayMsgs& messages, CUserReg& registers)
{
    mapping.m_index.m_anRow[CGlobRegMapping::kIndexCount] = kVyrGlobalCountRow;
    mapping.m_index.m_anRow[CGlobRegMapping::kIndexRegister] = kVyrRegisterRow;
    messages.m_index.m_anRow[0] = kVyrSettingRow;
    registers.m_index.m_anRow[CUserReg::kIndexScale] = kVyrSettingRow;
    registers.m_index.m_anRow[CUserReg::kIndexSourceAddress] = kVyrRegisterRow;
}

CRegisterListUse GlobalRegistersUse(const CGlobRegMapping& mapping)
{
    return {IDS_GLOBAL_MAPPING_TITLE, IDS_GLOBAL_REGISTERS_HEADER, IDS_GLOBAL_REGISTER_PREFIX,
            mapping.m_index.m_anRow[CGlobRegMapping::kIndexRegister]};
}

CRegisterListUse CommunicationsConfigUse(const CUserDisplayMsgs& messages)
{
    return {IDS_MISCELLANEOUS_CAPTION, IDS_COMM_SETTINGS_HEADER, IDS_COMM_SETTING_PREFIX, messages.m_index.m_anRow[0]};
}

std::array<int32_t, GlobalRegisterRules::kValues> GlobalRegisterValues(const CGlobRegMapping& mapping)
{
    std::array<int32_t, GlobalRegisterRules::kValues> values{};
    // The copy runs over the record's whole array, so that array must not hold more than kValues
    // elements.
    std::copy(std::begin(mapping.m_alRegister), std::end(mapping.m_alRegister), values.begin());
    return values;
}

void StoreGlobalRegisterValues(CGlobRegMapping& mapping,
                               const std::array<int32_t, GlobalRegisterRules::kValues>& values)
{
    // Here the length comes from the values, so the record's array needs at least kValues
    // elements. With the copy in the other direction, the two sizes have to be equal.
    std::copy(values.begin(), values.end(), std::begin(mapping.m_alRegister));
}

std::array<int32_t, GlobalRegisterRules::kValues> CommunicationsConfigValues(const CUserDisplayMsgs& messages)
{
    std::array<int32_t, GlobalRegisterRules::kValues> values{};
    std::copy(std::begin(messages.m_alMessageValue), std::end(messages.m_alMessageValue), values.begin());
    return values;
}

void StoreCommunicationsConfigValues(CUserDisplayMsgs& messages,
                                     const std::array<int32_t, GlobalRegisterRules::kValues>& values)
{
    std::copy(values.begin(), values.end(), std::begin(messages.m_alMessageValue));
}

uint32_t SecurityMaskOf(const CVyrSettingsRecords& records)
{
    // The mask lives in m_nMessageCount, so that field must not be treated as a count.
    return static_cast<uint32_t>(records.m_displayMsgs.m_nMessageCount);
}

bool StoreVyrSecurityMask(CVyrSettingsRecords& records, uint32_t dwMask)
{
    return GlobalRegisterRules::StoreSecurityMask(dwMask, records.m_displayMsgs, records.m_globReg);
}

namespace
{
bool VyrPairInRange(int nPair)
{
    // Pairs 0 to 8 pass. The check guards both the index into the name slots and the shift of the
    // configuration word.
    return nPair >= 0 && nPair < kVyrUlioPairs;
}
} // namespace

std::string VyrUliLabel(const CUserLogicalIO& io, int nPair)
{
    if (!VyrPairInRange(nPair))
        return {};
    return UlioPairs::UliPrefix(nPair, UlioPairs::kPlainNumber) +
           UlioPairs::SlotText(io.m_aszUliName[nPair], sizeof io.m_aszUliName[nPair]);
}

std::string VyrUloLabel(const CUserLogicalIO& io, int nPair)
{
    if (!VyrPairInRange(nPair))
        return {};
    return UlioPairs::UloPrefix(nPair, UlioPairs::kPlainNumber) +
           UlioPairs::SlotText(io.m_aszUloName[nPair], sizeof io.m_aszUloName[nPair]);
}

std::string VyrConnectionText(const CUserLogicalIO& io, int nPair)
{
    // A set bit means no connection: with the word 0x005, pairs 0 and 2 show "NO CONNECTION" and
    // pair 1 "CONNECTION". The range check stands first so that a bad pair number never reaches
    // the shift.
    const bool bNoConnection = VyrPairInRange(nPair) && ((static_cast<uint32_t>(io.m_nConfigWord) >> nPair) & 1u);
    return LoadVyrString(bNoConnection ? IDS_NO_CONNECTION : IDS_CONNECTION);
}

void ToggleVyrConnection(CUserLogicalIO& io, int nPair, std::string& shown)
{
    if (!VyrPairInRange(nPair))
        return;
    const uint32_t dwBit = 1u << nPair;
    uint32_t dwConfig = static_cast<uint32_t>(io.m_nConfigWord);
    // The click goes by what the field shows, not by the bit.
    if (shown == LoadVyrString(IDS_CONNECTION))
    {
        // Text and bit change together, so they agree after the click even if they did not before.
        // Pair 3 showing "CONNECTION" gets bit 0x8 set, also when it was set already; the other
        // pairs' bits stay.
        shown = LoadVyrString(IDS_NO_CONNECTION);
        dwConfig |= dwBit;
    }
    else
    {
        shown = LoadVyrString(IDS_CONNECTION);
        dwConfig &= ~dwBit;
    }
    io.m_nConfigWord = static_cast<int32_t>(dwConfig);
}

std::string VyrUloName(const CUserLogicalIO& io, int nPair)
{
    if (!VyrPairInRange(nPair))
        return {};
    return UlioPairs::TrimmedSlotText(io.m_aszUloName[nPair], sizeof io.m_aszUloName[nPair]);
}

void StoreVyrUloName(CUserLogicalIO& io, int nPair, const std::string& name)
{
    if (VyrPairInRange(nPair))
        UlioPairs::StoreName(io.m_aszUloName[nPair], sizeof io.m_aszUloName[nPair], name);
}

std::string VyrRegisterTitle(int nRegister)
{
    // The titles have consecutive string numbers, so register 5 loads IDS_REGISTER_TITLE_FIRST +
    // 5. The number is not checked and must be 0 to 31.
    return LoadVyrString(IDS_REGISTER_TITLE_FIRST + static_cast<unsigned>(nRegister));
}

bool StoreRegisterEdit(CUserReg& record, int nRegister, const CRegisterConfig& config)
{
    if (!config.Differs(record, nRegister))
        return false;
    config.Store(record, nRegister);
    return true;
}
} // namespace vyr
