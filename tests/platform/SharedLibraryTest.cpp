/*
 * Checks that a bare library name becomes a file name beside the running program, and that a
 * failed load leaves nothing loaded and an error text behind.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
TEST(SharedLibraryTest, LibraryNamesBecomeFilesBesideTheProgram)
{
    EXPECT_EQ(CSharedLibrary::FileName("KzrProtocol.dll"), "libKzrProtocol.so");
    EXPECT_EQ(CSharedLibrary::FileName("Vyrpad"), "libVyrpad.so");
    // Anything with a path in it gives an empty name, which keeps a caller from leaving the
    // program folder.
    for (const char* name : {"", "..", "../KzrProtocol", "/lib/KzrProtocol", "sub/KzrProtocol.dll"})
        EXPECT_EQ(CSharedLibrary::FileName(name), "") << name;
}

TEST(SharedLibraryTest, LoadsOnlyFromTheProgramFolder)
{
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // readlink writes no closing zero, so the length must come from its result.
    const std::string path(self, size_t(n));
    EXPECT_EQ(CSharedLibrary::ProgramFolder(), path.substr(0, path.rfind('/')));

    CSharedLibrary library;
    EXPECT_FALSE(library.Load("NoSuchLibrary"));
    EXPECT_NE(library.ErrorText().find("libNoSuchLibrary.so"), std::string::npos) << library.ErrorText();
    EXPECT_FALSE(library.Load("../bin/NoSuchLibrary"));
    EXPECT_NE(library.ErrorText().find("not a library name"), std::string::npos) << library.ErrorText();
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_EQ(library.Symbol("CommTest"), nullptr);
}
} // namespace
