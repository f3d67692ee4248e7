/*
 * Connects four C exports for the UCA and DNP parameter settings to the shared transfer functions.
 * OnLink supplies the link object and the caller's first integer, which each lambda widens to the
 * whole set of values. The two writes add the password and ShowMessage as the way to report.
 */
#include "protocol/common/ExportCall.h"
#include "protocol/common/PortExports.h"
#include "protocol/common/PortTransfers.h"

#include "platform/ui/MessageBoxService.h"

#include <string_view>

namespace
{
// The library's own plain message box: the text with an OK button.
void ShowMessage(const char* text)
{
    MessageBox(text);
}

// A null pointer becomes an empty view, because building a string_view from null is undefined.
std::string_view PasswordText(const char* password)
{
    return password ? std::string_view(password) : std::string_view();
}
} // namespace

int GetUCASettings(int32_t* settings)
{
    // The array's length cannot be checked here: the caller must provide kUcaValues integers.
    return OnLink(settings,
                  [](CMessObj& link, int32_t& first) { return ReadUcaSettings(link, UcaValues(&first, kUcaValues)); });
}

int SendUCASettings(int32_t* settings, const char* password)
{
    return OnLink(
        settings, [password](CMessObj& link, int32_t& first)
        { return WriteUcaSettings(link, PasswordText(password), ConstUcaValues(&first, kUcaValues), ShowMessage); });
}

int GetDNP_ParamSettings(int32_t* parameters)
{
    return OnLink(parameters, [](CMessObj& link, int32_t& first)
                  { return ReadDnpParameters(link, DnpValues(&first, kDnpValues)); });
}

int SendDNP_ParamSettings(int32_t* parameters, const char* password)
{
    return OnLink(
        parameters, [password](CMessObj& link, int32_t& first)
        { return WriteDnpParameters(link, PasswordText(password), ConstDnpValues(&first, kDnpValues), ShowMessage); });
}
