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
    friend class CReplacingPair;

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

// Two files that readers take as one, such as a COMTRADE configuration and the data file it names, replaced
// together so that the two names never hold one file of the old pair and one of the new. The first is the file
// readers open first.
//
// A save holds a lock on both names from Create until Commit or Abandon (an flock on ".NAME.lock" beside each
// file, removed when the save ends): a second save of either name meanwhile fails at Create and changes nothing.
// The commit sets the old files aside under hidden names (".NAME.xxxxxxxx.old"; an empty ".NAME.xxxxxxxx.none"
// stands for a second file that was not there), renames the new second file into place, then the new first one,
// and removes what it set aside. While anything is set aside the first name is empty, so readers find no pair
// rather than a mixed one. When a step fails the old pair is put back, the second file first; an old file that
// cannot be put back stays under its hidden name (an old first file then never comes back beside a new second
// one) and ErrorText says where. What a save killed part-way left is settled by the next Create of the pair:
// while the first name is empty it puts the old pair back; once the first name holds a file again, what was set
// aside is spent and removed. A set-aside file that cannot be put back then makes that Create fail and is named.
class QUOREL_EXPORT CReplacingPair
{
public:
    CReplacingPair() = default;
    ~CReplacingPair();
    CReplacingPair(const CReplacingPair&) = delete;
    CReplacingPair& operator=(const CReplacingPair&) = delete;

    // Locks both names, puts back what a killed save of them left, then creates both temporary files (as
    // CReplacingFile::Create). False with ErrorText(); "Cannot save "path": another save of this file is under
    // way." when another save holds either name.
    bool Create(const std::string& firstPath, const std::string& secondPath);
    CReplacingFile& First() { return m_first; }
    CReplacingFile& Second() { return m_second; }
    // Writes both files through to the disk and puts them in place. False with ErrorText() (the failing file's,
    // followed by a line for each old file kept under a hidden name); the old pair is then as it was unless
    // ErrorText says otherwise. The locks are released either way.
    bool Commit();
    // Removes both temporary files and releases the locks; the old pair stays as it was.
    void Abandon();

    const std::string& ErrorText() const { return m_strError; }

    // The file under the hidden name aside that could not be put back under path: "The old file "path" could
    // not be put back: it is kept as "aside"."
    static std::string KeptText(const std::string& path, const std::string& aside);

private:
    struct CAside;

    bool Fail(const std::string& text);
    bool Lock(const std::string& path, int& hLock, std::string& lockPath);
    void Unlock();
    // Puts back or removes what killed saves of the pair set aside.
    bool Recover();
    // Puts the old pair of aside back while the first name is empty. False with the first failure's error and a
    // line for each old file that stays aside appended to kept.
    bool PutBack(const CAside& aside, int& error, std::string& kept) const;

    CReplacingFile m_first;
    CReplacingFile m_second;
    int m_hFirstLock = -1;
    int m_hSecondLock = -1;
    std::string m_strFirstLock;
    std::string m_strSecondLock;
    std::string m_strError;
};
