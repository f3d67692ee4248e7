/*
 * Checks how a file choice becomes a chooser and then a path: filter strings turn into Qt name
 * filters, a starting folder is picked from several candidates, and a file name typed without an
 * extension receives the default one. The filter and folder rules are tested as plain functions,
 * without a window. The tests with the Qt chooser set a timer before calling ChooseFile(), because
 * that call returns only after the dialog has closed. The last test uses a scripted chooser in
 * place of the Qt one.
 */
#include "platform/ui/FileChooser.h"
#include "tests/support/FreshHome.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
TEST(FileChooser, SystemFiltersBecomeNameFilters)
{
    using V = std::vector<std::string>;
    struct CRow
    {
        const char* m_pszFilter;
        V m_expected;
    };
    // A filter is a run of description and pattern pairs separated by bars. The pattern goes in
    // brackets behind the description and replaces one already there, semicolons become single
    // blanks, and *.* becomes *. A missing end mark is accepted and an empty description leaves
    // the bare pattern, but a description without a pattern gives no filter.
    const CRow rows[] = {
        {"Settings Files (*.qrl)|*.qrl|All Files (*.*)|*.*||", V{"Settings Files (*.qrl)", "All Files (*)"}},
        {"History Files|*.sum;*.flt; *.opr||", V{"History Files (*.sum *.flt *.opr)"}},
        {"DNP Point Map (*.dnp)|*.dnp", V{"DNP Point Map (*.dnp)"}},
        {"|*.cap||", V{"*.cap"}},
        {"Nothing||", V{}},
        {"Broken|", V{}},
        {"", V{}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FileChooserFilters(row.m_pszFilter), row.m_expected) << row.m_pszFilter;
}

TEST(FileChooser, QtChooserSavesUnderTheDefaultExtension)
{
    CTempProfileFolder folder; // a folder of our own to save into
    QString offered, filter;
    // Fires inside the modal loop of ChooseFile(), when the dialog is the active modal widget. The
    // captured locals are still alive then, as the test is waiting in that call.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           filter = dialog->selectedNameFilter();
                           // The object name Qt gives the name box in its own file dialog; a
                           // native dialog of the desktop would have no such child.
                           auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                           ASSERT_NE(name, nullptr);
                           offered = name->text();
                           name->setText("feeder7");
                           // accept() is protected in QFileDialog, so it is called by name as a
                           // slot.
                           QMetaObject::invokeMethod(dialog, "accept");
                       });
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = "Settings Files (*.qrl)|*.qrl||";
    choice.m_strDefExt = ".qrl";
    choice.m_strFileName = "untitled.qrl";
    choice.m_strFolder = folder.UserFolder();
    // The folder has to exist before the chooser opens, or the chooser would start somewhere else
    // and the path expected below would not match.
    std::filesystem::create_directories(folder.UserFolder());

    std::optional<std::string> path = ChooseFile(choice);
    EXPECT_EQ(offered, "untitled.qrl");
    EXPECT_EQ(filter, "Settings Files (*.qrl)");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, folder.UserFolder() + "/feeder7.qrl");
}

// Mended: a chooser given no folder, or one that is not there, opened at the current directory, where the file it
// offered often could not be written.
TEST(FileChooser, AChooserOpensInAFolderThatExists)
{
    const CFreshHome home; // no documents folder
    const std::string relays = home.Path() + "/relays";
    std::filesystem::create_directory(relays);
    struct CRow
    {
        std::string m_strFolder;
        std::string m_strLastFolder;
        std::string m_strFileName;
        std::string m_strOpensIn;
        std::string m_strOffers;
    };
    // The candidates are tried in turn and the first that exists wins: the folder in the file
    // name, the folder of the choice, the last folder used, and then the home. With relays as the
    // choice's folder and /no/such/folder/feeder7.qrl as the name, the first fails and relays is
    // taken. The name offered is feeder7.qrl without its folder in either case.
    const CRow rows[] = {
        {"", "", "Untitled", home.Path(), "Untitled"},
        {"/no/such/folder", "", "Untitled", home.Path(), "Untitled"},
        {"relays", "", "Untitled", home.Path(), "Untitled"}, // relative: never the current directory
        {relays, "", "Untitled", relays, "Untitled"},
        {relays, home.Path(), "", relays, ""},
        {"", relays, "Untitled", relays, "Untitled"},
        {"/no/such/folder", relays, "Untitled", relays, "Untitled"},
        {"", "/no/such/folder", "Untitled", home.Path(), "Untitled"},
        {"", "", relays + "/feeder7.qrl", relays, "feeder7.qrl"},
        {home.Path(), "", relays + "/feeder7.qrl", relays, "feeder7.qrl"},
        {relays, "", "/no/such/folder/feeder7.qrl", relays, "feeder7.qrl"},
        {"", "", "/no/such/folder/feeder7.qrl", home.Path(), "feeder7.qrl"},
    };
    for (const CRow& row : rows)
    {
        CFileChoice choice;
        choice.m_strFolder = row.m_strFolder;
        choice.m_strFileName = row.m_strFileName;
        // The last folder is handed in as an argument, so a row does not depend on what an earlier
        // chooser left behind.
        const CChooserStart start = ChooserStart(choice, row.m_strLastFolder);
        EXPECT_EQ(start.m_strFolder, row.m_strOpensIn)
            << row.m_strFolder << " | " << row.m_strLastFolder << " | " << row.m_strFileName;
        EXPECT_EQ(start.m_strFileName, row.m_strOffers)
            << row.m_strFolder << " | " << row.m_strLastFolder << " | " << row.m_strFileName;
    }
}

// The Qt chooser: a folder that is not there opens the home of an account without documents folder, and a chooser
// without a folder opens where the user chose a file last.
TEST(FileChooser, QtChooserOpensInTheHomeWithoutDocumentsAndThenWhereTheLastFileWasChosen)
{
    const CFreshHome home;
    const std::string relays = home.Path() + "/relays";
    std::filesystem::create_directory(relays);
    QString opensIn;
    // Prepares the answer to one chooser only, so it has to be called again before each
    // ChooseFile(); otherwise the dialog would wait for a user.
    const auto answer = [&opensIn]
    {
        QTimer::singleShot(0,
                           [&opensIn]
                           {
                               auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                               ASSERT_NE(dialog, nullptr);
                               opensIn = dialog->directory().absolutePath();
                               QMetaObject::invokeMethod(dialog, "accept");
                           });
    };
    CFileChoice choice;
    choice.m_bOpen = false;
    // Given without a dot, and the result is still Untitled.txt; the test above gives its
    // extension with one.
    choice.m_strDefExt = "txt";
    choice.m_strFileName = "Untitled";
    choice.m_strFolder = "/no/such/folder";
    answer();
    EXPECT_EQ(ChooseFile(choice), home.Path() + "/Untitled.txt");
    EXPECT_EQ(opensIn.toStdString(), home.Path());

    // This choice also sets up the next step, since relays becomes the folder where a file was
    // chosen last.
    choice.m_strFolder = relays;
    answer();
    EXPECT_EQ(ChooseFile(choice), relays + "/Untitled.txt");

    // With no folder given, the chooser has to open in relays and not in the home it started from.
    choice.m_strFolder.clear();
    answer();
    EXPECT_EQ(ChooseFile(choice), relays + "/Untitled.txt");
    EXPECT_EQ(opensIn.toStdString(), relays);
}

TEST(FileChooser, ScriptedChooserPicksInAdvanceAndCancelsWhenUnscripted)
{
    // ChooseFile() is answered by this object in the rest of the test, so no dialog opens and the
    // path need not exist.
    CScriptedFileChooser chooser;
    chooser.Answer("/data/feeder7.qrl");
    CFileChoice choice;
    choice.m_strTitle = "Read Settings";
    EXPECT_EQ(ChooseFile(choice), "/data/feeder7.qrl");
    // The single answer is used up, so the second call counts as cancelled. It is still recorded,
    // which makes two choices asked for.
    EXPECT_EQ(ChooseFile(choice), std::nullopt);
    ASSERT_EQ(chooser.Asked().size(), 2u);
    EXPECT_EQ(chooser.Asked()[0].m_strTitle, "Read Settings");
}
} // namespace
