/*
 * Decides from single catalog characters which buttons are offered, and moves the message lines
 * between the record's fixed slots and strings. The lines from LoadLines are kept by the caller,
 * so that MessagesResult can later compare them with the edited ones.
 */
#include "MiscellaneousRules.h"

#include "UlioPairs.h"

#include <cstring>

namespace MiscellaneousRules
{
namespace
{
// A catalog character, or 0 when the catalog number is too short to have it.
char CatalogChar(const std::string& strCatalog, size_t nIndex)
{
    return nIndex < strCatalog.size() ? strCatalog[nIndex] : '\0';
}
} // namespace

bool OffersSecurityMask(const std::string& strCatalog)
{
    const char cPort = CatalogChar(strCatalog, 7);
    // strchr also finds the terminating zero of its list, so a catalog number too short for a port
    // character must be ruled out first.
    return CatalogChar(strCatalog, 13) == '4' && cPort != '\0' && std::strchr("24678", cPort) != nullptr;
}

bool OffersCommunicationsConfig(const std::string& strCatalog)
{
    return CatalogChar(strCatalog, 13) == '1';
}

std::array<std::string, kLines> LoadLines(const CUserDisplayMsgs& messages)
{
    std::array<std::string, kLines> lines;
    for (int n = 0; n < kLines; ++n)
        lines[static_cast<size_t>(n)] =
            UlioPairs::TrimmedSlotText(messages.m_aszMessage[n], sizeof messages.m_aszMessage[n]);
    return lines;
}

void StoreLines(CUserDisplayMsgs& messages, const std::array<std::string, kLines>& lines, int nTypedChars)
{
    for (int n = 0; n < kLines; ++n)
    {
        // The whole slot is cleared first, so no end of a longer old line stays behind a shorter
        // new one.
        std::memset(messages.m_aszMessage[n], 0, sizeof messages.m_aszMessage[n]);
        // The size counts the terminating zero: 19 typed characters pass 20.
        UlioPairs::StoreName(messages.m_aszMessage[n], static_cast<size_t>(nTypedChars) + 1,
                             lines[static_cast<size_t>(n)]);
    }
}

int MessagesResult(bool bOk, const std::array<std::string, kLines>& lines,
                   const std::array<std::string, kLines>& loaded)
{
    return bOk && lines != loaded ? 1 : 2;
}
} // namespace MiscellaneousRules
