#pragma once

#include "Export.h"

#include <string>
#include <sys/stat.h>

// A file the user chose, opened for reading only when it is a regular file. A FIFO, a device, a socket or a
// folder under the chosen name is refused without waiting for a writer and without touching it, so that a
// reader of settings files, point maps and the like neither hangs nor reads from something that is not a file.
class QUOREL_EXPORT CRegularFile
{
public:
    CRegularFile() = default;
    ~CRegularFile();
    CRegularFile(const CRegularFile&) = delete;
    CRegularFile& operator=(const CRegularFile&) = delete;

    // Opens path for reading (a link is followed to what it names). False with Error() and ErrorText() when it
    // cannot be opened or is not a regular file; nothing stays open then. Closes a file opened before.
    bool Open(const std::string& path);
    void Close();

    // The open descriptor (blocking reads, closed on exec), -1 when none. Release hands it to the caller.
    int Handle() const { return m_hFile; }
    int Release();
    // Reads the open file from where it stands to its end into bytes; false (bytes cleared, Error() set) when a
    // read fails or the file holds more than nMaxBytes, which a reader of small text files names.
    bool ReadAll(std::string& bytes, size_t nMaxBytes);
    // The file's status as Open found it.
    const struct stat& Status() const { return m_status; }

    // The system error of the last failure (an errno value): EISDIR for a folder, EINVAL for another special
    // file; 0 when none.
    int Error() const { return m_nError; }
    // Why the last Open failed: "Cannot open "path": reason." where the reason names the kind of special file
    // ("it is a FIFO, not a regular file") or is the system's text.
    const std::string& ErrorText() const { return m_strError; }

    // What Open refused for its kind ("a FIFO", "a folder", ...), empty when it was not refused for that.
    const std::string& RefusedKind() const { return m_strRefusedKind; }

    // The kind of a special file in words ("a FIFO", "a device", "a socket", "a folder"), empty for a regular
    // file.
    static std::string KindText(mode_t mode);

private:
    int m_hFile = -1;
    struct stat m_status
    {
    };
    int m_nError = 0;
    std::string m_strError;
    std::string m_strRefusedKind;
};
