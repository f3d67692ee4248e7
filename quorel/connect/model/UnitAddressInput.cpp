/*
 * Turns the shared unit-address reading into a result that a dialog can show, and formats
 * addresses for the edit. Check translates the reading, and Message later builds its text from the
 * stored result and position.
 */
#include "UnitAddressInput.h"

#include "platform/ResourceModule.h"
#include "quorel/common/CommunicationSettings.h"
#include "resources/quorel/Resource.h"

#include <cstdio>

CUnitAddressInput CUnitAddressInput::Check(const std::string& text)
{
    const CommunicationSettings::CUnitAddressText reading = CommunicationSettings::ReadUnitAddressText(text);
    CUnitAddressInput input;
    // Position and address are copied whatever the result is, so callers must look at m_eResult
    // before using either.
    input.m_nPosition = reading.m_nPosition;
    input.m_nAddress = reading.m_nAddress;
    switch (reading.m_eResult)
    {
    case CommunicationSettings::CUnitAddressText::kTooLong:
        input.m_eResult = kTooLong;
        break;
    case CommunicationSettings::CUnitAddressText::kEmpty:
        input.m_eResult = kEmpty;
        break;
    case CommunicationSettings::CUnitAddressText::kBadCharacter:
        input.m_eResult = kBadCharacter;
        break;
    case CommunicationSettings::CUnitAddressText::kValid:
        input.m_eResult = kValid;
        break;
    }
    return input;
}

std::string CUnitAddressInput::Format(int nAddress)
{
    char text[16];
    // The mask keeps the low 12 bits, so the text always has three digits: 5 gives "005" and
    // 0x1234 gives "234".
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
        // The position is spliced in by hand, so any other percent sign in the table's text stays
        // plain text.
        return format.substr(0, nAt) + std::to_string(m_nPosition) + format.substr(nAt + 2);
    }
    default:
        return {};
    }
}
