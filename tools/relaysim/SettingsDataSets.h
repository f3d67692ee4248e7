#pragma once

#include "RelaySim.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

// The setting blocks of a simulated KZR relay's settings groups, configuration, alarms and counters: the main
// block of each settings group (3-4-g read, 3-11-g write, g = 8, 9, 10), the configuration block (3-4-11,
// 3-11-11), the alarm thresholds (3-4-13, 3-11-13) and the counters (3-3-2, 3-10-2). The relay keeps the data
// bytes an accepted write carried, in its own layout, and answers reads from them with its status byte, the echo
// and the block sum. A write is refused when its password, head byte, code byte or block sum is wrong. The
// memory blocks of these data sets (the later firmware's setting words, the configuration's front-panel words)
// are relay memory (CRelaySim's words), changed by committed memory writes.
class CSettingsDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    // Installs the blocks in sim, all zero. The sim keeps the object alive.
    static std::shared_ptr<CSettingsDataSets> Install(CRelaySim& sim);

    // The read commands of the blocks.
    static CRelayCommand GroupBlock(int group) { return {4, group}; }
    static constexpr CRelayCommand kConfigBlock{4, 11};
    static constexpr CRelayCommand kAlarmBlock{4, 13};
    static constexpr CRelayCommand kCounterBlock{3, 2};

    // The data bytes of a block (from reply byte 3 up to the block sum); empty for a command that is none.
    Bytes Block(const CRelayCommand& readCommand) const;
    // Replaces them (cut or zero-filled to the block's size).
    void SetBlock(const CRelayCommand& readCommand, const Bytes& data);
    // The status byte the relay puts first in its reply to a block (0 unless set).
    void SetStatus(const CRelayCommand& readCommand, uint8_t status);
    // How many writes of a block the relay accepted.
    int Writes(const CRelayCommand& readCommand) const;

private:
    using CExchange = CRelaySim::CExchange;
    using Key = std::pair<int, int>;

    struct CBlockKind
    {
        CRelayCommand m_read;
        CRelayCommand m_write;
        int m_nReadUnits; // a write is one unit longer
        uint8_t m_nHeadByte;
    };
    struct CBlock
    {
        Bytes m_data;
        uint8_t m_nStatus = 0;
        int m_nWrites = 0;
    };

    CSettingsDataSets() = default;

    Bytes Reply(const CBlockKind& kind, const CExchange& exchange) const;
    bool Write(CRelaySim& sim, const CBlockKind& kind, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::map<Key, CBlock> m_blocks; // by read command
};
