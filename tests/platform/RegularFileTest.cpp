/*
 * Checks that CRegularFile opens regular files and refuses other kinds with an errno value and a
 * message that gives the reason. The test fills a folder with a file, a FIFO, a socket and a link,
 * runs a table of paths that must fail, then opens the file and checks its size, descriptor flags
 * and contents. An Open that waited on the FIFO would hang the test.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Fault mended: a FIFO chosen as a file made its reader wait for a writer for ever.
TEST(RegularFile, OnlyRegularFilesAreOpenedAndNothingWaits)
{
    const fs::path folder = fs::temp_directory_path() / ("quorel-regular-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "map.dnp", std::ios::binary) << "abc";
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "sock").string();
    // copy() adds no terminating null; the zeroed address and the limit of one byte less than the
    // array provide it.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink(folder / "fifo", folder / "link");

    // The link gives the same result as the FIFO it leads to. For the socket and the absent file
    // the reason is the system's text for the error; the other rows name the kind found.
    const struct
    {
        std::string path;
        int error;
        std::string reason;
    } rows[] = {
        {(folder / "fifo").string(), EINVAL, "it is a FIFO, not a regular file"},
        {(folder / "link").string(), EINVAL, "it is a FIFO, not a regular file"},
        {"/dev/null", EINVAL, "it is a device, not a regular file"},
        {socketPath, ENXIO, "No such device or address"},
        {folder.string(), EISDIR, "it is a folder, not a regular file"},
        {(folder / "absent").string(), ENOENT, "No such file or directory"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.path);
        CRegularFile file;
        EXPECT_FALSE(file.Open(row.path));
        EXPECT_EQ(file.Handle(), -1);
        EXPECT_EQ(file.Error(), row.error);
        EXPECT_EQ(file.ErrorText(), "Cannot open \"" + row.path + "\": " + row.reason + ".");
    }

    CRegularFile file;
    ASSERT_TRUE(file.Open((folder / "map.dnp").string())) << file.ErrorText();
    EXPECT_EQ(file.Status().st_size, 3);
    // O_RDONLY is 0 on Linux, so equality here means that O_NONBLOCK is clear and the access mode
    // is read-only.
    EXPECT_EQ(::fcntl(file.Handle(), F_GETFL) & (O_NONBLOCK | O_ACCMODE), O_RDONLY) << "reads block as usual";
    EXPECT_NE(::fcntl(file.Handle(), F_GETFD) & FD_CLOEXEC, 0);
    char bytes[4] = {};
    // Four bytes are asked for and three exist, so the last stays 0 and ends the string for the
    // comparison below.
    EXPECT_EQ(::read(file.Handle(), bytes, sizeof bytes), 3);
    EXPECT_STREQ(bytes, "abc");
    EXPECT_EQ(file.Error(), 0);
    EXPECT_EQ(fs::status(folder / "fifo").type(), fs::file_type::fifo) << "the FIFO stays as it was";

    ::close(sock);
    fs::remove_all(folder);
}
} // namespace
