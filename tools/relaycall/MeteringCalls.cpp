#include "MeteringCalls.h"

#include "RecordCall.h"

#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"

#include <string>

namespace
{
// The real and reactive powers per phase and of the three phases, which the load and demand records both carry.
template <class TRecord> void BindPowers(TRecord& r, CRecordMembers& m)
{
    m.Int("m_kWA", &r.m_kWA);
    m.Int("m_kWB", &r.m_kWB);
    m.Int("m_kWC", &r.m_kWC);
    m.Int("m_kW3P", &r.m_kW3P);
    m.Int("m_kVARA", &r.m_kVARA);
    m.Int("m_kVARB", &r.m_kVARB);
    m.Int("m_kVARC", &r.m_kVARC);
    m.Int("m_kVAR3P", &r.m_kVAR3P);
}

void BindMeteringLoad(CMeteringLoad& r, CRecordMembers& m)
{
    m.Int("m_RelayType", &r.m_RelayType);
    m.Float("m_Firmware", &r.m_Firmware);
    m.Int("m_Flags", &r.m_Flags);
    m.Int("m_IA", &r.m_IA);
    m.Int("m_IAAngle", &r.m_IAAngle);
    m.Int("m_IB", &r.m_IB);
    m.Int("m_IBAngle", &r.m_IBAngle);
    m.Int("m_IC", &r.m_IC);
    m.Int("m_ICAngle", &r.m_ICAngle);
    m.Int("m_IN", &r.m_IN);
    m.Int("m_INAngle", &r.m_INAngle);
    m.Float("m_kVAN", &r.m_kVAN);
    m.Int("m_kVANAngle", &r.m_kVANAngle);
    m.Float("m_kVBN", &r.m_kVBN);
    m.Int("m_kVBNAngle", &r.m_kVBNAngle);
    m.Float("m_kVCN", &r.m_kVCN);
    m.Int("m_kVCNAngle", &r.m_kVCNAngle);
    BindPowers(r, m);
    m.Int("m_kWHrA", &r.m_kWHrA);
    m.Int("m_kWHrB", &r.m_kWHrB);
    m.Int("m_kWHrC", &r.m_kWHrC);
    m.Int("m_kWHr3P", &r.m_kWHr3P);
    m.Int("m_kVARHrA", &r.m_kVARHrA);
    m.Int("m_kVARHrB", &r.m_kVARHrB);
    m.Int("m_kVARHrC", &r.m_kVARHrC);
    m.Int("m_kVARHr3P", &r.m_kVARHr3P);
    m.Int("m_I0", &r.m_I0);
    m.Int("m_I0Angle", &r.m_I0Angle);
    m.Int("m_I1", &r.m_I1);
    m.Int("m_I1Angle", &r.m_I1Angle);
    m.Int("m_I2", &r.m_I2);
    m.Int("m_I2Angle", &r.m_I2Angle);
    m.Float("m_3kV0", &r.m_3kV0);
    m.Int("m_3kV0Angle", &r.m_3kV0Angle);
    m.Float("m_kV1", &r.m_kV1);
    m.Int("m_kV1Angle", &r.m_kV1Angle);
    m.Float("m_kV2", &r.m_kV2);
    m.Int("m_kV2Angle", &r.m_kV2Angle);
    m.Float("m_Frequency", &r.m_Frequency);
    m.Float("m_PowerFactor", &r.m_PowerFactor);
    m.Int("m_Leading", &r.m_Leading);
    m.Float("m_SEAmps", &r.m_SEAmps);
    m.Int("m_SEAngle", &r.m_SEAngle);
    m.Float("m_kVAux", &r.m_kVAux);
    m.Int("m_kVAuxAngle", &r.m_kVAuxAngle);
    m.Int("m_VTConnection", &r.m_VTConnection);
}

void BindMeteringDemand(CMeteringDemand& r, CRecordMembers& m)
{
    m.Int("m_Flags", &r.m_Flags);
    m.Int("m_IA", &r.m_IA);
    m.Int("m_IB", &r.m_IB);
    m.Int("m_IC", &r.m_IC);
    m.Int("m_IN", &r.m_IN);
    BindPowers(r, m);
}

void BindPeakData(CPeakData& r, CRecordMembers& m)
{
    m.Int("m_Maximum", &r.m_Maximum);
    m.Int("m_Flags", &r.m_Flags);
    for (int k = 0; k < CPeakData::kPeaks; ++k)
    {
        const std::string entry = "m_Peak[" + std::to_string(k) + "].";
        m.Int(entry + "m_Value", &r.m_Peak[k].m_Value);
        m.Text(entry + "m_Date", r.m_Peak[k].m_Date, CPeakEntry::kDateSize);
        m.Text(entry + "m_Time", r.m_Peak[k].m_Time, CPeakEntry::kTimeSize);
    }
}

void BindWorstCases(const char* name, CPQMWorstCase* rows, CRecordMembers& m)
{
    for (int k = 0; k < CPQMMonitorValues::kDurationClasses; ++k)
    {
        CPQMWorstCase& w = rows[k];
        const std::string row = name + ("[" + std::to_string(k) + "].");
        // The date has no terminator of its own: it is shown as its 11 characters.
        m.Text(row + "m_Date", w.m_Date, CPQMWorstCase::kDateSize);
        m.Text(row + "m_Time", w.m_Time, CPQMWorstCase::kTimeSize);
        m.Int(row + "m_Duration", &w.m_Duration);
        m.Int(row + "m_EventClass", &w.m_EventClass);
        m.Int(row + "m_OperType", &w.m_OperType);
        m.Int(row + "m_PreEvCurrent", &w.m_PreEvCurrent);
        m.Int(row + "m_PreEvQuant", &w.m_PreEvQuant);
        m.Int(row + "m_PostEvQuant", &w.m_PostEvQuant);
    }
}

void BindPQMMonitorValues(CPQMMonitorValues& r, CRecordMembers& m)
{
    m.Int("m_RelayType", &r.m_RelayType);
    m.Float("m_Firmware", &r.m_Firmware);
    m.Text("m_ResetDate", r.m_ResetDate, CPQMMonitorValues::kDateSize);
    m.Text("m_ResetTime", r.m_ResetTime, CPQMMonitorValues::kTimeSize);
    m.Int("m_SwellCount", r.m_SwellCount, CPQMMonitorValues::kDurationClasses);
    BindWorstCases("m_SwellWorst", r.m_SwellWorst, m);
    m.Int("m_SagCount", r.m_SagCount, CPQMMonitorValues::kDurationClasses);
    BindWorstCases("m_SagWorst", r.m_SagWorst, m);
    m.Int("m_InterruptionMomentary", &r.m_InterruptionMomentary);
    m.Int("m_InterruptionSustained", &r.m_InterruptionSustained);
    m.Int("m_InterruptionTemporary", &r.m_InterruptionTemporary);
    m.Int("m_OvervoltageCount", &r.m_OvervoltageCount);
    m.Int("m_UndervoltageCount", &r.m_UndervoltageCount);
    m.Int("m_HarmonicEventCount1", &r.m_HarmonicEventCount1);
    m.Int("m_HarmonicEventCount2", &r.m_HarmonicEventCount2);
}
} // namespace

int CallMeteringLoad(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CMeteringLoad, BindMeteringLoad>(address, options, out, error);
}

int CallMeteringDemand(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CMeteringDemand, BindMeteringDemand>(address, options, out, error);
}

int CallPeakData(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPeakData, BindPeakData>(address, options, out, error);
}

int CallPQMMonitorValues(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPQMMonitorValues, BindPQMMonitorValues>(address, options, out, error);
}
