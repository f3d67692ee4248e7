#pragma once

#include "FrameCodec.h"
#include "FrameTrace.h"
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
    // A new port starts settled: nothing an earlier line may still have carried waits on it.
    void SetCommPortHandle(int handle)
    {
        m_hPort = handle;
        m_bLineUnsettled = false;
    }
    int GetCommPortHandle() const { return m_hPort; }
    void SetFrameTrace(IFrameTrace* trace) { m_pTrace = trace; }

    // Frame operations (EFrameResult).
    int SendCommandFrame(const CRelayCommand& command);
    int SendDataFrame(const uint8_t unit[kUnitSize]);
    int ReceiveFrame(uint8_t unit[kUnitSize]);
    // Reads away what the line still sends, then purges it: until the line has been quiet for a frame's time at
    // its speed (QuietTime), kMaxDrainBytes were read, or DrainLimit of the port's time-outs has passed (the
    // last byte read may end up to a frame's time after it). What it reads counts against the answers the relay
    // still owes; while it owes some, nothing is purged (what comes is read and counted instead).
    void DrainInput();
    // How long a line must have been quiet to be settled: the time one frame takes at the line's speed, in whole
    // milliseconds, and never less than kQuietFloorMs. A handle whose speed cannot be had (not a serial line) takes
    // one byte's read time-out.
    static unsigned QuietTime(int handle);
    // The longest a drain goes on reading under these time-outs: as long as one frame may take to arrive.
    // None when the time-outs set no total read limit (a read there may wait for ever anyway).
    static std::optional<std::chrono::milliseconds> DrainLimit(const CPortTimeouts& timeouts);
    // How long the line may stay silent while the relay still owes answers before they are taken as lost:
    // kOwedWaitFrames frames' read time-out, so that a relay that stopped for several time-outs is still waited
    // for. None when the time-outs set no total read limit.
    static std::optional<std::chrono::milliseconds> OwedWait(const CPortTimeouts& timeouts);

    // The relay answers every frame it was sent, in order, also after it stopped for a while: frames sent count
    // what they are to be answered with, and everything read counts it off. Before the next request goes out,
    // what the relay still owes is waited for and read away (SettleLine), so that no late answer is ever taken for
    // the answer to a later request.
    void ExpectAnswers(int frames);
    long long OwedBytes() const;
    // Readies the line for a new request: waits for and reads away what the relay still owes (at most OwedWait of
    // silence; then it is taken as lost), and reads away what a failed attempt may have left.
    void SettleLine();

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
    static constexpr unsigned kOwedWaitFrames = 3;
    static constexpr unsigned kDefaultOwedWaitMs = 5000; // time-outs without a total read limit

private:
    // Readies the line for an attempt. An attempt after attempts that all got nothing at all is sent at once: what
    // the relay may owe then are whole answers to this same request, which a read takes as its answer (the same
    // request is answered the same) and nothing that came is thrown away, so a late answer is read whole or not at
    // all. Any other attempt waits for what the relay still owes (SettleLine). silentSoFar is kept by the caller
    // across its attempts, true at first.
    void SettleLineForAttempt(int attempt, bool& silentSoFar);
    // After an exchange that otherwise succeeded: the relay still owes answers, so those read may have been
    // late answers to an earlier attempt (an ACK for an ACK, a unit for a unit): the exchange is not taken as done.
    // A read's whole answer is exempt (see SettleLineForAttempt).
    bool AnswersStillOwed();
    void Received(size_t bytes);
    // Reads what comes, counting it off, byte by byte while each comes within gapMs: at most kMaxDrainBytes, until
    // the deadline passes, and with untilPaid only while the relay still owes answers.
    void ReadAway(unsigned gapMs, std::optional<std::chrono::steady_clock::time_point> deadline, bool untilPaid);
    void WaitForOwedAnswers();
    // An attempt failed: the line is unsettled unless the failure was a read that waited its whole time-out on a
    // silent line, after which nothing is left to read away.
    void NoteFailedAttempt() { m_bLineUnsettled = !m_bQuietRead; }
    // The pause after a successful exchange, which is also its last check: a relay that answered each frame once
    // leaves the line quiet. Bytes that arrive during it answer frames of an earlier attempt or exchange (a relay
    // that stalled and resumed answers them all), so what was read may be their answer: false, line read away.
    bool PauseOnQuietLine();
    int WriteFrame();
    int WriteUnits(const CRelayCommand& command, std::span<uint8_t> units);
    int ReadUnits(std::span<uint8_t> reply);
    int ReceiveAck();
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
    // An attempt failed without reading the line away: late answers may still come.
    bool m_bLineUnsettled = false;
    // The last frame read got no byte in its whole time-out, and nothing was sent since.
    bool m_bQuietRead = false;
    // Bytes read since the last command frame went out.
    size_t m_nAttemptBytes = 0;
};
