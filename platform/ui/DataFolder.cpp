#include "DataFolder.h"

#include "Profile.h"
#include "ProgramLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::string DataFolder()
{
    const CProfile install("Norvale", "Norvale Applications", CProfile::kSystemScope);
    const std::string userDir = install.GetProfileString("New User Dir", "New User Dir");
    const std::string programFolder = install.GetProfileString("Program Folder Name", "Program Folder Name");
    if (!userDir.empty() && !programFolder.empty() && QDir::isAbsolutePath(QString::fromStdString(userDir)))
    {
        // A file chooser shown a folder that is not there opens wherever the program was started instead.
        const std::string folder = JoinFolder(JoinFolder(userDir, programFolder), "Data");
        if (QDir().mkpath(QString::fromStdString(folder)))
            return folder;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder.toStdString();
}

std::string DocumentsFolder()
{
    // The documents location is named whether or not the folder is there.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents.toStdString();
    return QDir::homePath().toStdString();
}
