/*
 * Turns the arguments of relaycall into a CCallOptions, or into one line saying why they are
 * refused. ParseCallOptions walks the arguments once, checking baud, frame, unit and password as
 * they come; after the walk it checks the library, what is missing, the command name and whether
 * that command needs a password. The small parsers write their result only when the whole text is
 * valid. Member values are only split here, not checked against any record, and nothing is loaded
 * or opened.
 */
#include "CallOptions.h"

#include "CallCommands.h"
#include "RecordMembers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace
{
constexpr const char* kLibraries[] = {"KzrProtocol", "VyrProtocol"};

// The options, each with the word the usage shows for its value.
struct CCallOption
{
    const char* m_pszName;
    const char* m_pszValue;
};
// The value column appears only in the message that corrects "--name=value". A new option needs a
// row here and a branch in ParseCallOptions; with the row alone, its value would be consumed and
// silently dropped.
constexpr CCallOption kCallOptions[] = {
    {"--library", "KzrProtocol|VyrProtocol"},
    {"--port", "DEVICE"},
    {"--baud", "9600"},
    {"--frame", "\"None, 8, 1\""},
    {"--unit", "ADDRESS"},
    {"--password", "TEXT"},
};

const CCallOption* FindCallOption(std::string_view name)
{
    for (const CCallOption& option : kCallOptions)
        if (name == option.m_pszName)
            return &option;
    return nullptr;
}

constexpr int kMaxUnitAddress = 0xFFF; // 12 bits travel in a frame; no relay answers to 0

// A whole number of digits alone in base (no sign, blank or prefix), leading zeros as written, within [1, max].
bool ParseWhole(std::string_view text, int base, unsigned long max, unsigned long& value)
{
    // from_chars stops at the first character that is not a digit of the base, so the test against
    // end is what refuses "12x", and "0x1F" too, where it stops at the x. A number too large for
    // the type comes back as an error in ec. In base 16, "01F" gives 31.
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value, base);
    return !text.empty() && text.front() != '-' && text.front() != '+' && ec == std::errc() && stop == end &&
           value >= 1 && value <= max;
}

bool ParseUnitAddress(std::string_view text, int& address)
{
    unsigned long value = 0;
    // "FFF" gives 4095 and passes; "1000" gives 4096 and is refused, as is "0". The address is
    // left alone on failure.
    if (!ParseWhole(text, 16, kMaxUnitAddress, value))
        return false;
    address = int(value);
    return true;
}

bool ParseBaud(std::string_view text, unsigned& baud)
{
    unsigned long value = 0;
    const std::vector<unsigned> rates = PortBaudRates();
    // back() serves as the upper limit, so the list must not be empty and must end with its
    // highest rate. The search then refuses numbers in range that are not in the list.
    if (!ParseWhole(text, 10, rates.back(), value) || std::find(rates.begin(), rates.end(), value) == rates.end())
        return false;
    baud = unsigned(value);
    return true;
}

// "None, 8, 1": a parity word, data bits and stop bits, each after a comma or a dash with blanks around it.
bool ParseFrame(std::string_view text, CLineSettings& line)
{
    // Starting with one empty field makes two separators give three fields: "None, 8, 1" splits
    // into "None", " 8" and " 1", and an extra comma gives a fourth field, which is refused below.
    std::vector<std::string> fields(1);
    for (char c : text)
        if (c == ',' || c == '-')
            fields.emplace_back();
        else
            fields.back() += c;
    for (std::string& field : fields)
    {
        // A field of blanks alone has no first non-blank, so npos erases it whole. On the empty
        // field, npos + 1 in the next step wraps to 0, which is a valid position.
        field.erase(0, field.find_first_not_of(' '));
        field.erase(field.find_last_not_of(' ') + 1);
    }
    if (fields.size() != 3 || fields[1].size() != 1 || fields[2].size() != 1)
        return false;
    std::string parity = fields[0];
    std::transform(parity.begin(), parity.end(), parity.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const char dataBits = fields[1][0];
    const char stopBits = fields[2][0];
    if ((parity != "none" && parity != "odd" && parity != "even") || dataBits < '5' || dataBits > '8' ||
        (stopBits != '1' && stopBits != '2'))
        return false;
    // Only parity, data bits and stop bits are set, and only once all three are valid, so --baud
    // and --frame can come in either order. "even-7-2" gives 'E', 7 and 2.
    line.m_cParity = char(std::toupper(parity[0]));
    line.m_nDataBits = dataBits - '0';
    line.m_nStopBits = stopBits - '0';
    return true;
}

// Why a --password value is refused, without printing the password: how many characters it has, or that they are
// not ASCII.
std::string PasswordRefusal(std::string_view password)
{
    // Called only after IsUsablePassword has said no, so a count of four can only mean that a
    // character is not ASCII.
    const size_t nCharacters = CharacterCount(password);
    std::string what = nCharacters == 0   ? "an empty text"
                       : nCharacters != 4 ? "a text of " + std::to_string(nCharacters) +
                                                (nCharacters == 1 ? " character" : " characters")
                                          : "four characters of which one or more is not ASCII";
    return std::string("--password takes ") + kPasswordTakes + ", not " + what;
}

std::string BaudRateList()
{
    const std::vector<unsigned> rates = PortBaudRates();
    std::string list;
    // The first-item test comes before the last-item test, so a single rate gets no " or " in
    // front. Three rates read as "a, b or c".
    for (size_t i = 0; i < rates.size(); ++i)
        list += (i == 0 ? "" : i + 1 == rates.size() ? " or " : ", ") + std::to_string(rates[i]);
    return list;
}
} // namespace

bool IsCallableLibrary(std::string_view name)
{
    for (const char* library : kLibraries)
        if (name == library)
            return true;
    return false;
}

bool IsUsablePassword(std::string_view password)
{
    // The size is in bytes, so the ASCII test is needed as well: two ASCII letters and one
    // two-byte character also make four bytes. The cast matters where char is signed, since such
    // bytes would be negative and pass the comparison.
    return password.size() == 4 &&
           std::all_of(password.begin(), password.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool ParseCallOptions(const std::vector<std::string>& args, CCallOptions& options, std::string& error)
{
    // Starting afresh drops anything left from an earlier parse and restores the defaults. The
    // error must be cleared too, because the final result is whether it is empty.
    options = CCallOptions{};
    error.clear();
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg.starts_with("--"))
        {
            // Neither message shows what follows an '=': it may be the relay's password.
            const std::string name = arg.substr(0, arg.find('='));
            const CCallOption* option = FindCallOption(name);
            if (!option)
            {
                error = "unknown option " + name;
                return false;
            }
            if (name != arg)
            {
                error =
                    name + " takes its value after a blank (" + name + " " + option->m_pszValue + "), not after \"=\"";
                return false;
            }
            if (i + 1 >= args.size())
            {
                error = arg + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like, so "--port --baud"
            // sets the port to "--baud". A repeated option overwrites the earlier one.
            const std::string& value = args[++i];
            if (arg == "--library")
                options.m_strLibrary = value;
            else if (arg == "--port")
                options.m_strPort = value;
            else if (arg == "--baud")
            {
                options.m_strBaud = value;
                if (!ParseBaud(value, options.m_line.m_nBaud))
                {
                    error = "--baud takes a baud rate the port runs at (" + BaudRateList() + "), not \"" + value + "\"";
                    return false;
                }
            }
            else if (arg == "--frame")
            {
                options.m_strFrame = value;
                if (!ParseFrame(value, options.m_line))
                {
                    error =
                        "--frame takes parity, data bits and stop bits as \"None, 8, 1\" (None, Odd or Even; 5 to 8; "
                        "1 or 2), not \"" +
                        value + "\"";
                    return false;
                }
            }
            else if (arg == "--password")
            {
                if (!IsUsablePassword(value))
                {
                    error = PasswordRefusal(value);
                    return false;
                }
                options.m_strPassword = value;
                options.m_bPassword = true;
            }
            else if (arg == "--unit")
            {
                if (!ParseUnitAddress(value, options.m_nUnitAddress))
                {
                    error = "--unit takes the relay's unit address, 1 to FFF in hexadecimal, not \"" + value + "\"";
                    return false;
                }
            }
        }
        else if (size_t eq = arg.find('='); eq != std::string::npos)
        {
            if (eq == 0)
            {
                error = "\"" + arg + "\" names no member";
                return false;
            }
            // Splits at the first '=' only: "a=b=c" gives member "a" with value "b=c", and "a="
            // gives an empty value. Repeated members are all kept, in order.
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
    // The first failing test gives the message. The unknown-command test has to stay ahead of the
    // password test, which dereferences the lookup. A negative unit means none was given, since
    // parsed addresses start at 1.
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
    // Without it the library would send nothing and return 0, which would read as the relay's refusal.
    else if (CommandNeedsPassword(*FindCallCommand(options.m_strCommand)) && !options.m_bPassword)
        error = options.m_strCommand + " writes to the relay and needs --password, " + kPasswordTakes;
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
