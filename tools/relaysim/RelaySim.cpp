/*
 * Simulates a relay at the far end of a serial line. Run gathers the host's bytes into frames; a
 * command frame opens an exchange, data units feed it, and the data set registered for the command
 * gives the reply or takes the write. Answers leave through SendFrame, which applies the planned
 * faults, and WriteFrame, which logs and writes them. Further threads send delayed copies and, if
 * asked, receive ahead. m_mutex covers settings, memory, faults and logs, and m_writeMutex keeps
 * frames whole; where both are needed, m_writeMutex comes first.
 */
#include "RelaySim.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <tuple>

namespace
{
// The command's first field is left out, so commands that differ only there share a data set and
// their records.
std::pair<int, int> Key(const CRelayCommand& c)
{
    return {c.m_nFunction, c.m_nSubfunction};
}

constexpr uint8_t kRefusalUnit[3] = {0x15, 0x00, 0x00};

// The reads every relay answers until a unit's data sets bring their own: its clock, 12:30:45 on 1 June 2024; its
// master trip output, a block of 5 units whose mask (low byte first) is 0x0000000F; its port settings, a block of
// 9 units: the unit address (high byte first), the front, rear 1 and rear 2 port codes 0x44, the rest zero; and
// breaker failure, a block of 7 units of zeros.
constexpr CRelayCommand kSimReadClock{4, 14};
constexpr CRelayCommand kSimReadMasterTrip{3, 3};
constexpr CRelayCommand kSimReadPortSettings{3, 1};
constexpr int kSimMasterTripUnits = 5;
constexpr int kSimPortSettingsUnits = 9;
constexpr size_t kSimPortSettingsBytes = 22;
constexpr uint8_t kSimPortCode = 0x44;

// Command frame as the relay reads it: a hex digit, or for functions from 15 up in KzrProtocol the
// character value + 0x37.
bool DecodeCommandFrame(const CRelaySim::Bytes& f, CRelayCommand& command, int& address)
{
    // Bytes 2 to 9 each carry one nibble as a character: one of the first field, the function, the
    // subfunction, three of address and two of checksum.
    if (f.size() != size_t(kFrameSize) || f[0] != kStx || f[1] != '1')
        return false;
    uint8_t d[kFrameSize];
    for (int i = 2; i < kFrameSize; ++i)
        d[i] = HexToNibble(char(f[i]));
    // 'G' to 'Z' give 16 to 35: 'G' is 0x47, and 0x47 - 0x37 = 16. Position 3 is missing from the
    // loop below because such a letter is no hex digit.
    int function = d[3] != kInvalidHexDigit ? d[3] : (f[3] >= 'G' && f[3] <= 'Z' ? f[3] - 0x37 : -1);
    for (int i : {2, 4, 5, 6, 7, 8, 9})
        if (d[i] == kInvalidHexDigit)
            return false;
    if (function < 0)
        return false;
    command = CRelayCommand(d[2], function, d[4]);
    // The address comes low nibble first: the digits 5, 2, 1 make 0x125.
    address = d[5] | d[6] << 4 | d[7] << 8;
    // The checksum also comes low nibble first. For command 3-1 to address 1 with d[2] = 0 the sum
    // is 0xFD - 3 - 1 - 1 = 0xF8, sent as '8' and then 'F'.
    unsigned sum = (0xFDu - d[2] - unsigned(function) - d[4] - d[5] - d[6] - d[7]) & 0xFF;
    return sum == unsigned(d[8] + 16 * d[9]);
}

// Decides whether MemoryWrite may take a block as a commit: at an address not listed for the
// family, the same words are plain data. A family other than Kzr gets the second list.
bool IsCommitAddress(ELinkFamily family, uint16_t address)
{
    using namespace CommitAddress;
    static constexpr uint16_t kKzr[] = {
        kKzrPgmInputs,  kKzrPgmOutputs, kKzrPrimary,        kKzrAlternate1,    kKzrAlternate2, kConfiguration,
        kUserLogicalIo, kFliUserNames,  kGlobalRegisterMap, kUserRegisterMap,  kUserMessages,  kKzrFaultRecorder,
        kKzrUca,        kKzrDnp,        kKzrPowerQuality,   kUserLogicalInputs};
    static constexpr uint16_t kVyr[] = {kVyrPrimary,        kVyrAlternate1,    kVyrAlternate2, kConfiguration,
                                        kVyrConfiguration2, kVyrResetCommand,  kUserLogicalIo, kFliUserNames,
                                        kGlobalRegisterMap, kUserRegisterMap,  kUserMessages,  kVyrCounters,
                                        kVyrAlarms,         kUserLogicalInputs};
    if (family == ELinkFamily::Kzr)
        return std::find(std::begin(kKzr), std::end(kKzr), address) != std::end(kKzr);
    return std::find(std::begin(kVyr), std::end(kVyr), address) != std::end(kVyr);
}
} // namespace

CRelaySim::CRelaySim(ELinkFamily family, int unitAddress) : m_eFamily(family), m_nUnitAddress(unitAddress)
{
    // Memory reads and writes are part of every relay.
    m_dataSets[{1, 3}] = CDataSet{-1, {}, [](CRelaySim& sim, const CExchange& x) { return sim.MemoryWrite(x); }};
    // The first member is the number of units the host sends before it gets its answer: one for a
    // read, which holds address and count. The -1 of the write above makes HandleUnit work the
    // number out from the write's head.
    m_dataSets[{1, 2}] = CDataSet{1, [](CRelaySim& sim, const CExchange& x) { return sim.MemoryRead(x, true); }, {}};
    m_dataSets[{1, 1}] = CDataSet{1, [](CRelaySim& sim, const CExchange& x) { return sim.MemoryRead(x, false); }, {}};
    // So are four reads with an echo and a block sum, which the host's link may prove a line in step with.
    const Bytes clock = BuildReply(kSimReadClock, {12, 30, 45, 1, 6, 24, 0}, true);
    // Built once and captured, so each such read gives the same bytes. The port settings below are
    // built at the read instead, because the unit address can change.
    m_dataSets[Key(kSimReadClock)] = CDataSet{0, [clock](CRelaySim&, const CExchange&) { return clock; }, {}};
    const Bytes masterTrip = BuildReply(kSimReadMasterTrip, {0x0F, 0x00, 0x00, 0x00}, true, kSimMasterTripUnits);
    m_dataSets[Key(kSimReadMasterTrip)] =
        CDataSet{0, [masterTrip](CRelaySim&, const CExchange&) { return masterTrip; }, {}};
    m_dataSets[Key(kSimReadPortSettings)] =
        CDataSet{0,
                 [](CRelaySim& sim, const CExchange& x)
                 {
                     Bytes port(kSimPortSettingsBytes, 0);
                     PutBE16(port.data(), uint32_t(sim.UnitAddress()));
                     std::fill_n(port.begin() + 2, 3, kSimPortCode);
                     return BuildReply(x.m_command, port, true, kSimPortSettingsUnits);
                 },
                 {}};
    const Bytes breakerFailure = BuildReply({3, 4}, {}, true, 7);
    m_dataSets[{3, 4}] = CDataSet{0, [breakerFailure](CRelaySim&, const CExchange&) { return breakerFailure; }, {}};
}

CRelaySim::~CRelaySim()
{
    // The threads use the members and must have ended before these are destroyed; a std::thread
    // still joinable in its destructor would also end the program.
    Stop();
}

bool CRelaySim::Start(std::string* error)
{
    if (!m_terminal.Open(error))
        return false;
    // Cleared before the first thread starts, since the threads' loops end when it is set.
    m_bStop = false;
    m_thread = std::thread([this] { Run(); });
    // ReadHost tests the same flag, so it has to keep its value while the threads run: turned on
    // later, it would make ReadHost wait on a queue that nothing fills.
    if (m_bReceiveAhead)
        m_receiveThread = std::thread([this] { ReceiveAhead(); });
    m_copyThread = std::thread([this] { SendCopies(); });
    return true;
}

void CRelaySim::Stop()
{
    {
        // Set under m_copyMutex so that SendCopies cannot find the flag clear and then miss the
        // notification. ScheduleCopy tests it under the same lock, so nothing is queued after the
        // clear.
        std::lock_guard lock(m_copyMutex);
        m_bStop = true;
        m_copies.clear();
    }
    m_copiesChanged.notify_all();
    // Sent without m_receivedMutex: ReadHost waits with a time limit, so a missed wake-up costs
    // one short wait.
    m_receivedChanged.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_receiveThread.joinable())
        m_receiveThread.join();
    if (m_copyThread.joinable())
        m_copyThread.join();
    // Comes last, when none of the threads can still be reading or writing the terminal.
    m_terminal.Close();
}

void CRelaySim::SetPassword(const std::string& password)
{
    std::lock_guard lock(m_mutex);
    m_strPassword = password;
}

std::string CRelaySim::Password() const
{
    std::lock_guard lock(m_mutex);
    return m_strPassword;
}

void CRelaySim::SetDataSet(const CRelayCommand& command, CDataSet dataSet)
{
    std::lock_guard lock(m_mutex);
    // Replaces whatever the command had, the constructor's own answers included.
    m_dataSets[Key(command)] = std::move(dataSet);
}

CRelaySim::CDataSet CRelaySim::DataSet(const CRelayCommand& command) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_dataSets.find(Key(command));
    // Returned as a copy, so the caller can run its callbacks without the lock. An unknown command
    // gives an empty data set.
    return it == m_dataSets.end() ? CDataSet{} : it->second;
}

void CRelaySim::SetReply(const CRelayCommand& command, Bytes reply)
{
    // The bytes are sent as given, apart from planned faults, so the caller brings the head, the
    // block sum and the padding, for instance from BuildReply.
    SetDataSet(command, CDataSet{0, [reply](CRelaySim&, const CExchange&) { return reply; }, {}});
}

void CRelaySim::AcceptWrite(const CRelayCommand& command, int units)
{
    SetDataSet(command, CDataSet{units, {}, [](CRelaySim&, const CExchange&) { return true; }});
}

// Gives the units of the last accepted write, password included; a refused write leaves the
// earlier one in place.
CRelaySim::Bytes CRelaySim::LastWrite(const CRelayCommand& command) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_lastWrites.find(Key(command));
    return it == m_lastWrites.end() ? Bytes{} : it->second;
}

// An address not yet written reads as 0. Words and bytes are separate stores, so a value from
// SetWord does not show in Byte.
uint16_t CRelaySim::Word(uint16_t address) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_words.find(address);
    return it == m_words.end() ? 0 : it->second;
}

void CRelaySim::SetWord(uint16_t address, uint16_t value)
{
    std::lock_guard lock(m_mutex);
    m_words[address] = value;
}

uint8_t CRelaySim::Byte(uint16_t address) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_bytes.find(address);
    return it == m_bytes.end() ? 0 : it->second;
}

void CRelaySim::SetByte(uint16_t address, uint8_t value)
{
    std::lock_guard lock(m_mutex);
    m_bytes[address] = value;
}

void CRelaySim::AddReadWindow(uint16_t readAddress, uint16_t words, uint16_t storedAt)
{
    std::lock_guard lock(m_mutex);
    // MemoryRead takes the first window that matches, so where two overlap the one added earlier
    // wins.
    m_readWindows.push_back({readAddress, words, storedAt});
}

std::vector<uint16_t> CRelaySim::Commits() const
{
    std::lock_guard lock(m_mutex);
    return m_commits;
}

int CRelaySim::RefusedCommits() const
{
    std::lock_guard lock(m_mutex);
    return m_nRefusedCommits;
}

const std::vector<std::pair<std::string, CRelaySim::EFault>>& CRelaySim::FaultNames()
{
    static const std::vector<std::pair<std::string, EFault>> names = {
        {"Silence", EFault::Silence},
        {"NonAck", EFault::NonAck},
        {"BadChecksum", EFault::BadChecksum},
        {"StrayAck", EFault::StrayAck},
        {"LateAnswer", EFault::LateAnswer},
        {"SlowBytes", EFault::SlowBytes},
        {"Garbage", EFault::Garbage},
        {"ShortFrame", EFault::ShortFrame},
        {"LowerCaseHex", EFault::LowerCaseHex},
        {"WrongEcho", EFault::WrongEcho},
        {"WrongBlockSum", EFault::WrongBlockSum},
        {"RefusePassword", EFault::RefusePassword},
        {"Trickle", EFault::Trickle},
        {"Stall", EFault::Stall},
        {"Twice", EFault::Twice},
        {"RefuseClockNak", EFault::RefuseClockNak},
        {"RefuseClockDrop", EFault::RefuseClockDrop},
        {"RefuseClockSpoil", EFault::RefuseClockSpoil},
    };
    return names;
}

bool CRelaySim::FaultByName(const std::string& name, EFault& kind)
{
    for (const auto& [text, fault] : FaultNames())
        if (text == name)
        {
            kind = fault;
            return true;
        }
    return false;
}

void CRelaySim::AddFault(const CFault& fault)
{
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
    // The working count starts from the configured skip; m_nSkip itself stays untouched, as faults
    // that act once per exchange are rearmed from it.
    m_faults.back().m_nSkipLeft = fault.m_nSkip;
}

// The new list replaces the old one, so an empty list ends the refusals.
void CRelaySim::RefuseReads(std::vector<CRelayCommand> commands, ERefusal how)
{
    std::lock_guard lock(m_mutex);
    m_refusedReads = std::move(commands);
    m_eRefusal = how;
}

// A stall already under way runs to its end, and a hold stays until its time is up or Resume is
// called.
void CRelaySim::ClearFaults()
{
    {
        std::lock_guard lock(m_mutex);
        m_faults.clear();
        m_refusedReads.clear();
        m_nTrickleMs = 0;
        m_nTwiceMs = 0;
    }
    // Copies still queued would otherwise go out after their fault is gone. The two locks are
    // taken one after the other, not nested.
    std::lock_guard lock(m_copyMutex);
    m_copies.clear();
}

void CRelaySim::SetLogLimits(size_t frames, size_t textBytes)
{
    std::lock_guard lock(m_mutex);
    m_nLogFrames = frames;
    m_nTextBytes = textBytes;
    // The oldest entries go: with 10 frames logged and a new limit of 4, the first 6 are erased.
    if (m_log.size() > frames)
        m_log.erase(m_log.begin(), m_log.end() - std::ptrdiff_t(frames));
    if (m_text.size() > textBytes)
        m_text.erase(m_text.begin(), m_text.end() - std::ptrdiff_t(textBytes));
}

// The caller holds m_mutex. Room is made before the new frame goes in, so the log stays within its
// limit: at 100 of 100 frames, 100 - 100 + 1 = 1 is erased. A limit of 0 turns the log off.
void CRelaySim::AddToLog(bool fromHost, const Bytes& frame)
{
    if (m_nLogFrames == 0)
        return;
    if (m_log.size() >= m_nLogFrames)
        m_log.erase(m_log.begin(), m_log.begin() + std::ptrdiff_t(m_log.size() - m_nLogFrames + 1));
    m_log.push_back({fromHost, frame});
}

std::vector<CRelaySim::CLoggedFrame> CRelaySim::Log() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

void CRelaySim::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

// Counts the frames now in the log, so ClearLog starts the count afresh and a count above the
// log's limit can only time out.
bool CRelaySim::WaitForFrames(size_t count, unsigned timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_logChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_log.size() >= count; });
}

std::string CRelaySim::LogText() const
{
    std::string text;
    // Log hands out a copy, so the formatting holds up neither the relay nor its other callers.
    for (const CLoggedFrame& f : Log())
    {
        text += f.m_bFromHost ? "> " : "< ";
        for (uint8_t b : f.m_bytes)
        {
            char buf[8];
            // Both formats take the same argument: a printable byte shows as itself, another in
            // hex, so an STX reads "<02>".
            std::snprintf(buf, sizeof buf, std::isprint(b) ? "%c" : "<%02X>", b);
            text += buf;
        }
        text += '\n';
    }
    return text;
}

CRelaySim::Bytes CRelaySim::BuildReply(const CRelayCommand& command, const Bytes& data, bool blockSum, int units)
{
    size_t size = 3 + data.size() + (blockSum ? 2 : 0);
    // units is a lower bound. Four data bytes with a block sum need 3 + 4 + 2 = 9 bytes, or 3
    // units, which the master trip reply raises to 5; the gap stays zero.
    size_t unitCount = std::max<size_t>((size + 2) / 3, size_t(units));
    Bytes reply(unitCount * 3, 0);
    reply[1] = command.CodeByte();
    std::copy(data.begin(), data.end(), reply.begin() + 3);
    // Done last, once the bytes it sums are in place.
    if (blockSum)
        StoreBlockSum(reply);
    return reply;
}

// ---------------------------------------------------------------------------------------------------------
// The relay's side of the line

void CRelaySim::Run()
{
    // Outlives a single read, because a frame may arrive in pieces.
    Bytes frame;
    auto nextTrickle = std::chrono::steady_clock::now();
    while (!m_bStop)
    {
        WaitWhileHeld();
        unsigned waitMs = 20;
        if (const unsigned trickleMs = m_nTrickleMs; trickleMs != 0)
        {
            // A line that never falls quiet: one byte of noise (never a frame's STX) after every pause.
            const auto now = std::chrono::steady_clock::now();
            if (now >= nextTrickle)
            {
                const uint8_t noise = 'U';
                std::lock_guard write(m_writeMutex);
                m_terminal.Write(&noise, 1);
                nextTrickle = now + std::chrono::milliseconds(trickleMs);
            }
            // The read ends in time for the next noise byte: with 7 ms left it waits 7, with 50 ms
            // left still 20, so that the stop flag is seen soon.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextTrickle - now).count();
            waitMs = unsigned(std::clamp<long long>(left, 1, 20));
        }
        uint8_t buf[256];
        std::chrono::steady_clock::time_point arrived[sizeof buf];
        const size_t n = ReadHost(buf, arrived, sizeof buf, waitMs);
        if (n == 0)
        {
            {
                // WaitUntilServed counts these empty reads: each one shows that the bytes read
                // before it have been dealt with.
                std::lock_guard lock(m_mutex);
                ++m_nQuietReads;
            }
            m_logChanged.notify_all();
        }
        for (size_t i = 0; i < n; ++i)
        {
            // Frames begin with STX; anything between frames is line noise the relay ignores (kept for the
            // tests of terminals and modem commands).
            if (frame.empty() && buf[i] != kStx)
            {
                {
                    std::lock_guard lock(m_mutex);
                    if (m_nTextBytes != 0)
                    {
                        if (m_text.size() >= m_nTextBytes)
                            m_text.erase(m_text.begin(),
                                         m_text.begin() + std::ptrdiff_t(m_text.size() - m_nTextBytes + 1));
                        m_text.push_back(buf[i]);
                    }
                }
                m_logChanged.notify_all();
                continue;
            }
            frame.push_back(buf[i]);
            // Length alone ends a frame, so an STX in the middle of one does not start another.
            if (frame.size() == size_t(kFrameSize))
            {
                if (frame[1] == '1')
                {
                    // A stall counts the frames of an exchange from its command frame, before the relay acts.
                    std::lock_guard lock(m_mutex);
                    for (CFault& f : m_faults)
                        if (f.m_bEachExchange && f.m_eKind == EFault::Stall)
                            f.m_nSkipLeft = f.m_nSkip;
                }
                // Noted before a stall or a hold can delay the handling, so CommandArrived tells
                // when the frame came and not when it was served.
                m_frameArrived = arrived[i];
                StallIfDue();
                WaitWhileHeld();
                HandleFrame(frame);
                frame.clear();
            }
        }
    }
}

size_t CRelaySim::ReadHost(uint8_t* buffer, std::chrono::steady_clock::time_point* arrived, size_t size,
                           unsigned waitMs)
{
    if (!m_bReceiveAhead)
    {
        // Without the receiving thread the bytes of one read share the time at which it returned,
        // which is late if Run was busy when they came.
        const size_t n = m_terminal.Read(buffer, size, int(waitMs));
        std::fill_n(arrived, n, std::chrono::steady_clock::now());
        return n;
    }
    std::unique_lock lock(m_receivedMutex);
    m_receivedChanged.wait_for(lock, std::chrono::milliseconds(waitMs),
                               [this] { return !m_received.empty() || m_bStop; });
    // After a timeout the queue is empty and n is 0, which Run takes for a quiet read.
    const size_t n = std::min(size, m_received.size());
    for (size_t i = 0; i < n; ++i)
        std::tie(buffer[i], arrived[i]) = m_received[i];
    m_received.erase(m_received.begin(), m_received.begin() + std::ptrdiff_t(n));
    return n;
}

// Keeps emptying the line while Run stalls, is held or sends late, so that the arrival times stay
// true. The lock is held only to append, never during the wait for bytes.
void CRelaySim::ReceiveAhead()
{
    while (!m_bStop)
    {
        uint8_t buf[256];
        const size_t n = m_terminal.Read(buf, sizeof buf, 20);
        if (n == 0)
            continue;
        const auto now = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(m_receivedMutex);
            for (size_t i = 0; i < n; ++i)
                m_received.emplace_back(buf[i], now);
        }
        m_receivedChanged.notify_all();
    }
}

long long CRelaySim::CommandsTaken(const CRelayCommand& command) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_commandsTaken.find(Key(command));
    return it == m_commandsTaken.end() ? 0 : (long long)it->second.size();
}

// n counts from 1, so the first command taken is n = 1 at index 0. A number out of range gives the
// default time point.
std::chrono::steady_clock::time_point CRelaySim::CommandArrived(const CRelayCommand& command, long long n) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_commandsTaken.find(Key(command));
    if (it == m_commandsTaken.end() || n < 1 || n > (long long)it->second.size())
        return {};
    return it->second[size_t(n - 1)];
}

// The callers pass the map by reference without reading it; it is read here, under the lock. A
// default time point means that the event has not happened yet.
std::chrono::steady_clock::time_point CRelaySim::LastTime(const TimeByCommand& times,
                                                          const CRelayCommand& command) const
{
    std::lock_guard lock(m_mutex);
    auto it = times.find(Key(command));
    return it == times.end() ? std::chrono::steady_clock::time_point{} : it->second;
}

std::chrono::steady_clock::time_point CRelaySim::LastLoss(const CRelayCommand& command) const
{
    return LastTime(m_lostAt, command);
}

std::chrono::steady_clock::time_point CRelaySim::LastRefusal(const CRelayCommand& command) const
{
    return LastTime(m_refusedAt, command);
}

std::chrono::steady_clock::time_point CRelaySim::LastAnswered(const CRelayCommand& command) const
{
    return LastTime(m_answeredAt, command);
}

// The range is half open, so a frame sent exactly at to belongs to the next interval. Copies are
// counted too, and only the frames still kept by WriteFrame can be found.
size_t CRelaySim::FramesSentBetween(std::chrono::steady_clock::time_point from,
                                    std::chrono::steady_clock::time_point to) const
{
    std::lock_guard lock(m_mutex);
    return size_t(std::count_if(m_sentFrames.begin(), m_sentFrames.end(),
                                [&](const CSentFrame& sent) { return sent.m_at >= from && sent.m_at < to; }));
}

void CRelaySim::SetGiveUpTime(std::chrono::milliseconds time)
{
    std::lock_guard lock(m_mutex);
    m_giveUpTime = time;
}

void CRelaySim::Hold(unsigned ms)
{
    // A time of 0 holds until Resume, since the largest time point does not come. The deadline is
    // stored before the flag because WaitWhileHeld reads it as soon as it sees the flag.
    m_heldUntil = ms == 0 ? std::chrono::steady_clock::time_point::max()
                          : std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    m_bHeld = true;
}

void CRelaySim::Resume()
{
    // The exchange lets one caller through when Resume and the end of the hold's time coincide, so
    // the end is noted once.
    if (m_bHeld.exchange(false))
        NoteFault();
}

void CRelaySim::WaitWhileHeld()
{
    // Waits in steps of 5 ms, so that Stop and Resume take effect soon even in a hold without end.
    while (m_bHeld && !m_bStop)
    {
        if (std::chrono::steady_clock::now() >= m_heldUntil.load())
        {
            Resume();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool CRelaySim::FaultsInForce() const
{
    {
        std::lock_guard lock(m_mutex);
        // An entry counts even while its skip is not used up. Trickling, sending twice and a stall
        // can outlast the entry that began them, so they are tested on their own.
        if (!m_faults.empty() || m_nTwiceMs != 0 || m_nTrickleMs != 0 || m_bStalling || m_bHeld)
            return true;
    }
    std::lock_guard copies(m_copyMutex);
    return !m_copies.empty();
}

std::chrono::steady_clock::time_point CRelaySim::LastFault() const
{
    std::lock_guard lock(m_mutex);
    return m_lastFaultAt;
}

void CRelaySim::NoteFault()
{
    std::lock_guard lock(m_mutex);
    m_lastFaultAt = std::chrono::steady_clock::now();
}

// copies selects either the repeated frames or the relay's own, not both together.
std::vector<CRelaySim::Bytes> CRelaySim::FramesSentSince(std::chrono::steady_clock::time_point since, bool copies) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Bytes> frames;
    for (const CSentFrame& sent : m_sentFrames)
        if (sent.m_at >= since && sent.m_bCopy == copies)
            frames.push_back(sent.m_frame);
    return frames;
}

CRelaySim::Bytes CRelaySim::TextReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_text;
}

bool CRelaySim::WaitForText(size_t count, unsigned timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_logChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_text.size() >= count; });
}

bool CRelaySim::WaitUntilServed(unsigned timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock lock(m_mutex);
    // The wait under way may have begun before the call; the one after it begins after, once all that came before
    // is handled (a stall, a late answer and the frames queued behind them included).
    const uint64_t quiet = m_nQuietReads + 2;
    // Runs with m_mutex held, so the order here is m_mutex and then m_copyMutex; code that holds
    // m_copyMutex must not ask for m_mutex.
    const auto copiesQueued = [this]
    {
        std::lock_guard copies(m_copyMutex);
        return !m_copies.empty();
    };
    while (m_nQuietReads < quiet || m_bStalling || m_bHeld || copiesQueued())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // In short steps: the copies are sent without a word to this wait.
        m_logChanged.wait_for(lock, std::chrono::milliseconds(20));
    }
    return true;
}

// Shares m_writeMutex with WriteFrame, so the text cannot land inside a frame. It is not logged,
// and no fault touches it.
void CRelaySim::SendText(const std::string& text)
{
    std::lock_guard write(m_writeMutex);
    m_terminal.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void CRelaySim::HandleFrame(const Bytes& frame)
{
    {
        std::lock_guard lock(m_mutex);
        AddToLog(true, frame);
    }
    m_logChanged.notify_all();
    // Tested after the logging, so a silent relay still shows what the host sent.
    if (m_bSilent)
        return;

    CRelayCommand command;
    int address = 0;
    if (frame[1] == '1')
    {
        if (!DecodeCommandFrame(frame, command, address))
            return; // a garbled command goes unanswered
        // A readable command ends the exchange under way even when it is meant for another relay,
        // so the units behind it are not added to the old exchange. A garbled one returns above
        // and leaves the exchange open.
        m_bInExchange = false;
        // A command frame carries three nibbles of address, so 12 bits are compared.
        if (address != (m_nUnitAddress & 0xFFF))
            return; // meant for another relay on the line
        {
            std::lock_guard lock(m_mutex);
            m_commandsTaken[Key(command)].push_back(m_frameArrived);
        }
        BeginExchange(command);
        return;
    }
    uint8_t unit[3];
    // A unit that does not decode, or that comes outside an exchange, gets no answer and is not
    // counted.
    if (DecodeDataFrame(frame.data(), unit) != kDecodeOk || !m_bInExchange)
        return;
    HandleUnit(unit);
}

void CRelaySim::BeginExchange(const CRelayCommand& command)
{
    // A command needs both a row in the family's map, which gives its kind, and a data set, which
    // gives its content.
    const CCommandMapRow* row = FindCommand(command, m_eFamily);
    CDataSet dataSet;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_dataSets.find(Key(command));
        if (!row || it == m_dataSets.end())
            return; // a command this relay does not know: silence
        // Copied out so that the callbacks run without m_mutex: they take it themselves, through
        // Word or Password for example.
        dataSet = it->second;
    }
    {
        std::lock_guard lock(m_mutex);
        // Stalls are left out because Run rearmed them at the command frame; rearming them again
        // here could make one exchange stall twice.
        for (CFault& f : m_faults)
            if (f.m_bEachExchange && f.m_eKind != EFault::Stall)
                f.m_nSkipLeft = f.m_nSkip;
    }
    m_exchange = CExchange{command, {}};
    m_eKind = row->m_eKind;
    m_nUnitsExpected = dataSet.m_nUnitsIn;
    switch (m_eKind)
    {
    case ECommandKind::Read:
        if (RefuseRead(command))
            return;
        if (command.Is(kSimReadClock.m_nFunction, kSimReadClock.m_nSubfunction))
        {
            // A relay that answers everything but its clock: each clock read is an event of these faults.
            if (TakeFault(EFault::RefuseClockDrop))
                return;
            if (TakeFault(EFault::RefuseClockNak))
            {
                SendUnit(kRefusalUnit);
                return;
            }
            if (dataSet.m_reply)
            {
                Bytes reply = dataSet.m_reply(*this, m_exchange);
                // One flipped bit at the end of the block puts its sum out, while the frames made
                // from it later still carry right checksums.
                if (reply.size() >= 2 && TakeFault(EFault::RefuseClockSpoil))
                    reply.back() ^= 0x01;
                SendReply(std::move(reply));
            }
            return;
        }
        if (dataSet.m_reply)
            SendReply(dataSet.m_reply(*this, m_exchange));
        return;
    case ECommandKind::CommandOnly:
        // Carried out before it is acknowledged, as writes are: what the host saw acknowledged is done. A
        // command the data set refuses is answered as a refused write is.
        if (!dataSet.m_write || dataSet.m_write(*this, m_exchange))
            SendAck();
        else
            SendUnit(kRefusalUnit);
        return;
    case ECommandKind::Write:
    case ECommandKind::AddressForm:
        // Data units follow. This flag lets HandleFrame pass them on, and the acknowledgement asks
        // for the first.
        m_bInExchange = true;
        SendAck();
        return;
    }
}

bool CRelaySim::RefuseRead(const CRelayCommand& command)
{
    ERefusal how = ERefusal::Nak;
    {
        std::lock_guard lock(m_mutex);
        if (std::find(m_refusedReads.begin(), m_refusedReads.end(), command) == m_refusedReads.end())
            return false;
        how = m_eRefusal;
        const auto now = std::chrono::steady_clock::now();
        m_refusedAt[Key(command)] = now;
        // A refusal frame names no read: within a minute of a read refused by silence, the host takes it for that
        // read's, and this one's goes as lost.
        const bool afterSilence =
            m_silentRefusalAt != std::chrono::steady_clock::time_point{} && now - m_silentRefusalAt < m_giveUpTime;
        // With m_giveUpTime at 60 s, a read dropped at second 0 makes a refusal frame sent at
        // second 40 count as lost as well, but not one sent at second 70.
        if (how == ERefusal::Drop || afterSilence)
            m_lostAt[Key(command)] = now;
        if (how == ERefusal::Drop)
            m_silentRefusalAt = now;
    }
    // Sent outside the block above, because SendUnit takes m_mutex on its way to the line.
    if (how == ERefusal::Nak)
        SendUnit(kRefusalUnit);
    return true;
}

void CRelaySim::HandleUnit(const uint8_t unit[3])
{
    m_exchange.m_unitsIn.insert(m_exchange.m_unitsIn.end(), unit, unit + 3);
    const int received = int(m_exchange.m_unitsIn.size() / 3);
    // The number of units is settled by the first unit, whose bytes hold it; after that the field
    // is a plain count. A first byte of 0 counts as 1, the unit that has just come.
    if (m_nUnitsExpected == kUnitsFromFirstByte)
        m_nUnitsExpected = std::max<int>(1, unit[0]); // a file-transfer request counts its own units
    if (m_nUnitsExpected < 0)
        m_nUnitsExpected = UnitsForWords(unit[2]); // a memory write announces its word count in its head
    // The last unit is not acknowledged here: the reply, or the outcome of the write, answers it.
    if (received < m_nUnitsExpected)
    {
        SendAck();
        return;
    }
    m_bInExchange = false;
    if (m_eKind == ECommandKind::Write)
    {
        FinishWrite();
        return;
    }
    CDataSet dataSet;
    {
        std::lock_guard lock(m_mutex);
        dataSet = m_dataSets[Key(m_exchange.m_command)];
    }
    // Address-form commands end here. Without a reply callback, or with an empty reply, the last
    // unit goes unanswered.
    if (dataSet.m_reply)
        SendReply(dataSet.m_reply(*this, m_exchange));
}

void CRelaySim::FinishWrite()
{
    CDataSet dataSet;
    bool refused = false;
    {
        std::lock_guard lock(m_mutex);
        dataSet = m_dataSets[Key(m_exchange.m_command)];
        // A data write carries the password at its head (four digits, capitals or blanks); a memory write has its
        // password checked in the commit that follows it.
        const Bytes& in = m_exchange.m_unitsIn;
        const bool carriesPassword =
            Key(m_exchange.m_command) != std::pair{1, 3} && in.size() >= 4 &&
            std::all_of(in.begin(), in.begin() + 4,
                        [](uint8_t c) { return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
        // The order of the two tests matters: a write without a password does not use up a planned
        // refusal. The locked form is needed as m_mutex is already held.
        refused = carriesPassword && TakeFaultLocked(EFault::RefusePassword);
    }
    // Runs without m_mutex, which the callbacks may take. A data set with no write callback
    // accepts what came.
    bool accepted = !refused && (dataSet.m_write ? dataSet.m_write(*this, m_exchange) : true);
    if (accepted)
    {
        // Stored before the acknowledgement goes out, so a host that has seen it finds the write
        // in LastWrite.
        std::lock_guard lock(m_mutex);
        m_lastWrites[Key(m_exchange.m_command)] = m_exchange.m_unitsIn;
    }
    if (accepted)
        SendAck();
    else
        SendUnit(kRefusalUnit);
}

bool CRelaySim::MemoryWrite(const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    if (in.size() < 3)
        return false;
    const uint16_t address = uint16_t(GetBE16(in.data()));
    const int count = in[2];
    // The block is two address bytes, the word count, the words and two bytes of sum: 3 words need
    // 3 + 6 + 2 = 11 bytes, which arrive in 4 units. The length is tested before the words are
    // read.
    if (in.size() < size_t(3 + 2 * count + 2) || !CheckBlockSum(in))
        return false;
    std::vector<uint16_t> words;
    for (int i = 0; i < count; ++i)
        words.push_back(uint16_t(GetBE16(&in[3 + 2 * i])));

    std::lock_guard lock(m_mutex);
    // The commit: 0x0001 and the password at an area's commit address. A longer block there carries the commit
    // words at its head and its data behind them, and is kept and committed at once.
    if (count >= 3 && words[0] == 0x0001 && IsCommitAddress(m_eFamily, address))
    {
        // Bytes 5 to 8 are the second and third words, behind the address, the count and the word
        // 0x0001.
        std::string password{char(in[5]), char(in[6]), char(in[7]), char(in[8])};
        // Taken before the comparison, so a planned refusal is used up even when the password is
        // wrong as well.
        const bool refuse = TakeFaultLocked(EFault::RefusePassword);
        if (refuse || password != m_strPassword)
        {
            ++m_nRefusedCommits;
            // A refused commit throws away the blocks written before it, so the host has to write
            // them again.
            m_pending.clear();
            return false;
        }
        m_commits.push_back(address);
        // A commit of just three words releases what is pending and is not stored itself.
        if (count > 3)
            m_pending.emplace_back(address, std::move(words));
        // Blocks are applied in the order they came, so the later one wins where two overlap. All
        // pending blocks are released, whichever area they belong to, and an address past 0xFFFF
        // wraps to 0.
        for (auto& [start, block] : m_pending)
            for (size_t i = 0; i < block.size(); ++i)
                m_words[uint16_t(start + i)] = block[i];
        m_pending.clear();
        return true;
    }
    // The host gets its acknowledgement now, but Word gives the old values until the commit.
    m_pending.emplace_back(address, std::move(words));
    return true;
}

CRelaySim::Bytes CRelaySim::MemoryRead(const CExchange& x, bool words)
{
    const Bytes& in = x.m_unitsIn;
    const uint16_t address = uint16_t(GetBE16(in.data()));
    const int count = in[2];
    Bytes data;
    for (int i = 0; i < count; ++i)
    {
        if (words)
        {
            // Each word is matched by itself, so a read may cross a window's edge. With 128 words
            // read at 0x0C80 and stored at 0x0C85, address 0x0C82 gives the word at 0x0C85 + 2 =
            // 0x0C87.
            uint16_t from = uint16_t(address + i);
            {
                std::lock_guard lock(m_mutex);
                for (const CReadWindow& window : m_readWindows)
                    if (from >= window.m_nReadAddress && from - window.m_nReadAddress < window.m_nWords)
                    {
                        from = uint16_t(window.m_nStoredAt + (from - window.m_nReadAddress));
                        break;
                    }
            }
            uint8_t w[2];
            // Word takes m_mutex itself, which is why the search above lets go of it first.
            PutBE16(w, Word(from));
            data.insert(data.end(), w, w + 2);
        }
        else
        {
            // Byte reads go to the byte store directly; the read windows do not apply to them.
            data.push_back(Byte(uint16_t(address + i)));
        }
    }
    // Only a word reply carries a block sum, so the unit count comes from a different helper for
    // each form.
    return BuildReply(x.m_command, data, words, words ? UnitsForWords(count) : UnitsForBytes(count));
}

// ---------------------------------------------------------------------------------------------------------
// Sending, with the faults the relay commits on purpose

const CRelaySim::CFault* CRelaySim::PeekFault(EFault kind)
{
    // The caller holds m_mutex, and the pointer is good only while it does. Delays are read
    // through this before TakeFault, which may erase the entry.
    for (const CFault& f : m_faults)
        if (f.m_eKind == kind && f.m_nSkipLeft == 0)
            return &f;
    return nullptr;
}

// Consumes one eligible event of a fault kind: true when this event is to be spoiled.
bool CRelaySim::TakeFault(EFault kind)
{
    std::lock_guard lock(m_mutex);
    return TakeFaultLocked(kind);
}

bool CRelaySim::TakeFaultLocked(EFault kind)
{
    // The first entry of the kind that is not spent takes the event. With a skip of 2 and a count
    // of 1, two events pass and lower the skip, and the third is spoiled and removes the entry.
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it)
    {
        if (it->m_eKind != kind || it->m_nSkipLeft < 0)
            continue;
        if (it->m_nSkipLeft > 0)
        {
            --it->m_nSkipLeft;
            return false;
        }
        // At -1 the entry is passed over until the next exchange restores its skip, so a count of
        // 3 covers three exchanges.
        if (it->m_bEachExchange)
            it->m_nSkipLeft = -1; // one event per exchange
        if (--it->m_nCount <= 0)
            m_faults.erase(it);
        m_lastFaultAt = std::chrono::steady_clock::now();
        return true;
    }
    return false;
}

void CRelaySim::SendReply(Bytes reply)
{
    if (reply.empty())
        return;
    // Both faults change the block before it is cut into frames. The frames then carry right
    // checksums, and the error shows only when the host checks the whole reply.
    if (reply.size() >= 2 && TakeFault(EFault::WrongEcho))
        reply[1] ^= 0xFF;
    if (reply.size() >= 2 && TakeFault(EFault::WrongBlockSum))
        reply.back() ^= 0x01;
    for (size_t i = 0; i + 3 <= reply.size(); i += 3)
    {
        {
            std::lock_guard lock(m_mutex);
            // Counts the frame about to go: a reply of 9 bytes gives 3, 2, 1. WriteFrame tells
            // from it whether more of the answer follows.
            m_nReplyFramesLeft = int((reply.size() - i) / 3);
        }
        SendUnit(&reply[i]);
    }
    ++m_nRepliesSent;
    // Cleared here too, since a fault may have swallowed the last frame before it reached
    // WriteFrame.
    std::lock_guard lock(m_mutex);
    m_nReplyFramesLeft = 0;
    m_midReply.reset();
}

void CRelaySim::SendAck()
{
    uint8_t frame[kFrameSize];
    EncodeDataFrame(kAckUnit, frame);
    // The flag marks the frame as an acknowledgement, so that NonAck counts and replaces these and
    // no others.
    SendFrame(Bytes(frame, frame + kFrameSize), true);
}

void CRelaySim::SendUnit(const uint8_t unit[3])
{
    uint8_t frame[kFrameSize];
    EncodeDataFrame(unit, frame);
    SendFrame(Bytes(frame, frame + kFrameSize), false);
}

void CRelaySim::StallIfDue()
{
    unsigned stallMs = 0;
    {
        std::lock_guard lock(m_mutex);
        const CFault* f = PeekFault(EFault::Stall);
        stallMs = f ? f->m_nDelayMs : 0;
    }
    if (!TakeFault(EFault::Stall))
        return;
    ++m_nStalls;
    // Real time, in short steps so that Stop is not held up for the whole stall. What the host sends meanwhile
    // waits in the line's buffer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(stallMs);
    // Tells FaultsInForce and WaitUntilServed of the stall, whose entry may already be gone from
    // the list.
    m_bStalling = true;
    while (!m_bStop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    m_bStalling = false;
    NoteFault();
}

void CRelaySim::SendFrame(Bytes frame, bool isAck)
{
    // Stalls count frames in both directions, since Run asks as well. For a fault on each exchange
    // with a skip of 1, the command frame uses the skip and the relay stalls before its first
    // answer.
    StallIfDue();
    if (isAck && TakeFault(EFault::NonAck))
    {
        uint8_t other[kFrameSize];
        EncodeDataFrame(kRefusalUnit, other);
        frame.assign(other, other + kFrameSize);
    }
    if (m_nTrickleMs != 0)
        return; // trickling: nothing is answered any more
    unsigned trickleMs = 0;
    {
        std::lock_guard lock(m_mutex);
        if (const CFault* f = PeekFault(EFault::Trickle))
            trickleMs = f->m_nDelayMs;
    }
    if (TakeFault(EFault::Trickle))
    {
        // A delay of 0 is raised to 1 ms, because 0 means no trickling. From here on Run's noise
        // takes the place of answers until ClearFaults.
        m_nTrickleMs = std::max(1u, trickleMs);
        return;
    }
    // Faults that suppress the frame come before those that alter it, so a frame that is not sent
    // uses up no event of the later kinds.
    if (TakeFault(EFault::Silence))
    {
        std::lock_guard lock(m_mutex);
        m_lostAt[Key(m_exchange.m_command)] = std::chrono::steady_clock::now();
        return;
    }
    bool spoiled = false;
    if (TakeFault(EFault::BadChecksum))
    {
        // One hex digit takes another's place, so the frame keeps its length and form and only its
        // checksum fails.
        frame[8] = frame[8] == '0' ? '1' : '0';
        spoiled = true;
    }
    // The digits keep their values in lower case, so the frame is not noted as lost.
    if (TakeFault(EFault::LowerCaseHex))
        for (size_t i = 2; i < frame.size(); ++i)
            frame[i] = uint8_t(std::tolower(frame[i]));
    if (TakeFault(EFault::Garbage))
    {
        frame.assign({'x', 'y', 'z', 0x7F, 0x00, 'q', 0x01, 'Z', '?', '!'});
        spoiled = true;
    }
    if (TakeFault(EFault::ShortFrame))
    {
        frame.resize(7);
        spoiled = true;
    }
    if (spoiled)
    {
        std::lock_guard lock(m_mutex);
        m_lostAt[Key(m_exchange.m_command)] = std::chrono::steady_clock::now();
    }
    // The frame behind the stray byte is left whole, so this is not noted as a loss either.
    if (TakeFault(EFault::StrayAck))
        frame.insert(frame.begin(), kAsciiAck);

    unsigned lateMs = 0, slowMs = 0, twiceMs = 0;
    {
        std::lock_guard lock(m_mutex);
        if (const CFault* f = PeekFault(EFault::LateAnswer))
            lateMs = f->m_nDelayMs;
        if (const CFault* f = PeekFault(EFault::SlowBytes))
            slowMs = f->m_nDelayMs;
        if (const CFault* f = PeekFault(EFault::Twice))
            twiceMs = f->m_nDelayMs;
    }
    // Once a line sends twice it goes on doing so: only the frames before count for the fault's skip.
    if (m_nTwiceMs == 0 && TakeFault(EFault::Twice))
        m_nTwiceMs = std::max(1u, twiceMs);
    // Real time here: the relay's own pace is not one of the host's injectable pauses.
    if (TakeFault(EFault::LateAnswer))
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
        NoteFault();
    }
    const bool slow = TakeFault(EFault::SlowBytes);
    WriteFrame(frame, slow ? slowMs : 0);
    if (slow)
        NoteFault();
    {
        // Noted for a spoiled frame too: LastAnswered tells that something went out, LastLoss that
        // it was of no use to the host.
        std::lock_guard lock(m_mutex);
        m_answeredAt[Key(m_exchange.m_command)] = std::chrono::steady_clock::now();
    }
    // Scheduled after the write, so the delay runs from the end of the frame, a slow one included.
    if (const unsigned copyMs = m_nTwiceMs; copyMs != 0)
        ScheduleCopy(frame, copyMs);
}

void CRelaySim::WriteFrame(const Bytes& frame, unsigned slowMs, bool copy)
{
    // Held for the whole frame, so neither a copy nor other text gets between its bytes. m_mutex
    // is taken inside it for the records only and released before the bytes go out.
    std::lock_guard write(m_writeMutex);
    {
        std::lock_guard lock(m_mutex);
        // A copy between two frames of an answer breaks it up: the answer does not reach the host whole. (Frames are
        // written one at a time, so what is between two of them is told here exactly.)
        if (copy)
            m_lastFaultAt = std::chrono::steady_clock::now();
        if (copy && m_midReply)
            m_lostAt[Key(*m_midReply)] = std::chrono::steady_clock::now();
        else if (!copy && m_nReplyFramesLeft > 0)
        {
            // While more frames follow, the command is kept in m_midReply, and a copy written now
            // counts as breaking up that answer. The last frame clears it.
            if (m_nReplyFramesLeft > 1)
                m_midReply = m_exchange.m_command;
            else
                m_midReply.reset();
            // Used up by this frame. SendReply sets it again for the next one, so a frame that
            // belongs to no reply leaves m_midReply alone.
            m_nReplyFramesLeft = 0;
        }
        AddToLog(false, frame);
        m_sentFrames.push_back({std::chrono::steady_clock::now(), frame, copy});
        // Bounds the memory of a long run; the queries on sent frames reach back no further than
        // this.
        if (m_sentFrames.size() > 512)
            m_sentFrames.pop_front();
    }
    m_logChanged.notify_all();
    if (slowMs == 0)
    {
        m_terminal.Write(frame.data(), frame.size());
        return;
    }
    // A slow frame holds the line to its last byte: a copy due meanwhile waits for it.
    for (uint8_t b : frame)
    {
        m_terminal.Write(&b, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
    }
}

// ---------------------------------------------------------------------------------------------------------
// A line that sends twice: the copies go out from a thread of their own, so that the relay's own frames keep their
// timing (a late answer, a stall) and a copy keeps its distance from its frame while the relay waits.

void CRelaySim::ScheduleCopy(const Bytes& frame, unsigned delayMs)
{
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    {
        std::lock_guard lock(m_copyMutex);
        if (m_bStop)
            return;
        // Copies of one delay come due in the order their frames went; one after a change of delay finds its place.
        auto at = std::find_if(m_copies.begin(), m_copies.end(), [&](const auto& copy) { return copy.first > due; });
        m_copies.emplace(at, due, frame);
    }
    // SendCopies may be waiting for a later copy than this one, or for none at all.
    m_copiesChanged.notify_all();
}

void CRelaySim::SendCopies()
{
    std::unique_lock lock(m_copyMutex);
    while (!m_bStop)
    {
        if (m_copies.empty())
        {
            // Needs no condition of its own: the loop tests the flag and the queue again after
            // each wake-up, a spurious one included.
            m_copiesChanged.wait(lock);
            continue;
        }
        const auto due = m_copies.front().first;
        if (std::chrono::steady_clock::now() < due)
        {
            // Starts over afterwards, because the queue may have been cleared meanwhile or a copy
            // that is due sooner put in front.
            m_copiesChanged.wait_until(lock, due);
            continue;
        }
        const Bytes copy = std::move(m_copies.front().second);
        m_copies.pop_front();
        // WriteFrame may wait for a slow frame and takes m_mutex. Keeping m_copyMutex meanwhile
        // would hold up ScheduleCopy and could deadlock with WaitUntilServed, which takes the two
        // in the opposite order.
        lock.unlock();
        WriteFrame(copy, 0, true);
        lock.lock();
    }
}
