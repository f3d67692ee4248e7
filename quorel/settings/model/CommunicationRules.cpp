#include "CommunicationRules.h"

#include "quorel/connect/model/UnitAddressInput.h"

namespace CommunicationRules
{
int32_t EncodePortSetting(int nFrame, int nBaud)
{
    if (nFrame < 0 || nFrame >= kFrames)
        return 0;
    return CommunicationSettings::EncodePortSetting(nFrame, nBaud);
}

std::string CUnitAddressEntry::Message() const
{
    CUnitAddressInput input;
    switch (m_eResult)
    {
    case kEmpty:
        input.m_eResult = CUnitAddressInput::kEmpty;
        return input.Message();
    case kBadCharacter:
        input.m_eResult = CUnitAddressInput::kBadCharacter;
        input.m_nPosition = m_nPosition;
        return input.Message();
    case kZero:
        return kZeroAddress;
    default:
        return {};
    }
}

CUnitAddressEntry CheckUnitAddress(const std::string& text)
{
    const CUnitAddressInput input = CUnitAddressInput::Check(text);
    CUnitAddressEntry entry;
    entry.m_nPosition = input.m_nPosition;
    entry.m_nAddress = input.m_nAddress;
    switch (input.m_eResult)
    {
    case CUnitAddressInput::kTooLong:
        entry.m_eResult = CUnitAddressEntry::kTooLong;
        break;
    case CUnitAddressInput::kEmpty:
        entry.m_eResult = CUnitAddressEntry::kEmpty;
        break;
    case CUnitAddressInput::kBadCharacter:
        entry.m_eResult = CUnitAddressEntry::kBadCharacter;
        break;
    case CUnitAddressInput::kValid:
        // Three digits cannot pass FFF; zero is no address a relay answers to.
        entry.m_eResult = input.m_nAddress == 0 ? CUnitAddressEntry::kZero : CUnitAddressEntry::kValid;
        break;
    }
    return entry;
}

CPortEnables PortEnablesOf(const std::string& strCatalog)
{
    const char cPort = strCatalog.size() > 7 ? strCatalog[7] : '\0';
    const bool bProtocol3 = strCatalog.size() > 13 && strCatalog[13] == '3';
    return CommunicationSettings::PortEnablesOf(cPort, bProtocol3, true);
}

std::string ToggleMode(CCommunication& communication, int nMode)
{
    return CommunicationSettings::ToggleModeBit(communication, nMode) ? "Enable" : "Disable"; // strings 40042, 40040
}
} // namespace CommunicationRules
