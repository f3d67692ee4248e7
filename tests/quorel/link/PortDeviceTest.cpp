/*
 * Turns port names into device paths and checks where each leads. An absolute path comes back
 * unchanged, while COMn, with or without its device prefix, gives /dev/ttyS(n-1) for n from 1 to
 * 256 unless an installed map holds an absolute path for n. The installed map outlasts a single
 * lookup, so the test that sets one also removes it.
 */
#include "quorel/link/PortDevice.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class CProfileMap : public IPortDeviceMap
{
public:
    explicit CProfileMap(std::map<int, std::string> entries) : m_entries(std::move(entries)) {}
    std::string DeviceForComPort(int number) const override
    {
        // An empty string means no entry, the same as an entry that is itself empty; COM5 below
        // falls back to ttyS4 that way.
        auto it = m_entries.find(number);
        return it == m_entries.end() ? std::string{} : it->second;
    }

private:
    std::map<int, std::string> m_entries;
};

TEST(PortDevice, NamesLeadToDevices)
{
    struct Row
    {
        const char* m_pszName;
        const char* m_pszDevice;
    } rows[] = {
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"COM1", "/dev/ttyS0"},
        {"com12", "/dev/ttyS11"},
        {"\\\\.\\COM12", "/dev/ttyS11"},
        {"COM256", "/dev/ttyS255"},
        // Names that lead nowhere: nothing is opened for them.
        {"COM0", ""},
        {"COM257", ""},
        {"COM01", ""},
        {"COM1x", ""},
        {"COM", ""},
        {"COM-1", ""},
        {"ttyS0", ""},
        {"../dev/ttyS0", ""},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PortDevicePath(row.m_pszName), row.m_pszDevice) << row.m_pszName;
}

TEST(PortDevice, ProfileEntriesNameTheDevice)
{
    CProfileMap profile({{3, "/dev/ttyUSB1"}, {4, "ttyUSB2"}, {5, ""}});
    // The map is handed over by address and lives on this stack, so it is uninstalled below before
    // the test returns.
    InstallPortDeviceMap(&profile);
    EXPECT_EQ(PortDevicePath("COM3"), "/dev/ttyUSB1");
    EXPECT_EQ(PortDevicePath("\\\\.\\COM3"), "/dev/ttyUSB1");
    EXPECT_EQ(PortDevicePath("COM4"), "/dev/ttyS3") << "a relative entry is not followed";
    EXPECT_EQ(PortDevicePath("COM5"), "/dev/ttyS4");
    EXPECT_EQ(PortDevicePath("COM6"), "/dev/ttyS5");
    EXPECT_EQ(PortDevicePath("/dev/ttyACM0"), "/dev/ttyACM0");
    InstallPortDeviceMap(nullptr);
    EXPECT_EQ(PortDevicePath("COM3"), "/dev/ttyS2");
}
} // namespace
