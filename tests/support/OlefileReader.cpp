/*
 * Has a separate program, Python with olefile, read a compound file, so that a file can be checked
 * by a reader other than the program's own. ListWithOlefile passes the script below to the
 * interpreter, collects what it prints and splits that into a map of names and hex text.
 * HasIndependentReader tells beforehand whether the interpreter can be run.
 */
#include "OlefileReader.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Runs a program with an argument list (no shell) and returns its exit status; output receives its standard output.
int RunProgram(const std::vector<std::string>& args, std::string& output)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0)
    {
        ::close(pipeFds[0]);
        return -1;
    }
    char buf[4096];
    // Read to the end before waiting: a child with more output than the pipe holds would block,
    // and waitpid with it. The end comes because the parent's write end is closed above.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        output.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lists the root class id and every stream (storage path, hex content) as python3-olefile sees them, refusing any
// structural defect it knows of.
constexpr const char* kOlefileLister = R"(import sys
try:
    import olefile
except ImportError:
    sys.exit(3)
path = sys.argv[1]
if not olefile.isOleFile(path):
    sys.exit(2)
ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
print("clsid", ole.root.clsid)
for entry in ole.listdir(streams=True, storages=False):
    print("/".join(entry), ole.openstream(entry).read().hex())
)";

} // namespace

bool HasIndependentReader()
{
    return !std::string(QUOREL_SYSTEM_PYTHON).empty() && ::access(QUOREL_SYSTEM_PYTHON, X_OK) == 0;
}

std::string Hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes)
        text += {digits[b >> 4], digits[b & 15]};
    return text;
}

std::map<std::string, std::string> ListWithOlefile(const std::string& path)
{
    std::string output;
    const int status = RunProgram({QUOREL_SYSTEM_PYTHON, "-c", kOlefileLister, path}, output);
    // The script exits with 3 when the import fails and with 2 when the file is not a compound
    // file.
    EXPECT_NE(status, 3) << "python3-olefile is missing (scripts/setup.sh installs it)";
    EXPECT_EQ(status, 0) << output;
    std::map<std::string, std::string> listed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        // Split at the last blank, as a stream name may hold blanks and hex text does not. An
        // empty stream gives an empty value, and the class id is listed under "clsid".
        auto blank = line.rfind(' ');
        listed[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return listed;
}
