/*
 * Forwards the calls of the monitor windows and control commands to two sources held by reference:
 * facts about the relay at hand come from m_facts, while record transfers and commands go to
 * m_proxy. Nothing is cached, so a fact is asked for again on each call. The proxy's int results
 * and the caller's record pointers pass through unchanged, and no call here checks first that the
 * relay is on line. The one state of its own is the stack of link holds that HoldLink grows and
 * shrinks.
 */
#include "VyrScreensRelay.h"

#include "VyrProtocolProxy.h"
#include "VyrRelayFacts.h"

#include "vyrpad/records/VyrModel.h"

namespace vyr
{
bool CVyrScreensRelay::IsConnected() const
{
    return m_facts.IsOnLine();
}

int CVyrScreensRelay::GetRelayType() const
{
    return m_facts.GetModelCode();
}

// Derived from the model code at the time of the call, not from a stored flag, so the answer
// follows a change of the relay at hand. The code may also be 10 or -1, and it reaches
// IsThreeWindingModel unfiltered.
bool CVyrScreensRelay::HasThreeWindings() const
{
    return IsThreeWindingModel(m_facts.GetModelCode());
}

bool CVyrScreensRelay::HasVoltageInputs() const
{
    return IsVoltageModel(m_facts.GetModelCode());
}

std::string CVyrScreensRelay::GetCatalogNumber() const
{
    return m_facts.GetCatalogNumber();
}

float CVyrScreensRelay::GetFirmwareVersion() const
{
    return m_facts.GetFirmwareVersion();
}

// Each true adds one CVyrLinkInUse and a false destroys the newest, so the calls must come in
// pairs: true, true, false leaves one hold. A false with no hold left does nothing. A hold lasts
// as long as its object, which is why the object is kept in m_holds and not in a local variable,
// which would end with this call.
void CVyrScreensRelay::HoldLink(bool bHold)
{
    if (bHold)
        m_holds.push_back(std::make_unique<CVyrLinkInUse>());
    else if (!m_holds.empty())
        m_holds.pop_back();
}

int CVyrScreensRelay::GetVyrLoadMeterVals(CVyrMeteringLoad* pRecord)
{
    return m_proxy.GetVyrLoadMeterVals(pRecord);
}

int CVyrScreensRelay::GetVyrLoadMeterVolts(CVyrMeteringLoad* pRecord)
{
    return m_proxy.GetVyrLoadMeterVolts(pRecord);
}

int CVyrScreensRelay::GetVyrLoadMeterVals3(CVyrMeteringLoad3* pRecord)
{
    return m_proxy.GetVyrLoadMeterVals3(pRecord);
}

int CVyrScreensRelay::GetVyrDemandVals(CVyrMeteringDemand* pRecord)
{
    return m_proxy.GetVyrDemandVals(pRecord);
}

int CVyrScreensRelay::GetVyrPeakVals(CVyrPeakData* pRecord)
{
    return m_proxy.GetVyrPeakVals(pRecord);
}

int CVyrScreensRelay::GetVyrDiffMeterVals(CVyrMeteringDiff* pRecord)
{
    return m_proxy.GetVyrDiffMeterVals(pRecord);
}

int CVyrScreensRelay::GetVyrDiffMeterVals3(CVyrMeteringDiff3* pRecord)
{
    return m_proxy.GetVyrDiffMeterVals3(pRecord);
}

int CVyrScreensRelay::GetVyrWcapStat(CVyrWaveCapture* pRecord)
{
    return m_proxy.GetVyrWcapStat(pRecord);
}

int CVyrScreensRelay::SendVyrTripCmd(CVyrEnergizeOutputContacts* pRecord)
{
    return m_proxy.SendVyrTripCmd(pRecord);
}

int CVyrScreensRelay::ResetTargAlm()
{
    return m_proxy.ResetTargAlm();
}

int CVyrScreensRelay::ResetPeakDemand()
{
    return m_proxy.ResetPeakDemand();
}

int CVyrScreensRelay::VyrWcapStartStop(int nStart)
{
    return m_proxy.VyrWcapStartStop(nStart);
}
int CVyrScreensRelay::GetVyrInUserNames(CVyrInNames* pRecord)
{
    return m_proxy.GetVyrInUserNames(pRecord);
}

int CVyrScreensRelay::GetVyrUserNames(CVyrOutNames* pRecord)
{
    return m_proxy.GetVyrUserNames(pRecord);
}

int CVyrScreensRelay::GetVyrContactInputs(CVyrInputContacts* pRecord)
{
    return m_proxy.GetVyrContactInputs(pRecord);
}

int CVyrScreensRelay::GetVyrForcePhys(CVyrPgmPhysicalIO* pRecord)
{
    return m_proxy.GetVyrForcePhys(pRecord);
}

int CVyrScreensRelay::SendVyrForcePhys(CVyrPgmPhysicalIO* pRecord)
{
    return m_proxy.SendVyrForcePhys(pRecord);
}

int CVyrScreensRelay::GetVyrFliUsrNames(CVyrFli* pRecord)
{
    return m_proxy.GetVyrFliUsrNames(pRecord);
}

int CVyrScreensRelay::GetVyrFliIndices(CVyrFli* pRecord)
{
    return m_proxy.GetVyrFliIndices(pRecord);
}

int CVyrScreensRelay::GetVyrFliInfo(CVyrPgmLogInput* pRecord)
{
    return m_proxy.GetVyrFliInfo(pRecord);
}

int CVyrScreensRelay::SendVyrFliInfo(CVyrPgmLogInput* pRecord)
{
    return m_proxy.SendVyrFliInfo(pRecord);
}

int CVyrScreensRelay::GetUlOutputNames(CUserLogicalIO* pRecord)
{
    return m_proxy.GetUlOutputNames(pRecord);
}

int CVyrScreensRelay::ReceiveVyrPgmOutputs(CVyrPgmOutputs* pRecord)
{
    return m_proxy.ReceiveVyrPgmOutputs(pRecord);
}

int CVyrScreensRelay::SendVyrEnergizeBits(CVyrEnergizeOutputContacts* pRecord)
{
    return m_proxy.SendVyrEnergizeBits(pRecord);
}

int CVyrScreensRelay::SendVyrResetCmd(CVyrEnergizeOutputContacts* pRecord)
{
    return m_proxy.SendVyrResetCmd(pRecord);
}

// bThreeWinding goes to the proxy as the caller gave it; it is not compared with HasThreeWindings
// here.
int CVyrScreensRelay::GetVyrLogIoStatus(CVyrPgmLogIO* pRecord, int bThreeWinding)
{
    return m_proxy.GetVyrLogIoStatus(pRecord, bThreeWinding);
}
} // namespace vyr
