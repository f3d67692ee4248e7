/*
 * Plays back stored history records of a simulated VYR relay, one list per record kind. First,
 * next and by-number requests move the list's current index and answer from it; second-part and
 * third-winding requests reuse that index, so they depend on an earlier request for the record.
 * PartReply builds the record replies from the stored bytes and writes the code byte and the count
 * over them. Lists, indexes and unreported counts share one mutex, held for the whole of each
 * request.
 */
#include "VyrHistoryDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
using EKind = CVyrHistoryDataSets::EKind;

// The size of each part's reply and where its count of records to come lies (-1: it carries none).
struct CPartLayout
{
    int m_nUnits;
    int m_nCountAt;
};
// Holds one entry per part, in the order CRecord stores them, so a part number indexes both.
std::vector<CPartLayout> Layout(EKind kind)
{
    switch (kind)
    {
    case EKind::Operation:
        return {{5, 13}};
    case EKind::Fault:
        return {{30, 7}, {23, 9}};
    case EKind::Restraint:
        return {{42, 7}, {30, 9}};
    case EKind::Differential:
        return {{28, 7}, {28, -1}, {33, 9}};
    }
    // Reached only for a value outside the enumerators; at() in PartReply then throws on the empty
    // list.
    return {};
}

// The first unit of a third-winding request names the record kind.
constexpr uint8_t kDiffArea = 0x11, kFaultArea = 0x12, kRestraintArea = 0x13;

// How a request moves through a list: to the first record, the next one, or the record a number names.
enum class EMove
{
    First,
    Next,
    ByNumber,
    // Not used in the request table; the handler picks it when a second part is asked for.
    Stay,
};
} // namespace

std::shared_ptr<CVyrHistoryDataSets> CVyrHistoryDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrHistoryDataSets> self(new CVyrHistoryDataSets());
    // A new list stands at index -1, so a next-record request that comes before a first-record one
    // lands on record 1.
    for (EKind kind : {EKind::Operation, EKind::Fault, EKind::Restraint, EKind::Differential})
        self->m_lists[kind] = {};

    struct CRow
    {
        CRelayCommand m_command;
        EKind m_eKind;
        EMove m_eMove;
        int m_nUnitsIn;
    };
    // The differential first and next requests also take a unit, because its byte 1 selects the
    // part.
    const CRow rows[] = {
        {{5, 12}, EKind::Operation, EMove::First, 0},    {{5, 13}, EKind::Operation, EMove::Next, 0},
        {{6, 15}, EKind::Operation, EMove::ByNumber, 1}, {{6, 8}, EKind::Fault, EMove::First, 0},
        {{6, 9}, EKind::Fault, EMove::Next, 0},          {{6, 13}, EKind::Fault, EMove::ByNumber, 1},
        {{6, 10}, EKind::Restraint, EMove::First, 0},    {{6, 11}, EKind::Restraint, EMove::Next, 0},
        {{6, 14}, EKind::Restraint, EMove::ByNumber, 1}, {{5, 8}, EKind::Differential, EMove::First, 1},
        {{5, 9}, EKind::Differential, EMove::Next, 1},   {{6, 12}, EKind::Differential, EMove::ByNumber, 1},
    };
    for (const CRow& row : rows)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = row.m_nUnitsIn;
        dataSet.m_reply = [self, row](CRelaySim&, const CExchange& x)
        {
            std::lock_guard lock(self->m_mutex);
            CList& list = self->m_lists[row.m_eKind];
            // A differential record comes in two parts: the second unit byte 1 asks for the second part of
            // the record the first part moved to.
            const bool secondPart = row.m_eKind == EKind::Differential && x.m_unitsIn.size() >= 3 && x.m_unitsIn[1];
            // First and Next would move off the record whose second part is wanted, so they become
            // Stay. A request by number names its record again and may move to it for either part.
            const EMove move = secondPart && row.m_eMove != EMove::ByNumber ? EMove::Stay : row.m_eMove;
            // Record numbers start at 1 and indexes at 0. Number 0 gives index -1, and Next can
            // run past the end; PartReply answers both with zeros and a count of 0.
            if (move == EMove::First)
                list.m_nCurrent = 0;
            else if (move == EMove::Next)
                ++list.m_nCurrent;
            else if (move == EMove::ByNumber)
                list.m_nCurrent = x.m_unitsIn[0] - 1;
            return self->PartReply(row.m_eKind, list.m_nCurrent, secondPart ? 1 : 0, x.m_command);
        };
        sim.SetDataSet(row.m_command, std::move(dataSet));
    }

    CRelaySim::CDataSet thirdWinding;
    thirdWinding.m_nUnitsIn = 2;
    thirdWinding.m_reply = [self](CRelaySim&, const CExchange& x)
    {
        std::lock_guard lock(self->m_mutex);
        const uint8_t area = x.m_unitsIn.empty() ? 0 : x.m_unitsIn[0];
        // Restraint is also the fallback for an unknown area, so the test below has to screen the
        // area before kind is used.
        const EKind kind = area == kDiffArea    ? EKind::Differential
                           : area == kFaultArea ? EKind::Fault
                                                : EKind::Restraint;
        if (area != kDiffArea && area != kFaultArea && area != kRestraintArea)
            return Bytes{};
        // The third winding is the last part of a record: index 2 for differential, which has two
        // parts before it, and 1 for the others.
        const int part = kind == EKind::Differential ? 2 : 1;
        return self->PartReply(kind, self->m_lists[kind].m_nCurrent, part, x.m_command);
    };
    sim.SetDataSet({1, 4}, std::move(thirdWinding));

    CRelaySim::CDataSet unreported;
    unreported.m_reply = [self](CRelaySim&, const CExchange& x)
    {
        std::lock_guard lock(self->m_mutex);
        return CRelaySim::BuildReply(x.m_command, Bytes(self->m_abUnreported.begin(), self->m_abUnreported.end()),
                                     false, 4);
    };
    sim.SetDataSet({0, 4}, std::move(unreported));
    return self;
}

void CVyrHistoryDataSets::SetRecords(EKind kind, std::vector<CRecord> records)
{
    std::lock_guard lock(m_mutex);
    // Replacing the records also forgets the current one, so a third-winding request gets zeros
    // until a record has been asked for again.
    m_lists[kind] = CList{std::move(records), -1};
}

void CVyrHistoryDataSets::SetUnreportedCounts(const std::array<uint8_t, 4>& counts)
{
    std::lock_guard lock(m_mutex);
    m_abUnreported = counts;
}

// The caller must hold m_mutex: this method reads the lists without locking, and the mutex cannot
// be taken twice by one thread.
CVyrHistoryDataSets::Bytes CVyrHistoryDataSets::PartReply(EKind kind, int index, int part, const CRelayCommand& command)
{
    const CPartLayout layout = Layout(kind).at(size_t(part));
    Bytes reply(size_t(layout.m_nUnits) * 3, 0);
    const CList& list = m_lists[kind];
    const bool exists = index >= 0 && size_t(index) < list.m_records.size();
    // A record stored with fewer parts than its kind has is allowed; the part it lacks is answered
    // as zeros.
    if (exists && size_t(part) < list.m_records[size_t(index)].size())
    {
        const Bytes& stored = list.m_records[size_t(index)][size_t(part)];
        // Stored bytes are cut to the fixed reply size, and shorter ones leave zeros at the end.
        std::copy_n(stored.begin(), std::min(stored.size(), reply.size()), reply.begin());
    }
    // Written after the copy, so the echo and the count replace whatever the stored record holds
    // there.
    reply[1] = command.CodeByte();
    // The answered record counts too: with 5 records, index 1 gives 4 and the last one gives 1.
    if (layout.m_nCountAt >= 0)
        PutBE16(&reply[size_t(layout.m_nCountAt)], exists ? uint32_t(list.m_records.size() - size_t(index)) : 0);
    return reply;
}
