/*
 * Turns a chosen file name into the paths of a COMTRADE pair and checks what already stands under
 * a path.
 */
#include "CaptureFileTarget.h"

#include "platform/ReplacingFile.h"

#include <strings.h>
#include <sys/stat.h>

namespace CaptureFileTarget
{
std::string RefusedText(const std::string& path)
{
    return CReplacingFile::RefusedText(path);
}

bool Exists(const std::string& path)
{
    struct stat status
    {
    };
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as
    // existing.
    return ::lstat(path.c_str(), &status) == 0;
}

CComtradePaths ComtradePaths(const std::string& chosen)
{
    constexpr size_t kSuffix = 4; // ".cfg"
    std::string base = chosen;
    if (base.size() >= kSuffix && ::strcasecmp(base.c_str() + base.size() - kSuffix, ".cfg") == 0)
        base.resize(base.size() - kSuffix);
    else
        return {chosen + ".cfg", chosen + ".dat"};
    return {chosen, base + ".dat"};
}
} // namespace CaptureFileTarget
