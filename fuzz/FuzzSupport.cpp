/*
 * Gives the fuzz targets a scratch folder per process, a time service that does not wait, a stop
 * on a broken rule, and record contexts drawn from the input. WriteFuzzFile and RemoveFuzzFile
 * take a name inside the folder, while ReadFuzzFile takes a whole path, such as WriteFuzzFile
 * returns. The folder and the time service are set up once, on first use.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

const std::string& FuzzFolder()
{
    static const std::string folder = []
    {
        const auto path = std::filesystem::temp_directory_path() / ("quorel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        // The handler builds the path again because the static string is already destroyed when it
        // runs: its destructor is registered only after this initializer returns. The abort() in
        // FuzzFault skips the handler, so the folder then stays behind.
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(
                    std::filesystem::temp_directory_path() / ("quorel-fuzz-" + std::to_string(::getpid())), ignored);
            });
        return path.string();
    }();
    return folder;
}

std::string WriteFuzzFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = FuzzFolder() + "/" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::vector<uint8_t> ReadFuzzFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void RemoveFuzzFile(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(FuzzFolder() + "/" + name, ignored);
}

namespace
{
class CNoPauses : public CTimeService
{
public:
    void Pause(unsigned) override {}
    bool PauseWatching(unsigned, int) override { return false; }
};
} // namespace

void SkipProtocolPauses()
{
    static CNoPauses service;
    // Installs on the first call only, so a later call does not displace a service installed in
    // between.
    static const bool installed = []
    {
        CTimeService::Install(&service);
        return true;
    }();
    (void)installed;
}

void FuzzFault(const std::string& what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace
{
// Firmware versions on either side of the thresholds the records look at.
constexpr float kKzrFirmware[] = {0.0f, 1.0f, 2.5f, 3.0f, 4.0f, 5.0f, 5.2f, 5.41f, 5.6f, 6.0f, 7.0f, 99.0f};
constexpr float kVyrFirmware[] = {0.0f, 1.0f, 1.02f, 1.03f, 2.0f, 2.4f, 3.0f, 99.0f};
constexpr const char* kKzrCatalogs[] = {"", "C731E0C100011", "731X0402-61110", "781X0402-61111", "8"};
constexpr const char* kVyrCatalogs[] = {"", "731V0402-61110", "831T0402-61110", "831V0406-61111", "7"};
} // namespace

// The draws follow the order in which the class declares its members, so reordering the
// declarations changes what a saved input means.
CFuzzRecordContext::CFuzzRecordContext(FuzzedDataProvider& data)
    : m_nRelayType(data.ConsumeIntegralInRange<int>(0, 9)), m_fFirmware(data.PickValueInArray(kKzrFirmware)),
      m_bSpecialFirmware(data.ConsumeBool()), m_bIecTable(data.ConsumeBool()),
      m_wFileVersion(data.ConsumeIntegralInRange<uint16_t>(0, 7)), m_strFileFirmware(data.ConsumeBool() ? "V5.41" : ""),
      m_strCatalog(data.PickValueInArray(kKzrCatalogs))
{
}

// Once the input is used up, each draw gives its first choice: type -1 and firmware 0.0.
CFuzzVyrRecordContext::CFuzzVyrRecordContext(FuzzedDataProvider& data)
    : m_nRelayType(data.ConsumeIntegralInRange<int>(-1, 6)), m_fFirmware(data.PickValueInArray(kVyrFirmware)),
      m_strCatalog(data.PickValueInArray(kVyrCatalogs))
{
}
