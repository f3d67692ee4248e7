/*
 * Keeps one folder per test program in a function-local static object. Its constructor makes the
 * folder and exports the environment variables, and its destructor removes the tree. Both public
 * functions reach it through Folder(), so whichever is called first makes it and later calls reuse
 * it.
 */
#include "OwnTempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
// The folder, and the process that made it: only that process removes it when it ends.
class COwnTempFolder
{
public:
    COwnTempFolder()
    {
        std::error_code error;
        // This overload reports through error instead of throwing, for instance when TMPDIR names
        // no existing folder.
        const std::filesystem::path given = std::filesystem::temp_directory_path(error);
        std::string pattern = ((error ? std::filesystem::path("/tmp") : given) / "quorel-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern then holds the real name. On failure
        // m_strRoot stays empty, and the destructor removes nothing.
        if (!::mkdtemp(pattern.data()))
        {
            std::perror(("cannot make a temporary folder " + pattern).c_str());
            return;
        }
        m_strRoot = pattern;
        m_strRuntime = m_strRoot + "/runtime";
        if (::mkdir(m_strRuntime.c_str(), 0700) != 0)
            std::perror(("cannot make a runtime folder " + m_strRuntime).c_str());
        ::setenv("TMPDIR", m_strRoot.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", m_strRuntime.c_str(), 1);
    }
    ~COwnTempFolder()
    {
        if (m_strRoot.empty() || ::getpid() != m_nOwner)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_strRoot, error);
        if (error)
            std::fprintf(stderr, "cannot remove the temporary folder %s: %s\n", m_strRoot.c_str(),
                         error.message().c_str());
    }
    COwnTempFolder(const COwnTempFolder&) = delete;
    COwnTempFolder& operator=(const COwnTempFolder&) = delete;

    const std::string& Runtime() const { return m_strRuntime; }

private:
    // Taken at construction: a forked child inherits this value, but its own getpid() differs.
    const pid_t m_nOwner = ::getpid();
    std::string m_strRoot;
    std::string m_strRuntime;
};

const COwnTempFolder& Folder()
{
    // Made on first use and removed when the program ends (after main returns, or at exit).
    static const COwnTempFolder folder;
    return folder;
}
} // namespace

void UseOwnTempFolder()
{
    Folder();
}

const std::string& OwnRuntimeFolder()
{
    return Folder().Runtime();
}
