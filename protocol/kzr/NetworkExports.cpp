#include "PortExports.h"
#include "PortTransfers.h"
#include "ProtocolApp.h"

#include "platform/ui/MessageBoxService.h"
#include "protocol/link/MessObj.h"

#include <string_view>

namespace
{
// The library's own plain message box: the text with an OK button.
void ShowMessage(const char* text)
{
    MessageBox(text);
}

std::string_view PasswordText(const char* password)
{
    return password ? std::string_view(password) : std::string_view();
}
} // namespace

int GetUCASettings(int32_t* settings)
{
    if (!settings)
        return 0;
    return OnLink([&](CMessObj& link) { return ReadUcaSettings(link, UcaValues(settings, kUcaValues)); });
}

int SendUCASettings(const int32_t* settings, const char* password)
{
    if (!settings)
        return 0;
    return OnLink(
        [&](CMessObj& link)
        { return WriteUcaSettings(link, PasswordText(password), ConstUcaValues(settings, kUcaValues), ShowMessage); });
}

int GetDNP_ParamSettings(int32_t* parameters)
{
    if (!parameters)
        return 0;
    return OnLink([&](CMessObj& link) { return ReadDnpParameters(link, DnpValues(parameters, kDnpValues)); });
}

int SendDNP_ParamSettings(const int32_t* parameters, const char* password)
{
    if (!parameters)
        return 0;
    return OnLink(
        [&](CMessObj& link) {
            return WriteDnpParameters(link, PasswordText(password), ConstDnpValues(parameters, kDnpValues),
                                      ShowMessage);
        });
}
