/*
 * Keeps simulated metering values as ready-made reply data and writes power-quality and
 * measurement values into relay memory. The Set methods for load, currents, demand and peaks
 * encode their values in wire order and swap the result in under the mutex; the reply lambdas from
 * Install wrap the stored bytes with BuildReply under the same mutex. The static methods go
 * straight to the simulator's memory and use neither the stored data nor the mutex.
 */
#include "MeteringDataSets.h"

#include "protocol/link/DataUnits.h"

namespace
{
constexpr CRelayCommand kCmdLoad{5, 1};
constexpr CRelayCommand kCmdDemand{5, 2};
constexpr CRelayCommand kCmdMaximum{5, 3};
constexpr CRelayCommand kCmdMinimum{5, 4};
constexpr CRelayCommand kCmdCurrents{5, 5};
constexpr int kLoadUnits = 35;
constexpr int kDemandUnits = 12;
constexpr int kPeakUnits = 32;
constexpr int kCurrentUnits = 4;

constexpr uint16_t kPqmResetStampAddress = 0x0A81;
constexpr uint16_t kPqmWorstCaseAddresses[6] = {0x0A88, 0x0A98, 0x0AA8, 0x0AB8, 0x0AC8, 0x0AD8};
constexpr uint16_t kPqmCountersAddress = 0x0AE8;

void Put16(CRelaySim::Bytes& data, uint16_t value)
{
    data.push_back(uint8_t(value >> 8));
    data.push_back(uint8_t(value));
}

// Only the low 24 bits are sent, so values must lie between -8388608 and 8388607 to survive. A
// negative value keeps its two's complement form: -2 becomes FF FF FE.
void Put24(CRelaySim::Bytes& data, int32_t value)
{
    data.push_back(uint8_t(uint32_t(value) >> 16));
    data.push_back(uint8_t(uint32_t(value) >> 8));
    data.push_back(uint8_t(value));
}

// Data bytes as words in relay memory from address on (an odd count ends with a zero byte).
void PutWords(CRelaySim& sim, uint16_t address, const CRelaySim::Bytes& data)
{
    for (size_t i = 0; i < data.size(); i += 2)
    {
        const uint16_t low = i + 1 < data.size() ? data[i + 1] : 0;
        // Addresses count words here, so two bytes advance the address by one. The bytes 1, 2, 3
        // become the words 0x0102 and 0x0300.
        sim.SetWord(uint16_t(address + i / 2), uint16_t(data[i] << 8 | low));
    }
}
} // namespace

std::shared_ptr<CMeteringDataSets> CMeteringDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CMeteringDataSets> self(new CMeteringDataSets());
    // Encoding default values first gives a read that comes before any other Set call a complete
    // set of fields to send.
    self->SetLoad({});
    self->SetLoadCurrents({});
    self->SetDemand({});
    self->SetPeaks(false, {});
    self->SetPeaks(true, {});

    struct CRow
    {
        CRelayCommand m_command;
        Bytes CMeteringDataSets::*m_pData;
        int m_nUnits;
    };
    const CRow rows[] = {
        {kCmdLoad, &CMeteringDataSets::m_loadData, kLoadUnits},
        {kCmdCurrents, &CMeteringDataSets::m_currentData, kCurrentUnits},
        {kCmdDemand, &CMeteringDataSets::m_demandData, kDemandUnits},
    };
    for (const CRow& row : rows)
    {
        CRelaySim::CDataSet dataSet;
        // The row is captured by copy, as the table is gone once Install returns.
        dataSet.m_reply = [self, row](CRelaySim&, const CRelaySim::CExchange& x)
        {
            std::lock_guard lock(self->m_mutex);
            // shared_ptr has no ->* operator, so self is dereferenced first and the member pointer
            // then picks the buffer.
            return CRelaySim::BuildReply(x.m_command, (*self).*row.m_pData, false, row.m_nUnits);
        };
        sim.SetDataSet(row.m_command, std::move(dataSet));
    }
    // The loop index is also the slot in m_peakData: 0 for minimum and 1 for maximum, the same
    // order SetPeaks uses.
    for (int maximum = 0; maximum < 2; ++maximum)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_reply = [self, maximum](CRelaySim&, const CRelaySim::CExchange& x)
        {
            std::lock_guard lock(self->m_mutex);
            return CRelaySim::BuildReply(x.m_command, self->m_peakData[maximum], false, kPeakUnits);
        };
        sim.SetDataSet(maximum ? kCmdMaximum : kCmdMinimum, std::move(dataSet));
    }
    return self;
}

void CMeteringDataSets::SetLoad(const CLoad& load)
{
    // Fields have no tags, so their place in the reply follows from the order and width of these
    // appends: powers take three bytes, the other lists two. Encoding is done before locking, so
    // the lock covers only the move.
    Bytes data = {load.m_nFlags};
    for (uint16_t v : load.m_anCurrents)
        Put16(data, v);
    for (uint16_t v : load.m_anVoltages)
        Put16(data, v);
    for (int32_t v : load.m_anPowers)
        Put24(data, v);
    for (uint16_t v : load.m_anSequenceCurrents)
        Put16(data, v);
    for (uint16_t v : load.m_anSequenceVoltages)
        Put16(data, v);
    Put16(data, load.m_nFrequency);
    data.push_back(load.m_nPowerFactor);
    std::lock_guard lock(m_mutex);
    m_loadData = std::move(data);
}

void CMeteringDataSets::SetLoadCurrents(const std::array<uint16_t, 4>& currents)
{
    // A zero byte stands where the load and demand data carry their flags. With the four currents
    // this makes nine data bytes.
    Bytes data = {0};
    for (uint16_t v : currents)
        Put16(data, v);
    std::lock_guard lock(m_mutex);
    m_currentData = std::move(data);
}

void CMeteringDataSets::SetDemand(const CDemand& demand)
{
    Bytes data = {demand.m_nFlags};
    for (uint16_t v : demand.m_anCurrents)
        Put16(data, v);
    for (int32_t v : demand.m_anPowers)
        Put24(data, v);
    std::lock_guard lock(m_mutex);
    m_demandData = std::move(data);
}

void CMeteringDataSets::SetPeaks(bool maximum, const CPeaks& peaks)
{
    Bytes data = {peaks.m_nFlags};
    for (size_t k = 0; k < peaks.m_aPeak.size(); ++k)
    {
        const CPeak& p = peaks.m_aPeak[k];
        // The first four peaks take two bytes and the later ones three, each followed by five time
        // bytes. Peak 3 therefore starts at data byte 22 and peak 4 at 29.
        if (k < 4)
            Put16(data, uint16_t(p.m_nValue));
        else
            Put24(data, p.m_nValue);
        data.insert(data.end(), {p.m_nYear, p.m_nMonth, p.m_nDay, p.m_nHour, p.m_nMinute});
    }
    std::lock_guard lock(m_mutex);
    m_peakData[maximum ? 1 : 0] = std::move(data);
}

void CMeteringDataSets::SetMeasurement(CRelaySim& sim, uint16_t address, int32_t thousandths, uint16_t angle)
{
    uint8_t bytes[6];
    PutBE32(bytes, uint32_t(thousandths));
    PutBE16(&bytes[4], angle);
    // Here the address counts bytes: the value takes the first four and the angle the next two.
    for (uint16_t i = 0; i < 6; ++i)
        sim.SetByte(uint16_t(address + i), bytes[i]);
}

void CMeteringDataSets::SetPqmResetStamp(CRelaySim& sim, const std::array<uint16_t, 6>& stamp)
{
    // Two words the monitor does not read, then year, month, day, hour, minute and second.
    sim.SetWord(kPqmResetStampAddress, 0);
    sim.SetWord(uint16_t(kPqmResetStampAddress + 1), 0);
    for (uint16_t i = 0; i < 6; ++i)
        sim.SetWord(uint16_t(kPqmResetStampAddress + 2 + i), stamp[i]);
}

// The block must be 0 to 5, since it indexes the address table directly.
void CMeteringDataSets::SetPqmWorstCase(CRelaySim& sim, int block, const CPqmWorstCase& worst)
{
    Bytes data = {worst.m_nCount};
    Put16(data, worst.m_nDuration);
    data.insert(data.end(), {worst.m_nEventClass, worst.m_nYear, worst.m_nMonth, worst.m_nDay, worst.m_nHour,
                             worst.m_nMinute, worst.m_nSecond, 0, worst.m_nPostEvent});
    // Padding to 30 bytes makes 15 words, which also clears what a previous record left there. The
    // blocks lie 16 words apart, so the padding stays short of the next one.
    data.resize(30, 0);
    PutWords(sim, kPqmWorstCaseAddresses[block], data);
}

void CMeteringDataSets::SetPqmCounters(CRelaySim& sim, const std::array<uint8_t, 7>& counters)
{
    // Seven counters fill four words; the low byte of the last word is zero.
    PutWords(sim, kPqmCountersAddress, Bytes(counters.begin(), counters.end()));
}
