#pragma once

#include "Export.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

// What went wrong in a compound-file operation.
enum class ECompoundError
{
    None,          // success
    NotFound,      // the file does not exist or its folder cannot be reached
    NotCompound,   // the file exists but is not a compound file
    Damaged,       // a compound file whose structure or stream data cannot be read
    InUse,         // another object or program holds the file
    AccessDenied,  // the file is read-only, or the system refused access
    NoSuchStream,  // the root storage has no stream of that name
    BadStreamName, // a name structured storage cannot store, or the name of a sub-storage
    NotOpen,       // no file is open, or it was opened for reading only
    WriteFailed,   // building, writing, syncing or renaming the new file failed
};

// Result of a compound-file operation: success, or the kind of failure with a text for the user that keeps the
// system's own error text (and its number, 0 when the failure did not come from the system).
struct CCompoundResult
{
    ECompoundError m_eError = ECompoundError::None;
    int m_nSystemError = 0;
    std::string m_strMessage;

    bool Succeeded() const { return m_eError == ECompoundError::None; }
    explicit operator bool() const { return Succeeded(); }
};

// A structured-storage compound file (settings files ".qrl", ".vyr", ".lmx"): test, open, list and read the
// streams of the root storage, and save changed streams.
//
// Stream names are compared as structured storage compares them, without regard to case. Names are UTF-8 (the
// system's stream names are ASCII).
//
// The file cannot be changed in place: changes are kept until Commit, which builds the complete new file (every
// stream and sub-storage it does not change copied, changed streams replaced, new ones added, removed ones dropped)
// in a temporary file in the same folder, syncs it and renames it over the old file. A failed save leaves the old
// file as it was. While an object holds a file open it holds an flock on it: shared for reading (others may read,
// no one may write), exclusive for writing (no one else may open it); the lock follows the file across a commit.
// One object is used by one thread at a time.
class QUOREL_EXPORT CCompoundFile
{
public:
    enum class EOpenMode
    {
        Read,      // shared lock; Commit is refused
        ReadWrite, // exclusive lock; a read-only file is refused with AccessDenied
    };

    // Writes count bytes (or fewer) of data to an open file; returns the count written, or -1 with errno set, as
    // write(2) does. Every byte of a commit goes through it, so that a test can make a save fail part-way.
    using CWriteFunction = std::function<ssize_t(int fd, const void* data, size_t count)>;

    CCompoundFile();
    ~CCompoundFile();
    CCompoundFile(const CCompoundFile&) = delete;
    CCompoundFile& operator=(const CCompoundFile&) = delete;

    // True when the file's content begins with the compound-file signature (the extension does not matter).
    // False for a missing or unreadable file.
    static bool IsCompoundFile(const std::string& path);

    // True when an existing file may not be written: no write permission for anyone (the read-only attribute;
    // it holds for the administrator too), the system denies us writing, or a read-only file system.
    static bool IsReadOnlyFile(const std::string& path);

    // Opens an existing compound file and reads its directory. The whole tree is checked here, so that a file
    // with a damaged directory fails now with Damaged rather than losing streams later. Closes any file this
    // object had open first.
    CCompoundResult Open(const std::string& path, EOpenMode mode);

    // Starts a new, empty file at path for writing; nothing is written before Commit. An existing file at path is
    // locked and checked as Open(ReadWrite) does, and its streams are replaced by those written here.
    CCompoundResult Create(const std::string& path);

    // Drops uncommitted changes and releases the file and its lock.
    void Close();

    bool IsOpen() const;
    bool IsWritable() const;
    const std::string& GetPath() const;

    // Names of the streams of the root storage as a commit would leave them (sub-storages are not listed), in
    // the order structured storage keeps them: shorter names first, then by the upper-cased name.
    std::vector<std::string> GetStreamNames() const;
    bool HasStream(const std::string& name) const;

    // Reads a whole stream (or its uncommitted new content). Fails with NoSuchStream, or with Damaged when the
    // stream's blocks cannot be read; data is cleared on failure. A stream is never larger than its file.
    CCompoundResult ReadStream(const std::string& name, std::vector<uint8_t>& data) const;

    // Replaces or adds a stream (kept until Commit). Fails with BadStreamName for an empty name, one longer than
    // 31 characters, one holding '/', '\\', ':', '!' or a control character, or the name of a sub-storage.
    CCompoundResult WriteStream(const std::string& name, std::vector<uint8_t> data);

    // Drops a stream (kept until Commit). Fails with NoSuchStream when there is none of that name.
    CCompoundResult RemoveStream(const std::string& name);

    // Saves the changes as described above. On failure the old file is untouched, the lock stays on it and the
    // changes stay pending, so the caller may try again or Close to drop them. With nothing changed in an
    // existing file it writes nothing.
    CCompoundResult Commit();

    // The permissions every commit gives the file, whether it is new or replaces one (which then keeps only its
    // owner). Without it a new file has 0666 less the umask and a replacing one the old file's permissions.
    // Files that hold secrets ask for 0600, so that no file of the old permissions stays readable to others.
    void SetFileMode(mode_t mode);

    // Replaces the function commits write with (nullptr: write(2)).
    void SetWriteFunction(CWriteFunction writer);

private:
    struct CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};
