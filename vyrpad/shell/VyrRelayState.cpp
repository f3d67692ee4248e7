#include "VyrRelayState.h"

#include "VyrModelRules.h"

#include <cstdio>

namespace vyr
{
CVyrRelayState::CVyrRelayState() : m_nActiveGroup(kGroupPrimary) {}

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
