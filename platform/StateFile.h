#pragma once

#include "Export.h"

#include <string>

// Small private files the programs of one user keep beside their locks in the runtime folder (what the link knows
// of a serial line). A state file is only ever a regular file of the user: anything else found under its name (a
// named pipe, a folder, a device, a link) is never opened for reading or writing in a way that could wait, and is
// told for what it is. Reads and writes never block.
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
    // when there is no usable runtime folder.
    static std::string PathOf(const std::string& name);

    // Reads at most maxBytes of the file at path into text.
    static EResult Read(const std::string& path, std::string& text, size_t maxBytes = 4096);
    // Replaces the file's content with text (creating it with mode 0600 when missing).
    static EResult Write(const std::string& path, const std::string& text);
    // Removes the file when it is a regular file or missing; anything else stays as it is.
    static EResult Remove(const std::string& path);

    // What went wrong in this process's latest failed Read, Write or Remove that did not end in kOk or kMissing,
    // in words a user can act on, naming the file or folder and the reason (for instance "/run/user/1000/line-
    // c136-5.lock is a named pipe, not a regular file"); empty when none failed since the last ClearProblem.
    static std::string Problem();
    static void ClearProblem();
};
