#pragma once

#include "PseudoTerminal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A dial-up modem in front of a simulated relay: it owns a pseudo-terminal of its own for the host to open as
// its serial port and opens the relay's terminal as its telephone line. In command mode it takes AT command
// lines (echoed, answered "OK"); a dial ("ATD...") is answered after a short delay with "CONNECT 9600" - or, as
// asked, with "BUSY", "NO CARRIER" or nothing - and after a connection every byte passes between the host and
// the relay until "+++" brings the modem back to command mode, where "ATH" hangs up. Runs on its own thread.
class CModemFront
{
public:
    enum class EAnswer
    {
        Connect,   // "CONNECT 9600", then on line
        Busy,      // "BUSY"
        NoCarrier, // "NO CARRIER"
        Silence,   // no answer at all
    };

    // relayDevice: the relay's terminal, opened when the modem starts.
    explicit CModemFront(std::string relayDevice);
    ~CModemFront();
    CModemFront(const CModemFront&) = delete;
    CModemFront& operator=(const CModemFront&) = delete;

    // Opens both lines and starts. False with a message when either cannot be had.
    bool Start(std::string* error = nullptr);
    void Stop();
    // The device the host opens as the modem's port.
    const std::string& SlavePath() const { return m_terminal.SlavePath(); }

    // The answers by their command-line names ("connect", "busy", "no-carrier", "silent").
    static bool AnswerByName(const std::string& name, EAnswer& answer);
    void SetAnswer(EAnswer answer) { m_eAnswer = answer; }
    // The time from a dial command to its answer (a real call takes seconds; the host reads its echo first).
    void SetDialDelay(unsigned ms) { m_nDialDelayMs = ms; }

    // Every command the modem took in command mode (from its "AT" to its carriage return), in order.
    std::vector<std::string> Commands() const;
    // Waits until at least count command lines came; false after timeoutMs.
    bool WaitForCommands(size_t count, unsigned timeoutMs) const;
    // Whether a call is up (connected and not hung up), and whether bytes pass to the relay now.
    bool IsConnected() const { return m_bConnected; }
    bool IsOnLine() const { return m_bOnLine; }

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    void FromHost(const uint8_t* bytes, size_t count);
    void Command(const std::string& line);
    void ToHost(const std::string& text) const;

    std::string m_strRelayDevice;
    CPseudoTerminal m_terminal;
    int m_hRelay = -1;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<EAnswer> m_eAnswer{EAnswer::Connect};
    std::atomic<unsigned> m_nDialDelayMs{1000};
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bOnLine{false};

    // Used by the modem's thread only.
    std::string m_strLine;
    int m_nPluses = 0;
    bool m_bDialPending = false;
    Clock::time_point m_dialAnswerAt;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_commands;
};
