#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A temporary folder for the point-map files one test reads and writes, named after the test process: emptied
// when made, removed with the object.
class CPointMapFolder
{
public:
    using Bytes = std::vector<uint8_t>;

    explicit CPointMapFolder(const std::string& prefix)
        : m_folder(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~CPointMapFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    CPointMapFolder(const CPointMapFolder&) = delete;
    CPointMapFolder& operator=(const CPointMapFolder&) = delete;

    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    // The names of the files in the folder, in no particular order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static Bytes Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Writes the file and stamps it at a fixed time of day: a relay answers a map stamped in the hour after
    // midnight as no map at all, so a round trip must not depend on the hour the test runs in.
    static void Write(const std::string& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        StampAtMidday(path);
    }
    // Sets the file's modification time to 10:30:00 local time on 2026-03-04.
    static void StampAtMidday(const std::string& path)
    {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 4;
        local.tm_hour = 10;
        local.tm_min = 30;
        local.tm_isdst = -1;
        const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

private:
    std::filesystem::path m_folder;
};
