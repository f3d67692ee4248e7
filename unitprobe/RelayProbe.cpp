#include "RelayProbe.h"

#include "quorel/records/UnitInfo.h"
#include "unitprobe/ProbeAnswer.h"

#include "platform/SerialPort.h"
#include "protocol/common/UnitTransfers.h"
#include "protocol/link/MessObj.h"

#include <cstring>
#include <string_view>

namespace
{
constexpr std::string_view kKzr4300XModel = "820";

static_assert(sizeof(CUnitIdentity::m_szCatalog) == sizeof(CUnitInfo::m_szCatalog));
} // namespace

CRelayProbe::CRelayProbe() : m_hPort(kInvalidPortHandle) {}

CRelayProbe::~CRelayProbe() = default;

void CRelayProbe::SetCommPortHandle(int handle)
{
    m_hPort = handle;
    if (m_pMessObj)
        m_pMessObj->SetCommPortHandle(handle);
}

void CRelayProbe::SetUnitAddress(int address)
{
    m_nUnitAddress = address;
    if (m_pMessObj)
        m_pMessObj->SetUnitAddress(address);
}

void CRelayProbe::CreateMessObj()
{
    if (m_pMessObj)
        return;
    // The identity commands read the same in both families' frames.
    m_pMessObj = std::make_unique<CMessObj>(ELinkFamily::Kzr);
    m_pMessObj->SetCommPortHandle(m_hPort);
    m_pMessObj->SetUnitAddress(m_nUnitAddress);
}

void CRelayProbe::DeleteMessObj()
{
    m_pMessObj.reset();
}

int CRelayProbe::WhoAreYou(CUnitInfo& unit)
{
    CreateMessObj();
    CUnitIdentity identity;
    const CTransferResult result = ReadUnitIdentity(*m_pMessObj, identity);
    if (result.m_eStep == ETransferStep::Transaction && result.m_nTransaction == 1)
        // The identity read failed: no relay when nothing came from the line, now or lately; a relay that answered,
        // though not as asked (its answers could not be brought in step, now, on this line within the last minute, or
        // ever since it was heard), or another program that held the link, is a failure.
        return result.m_nCode == CMessObj::kLockTimeout || m_pMessObj->LastExchangeHeard() ||
                       (m_pMessObj->LastExchangeUnproved() &&
                        (m_pMessObj->LineHeardLately() || m_pMessObj->LineHeardUnproved()))
                   ? kIdentifyFailed
                   : kNoRelayAnswered;
    if (!result.Succeeded() || !identity.m_family)
        return kIdentifyFailed;

    std::memcpy(unit.m_szCatalog, identity.m_szCatalog, sizeof unit.m_szCatalog);
    unit.m_fCpuVersion = identity.m_fCpuVersion;
    unit.m_dwSerialNumber = identity.m_dwSerialNumber;
    // The other versions come in the same reply: the program decides the DNP 3.0 option on the rear
    // communication software's version as well.
    unit.m_fDspVersion = identity.m_fDspVersion;
    unit.m_fFrontPanelVersion = identity.m_fFrontPanelVersion;
    unit.m_fRearCommVersion = identity.m_fRearCommVersion;
    unit.m_nVersionFlags = identity.m_nVersionFlags;
    if (*identity.m_family == ELinkFamily::Vyr)
        return kVyrRelay;
    return std::string_view(unit.m_szCatalog).starts_with(kKzr4300XModel) ? kKzr4300XRelay : kKzrRelay;
}
