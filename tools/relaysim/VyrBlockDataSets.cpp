/*
 * Serves the setting blocks of a simulated VYR relay on top of CBlockStore, which does the basic
 * reply and write. This class adds two things: its own status byte at the front of each reply, and
 * a count of accepted writes per block. Install registers the block table, after which reads go
 * through Reply and writes through Write. The status byte and the counts are guarded by m_mutex.
 */
#include "VyrBlockDataSets.h"

#include "SettingBlocks.h"

#include "protocol/link/DataUnits.h"

std::shared_ptr<CVyrBlockDataSets> CVyrBlockDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrBlockDataSets> self(new CVyrBlockDataSets());
    // Each row pairs a read command with the write command that has the same last number. The read
    // command also serves as the key for the write counts.
    const CBlock blocks[] = {
        {{4, 8}, {11, 8}, 25, {0x20}},   // primary settings
        {{4, 9}, {11, 9}, 25, {0x20}},   // alternate 1 settings
        {{4, 10}, {11, 10}, 25, {0x20}}, // alternate 2 settings
        {{4, 11}, {11, 11}, 21, {0x20}}, // configuration
        {{4, 12}, {11, 12}, 7, {0x00}},  // counters
        {{4, 13}, {11, 13}, 17, {0x00}}, // alarm thresholds
        {{4, 1}, {11, 1}, 34, {0x00}},   // programmable inputs: masks and functions
        {{4, 2}, {11, 2}, 23, {0x00}},   // programmable inputs: second masks
        {{4, 3}, {11, 3}, 3, {0x00}},    // programmable inputs: logic word
        {{4, 4}, {11, 4}, 37, {0x00}},   // input names
        {{4, 5}, {11, 5}, 21, {0x00}},   // programmable outputs: masks and logic words
        {{4, 6}, {11, 6}, 14, {0x00}},   // programmable outputs: status word and functions
        {{4, 7}, {11, 7}, 39, {0x00}},   // output names
        {{4, 15}, {11, 15}, 8, {0x00}},  // output timers
    };
    InstallBlocks(sim, self, blocks);
    return self;
}

void CVyrBlockDataSets::SetStatus(uint8_t status)
{
    std::lock_guard lock(m_mutex);
    m_nStatus = status;
}

bool CVyrBlockDataSets::SetActiveGroup(int group)
{
    constexpr uint8_t kAlternate1 = 0x10;
    constexpr uint8_t kAlternate2 = 0x20;
    uint8_t bits = 0;
    switch (group)
    {
    case 8:
        break;
    case 9:
        bits = kAlternate1;
        break;
    case 10:
        bits = kAlternate2;
        break;
    default:
        return false;
    }
    std::lock_guard lock(m_mutex);
    // Clears both group bits before setting one, so two groups never show at once: status 0x15
    // with group 10 gives 0x05 | 0x20 = 0x25.
    m_nStatus = uint8_t((m_nStatus & ~(kAlternate1 | kAlternate2)) | bits);
    return true;
}

int CVyrBlockDataSets::Writes(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    // Keys are read commands, so a block has to be asked for by 3-4-x. One that has not been
    // written has no entry and counts 0.
    auto it = m_writes.find(CommandKey(readCommand));
    return it == m_writes.end() ? 0 : it->second;
}

CVyrBlockDataSets::Bytes CVyrBlockDataSets::Reply(const CBlock& block, const CExchange& x) const
{
    // The base builds the reply before the lock is taken here; the lock covers just the status
    // byte and the new sum.
    Bytes reply = CBlockStore::Reply(block, x);
    std::lock_guard lock(m_mutex);
    reply[0] = m_nStatus;
    // Byte 0 has just changed, so the sum must be stored after it or the reply would not match its
    // own sum.
    StoreBlockSum(reply);
    return reply;
}

bool CVyrBlockDataSets::Write(CRelaySim& sim, const CBlock& block, const CExchange& x)
{
    // A refused write returns here and is not counted.
    if (!CBlockStore::Write(sim, block, x))
        return false;
    std::lock_guard lock(m_mutex);
    ++m_writes[CommandKey(block.m_read)];
    return true;
}
