#include "PointMapFiles.h"

#include "PointMapTransfers.h"

#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"
#include "platform/TimeService.h"
#include "protocol/link/MessObj.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{
// Ends the progress display on every way out of a transfer.
class CProgressScope
{
public:
    CProgressScope(IPointMapProgress& progress, const char* status, int upper)
        : m_progress(progress), m_sink(progress.Begin(status, upper))
    {
    }
    ~CProgressScope() { m_progress.End(); }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;

    CProgressSink& Sink() { return m_sink; }

private:
    IPointMapProgress& m_progress;
    CProgressSink& m_sink;
};

std::string FileErrorText(const char* what, const std::string& path, int error)
{
    return std::string(what) + " \"" + path + "\": " + std::system_category().message(error) + ".";
}

std::string OversizeText(size_t size)
{
    // Formatted with snprintf: the standard library's number conversion brings a process-wide symbol that
    // would keep the library loaded after the program frees it.
    char text[128];
    std::snprintf(text, sizeof text, "%s: the relay announces %zu bytes, more than %zu.", kTextPointMapUploadError,
                  size, kPointMapBufferBytes);
    return text;
}

// Reads at most kPointMapBufferBytes of path and the file's modification time.
CPointMapOutcome ReadPointMapFile(const std::string& path, PointMapBytes& bytes, std::tm& modified)
{
    // A FIFO or a device under the chosen name is refused rather than waited on.
    CRegularFile file;
    if (!file.Open(path))
        return {CTransferResult::FileFailed(file.Error()), file.ErrorText()};
    const int fd = file.Handle();
    modified = LocalTime(std::chrono::system_clock::from_time_t(file.Status().st_mtim.tv_sec));

    bytes.assign(kPointMapBufferBytes, 0);
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            const int error = errno;
            bytes.clear();
            return {CTransferResult::FileFailed(error), FileErrorText("Cannot read", path, error)};
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    bytes.resize(done);
    return {};
}
} // namespace

CPointMapOutcome UploadPointMapFile(CMessObj& link, const std::string& path, IPointMapProgress& progress)
{
    CPointMapProperties properties;
    if (CTransferResult result = ReadPointMapProperties(link, properties); !result.Succeeded())
        return {result, kTextPropertiesUploadError};
    if (properties.m_nSize == 0)
        return {CTransferResult::Refused(), {}};
    // The relay's announced size sizes every copy that follows: more than the buffer is refused outright.
    if (properties.m_nSize > kPointMapBufferBytes)
        return {CTransferResult::Refused(), OversizeText(properties.m_nSize)};

    // The bytes go to a file beside the old one, renamed over it only when all is well: a failed, cancelled
    // or mismatched upload leaves whatever the user had at path.
    CReplacingFile file;
    if (!file.Create(path))
        return {CTransferResult::FileFailed(file.Error()), file.ErrorText()};

    PointMapBytes data;
    {
        CProgressScope scope(progress, kTextUploadingPointMap, PointMapProgressUpper(properties.m_nSize));
        const CTransferResult result = ReadPointMapData(link, properties.m_nSize, scope.Sink(), data);
        if (result.m_eStep == ETransferStep::Cancelled)
            return {result, {}};
        if (!result.Succeeded())
            return {result, kTextPointMapUploadError};
    }
    if (PointMapChecksum(data) != properties.m_nChecksum)
        return {CTransferResult::Refused(), kTextPointMapChecksumMismatch};
    if (!file.Write(data.data(), data.size()) || !file.Commit())
        return {CTransferResult::FileFailed(file.Error()), file.ErrorText()};
    return {};
}

CPointMapOutcome DownloadPointMapFile(CMessObj& link, const std::string& path, IPointMapProgress& progress)
{
    PointMapBytes bytes;
    std::tm modified{};
    if (CPointMapOutcome read = ReadPointMapFile(path, bytes, modified); !read.m_result.Succeeded())
        return read;
    if (bytes.empty())
        return {CTransferResult::Refused(), {}};

    CPointMapProperties properties;
    const std::string name = std::filesystem::path(path).filename().string();
    name.copy(properties.m_szName, kPointMapNameBytes); // the first 20 characters; the field ends in a zero
    properties.m_nMonth = modified.tm_mon + 1;
    properties.m_nDay = modified.tm_mday;
    properties.m_nYear = modified.tm_year + 1900;
    properties.m_nHour = modified.tm_hour;
    properties.m_nMinute = modified.tm_min;
    properties.m_nSecond = modified.tm_sec;
    properties.m_nSize = uint16_t(bytes.size());
    properties.m_nChecksum = PointMapChecksum(bytes);

    CProgressScope scope(progress, kTextDownloadingPointMap, PointMapProgressUpper(bytes.size()));
    if (CTransferResult result = WritePointMapData(link, bytes, scope.Sink()); !result.Succeeded())
        return {result, {}};
    // The relay takes the map only with its properties record: without it the download has not succeeded.
    return {WritePointMapProperties(link, properties), {}};
}
