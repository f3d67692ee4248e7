/*
 * Gives the monitor windows, the control commands and the control dialogs their view of the relay:
 * model facts come from the mode object, readings and commands go through its protocol proxy with
 * the result codes unchanged. The mode makes one such object together with the monitor manager and
 * destroys it after the manager, which works on it. The only state kept here besides the mode is
 * the stack of link holds.
 */
#include "VyrScreensRelay.h"

#include "VyrMode.h"
#include "VyrProtocolProxy.h"

namespace vyr
{
bool CVyrScreensRelay::IsConnected() const
{
    return m_mode.IsConnected() != 0;
}

int CVyrScreensRelay::GetRelayType() const
{
    return m_mode.GetModelCode();
}

bool CVyrScreensRelay::HasThreeWindings() const
{
    return m_mode.HasThreeWindings();
}

bool CVyrScreensRelay::HasVoltageInputs() const
{
    return m_mode.HasVoltageInputs();
}

std::string CVyrScreensRelay::GetCatalogNumber() const
{
    return m_mode.GetCatalogNumber();
}

void CVyrScreensRelay::HoldLink(bool bHold)
{
    // Holds nest: each true adds one and each false drops the newest, so two holds and one release
    // still leave the link held and the poll off the port. Calls must therefore be paired. A
    // release with no hold left does nothing, because pop_back on an empty vector is undefined.
    if (bHold)
        m_holds.push_back(std::make_unique<CVyrLinkInUse>());
    else if (!m_holds.empty())
        m_holds.pop_back();
}

int CVyrScreensRelay::GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord)
{
    return m_mode.GetProxy().GetVyrLoadMeterVals(pRecord);
}

int CVyrScreensRelay::GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord)
{
    return m_mode.GetProxy().GetVyrLoadMeterVolts(pRecord);
}

int CVyrScreensRelay::GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord)
{
    return m_mode.GetProxy().GetVyrLoadMeterVals3(pRecord);
}

int CVyrScreensRelay::GetVyrDemandVals(CVyrMeteringDemand* pRecord)
{
    return m_mode.GetProxy().GetVyrDemandVals(pRecord);
}

int CVyrScreensRelay::GetVyrPeakVals(CVyrPeakData* pRecord)
{
    return m_mode.GetProxy().GetVyrPeakVals(pRecord);
}

int CVyrScreensRelay::GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord)
{
    return m_mode.GetProxy().GetVyrDiffMeterVals(pRecord);
}

int CVyrScreensRelay::GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord)
{
    return m_mode.GetProxy().GetVyrDiffMeterVals3(pRecord);
}

int CVyrScreensRelay::GetVyrWcapStat(CVyrWaveCapture* pRecord)
{
    return m_mode.GetProxy().GetVyrWcapStat(pRecord);
}

int CVyrScreensRelay::SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord)
{
    return m_mode.GetProxy().SendVyrTripCmd(pRecord);
}

int CVyrScreensRelay::ResetTargAlm()
{
    return m_mode.GetProxy().ResetTargAlm();
}

int CVyrScreensRelay::ResetPeakDemand()
{
    return m_mode.GetProxy().ResetPeakDemand();
}

int CVyrScreensRelay::VyrWcapStartStop(int nStart)
{
    return m_mode.GetProxy().VyrWcapStartStop(nStart);
}
} // namespace vyr
