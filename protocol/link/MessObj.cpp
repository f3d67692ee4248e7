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

int CMessObj::SendCommandFrame(const CRelayCommand& command)
{
    ++m_nFramesSent;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nSendErrors;
        return kFrameNoHandle;
    }
    // Late bytes of an earlier exchange must not be taken for the answer to this command. What the relay still
    // owes is not thrown away: the line was settled before (it is read whole or counted), or a silent request is
    // sent again and its late answer is read as the answer.
    if (PortOwedBytes(m_hPort) <= 0)
        PortPurge(m_hPort);
    m_bQuietRead = false;
    m_nAttemptBytes = 0;
    EncodeCommandFrame(command, m_nUnitAddress, m_eFamily, m_abSend);
    return WriteFrame();
}

int CMessObj::SendDataFrame(const uint8_t unit[kUnitSize])
{
    ++m_nFramesSent;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nSendErrors;
        return kFrameNoHandle;
    }
    m_bQuietRead = false;
    EncodeDataFrame(unit, m_abSend);
    return WriteFrame();
}

int CMessObj::ReceiveFrame(uint8_t unit[kUnitSize])
{
    ++m_nFramesReceived;
    if (m_hPort == kInvalidPortHandle)
    {
        ++m_nReceiveErrors;
        return kFrameNoHandle;
    }
    m_bQuietRead = false;
    size_t got = 0;
    int error = PortRead(m_hPort, m_abReceive, kFrameSize, got);
    Received(got);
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
            error = PortRead(m_hPort, m_abReceive + (kFrameSize - dropped), dropped, more);
            Received(more);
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

std::optional<std::chrono::milliseconds> CMessObj::OwedWait(const CPortTimeouts& timeouts)
{
    const auto frame = DrainLimit(timeouts);
    if (!frame)
        return std::nullopt;
    return *frame * kOwedWaitFrames;
}

void CMessObj::ExpectAnswers(int frames)
{
    if (m_hPort != kInvalidPortHandle && frames > 0)
        PortSetOwedBytes(m_hPort, PortOwedBytes(m_hPort) + (long long)frames * kFrameSize);
}

long long CMessObj::OwedBytes() const
{
    return m_hPort == kInvalidPortHandle ? 0 : PortOwedBytes(m_hPort);
}

void CMessObj::Received(size_t bytes)
{
    if (bytes == 0)
        return;
    m_nAttemptBytes += bytes;
    if (const long long owed = PortOwedBytes(m_hPort); owed > 0)
        PortSetOwedBytes(m_hPort, owed - (long long)bytes);
}

void CMessObj::ReadAway(unsigned gapMs, std::optional<std::chrono::steady_clock::time_point> deadline, bool untilPaid)
{
    uint8_t byte = 0;
    for (int i = 0; i < kMaxDrainBytes && (!untilPaid || PortOwedBytes(m_hPort) > 0); ++i)
    {
        if (!PortWaitInput(m_hPort, gapMs))
            break;
        size_t got = 0;
        if (PortRead(m_hPort, &byte, 1, got) != 0 || got == 0)
            break;
        Received(got);
        if (deadline && CTimeService::Instance().Monotonic() >= *deadline)
            break;
    }
}

void CMessObj::DrainInput()
{
    if (m_hPort == kInvalidPortHandle)
        return;
    // The rest of a late or slow frame is read away so that a retry starts on a quiet line: a line that has been
    // quiet for a frame's time carries nothing more of it. A peer that keeps sending (a byte every half second is
    // enough) would keep the drain going for as long as it sends, so the drain ends at the latest when one frame
    // could have been read: every step of an exchange then ends within the port's time-outs, and the whole
    // exchange within them times the retry count.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (const auto limit = DrainLimit(PortGetTimeouts(m_hPort)))
        deadline = CTimeService::Instance().Monotonic() + *limit;
    ReadAway(QuietTime(m_hPort), deadline, false);
    if (PortOwedBytes(m_hPort) <= 0)
        PortPurge(m_hPort);
    m_bLineUnsettled = false;
}

void CMessObj::WaitForOwedAnswers()
{
    // The relay answers everything it was sent, however late: until it has, nothing else goes out. Its answers
    // are read and counted off as they come; a line silent for OwedWait has lost them (the relay never took the
    // frames, or was reset).
    const CPortTimeouts timeouts = PortGetTimeouts(m_hPort);
    const auto wait = OwedWait(timeouts);
    const unsigned waitMs = wait ? unsigned(std::min<long long>(wait->count(), 1ll << 30)) : kDefaultOwedWaitMs;
    // A line that keeps sending something else must not hold the request for ever either.
    const auto frameLimit = DrainLimit(timeouts).value_or(std::chrono::milliseconds(waitMs));
    const long long owedFrames = (PortOwedBytes(m_hPort) + kFrameSize - 1) / kFrameSize;
    const auto deadline =
        CTimeService::Instance().Monotonic() + std::chrono::milliseconds(waitMs) + frameLimit * owedFrames;
    ReadAway(waitMs, deadline, true);
    PortSetOwedBytes(m_hPort, 0);
    DrainInput();
}

// ---------------------------------------------------------------------------------------------------------
// Transactions

// A relay that stalls (busy, or behind a slow modem) and resumes answers every frame it was sent, late: the
// answers of an abandoned attempt then arrive while a later frame waits for its own. Two rules keep them from
// being taken for the later frame's answers without changing a byte on the wire: a failed attempt leaves the
// line to be read away until it is quiet before anything else is sent, and the pause after a successful
// exchange must pass on a quiet line (any surplus answer shows that the answers were out of step).
void CMessObj::SettleLine()
{
    if (m_hPort == kInvalidPortHandle)
        return;
    if (PortOwedBytes(m_hPort) > 0)
        WaitForOwedAnswers();
    else if (m_bLineUnsettled)
        DrainInput();
}

void CMessObj::SettleLineForAttempt(int attempt, bool& silentSoFar)
{
    // Bytes that came after the last read gave up (during its pause) are part of an answer too.
    if (attempt > 0)
        silentSoFar = silentSoFar && m_nAttemptBytes == 0 && !PortWaitInput(m_hPort, 0);
    if (attempt == 0 || !silentSoFar)
    {
        SettleLine();
        return;
    }
    if (m_hPort != kInvalidPortHandle && PortOwedBytes(m_hPort) <= 0 && m_bLineUnsettled)
        DrainInput();
}

bool CMessObj::AnswersStillOwed()
{
    return m_hPort != kInvalidPortHandle && PortOwedBytes(m_hPort) > 0;
}

bool CMessObj::PauseOnQuietLine()
{
    if (m_hPort == kInvalidPortHandle)
    {
        Pause(kPauseSettleMs);
        return true;
    }
    if (!CTimeService::Instance().PauseWatching(kPauseSettleMs, m_hPort))
        return true;
    DrainInput();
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

    const int attempts = command.Is(13, 3) ? 1 : (retry ? kRetryAttempts : 1);
    int code = 0;
    bool silentSoFar = true;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        SettleLineForAttempt(attempt, silentSoFar);
        if (SendCommandFrame(command) != kFrameOk)
        {
            DrainInput();
            code = kWriteCommandFailed;
            continue;
        }
        ExpectAnswers(1);
        uint8_t reply[kUnitSize];
        if (ReceiveFrame(reply) != kFrameOk)
        {
            NoteFailedAttempt();
            code = kWriteNoCommandReply;
            continue;
        }
        if (!IsAckUnit(reply))
        {
            NoteFailedAttempt();
            code = kWriteCommandNotAcked;
            continue;
        }
        if (units.size() < size_t(kUnitSize))
        {
            if (!AnswersStillOwed())
                return 0; // command only: no pause
            code = kWriteNoCommandReply;
            continue;
        }
        if (blockSum)
            StoreBlockSum(units);
        code = WriteUnits(command, units);
        if (code == 0 && command.Is(10, 1))
        {
            // Whatever the relay still sends after new port settings comes at its new speed: nothing to wait for.
            PortSetOwedBytes(m_hPort, 0);
            return 0;
        }
        if (code == 0 && !AnswersStillOwed())
            return 0;
        if (code == 0)
            code = kWriteNoUnitReply;
    }
    return code;
}

int CMessObj::WriteUnits(const CRelayCommand& command, std::span<uint8_t> units)
{
    const size_t count = units.size() / kUnitSize;
    uint8_t reply[kUnitSize];
    for (size_t i = 0; i < count; ++i)
    {
        if (SendDataFrame(&units[i * kUnitSize]) != kFrameOk)
        {
            NoteFailedAttempt();
            Pause(kPauseAfterFailureMs);
            return kWriteUnitFailed;
        }
        ExpectAnswers(1);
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
                    NoteFailedAttempt();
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
            NoteFailedAttempt();
            Pause(kPauseAfterFailureMs);
            return kWriteNoUnitReply;
        }
        if (!IsAckUnit(reply))
        {
            NoteFailedAttempt();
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
        {
            // A read that timed out on a silent line leaves nothing to read away.
            if (m_bQuietRead)
                m_bLineUnsettled = false;
            else
                DrainInput();
            return kReadUnitFailed;
        }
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

    const int attempts = IsNeverRetried(command) ? 1 : kRetryAttempts;
    int code = 0;
    // Every attempt so far got nothing at all: what the relay may still owe are whole answers to this request.
    bool silentSoFar = true;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        SettleLineForAttempt(attempt, silentSoFar);
        if (SendCommandFrame(command) != kFrameOk)
        {
            DrainInput();
            code = kReadCommandFailed;
            continue;
        }
        ExpectAnswers(int(reply.size() / kUnitSize));
        if (ReadUnits(reply) != 0)
        {
            Pause(kPauseAfterFailureMs);
            code = kReadUnitFailed;
            continue;
        }
        if (blockSum && !BlockSumMatches(reply))
        {
            DrainInput();
            code = kReadBadBlockSum;
            continue;
        }
        if (echo && !EchoMatches(reply, command))
        {
            m_bLineUnsettled = true;
            code = kReadBadEcho;
            continue;
        }
        if (!PauseOnQuietLine())
        {
            code = kReadUnitFailed; // the units read were not all this command's answer
            continue;
        }
        // What the relay may still owe are whole answers to this same request: the one read answers it.
        return 0;
    }
    return code;
}

int CMessObj::SendUnitsAfterAcks(std::span<const uint8_t> units, int lastAnswers)
{
    int recorded = 0;
    for (size_t at = 0; at + kUnitSize <= units.size(); at += kUnitSize)
    {
        if (int ack = ReceiveAck(); ack != 0)
            recorded = ack;
        if (SendDataFrame(&units[at]) != kFrameOk)
            recorded = kAddressUnitFailed;
        else
            ExpectAnswers(at + 2 * kUnitSize > units.size() ? lastAnswers : 1);
    }
    return recorded;
}

int CMessObj::ReadAtAddress(const CRelayCommand& command, std::span<const uint8_t> addressUnits,
                            std::span<uint8_t> reply, bool blockSum, bool echo)
{
    CSingleLock lock(*m_pMutex, kLockWaitMs);
    if (!lock.IsLocked())
        return kLockTimeout;

    const bool twoUnits = command.Is(1, 4);
    const bool sixUnits = m_eFamily == ELinkFamily::Kzr && command.Is(16, 3);
    const size_t needed = size_t(kUnitSize) * (sixUnits ? 6 : twoUnits ? 2 : 1);
    if (addressUnits.size() < needed)
        return kAddressUnitFailed; // the caller did not supply the address units this command takes

    // A request the relay serves once (its answer changes what the relay answers next) is never sent again.
    const int attempts = IsNeverRetried(command, addressUnits, m_eFamily) ? 1 : kRetryAttempts;
    int code = 0;
    bool silentSoFar = true;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        SettleLineForAttempt(attempt, silentSoFar);
        if (SendCommandFrame(command) != kFrameOk)
        {
            DrainInput();
            code = kAddressCommandFailed;
            continue;
        }
        ExpectAnswers(1);
        const int replyUnits = int(reply.size() / kUnitSize);
        // Every failure before the reply leaves frames the relay may still answer, unless the line fell silent.
        if (int ack = ReceiveAck(); ack != 0)
        {
            NoteFailedAttempt();
            code = ack;
            continue;
        }
        if (SendDataFrame(addressUnits.data()) != kFrameOk)
        {
            NoteFailedAttempt();
            code = kAddressUnitFailed;
            continue;
        }
        ExpectAnswers(needed == size_t(kUnitSize) ? replyUnits : 1);
        if (twoUnits)
        {
            if (int ack = ReceiveAck(); ack != 0)
            {
                NoteFailedAttempt();
                code = ack;
                continue;
            }
            if (SendDataFrame(addressUnits.data() + kUnitSize) != kFrameOk)
            {
                NoteFailedAttempt();
                code = kAddressUnitFailed;
                continue;
            }
            ExpectAnswers(replyUnits);
        }
        int recorded =
            sixUnits ? SendUnitsAfterAcks(addressUnits.subspan(kUnitSize, needed - kUnitSize), replyUnits) : 0;
        if (ReadUnits(reply) != 0)
        {
            Pause(kPauseAfterFailureMs);
            code = kAddressUnitFailed;
            continue;
        }
        if (recorded != 0)
        {
            m_bLineUnsettled = true; // units went out unacknowledged: their answers may still come
            Pause(kPauseAfterFailureMs);
            code = recorded;
            continue;
        }
        if (blockSum && !BlockSumMatches(reply))
        {
            DrainInput();
            code = kAddressBadBlockSum;
            continue;
        }
        if (echo && !EchoMatches(reply, command))
        {
            m_bLineUnsettled = true;
            code = kAddressNotAcked;
            continue;
        }
        if (!PauseOnQuietLine() || AnswersStillOwed())
        {
            code = kAddressUnitFailed; // the units read were not all this request's answer
            continue;
        }
        return 0;
    }
    return code;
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

    SettleLine();
    if (SendCommandFrame(command) != kFrameOk)
    {
        DrainInput();
        return kAddressCommandFailed;
    }
    ExpectAnswers(1);
    if (int ack = ReceiveAck(); ack != 0)
    {
        NoteFailedAttempt();
        return ack;
    }
    if (SendDataFrame(units.data()) != kFrameOk)
    {
        NoteFailedAttempt();
        return kAddressUnitFailed;
    }
    const int replyUnits = int(reply.size() / kUnitSize);
    ExpectAnswers(units.size() < size_t(2 * kUnitSize) ? replyUnits : 1);
    int recorded =
        SendUnitsAfterAcks(units.subspan(kUnitSize, units.size() / kUnitSize * kUnitSize - kUnitSize), replyUnits);
    if (ReadUnits(reply) != 0)
        recorded = kAddressUnitFailed;
    else if (recorded != 0)
        m_bLineUnsettled = true; // units went out unacknowledged: their answers may still come
    if (recorded != 0)
    {
        Pause(kPauseSettleMs);
        return recorded;
    }
    return PauseOnQuietLine() && !AnswersStillOwed() ? 0 : kAddressUnitFailed;
}

int CMessObj::WritePassword(uint16_t commitAddress, std::string_view password, bool retry)
{
    if (!IsFourCharacterPassword(password))
        return 0;
    uint8_t block[kPasswordCommitUnits * kUnitSize];
    BuildPasswordCommit(commitAddress, password, block);
    return WriteTransaction(CRelayCommand(1, 3), block, true, retry) == 0 ? 1 : 0;
}
