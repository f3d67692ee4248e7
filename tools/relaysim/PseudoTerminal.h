#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The far end of a line for the host to open as its serial port: the master side of a pseudo-terminal, with the
// slave side held open (and set raw at once) so that the line survives while the host has its port closed and
// nothing is echoed or translated before the host sets its own line. Not copyable; closed on destruction.
class CPseudoTerminal
{
public:
    CPseudoTerminal() = default;
    ~CPseudoTerminal();
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;

    // False with the failing call and the system's text in error (if given); nothing stays open then.
    bool Open(std::string* error = nullptr);
    void Close();
    // The device the host opens; empty while closed.
    const std::string& SlavePath() const { return m_strSlavePath; }

    // What the host sent within waitMs, up to size bytes; 0 when nothing came.
    size_t Read(uint8_t* buffer, size_t size, int waitMs) const;
    // Sends bytes to the host; what the line does not take is dropped, as on a real line.
    void Write(const uint8_t* bytes, size_t size) const;

private:
    int m_hMaster = -1;
    int m_hSlaveKeeper = -1;
    std::string m_strSlavePath;
};
