/*
 * Plays back stored waveform records and keeps the capture settings and running flag, all behind
 * one mutex. Install wires the commands to lambdas that share the object. 3-14-5 sets the
 * position, m_nRecord and m_nBlock, and 3-14-6 moves it on; the other block reads only look at it,
 * so a host selects a record first and then steps. BlockReply turns the position into words, and
 * WriteSettings checks a write before it replaces the settings.
 */
#include "VyrWaveDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr uint8_t kVyrWaveSettingsHeadByte = 0x00;
constexpr int kVyrWaveStatusUnits = 2, kVyrWaveSettingsUnits = 9, kVyrWaveSettingsWriteUnits = 5,
              kVyrWaveHeaderUnits = 38;
constexpr int kVyrWaveBlockUnits = 45, kVyrWavePart2Units = 9;
constexpr size_t kTextLength = 15;
} // namespace

std::shared_ptr<CVyrWaveDataSets> CVyrWaveDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrWaveDataSets> self(new CVyrWaveDataSets());
    // Takes sim by reference because it runs only inside Install; the bodies it registers hold
    // self and outlive this call.
    auto reply = [&sim](const CRelayCommand& command, int unitsIn, auto body)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = unitsIn;
        dataSet.m_reply = body;
        sim.SetDataSet(command, std::move(dataSet));
    };
    reply({14, 11}, 0,
          [self](CRelaySim&, const CExchange& x)
          {
              std::lock_guard lock(self->m_mutex);
              // Three data bytes: the mode word, a fixed 2, and 1 or 0 for running.
              return CRelaySim::BuildReply(x.m_command,
                                           {self->m_settings.m_nModeWord, 2, uint8_t(self->m_bRunning ? 1 : 0)}, false,
                                           kVyrWaveStatusUnits);
          });
    reply({14, 1}, 0,
          [self](CRelaySim&, const CExchange& x)
          {
              std::lock_guard lock(self->m_mutex);
              Bytes data(self->m_strRelayText.begin(), self->m_strRelayText.end());
              // Pads a short text with spaces and cuts a long one, so the trigger bytes behind it
              // stay at the same offset.
              data.resize(kTextLength, ' ');
              const CSettings& s = self->m_settings;
              // The zero has the place of in[9] in a settings write, which WriteSettings passes
              // over.
              data.insert(data.end(), {s.m_abTriggerSource[0], s.m_abTriggerSource[1], s.m_abTriggerSource[2], 0,
                                       s.m_nTriggerPosition, s.m_nModeWord});
              return CRelaySim::BuildReply(x.m_command, data, true, kVyrWaveSettingsUnits);
          });
    reply({14, 4}, 0,
          [self](CRelaySim&, const CExchange& x)
          {
              std::lock_guard lock(self->m_mutex);
              return CRelaySim::BuildReply(x.m_command, self->m_headerData, false, kVyrWaveHeaderUnits);
          });
    reply({14, 5}, 1,
          [self](CRelaySim&, const CExchange& x)
          {
              {
                  // Released before BlockReply, which locks the same non-recursive mutex. A
                  // request without a unit selects record 0.
                  std::lock_guard lock(self->m_mutex);
                  self->m_nRecord = x.m_unitsIn.empty() ? 0 : x.m_unitsIn[0];
                  self->m_nBlock = 0;
              }
              return self->BlockReply(x.m_command, false);
          });
    reply({14, 6}, 0,
          [self](CRelaySim&, const CExchange& x)
          {
              {
                  std::lock_guard lock(self->m_mutex);
                  // There is no upper limit: past the record's end BlockReply answers zero words.
                  ++self->m_nBlock;
              }
              return self->BlockReply(x.m_command, false);
          });
    reply({14, 7}, 0, [self](CRelaySim&, const CExchange& x) { return self->BlockReply(x.m_command, false); });
    // The three commands give the same second part, as none of them moves m_nBlock.
    for (int sub : {8, 9, 10})
        reply({14, sub}, 0, [self](CRelaySim&, const CExchange& x) { return self->BlockReply(x.m_command, true); });

    for (bool start : {true, false})
    {
        CRelaySim::CDataSet command;
        command.m_write = [self, start](CRelaySim&, const CExchange&)
        {
            std::lock_guard lock(self->m_mutex);
            // The flag and the log change under one lock; SetRunning sets the flag alone and logs
            // nothing.
            self->m_bRunning = start;
            self->m_startsAndStops.push_back(start);
            return true;
        };
        sim.SetDataSet({14, start ? 2 : 3}, std::move(command));
    }
    CRelaySim::CDataSet write;
    write.m_nUnitsIn = kVyrWaveSettingsWriteUnits;
    write.m_write = [self](CRelaySim& s, const CExchange& x) { return self->WriteSettings(s, x); };
    sim.SetDataSet({14, 0}, std::move(write));
    return self;
}

void CVyrWaveDataSets::SetRunning(bool running)
{
    std::lock_guard lock(m_mutex);
    m_bRunning = running;
}

bool CVyrWaveDataSets::Running() const
{
    std::lock_guard lock(m_mutex);
    return m_bRunning;
}

std::vector<bool> CVyrWaveDataSets::StartsAndStops() const
{
    std::lock_guard lock(m_mutex);
    return m_startsAndStops;
}

void CVyrWaveDataSets::SetRelayText(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_strRelayText = text;
}

CVyrWaveDataSets::CSettings CVyrWaveDataSets::Settings() const
{
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void CVyrWaveDataSets::SetSettings(const CSettings& settings)
{
    std::lock_guard lock(m_mutex);
    m_settings = settings;
}

void CVyrWaveDataSets::SetHeaderData(const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    m_headerData = data;
}

void CVyrWaveDataSets::SetRecord(uint8_t number, std::vector<CBlock> blocks)
{
    std::lock_guard lock(m_mutex);
    // Replaces the whole record but not the position: if this is the current record, the next
    // 3-14-7 answers from the new blocks.
    m_records[number] = std::move(blocks);
}

CVyrWaveDataSets::Bytes CVyrWaveDataSets::BlockReply(const CRelayCommand& command, bool secondPart) const
{
    std::lock_guard lock(m_mutex);
    Bytes data(2, 0); // two bytes before the words
    auto it = m_records.find(m_nRecord);
    // An unknown record or a block past the end falls back to a CBlock of zeros, so the reply
    // carries as many words as for a stored block.
    const bool exists = it != m_records.end() && m_nBlock >= 0 && size_t(m_nBlock) < it->second.size();
    const CBlock block = exists ? it->second[size_t(m_nBlock)] : CBlock{};
    auto put = [&data](uint16_t word)
    {
        // High byte first: 0x1234 goes out as 0x12, 0x34.
        data.push_back(uint8_t(word >> 8));
        data.push_back(uint8_t(word));
    };
    if (secondPart)
        std::for_each(block.m_anStatus.begin(), block.m_anStatus.end(), put);
    else
        std::for_each(block.m_anSample.begin(), block.m_anSample.end(), put);
    // The samples make 2 + 64 * 2 = 130 data bytes, which fit 45 units (135 bytes) behind the
    // first three; the second part makes 2 + 9 * 2 = 20, for 9 units (27 bytes).
    return CRelaySim::BuildReply(command, data, false, secondPart ? kVyrWavePart2Units : kVyrWaveBlockUnits);
}

bool CVyrWaveDataSets::WriteSettings(CRelaySim& sim, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    // The size comes first, since the fixed offsets below rely on all 15 bytes being there.
    if (in.size() != size_t(kVyrWaveSettingsWriteUnits) * 3 || !CheckBlockSum(in))
        return false;
    if (std::string(in.begin(), in.begin() + 4) != sim.Password() || in[4] != kVyrWaveSettingsHeadByte ||
        in[5] != x.m_command.CodeByte())
        return false;
    std::lock_guard lock(m_mutex);
    m_settings = {{in[6], in[7], in[8]}, in[10], in[11]};
    return true;
}
