#include "DataFolder.h"

#include "Profile.h"
#include "ProgramLauncher.h"

#include <QDir>
#include <QStandardPaths>

std::string DataFolder()
{
    const CProfile install("Norvale", "Norvale Applications", CProfile::kSystemScope);
    const std::string userDir = install.GetProfileString("New User Dir", "New User Dir");
    const std::string programFolder = install.GetProfileString("Program Folder Name", "Program Folder Name");
    if (!userDir.empty() && !programFolder.empty() && QDir::isAbsolutePath(QString::fromStdString(userDir)))
        return JoinFolder(JoinFolder(userDir, programFolder), "Data");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder.toStdString();
}
