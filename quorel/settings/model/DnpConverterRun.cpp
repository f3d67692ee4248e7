/*
 * Runs the point-map converter once and decides whether its result counts. RunConverter takes the
 * user's file, checks the data folder, picks source and output by direction, deletes old results,
 * starts the process through IConverterProcess and then weighs exit code, log and output together.
 * The steps depend on this order: the deletion must come before the start, and the log and output
 * are looked at after the process has ended. The window side is reached through IConverterSite.
 */
#include "DnpConverterRun.h"

#include "quorel/records/DNPParameters.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr size_t kLogMaxBytes = 1024 * 1024;

// An empty folder gives the bare name, and a trailing slash is not doubled: "/data" and "/data/"
// both lead to "/data/logshow".
std::string Join(const std::string& strFolder, const std::string& strName)
{
    if (strFolder.empty() || strFolder.back() == '/')
        return strFolder + strName;
    return strFolder + "/" + strName;
}

// Removes a file left by an earlier run; false when it is there and cannot be removed.
bool RemoveStale(const std::string& strPath)
{
    // A missing file counts as success, because what matters is that nothing is there afterwards;
    // errno is read only when unlink has failed.
    return ::unlink(strPath.c_str()) == 0 || errno == ENOENT;
}

// The size of a regular file, -1 when there is none.
long long RegularFileSize(const std::string& strPath)
{
    struct stat status
    {
    };
    // A folder or device under this name also gives -1, so a caller's "> 0" rejects missing,
    // special and empty files in one test.
    if (::stat(strPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return static_cast<long long>(status.st_size);
}
} // namespace

std::string DataFolderProblem(const std::string& strFolder)
{
    struct stat status
    {
    };
    // The empty test must come first, since front() on an empty string is undefined.
    if (strFolder.empty() || strFolder.front() != '/')
        return "The data folder \"" + strFolder + "\" is not an absolute path.";
    if (::stat(strFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return "The data folder \"" + strFolder + "\" does not exist.";
    // Mode 0777 is refused here while 0775 passes, because the bit for others is the one tested.
    if (status.st_mode & S_IWOTH)
        return "The data folder \"" + strFolder + "\" can be written by anyone; the converter is not run there.";
    return {};
}

CConverterCommand ConverterCommand(const std::string& strProgramFolder, const std::string& strDataFolder,
                                   const std::string& strSource, const std::string& strOutput)
{
    // The log name is passed without a folder, so it is the working folder that ties it to the
    // path RunConverter checks afterwards.
    return {Join(strProgramFolder, kConverterProgram),
            {"-e", kConverterLogName, strSource, "mapxbin", strOutput},
            strDataFolder};
}

std::string LogShowText(const std::string& bytes)
{
    std::string text;
    size_t nStart = 0;
    // "a\nb\nc" becomes "a\r\nb\r\n"; the final "c" has no line feed and is dropped.
    for (size_t nEnd = bytes.find('\n'); nEnd != std::string::npos; nEnd = bytes.find('\n', nStart))
    {
        text.append(bytes, nStart, nEnd - nStart);
        text += "\r\n";
        nStart = nEnd + 1;
    }
    return text;
}

int RunConverter(EConverterDirection nDirection, CDNPParameters& dnp, const std::string& strProgramFolder,
                 IConverterProcess& process, IConverterSite& site)
{
    const std::optional<std::string> chosen = site.ChooseFile(dnp.m_strDataFolder);
    if (!chosen)
        return 0;
    // The choice is stored before the checks, so it stays in dnp even when the run is refused or
    // fails.
    dnp.m_strPointMapFile = *chosen;

    const std::string strFolderProblem = DataFolderProblem(dnp.m_strDataFolder);
    if (!strFolderProblem.empty())
    {
        site.Tell(strFolderProblem);
        return 0;
    }
    // These are the upload's paths; a download replaces both, which makes m_strMapOutFile the
    // source of one direction and the output of the other.
    std::string strSource = dnp.m_strMapOutFile;
    std::string strOutput = dnp.m_strMasterFile;
    if (nDirection == kConvertForDownload)
    {
        // The converter reads the chosen file: it must be a regular file, not something that never ends.
        CRegularFile source;
        if (!source.Open(*chosen))
        {
            site.Tell(source.ErrorText());
            return 0;
        }
        strSource = *chosen;
        strOutput = dnp.m_strMapOutFile;
    }
    if (strProgramFolder.empty() || strProgramFolder.front() != '/')
    {
        site.Tell(kConverterStartFailedText);
        return 0;
    }

    // The old output and a log left by an earlier run go first, so that what is found afterwards is this run's.
    const std::string strLog = Join(dnp.m_strDataFolder, kConverterLogName);
    // An old output would pass the size test below and an old log would fail a good run, so
    // neither may survive to the start.
    if (!RemoveStale(strOutput) || !RemoveStale(strLog))
        return 0;

    const CProcessEnd end = process.Run(ConverterCommand(strProgramFolder, dnp.m_strDataFolder, strSource, strOutput));
    switch (end.m_nEnd)
    {
    case CProcessEnd::kNotStarted:
        site.Tell(kConverterStartFailedText);
        return 0;
    case CProcessEnd::kCancelled:
        return 0;
    case CProcessEnd::kTimedOut:
        site.Tell(kConverterTimedOutText);
        return 0;
    // A crash goes on to the log question like a normal exit, since a log may explain it; bDone
    // still requires kExited.
    case CProcessEnd::kCrashed:
    case CProcessEnd::kExited:
        break;
    }

    // An empty log counts as no log, while a single byte in it fails the run even with exit code 0
    // and a written output.
    const bool bLog = RegularFileSize(strLog) > 0;
    const bool bDone =
        end.m_nEnd == CProcessEnd::kExited && end.m_nExitCode == 0 && !bLog && RegularFileSize(strOutput) > 0;
    if (bDone)
        return 1;
    if (!bLog)
    {
        site.Tell(kConverterNoOutputText);
        return 0;
    }
    // Either answer ends in 0; the log is shown for information and does not change the result.
    if (site.AskOkCancel(kConverterLogQuestion))
    {
        CRegularFile log;
        std::string bytes;
        if (!log.Open(strLog))
            site.ShowLog({});
        else if (!log.ReadAll(bytes, kLogMaxBytes))
        {
            char text[64];
            std::snprintf(text, sizeof text, kLogReadErrorFormat, log.Error());
            site.ShowLog(text);
        }
        else
            site.ShowLog(LogShowText(bytes));
    }
    return 0;
}
