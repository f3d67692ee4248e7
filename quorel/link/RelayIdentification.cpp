#include "RelayIdentification.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/CommPortInfo.h"

int IdentifyRelayType(CUnitInfo& unit, const CCommPortInfo& port, std::string* loaderMessage, void* mainWindow)
{
    CLinkSlots& slots = AppLinkSlots();
    if (loaderMessage)
        loaderMessage->clear();
    ProtoSetTypeCommPortHandle(slots.m_hCommPort);
    ProtoSetTypeUnitAddress(port.m_nUnitAddress);
    const int code = ProtoWhoAreYou(&unit, mainWindow);
    switch (code)
    {
    case kKzrRelay:
    case kKzr4300XRelay:
        slots.m_hVyrProtocol = nullptr;
        if (!slots.m_hKzrProtocol && !LoadKzrProtocol(slots.m_hKzrProtocol, loaderMessage))
            return kNoRelayAnswered;
        return code;
    case kLmoxAsciiRelay:
    case kLmoxModbusRelay:
        // The KZR library stays loaded (its pointers may still be bound until the LMOX library is loaded);
        // the next KZR answer binds it again.
        slots.m_hKzrProtocol = nullptr;
        slots.m_hVyrProtocol = nullptr;
        slots.m_nLmoxVariant = code;
        if (!slots.m_hLmoxProtocol && !LoadLmoxProtocol(slots.m_hLmoxProtocol))
            return kNoRelayAnswered;
        return code;
    default:
        return code;
    }
}
