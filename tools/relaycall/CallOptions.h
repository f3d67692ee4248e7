#pragma once

#include "platform/SerialPort.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The command line of relaycall:
//   relaycall --library KzrProtocol|VyrProtocol --port DEVICE [--baud 9600] [--frame "None, 8, 1"]
//             --unit ADDRESS COMMAND [--password TEXT] [member=value ...]
// Each option takes its value as the next argument (--password TEXT, never --password=TEXT).
// ADDRESS is a relay's unit address, 1 to FFF in hexadecimal, as the program shows unit addresses; the baud is a
// rate the port runs at, and the frame gives parity (None, Odd or Even), data bits (5 to 8) and stop bits (1 or 2).
// A command whose write carries the relay password needs --password (CommandNeedsPassword).
struct CCallOptions
{
    std::string m_strLibrary;
    std::string m_strPort;
    std::string m_strBaud = "9600";
    std::string m_strFrame = "None, 8, 1";
    CLineSettings m_line; // what the baud and frame texts give
    int m_nUnitAddress = -1;
    std::string m_strCommand;
    std::string m_strPassword;
    bool m_bPassword = false;                                  // --password was given
    std::vector<std::pair<std::string, std::string>> m_values; // member=value, in order
};

// The libraries relaycall may load: only ours, by name, from its own folder.
bool IsCallableLibrary(std::string_view name);

// What --password takes, for the messages that refuse one.
inline constexpr const char* kPasswordTakes = "the relay's password, four ASCII characters";
// A relay password the libraries send: four ASCII characters (the libraries send nothing for any other length,
// and a character beyond ASCII takes more than one byte). Blanks count as characters.
bool IsUsablePassword(std::string_view password);

// Parses the arguments after the program name. False with a one-line reason in error.
bool ParseCallOptions(const std::vector<std::string>& args, CCallOptions& options, std::string& error);

// The usage text, listing the commands.
std::string CallUsage();
