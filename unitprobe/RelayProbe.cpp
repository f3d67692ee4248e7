#include "RelayProbe.h"

#include "quorel/link/RelayIdentification.h"
#include "quorel/link/UnitInfo.h"

#include "platform/SerialPort.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
constexpr CRelayCommand kCmdUnitIdentity{0, 0};
constexpr CRelayCommand kCmdUnitVersions{0, 2};

// Upper six bits of the identity byte, by family.
constexpr uint8_t kKzrIdentity = 0x38;
constexpr uint8_t kVyrIdentity = 0x4C;

// Catalog characters run from '0' to 'Z'; the first byte outside ends the catalog (at most 15 bytes), and the
// record shows a dash after the eighth character.
constexpr int kCatalogBytes = 15;
constexpr int kCatalogDashAfter = 8;
constexpr std::string_view kKzr4300XModel = "820";

// A CPU version word above this carries a flag in its top bit.
constexpr int kCpuVersionFlagMark = 32000;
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

int CRelayProbe::FamilyOfIdentityByte(uint8_t identityByte)
{
    switch (identityByte & 0xFC)
    {
    case kKzrIdentity:
        return kKzrRelay;
    case kVyrIdentity:
        return kVyrRelay;
    default:
        return 0;
    }
}

void CRelayProbe::DecodeVersionsReply(const uint8_t reply[kVersionsReplyBytes], CUnitInfo& unit)
{
    int length = 0;
    while (length < kCatalogBytes && reply[length] >= '0' && reply[length] <= 'Z')
        ++length;
    const int head = std::min(length, kCatalogDashAfter);
    char catalog[sizeof unit.m_szCatalog] = {};
    std::memcpy(catalog, reply, size_t(head));
    catalog[head] = '-';
    std::memcpy(catalog + head + 1, reply + head, size_t(length - head));
    static_assert(kCatalogBytes + 2 <= int(sizeof catalog), "catalog, dash and terminator fit the record");
    std::memcpy(unit.m_szCatalog, catalog, sizeof catalog);

    // Signed arithmetic as the relay software has always done it: a word of 32001 to 32767 gives a negative
    // version.
    int cpu = int(GetBE16(&reply[15]));
    if (cpu > kCpuVersionFlagMark)
        cpu -= 0x8000;
    unit.m_fCpuVersion = float(cpu * 0.01);
    unit.m_dwSerialNumber = GetBE32(&reply[20]);
}

int CRelayProbe::WhoAreYou(CUnitInfo& unit)
{
    CreateMessObj();
    uint8_t identity[kIdentityReplyBytes] = {};
    if (int code = m_pMessObj->ReadTransaction(kCmdUnitIdentity, identity, false, false); code != 0)
        return code == CMessObj::kLockTimeout ? kIdentifyFailed : kNoRelayAnswered;
    const int family = FamilyOfIdentityByte(identity[1]);
    if (family == 0)
        return kIdentifyFailed;

    uint8_t versions[kVersionsReplyBytes] = {};
    if (m_pMessObj->ReadTransaction(kCmdUnitVersions, versions, false, false) != 0)
        return kIdentifyFailed;
    DecodeVersionsReply(versions, unit);
    if (family == kKzrRelay && std::string_view(unit.m_szCatalog).starts_with(kKzr4300XModel))
        return kKzr4300XRelay;
    return family;
}
