/*
 * Starts an external program, polls it in waits of 50 ms and reports how it ended as a
 * CProcessEnd. The exit code has meaning only with kExited; every other end carries -1. The
 * process that callers get can be replaced through a pointer shared by the getter and setter
 * below.
 */
#include "ConverterProcess.h"

#include "quorel/progress/ProgressWnd.h"
#include "quorel/shell/ProfileKeys.h"

#include "platform/ui/Profile.h"
#include "platform/ui/ProgramLauncher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace
{
IConverterProcess* g_pProcess = nullptr;

// Waits up to 5 seconds after the kill, so that the process can end before its QProcess is
// destroyed.
CProcessEnd Stop(QProcess& process, CProcessEnd::EEnd nEnd)
{
    process.kill();
    process.waitForFinished(5000);
    return {nEnd, -1};
}
} // namespace

CProcessEnd CConverterProcess::Run(const CConverterCommand& command)
{
    const QString program = QString::fromStdString(command.m_strProgram);
    const QFileInfo info(program);
    // Requiring an absolute path keeps the system from looking the program up in its search path.
    if (!QDir::isAbsolutePath(program) || !info.isFile() || !info.isExecutable())
        return {CProcessEnd::kNotStarted, -1};

    QProcess process;
    process.setProgram(info.absoluteFilePath());
    QStringList arguments;
    for (const std::string& arg : command.m_args)
        arguments << QString::fromStdString(arg);
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(command.m_strWorkingFolder));
    // Reading from the null device gives end of file at once, so a converter that asks for input
    // cannot hang on it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(10000))
        return {CProcessEnd::kNotStarted, -1};

    CProgressWnd wait;
    wait.SetRememberPosition(false);
    const bool bWindow = wait.BeginModal("Point Map", true);
    if (bWindow)
    {
        wait.SetStatusText("Converting the point map....");
        wait.SetProgressRange(0, 1, 1);
    }
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(50))
    {
        // waitForFinished also returns false when the process has already ended, for example while
        // messages were pumped. Without this test the loop would run on until the time limit.
        if (process.state() == QProcess::NotRunning)
            break;
        if (bWindow)
            wait.PumpMessages(true);
        if ((bWindow && wait.IsCancelled()) || (m_fnCancelled && m_fnCancelled()))
            return Stop(process, CProcessEnd::kCancelled);
        if (clock.elapsed() > m_nTimeLimit)
            return Stop(process, CProcessEnd::kTimedOut);
    }
    if (process.exitStatus() == QProcess::CrashExit)
        return {CProcessEnd::kCrashed, -1};
    return {CProcessEnd::kExited, process.exitCode()};
}

IConverterProcess& DnpConverterProcess()
{
    static CConverterProcess process;
    return g_pProcess ? *g_pProcess : process;
}

void SetDnpConverterProcess(IConverterProcess* pProcess)
{
    g_pProcess = pProcess;
}

std::string ConverterProgramFolder()
{
    using namespace ProfileKeys;
    const CProfile install(kInstallCompany, kInstallApplication, CProfile::kSystemScope);
    return JoinFolder(install.GetProfileString(kNewUserDir, kNewUserDir),
                      install.GetProfileString(kProgramFolderName, kProgramFolderName));
}
