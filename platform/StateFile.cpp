// TEMPORARY local stand-in until the platform service lands.
#include "StateFile.h"
#include "NamedLock.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
std::string CStateFile::PathOf(const std::string& name) { return CNamedLock::LockFilePath(name); }
CStateFile::EResult CStateFile::Read(const std::string& path, std::string& text, size_t maxBytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? kMissing : kNotRegularFile;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { ::close(fd); return kNotRegularFile; }
    text.resize(maxBytes);
    ssize_t got = ::read(fd, text.data(), maxBytes);
    ::close(fd);
    text.resize(got > 0 ? size_t(got) : 0);
    return kOk;
}
CStateFile::EResult CStateFile::Write(const std::string& path, const std::string& text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return kFailed;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { ::close(fd); return kNotRegularFile; }
    if (::pwrite(fd, text.data(), text.size(), 0) == ssize_t(text.size())) (void)::ftruncate(fd, off_t(text.size()));
    ::close(fd);
    return kOk;
}
CStateFile::EResult CStateFile::Remove(const std::string& path) { ::unlink(path.c_str()); return kOk; }
std::string CStateFile::Problem() { return {}; }
void CStateFile::ClearProblem() {}
