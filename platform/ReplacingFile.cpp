#include "ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
std::string FolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}
} // namespace

CReplacingFile::~CReplacingFile()
{
    Abandon();
}

bool CReplacingFile::Create(const std::string& path)
{
    Abandon();
    m_strPath = path;
    m_nError = 0;
    m_strError.clear();
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return Fail(EISDIR);

    std::random_device random;
    for (int attempt = 0; m_hFile < 0 && attempt < 100; ++attempt)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        m_strTemporary =
            (std::filesystem::path(FolderOf(path)) / ("." + target.filename().string() + "." + suffix + ".tmp"))
                .string();
        // Created with the ordinary permissions (0666 less the umask); an existing file's are copied below.
        m_hFile = ::open(m_strTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_hFile < 0 && errno != EEXIST)
        {
            m_strTemporary.clear();
            return Fail(errno);
        }
    }
    if (m_hFile < 0)
    {
        m_strTemporary.clear();
        return Fail(EEXIST);
    }
    struct stat old
    {
    };
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_hFile, old.st_mode & 07777);
    return true;
}

bool CReplacingFile::Write(const void* data, size_t size)
{
    if (m_hFile < 0)
        return Fail(EBADF);
    const auto* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;)
    {
        ssize_t n = ::write(m_hFile, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(errno);
        if (n == 0)
            return Fail(EIO);
        done += size_t(n);
    }
    return true;
}

bool CReplacingFile::Commit()
{
    if (m_hFile < 0)
        return Fail(EBADF);
    if (::fsync(m_hFile) != 0)
    {
        int error = errno;
        Abandon();
        return Fail(error);
    }
    ::close(m_hFile);
    m_hFile = -1;
    if (::rename(m_strTemporary.c_str(), m_strPath.c_str()) != 0)
    {
        int error = errno;
        ::unlink(m_strTemporary.c_str());
        m_strTemporary.clear();
        return Fail(error);
    }
    m_strTemporary.clear();
    // The rename itself reaches the disk with the folder.
    int folder = ::open(FolderOf(m_strPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void CReplacingFile::Abandon()
{
    if (m_hFile >= 0)
    {
        ::close(m_hFile);
        m_hFile = -1;
    }
    if (!m_strTemporary.empty())
    {
        ::unlink(m_strTemporary.c_str());
        m_strTemporary.clear();
    }
}

bool CReplacingFile::Fail(int error)
{
    m_nError = error;
    m_strError = "Cannot save \"" + m_strPath + "\": " + std::system_category().message(error) + ".";
    return false;
}
