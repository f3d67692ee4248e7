#include "PowerQualityCalls.h"

#include "RecordCall.h"

#include "quorel/records/PqmSettings.h"

namespace
{
// The members the relay data set moves.
void BindPqmSettings(CPqmSettings& r, CRecordMembers& m)
{
    m.Int("m_UnitsEnabled", &r.m_UnitsEnabled);
    m.Int("m_SagInstVoltage", &r.m_SagInstVoltage);
    m.Int("m_SagInstTimeMax", &r.m_SagInstTimeMax);
    m.Int("m_SagMomVoltage", &r.m_SagMomVoltage);
    m.Int("m_SagMomTimeMax", &r.m_SagMomTimeMax);
    m.Int("m_SagTempVoltage", &r.m_SagTempVoltage);
    m.Int("m_SagTempTimeMax", &r.m_SagTempTimeMax);
    m.Int("m_SwellInstVoltage", &r.m_SwellInstVoltage);
    m.Int("m_SwellInstTimeMax", &r.m_SwellInstTimeMax);
    m.Int("m_SwellMomVoltage", &r.m_SwellMomVoltage);
    m.Int("m_SwellMomTimeMax", &r.m_SwellMomTimeMax);
    m.Int("m_SwellTempVoltage", &r.m_SwellTempVoltage);
    m.Int("m_SwellTempTimeMax", &r.m_SwellTempTimeMax);
    m.Int("m_InterruptionVoltage", &r.m_InterruptionVoltage);
    m.Int("m_InterruptionMomTimeMax", &r.m_InterruptionMomTimeMax);
    m.Int("m_InterruptionTempTimeMax", &r.m_InterruptionTempTimeMax);
    m.Int("m_InterruptionSustTimeMax", &r.m_InterruptionSustTimeMax);
    m.Int("m_UnderVoltageThreshold", &r.m_UnderVoltageThreshold);
    m.Int("m_UnderVoltageTimeMax", &r.m_UnderVoltageTimeMax);
    m.Int("m_OverVoltageThreshold", &r.m_OverVoltageThreshold);
    m.Int("m_OverVoltageTimeMax", &r.m_OverVoltageTimeMax);
    m.Int("m_CurrentTDDThreshold", &r.m_CurrentTDDThreshold);
    m.Int("m_InitialPeakCurrent", &r.m_InitialPeakCurrent);
    m.Int("m_PeakUpdateMode", &r.m_PeakUpdateMode);
    m.Int("m_VoltageTHDThreshold", &r.m_VoltageTHDThreshold);
    m.Int("m_THDWindowType", &r.m_THDWindowType);
    m.Int("m_DemandInterval", &r.m_DemandInterval);
}
} // namespace

int CallPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPqmSettings, BindPqmSettings>(address, options, out, error);
}
