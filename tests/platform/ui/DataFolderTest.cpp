/*
 * Checks which folder DocumentsFolder() and DataFolder() offer, by preparing a temporary home and
 * comparing the answer with paths built from home.Path(). The documents cases run from a table
 * whose rows prepare the home and return the folder expected. The data folder case writes
 * installation values to a system-scope profile first and then asks twice, since the answer
 * depends on the values last written.
 */
#include "platform/ui/DataFolder.h"
#include "platform/ui/Profile.h"
#include "tests/support/FreshHome.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace
{
// Mended: the documents folder was offered whether or not it was there.
TEST(DataFolder, DocumentsFolderIsTheDocumentsFolderWhenItIsThereAndTheHomeOtherwise)
{
    struct CRow
    {
        const char* m_pszCase;
        // Prepares the home; the folder expected.
        std::function<std::string(const CFreshHome&)> m_prepare;
    };
    // Writes the one line as the whole file, replacing earlier contents. The text goes in as
    // given, so $HOME reaches DocumentsFolder() unexpanded.
    const auto userDirs = [](const CFreshHome& home, const char* pszLine)
    {
        // An output stream makes no folders, so .config has to be there before the file is opened.
        fs::create_directory(home.Path() + "/.config");
        std::ofstream(home.Path() + "/.config/user-dirs.dirs") << pszLine << "\n";
    };
    const CRow rows[] = {
        {"a new home", [](const CFreshHome& home) { return home.Path(); }},
        {"Documents made", [](const CFreshHome& home) { return home.MakeDocuments(); }},
        {"a file called Documents",
         [](const CFreshHome& home)
         {
             // The temporary stream closes at the end of the statement, so the file is complete
             // before the folder is asked for.
             std::ofstream(home.Documents()) << "not a folder";
             return home.Path();
         }},
        {"Documents a link to a folder",
         [](const CFreshHome& home)
         {
             fs::create_directory(home.Path() + "/papers");
             fs::create_directory_symlink(home.Path() + "/papers", home.Documents());
             return home.Documents();
         }},
        {"the user's folder names name another documents folder, there",
         [&](const CFreshHome& home)
         {
             userDirs(home, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"");
             fs::create_directory(home.Path() + "/Dokumente");
             return home.Path() + "/Dokumente";
         }},
        {"the user's folder names name another documents folder, not there",
         [&](const CFreshHome& home)
         {
             userDirs(home, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"");
             // Documents is made here on purpose: a named folder that is missing gives the home,
             // not the Documents folder beside it.
             home.MakeDocuments();
             return home.Path();
         }},
    };
    for (const CRow& row : rows)
    {
        // A new home for each row, so that a folder or link made by one row cannot decide the
        // next.
        const CFreshHome home;
        const std::string expected = row.m_prepare(home);
        EXPECT_EQ(DocumentsFolder(), expected) << row.m_pszCase;
    }
}

// Mended: an installation's data folder that was not there was offered all the same, and the file choosers
// opened in the current directory instead.
TEST(DataFolder, TheInstallationsDataFolderIsMadeOrGivesWayToTheUsersDataFolder)
{
    const CTempProfileFolder profile;
    const CFreshHome home;
    CProfile install("Norvale", "Norvale Applications", CProfile::kSystemScope);
    install.WriteProfileString("Program Folder Name", "Program Folder Name", "Quorel");

    // Nothing has made "programs" yet, so the call has to make the whole chain
    // programs/Quorel/Data and not just its last folder.
    install.WriteProfileString("New User Dir", "New User Dir", home.Path() + "/programs");
    EXPECT_EQ(DataFolder(), home.Path() + "/programs/Quorel/Data");
    EXPECT_TRUE(fs::is_directory(home.Path() + "/programs/Quorel/Data"));

    // A folder below a file cannot be made, not even by root.
    std::ofstream(home.Path() + "/programs.txt") << "not a folder";
    install.WriteProfileString("New User Dir", "New User Dir", home.Path() + "/programs.txt");
    const std::string folder = DataFolder();
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the path open.
    EXPECT_EQ(folder.rfind(home.Path() + "/.local/share/", 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
}
} // namespace
