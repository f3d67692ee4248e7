#include "RuntimeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A folder fit for the user's lock files: a real folder (not a link), the user's own, and closed to everyone
// else. Anything else could be someone else's trap, or make our locks wait on files another user holds.
bool IsPrivateFolder(const std::string& dir)
{
    struct stat st
    {
    };
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// dir when it is private, after creating it (mode 0700) when it is not there; empty otherwise.
std::string PrivateFolder(const std::string& dir)
{
    ::mkdir(dir.c_str(), 0700);
    return IsPrivateFolder(dir) ? dir : std::string();
}

std::string AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}
} // namespace

std::string RuntimeFolder(std::vector<std::string>* pTried)
{
    const auto tried = [pTried](const std::string& dir)
    {
        if (pTried)
            pTried->push_back(dir);
    };
    if (std::string dir = AbsoluteVariable("XDG_RUNTIME_DIR"); !dir.empty())
    {
        if (IsPrivateFolder(dir))
            return dir;
        tried(dir);
    }
    // The shared temporary folder first: its name is fixed, so another user may have taken it; then a folder in
    // the user's cache, which no one else can create.
    std::string temp = AbsoluteVariable("TMPDIR");
    if (temp.empty())
        temp = "/tmp";
    const std::string shared = temp + "/quorel-" + std::to_string(::getuid());
    if (std::string dir = PrivateFolder(shared); !dir.empty())
        return dir;
    tried(shared);
    std::string cache = AbsoluteVariable("XDG_CACHE_HOME");
    if (cache.empty())
    {
        std::string home = AbsoluteVariable("HOME");
        if (home.empty())
            if (const struct passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
                home = user->pw_dir;
        if (home.empty())
            return {};
        cache = home + "/.cache";
    }
    ::mkdir(cache.c_str(), 0700);
    const std::string own = cache + "/quorel-locks";
    std::string dir = PrivateFolder(own);
    if (dir.empty())
        tried(own);
    return dir;
}
