#pragma once

#include <string>

// What the capture windows do with the file names the user chooses, before anything is read from the relay.
namespace CaptureFileTarget
{
// Why path cannot take a file the program writes: a FIFO, a device, a socket or a folder under the name is
// refused with CRegularFile's words; empty when it is a regular file or does not exist.
std::string RefusedText(const std::string& path);
// Whether something exists under path.
bool Exists(const std::string& path);

// The COMTRADE pair of a chosen name: the configuration file always ends in ".cfg" (added to a name that ends
// otherwise, in any case), the data file is the same name with ".dat" in its place ("results" gives
// "results.cfg" and "results.dat"; "fault1.CFG" gives "fault1.CFG" and "fault1.dat").
struct CComtradePaths
{
    std::string m_strConfiguration;
    std::string m_strData;
};
CComtradePaths ComtradePaths(const std::string& chosen);
} // namespace CaptureFileTarget
