#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The command line of relaycall:
//   relaycall --library KzrProtocol|VyrProtocol --port DEVICE [--baud 9600] [--frame "None, 8, 1"]
//             --unit ADDRESS COMMAND [--password TEXT] [member=value ...]
// ADDRESS is hexadecimal, as the program shows unit addresses.
struct CCallOptions
{
    std::string m_strLibrary;
    std::string m_strPort;
    std::string m_strBaud = "9600";
    std::string m_strFrame = "None, 8, 1";
    int m_nUnitAddress = -1;
    std::string m_strCommand;
    std::string m_strPassword;
    bool m_bPassword = false;                                  // --password was given
    std::vector<std::pair<std::string, std::string>> m_values; // member=value, in order
};

// The libraries relaycall may load: only ours, by name, from its own folder.
bool IsCallableLibrary(std::string_view name);

// Parses the arguments after the program name. False with a one-line reason in error.
bool ParseCallOptions(const std::vector<std::string>& args, CCallOptions& options, std::string& error);

// The usage text, listing the commands.
std::string CallUsage();
