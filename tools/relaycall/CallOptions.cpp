#include "CallOptions.h"

#include "CallCommands.h"

#include <charconv>

namespace
{
constexpr const char* kLibraries[] = {"KzrProtocol", "VyrProtocol"};
constexpr int kMaxUnitAddress = 0xFFFF; // the unit record keeps 16 bits; 12 of them travel

bool ParseHexAddress(const std::string& text, int& address)
{
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxUnitAddress)
        return false;
    address = value;
    return true;
}
} // namespace

bool IsCallableLibrary(std::string_view name)
{
    for (const char* library : kLibraries)
        if (name == library)
            return true;
    return false;
}

bool ParseCallOptions(const std::vector<std::string>& args, CCallOptions& options, std::string& error)
{
    options = CCallOptions{};
    error.clear();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg.starts_with("--"))
        {
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            if (arg == "--library")
                options.m_strLibrary = value;
            else if (arg == "--port")
                options.m_strPort = value;
            else if (arg == "--baud")
                options.m_strBaud = value;
            else if (arg == "--frame")
                options.m_strFrame = value;
            else if (arg == "--password")
            {
                options.m_strPassword = value;
                options.m_bPassword = true;
            }
            else if (arg == "--unit")
            {
                if (!ParseHexAddress(value, options.m_nUnitAddress))
                {
                    error = "the unit address \"" + value + "\" is not a hexadecimal number from 0 to FFFF";
                    return false;
                }
            }
            else
            {
                error = "unknown option " + arg;
                return false;
            }
        }
        else if (size_t eq = arg.find('='); eq != std::string::npos)
        {
            if (eq == 0)
            {
                error = "\"" + arg + "\" names no member";
                return false;
            }
            options.m_values.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
        }
        else if (options.m_strCommand.empty())
            options.m_strCommand = arg;
        else
        {
            error = "one command at a time: \"" + arg + "\" follows \"" + options.m_strCommand + "\"";
            return false;
        }
    }
    if (!IsCallableLibrary(options.m_strLibrary))
        error = "--library must be KzrProtocol or VyrProtocol";
    else if (options.m_strPort.empty())
        error = "--port is missing";
    else if (options.m_nUnitAddress < 0)
        error = "--unit is missing";
    else if (options.m_strCommand.empty())
        error = "the command is missing";
    else if (!FindCallCommand(options.m_strCommand))
        error = "unknown command " + options.m_strCommand;
    return error.empty();
}

std::string CallUsage()
{
    std::string text = "usage: relaycall --library KzrProtocol|VyrProtocol --port DEVICE [--baud 9600]\n"
                       "                 [--frame \"None, 8, 1\"] --unit ADDRESS(hex) COMMAND [--password TEXT]\n"
                       "                 [member=value ...]\n"
                       "commands:";
    for (const CCallCommand& command : CallCommands())
        text += std::string(" ") + command.m_pszName;
    return text + "\n";
}
