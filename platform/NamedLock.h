#pragma once

#include "Export.h"

#include <string>

// A lock shared by every process of the user on this machine, known by its name: an flock on a lock file
// named after the lock in the user's runtime folder ($XDG_RUNTIME_DIR, else a private folder in the
// temporary folder, else one in the user's cache folder). Only a folder the user owns and no one else may use
// is taken, so that another user cannot hold up this user's locks by creating the folder first.
// Two objects of one name exclude each other, also inside one process. The lock file is only ever a regular file
// of the user, opened without waiting; why it could not be opened is told by CStateFile::Problem(), the one place
// for what went wrong with the files of the runtime folder.
class QUOREL_EXPORT CNamedLock
{
public:
    explicit CNamedLock(std::string name);
    ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    // Takes the lock, polling for at most timeoutMs milliseconds. False when it was not obtained in time, or at
    // once when the lock file cannot be opened or created (no usable runtime folder, a folder that refuses the
    // file, something else than a regular file of the user under its name); CStateFile::Problem() then says why.
    bool Lock(unsigned timeoutMs);
    void Unlock();
    bool IsLocked() const { return m_bLocked; }

    // The lock file of a name (the name's unsafe characters replaced by '_').
    static std::string LockFilePath(const std::string& name);
    // How many waits of this process for a lock of this name ran out of time because someone held it. A caller
    // that compares the count before and after a call into code it does not see (a loaded library) learns
    // whether that call found the lock busy.
    static unsigned long TimedOutWaits(const std::string& name);
    // How many Lock calls of this process for a lock of this name could not open or create its file; compared
    // before and after a call in the same way, it tells a lock that could not be taken at all (not a busy one).
    static unsigned long FailedOpens(const std::string& name);

private:
    bool OpenFile();

    std::string m_strName;
    int m_hFile = -1;
    bool m_bLocked = false;
};

// Holds a named lock for a scope once Lock succeeded.
class CSingleLock
{
public:
    CSingleLock(CNamedLock& lock, unsigned timeoutMs) : m_lock(lock), m_bLocked(lock.Lock(timeoutMs)) {}
    ~CSingleLock()
    {
        if (m_bLocked)
            m_lock.Unlock();
    }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    bool IsLocked() const { return m_bLocked; }

private:
    CNamedLock& m_lock;
    bool m_bLocked;
};
