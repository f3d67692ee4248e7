#include "LineState.h"

#include "ProofKinds.h"
#include "platform/NamedLock.h"
#include "platform/StateFile.h"
#include "platform/TimeService.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{
constexpr const char* kLineStateMagic = "quorel-line 10";
// A full account, with room to spare.
constexpr size_t kMaxFileBytes = 16384;
static_assert(CLineState::kProofKinds == CProofKinds::kCount);
std::atomic<long long> g_nMinuteMs{CLineState::kMinuteMs};

long long LineStateNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               CTimeService::Instance().Monotonic().time_since_epoch())
        .count();
}
} // namespace

long long CLineState::MinuteMs()
{
    return g_nMinuteMs;
}

void CLineState::SetMinuteMs(long long ms)
{
    g_nMinuteMs = ms > 0 ? ms : kMinuteMs;
}

long long CLineState::OwedFrames() const
{
    long long frames = 0;
    for (const CLineRead& read : m_reads)
        frames += read.m_nFrames;
    return frames;
}

bool CLineState::ProofOwed() const
{
    return std::any_of(m_reads.begin(), m_reads.end(),
                       [](const CLineRead& read) { return read.m_bProof && read.m_nFrames > 0; });
}

const CLineRead* CLineState::TakenFor(int kind, unsigned placeId, long long nowMs) const
{
    const unsigned bit = 1u << kind;
    const auto ofKind = [&](bool stillComing)
    {
        const auto it = std::find_if(m_reads.begin(), m_reads.end(),
                                     [&](const CLineRead& read)
                                     { return (read.m_nKinds & bit) && (!stillComing || read.m_nFrames > 0); });
        return it == m_reads.end() ? nullptr : &*it;
    };
    if (const CLineRead* place = Find(placeId); place && (place->m_nKinds & bit))
        return place;
    const CLineRead* still = BringsCopies(nowMs) ? nullptr : ofKind(true);
    return still ? still : ofKind(false);
}

bool CLineState::Awaits() const
{
    return std::any_of(m_reads.begin(), m_reads.end(), [](const CLineRead& read) { return read.Open(); });
}

unsigned CLineState::AwaitedKinds(long long nowMs) const
{
    unsigned busy = 0;
    for (const CLineRead& read : m_reads)
        if (read.m_nFrames > 0 || BringsCopies(nowMs))
            busy |= read.m_nKinds;
    return busy;
}

unsigned CLineState::CopyingKinds(long long nowMs) const
{
    unsigned copying = 0;
    if (BringsCopies(nowMs))
        for (int kind = 0; kind < kProofKinds; ++kind)
            if (nowMs < m_anCopyUntilMs[kind])
                copying |= 1u << kind;
    return copying;
}

unsigned CLineState::BusyKinds(long long nowMs) const
{
    return AwaitedKinds(nowMs) | CopyingKinds(nowMs);
}

unsigned CLineState::SpentKinds(long long nowMs) const
{
    unsigned spent = 0;
    for (const CLineRead& read : m_reads)
        if (read.m_nFrames == 0)
            spent |= read.m_nKinds;
    return spent & ~BusyKinds(nowMs);
}

unsigned CLineState::SetAsideKinds(long long nowMs) const
{
    unsigned setAside = 0;
    for (int kind = 0; kind < kProofKinds; ++kind)
        if (nowMs < m_anSetAsideUntilMs[kind])
            setAside |= 1u << kind;
    return setAside;
}

unsigned CLineState::AnsweredKinds(long long nowMs) const
{
    unsigned answered = 0;
    for (int kind = 0; kind < kProofKinds; ++kind)
        if (nowMs - m_anAnsweredAtMs[kind] < MinuteMs())
            answered |= 1u << kind;
    return answered;
}

const CLineRead* CLineState::Find(unsigned id) const
{
    for (const CLineRead& read : m_reads)
        if (read.m_nId == id)
            return &read;
    return nullptr;
}

bool CLineState::Tidy()
{
    const size_t before = m_reads.size();
    std::erase_if(m_reads, [](const CLineRead& read) { return !read.Open(); });
    return m_reads.size() != before;
}

void CLineState::TriedProof(int kind, long long nowMs)
{
    const unsigned all = (1u << kProofKinds) - 1;
    m_anTriedAtMs[kind] = nowMs;
    m_nTriedKinds |= 1u << kind;
    if ((m_nTriedKinds & all) == all)
        m_nTriedKinds = 1u << kind;
}

unsigned CLineState::Sent(unsigned kinds, int frames, bool proof, long long nowMs)
{
    Tidy();
    if (frames <= 0 && kinds == 0)
        return 0;
    // Acknowledgements and answers of other requests count only by their frames: one read holds them together.
    if (kinds == 0 && !proof && !m_reads.empty() && m_reads.back().m_nKinds == 0 && !m_reads.back().m_bProof &&
        !m_reads.back().m_bAhead)
    {
        CLineRead& last = m_reads.back();
        last.m_nFrames += frames;
        last.m_nAnswerFrames += frames;
        last.m_nAskedMs = nowMs;
        return last.m_nId;
    }
    if (m_reads.size() >= kMaxReads)
        return 0;
    CLineRead read;
    read.m_nKinds = kinds;
    read.m_nFrames = std::max(0, frames);
    read.m_nAnswerFrames = read.m_nFrames;
    read.m_nAskedMs = nowMs;
    read.m_bProof = proof;
    read.m_nId = m_nNextId++;
    m_reads.push_back(read);
    return read.m_nId;
}

void CLineState::SentAhead(int frames, long long nowMs)
{
    if (Sent(0, frames, false, nowMs) != 0)
        m_reads.back().m_bAhead = true;
}

unsigned CLineState::CountFrame(long long nowMs, bool* first)
{
    for (CLineRead& read : m_reads)
        if (read.m_nFrames > 0)
        {
            if (first)
                *first = read.m_nFrames == read.m_nAnswerFrames;
            --read.m_nFrames;
            return read.m_nId;
        }
    // A frame nobody asked for: a copy, or an answer given up on.
    if (first)
        *first = false;
    m_bInStep = false;
    m_nUnaskedAtMs = nowMs;
    return 0;
}

CLineState::CHeard CLineState::FrameCame(const uint8_t frame[kFrameSize], unsigned placeId, bool first,
                                         CRecentUnits& recent, long long nowMs, long long copyMs)
{
    CHeard heard;
    uint8_t unit[kUnitSize];
    const bool decoded = DecodeDataFrame(frame, unit) == kDecodeOk;
    if (!decoded)
        recent.m_nUnits = 0;
    else
    {
        if (recent.m_nUnits == CRecentUnits::kMaxUnits)
            std::memmove(recent.m_abUnits, recent.m_abUnits + kUnitSize, size_t(--recent.m_nUnits) * kUnitSize);
        std::memcpy(recent.m_abUnits + recent.m_nUnits++ * kUnitSize, unit, kUnitSize);
    }

    // Which read a frame ends: a refusal in the place of a proof kind's answer, or a checked answer of a proof kind,
    // which is the oldest awaited read's of its kind.
    unsigned endsId = 0;
    unsigned passedKinds = 0;
    const int kind = decoded ? CProofKinds::AnswerEndingAt(recent.m_abUnits, recent.m_nUnits) : -1;
    const CLineRead* place = Find(placeId);
    if (kind >= 0)
    {
        if (const CLineRead* answered = TakenFor(kind, placeId, nowMs))
        {
            endsId = heard.m_nAnsweredId = answered->m_nId;
            heard.m_nKind = kind;
            heard.m_bProof = answered->m_bProof;
            m_anSetAsideUntilMs[kind] = 0;
            m_nTriedKinds &= ~(1u << kind);
            m_anAnsweredAtMs[kind] = nowMs;
            m_anCopyUntilMs[kind] = nowMs + copyMs;
        }
        else
        {
            // An answer of a proof kind that no read awaits is nobody's: a copy, or an answer given up on. The frames
            // it stands in were counted against whatever read was owed them, which then took nothing of its own.
            m_bInStep = false;
            m_nUnaskedAtMs = nowMs;
        }
        recent.m_nUnits = 0;
    }
    else if (const CLineRead* refused = decoded && place ? RefusedBy(*place, first) : nullptr;
             refused && CProofKinds::IsRefusal(unit, refused->m_nKinds))
    {
        endsId = heard.m_nRefusedId = refused->m_nId;
        passedKinds = refused->m_nKinds;
        recent.m_nUnits = 0;
    }
    if (endsId != 0)
    {
        // The relay answers in order: what it was asked before has come, or it passed it over. A proof read passed
        // over with frames still to come was not served: its kind is used after the others for a while. (One whose
        // frames have all come was answered, garbled on the way; a request passed over was answered, garbled on the
        // way, or the line could not be proved after it.)
        for (CLineRead& read : m_reads)
        {
            const bool last = read.m_nId == endsId;
            if (!last && read.m_bProof && read.m_nFrames > 0)
                passedKinds |= read.m_nKinds;
            read.m_nKinds = 0;
            read.m_nFrames = 0;
            if (last)
                break;
        }
        for (int k = 0; k < kProofKinds; ++k)
            if (passedKinds & (1u << k))
                m_anSetAsideUntilMs[k] = nowMs + MinuteMs();
    }
    Tidy();
    return heard;
}

const CLineRead* CLineState::RefusedBy(const CLineRead& place, bool first) const
{
    if (!place.m_bAhead)
        return first && place.m_nKinds != 0 ? &place : nullptr;
    // Frames written ahead may never come: the frame may be the refusal of the read after them, when that is the next
    // proof kind's read awaited and none of its answer has come yet.
    const auto next = std::find_if(m_reads.begin() + (&place - m_reads.data()), m_reads.end(),
                                   [](const CLineRead& read) { return !read.m_bAhead && read.m_nFrames > 0; });
    return next != m_reads.end() && next->m_nKinds != 0 && next->m_nFrames == next->m_nAnswerFrames ? &*next : nullptr;
}

bool CLineState::AskedLongAgo(const CLineRead& read, long long nowMs)
{
    return nowMs - read.m_nAskedMs >= MinuteMs();
}

bool CLineState::HasReadsToGiveUp(long long nowMs) const
{
    return std::any_of(m_reads.begin(), m_reads.end(),
                       [&](const CLineRead& read) { return AskedLongAgo(read, nowMs); });
}

void CLineState::GiveUp(long long nowMs)
{
    std::erase_if(m_reads, [&](const CLineRead& read) { return AskedLongAgo(read, nowMs); });
}

void CLineState::ForgetOwed()
{
    m_reads.clear();
}

void CLineState::ShiftTimes(long long shiftMs)
{
    for (CLineRead& read : m_reads)
        read.m_nAskedMs += shiftMs;
    for (int kind = 0; kind < kProofKinds; ++kind)
    {
        m_anSetAsideUntilMs[kind] += shiftMs;
        m_anCopyUntilMs[kind] += shiftMs;
        m_anTriedAtMs[kind] += shiftMs;
        m_anAnsweredAtMs[kind] += shiftMs;
    }
    m_nUnaskedAtMs += shiftMs;
    m_nDoubtUntilMs += shiftMs;
    m_nHeardAtMs += shiftMs;
}

std::string LineStatePath(int handle)
{
    struct stat st = {};
    if (handle < 0 || ::fstat(handle, &st) != 0)
        return {};
    // A character device by its device number (another device of the same number is proved, not trusted); anything
    // else (a pipe, a socket) by its file system and inode.
    const std::string key =
        S_ISCHR(st.st_mode)
            ? "c" + std::to_string(unsigned(major(st.st_rdev))) + "-" + std::to_string(unsigned(minor(st.st_rdev)))
            : "f" + std::to_string((unsigned long long)st.st_dev) + "-" + std::to_string((unsigned long long)st.st_ino);
    return CStateFile::PathOf("line-" + key);
}

// The file: the magic line; the name of the clock its times are of; when it was written and the line's own values;
// then one line for each read of the account, oldest first. The ids of the reads grow: a damaged file cannot give two
// reads one id.
std::string CLineState::ToText(long long nowMs, const std::string& origin) const
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << kLineStateMagic << '\n'
        << origin << '\n'
        << nowMs << ' ' << (m_bInStep ? 1 : 0) << ' ' << (m_bHeardUnproved ? 1 : 0) << ' ' << m_nNextId << ' '
        << m_nDoubtUntilMs << ' ' << m_nHeardAtMs << ' ' << m_nUnaskedAtMs << ' ' << m_nTriedKinds;
    for (long long until : m_anSetAsideUntilMs)
        out << ' ' << until;
    for (long long until : m_anCopyUntilMs)
        out << ' ' << until;
    for (long long at : m_anTriedAtMs)
        out << ' ' << at;
    for (long long at : m_anAnsweredAtMs)
        out << ' ' << at;
    out << ' ' << m_recent.m_nUnits;
    for (int i = 0; i < m_recent.m_nUnits * kUnitSize; ++i)
        out << ' ' << unsigned(m_recent.m_abUnits[i]);
    out << ' ' << m_reads.size() << '\n';
    for (const CLineRead& read : m_reads)
        out << read.m_nId << ' ' << read.m_nKinds << ' ' << read.m_nFrames << ' ' << read.m_nAnswerFrames << ' '
            << read.m_nAskedMs << ' ' << (read.m_bProof ? 1 : 0) << ' ' << (read.m_bAhead ? 1 : 0) << '\n';
    return out.str();
}

bool CLineState::FromText(const std::string& text, long long nowMs, const std::string& origin)
{
    CLineState state;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::string magic;
    std::string writtenOrigin;
    if (!std::getline(in, magic) || magic != kLineStateMagic || !std::getline(in, writtenOrigin))
        return false;
    long long writtenAtMs = 0;
    int inStep = 0;
    int heardUnproved = 0;
    size_t reads = 0;
    in >> writtenAtMs >> inStep >> heardUnproved >> state.m_nNextId >> state.m_nDoubtUntilMs >> state.m_nHeardAtMs >>
        state.m_nUnaskedAtMs >> state.m_nTriedKinds;
    for (long long& until : state.m_anSetAsideUntilMs)
        in >> until;
    for (long long& until : state.m_anCopyUntilMs)
        in >> until;
    for (long long& at : state.m_anTriedAtMs)
        in >> at;
    for (long long& at : state.m_anAnsweredAtMs)
        in >> at;
    in >> state.m_recent.m_nUnits;
    if (!in || state.m_recent.m_nUnits < 0 || state.m_recent.m_nUnits > CRecentUnits::kMaxUnits)
        return false;
    for (int i = 0; i < state.m_recent.m_nUnits * kUnitSize; ++i)
    {
        unsigned byte = 0;
        in >> byte;
        if (byte > 0xFF)
            return false;
        state.m_recent.m_abUnits[i] = uint8_t(byte);
    }
    in >> reads;
    if (!in || reads > kMaxReads || state.m_nTriedKinds >= (1u << kProofKinds))
        return false;
    state.m_bInStep = inStep != 0;
    state.m_bHeardUnproved = heardUnproved != 0;
    for (size_t i = 0; i < reads; ++i)
    {
        CLineRead read;
        int proof = 0;
        int ahead = 0;
        in >> read.m_nId >> read.m_nKinds >> read.m_nFrames >> read.m_nAnswerFrames >> read.m_nAskedMs >> proof >>
            ahead;
        if (!in || read.m_nId == 0 || read.m_nId >= state.m_nNextId || read.m_nFrames < 0 ||
            read.m_nAnswerFrames < read.m_nFrames || read.m_nKinds >= (1u << kProofKinds) ||
            (!state.m_reads.empty() && read.m_nId <= state.m_reads.back().m_nId))
            return false;
        read.m_bProof = proof != 0;
        read.m_bAhead = ahead != 0;
        state.m_reads.push_back(read);
    }
    std::string rest;
    if (in >> rest)
        return false;

    // No time lies further ahead of the writing than the longest wait of the line: reads written ahead are dated a
    // little later, and what is set aside, copied or in doubt ends within the minute. Times long past are only past.
    const long long latest = writtenAtMs + MinuteMs();
    const auto ahead = [&](long long at) { return at > latest; };
    if (ahead(state.m_nDoubtUntilMs) || state.m_nHeardAtMs > writtenAtMs || state.m_nUnaskedAtMs > writtenAtMs ||
        std::any_of(std::begin(state.m_anSetAsideUntilMs), std::end(state.m_anSetAsideUntilMs), ahead) ||
        std::any_of(std::begin(state.m_anCopyUntilMs), std::end(state.m_anCopyUntilMs), ahead) ||
        std::any_of(std::begin(state.m_anTriedAtMs), std::end(state.m_anTriedAtMs),
                    [&](long long at) { return at > writtenAtMs; }) ||
        std::any_of(std::begin(state.m_anAnsweredAtMs), std::end(state.m_anAnsweredAtMs),
                    [&](long long at) { return at > writtenAtMs; }) ||
        std::any_of(state.m_reads.begin(), state.m_reads.end(),
                    [&](const CLineRead& read) { return ahead(read.m_nAskedMs); }))
        return false;
    // Another clock's times, or a clock that went back: taken as written now, so that nothing awaited is given up
    // sooner than it would have been, and no wait lasts longer.
    if (writtenOrigin != origin || writtenAtMs > nowMs)
        state.ShiftTimes(nowMs - writtenAtMs);
    *this = state;
    return true;
}

CLineState LoadLineState(int handle, ELineStateRead* found)
{
    CLineState state;
    ELineStateRead how = ELineStateRead::kNone;
    const std::string path = LineStatePath(handle);
    std::string text;
    const CStateFile::EResult read = path.empty() ? CStateFile::kMissing : CStateFile::Read(path, text, kMaxFileBytes);
    if (read != CStateFile::kMissing)
    {
        if (read == CStateFile::kOk &&
            state.FromText(text, LineStateNowMs(), CTimeService::Instance().MonotonicOrigin()))
            how = ELineStateRead::kRead;
        else
        {
            // Damaged, or not a file of ours: whatever was on the line is unknown, so it is proved again.
            how = ELineStateRead::kDamaged;
            state = CLineState();
            state.m_bInStep = false;
        }
    }
    if (found)
        *found = how;
    return state;
}

bool StoreLineState(int handle, const CLineState& state)
{
    const std::string path = LineStatePath(handle);
    if (path.empty())
        return true;
    const std::string text = state.ToText(LineStateNowMs(), CTimeService::Instance().MonotonicOrigin());
    if (text.size() > kMaxFileBytes)
        return false;
    return CStateFile::Write(path, text) == CStateFile::kOk;
}
