#include "CommunicationRules.h"

#include "quorel/connect/model/UnitAddressInput.h"

#include "platform/ResourceModule.h"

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
        return LoadString(kZeroAddress);
    default:
        return {};
    }
}

CUnitAddressEntry CheckUnitAddress(const std::string& text)
{
    return {CommunicationSettings::ReadUnitAddressEntry(text)};
}

CPortEnables PortEnablesOf(const std::string& strCatalog)
{
    const char cPort = strCatalog.size() > 7 ? strCatalog[7] : '\0';
    const bool bProtocol3 = strCatalog.size() > 13 && strCatalog[13] == '3';
    return CommunicationSettings::PortEnablesOf(cPort, bProtocol3, true);
}

std::string ToggleMode(CCommunication& communication, int nMode)
{
    return LoadString(CommunicationSettings::ToggleModeBit(communication, nMode) ? IDS_ENABLE : IDS_DISABLE);
}
} // namespace CommunicationRules
