// A test program that no test runs whole: TempFolderTest runs it with a temporary folder of its own. Its one test
// makes what the tests make there (the link's files of a line it spoke on, in the runtime folder, and a file of its
// own) and then fails on purpose.
#include "protocol/link/MessObj.h"
#include "tests/support/PtyFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

class TempFolderProbe : public CPtyFixture
{
protected:
    CMessObj m_link{ELinkFamily::Kzr};
};

TEST_F(TempFolderProbe, FailsWithFilesInTheTemporaryFolder)
{
    m_link.SetCommPortHandle(m_hPort);
    m_link.SetUnitAddress(1);
    uint8_t clock[12] = {};
    EXPECT_EQ(m_link.ReadTransaction({4, 14}, clock, true, true), 0) << "the clock read";
    std::ofstream(fs::temp_directory_path() / "left-by-a-test.txt") << "a file the test does not remove\n";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(runtime))
        files += entry.is_regular_file();
    EXPECT_GT(files, 0u) << "the link made no file in the runtime folder " << runtime;
    std::printf("[ probe    ] %zu files in the runtime folder %s\n", files, runtime);
    ADD_FAILURE() << "fails on purpose";
}
} // namespace
