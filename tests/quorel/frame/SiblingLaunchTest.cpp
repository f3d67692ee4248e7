/*
 * Starts sibling programs through the file commands, against a throwaway installation, and checks
 * the folder, arguments and profile settings each one gets. Two profile values name the
 * installation, shell scripts stand in its folders as the programs, and each script reports by
 * leaving a file that the test waits for. A script must be in place before its command is
 * executed, and an old report removed before a second run. The last test checks the port-name and
 * folder helpers alone, with no process started.
 */
#include "quorel/frame/FileCommands.h"
#include "quorel/frame/model/SiblingPrograms.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ProgramLauncher.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
using Texts = std::vector<std::string>;

// An installation with stub sibling programs: each writes its working directory and arguments, one a line, to
// "<program>.ran" beside itself.
class SiblingLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_programs = QDir(m_root.path()).filePath("Programs").toStdString();
    }

    // Kept out of SetUp so that a test can also run a command with no installation values. The two
    // values together name the folder in m_programs. A failed ASSERT here leaves only this
    // function, not the calling test.
    void Install()
    {
        CProfile install(ProfileKeys::kInstallCompany, ProfileKeys::kInstallApplication, CProfile::kSystemScope);
        ASSERT_TRUE(install.WriteProfileString(ProfileKeys::kNewUserDir, ProfileKeys::kNewUserDir,
                                               m_root.path().toStdString() + "/"));
        ASSERT_TRUE(
            install.WriteProfileString(ProfileKeys::kProgramFolderName, ProfileKeys::kProgramFolderName, "Programs"));
    }

    // Returns the path of the report, not of the script. The script writes to a ".tmp" file and
    // renames it, so the report never exists half written when Ran finds it. printf repeats its
    // format for each argument: a start with "/z" gives two lines, the working directory and "/z".
    std::string Stub(const std::string& folder, const std::string& relative)
    {
        const QString path = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(relative));
        QDir().mkpath(QFileInfo(path).path());
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before it is made executable and started.
        std::ofstream(path.toStdString())
            << "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.ran\"\n";
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString() + ".ran";
    }

    // The lines the stub wrote, waiting up to five seconds for the started program; empty when it never ran.
    static Texts Ran(const std::string& ranFile)
    {
        for (int i = 0; i < 500 && !QFile::exists(QString::fromStdString(ranFile)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(ranFile);
        Texts lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The default tells an entry that was never written from one written as an empty string.
    std::string Setting(const char* entry)
    {
        return CProfile::App().GetProfileString(ProfileKeys::kSiblingSettingsSection, entry, "(missing)");
    }

    CTempProfileFolder m_profiles;
    CScriptedMessageBoxes m_boxes;
    QTemporaryDir m_root;
    std::string m_programs;
    CQuorelDoc m_doc;
    // Built from m_doc, so it must stay declared after it: members are constructed in order of
    // declaration and destroyed in reverse.
    CFileCommands m_commands{m_doc};
};

TEST_F(SiblingLaunchTest, ProgramsStartFromTheInstalledFolderWithTheirArguments)
{
    Install();
    struct CRow
    {
        int m_nID;
        const char* m_pszFile;
        Texts m_args;
    };
    const CRow rows[] = {
        {ID_FILE_OSC_ANALYSIS_TOOL, "Oscillographics Analysis Tool/tracelab", {}},
        {32824, "Plotmere/plotmere", {}}, // menu 129's Plotmere
        {ID_FILE_TIDELOOK, "Tidelook/Tidelook32", {}},
        {ID_FILE_DARVEX, "DARVEX/darvex", {"/z"}},
    };
    for (const CRow& row : rows)
    {
        const std::string ran = Stub(m_programs, row.m_pszFile);
        EXPECT_TRUE(ExecuteCommand(m_commands, row.m_nID)) << row.m_nID;
        // The working directory is the common program folder, not the program's own subfolder: for
        // Darvex the lines are ".../Programs" and "/z".
        Texts expected{QDir(QString::fromStdString(m_programs)).absolutePath().toStdString()};
        expected.insert(expected.end(), row.m_args.begin(), row.m_args.end());
        EXPECT_EQ(Ran(ran), expected) << row.m_pszFile;
    }
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(SiblingLaunchTest, DarvexFindsTheLinkSettingsInTheProfile)
{
    Install();
    const std::string ran = Stub(m_programs, "DARVEX/darvex");
    m_doc.m_commPort.m_strPortName = "COM3";
    m_doc.m_commPort.m_nUnitAddress = 0x12;
    m_doc.m_commPort.m_strBaud = "9600";
    m_doc.m_commPort.m_strFrame = "None, 8, 1";
    m_doc.m_model.m_strCatalog = "6100X00000111";

    // Off line every value is empty, and the program still starts.
    CProfile::App().WriteProfileString(ProfileKeys::kSiblingSettingsSection, "Catalog", "stale");
    EXPECT_TRUE(ExecuteCommand(m_commands, ID_FILE_DARVEX));
    // The port fields are filled but the document is off line, so each entry must exist and be
    // empty; "Catalog" also shows that a value from an earlier run is overwritten.
    for (const char* entry : {"UnitAddress", "FrameSet", "PortName", "BaudSet", "Catalog"})
        EXPECT_EQ(Setting(entry), "") << entry;
    EXPECT_EQ(Ran(ran).size(), 2u);

    m_doc.m_model.m_bOnLine = 1;
    // Without this, Ran would find the first run's report at once and pass even if the second
    // start failed.
    QFile::remove(QString::fromStdString(ran));
    EXPECT_TRUE(ExecuteCommand(m_commands, 32825)); // menu 129's Darvex
    // The address 0x12 is written in decimal: 1 * 16 + 2 = 18.
    EXPECT_EQ(Setting("UnitAddress"), "18");
    EXPECT_EQ(Setting("FrameSet"), "None, 8, 1");
    EXPECT_EQ(Setting("PortName"), "COM3");
    EXPECT_EQ(Setting("BaudSet"), "9600");
    EXPECT_EQ(Setting("Catalog"), "6100X00000111");
    EXPECT_EQ(Ran(ran).size(), 2u);
}

TEST_F(SiblingLaunchTest, AProgramOutsideTheInstalledFolderIsNotFound)
{
    // Mended: the current directory, which file dialogs move, is never searched.
    const std::string ranHere = Stub(m_root.path().toStdString(), "Plotmere/plotmere");
    // The stub lies directly under the root, outside "Programs", and the root becomes the current
    // directory, so a search relative to it would find the stub.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_root.path()));
    // The result is kept and checked later, so that no failed check can leave the test before the
    // current directory is restored.
    const bool bRan = ExecuteCommand(m_commands, ID_FILE_PLOTMERE); // no installation values at all
    Install();
    ExecuteCommand(m_commands, ID_FILE_OSC_ANALYSIS_TOOL); // installed, but the program is missing
    QDir::setCurrent(previous);

    // True although nothing was started: the result says that the command was handled, and the
    // message box reports the missing program.
    EXPECT_TRUE(bRan);
    EXPECT_EQ(m_boxes.Texts(), (Texts{CFileCommands::kProgramNotFoundText, CFileCommands::kProgramNotFoundText}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ranHere)));
}

TEST(SiblingPrograms, PortNamesAndFolders)
{
    // Unescaped, the text is \\.\COM1, the Windows device form of a port name. The prefix is
    // dropped whatever the number of digits, and a plain name passes unchanged.
    EXPECT_EQ(SiblingPortName("\\\\.\\COM1"), "COM1");
    EXPECT_EQ(SiblingPortName("\\\\.\\COM12"), "COM12");
    EXPECT_EQ(SiblingPortName("\\\\.\\COM256"), "COM256");
    EXPECT_EQ(SiblingPortName("COM7"), "COM7");
    // Mended: the two values were joined unchecked into a fixed buffer; now one separator, any length.
    EXPECT_EQ(JoinFolder("/opt/norvale/", "Programs/"), "/opt/norvale/Programs");
    EXPECT_EQ(JoinFolder("/opt/norvale", "Programs"), "/opt/norvale/Programs");
    EXPECT_EQ(JoinFolder("/" + std::string(300, 'd'), "Programs"), "/" + std::string(300, 'd') + "/Programs");
    // With no root the result is empty rather than "Programs", a relative path that would depend
    // on the current directory.
    EXPECT_EQ(JoinFolder("", "Programs"), "");
}
} // namespace
