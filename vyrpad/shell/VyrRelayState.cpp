#include "VyrRelayState.h"

#include "VyrModelRules.h"

#include <cstdio>

namespace vyr
{
CVyrRelayState::CVyrRelayState() : m_nActiveGroup(kActivePrimary) {}

int CVyrRelayState::DeriveModelCode()
{
    if (m_strCatalog.empty())
        return kModelUnknown;
    SetModelCode(VyrModelCode(m_strCatalog));
    return m_nModelCode;
}

void CVyrRelayState::SetModelCode(int nModelCode)
{
    if (nModelCode == m_nModelCode)
        return;
    m_nModelCode = nModelCode;
    // The outputs were set up for the model known before (at first none): the new model has other defaults and rows.
    InitializePgmOutputs();
}

void CVyrRelayState::InitializePgmOutputs()
{
    m_pgmOutputs.Initialize(*this);
    m_pgmOutputs.SetIndex(*this);
}

bool CVyrRelayState::Is6100X() const
{
    return vyr::Is6100X(m_nModelCode);
}

bool CVyrRelayState::HasVoltageInputs() const
{
    return vyr::HasVoltageInputs(m_nModelCode);
}

bool CVyrRelayState::HasThreeWindings() const
{
    return vyr::HasThreeWindings(m_nModelCode);
}

void CVyrRelayState::SetFirmwareVersion(float fFirmware)
{
    m_fFirmware = fFirmware;
    char text[32];
    std::snprintf(text, sizeof text, "V%.2f", static_cast<double>(fFirmware));
    m_strFirmware = text;
}

CVyrFileIdentity CVyrRelayState::GetFileIdentity() const
{
    return {m_strCatalog, m_strSerialNumber, m_strUnitAddress, m_strFirmware, m_nModelCode, m_fFirmware};
}

void CVyrRelayState::TakeFileIdentity(const CVyrFileIdentity& identity)
{
    m_strCatalog = identity.m_strCatalog;
    m_strSerialNumber = identity.m_strSerial;
    m_strUnitAddress = identity.m_strUnitAddress;
    // The firmware text is the file's as written ("-----" for a file made without a relay), not one made anew
    // from the version: a save writes back what was read.
    m_strFirmware = identity.m_strFirmware;
    m_fFirmware = identity.m_fFirmware;
    SetModelCode(identity.m_nModel);
    m_strFileCatalog = identity.m_strCatalog;
    m_strFileSerial = identity.m_strSerial;
    m_strFileUnitAddress = identity.m_strUnitAddress;
}

void CVyrRelayState::SetActiveGroup(int flags)
{
    m_nActiveGroup = ActiveGroupFromStatus(flags);
}

void CVyrRelayState::SetFilePath(std::string path)
{
    m_strFilePath = std::move(path);
    m_bFileLoaded = 1;
}
} // namespace vyr
