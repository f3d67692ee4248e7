#pragma once

#include "Export.h"

#include <string>

// Small private files the programs of one user keep beside their locks in the runtime folder (what the link knows
// of a serial line). A state file is only ever a regular file of the user: anything else found under its name (a
// named pipe, a folder, a device, a link) is never opened for reading or writing in a way that could wait, and is
// told for what it is. Reads and writes never block.
//
// Problem() is the one place where what went wrong with the files of the runtime folder is told: the state files'
// own failures and those of the named locks (CNamedLock), whose files live beside them. The program and the
// libraries it loads share it (one QuorelPlatform in the process).
class QUOREL_EXPORT CStateFile
{
public:
    enum EResult
    {
        kOk = 0,
        kMissing,        // no file of that name (Read only)
        kNotRegularFile, // something else stands under the name: Problem() names it
        kNotOwned,       // a regular file of another user
        kFailed,         // the folder or the file cannot be used: Problem() says why
    };

    // The state file of a name in the user's runtime folder (the name's unsafe characters replaced by '_'); empty
    // when there is no usable runtime folder. The same folder and names as CNamedLock::LockFilePath.
    static std::string PathOf(const std::string& name);

    // Reads at most maxBytes of the file at path into text; what this process could not keep there is read back
    // instead (see Write).
    static EResult Read(const std::string& path, std::string& text, size_t maxBytes = 4096);
    // Replaces the file's content with text (creating it with mode 0600 when missing): written from its start,
    // then cut to the new length. A write that fails leaves the file empty, never some old and some new text, and
    // the process keeps the text instead: its own Reads of the path return it until a Write of it succeeds.
    static EResult Write(const std::string& path, const std::string& text);
    // Removes the file when it is a regular file or missing; anything else stays as it is.
    static EResult Remove(const std::string& path);

    // Opens path with flags (O_RDONLY, O_WRONLY or O_RDWR; O_CREAT creates it with mode 0600 when missing) without
    // ever waiting: O_NOFOLLOW, O_NONBLOCK, O_CLOEXEC and O_NOCTTY are added, and the file stays open only when it
    // is a regular file of the user. Returns the descriptor, which the caller closes, or -1 with result set:
    // kMissing (no such file and no O_CREAT; nothing recorded), or a failure that Problem() tells. An empty path
    // (PathOf without a runtime folder) fails with kFailed. Read, Write and the named lock open through it.
    static int Open(const std::string& path, int flags, EResult& result);

    // What went wrong in this process's latest failed Read, Write, Remove or Open that did not end in kOk or
    // kMissing, or CNamedLock::Lock that could not open its file, in words a user can act on, naming the file or
    // folder and the reason (for instance "/run/user/1000/line-c136-5.lock is a named pipe, not a regular file",
    // "the folder /run/user/1000 cannot hold the relay link's files: Permission denied"); empty when none failed
    // since the last ClearProblem. Lower case and without a full stop, to follow a program's name or a colon.
    static std::string Problem();
    static void ClearProblem();

private:
    static EResult WriteFile(const std::string& path, const std::string& text);
};
