#include "UnitAddressInput.h"

#include "platform/ResourceModule.h"
#include "quorel/shell/HexDigits.h"
#include "resources/quorel/Resource.h"

#include <cstdio>

CUnitAddressInput CUnitAddressInput::Check(const std::string& text)
{
    CUnitAddressInput input;
    if (text.size() > kMaxChars)
    {
        input.m_eResult = kTooLong;
        return input;
    }
    if (text.empty())
    {
        input.m_eResult = kEmpty;
        return input;
    }
    int nValue = 0;
    int nWeight = 1;
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i, nWeight *= 16)
    {
        const int nDigit = HexCharValue(text[static_cast<size_t>(i)]);
        if (nDigit < 0)
        {
            input.m_eResult = kBadCharacter;
            input.m_nPosition = i + 1;
            return input;
        }
        nValue += nDigit * nWeight;
    }
    input.m_nAddress = nValue;
    return input;
}

std::string CUnitAddressInput::Format(int nAddress)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%03X", static_cast<unsigned>(nAddress) & 0xFFFu);
    return text;
}

std::string CUnitAddressInput::Message() const
{
    switch (m_eResult)
    {
    case kEmpty:
        return LoadString(IDS_UNIT_ADDRESS_EMPTY);
    case kBadCharacter:
    {
        // The table's text holds one "%d" for the position; a text without it is shown as it is.
        const std::string format = LoadString(IDS_UNIT_ADDRESS_BAD_CHARACTER);
        const size_t nAt = format.find("%d");
        if (nAt == std::string::npos)
            return format;
        return format.substr(0, nAt) + std::to_string(m_nPosition) + format.substr(nAt + 2);
    }
    default:
        return {};
    }
}
