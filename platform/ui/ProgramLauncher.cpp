/*
 * Checks a program file under an absolute folder and starts it detached; success means only that
 * it started, not how it ended.
 */
#include "ProgramLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

int LaunchProgram(const std::string& folder, const std::string& relativeProgram, const std::vector<std::string>& args)
{
    // A relative folder would depend on the current directory, so it counts as not found.
    if (folder.empty() || !QDir::isAbsolutePath(QString::fromStdString(folder)))
        return kLaunchFileNotFound;
    const QDir dir(QString::fromStdString(folder));
    const QFileInfo program(dir.filePath(QString::fromStdString(relativeProgram)));
    if (!program.isFile())
        return kLaunchFileNotFound;
    if (!program.isExecutable())
        return kLaunchBadFormat;
    // Arguments stay separate items, so one containing spaces arrives whole.
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);
    return QProcess::startDetached(program.absoluteFilePath(), arguments, dir.absolutePath()) ? kLaunched
                                                                                              : kLaunchBadFormat;
}

std::string JoinFolder(const std::string& first, const std::string& second)
{
    if (first.empty())
        return {};
    // cleanPath also resolves dots: "/opt/a/" and "../b" give "/opt/b".
    return QDir::cleanPath(QDir(QString::fromStdString(first)).filePath(QString::fromStdString(second))).toStdString();
}
