#pragma once

#include "PseudoTerminal.h"

#include "protocol/link/ProtocolCommandTable.h"
#include "protocol/link/RelayCommand.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A simulated relay: it owns the master side of a pseudo-terminal, publishes the slave's path for the host
// to open as its serial port, and answers the frame protocol on its own thread. It keeps a unit address
// (frames to other addresses go unanswered), memory that password-committed writes change, one handler per
// data set, a log of every frame, and a table of faults it commits on purpose.
class CRelaySim
{
public:
    using Bytes = std::vector<uint8_t>;

    // What the host sent in one exchange: the command and the units after it.
    struct CExchange
    {
        CRelayCommand m_command;
        Bytes m_unitsIn;
    };

    // A data set: how many units the host sends after the command (writes and the address form; -1 for a
    // write whose count comes from its memory-write head, kUnitsFromFirstByte for a request whose first byte
    // counts its units) and how the relay answers.
    static constexpr int kUnitsFromFirstByte = -2;
    struct CDataSet
    {
        int m_nUnitsIn = 0;
        // Read and address form: the reply buffer (whole units). Empty: the relay stays silent.
        std::function<Bytes(CRelaySim&, const CExchange&)> m_reply;
        // Write: called with all units; false answers the last unit with a refusal instead of an ACK. Command
        // only: called with the command; false answers it with a refusal.
        std::function<bool(CRelaySim&, const CExchange&)> m_write;
    };

    enum class EFault
    {
        Silence,        // the next frame is not sent
        NonAck,         // the next ACK becomes another frame (unit 0x15 0x00 0x00)
        BadChecksum,    // the next frame's checksum is wrong
        StrayAck,       // an ASCII ACK character goes out before the next frame
        LateAnswer,     // the next frame goes out after m_nDelayMs
        SlowBytes,      // the next frame goes out one byte every m_nDelayMs
        Garbage,        // the next frame is replaced by ten bytes of garbage
        ShortFrame,     // only the first seven bytes of the next frame go out
        LowerCaseHex,   // the next frame's hex digits are written in lower case
        WrongEcho,      // the next reply buffer carries a wrong echo byte
        WrongBlockSum,  // the next reply buffer carries a wrong block sum
        RefusePassword, // the next write that carries the password is refused, whatever the password: a commit,
                        // or a data write with the password at its head
        Trickle,        // from the next frame on nothing is answered: one byte every m_nDelayMs, without end
        Stall,          // at the next frame, either way, the relay stops reading and answering for m_nDelayMs, then
                        // handles everything that came meanwhile in order, as a relay stopped and resumed does
                        // (frames are counted both ways, from the command frame on: 0 is the command frame)
        Twice,          // from the next frame on, every frame the relay sends (answers and ACKs alike) goes out
                        // once more, whole, m_nDelayMs after it, as behind a line or repeater that answers twice;
                        // the relay's own frames keep their timing, and it goes on until ClearFaults

        // A relay that answers everything but its clock: the events of these are the clock reads (3-4-14).
        RefuseClockNak,   // the next clock read is answered with one refusal frame (unit 0x15 0x00 0x00)
        RefuseClockDrop,  // the next clock read goes unanswered
        RefuseClockSpoil, // the next clock read's reply carries a wrong block sum
    };
    // The events of a fault are the frames the relay sends, but for RefusePassword (the writes that carry the
    // password), Stall (frames both ways) and the RefuseClock faults (the clock reads the relay is sent).
    struct CFault
    {
        EFault m_eKind;
        int m_nSkip = 0;  // eligible events to let pass first
        int m_nCount = 1; // how many events it spoils
        unsigned m_nDelayMs = 0;
        // Counts the events to let pass anew in every exchange (from each command frame on) and spoils one
        // event per exchange, so that one fault can spoil, say, the ACK after the first unit of every attempt.
        bool m_bEachExchange = false;
        int m_nSkipLeft = -1; // kept by the relay
    };

    struct CLoggedFrame
    {
        bool m_bFromHost;
        Bytes m_bytes;
    };

    // Besides memory reads and writes, a relay answers three reads of its own until data sets replace them: the
    // clock 3-4-14, the master trip output 3-3-3 and the port settings 3-3-1, each with its echo and block sum.
    explicit CRelaySim(ELinkFamily family, int unitAddress = 1);
    ~CRelaySim();
    CRelaySim(const CRelaySim&) = delete;
    CRelaySim& operator=(const CRelaySim&) = delete;

    // Opens the pseudo-terminal and starts answering. False with a message when the terminal cannot be had.
    bool Start(std::string* error = nullptr);
    // Stops answering and closes the terminal; the copies a Twice line still owes are dropped.
    void Stop();
    const std::string& SlavePath() const { return m_terminal.SlavePath(); }

    ELinkFamily Family() const { return m_eFamily; }
    int UnitAddress() const { return m_nUnitAddress; }
    void SetUnitAddress(int address) { m_nUnitAddress = address; }
    // The password that commits accept.
    void SetPassword(const std::string& password);
    std::string Password() const;

    // Data sets: one per command. Memory reads and writes and the password commit are built in.
    void SetDataSet(const CRelayCommand& command, CDataSet dataSet);
    // The data set of a command (a copy; empty when there is none), so that a data set installed over it can
    // pass on what it does not answer itself.
    CDataSet DataSet(const CRelayCommand& command) const;
    // A read whose reply is fixed.
    void SetReply(const CRelayCommand& command, Bytes reply);
    // A write of a fixed number of units that is kept (see LastWrite).
    void AcceptWrite(const CRelayCommand& command, int units);
    // The units of the last completed write of a command; empty when none.
    Bytes LastWrite(const CRelayCommand& command) const;

    // Memory: 16-bit words by word address, changed by memory writes only once their area is committed.
    uint16_t Word(uint16_t address) const;
    void SetWord(uint16_t address, uint16_t value);
    uint8_t Byte(uint16_t address) const;
    void SetByte(uint16_t address, uint8_t value);
    // Word reads of the words from readAddress on come from the words stored from storedAt on: the relay
    // reads some areas five words below the place they are written to.
    void AddReadWindow(uint16_t readAddress, uint16_t words, uint16_t storedAt);
    // Commits seen and refused, in order: the commit address of each.
    std::vector<uint16_t> Commits() const;
    int RefusedCommits() const;

    // The faults by the names of the table above ("Silence", "NonAck", ...), in its order.
    static const std::vector<std::pair<std::string, EFault>>& FaultNames();
    // The fault of a name, compared exactly; false when there is none.
    static bool FaultByName(const std::string& name, EFault& kind);

    void AddFault(const CFault& fault);
    // Ends every fault, a trickle, a line that sends twice (the copies not yet sent are dropped) and refused reads
    // included.
    void ClearFaults();
    // A relay that refuses chosen reads: every read of these commands (group, function and subfunction) is answered
    // with one refusal frame (unit 0x15 0x00 0x00), or not at all, every time, before any fault of the table above
    // touches it; every other request is answered as usual. It lasts until the next call or ClearFaults; an empty
    // list refuses none.
    enum class ERefusal
    {
        Nak,  // one refusal frame
        Drop, // no answer
    };
    void RefuseReads(std::vector<CRelayCommand> commands, ERefusal how);

    // How many stalls the relay has made so far.
    int Stalls() const { return m_nStalls; }
    // How many replies the relay has sent whole so far: counted once the last frame of one has gone.
    long long RepliesSent() const { return m_nRepliesSent; }
    // Whether the relay is stopped in a stall now.
    bool Stalling() const { return m_bStalling; }
    // A stop from now on: for ms (0: until Resume) the relay reads and answers nothing, as in a stall (a frame it is
    // handling is handled first), and then handles everything that came meanwhile in order. ClearFaults does not end
    // it; Resume ends it at once.
    void Hold(unsigned ms = 0);
    void Resume();
    // A fault of the table is still to come or under way: one not spent yet, a stall or a hold, a line that sends
    // twice, a trickle.
    bool FaultsInForce() const;
    // When a fault of the table last did something on the line: a frame dropped, spoiled, sent late or slowly, or
    // sent again by a line that sends twice, a refusal of the clock faults; or when a stall or a hold ended. The
    // clock's epoch when none did.
    std::chrono::steady_clock::time_point LastFault() const;
    // Waits until the relay has served or dropped everything the host sent before the call: it is not stalling,
    // no copy of a Twice line is queued, and a whole wait for the host's bytes that began after the call found
    // nothing. False after timeoutMs. A test that changes the relay after a run waits for this first, so that no
    // request of the run still on its way (a stalled one, one sent again) is served after the change.
    bool WaitUntilServed(unsigned timeoutMs);

    // A relay's own serial port keeps receiving while the relay is stopped: with this on, the host's bytes are taken
    // off the pseudo-terminal as they come, into a queue the relay reads from, so that a purge on the host's side
    // (a pseudo-terminal drops what its far end has not read yet) cannot take back what the host sent while the relay
    // stalls; only a purge within moments of the write still can. Set before Start; off by default.
    void SetReceiveWhileStopped(bool bOn) { m_bReceiveAhead = bOn; }
    // How many command frames of a command, addressed to this relay, it has taken so far, counted in the order they
    // came, before any refusal or fault touches them: the nth read of a command is answered by the nth's handling.
    long long CommandsTaken(const CRelayCommand& command) const;
    // When the nth (from 1) of those frames came: taken off the line (SetReceiveWhileStopped), or read by the relay.
    // The clock's epoch when there is no such frame.
    std::chrono::steady_clock::time_point CommandArrived(const CRelayCommand& command, long long n) const;
    // When a request of a command last went without its whole answer: refused by silence, or a frame of its answer
    // left unsent (Silence) or spoiled (BadChecksum, Garbage, ShortFrame), or a copy of a line that sends twice
    // came between two of its frames; or refused by a frame within a minute of a read refused by silence, whose
    // answer the frame may be taken for. The clock's epoch when none did.
    std::chrono::steady_clock::time_point LastLoss(const CRelayCommand& command) const;
    // When a read of a command was last refused (RefuseReads); the clock's epoch when none was.
    std::chrono::steady_clock::time_point LastRefusal(const CRelayCommand& command) const;
    // When a frame of an answer to a request of a command was last sent; the clock's epoch when none was.
    std::chrono::steady_clock::time_point LastAnswered(const CRelayCommand& command) const;
    // How many frames the relay sent from one time to another (from included, to not): its own and copies.
    size_t FramesSentBetween(std::chrono::steady_clock::time_point from,
                             std::chrono::steady_clock::time_point to) const;
    // How long after a read refused by silence a refusal frame may be taken for that read's (LastLoss): the time after
    // which the host gives up what it asked, a minute unless set.
    void SetGiveUpTime(std::chrono::milliseconds time);
    // The frames the relay sent since a time, oldest first (of the latest 512): its own, or the copies a line that
    // sends twice brought.
    std::vector<Bytes> FramesSentSince(std::chrono::steady_clock::time_point since, bool copies) const;

    // Silent: every frame is logged and none is answered, as when no relay is attached.
    void SetSilent(bool bSilent) { m_bSilent = bSilent; }

    // What came between frames (a terminal's lines, modem commands), in order.
    Bytes TextReceived() const;
    // Waits until at least count such bytes came; false after timeoutMs.
    bool WaitForText(size_t count, unsigned timeoutMs) const;
    // Sends bytes as they are, as a switch or a modem talks.
    void SendText(const std::string& text);

    // How much of the log and of the text between frames is kept: by default all of it, which the tests read.
    // The stand-alone program, which may run beside the program for days, keeps only the latest (older frames
    // and bytes are dropped first; WaitForFrames and WaitForText then count what is kept).
    static constexpr size_t kUnlimited = SIZE_MAX;
    static constexpr size_t kStandAloneLogFrames = 64;
    static constexpr size_t kStandAloneTextBytes = 1024;
    void SetLogLimits(size_t frames, size_t textBytes);

    // Every frame both ways, in order (the latest ones under a log limit).
    std::vector<CLoggedFrame> Log() const;
    void ClearLog();
    // Waits until the log holds at least count frames; false after timeoutMs.
    bool WaitForFrames(size_t count, unsigned timeoutMs) const;
    // The log as text, one frame a line ("> " from the host, "< " to it), for failure messages.
    std::string LogText() const;

    // Builds a read reply: a head whose byte 1 echoes the command, then data, padded to whole units; with a
    // block sum the last two bytes hold it.
    static Bytes BuildReply(const CRelayCommand& command, const Bytes& data, bool blockSum, int units = 0);

private:
    void Run();
    // What the host sent within waitMs, up to size bytes, with when each byte came: from the line, or from the queue
    // of SetReceiveWhileStopped.
    size_t ReadHost(uint8_t* buffer, std::chrono::steady_clock::time_point* arrived, size_t size, unsigned waitMs);
    // SetReceiveWhileStopped's thread: takes the host's bytes off the line as they come.
    void ReceiveAhead();
    void HandleFrame(const Bytes& frame);
    void BeginExchange(const CRelayCommand& command);
    // A read of RefuseReads: answered with one refusal frame or not at all. True when the read was refused.
    bool RefuseRead(const CRelayCommand& command);
    void HandleUnit(const uint8_t unit[3]);
    void FinishWrite();
    void SendReply(Bytes reply);
    void SendUnit(const uint8_t unit[3]);
    void SendAck();
    void SendFrame(Bytes frame, bool isAck);
    // Logs a frame the relay sends and writes it in one piece (with slowMs, one byte every slowMs), under
    // m_writeMutex, so that no other frame's bytes come in between. copy: a Twice line's copy.
    void WriteFrame(const Bytes& frame, unsigned slowMs = 0, bool copy = false);
    // A Twice line: the copy of a frame sent now, due delayMs later, and the thread that sends the copies.
    void ScheduleCopy(const Bytes& frame, unsigned delayMs);
    void SendCopies();
    bool TakeFault(EFault kind);
    // A stall at this frame, if one is due: the relay's thread sleeps, reading and answering nothing.
    void StallIfDue();
    // While held (Hold), the relay's thread sleeps, reading and answering nothing.
    void WaitWhileHeld();
    // A fault did something on the line just now (LastFault).
    void NoteFault();
    const CFault* PeekFault(EFault kind);
    // TakeFault with m_mutex held.
    bool TakeFaultLocked(EFault kind);
    bool MemoryWrite(const CExchange& exchange);
    Bytes MemoryRead(const CExchange& exchange, bool words);

    const ELinkFamily m_eFamily;
    std::atomic<int> m_nUnitAddress;
    CPseudoTerminal m_terminal;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bSilent{false};
    std::atomic<unsigned> m_nTrickleMs{0}; // a trickle under way: the pause between its bytes
    std::atomic<int> m_nStalls{0};
    std::atomic<long long> m_nRepliesSent{0};
    std::atomic<bool> m_bStalling{false};
    std::atomic<bool> m_bHeld{false};
    std::atomic<std::chrono::steady_clock::time_point> m_heldUntil{};
    std::atomic<unsigned> m_nTwiceMs{0}; // a line that sends twice: the time from a frame to its copy
    bool m_bReceiveAhead = false;
    std::thread m_receiveThread;
    std::mutex m_receivedMutex;
    std::condition_variable m_receivedChanged;
    std::deque<std::pair<uint8_t, std::chrono::steady_clock::time_point>> m_received; // taken off the line, not yet
                                                                                      // read by the relay
    std::chrono::steady_clock::time_point m_frameArrived; // the frame being handled: when its last byte came

    // Every write to the line, so that a frame (the relay's own or a copy) goes out whole.
    std::mutex m_writeMutex;
    // The copies of a Twice line, earliest first, sent by m_copyThread when they come due.
    std::thread m_copyThread;
    mutable std::mutex m_copyMutex;
    std::condition_variable m_copiesChanged;
    std::deque<std::pair<std::chrono::steady_clock::time_point, Bytes>> m_copies;

    // When something last befell the requests of each command; LastTime reads one under m_mutex.
    using TimeByCommand = std::map<std::pair<int, int>, std::chrono::steady_clock::time_point>;
    std::chrono::steady_clock::time_point LastTime(const TimeByCommand& times, const CRelayCommand& command) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_logChanged;
    std::string m_strPassword = "    ";
    std::map<std::pair<int, int>, CDataSet> m_dataSets;
    std::map<std::pair<int, int>, Bytes> m_lastWrites;
    std::map<std::pair<int, int>, std::vector<std::chrono::steady_clock::time_point>> m_commandsTaken;
    TimeByCommand m_lostAt;
    std::chrono::steady_clock::time_point m_silentRefusalAt;
    TimeByCommand m_refusedAt;
    TimeByCommand m_answeredAt;
    std::chrono::steady_clock::time_point m_lastFaultAt;
    std::chrono::milliseconds m_giveUpTime{std::chrono::minutes(1)};
    struct CSentFrame
    {
        std::chrono::steady_clock::time_point m_at;
        Bytes m_frame;
        bool m_bCopy;
    };
    std::deque<CSentFrame> m_sentFrames;
    std::map<uint16_t, uint16_t> m_words;
    std::map<uint16_t, uint8_t> m_bytes;
    std::vector<std::pair<uint16_t, std::vector<uint16_t>>> m_pending; // uncommitted memory writes
    std::vector<uint16_t> m_commits;
    struct CReadWindow
    {
        uint16_t m_nReadAddress;
        uint16_t m_nWords;
        uint16_t m_nStoredAt;
    };
    std::vector<CReadWindow> m_readWindows;
    int m_nRefusedCommits = 0;
    std::deque<CFault> m_faults;
    std::vector<CRelayCommand> m_refusedReads;
    ERefusal m_eRefusal = ERefusal::Nak;
    std::vector<CLoggedFrame> m_log;
    Bytes m_text;               // bytes between frames
    uint64_t m_nQuietReads = 0; // the relay's waits for the host's bytes that found none
    size_t m_nLogFrames = kUnlimited;
    size_t m_nTextBytes = kUnlimited;
    void AddToLog(bool fromHost, const Bytes& frame); // with m_mutex held

    // The exchange in progress.
    bool m_bInExchange = false;
    ECommandKind m_eKind = ECommandKind::Read;
    CExchange m_exchange;
    int m_nUnitsExpected = 0;
    // The command whose answer has begun and not ended on the line, and the frames of the answer being sent still to
    // go with the one being sent (m_mutex): a copy sent between two of its frames spoils it.
    std::optional<CRelayCommand> m_midReply;
    int m_nReplyFramesLeft = 0;
};
