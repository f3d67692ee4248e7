/*
 * Exercises CProfile against real ini files in a temporary folder that CTempProfileFolder puts in
 * place of the user and system folders. Values go in through the profile or are written straight
 * to disk by WriteFile, and are then read back through CProfile, so both the stored text and its
 * parsing are checked. The path is made of the scope's folder, the company name and the
 * application name with .ini.
 */
#include "platform/ui/Profile.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // profile reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Profile, EntriesRoundTripInTheApplicationsIniFile)
{
    CTempProfileFolder folder;
    CProfile profile("Norvale Quorel", "Quorel");
    EXPECT_EQ(profile.GetProfileInt("Settings", "X", -1), -1);
    EXPECT_EQ(profile.Get(CProfileString{"Quorel", "ModemInitialString", "AT&D0&K0q0&S0E1V1X4"}),
              "AT&D0&K0q0&S0E1V1X4");

    EXPECT_TRUE(profile.WriteProfileInt("Settings", "X", 140));
    EXPECT_TRUE(profile.Write(CProfileInt{"Settings", "Y", -1}, -20));
    // Comma, semicolon and quotes can carry meaning in ini files, so the value has to come back
    // unaltered.
    EXPECT_TRUE(profile.WriteProfileString("Quorel", "Dial", "ATDT 555, 1234; x=\"y\""));
    EXPECT_EQ(profile.GetProfileInt("Settings", "X", -1), 140);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Y", -1), -20);
    EXPECT_EQ(profile.GetProfileString("Quorel", "Dial"), "ATDT 555, 1234; x=\"y\"");

    EXPECT_EQ(profile.FileName(), folder.UserFolder() + "/Norvale Quorel/Quorel.ini");
    EXPECT_NE(ReadFile(profile.FileName()).find("[Settings]\nX=140\nY=-20\n"), std::string::npos);

    // Another application of the same company keeps a profile of its own.
    CProfile library("Norvale Quorel", "KzrProtocol");
    EXPECT_EQ(library.GetProfileInt("Settings", "X", -1), -1);
}

TEST(Profile, ValuesThatAreNoNumberGiveTheDefault)
{
    struct CRow
    {
        const char* m_pszFile;
        int m_nExpected;
    };
    // A number counts when the whole value is one, blanks around it aside: " -7 " gives -7, but
    // 12abc gives the default 99 and not 12. An empty value, a missing key and a damaged file give
    // 99 as well.
    const CRow rows[] = {
        {"[Settings]\nX=12\n", 12},
        {"[Settings]\nX= -7 \n", -7},
        {"[Settings]\nX=abc\n", 99},
        {"[Settings]\nX=12abc\n", 99},
        {"[Settings]\nX=\n", 99},
        {"[Settings]\nY=12\n", 99},
        {"\x01\xff\xfe garbage [[[\n=\n", 99},
    };
    for (const auto& row : rows)
    {
        // A new folder for each row keeps one row's file from answering for the next.
        CTempProfileFolder folder;
        WriteFile(folder.UserFolder() + "/Norvale Quorel/Quorel.ini", row.m_pszFile);
        CProfile profile("Norvale Quorel", "Quorel");
        EXPECT_EQ(profile.GetProfileInt("Settings", "X", 99), row.m_nExpected) << row.m_pszFile;
    }
}

TEST(Profile, MachineWideValuesAreReadFromTheSystemFolderOnly)
{
    CTempProfileFolder folder;
    // Written by hand by an administrator: blanks in names, a comma in a value.
    WriteFile(folder.SystemFolder() + "/Norvale/Norvale Applications.ini",
              "[New User Dir]\nNew User Dir=/srv/quorel data\n"
              "[Program Folder Name]\nProgram Folder Name=Quorel, Tools\n");

    CProfile machine("Norvale", "Norvale Applications", CProfile::kSystemScope);
    EXPECT_EQ(machine.GetProfileString("New User Dir", "New User Dir"), "/srv/quorel data");
    EXPECT_EQ(machine.GetProfileString("Program Folder Name", "Program Folder Name"), "Quorel, Tools");

    CProfile user("Norvale", "Norvale Applications");
    EXPECT_EQ(user.GetProfileString("New User Dir", "New User Dir", "none"), "none");
}

TEST(Profile, AFolderThatCannotBeWrittenFailsTheWrite)
{
    CTempProfileFolder folder;
    // No directory can be made beneath a regular file, so the write has to fail whatever rights
    // the test runs with.
    WriteFile(folder.UserFolder() + "/blocker", "a file where the folder should be");
    CProfile::SetFolder(CProfile::kUserScope, folder.UserFolder() + "/blocker");
    CProfile profile("Norvale Quorel", "Quorel");
    EXPECT_FALSE(profile.WriteProfileInt("Settings", "X", 5));
    EXPECT_EQ(profile.GetProfileInt("Settings", "X", -1), -1);
}

TEST(Profile, TheApplicationProfileCanBeSwitched)
{
    CTempProfileFolder folder;
    EXPECT_EQ(CProfile::App().FileName(), folder.UserFolder() + "/Norvale Quorel/Quorel.ini");
    CProfile library("Norvale Quorel", "KzrProtocol");
    CProfile::InstallApp(&library);
    EXPECT_EQ(&CProfile::App(), &library);
    // App() hands out the installed object itself, and library is local, so it must be withdrawn
    // before it is destroyed; null brings the default profile back.
    CProfile::InstallApp(nullptr);
    EXPECT_EQ(CProfile::App().FileName(), folder.UserFolder() + "/Norvale Quorel/Quorel.ini");
}
} // namespace
