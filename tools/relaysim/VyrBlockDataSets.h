#pragma once

#include "BlockStore.h"

#include <map>
#include <memory>
#include <utility>

// The setting blocks of a simulated VYR relay: the three settings groups, the configuration, counters and
// alarm thresholds, the programmable input and output maps with their names and the output timers. The host
// reads a block with 3-4-x (status byte, echo, block sum) and writes it with 3-11-x; the relay keeps what an
// accepted write carried and answers reads from it. A write is refused when its password, head byte, code byte
// or block sum is wrong. The third-winding and firmware blocks beside them are relay memory (CRelaySim's
// words), changed by committed memory writes.
class CVyrBlockDataSets : public CBlockStore
{
public:
    // Installs the blocks in sim, all zero, status byte 0. The sim keeps the object alive.
    static std::shared_ptr<CVyrBlockDataSets> Install(CRelaySim& sim);

    // Byte 0 of every block's reply.
    void SetStatus(uint8_t status);
    // The settings group the relay runs on (the group number of its read command: 8 Primary, 9 Alternate 1, 10
    // Alternate 2): the status byte carries 0x10 for Alternate 1, 0x20 for Alternate 2 and neither for Primary;
    // its other bits stay. False, and nothing changes, for another number.
    bool SetActiveGroup(int group);
    // How many writes of a block the relay took.
    int Writes(const CRelayCommand& readCommand) const;

private:
    CVyrBlockDataSets() = default;

    Bytes Reply(const CBlock& block, const CExchange& exchange) const override;
    bool Write(CRelaySim& sim, const CBlock& block, const CExchange& exchange) override;

    std::map<std::pair<int, int>, int> m_writes;
    uint8_t m_nStatus = 0;
};
