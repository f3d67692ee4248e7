/*
 * Simulates waveform capture without storing samples: block contents are computed from record,
 * block and position, so a test can work out what an upload must yield. Install binds the
 * function-14 reads to member functions and the write, start and stop commands to lambdas, all
 * sharing the object and its mutex. An upload is 3-14-5, then 3-14-6 for each further block, with
 * m_nRecord and m_nBlock holding the position between requests. Commands that are carried out are
 * logged through Note.
 */
#include "WaveCaptureDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr int kWaveSettingsUnits = 9;
constexpr int kWaveStatusUnits = 2;
constexpr int kWaveHeaderUnits = 38;
constexpr int kWaveBlockUnits = 43;
constexpr int kWaveSettingsWriteUnits = 5;
constexpr uint8_t kWaveSettingsHeadByte = 0x00;
constexpr size_t kIdentificationBytes = 15;
} // namespace

uint16_t CWaveCaptureDataSets::Sample(int record, int block, int i)
{
    // Record from bit 13, block from bit 5, position in the low bits: record 1, block 2, position
    // 3 give 0x2000 ^ 0x40 ^ 3 ^ 0x1000 = 0x3043. Positions from 32 up reach into bit 5, so block
    // 0 position 32 equals block 1 position 0 (0x1020).
    return uint16_t(record << 13 ^ block << 5 ^ i ^ 0x1000);
}

uint16_t CWaveCaptureDataSets::BlockValue(int record, int block, int i)
{
    // Only the low byte of the block number goes in: record 2, block 3, value 1 give 0xB000 |
    // 0x400 | 0x100 | 3 = 0xB503, and block 259 gives the same.
    return uint16_t(0xB000 | record << 9 | i << 8 | (block & 0xFF));
}

std::shared_ptr<CWaveCaptureDataSets> CWaveCaptureDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CWaveCaptureDataSets> self(new CWaveCaptureDataSets());
    auto read =
        [&sim, self](const CRelayCommand& command, int unitsIn, Bytes (CWaveCaptureDataSets::*reply)(const CExchange&))
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = unitsIn;
        dataSet.m_reply = [self, reply](CRelaySim&, const CExchange& x) { return ((*self).*reply)(x); };
        sim.SetDataSet(command, std::move(dataSet));
    };
    read({14, 1}, 0, &CWaveCaptureDataSets::SettingsReply);
    read({14, 4}, 0, &CWaveCaptureDataSets::HeadersReply);
    read({14, 5}, 1, &CWaveCaptureDataSets::BlockReply);
    read({14, 6}, 0, &CWaveCaptureDataSets::BlockReply);
    read({14, 7}, 0, &CWaveCaptureDataSets::BlockReply);
    read({14, 8}, 0, &CWaveCaptureDataSets::StatusReply);

    CRelaySim::CDataSet write;
    write.m_nUnitsIn = kWaveSettingsWriteUnits;
    write.m_write = [self](CRelaySim& s, const CExchange& x) { return self->WriteSettings(s, x); };
    sim.SetDataSet({14, 0}, std::move(write));
    for (const bool start : {true, false})
    {
        CRelaySim::CDataSet command;
        command.m_write = [self, start](CRelaySim&, const CExchange& x)
        {
            std::lock_guard lock(self->m_mutex);
            self->Note(x.m_command);
            self->m_bRunning = start;
            return true;
        };
        sim.SetDataSet({14, start ? 2 : 3}, std::move(command));
    }
    return self;
}

CWaveCaptureDataSets::CSettings CWaveCaptureDataSets::Settings() const
{
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void CWaveCaptureDataSets::SetSettings(const CSettings& settings)
{
    std::lock_guard lock(m_mutex);
    m_settings = settings;
}

bool CWaveCaptureDataSets::Running() const
{
    std::lock_guard lock(m_mutex);
    return m_bRunning;
}

void CWaveCaptureDataSets::SetRunning(bool running)
{
    std::lock_guard lock(m_mutex);
    m_bRunning = running;
}

void CWaveCaptureDataSets::SetRemainingRecords(uint8_t remaining)
{
    std::lock_guard lock(m_mutex);
    m_nRemaining = remaining;
}

void CWaveCaptureDataSets::SetHeader(int record, const CHeader& header)
{
    std::lock_guard lock(m_mutex);
    // at() throws for a record outside 0 to 7; a negative one becomes a huge index and throws too.
    m_headers.at(size_t(record)) = header;
}

std::vector<int> CWaveCaptureDataSets::Commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

int CWaveCaptureDataSets::BlocksServed() const
{
    std::lock_guard lock(m_mutex);
    return m_nBlocksServed;
}

// Takes no lock itself: the caller must already hold m_mutex, which is not recursive.
void CWaveCaptureDataSets::Note(const CRelayCommand& command)
{
    m_commands.push_back(command.m_nSubfunction);
}

CWaveCaptureDataSets::Bytes CWaveCaptureDataSets::SettingsReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Note(x.m_command);
    const CSettings& s = m_settings;
    // Reply bytes 3 to 17 the identification, 18 to 23 the masks, a spare, the trigger position and the mode.
    Bytes reply(kWaveSettingsUnits * 3, 0);
    reply[1] = x.m_command.CodeByte();
    // Spaces first, so an identification shorter than 15 characters is padded; a longer one is
    // cut.
    std::fill_n(reply.begin() + 3, kIdentificationBytes, ' ');
    std::copy_n(s.m_strIdentification.begin(), std::min(s.m_strIdentification.size(), kIdentificationBytes),
                reply.begin() + 3);
    reply[18] = s.m_nMaskA;
    reply[19] = s.m_nMaskB;
    reply[20] = s.m_nMaskC;
    reply[22] = s.m_nTriggerPosition;
    reply[23] = s.m_nMode;
    // Comes last, as a byte changed after this would no longer agree with the sum.
    StoreBlockSum(reply);
    return reply;
}

bool CWaveCaptureDataSets::WriteSettings(CRelaySim& sim, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    const std::string password(in.begin(), in.begin() + 4);
    // A refused write returns before Note, so Commands() does not list it.
    if (password != sim.Password() || in[4] != kWaveSettingsHeadByte || in[5] != x.m_command.CodeByte() ||
        !CheckBlockSum(in))
        return false;
    std::lock_guard lock(m_mutex);
    Note(x.m_command);
    // in[9] is passed over, matching the spare byte 21 of the settings reply; the identification
    // is not part of a write.
    m_settings.m_nMaskA = in[6];
    m_settings.m_nMaskB = in[7];
    m_settings.m_nMaskC = in[8];
    m_settings.m_nTriggerPosition = in[10];
    m_settings.m_nMode = in[11];
    return true;
}

CWaveCaptureDataSets::Bytes CWaveCaptureDataSets::StatusReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Note(x.m_command);
    return CRelaySim::BuildReply(x.m_command, {m_settings.m_nMode, m_nRemaining, uint8_t(m_bRunning ? 0x01 : 0x00)},
                                 false, kWaveStatusUnits);
}

CWaveCaptureDataSets::Bytes CWaveCaptureDataSets::HeadersReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Note(x.m_command);
    Bytes reply = CRelaySim::BuildReply(x.m_command, {}, false, kWaveHeaderUnits);
    std::copy_n(m_settings.m_strIdentification.begin(),
                std::min(m_settings.m_strIdentification.size(), kIdentificationBytes), reply.begin() + 3);
    for (size_t k = 0; k < m_headers.size(); ++k)
    {
        const CHeader& h = m_headers[k];
        // Twelve bytes a record from byte 18: record 7 starts at 102 and ends at 113, the last
        // byte of 38 units. p[11] is not set here.
        uint8_t* p = &reply[18 + 12 * k];
        p[0] = h.m_nTriggerPosition;
        p[1] = h.m_nYear;
        p[2] = h.m_nMonth;
        p[3] = h.m_nDay;
        std::copy(h.m_abTime.begin(), h.m_abTime.end(), p + 4);
        PutBE16(p + 8, h.m_nWord);
        p[10] = h.m_nRecordType;
    }
    return reply;
}

CWaveCaptureDataSets::Bytes CWaveCaptureDataSets::BlockReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Note(x.m_command);
    if (x.m_command.Is(14, 5))
    {
        // The record number wraps at 8, so 9 selects record 1; a request without a unit selects
        // record 0.
        m_nRecord = x.m_unitsIn.empty() ? 0 : x.m_unitsIn[0] % kRecords;
        m_nBlock = 0;
    }
    else if (x.m_command.Is(14, 6))
        ++m_nBlock;
    // Repeats count too. m_nBlock has no upper limit, since samples can be computed for whatever
    // block is reached.
    ++m_nBlocksServed;
    Bytes reply = CRelaySim::BuildReply(x.m_command, {}, false, kWaveBlockUnits);
    // Block number at 3, 56 samples in bytes 5 to 116, 6 block values in 117 to 128: together they
    // fill the 43 units (129 bytes) to the end.
    PutBE16(&reply[3], uint16_t(m_nBlock));
    for (int i = 0; i < kSamplesPerBlock; ++i)
        PutBE16(&reply[5 + 2 * size_t(i)], Sample(m_nRecord, m_nBlock, i));
    for (int i = 0; i < kBlockValues; ++i)
        PutBE16(&reply[117 + 2 * size_t(i)], BlockValue(m_nRecord, m_nBlock, i));
    return reply;
}
