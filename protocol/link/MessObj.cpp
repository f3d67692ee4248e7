#include "MessObj.h"

#include "DataUnits.h"
#include "ProtocolCommandTable.h"
#include "platform/NamedLock.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <algorithm>
#include <cstring>

CMessObj::CMessObj(ELinkFamily family)
    : m_hPort(kInvalidPortHandle), m_pMutex(std::make_unique<CNamedLock>(kLockName)), m_eFamily(family)
{
}

CMessObj::~CMessObj() = default;

void CMessObj::Pause(unsigned ms)
{
    CTimeService::Instance().Pause(ms);
}

void CMessObj::Trace(EFrameDirection direction, const uint8_t* bytes, size_t count)
{
    if (m_pTrace)
        m_pTrace->OnFrame(direction, bytes, count);
}

// ---------------------------------------------------------------------------------------------------------
// Frame operations

int CMessObj::WriteFrame()
{
    size_t written = 0;
    int error = PortWrite(m_hPort, m_abSend, kFrameSize, written);
    m_nBytesWritten = uint32_t(written);
    Trace(EFrameDirection::Sent, m_abSend, written);
    if (error != 0)
    {
        ++m_nSendErrors;
        m_nLastResult = error;
        return kFrameIoFailed;
    }
    int flush = PortFlush(m_hPort);
    if (flush != 0)
    {
        ++m_nSendErrors;
        m_nLastResult = flush;
        // A device without a transmit queue to wait for (a pseudo-terminal) cannot flush: that is no failure.
        if (flush != kPortFlushNotSupported)
            return kFrameFlushFailed;
    }
    if (written < size_t(kFrameSize))
    {
        ++m_nSendErrors;
        return kFrameShort;
    }
    return kFrameOk;
}

// The line's state is read when the outermost operation of the link object begins and kept when it ends, so that
// both protocol libraries, the probe and other programs of the user see what an exchange left. While it runs, the
// file says at least what the frames sent leave owed, and that the line is not in step (WriteAhead).
class CLineScope
{
public:
    explicit CLineScope(CMessObj& link) : m_link(link)
    {
        if (m_link.m_nLineScopes++ == 0)
        {
            m_link.m_line = m_link.m_hPort == kInvalidPortHandle ? CLineState() : LoadLineState(m_link.m_hPort);
            m_link.m_onFile = m_link.m_line;
            m_link.m_nAheadFrames = 0;
            m_link.m_nFrameBytes = 0;
            m_link.m_nNoiseBytes = 0;
            m_link.GiveUpOld();
        }
    }
    ~CLineScope()
    {
        // The units that came last matter only to an answer still to come.
        if (m_link.m_nLineScopes == 1 && !m_link.m_line.Awaits())
            m_link.m_line.m_recent = {};
        // Kept only when the operation changed it: a clean exchange of the same request writes nothing.
        if (--m_link.m_nLineScopes == 0 && m_link.m_hPort != kInvalidPortHandle && !(m_link.m_line == m_link.m_onFile))
        {
            // What could not be kept on file the process keeps (CStateFile), and the next exchange proves the line.
            StoreLineState(m_link.m_hPort, m_link.m_line);
            m_link.m_onFile = m_link.m_line;
        }
    }
    CLineScope(const CLineScope&) = delete;
    CLineScope& operator=(const CLineScope&) = delete;

private:
    CMessObj& m_link;
};

bool CMessObj::WriteAhead(int answers, unsigned kinds)
{
    if (m_hPort == kInvalidPortHandle)
        return true;
    const long long now = NowMs();
    // A frame of no proof kind that what the file says ahead still covers needs no write.
    if (kinds == 0 && !m_onFile.m_bInStep && answers <= m_nAheadFrames && now < m_nAheadUntilMs)
    {
        m_nAheadFrames -= std::max(0, answers);
        return m_bStateKept;
    }
    // A little more than this frame leaves owed, and a little later, so that the frames of an exchange seldom need
    // another write: a process that dies leaves the next one more awaited than was sent (a proof more), never less.
    CLineState ahead = m_line;
    ahead.m_bInStep = false;
    ahead.Sent(kinds, answers, m_bSendingProof, now);
    ahead.SentAhead(kWriteAheadFrames, now + kWriteAheadMs);
    m_nAheadFrames = kWriteAheadFrames;
    m_nAheadUntilMs = now + kWriteAheadMs;
    m_bStateKept = StoreLineState(m_hPort, ahead);
    m_onFile = ahead;
    return m_bStateKept;
}
int CMessObj::SendCommandFrame(const CRelayCommand& command, int answers)
{
    CLineScope scope(*this);
    ++m_nFramesSent;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nSendErrors;
        return kFrameNoHandle;
    }
    // The account is full: nothing goes that it could not count.
    if (!m_line.HasRoom())
    {
        ++m_nSendErrors;
        return kFrameAccountFull;
    }
    // Late bytes of an earlier exchange must not be taken for the answer to this command. What the relay still
    // owes is not thrown away, it is read and counted; bytes waiting while nothing is owed were asked for by nobody:
    // they are read as they came before they go (a frame of them tells that the line brings copies).
    if (m_line.OwedFrames() <= 0)
    {
        ReadAway(0, std::nullopt);
        Purge();
    }
    m_bQuietRead = false;
    m_nAttemptBytes = 0;
    m_nLongestWaitMs = 0;
    const unsigned kinds = CProofKinds::KindBits(command);
    WriteAhead(answers, kinds);
    EncodeCommandFrame(command, m_nUnitAddress, m_eFamily, m_abSend);
    const int result = WriteFrame();
    if (result == kFrameOk)
        m_line.Sent(kinds, answers, m_bSendingProof, NowMs());
    return result;
}

int CMessObj::SendDataFrame(const uint8_t unit[kUnitSize], int answers)
{
    CLineScope scope(*this);
    ++m_nFramesSent;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nSendErrors;
        return kFrameNoHandle;
    }
    if (!m_line.HasRoom())
    {
        ++m_nSendErrors;
        return kFrameAccountFull;
    }
    m_bQuietRead = false;
    WriteAhead(answers, 0);
    EncodeDataFrame(unit, m_abSend);
    const int result = WriteFrame();
    if (result == kFrameOk)
        ExpectAnswers(answers);
    return result;
}

int CMessObj::ReceiveFrame(uint8_t unit[kUnitSize])
{
    CLineScope scope(*this);
    ++m_nFramesReceived;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nReceiveErrors;
        return kFrameNoHandle;
    }
    m_bQuietRead = false;
    size_t got = 0;
    unsigned waitedMs = 0;
    int error = PortRead(m_hPort, m_abReceive, kFrameSize, got, &waitedMs);
    m_nLongestWaitMs = std::max(m_nLongestWaitMs, waitedMs);
    Received(m_abReceive, got);
    if (error != 0)
    {
        Trace(EFrameDirection::Received, m_abReceive, got);
        ++m_nReceiveErrors;
        m_nLastResult = error;
        return kFrameIoFailed;
    }
    // Resynchronisation: a stray ASCII ACK character before the frame. Drop everything up to the first
    // ACK-STX pair and read as many bytes as were dropped.
    if (got > 0 && m_abReceive[0] == kAsciiAck)
    {
        for (int i = 0; i <= kFrameSize - 2; ++i)
        {
            if (m_abReceive[i] != kAsciiAck || m_abReceive[i + 1] != kStx)
                continue;
            const size_t dropped = size_t(i) + 1;
            std::memmove(m_abReceive, m_abReceive + dropped, kFrameSize - dropped);
            size_t more = 0;
            error = PortRead(m_hPort, m_abReceive + (kFrameSize - dropped), dropped, more, &waitedMs);
            m_nLongestWaitMs = std::max(m_nLongestWaitMs, waitedMs);
            Received(m_abReceive + (kFrameSize - dropped), more);
            if (error != 0)
            {
                ++m_nReceiveErrors;
                m_nLastResult = error;
                return kFrameIoFailed;
            }
            // Count only the bytes that really make up the repaired frame, so that a second read that
            // timed out can never let stale buffer bytes pass as part of a frame.
            got = (got > dropped ? got - dropped : 0) + more;
            break;
        }
    }
    Trace(EFrameDirection::Received, m_abReceive, got);
    if (got < size_t(kFrameSize))
    {
        // Nothing at all in the read's whole time-out: the line is silent.
        m_bQuietRead = got == 0;
        ++m_nReceiveErrors;
        return kFrameShort;
    }
    int decoded = DecodeDataFrame(m_abReceive, unit);
    if (decoded != kDecodeOk)
    {
        ++m_nReceiveErrors;
        m_nLastResult = decoded;
        return kFrameUndecodable;
    }
    return kFrameOk;
}

std::optional<std::chrono::milliseconds> CMessObj::DrainLimit(const CPortTimeouts& timeouts)
{
    constexpr uint32_t kMax = CPortTimeouts::kMaxTimeout;
    if (timeouts.m_nReadTotalMultiplier == kMax) // reads return with what came, after a wait for a first byte
        return std::chrono::milliseconds(timeouts.m_nReadTotalConstant == kMax ? 0 : timeouts.m_nReadTotalConstant);
    if (timeouts.m_nReadTotalConstant == 0 && timeouts.m_nReadTotalMultiplier == 0)
    {
        if (timeouts.m_nReadInterval == kMax) // reads return at once: what waits is purged
            return std::chrono::milliseconds(0);
        return std::nullopt;
    }
    return std::chrono::milliseconds(uint64_t(timeouts.m_nReadTotalConstant) +
                                     uint64_t(timeouts.m_nReadTotalMultiplier) * kFrameSize);
}

std::chrono::milliseconds CMessObj::FrameTimeout(int handle)
{
    return DrainLimit(PortGetTimeouts(handle)).value_or(std::chrono::milliseconds(5000));
}

unsigned CMessObj::QuietTime(int handle)
{
    CLineSettings line;
    if (PortGetLine(handle, line) != 0 || line.m_nBaud == 0)
    {
        const CPortTimeouts t = PortGetTimeouts(handle);
        return t.m_nReadInterval == CPortTimeouts::kMaxTimeout ? 0u : t.m_nReadTotalConstant + t.m_nReadTotalMultiplier;
    }
    // A start bit, the data bits, the parity bit when there is one and the stop bits.
    const unsigned bits =
        1u + unsigned(line.m_nDataBits) + (line.m_cParity == 'N' ? 0u : 1u) + unsigned(line.m_nStopBits);
    const unsigned long long frameBits = 1000ull * kFrameSize * bits;
    return std::max(kQuietFloorMs, unsigned((frameBits + line.m_nBaud - 1) / line.m_nBaud));
}

void CMessObj::ExpectAnswers(int frames)
{
    CLineScope scope(*this);
    if (m_hPort != kInvalidPortHandle && frames > 0)
        m_line.Sent(0, frames, false, NowMs());
}

long long CMessObj::OwedFrames() const
{
    if (m_hPort == kInvalidPortHandle)
        return 0;
    return m_nLineScopes > 0 ? m_line.OwedFrames() : LoadLineState(m_hPort).OwedFrames();
}

bool CMessObj::LineInStep() const
{
    if (m_hPort == kInvalidPortHandle)
        return true;
    return m_nLineScopes > 0 ? m_line.m_bInStep : LoadLineState(m_hPort).m_bInStep;
}

long long CMessObj::CopyTimeMs() const
{
    return std::max<long long>(kCopyFloorMs, FrameTimeout(m_hPort).count());
}

long long CMessObj::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               CTimeService::Instance().Monotonic().time_since_epoch())
        .count();
}

void CMessObj::Received(const uint8_t* bytes, size_t count)
{
    m_nAttemptBytes += count;
    if (count > 0)
    {
        m_bHeard = true;
        m_line.m_nHeardAtMs = NowMs();
    }
    for (size_t i = 0; i < count; ++i)
    {
        if (bytes[i] == kStx)
        {
            // A frame's start byte never appears inside a frame: every other byte of one is a printable character.
            if (m_nFrameBytes > 0)
                FrameDone(); // cut short
            m_nNoiseBytes = 0;
            m_nFramePlace = m_line.CountFrame(NowMs(), &m_bFrameFirst);
            m_nFramesCounted += m_nFramePlace != 0;
            m_abFrame[m_nFrameBytes++] = bytes[i];
        }
        else if (m_nFrameBytes > 0)
        {
            m_abFrame[m_nFrameBytes++] = bytes[i];
            if (m_nFrameBytes == kFrameSize)
                FrameDone();
        }
        else if (bytes[i] != kAsciiAck)
        {
            m_line.m_bInStep = false; // noise between frames
            // A frame's worth of noise where frames are owed stands for one of them, garbled on the way: it is
            // counted, so that the answers after it keep their places.
            if (++m_nNoiseBytes == kFrameSize && m_line.OwedFrames() > 0)
            {
                m_nFramePlace = m_line.CountFrame(NowMs(), &m_bFrameFirst);
                FrameDone();
            }
            m_nNoiseBytes %= kFrameSize;
        }
    }
}

void CMessObj::FrameDone()
{
    if (m_bTraceFrames)
        Trace(EFrameDirection::Received, m_abFrame, size_t(m_nFrameBytes));
    std::memset(m_abFrame + m_nFrameBytes, 0, size_t(kFrameSize - m_nFrameBytes)); // a frame cut short never decodes
    m_nFrameBytes = 0;
    const CLineState::CHeard heard =
        m_line.FrameCame(m_abFrame, m_nFramePlace, m_bFrameFirst, m_line.m_recent, NowMs(), CopyTimeMs());
    // The line is proved once the answer of a proof read is told apart with nothing awaited any more.
    if (heard.m_bProof && !m_line.Awaits())
    {
        m_bProved = true;
        m_nProvedKind = heard.m_nKind;
    }
}

void CMessObj::Purge()
{
    PortPurge(m_hPort);
    m_nFrameBytes = 0;
    m_nNoiseBytes = 0;
    m_line.m_recent = {};
}

void CMessObj::ReadAway(unsigned gapMs, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    uint8_t byte = 0;
    for (int i = 0; i < kMaxDrainBytes; ++i)
    {
        unsigned waitMs = gapMs;
        if (deadline)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - CTimeService::Instance().Monotonic());
            if (left.count() <= 0)
                break;
            waitMs = unsigned(std::min<long long>(gapMs, left.count()));
        }
        if (!PortWaitInput(m_hPort, waitMs))
            break;
        size_t got = 0;
        if (PortRead(m_hPort, &byte, 1, got) != 0 || got == 0)
            break;
        Received(&byte, got);
    }
}

void CMessObj::DrainInput()
{
    CLineScope scope(*this);
    if (m_hPort == kInvalidPortHandle)
        return;
    // The rest of a late or slow frame is read away so that a retry starts on a quiet line: a line that has been
    // quiet for a frame's time carries nothing more of it. A peer that keeps sending (a byte every half second is
    // enough) would keep the drain going for as long as it sends, so the drain ends at the latest when one frame
    // could have been read: every step of an exchange then ends within the port's time-outs.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (const auto limit = DrainLimit(PortGetTimeouts(m_hPort)))
        deadline = CTimeService::Instance().Monotonic() + *limit;
    ReadAway(QuietTime(m_hPort), deadline);
    if (m_line.OwedFrames() <= 0)
        Purge();
}

// ---------------------------------------------------------------------------------------------------------
// The line in step

CMessObj::EProofAnswer CMessObj::ReadProofAnswer(std::chrono::steady_clock::time_point until,
                                                 std::chrono::steady_clock::time_point untilOnProgress)
{
    // What comes is read byte by byte and counted into the line's account, which tells a proof's answer by its kind;
    // late answers of earlier requests are read and counted on the way. A frame's read time-out of silence ends the
    // search sooner.
    const auto silence = FrameTimeout(m_hPort);
    m_bProved = false;
    m_bTraceFrames = true;
    EProofAnswer answer = EProofAnswer::kSilent;
    // Answers come when a frame owed to an awaited read came whole, its bytes within their share of a frame's read
    // time-out (a byte's time-out each): a relay that sends slower than that brings no proof's answer in the time the
    // search is lengthened by, and a frame of it costs a frame's read time-out.
    const auto pace = std::chrono::milliseconds(uint64_t(PortGetTimeouts(m_hPort).m_nReadTotalMultiplier) * kFrameSize);
    auto frameFrom = CTimeService::Instance().Monotonic();
    bool owedFrame = false;
    bool progress = false;
    m_bScanCut = true;
    for (int i = 0; i < kMaxDrainBytes; ++i)
    {
        const auto now = CTimeService::Instance().Monotonic();
        const auto limit = progress ? untilOnProgress : until;
        if (now >= limit)
            break;
        const auto wait = std::min(std::chrono::duration_cast<std::chrono::milliseconds>(limit - now), silence);
        if (!PortWaitInput(m_hPort, unsigned(std::max<long long>(1, wait.count()))))
        {
            m_bScanCut = wait < silence; // ended on a frame's read time-out of silence, or at its limit
            break;
        }
        uint8_t byte = 0;
        size_t got = 0;
        if (PortRead(m_hPort, &byte, 1, got) != 0 || got == 0)
            break;
        const unsigned long long counted = m_nFramesCounted;
        Received(&byte, 1);
        if (byte == kStx)
        {
            owedFrame = m_nFramesCounted != counted;
            frameFrom = CTimeService::Instance().Monotonic();
        }
        else if (owedFrame && m_nFrameBytes == 0)
        {
            progress = progress || CTimeService::Instance().Monotonic() - frameFrom <= pace;
            owedFrame = false;
        }
        if (m_bProved)
        {
            answer = EProofAnswer::kProved;
            break;
        }
        // No proof read has frames to come any more (refused, or its place taken by an answer that does not check):
        // none can prove the line now, one of another kind can.
        if (m_nFrameBytes == 0 && !m_line.ProofOwed())
        {
            answer = EProofAnswer::kOtherwise;
            break;
        }
    }
    m_bTraceFrames = false;
    return answer;
}

void CMessObj::GiveUpOld()
{
    if (!m_line.HasReadsToGiveUp(NowMs()))
        return;
    // The line is watched for a frame's read time-out first, whatever the file says of it: a process killed while it
    // read the relay's answers kept no word of them, and a relay that still sends answers in order what it was asked
    // however long ago. Whatever comes is read by the exchange.
    if (m_hPort == kInvalidPortHandle || !PortWaitInput(m_hPort, unsigned(FrameTimeout(m_hPort).count())))
        m_line.GiveUp(NowMs());
}

bool CMessObj::Prove(int requestUnits)
{
    CLineScope scope(*this);
    if (m_hPort == kInvalidPortHandle)
        return false;
    m_line.m_bInStep = false;
    auto start = CTimeService::Instance().Monotonic();
    const auto frameTimeout = FrameTimeout(m_hPort);
    EProofAnswer answer = EProofAnswer::kSilent;
    bool waitedForCopy = false;
    // A proof answered otherwise is followed by one more at once, within a frame's read time-out, or two while answers
    // come at a byte's read time-out a byte or faster (ReadProofAnswer) or after a proof answered otherwise; a search
    // ends sooner on a frame's read time-out of silence.
    for (int proofs = 0; proofs < kProofsAtOnce; ++proofs)
    {
        // While a proof read has frames to come and the line still talked when the last search was cut off, its
        // answer may be on its way: it is looked on for rather than another sent (a relay slow to answer, or answering
        // what it held while stopped). After a frame's read time-out of silence another goes: the relay may have
        // dropped or refused it, and its answer, should it come after all, is counted as it comes.
        const bool talking =
            (m_bScanCut && NowMs() - m_line.m_nHeardAtMs < frameTimeout.count()) || PortWaitInput(m_hPort, 0);
        if (!m_line.ProofOwed() || !talking)
        {
            // A copy of an earlier answer of the kind chosen may still come, which would fill the proof's place: the
            // proof waits until its time has passed, reading what comes meanwhile, once in a proof; its own time
            // starts after the wait. What the relay held when the operation began may have come since: reads it
            // left a minute old are given up first, so that an answer to the proof is not taken for one of them.
            GiveUpOld();
            int kind = CLineProof::ChooseKind(m_line, NowMs(), requestUnits);
            if (kind >= 0 && (m_line.CopyingKinds(NowMs()) & (1u << kind)))
            {
                const auto waitFrom = CTimeService::Instance().Monotonic();
                const auto left = std::chrono::milliseconds(
                    std::clamp<long long>(m_line.m_anCopyUntilMs[kind] - NowMs(), 0, CopyTimeMs()));
                if (!waitedForCopy)
                    ReadAway(unsigned(left.count()), waitFrom + left);
                waitedForCopy = true;
                start += CTimeService::Instance().Monotonic() - waitFrom;
                kind = CLineProof::ChooseKind(m_line, NowMs(), requestUnits);
                if (m_line.CopyingKinds(NowMs()) & (1u << kind))
                    kind = -1;
            }
            // No kind may go: what comes is read, which may prove the line by itself.
            if (kind >= 0)
            {
                m_line.TriedProof(kind, NowMs());
                const CProofKind& proof = CProofKinds::Kinds()[size_t(kind)];
                m_bSendingProof = true;
                const int sent = SendCommandFrame(proof.m_command, proof.m_nUnits);
                m_bSendingProof = false;
                if (sent != kFrameOk)
                    return false;
            }
        }
        answer =
            ReadProofAnswer(proofs == 0 ? start + frameTimeout : start + 2 * frameTimeout, start + 2 * frameTimeout);
        if (answer != EProofAnswer::kOtherwise)
            break;
    }
    m_bLastProofFailed = answer != EProofAnswer::kProved;
    if (m_bLastProofFailed)
    {
        Pause(kPauseAfterFailureMs);
        return false;
    }
    // Everything sent before the proof has been answered or passed over: the relay answers in order. On a line that
    // brings copies, a request answered as long as the proof waits until a copy of the proof's answer can no longer
    // come, which would fill its place.
    m_line.m_bInStep = true;
    m_line.m_bHeardUnproved = false;
    const long long copyMs =
        CProofKinds::Kinds()[size_t(m_nProvedKind)].m_nUnits == requestUnits && m_line.BringsCopies(NowMs())
            ? m_line.m_anCopyUntilMs[m_nProvedKind] - NowMs()
            : 0;
    if (!PauseOnQuietLine(unsigned(std::max<long long>(kPauseSettleMs, copyMs))))
        return false;
    m_bProvedOutOfStep = true;
    return m_line.m_bInStep;
}

bool CMessObj::ReadyForAttempt(int attempt, bool& silentSoFar, int requestUnits)
{
    if (m_hPort == kInvalidPortHandle)
        return true;
    // Bytes that came after the last read gave up (during its pause) are part of an answer too.
    if (attempt > 0)
        silentSoFar = silentSoFar && !m_bAttemptProved && m_nAttemptBytes == 0 && !PortWaitInput(m_hPort, 0);
    m_bAttemptProved = false;
    if (attempt > 0 && silentSoFar)
        return true;
    if (m_line.m_bInStep && (m_line.Awaits() || PortWaitInput(m_hPort, 0)))
        m_line.m_bInStep = false; // bytes nobody asked for, or answers still to come
    // A line proved after it was out of step is watched, before the next exchange, until a frame's read time-out
    // after the exchange that followed the proof: the answer taken then may have been a copy, or a late one, whose
    // own comes within that time (a proof answered at once would show nothing of it). Anything that comes puts the
    // line out of step.
    if (m_line.m_bInStep && NowMs() < m_line.m_nDoubtUntilMs &&
        PauseOnQuietLine(unsigned(m_line.m_nDoubtUntilMs - NowMs())))
        m_line.m_nDoubtUntilMs = 0;
    if (m_line.m_bInStep)
        return true;
    m_bAttemptProved = true;
    return Prove(requestUnits);
}

template <typename TAttempt> int CMessObj::RunAttempts(int requests, int tries, int replyUnits, TAttempt&& attempt)
{
    BeginExchange();
    m_bProvedOutOfStep = false;
    // A line that could not be proved by the transaction just before, on this opening of the port, is given one
    // proof more, not a whole round of them: a data set read in several transactions on a line that answers nothing
    // that checks fails within the bound of one.
    const long long frameMs = m_hPort == kInvalidPortHandle ? 0 : FrameTimeout(m_hPort).count();
    if (m_hPort != kInvalidPortHandle && m_hUnprovedPort == m_hPort && m_nUnprovedOpening == PortOpening(m_hPort) &&
        NowMs() - m_nUnprovedAtMs < frameMs)
        tries = std::min(tries, 1);
    m_hUnprovedPort = kInvalidPortHandle;
    m_bLastProofFailed = false;
    int code = 0;
    // Every attempt so far sent this request and got nothing at all: what the relay may still owe are whole
    // answers to it.
    bool silentSoFar = true;
    // A failed proof of the line takes a try, but never the only request of one the relay serves once.
    for (int t = 0, sent = 0; t < tries && sent < requests; ++t)
    {
        if (!ReadyForAttempt(t, silentSoFar, replyUnits))
        {
            code = sent ? code : int(kNotSent); // the request's own failure, when it went before
            continue;
        }
        ++sent;
        code = attempt();
        if (code == 0)
        {
            // A line proved after it was out of step is watched before an exchange that follows soon: an answer
            // taken here may have been a copy, or a late one, whose own follows within a frame's time-out.
            if (m_bProvedOutOfStep && m_hPort != kInvalidPortHandle)
                m_line.m_nDoubtUntilMs = NowMs() + frameMs;
            EndExchange();
            return 0;
        }
        NoteFailedAttempt();
    }
    if (m_hPort != kInvalidPortHandle && m_bLastProofFailed)
    {
        m_hUnprovedPort = m_hPort;
        m_nUnprovedOpening = PortOpening(m_hPort);
        m_nUnprovedAtMs = NowMs();
    }
    EndExchange();
    return code;
}

void CMessObj::BeginExchange()
{
    m_bHeard = false;
    m_bHeardBefore = m_hPort != kInvalidPortHandle && NowMs() - m_line.m_nHeardAtMs < CLineState::MinuteMs();
    m_bHeardUnproved = m_hPort != kInvalidPortHandle && m_line.m_bHeardUnproved && !m_line.m_bInStep;
    // Before the first frame goes, the file says that the line is not in step; a line whose state cannot be kept
    // there is proved before every request.
    if (!WriteAhead(0, 0))
        m_line.m_bInStep = false;
}

bool CMessObj::SettleLine()
{
    CLineScope scope(*this);
    BeginExchange();
    bool silentSoFar = true;
    return ReadyForAttempt(0, silentSoFar, 0);
}

void CMessObj::NoteFailedAttempt()
{
    if (m_nAttemptBytes > 0 || !m_bQuietRead)
        m_line.m_bInStep = false;
}

void CMessObj::EndFailedExchange()
{
    CLineScope scope(*this);
    NoteFailedAttempt();
    EndExchange();
}

void CMessObj::EndExchange()
{
    // An exchange ends in step only when nothing is awaited.
    if (m_line.Awaits())
        m_line.m_bInStep = false;
    if (m_bHeard && !m_line.m_bInStep)
        m_line.m_bHeardUnproved = true;
}

bool CMessObj::PauseOnQuietLine(unsigned ms)
{
    if (m_hPort == kInvalidPortHandle)
    {
        Pause(ms);
        return true;
    }
    // Quiet for longer than the relay kept silent before any frame of this exchange: a frame that would still come
    // of the answer (one taken in its place was a copy, or another's) comes within the pause.
    ms = std::max<unsigned>(ms, m_nLongestWaitMs + QuietTime(m_hPort));
    if (!CTimeService::Instance().PauseWatching(ms, m_hPort))
        return m_line.m_bInStep;
    // Bytes during the pause: answers to frames of an earlier attempt or exchange (a relay that stalled and
    // resumed answers them all), or nobody's. What was read may have been their answer.
    DrainInput();
    m_line.m_bInStep = false;
    return false;
}

int CMessObj::ReceiveAck()
{
    uint8_t reply[kUnitSize];
    if (ReceiveFrame(reply) != kFrameOk)
        return kAddressNoReply;
    if (!IsAckUnit(reply))
        return kAddressNotAcked;
    return 0;
}

int CMessObj::WriteTransaction(const CRelayCommand& command, std::span<uint8_t> units, bool blockSum, bool retry)
{
    CSingleLock lock(*m_pMutex, kLockWaitMs);
    if (!lock.IsLocked())
        return kLockTimeout;
    CLineScope scope(*this);

    // The ACKs carry no check of their own: a write goes only on a line in step.
    const int requests = command.Is(13, 3) ? 1 : (retry ? kRetryAttempts : 1);
    return RunAttempts(requests, kRetryAttempts, 0,
                       [&]() -> int
                       {
                           if (SendCommandFrame(command, 1) != kFrameOk)
                               return kWriteCommandFailed;
                           uint8_t reply[kUnitSize];
                           if (ReceiveFrame(reply) != kFrameOk)
                               return kWriteNoCommandReply;
                           if (!IsAckUnit(reply))
                               return kWriteCommandNotAcked;
                           if (units.size() < size_t(kUnitSize))
                               return !AnswersStillOwed() && m_line.m_bInStep ? 0 : int(kWriteNoCommandReply);
                           if (blockSum)
                               StoreBlockSum(units);
                           const int code = WriteUnits(command, units);
                           if (code == 0 && command.Is(10, 1))
                           {
                               // Whatever the relay still sends after new port settings comes at its new speed:
                               // nothing to count.
                               m_line.ForgetOwed();
                               return 0;
                           }
                           if (code == 0 && AnswersStillOwed())
                               return kWriteNoUnitReply;
                           return code;
                       });
}

int CMessObj::WriteUnits(const CRelayCommand& command, std::span<uint8_t> units)
{
    const size_t count = units.size() / kUnitSize;
    uint8_t reply[kUnitSize];
    for (size_t i = 0; i < count; ++i)
    {
        if (SendDataFrame(&units[i * kUnitSize], 1) != kFrameOk)
        {
            Pause(kPauseAfterFailureMs);
            return kWriteUnitFailed;
        }
        if (i + 1 == count && command.Is(10, 1))
        {
            // Port settings: the relay may already be listening at its new address and speed when the last
            // unit lands, so its answer is taken as it comes.
            int first = ReceiveFrame(reply);
            if (m_eFamily == ELinkFamily::Vyr)
            {
                Pause(kPauseSettleMs);
                return 0;
            }
            if (first == kFrameOk)
            {
                if (!IsAckUnit(reply))
                {
                    Pause(kPauseAfterFailureMs);
                    return kWriteUnitNotAcked;
                }
                Pause(kPauseSettleMs);
                return 0;
            }
            // No valid frame: fall back to the ordinary last-unit read below.
        }
        if (i + 1 == count)
            Pause(kPauseSettleMs);
        if (ReceiveFrame(reply) != kFrameOk)
        {
            Pause(kPauseAfterFailureMs);
            return kWriteNoUnitReply;
        }
        if (!IsAckUnit(reply))
        {
            Pause(kPauseAfterFailureMs);
            return kWriteUnitNotAcked;
        }
    }
    if (command.Is(10, 1))
    {
        // What follows new port settings may come at the new speed: it proves nothing.
        Pause(kPauseSettleMs);
        return 0;
    }
    // The ACK taken for the last unit's may have been an earlier frame's: the last unit's own answer then
    // follows it (and may be a refusal).
    return PauseOnQuietLine() ? 0 : kWriteNoUnitReply;
}

int CMessObj::ReadUnits(std::span<uint8_t> reply)
{
    const size_t count = reply.size() / kUnitSize;
    for (size_t i = 0; i < count; ++i)
    {
        if (ReceiveFrame(&reply[i * kUnitSize]) != kFrameOk)
            return kReadUnitFailed;
    }
    return 0;
}

namespace
{
bool EchoMatches(std::span<const uint8_t> reply, const CRelayCommand& command)
{
    return reply.size() >= 2 && reply[1] == command.CodeByte();
}

bool BlockSumMatches(std::span<const uint8_t> reply)
{
    return reply.size() >= size_t(kUnitSize) && CheckBlockSum(reply);
}
} // namespace

int CMessObj::ReadTransaction(const CRelayCommand& command, std::span<uint8_t> reply, bool blockSum, bool echo)
{
    CSingleLock lock(*m_pMutex, kLockWaitMs);
    if (!lock.IsLocked())
        return kLockTimeout;
    CLineScope scope(*this);

    const int requests = IsNeverRetried(command) ? 1 : kRetryAttempts;
    const int replyUnits = int(reply.size() / kUnitSize);
    return RunAttempts(requests, kRetryAttempts, replyUnits,
                       [&]() -> int
                       {
                           if (SendCommandFrame(command, replyUnits) != kFrameOk)
                               return kReadCommandFailed;
                           if (ReadUnits(reply) != 0)
                           {
                               Pause(kPauseAfterFailureMs);
                               return kReadUnitFailed;
                           }
                           if (blockSum && !BlockSumMatches(reply))
                               return kReadBadBlockSum;
                           if (echo && !EchoMatches(reply, command))
                               return kReadBadEcho;
                           // The answer counts only if the line is still in step when it ends: quiet through the
                           // pause, nothing read that nobody asked for. What the relay may still owe then are whole
                           // answers to this same request (attempts that got nothing): the one read answers it, and
                           // the line is left to be proved.
                           return PauseOnQuietLine() ? 0 : int(kReadUnitFailed);
                       });
}

int CMessObj::SendCommandAndFirstUnit(const CRelayCommand& command, const uint8_t unit[kUnitSize], int answers)
{
    if (SendCommandFrame(command, 1) != kFrameOk)
        return kAddressCommandFailed;
    if (int ack = ReceiveAck(); ack != 0)
        return ack;
    if (SendDataFrame(unit, answers) != kFrameOk)
        return kAddressUnitFailed;
    return 0;
}

int CMessObj::SendUnitsAfterAcks(std::span<const uint8_t> units, int lastAnswers)
{
    int recorded = 0;
    // The units go on after a missing ACK, but the waits for the ACKs after it end a frame's read time-out after the
    // first went unanswered: six units to a relay that answers nothing in time cost one time-out more, not six.
    std::optional<std::chrono::steady_clock::time_point> waitUntil;
    for (size_t at = 0; at + kUnitSize <= units.size(); at += kUnitSize)
    {
        const bool late = waitUntil && CTimeService::Instance().Monotonic() >= *waitUntil;
        if (late && (m_hPort == kInvalidPortHandle || !PortWaitInput(m_hPort, 0)))
            recorded = kAddressNoReply;
        else if (int ack = ReceiveAck(); ack != 0)
        {
            recorded = ack;
            if (ack == kAddressNoReply && !waitUntil)
                waitUntil = CTimeService::Instance().Monotonic() + FrameTimeout(m_hPort);
        }
        if (SendDataFrame(&units[at], at + 2 * kUnitSize > units.size() ? lastAnswers : 1) != kFrameOk)
            recorded = kAddressUnitFailed;
    }
    return recorded;
}

int CMessObj::ReadAtAddress(const CRelayCommand& command, std::span<const uint8_t> addressUnits,
                            std::span<uint8_t> reply, bool blockSum, bool echo)
{
    CSingleLock lock(*m_pMutex, kLockWaitMs);
    if (!lock.IsLocked())
        return kLockTimeout;
    CLineScope scope(*this);

    const bool twoUnits = command.Is(1, 4);
    const bool sixUnits = m_eFamily == ELinkFamily::Kzr && command.Is(16, 3);
    const size_t needed = size_t(kUnitSize) * (sixUnits ? 6 : twoUnits ? 2 : 1);
    if (addressUnits.size() < needed)
        return kAddressUnitFailed; // the caller did not supply the address units this command takes

    // A request the relay serves once (its answer changes what the relay answers next) is never sent again.
    const int requests = IsNeverRetried(command, addressUnits, m_eFamily) ? 1 : kRetryAttempts;
    const int replyUnits = int(reply.size() / kUnitSize);
    return RunAttempts(
        requests, kRetryAttempts, replyUnits,
        [&]() -> int
        {
            if (int code =
                    SendCommandAndFirstUnit(command, addressUnits.data(), needed == size_t(kUnitSize) ? replyUnits : 1))
                return code;
            if (twoUnits)
            {
                if (int ack = ReceiveAck(); ack != 0)
                    return ack;
                if (SendDataFrame(addressUnits.data() + kUnitSize, replyUnits) != kFrameOk)
                    return kAddressUnitFailed;
            }
            const int recorded =
                sixUnits ? SendUnitsAfterAcks(addressUnits.subspan(kUnitSize, needed - kUnitSize), replyUnits) : 0;
            if (ReadUnits(reply) != 0)
            {
                Pause(kPauseAfterFailureMs);
                return kAddressUnitFailed;
            }
            if (recorded != 0)
            {
                m_line.m_bInStep = false; // units went out unacknowledged: their answers may still come
                Pause(kPauseAfterFailureMs);
                return recorded;
            }
            if (blockSum && !BlockSumMatches(reply))
                return kAddressBadBlockSum;
            if (echo && !EchoMatches(reply, command))
                return kAddressNotAcked;
            if (!PauseOnQuietLine() || AnswersStillOwed())
                return kAddressUnitFailed; // the units read were not all this request's answer
            return 0;
        });
}

int CMessObj::WriteHeaderAndRead(const CRelayCommand& command, std::span<const uint8_t> headerUnits,
                                 std::span<uint8_t> reply)
{
    if (headerUnits.size() < size_t(6 * kUnitSize))
        return kAddressUnitFailed;
    return WriteUnitsAndRead(command, headerUnits.first(6 * kUnitSize), reply);
}

int CMessObj::WriteUnitsAndRead(const CRelayCommand& command, std::span<const uint8_t> units, std::span<uint8_t> reply)
{
    CSingleLock lock(*m_pMutex, kLockWaitMs);
    if (!lock.IsLocked())
        return kLockTimeout;
    if (units.size() < size_t(kUnitSize))
        return kAddressUnitFailed;
    CLineScope scope(*this);

    // One try, the line's proof included: a caller that asks again (the fault recorder asks three times) is told
    // whether the request went (kNotSent when it did not), so that its next request asks for the same block.
    const int replyUnits = int(reply.size() / kUnitSize);
    return RunAttempts(1, 1, replyUnits,
                       [&]() -> int
                       {
                           if (int code = SendCommandAndFirstUnit(
                                   command, units.data(), units.size() < size_t(2 * kUnitSize) ? replyUnits : 1))
                               return code;
                           int recorded = SendUnitsAfterAcks(
                               units.subspan(kUnitSize, units.size() / kUnitSize * kUnitSize - kUnitSize), replyUnits);
                           if (ReadUnits(reply) != 0)
                               recorded = kAddressUnitFailed;
                           if (recorded != 0)
                           {
                               Pause(kPauseSettleMs);
                               return recorded;
                           }
                           return PauseOnQuietLine() && !AnswersStillOwed() ? 0 : int(kAddressUnitFailed);
                       });
}

int CMessObj::WritePassword(uint16_t commitAddress, std::string_view password, bool retry)
{
    if (!IsFourCharacterPassword(password))
        return 0;
    uint8_t block[kPasswordCommitUnits * kUnitSize];
    BuildPasswordCommit(commitAddress, password, block);
    return WriteTransaction(CRelayCommand(1, 3), block, true, retry) == 0 ? 1 : 0;
}
