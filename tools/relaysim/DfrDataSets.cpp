/*
 * Plays the fault recorder of a simulated relay by putting its own handler in front of the data
 * sets already installed for two commands. Answer sorts a request by its service, kind and word
 * count, and has the reply built from the stored records. Status replies depend on the request and
 * the records alone; data replies also depend on a position that earlier data requests moved. The
 * records, that position and the request log share one mutex, whereas the control structure lives
 * in the sim's memory words and not in this object.
 */
#include "DfrDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr int kRequestUnits = 6;
constexpr uint8_t kFileService = 0x17;
constexpr uint8_t kStatusRequest = 0x06;
constexpr uint8_t kDataRequest = 0x07;
constexpr uint8_t kConfigurationWords = 0x65;
constexpr uint8_t kHeaderWords = 0x0E;
constexpr uint8_t kControlStatusWords = 0x01;
constexpr uint8_t kDataWords = 0x52;
constexpr int kConfigurationUnits = 69;
constexpr int kDfrHeaderUnits = 11;
constexpr int kControlStatusUnits = 3;
constexpr int kDataUnits = 57;
constexpr size_t kStatusBytes = 6 + 202;
constexpr uint8_t kFirstBlock = 1, kNextBlock = 2, kBlockAgain = 3;
} // namespace

std::shared_ptr<CDfrDataSets> CDfrDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CDfrDataSets> self(new CDfrDataSets());
    for (const CRelayCommand command : {CRelayCommand{1, 6}, CRelayCommand{16, 3}})
    {
        // A copy, taken before SetDataSet below replaces the entry; the closure keeps it to answer
        // what the recorder leaves.
        const CRelaySim::CDataSet previous = sim.DataSet(command);
        CRelaySim::CDataSet dataSet;
        // An earlier handler keeps the request length it was installed with; Answer recognises
        // only requests of six units.
        dataSet.m_nUnitsIn = previous.m_reply ? previous.m_nUnitsIn : kRequestUnits;
        dataSet.m_reply = [self, previous](CRelaySim& s, const CExchange& x)
        {
            Bytes reply = self->Answer(x);
            if (reply.empty() && previous.m_reply)
                return previous.m_reply(s, x);
            return reply;
        };
        sim.SetDataSet(command, std::move(dataSet));
    }
    return self;
}

void CDfrDataSets::FillSample()
{
    std::vector<CRecord> records(2);
    for (size_t r = 0; r < records.size(); ++r)
    {
        CRecord& record = records[r];
        record.m_dwElementTriggers = r == 0 ? 0x01800000 : 0x00000001;
        record.m_dwMiscTriggers = 1;
        record.m_wMonth = 5;
        record.m_wDay = uint16_t(6 + r);
        record.m_wHours = 14;
        record.m_wMinutes = 5;
        record.m_wSeconds = 9;
        record.m_wHundredths = 12;
        record.m_wLastSample = 24;
        const char* const names[] = {"IA", "IB", "IC", "IN", "VA", "VB", "VC"};
        for (size_t c = 0; c < 7; ++c)
        {
            CChannel& channel = record.m_aChannel[c];
            channel.m_wNumber = uint16_t(c + 1);
            channel.m_wIdentifier = uint16_t(names[c][0] << 8 | names[c][1]);
            channel.m_wPhase = uint16_t(names[c][1]);
            channel.m_wUnits = c < 4 ? uint16_t('A' << 8 | ' ') : uint16_t('k' << 8 | 'V');
            channel.m_dwNumerator = 1;
            channel.m_lDivisor = c < 4 ? 100 : 1000;
        }
        // Each sample tells its place: sample 3 of block 1 is -103. With 72 samples a block the
        // magnitudes of two blocks never overlap (0 to 71, 100 to 171, 200 to 271), so a block out
        // of turn shows.
        record.m_blocks.resize(3);
        for (size_t b = 0; b < record.m_blocks.size(); ++b)
            for (size_t i = 0; i < record.m_blocks[b].m_anSample.size(); ++i)
                record.m_blocks[b].m_anSample[i] = int16_t((i % 2 ? -1 : 1) * int(100 * b + i));
    }
    SetRecords(records);
}

void CDfrDataSets::SetRecords(const std::vector<CRecord>& records)
{
    // The position of the data reads is left alone: a next-block request for the same record
    // number goes on from it in the new records.
    std::lock_guard lock(m_mutex);
    m_records = records;
}

std::vector<CDfrDataSets::CRecord> CDfrDataSets::Records() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

void CDfrDataSets::SetControl(CRelaySim& sim, const CControl& c)
{
    // In address order from kControlAddress, the high word of a 32-bit value first: misc triggers
    // 0x00010002 put 1 at offset 3 and 2 at offset 4. Control reads by the same offsets, so the
    // two must change together.
    const uint16_t words[] = {c.m_wRunState,
                              c.m_wUpdateFlag,
                              c.m_wOneShot,
                              uint16_t(c.m_dwMiscTriggers >> 16),
                              uint16_t(c.m_dwMiscTriggers),
                              uint16_t(c.m_dwElementTriggers >> 16),
                              uint16_t(c.m_dwElementTriggers),
                              c.m_wAnalogChannels,
                              c.m_wPreTriggerCycles,
                              c.m_wPostTriggerCycles};
    for (uint16_t i = 0; i < std::size(words); ++i)
        sim.SetWord(uint16_t(kControlAddress + i), words[i]);
}

CDfrDataSets::CControl CDfrDataSets::Control(const CRelaySim& sim)
{
    auto w = [&sim](int i) { return sim.Word(uint16_t(kControlAddress + i)); };
    CControl c;
    c.m_wRunState = w(0);
    c.m_wUpdateFlag = w(1);
    c.m_wOneShot = w(2);
    c.m_dwMiscTriggers = uint32_t(w(3)) << 16 | w(4);
    c.m_dwElementTriggers = uint32_t(w(5)) << 16 | w(6);
    c.m_wAnalogChannels = w(7);
    c.m_wPreTriggerCycles = w(8);
    c.m_wPostTriggerCycles = w(9);
    return c;
}

std::vector<CDfrDataSets::CRequest> CDfrDataSets::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

CDfrDataSets::Bytes CDfrDataSets::Answer(const CExchange& x)
{
    const Bytes& b = x.m_unitsIn;
    // The length is tested first: the 18 bytes it requires cover every index used here and in the
    // reply builders, up to byte 17.
    if (b.size() != size_t(kRequestUnits) * 3 || b[0] != kRequestUnits || b[4] != kFileService)
        return {};
    Bytes reply;
    if (b[5] == kStatusRequest && b[8] == kConfigurationWords)
        reply = StatusReply(b, kConfigurationUnits);
    else if (b[5] == kStatusRequest && b[8] == kHeaderWords)
        reply = StatusReply(b, kDfrHeaderUnits);
    else if (b[5] == kStatusRequest && b[8] == kControlStatusWords)
        reply = StatusReply(b, kControlStatusUnits);
    else if (b[5] == kDataRequest && b[8] == kDataWords)
        reply = DataReply(b);
    else
        return {};
    // Locked only now, because StatusReply and DataReply take the same mutex themselves and it is
    // not recursive; holding it across them would deadlock.
    std::lock_guard lock(m_mutex);
    m_requests.push_back({x.m_command, b});
    return reply;
}

CDfrDataSets::Bytes CDfrDataSets::StatusReply(const Bytes& request, int units)
{
    std::lock_guard lock(m_mutex);
    // Built at the full 208 bytes even for a short reply, since the tenth channel is written up to
    // byte 207; the resize at the end cuts it to what the host reads.
    Bytes reply(std::max(kStatusBytes, size_t(units) * 3), 0);
    std::copy_n(request.begin(), 6, reply.begin());
    const int number = request[15];
    PutBE16(&reply[6], uint16_t(m_records.size()));
    if (units == kControlStatusUnits)
    {
        reply.resize(size_t(units) * 3);
        return reply;
    }
    PutBE16(&reply[8], uint16_t(number));
    // A number that names no record still gets a reply, with the record count and the number but
    // zeros after them.
    if (number >= 1 && size_t(number) <= m_records.size())
    {
        const CRecord& r = m_records[size_t(number) - 1];
        PutBE32(&reply[10], r.m_dwMiscTriggers);
        if (units == kConfigurationUnits)
            PutBE16(&reply[14], uint16_t(r.m_dwElementTriggers)); // the configuration keeps 16 bits of it
        else
            PutBE32(&reply[14], r.m_dwElementTriggers);
        // These 15 words fill bytes 18 to 47, right up to the channels at 48, so a word added here
        // would run into the first channel.
        const uint16_t words[] = {r.m_wYear,          r.m_wMonth,       r.m_wDay,          r.m_wHours,
                                  r.m_wMinutes,       r.m_wSeconds,     r.m_wHundredths,   r.m_wOffsetCount,
                                  r.m_wDataChannels,  r.m_wAnalogCount, r.m_wDigitalCount, r.m_wLineFrequency,
                                  r.m_wSamplingRates, r.m_wSampleRate,  r.m_wLastSample};
        for (size_t i = 0; i < std::size(words); ++i)
            PutBE16(&reply[18 + 2 * i], words[i]);
        for (size_t c = 0; c < r.m_aChannel.size(); ++c)
        {
            const CChannel& channel = r.m_aChannel[c];
            uint8_t* p = &reply[48 + 16 * c];
            PutBE16(p, channel.m_wNumber);
            PutBE16(p + 2, channel.m_wIdentifier);
            PutBE16(p + 4, channel.m_wPhase);
            PutBE16(p + 6, channel.m_wUnits);
            PutBE32(p + 8, channel.m_dwNumerator);
            PutBE32(p + 12, uint32_t(channel.m_lDivisor));
        }
    }
    // The cut drops the low byte of the last field: a configuration of 69 units ends at byte 206
    // of 208, and a header of 11 units at byte 32, the high byte of m_wOffsetCount.
    reply.resize(size_t(units) * 3);
    return reply;
}

CDfrDataSets::Bytes CDfrDataSets::DataReply(const Bytes& request)
{
    std::lock_guard lock(m_mutex);
    const int number = request[15];
    const uint8_t kind = request[17];
    // The request names a record but no block, so the block follows from the requests before it.
    // First, next, again, next on one record serve blocks 0, 1, 1, 2. Another record number starts
    // at block 0 whatever the kind says.
    if (kind == kFirstBlock || number != m_nDataRecord)
    {
        m_nDataRecord = number;
        m_nDataBlock = 0;
    }
    else if (kind == kNextBlock)
        ++m_nDataBlock;
    else if (kind != kBlockAgain)
        return {};

    Bytes reply(size_t(kDataUnits) * 3, 0);
    std::copy_n(request.begin(), 6, reply.begin());
    PutBE16(&reply[6], uint16_t(number));
    PutBE16(&reply[8], kind);
    const CRecord* record =
        number >= 1 && size_t(number) <= m_records.size() ? &m_records[size_t(number) - 1] : nullptr;
    // An unknown record, or a step past the last block, is answered with the echoed head, number
    // and kind and zeros for the rest, not with silence.
    if (!record || m_nDataBlock >= int(record->m_blocks.size()))
        return reply;
    const CBlock& block = record->m_blocks[size_t(m_nDataBlock)];
    // The number of blocks still to come: 2, 1, 0 over a record of three. The test above keeps
    // this subtraction from wrapping.
    PutBE16(&reply[12], uint16_t(record->m_blocks.size() - size_t(m_nDataBlock) - 1));
    PutBE32(&reply[14], block.m_dwFaultStatus);
    PutBE32(&reply[18], block.m_dwPickupStatus);
    PutBE32(&reply[22], block.m_dwMiscStatus);
    for (size_t i = 0; i < block.m_anSample.size(); ++i)
        PutBE16(&reply[26 + 2 * i], uint16_t(block.m_anSample[i]));
    return reply;
}
