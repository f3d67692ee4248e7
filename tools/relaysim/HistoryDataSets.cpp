/*
 * Serves load-profile, fault, operation and power-quality records from an in-memory store,
 * encoding them into reply bytes at fixed offsets. Install registers lambdas that own the store
 * jointly; record reads go through Pick, which moves a cursor or takes a number, and the chosen
 * record is then written out big-endian. The Set methods replace a list and rewind its cursors, so
 * a retrieval begins afresh. One non-recursive mutex guards the store, cursors and counters, and
 * it is held from choosing a record until its bytes are copied.
 */
#include "HistoryDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr int kHistoryHeaderUnits = 17;
constexpr int kHistoryBlockUnits = 45;
constexpr int kOperationUnits = 5;
constexpr int kSummaryUnits = 8;
constexpr int kFaultUnits = 27;
constexpr int kPqmUnits = 15;
constexpr int kZeroSequenceUnits = 5;
constexpr size_t kBlockValues = 63;
constexpr size_t kUnitNameBytes = 16;
constexpr uint16_t kPqmAddress = 0x0A01;
constexpr uint16_t kZeroSequenceAddress = 0x0B62;

uint16_t AddressOf(const CRelaySim::CExchange& x)
{
    // A request too short for an address gives 0, which matches neither special address, so the
    // read is passed on.
    return x.m_unitsIn.size() >= 2 ? uint16_t(GetBE16(x.m_unitsIn.data())) : 0;
}

// The number a read by number asks for: its address unit's first byte.
int NumberOf(const CRelaySim::CExchange& x)
{
    return x.m_unitsIn.empty() ? 0 : x.m_unitsIn[0];
}

// The record a newest/next or numbered read answers; nullptr past the end.
template <class TRecord>
const TRecord* Pick(std::vector<TRecord>& records, size_t& cursor, const CRelayCommand& command,
                    const CRelayCommand& newest, const CRelayCommand& next, int number)
{
    if (command == newest)
        cursor = 0;
    else if (command == next)
        ++cursor;
    else if (number > 0)
        return size_t(number) <= records.size() ? &records[size_t(number) - 1] : nullptr;
    else
    {
        // Number 0: the oldest record still unreported, which the relay then counts as reported.
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->m_bUnreported)
            {
                it->m_bUnreported = false;
                return &*it;
            }
        return nullptr;
    }
    return cursor < records.size() ? &records[cursor] : nullptr;
}

template <class TRecord> int Unreported(const std::vector<TRecord>& records)
{
    return int(std::count_if(records.begin(), records.end(), [](const TRecord& r) { return r.m_bUnreported; }));
}
} // namespace

CHistoryDataSets::Stamp CHistoryDataSets::MillisecondStamp(uint8_t year, uint8_t month, uint8_t day,
                                                           uint32_t milliseconds)
{
    Stamp stamp = {year, month, day};
    // A day has 86,400,000 milliseconds, well below 2^31, so the top bit is free to mark this
    // form. For 20377216 (05:39:37.216), which is 0x0136EE80, bytes 3 to 6 become 81 36 EE 80.
    PutBE32(&stamp[3], milliseconds | 0x80000000u);
    return stamp;
}

std::shared_ptr<CHistoryDataSets> CHistoryDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CHistoryDataSets> self(new CHistoryDataSets());
    // Capturing sim by reference is enough here, as this helper runs only during Install; the
    // replies it stores hold self instead.
    auto read = [&sim](const CRelayCommand& command, int unitsIn, auto reply)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = unitsIn;
        dataSet.m_reply = reply;
        sim.SetDataSet(command, std::move(dataSet));
    };
    // Member pointers pick the counter and the refusal flag, so one lambda body serves both
    // commands. The flag is looked up at each write, so a later SetLoadProfile can change the
    // answer.
    auto count = [&sim, self](const CRelayCommand& command, int CCommands::*counter, bool CLoadProfile::*refuse)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_write = [self, counter, refuse](CRelaySim&, const CExchange&)
        {
            std::lock_guard lock(self->m_mutex);
            // The command is counted before the refusal is decided, so a refused one shows up in
            // Commands too.
            ++(self->m_commands.*counter);
            return !(self->m_profile.*refuse);
        };
        sim.SetDataSet(command, std::move(dataSet));
    };

    count({6, 1}, &CCommands::m_nAccumulate, &CLoadProfile::m_bRefuseAccumulate);
    count({6, 2}, &CCommands::m_nFreeze, &CLoadProfile::m_bRefuseFreeze);
    for (const CRelayCommand command : {CRelayCommand{6, 3}, CRelayCommand{6, 6}})
        read(command, 0, [self](CRelaySim&, const CExchange& x) { return self->LoadProfileHeader(x); });
    read({6, 4}, 0, [self](CRelaySim&, const CExchange&) { return self->LoadProfileBlock(true); });
    read({6, 5}, 0, [self](CRelaySim&, const CExchange&) { return self->LoadProfileBlock(false); });
    read({0, 4}, 0, [self](CRelaySim&, const CExchange& x) { return self->UnreportedCounts(x); });
    for (const CRelayCommand command : {CRelayCommand{5, 12}, CRelayCommand{5, 13}})
        read(command, 0, [self](CRelaySim&, const CExchange& x) { return self->OperationReply(x); });
    // This read carries one unit whose first byte is the record number; the newest and next reads
    // above carry none.
    read({6, 9}, 1, [self](CRelaySim&, const CExchange& x) { return self->OperationReply(x); });
    for (const CRelayCommand command : {CRelayCommand{5, 10}, CRelayCommand{5, 11}})
        read(command, 0, [self](CRelaySim&, const CExchange& x) { return self->FaultReply(x, kSummaryUnits); });
    for (const CRelayCommand command : {CRelayCommand{5, 8}, CRelayCommand{5, 9}})
        read(command, 0, [self](CRelaySim&, const CExchange& x) { return self->FaultReply(x, kFaultUnits); });
    read({6, 8}, 1, [self](CRelaySim&, const CExchange& x) { return self->FaultReply(x, kFaultUnits); });

    // The power-quality records and the zero-sequence values live in relay memory: the memory reads answer them
    // and pass every other address on.
    const CRelaySim::CDataSet words = sim.DataSet({1, 2});
    read({1, 2}, 1,
         [self, words](CRelaySim& s, const CExchange& x)
         {
             if (AddressOf(x) == kPqmAddress)
                 return self->PqmReply(x);
             return words.m_reply ? words.m_reply(s, x) : Bytes{};
         });
    const CRelaySim::CDataSet twoUnits = sim.DataSet({1, 4});
    read({1, 4}, 2,
         [self, twoUnits](CRelaySim& s, const CExchange& x)
         {
             if (AddressOf(x) == kZeroSequenceAddress)
                 return self->ZeroSequenceReply(x);
             return twoUnits.m_reply ? twoUnits.m_reply(s, x) : Bytes{};
         });
    return self;
}

void CHistoryDataSets::FillSample()
{
    CLoadProfile profile;
    profile.m_strUnitName = "FEEDER 12";
    profile.m_anScale = {1, 1, 1, 10, 10, 10, 100, 100, 100};
    // In each group of nine, the value at position 4 gets bit 15 and the one at position 7 gets
    // bit 14: 4 becomes 0x8004 and 7 becomes 0x4007. The 150 values fill blocks of 63, 63 and 24.
    for (uint16_t i = 0; i < 150; ++i)
        profile.m_anValue.push_back(uint16_t(i % 9 == 4 ? 0x8000 | i : i % 9 == 7 ? 0x4000 | i : i));
    SetLoadProfile(profile);

    std::vector<CFault> faults(3);
    for (size_t i = 0; i < faults.size(); ++i)
    {
        CFault& f = faults[i];
        f.m_nCode = uint8_t(3 + i);
        f.m_nHead = 0x11;
        // Sequence numbers and days fall as the index rises, which keeps the list newest first as
        // Pick expects.
        f.m_nSequence = uint16_t(3 - i);
        f.m_stamp = MillisecondStamp(3, 5, uint8_t(6 - i), 20377216);
        f.m_nMultiplier = 10;
        f.m_anCurrent = {120, 118, 121, 4};
        f.m_anHundredthsA = {6351, 6349, 6352};
        f.m_alThousandths = {12500, 40, 350};
        f.m_bUnreported = i == 0;
    }
    SetFaults(faults);

    std::vector<COperation> operations(4);
    for (size_t i = 0; i < operations.size(); ++i)
    {
        COperation& o = operations[i];
        o.m_stamp = {3, 5, 6, uint8_t(10 - i), 20, 30, 40};
        o.m_nCode = uint8_t(20 + i);
        o.m_nValue = uint16_t(100 * i);
        o.m_nSequence = uint16_t(4 - i);
        // The two newest are unreported, so reads with number 0 give sequence 3, then 4, then no
        // record.
        o.m_bUnreported = i < 2;
    }
    SetOperations(operations);

    std::vector<CPqm> pqm(2);
    pqm[0].m_nMonth = 5;
    pqm[0].m_abValue = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    pqm[1].m_nMonth = 6;
    pqm[1].m_abValue = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    SetPqmRecords(pqm);
}

void CHistoryDataSets::SetLoadProfile(const CLoadProfile& profile)
{
    std::lock_guard lock(m_mutex);
    m_profile = profile;
    // -1 means no block served yet; the next block read raises it to 0 and sends the first.
    m_nBlock = -1;
}

void CHistoryDataSets::SetFaults(const std::vector<CFault>& faults)
{
    std::lock_guard lock(m_mutex);
    m_faults = faults;
    // Full records and summaries are walked with separate cursors, and both must restart because
    // the old positions refer to the replaced list.
    m_nFaultCursor = m_nSummaryCursor = 0;
}

void CHistoryDataSets::SetOperations(const std::vector<COperation>& operations)
{
    std::lock_guard lock(m_mutex);
    m_operations = operations;
    m_nOperationCursor = 0;
}

void CHistoryDataSets::SetPqmRecords(const std::vector<CPqm>& records)
{
    std::lock_guard lock(m_mutex);
    m_pqm = records;
    m_nPqmCursor = 0;
}

void CHistoryDataSets::SetZeroSequenceValues(const std::array<uint16_t, 6>& values)
{
    std::lock_guard lock(m_mutex);
    m_anZeroSequence = values;
}

CHistoryDataSets::CCommands CHistoryDataSets::Commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

// ---------------------------------------------------------------------------------------------------------
// Load profile

CHistoryDataSets::Bytes CHistoryDataSets::LoadProfileHeader(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    ++m_commands.m_nHeaderReads;
    m_nBlock = -1; // a new retrieval starts from the first block
    Bytes reply = CRelaySim::BuildReply(x.m_command, {}, false, kHistoryHeaderUnits);
    const std::string& name = m_profile.m_strUnitName;
    // Names longer than 16 bytes are cut, or they would run into the start time at byte 27.
    // Shorter ones leave the rest of the field as BuildReply made it.
    std::copy_n(name.begin(), std::min(name.size(), kUnitNameBytes), reply.begin() + 11);
    const CLoadProfile& p = m_profile;
    const uint8_t start[] = {p.m_nYear, p.m_nMonth, p.m_nDay, p.m_nHour, p.m_nMinute};
    std::copy(std::begin(start), std::end(start), reply.begin() + 27);
    // The nine scales take bytes 33 to 50, which is exactly the end of the 17 three-byte units.
    for (size_t k = 0; k < p.m_anScale.size(); ++k)
        PutBE16(&reply[33 + 2 * k], p.m_anScale[k]);
    return reply;
}

CHistoryDataSets::Bytes CHistoryDataSets::LoadProfileBlock(bool next)
{
    std::lock_guard lock(m_mutex);
    if (next)
    {
        ++m_commands.m_nBlockReads;
        ++m_nBlock;
    }
    else
    {
        ++m_commands.m_nBlockAgain;
        // Repeating before any block was served gives block 0, and a following next read then
        // gives block 1. In both branches m_nBlock ends up at 0 or above, so the conversions to
        // size_t below hold.
        m_nBlock = std::max(m_nBlock, 0);
    }
    const CLoadProfile& p = m_profile;
    if (!p.m_aBlocks.empty())
    {
        Bytes reply(kHistoryBlockUnits * 3, 0);
        if (size_t(m_nBlock) < p.m_aBlocks.size())
        {
            const std::vector<uint8_t>& block = p.m_aBlocks[size_t(m_nBlock)];
            std::copy_n(block.begin(), std::min(block.size(), reply.size()), reply.begin());
        }
        return reply;
    }
    // For 150 values, block 2 starts at index 126 and holds 24 values: the reply gives first
    // record number 127 and a byte count of 48. A block past the end still has its head filled in,
    // but with a byte count of 0.
    const size_t first = size_t(m_nBlock) * kBlockValues;
    const size_t count = first < p.m_anValue.size() ? std::min(kBlockValues, p.m_anValue.size() - first) : 0;
    Bytes reply(kHistoryBlockUnits * 3, 0);
    reply[0] = p.m_nInterval;
    PutBE16(&reply[1], uint16_t(first + 1));
    reply[3] = uint8_t(2 * count);
    // The start goes out as hour, minute, day, month, year here, unlike in the header reply, which
    // begins with the year.
    const uint8_t start[] = {p.m_nHour, p.m_nMinute, p.m_nDay, p.m_nMonth, p.m_nYear};
    std::copy(std::begin(start), std::end(start), reply.begin() + 4);
    for (size_t i = 0; i < count; ++i)
        PutBE16(&reply[9 + 2 * i], p.m_anValue[first + i]);
    return reply;
}

// ---------------------------------------------------------------------------------------------------------
// Unreported counts, operation and fault records

CHistoryDataSets::Bytes CHistoryDataSets::UnreportedCounts(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    // Faults come first, then operations. Counting leaves the flags as they are; only a read with
    // number 0 clears them.
    return CRelaySim::BuildReply(x.m_command, {uint8_t(Unreported(m_faults)), uint8_t(Unreported(m_operations))}, false,
                                 4);
}

CHistoryDataSets::Bytes CHistoryDataSets::OperationReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    const COperation* record = Pick(m_operations, m_nOperationCursor, x.m_command, {5, 12}, {5, 13}, NumberOf(x));
    return OperationBytes(x, record);
}

CHistoryDataSets::Bytes CHistoryDataSets::OperationBytes(const CExchange& x, const COperation* o)
{
    // Without a record the twelve bytes stay zero, and the zero sequence in the last two tells the
    // reader so.
    Bytes data(12, 0);
    if (o)
    {
        std::copy(o->m_stamp.begin(), o->m_stamp.end(), data.begin());
        data[7] = o->m_nCode;
        PutBE16(&data[8], o->m_nValue);
        PutBE16(&data[10], o->m_nSequence);
    }
    return CRelaySim::BuildReply(x.m_command, data, false, kOperationUnits);
}

CHistoryDataSets::Bytes CHistoryDataSets::FaultReply(const CExchange& x, int units)
{
    std::lock_guard lock(m_mutex);
    const bool summary = x.m_command == CRelayCommand{5, 10} || x.m_command == CRelayCommand{5, 11};
    // The summary commands match newest or next inside Pick, so the 0 passed here is never used as
    // a number and a summary read clears no flag.
    const CFault* record = summary ? Pick(m_faults, m_nSummaryCursor, x.m_command, {5, 10}, {5, 11}, 0)
                                   : Pick(m_faults, m_nFaultCursor, x.m_command, {5, 8}, {5, 9}, NumberOf(x));
    return FaultBytes(x, record, units);
}

CHistoryDataSets::Bytes CHistoryDataSets::FaultBytes(const CExchange& x, const CFault* f, int units)
{
    // Reply bytes 3 to 80; the buffer's offsets below are reply offsets.
    Bytes reply = CRelaySim::BuildReply(x.m_command, {}, false, kFaultUnits);
    if (f)
    {
        reply[3] = f->m_nCode;
        reply[4] = f->m_nHead;
        PutBE16(&reply[5], f->m_nSequence);
        std::copy(f->m_stamp.begin(), f->m_stamp.end(), reply.begin() + 7);
        auto words = [&reply](size_t at, const auto& values)
        {
            for (size_t i = 0; i < values.size(); ++i)
                PutBE16(&reply[at + 2 * i], values[i]);
        };
        words(14, f->m_anCurrent);
        reply[22] = f->m_nMultiplier;
        words(24, f->m_anFurther);
        words(38, f->m_anValueA);
        words(44, f->m_anHundredthsA);
        words(50, f->m_anValueB);
        words(56, f->m_anHundredthsB);
        words(60, f->m_anValueC);
        PutBE16(&reply[64], f->m_nTenths);
        // The cast keeps the bit pattern, so negative values go out in two's complement.
        for (size_t i = 0; i < f->m_alThousandths.size(); ++i)
            PutBE32(&reply[66 + 4 * i], uint32_t(f->m_alThousandths[i]));
        PutBE16(&reply[78], f->m_nValueD);
    }
    // A summary keeps the first 24 bytes: code, head, sequence, stamp, currents and multiplier. It
    // is thus a plain prefix of the full record.
    reply.resize(size_t(units) * 3);
    return reply;
}

// ---------------------------------------------------------------------------------------------------------
// Memory: power-quality records and zero-sequence values

CHistoryDataSets::Bytes CHistoryDataSets::PqmReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    Bytes reply = CRelaySim::BuildReply(x.m_command, {}, false, kPqmUnits);
    if (m_nPqmCursor >= m_pqm.size())
    {
        m_nPqmCursor = 0; // "no more records"; the next upload starts again with the first
        return reply;
    }
    const CPqm& r = m_pqm[m_nPqmCursor];
    // The count includes the record being sent, so it is taken before the cursor moves: two
    // records answer with 2, then 1, then a reply without a record.
    PutBE16(&reply[3], uint16_t(m_pqm.size() - m_nPqmCursor));
    ++m_nPqmCursor;
    // The month goes into byte 2, the last byte of the reply head, ahead of the count in bytes 3
    // and 4.
    reply[2] = r.m_nMonth;
    reply[5] = r.m_nMinute;
    reply[6] = r.m_nSecond;
    reply[7] = r.m_nHundredths;
    std::copy(r.m_abFlags.begin(), r.m_abFlags.end(), reply.begin() + 8);
    std::copy(r.m_abValue.begin(), r.m_abValue.end(), reply.begin() + 10);
    return reply;
}

CHistoryDataSets::Bytes CHistoryDataSets::ZeroSequenceReply(const CExchange&)
{
    // Six words from the first byte on: this read has no reply head.
    std::lock_guard lock(m_mutex);
    // The six words fill 12 of the 15 bytes; the last three stay zero.
    Bytes reply(kZeroSequenceUnits * 3, 0);
    for (size_t i = 0; i < m_anZeroSequence.size(); ++i)
        PutBE16(&reply[2 * i], m_anZeroSequence[i]);
    return reply;
}
