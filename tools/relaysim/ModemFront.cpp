/*
 * Plays the modem between a host's serial port and a relay's terminal on one worker thread, which
 * polls both ends in turn and passes the bytes on. Bytes from the host are forwarded while a call
 * is on line; otherwise they gather into a line that becomes a command at its carriage return. A
 * dial only arms a deadline, and the polling loop gives the chosen answer once it has passed.
 * Start opens both descriptors before the thread exists and Stop joins the thread before closing
 * them, so the loop runs on open descriptors.
 */
#include "ModemFront.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr const char* kOk = "\r\nOK\r\n";
constexpr const char* kConnect = "\r\nCONNECT 9600\r\n";

std::string Upper(std::string text)
{
    // The cast matters: toupper is undefined for a negative value other than EOF, which a plain
    // char above 0x7F can be.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

CModemFront::CModemFront(std::string relayDevice) : m_strRelayDevice(std::move(relayDevice)) {}

CModemFront::~CModemFront()
{
    Stop();
}

bool CModemFront::AnswerByName(const std::string& name, EAnswer& answer)
{
    static const std::pair<const char*, EAnswer> kNames[] = {{"connect", EAnswer::Connect},
                                                             {"busy", EAnswer::Busy},
                                                             {"no-carrier", EAnswer::NoCarrier},
                                                             {"silent", EAnswer::Silence}};
    // answer is written only on a match, so a caller's default survives an unknown name.
    for (const auto& [text, value] : kNames)
        if (name == text)
        {
            answer = value;
            return true;
        }
    return false;
}

bool CModemFront::Start(std::string* error)
{
    if (!m_terminal.Open(error))
        return false;
    // O_NONBLOCK keeps a read or write on the relay's line from hanging the thread; O_NOCTTY keeps
    // the device from becoming the process's controlling terminal.
    m_hRelay = ::open(m_strRelayDevice.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_hRelay < 0)
    {
        if (error)
            *error = "open " + m_strRelayDevice + ": " + std::strerror(errno);
        m_terminal.Close();
        return false;
    }
    // Raw mode stops the line discipline from echoing, translating or holding back bytes, which
    // would damage the frames.
    termios t{};
    ::tcgetattr(m_hRelay, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_hRelay, TCSANOW, &t);
    // Cleared before the thread starts: an earlier Stop leaves it set, and Run would return at
    // once.
    m_bStop = false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

// A second call finds no joinable thread and a handle of -1 and so changes nothing, which lets the
// destructor follow an explicit Stop.
void CModemFront::Stop()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_hRelay >= 0)
        ::close(m_hRelay);
    m_hRelay = -1;
    m_terminal.Close();
}

std::vector<std::string> CModemFront::Commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

bool CModemFront::WaitForCommands(size_t count, unsigned timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_commands.size() >= count; });
}

void CModemFront::ToHost(const std::string& text) const
{
    m_terminal.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void CModemFront::Run()
{
    uint8_t buffer[256];
    while (!m_bStop)
    {
        if (const size_t n = m_terminal.Read(buffer, sizeof buffer, 10))
            FromHost(buffer, n);
        // The relay's answers reach the host only while a call is on line; otherwise there is no carrier.
        pollfd p{m_hRelay, POLLIN, 0};
        if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN))
        {
            // Read even off line, so that what the relay says without a carrier is dropped instead
            // of waiting for the next call.
            const ssize_t n = ::read(m_hRelay, buffer, sizeof buffer);
            if (n > 0 && m_bOnLine)
                m_terminal.Write(buffer, size_t(n));
        }
        if (m_bDialPending && Clock::now() >= m_dialAnswerAt)
        {
            m_bDialPending = false;
            switch (m_eAnswer.load())
            {
            case EAnswer::Connect:
                // The two flags part at "+++": the call stays up while bytes stop passing, which
                // is what lets "ATO" resume it.
                m_bConnected = true;
                m_bOnLine = true;
                m_nPluses = 0;
                ToHost(kConnect);
                break;
            case EAnswer::Busy:
                ToHost("\r\nBUSY\r\n");
                break;
            case EAnswer::NoCarrier:
                ToHost("\r\nNO CARRIER\r\n");
                break;
            case EAnswer::Silence:
                break;
            }
        }
    }
}

void CModemFront::FromHost(const uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const char c = char(bytes[i]);
        if (m_bOnLine)
        {
            // "+++" leaves the data mode; relay frames never hold a '+', so nothing else is taken for it.
            if (c == '+')
            {
                if (++m_nPluses == 3)
                {
                    m_nPluses = 0;
                    m_bOnLine = false;
                    m_strLine.clear();
                    ToHost(kOk);
                }
                continue;
            }
            // Pluses are held back while they may be the start of an escape and go out ahead of
            // the byte that breaks the run: "++A" reaches the relay as those three bytes in one
            // write.
            std::string pass(size_t(m_nPluses), '+');
            pass += c;
            m_nPluses = 0;
            (void)!::write(m_hRelay, pass.data(), pass.size());
            continue;
        }
        // The line feed of a CR LF pair would otherwise open the next command line.
        if (c == '\n')
            continue;
        // Commands are echoed as they come, as a modem does with echo on.
        ToHost(std::string(1, c));
        if (c != '\r')
        {
            m_strLine += c;
            continue;
        }
        // A command starts at its "AT"; what came before it on the line is noise.
        const size_t start = Upper(m_strLine).find("AT");
        const std::string line = start == std::string::npos ? std::string() : m_strLine.substr(start);
        m_strLine.clear();
        if (line.empty())
            continue;
        {
            // Recorded before it is carried out, so a caller woken by WaitForCommands may be ahead
            // of the modem's answer.
            std::lock_guard lock(m_mutex);
            m_commands.push_back(line + "\r");
        }
        m_changed.notify_all();
        Command(line);
    }
}

void CModemFront::Command(const std::string& line)
{
    // rfind with position 0 can match only at the start, so each test below is a prefix test and
    // "ATDT5" counts as a dial.
    const std::string command = Upper(line);
    if (command.rfind("ATD", 0) == 0)
    {
        // Run answers once the delay is over. A second dial before then restarts the delay, and
        // "ATH" cancels it.
        m_bDialPending = true;
        m_dialAnswerAt = Clock::now() + std::chrono::milliseconds(m_nDialDelayMs.load());
        return;
    }
    if (command.rfind("ATH", 0) == 0)
    {
        m_bConnected = false;
        m_bDialPending = false;
    }
    else if (command.rfind("ATO", 0) == 0 && m_bConnected)
    {
        m_bOnLine = true;
        ToHost(kConnect);
        return;
    }
    // An "ATO" with no call up ends here too and gets a plain OK.
    ToHost(kOk);
}
