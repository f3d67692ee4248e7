#pragma once

#include "Export.h"

#include <cstddef>
#include <string>

// A file written beside the one it replaces and renamed over it only once complete, so that a failed or
// abandoned write leaves the old file (or no file) as it was. The new file is a hidden temporary file in the
// same folder; it takes the old file's permissions. An uncommitted temporary file is removed when the object
// goes. While a save is under way its temporary file carries an exclusive flock: a temporary file of the same
// target without one was left by a save that was killed, and the next save or open of that target removes it.
// Only a regular file is ever replaced: a FIFO, a device, a socket or a folder under the name (a link followed to
// what it names) is refused before anything is written, and again at the commit, and left as it is.
class QUOREL_EXPORT CReplacingFile
{
public:
    CReplacingFile() = default;
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // Creates the temporary file for path (abandoning one created before), after removing the leftovers of
    // killed saves of path. False with ErrorText() when path names something other than a regular file
    // (RefusedKind() then says what) or the folder cannot take it.
    bool Create(const std::string& path);
    // Appends size bytes. False with ErrorText().
    bool Write(const void* data, size_t size);
    // Writes the new file through to the disk and renames it over path. False with ErrorText(); the
    // temporary file is then gone and the old file as it was.
    bool Commit();
    // Removes the temporary file; the old file stays as it was.
    void Abandon();

    // Commits two files that readers take as one, such as a COMTRADE configuration and the data file it names, so
    // that the two names never hold one file of the old pair and one of the new. first is the file readers open
    // first; its old file is moved aside under a hidden temporary name, then second is renamed into place, then
    // first. A process killed at any moment leaves the old pair, the new pair, or second alone (its old or its new
    // file); the old first file it moved aside is a leftover that the next save of first removes. A failed rename
    // puts the old first file back while second is still the old one. False with strError (the failing file's
    // ErrorText()); both temporary files are then gone.
    static bool CommitPair(CReplacingFile& first, CReplacingFile& second, std::string& strError);

    bool IsOpen() const { return m_hFile >= 0; }
    const std::string& TemporaryPath() const { return m_strTemporary; }
    // Why the last call failed: "Cannot save "path": reason.", with the system's text for the reason.
    const std::string& ErrorText() const { return m_strError; }
    // The system error of the last failure (an errno value), 0 when none.
    int Error() const { return m_nError; }
    // What Create or Commit refused to replace ("a FIFO", "a device", "a socket", "a folder"), empty when the
    // last failure was not such a refusal.
    const std::string& RefusedKind() const { return m_strRefusedKind; }

    // Why a file the program writes cannot replace what is under path: "Cannot save "path": it is a FIFO, not a
    // regular file." (likewise a device, a socket or a folder); empty when path is a regular file or names
    // nothing. Writers that read from a relay first ask this before the transfer.
    static std::string RefusedText(const std::string& path);

    // Creates a new hidden temporary file for a save to target in target's folder (".NAME.xxxxxxxx.tmp", eight
    // hex digits), opened with access (O_WRONLY or O_RDWR) and the ordinary permissions, and takes an
    // exclusive flock on it that lasts while the descriptor is open. The descriptor, or -1 with errno set.
    static int CreateTemporary(const std::string& target, int access, std::string& temporary);
    // Removes the temporary files of saves to target that no live process holds (their flock is free). Files
    // that cannot be opened, and anything but regular files, are left alone.
    static void RemoveLeftovers(const std::string& target);

private:
    bool Fail(int error);
    // Fails with the refusal of what is under m_strPath when that is not a regular file; true when it is one or
    // there is nothing.
    bool CheckTarget();
    // Writes the temporary file through to the disk and checks that it is still ours under its name.
    bool Flush();
    // Renames the temporary file over the target and closes it.
    bool RenameIntoPlace();

    std::string m_strPath;
    std::string m_strTemporary;
    int m_hFile = -1;
    int m_nError = 0;
    std::string m_strError;
    std::string m_strRefusedKind;
};
