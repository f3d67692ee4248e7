#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

CRegularFile::~CRegularFile()
{
    Close();
}

std::string CRegularFile::KindText(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

bool CRegularFile::Open(const std::string& path)
{
    Close();
    m_nError = 0;
    m_strError.clear();
    m_strRefusedKind.clear();
    const std::string quoted = "Cannot open \"" + path + "\": ";
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever if none comes, and a
    // device could wait for its carrier. O_NOCTTY: a terminal named here must not become ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
    {
        m_nError = errno;
        m_strError = quoted + std::system_category().message(m_nError) + ".";
        return false;
    }
    if (::fstat(fd, &m_status) != 0)
    {
        m_nError = errno;
        ::close(fd);
        m_strError = quoted + std::system_category().message(m_nError) + ".";
        return false;
    }
    if (!S_ISREG(m_status.st_mode))
    {
        ::close(fd);
        m_nError = S_ISDIR(m_status.st_mode) ? EISDIR : EINVAL;
        m_strRefusedKind = KindText(m_status.st_mode);
        m_strError = quoted + "it is " + m_strRefusedKind + ", not a regular file.";
        return false;
    }
    // Reads of a regular file never wait for long; the flag only had to keep the open itself from waiting.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    {
        m_nError = errno;
        ::close(fd);
        m_strError = quoted + std::system_category().message(m_nError) + ".";
        return false;
    }
    m_hFile = fd;
    return true;
}

void CRegularFile::Close()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
    m_hFile = -1;
}

int CRegularFile::Release()
{
    const int fd = m_hFile;
    m_hFile = -1;
    return fd;
}

bool CRegularFile::ReadAll(std::string& bytes, size_t nMaxBytes)
{
    bytes.clear();
    char buffer[4096];
    for (;;)
    {
        const ssize_t n = ::read(m_hFile, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes.size() + size_t(n) > nMaxBytes)
        {
            m_nError = n < 0 ? errno : EFBIG;
            bytes.clear();
            return false;
        }
        if (n == 0)
            return true;
        bytes.append(buffer, size_t(n));
    }
}
