#pragma once

#include "FrameCodec.h"
#include "FrameTrace.h"
#include "LineProof.h"
#include "LineState.h"
#include "ProofKinds.h"
#include "RelayCommand.h"

#include "platform/SerialPort.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class CNamedLock;

// The link object: one per protocol library. It holds the serial handle and unit address the caller handed
// over, serialises all relay traffic through one machine-wide named lock, and runs the transactions on top
// of the frame operations. Transactions return 0 on success or the code of the step that failed.
class CMessObj
{
public:
    // Frame operation results.
    enum EFrameResult
    {
        kFrameOk = 0,
        kFrameIoFailed = 1, // the write or read failed; the system error is the last result
        kFrameShort = 2,    // fewer than 10 bytes moved
        kFrameNoHandle = 3,
        kFrameFlushFailed = 4, // SendCommandFrame/SendDataFrame: the flush failed
        kFrameUndecodable = 4, // ReceiveFrame: not a data frame or a bad checksum
        kFrameAccountFull = 5, // SendCommandFrame/SendDataFrame: the line's account of what may still come is
                               // full (CLineState::HasRoom): the frame did not go
    };

    // WriteTransaction results.
    enum EWriteResult
    {
        kWriteUnitFailed = 1,
        kWriteUnitNotAcked = 2,
        kWriteNoUnitReply = 3,
        kWriteCommandNotAcked = 4,
        kWriteNoCommandReply = 5,
        kWriteCommandFailed = 6,
    };
    // ReadTransaction results.
    enum EReadResult
    {
        kReadUnitFailed = 1,
        kReadCommandFailed = 2,
        kReadBadBlockSum = 3,
        kReadBadEcho = 4,
    };
    // ReadAtAddress, WriteHeaderAndRead and WriteUnitsAndRead results.
    enum EAddressResult
    {
        kAddressUnitFailed = 1, // writing an address or header unit, or receiving a reply unit
        kAddressCommandFailed = 2,
        kAddressBadBlockSum = 3,
        kAddressNotAcked = 4, // also a wrong echo byte in ReadAtAddress
        kAddressNoReply = 5,
    };
    static constexpr int kLockTimeout = 9; // the machine-wide lock was not obtained in time (every transaction)
    // The line could not be proved in step, and the request was never sent (every transaction). A caller that
    // follows a failed "next" read with a "the same again" read must not: the relay never moved on.
    static constexpr int kNotSent = 7;

    static constexpr unsigned kLockWaitMs = 20;
    static constexpr unsigned kPauseAfterFailureMs = 600;
    static constexpr unsigned kPauseSettleMs = 200;
    static constexpr int kRetryAttempts = 4;
    static constexpr const char* kLockName = "MyMutex";

    explicit CMessObj(ELinkFamily family);
    virtual ~CMessObj();
    CMessObj(const CMessObj&) = delete;
    CMessObj& operator=(const CMessObj&) = delete;

    ELinkFamily Family() const { return m_eFamily; }
    void SetUnitAddress(int address) { m_nUnitAddress = address; }
    int GetUnitAddress() const { return m_nUnitAddress; }
    // The state of the line (in step, what it owes) is the line's, not the handle's: see CLineState.
    void SetCommPortHandle(int handle) { m_hPort = handle; }
    int GetCommPortHandle() const { return m_hPort; }
    void SetFrameTrace(IFrameTrace* trace) { m_pTrace = trace; }

    // Frame operations (EFrameResult).
    // answers: the frames the relay answers this frame with, counted as owed once it went (ExpectAnswers) and on
    // file before it goes.
    int SendCommandFrame(const CRelayCommand& command, int answers = 0);
    int SendDataFrame(const uint8_t unit[kUnitSize], int answers = 0);
    int ReceiveFrame(uint8_t unit[kUnitSize]);
    // Reads away what the line still sends, then purges it: until the line has been quiet for a frame's time at
    // its speed (QuietTime), kMaxDrainBytes were read, or DrainLimit of the port's time-outs has passed (the
    // last byte read may end up to a frame's time after it). What it reads is counted against the answers the
    // relay owes (bytes nobody asked for put the line out of step); while it owes some, nothing is purged.
    void DrainInput();
    // How long a line must have been quiet to be settled: the time one frame takes at the line's speed, in whole
    // milliseconds, and never less than kQuietFloorMs. A handle whose speed cannot be had (not a serial line) takes
    // one byte's read time-out.
    static unsigned QuietTime(int handle);
    // The longest a drain goes on reading under these time-outs: as long as one frame may take to arrive.
    // None when the time-outs set no total read limit (a read there may wait for ever anyway).
    static std::optional<std::chrono::milliseconds> DrainLimit(const CPortTimeouts& timeouts);
    // A frame's read time-out on this handle: the longest one frame may take to arrive (5 s when the time-outs set
    // no total read limit). Every wait of the line's proof, and the doubt after it, is measured in it.
    static std::chrono::milliseconds FrameTimeout(int handle);

    // The line in step. The relay answers every frame it was sent, in order, also after it stopped for a while: a
    // late answer, or a second copy of one, must never be taken for the answer to a later request. A line is proved
    // in step or it is not. It leaves that state when an attempt fails after bytes came, when an exchange ends with
    // answers still owed, or when bytes come that nothing asked for. Out of step, nothing goes out but a proof read
    // (CLineProof) until its own answer has come in its place, right after everything owed; then the line is in step
    // again, and watched, quiet, before an exchange that follows within a frame's read time-out. What the relay
    // owes is kept with the line across openings of the port and processes, only ever discounted from what comes,
    // never waited for. Every wait is bounded by time.
    // The frames the relay owes on this line (counted by their start byte), and the line's state.
    void ExpectAnswers(int frames);
    long long OwedFrames() const;
    bool LineInStep() const;
    // Readies the line for a request whose answer carries no check of its own: proves it in step when it is not.
    // False when it could not be proved (the request must not go).
    bool SettleLine();
    // Ends an exchange made of frame operations outside a transaction (the link test) that failed: the line is
    // out of step when bytes came, and what is still owed is given up.
    void EndFailedExchange();

    // Transactions. Buffers hold whole units (3 bytes each); the unit count is the buffer's size / 3.
    // units empty: a command-only write.
    int WriteTransaction(const CRelayCommand& command, std::span<uint8_t> units, bool blockSum, bool retry);
    int ReadTransaction(const CRelayCommand& command, std::span<uint8_t> reply, bool blockSum, bool echo);
    // addressUnits: one unit, two for 3-1-4, six for 3-16-3 in KzrProtocol.
    int ReadAtAddress(const CRelayCommand& command, std::span<const uint8_t> addressUnits, std::span<uint8_t> reply,
                      bool blockSum, bool echo);
    int WriteHeaderAndRead(const CRelayCommand& command, std::span<const uint8_t> headerUnits,
                           std::span<uint8_t> reply);
    int WriteUnitsAndRead(const CRelayCommand& command, std::span<const uint8_t> units, std::span<uint8_t> reply);

    // The password commit of a data area: a 3-word memory write (3-1-3) of 0x0001 and the password.
    // Returns 1 when written and acknowledged, 0 otherwise (also when the password is not 4 characters).
    int WritePassword(uint16_t commitAddress, std::string_view password, bool retry);

    // Bytes came from the line during the last transaction (or the link test): a relay answered, in step or not.
    bool LastExchangeHeard() const { return m_bHeard; }
    // Bytes came from the line within a minute before the last transaction began.
    bool LineHeardLately() const { return m_bHeardBefore; }
    // Before the last transaction began, the line was out of step since an exchange in which the relay was heard, and
    // it has not been proved since: a relay is on the line, however long it has kept silent.
    bool LineHeardUnproved() const { return m_bHeardUnproved; }
    // The last transaction failed because the line could not be proved in step: its proofs were not answered as
    // asked (a relay that answered, when LastExchangeHeard; a silent line otherwise).
    bool LastExchangeUnproved() const { return m_bLastProofFailed; }

    // Diagnostics nothing in the system relies on.
    int LastResult() const { return m_nLastResult; }
    int FramesSent() const { return m_nFramesSent; }
    int SendErrors() const { return m_nSendErrors; }
    int FramesReceived() const { return m_nFramesReceived; }
    int ReceiveErrors() const { return m_nReceiveErrors; }

    // Longest drain: a line that keeps babbling must not hold a transaction for ever.
    static constexpr int kMaxDrainBytes = 16384;
    // A USB serial adapter hands what it received over in bursts up to 16 ms apart (its latency timer): a line
    // quiet for less than that may be in the middle of a frame.
    static constexpr unsigned kQuietFloorMs = 20;
    // Proofs one attempt sends at the most: one answered otherwise (refused, spoiled) is followed by one more at once.
    static constexpr int kProofsAtOnce = 2;
    // What the file says ahead of the frames sent beyond what they leave owed (see WriteAhead).
    static constexpr int kWriteAheadFrames = 16;
    static constexpr long long kWriteAheadMs = 5000;
    static constexpr long long kCopyFloorMs = 2000;

private:
    // Readies the line for an attempt of a request (its command and reply units); false when the line had to be
    // proved and was not (the attempt fails). An attempt after attempts that all sent this request and got nothing
    // at all goes at once: what the relay may owe then are whole answers to this same request, which a read takes
    // as its answer (the same request is answered the same), and nothing that came is thrown away. silentSoFar is
    // kept by the caller across its attempts, true at first.
    bool ReadyForAttempt(int attempt, bool& silentSoFar, int requestUnits);
    // Proves the line: sends proof reads (CLineProof::ChooseKind) and reads the line until a proof's answer has come,
    // told apart by its kind, with nothing awaited any more; then the line must stay quiet through the pause. A
    // proof answered otherwise (a refusal, an answer that does not check) is followed at once by one of another
    // kind; silence for a frame's read time-out ends the attempt, and what was sent stays awaited. True when the
    // line is in step.
    bool Prove(int requestUnits);
    // What the relay was asked a minute ago or more is given up, unless it is still sending (bytes come within a
    // frame's read time-out): a relay that answers after that is taken as one that sends what nobody asked for.
    void GiveUpOld();
    enum class EProofAnswer
    {
        kProved,
        kOtherwise, // answered, but not so that it proves the line
        kSilent,    // nothing that ends it came within a frame's read time-out of silence, or its limit
    };
    // Reads until `until`, or untilOnProgress once a frame owed to an awaited read came whole with its bytes within a
    // byte's read time-out each (the multiplier of the port's total read time-out).
    EProofAnswer ReadProofAnswer(std::chrono::steady_clock::time_point until,
                                 std::chrono::steady_clock::time_point untilOnProgress);
    // The one attempt loop of every transaction: up to `tries` attempts, each readied by ReadyForAttempt, of which
    // at most `requests` send the request; attempt() returns 0 or the code of the step that failed.
    template <typename TAttempt> int RunAttempts(int requests, int tries, int replyUnits, TAttempt&& attempt);
    // An attempt failed: the line is out of step once bytes came in it.
    void NoteFailedAttempt();
    // The relay still owes answers after an exchange that otherwise succeeded (an ACK for an ACK, a unit for a
    // unit): what was read may have been late answers to an earlier attempt, so the exchange is not taken as done.
    bool AnswersStillOwed() const { return m_line.OwedFrames() > 0; }
    // Counts what came: a start byte is a frame the relay owed, or one nobody asked for; any other byte outside a
    // frame is noise (an ASCII ACK character before a frame excepted, which relays send). Each frame, once whole or
    // cut short by the next, goes to the line's account (CLineState::FrameCame).
    void Received(const uint8_t* bytes, size_t count);
    void FrameDone();
    // Bytes waiting are thrown away: a frame under way is no more.
    void Purge();
    // Reads what comes, counting it, byte by byte while each comes within gapMs: at most kMaxDrainBytes, until the
    // deadline passes (with a gap as long as the time to the deadline: whatever comes until then).
    void ReadAway(unsigned gapMs, std::optional<std::chrono::steady_clock::time_point> deadline);
    // The pause after a successful exchange, which is also its last check: a relay that answered each frame once
    // leaves the line quiet, for longer than it kept silent before any frame of the exchange. Bytes that arrive
    // during it are read away and counted, and the exchange fails.
    bool PauseOnQuietLine(unsigned ms = kPauseSettleMs);
    // The end of every exchange: answers still owed are given up and leave the line out of step.
    void EndExchange();
    // The start of every exchange: the file says that the line is not in step before anything goes.
    void BeginExchange();
    // Before a frame goes that the relay answers with `answers` frames (a read of the proof kinds `kinds`): the
    // line's file says at least that much owed and that the line is not in step, so that a process that dies at
    // any point leaves the next one a line it distrusts. False when the state could not be kept on file (the
    // process keeps it, and CStateFile::Problem says why).
    bool WriteAhead(int answers, unsigned kinds);
    long long NowMs() const;
    // How long a copy of an answer may follow it on a line that brings copies: a frame's read time-out, and never
    // less than kCopyFloorMs.
    long long CopyTimeMs() const;
    friend class CLineScope;
    int WriteFrame();
    int WriteUnits(const CRelayCommand& command, std::span<uint8_t> units);
    int ReadUnits(std::span<uint8_t> reply);
    int ReceiveAck();
    // The address and mixed forms' start: the command frame, its ACK, the first unit (answered with `answers`
    // frames). 0, or the EAddressResult of the step that failed.
    int SendCommandAndFirstUnit(const CRelayCommand& command, const uint8_t unit[kUnitSize], int answers);
    // Sends further units each after an ACK, recording rather than stopping at a failure. The last is answered
    // with lastAnswers frames, the others with an ACK.
    int SendUnitsAfterAcks(std::span<const uint8_t> units, int lastAnswers);
    void Pause(unsigned ms);
    void Trace(EFrameDirection direction, const uint8_t* bytes, size_t count);

    // Kept in the link object's declared order.
    int m_nUnitAddress = 0;
    uint32_t m_nBytesWritten = 0;
    int m_hPort;
    int m_nLastResult = 0;
    uint8_t m_abReceive[kFrameSize] = {};
    uint8_t m_abSend[kFrameSize] = {};
    std::unique_ptr<CNamedLock> m_pMutex;
    int m_nFramesSent = 0;
    int m_nSendErrors = 0;
    int m_nFramesReceived = 0;
    int m_nReceiveErrors = 0;

    ELinkFamily m_eFamily;
    IFrameTrace* m_pTrace = nullptr;
    // The line's state while an operation runs (read from the line's file when the outermost one begins, kept
    // there when it ends).
    CLineState m_line;
    // What the line's file says, as far as this process knows, and whether the last write of it was kept.
    CLineState m_onFile;
    bool m_bStateKept = true;
    bool m_bHeard = false;
    bool m_bHeardBefore = false;
    bool m_bHeardUnproved = false;
    int m_nLineScopes = 0;
    // The frame under way: its bytes so far, the read it was counted against and whether it is that answer's first.
    uint8_t m_abFrame[kFrameSize] = {};
    int m_nFrameBytes = 0;
    unsigned m_nFramePlace = 0;
    bool m_bFrameFirst = false;
    // Bytes of noise since the last frame.
    int m_nNoiseBytes = 0;
    // Frames that came owed to an awaited read.
    unsigned long long m_nFramesCounted = 0;
    // The last search for a proof's answer was cut off at its limit while the line talked, not ended by silence.
    bool m_bScanCut = false;
    // Frames are traced as the line's proof reads them (a transaction's own reads trace theirs).
    bool m_bTraceFrames = false;
    // What the file says ahead of the account, of which WriteAhead has not used up these frames, until this time.
    int m_nAheadFrames = 0;
    long long m_nAheadUntilMs = 0;
    // The last frame read got no byte in its whole time-out, and nothing was sent since.
    bool m_bQuietRead = false;
    // Bytes read since the last command frame went out, and the longest a read waited for one of them.
    size_t m_nAttemptBytes = 0;
    unsigned m_nLongestWaitMs = 0;
    // The last attempt began with a proof (it did not send the request alone).
    bool m_bAttemptProved = false;
    // A proof read is being sent.
    bool m_bSendingProof = false;
    // The transaction under way proved a line that was out of step.
    bool m_bProvedOutOfStep = false;
    // The answer of a proof read was told apart with nothing awaited any more, and of which kind.
    bool m_bProved = false;
    int m_nProvedKind = 0;
    // The last proof of the transaction under way failed.
    bool m_bLastProofFailed = false;
    // The last transaction ended on a line its proofs could not prove: on which port and opening, and when.
    int m_hUnprovedPort = kInvalidPortHandle;
    unsigned long long m_nUnprovedOpening = 0;
    long long m_nUnprovedAtMs = 0;
};
