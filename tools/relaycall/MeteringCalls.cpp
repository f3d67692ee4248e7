/*
 * Binds the load, demand, peak and power quality monitor records to member names and sends each
 * through CallWithRecord. Plain members use RECORD_MEMBER; arrays of structures are unrolled in
 * loops that build a path such as m_Peak[0].m_Value for each member of each entry. Two helpers
 * save repetition: BindPowers for members that two records share, and BindWorstCases for two
 * arrays of the same type within one record. The bindings hold addresses inside the record, so the
 * record has to stay in place until it is printed.
 */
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
    // Relies on both record types using these same eight names; a record without one of them does
    // not compile. The names carry no prefix, so an argument such as m_kWA is spelled alike for
    // load and demand.
    RECORD_MEMBER(r, m_kWA);
    RECORD_MEMBER(r, m_kWB);
    RECORD_MEMBER(r, m_kWC);
    RECORD_MEMBER(r, m_kW3P);
    RECORD_MEMBER(r, m_kVARA);
    RECORD_MEMBER(r, m_kVARB);
    RECORD_MEMBER(r, m_kVARC);
    RECORD_MEMBER(r, m_kVAR3P);
}

void BindMeteringLoad(CMeteringLoad& r, CRecordMembers& m)
{
    // Relay type, firmware version and, at the end of the list, m_VTConnection are the caller's
    // inputs; the values between them are filled by the call.
    RECORD_MEMBER(r, m_RelayType);
    RECORD_MEMBER(r, m_Firmware);
    RECORD_MEMBER(r, m_Flags);
    RECORD_MEMBER(r, m_IA);
    RECORD_MEMBER(r, m_IAAngle);
    RECORD_MEMBER(r, m_IB);
    RECORD_MEMBER(r, m_IBAngle);
    RECORD_MEMBER(r, m_IC);
    RECORD_MEMBER(r, m_ICAngle);
    RECORD_MEMBER(r, m_IN);
    RECORD_MEMBER(r, m_INAngle);
    RECORD_MEMBER(r, m_kVAN);
    RECORD_MEMBER(r, m_kVANAngle);
    RECORD_MEMBER(r, m_kVBN);
    RECORD_MEMBER(r, m_kVBNAngle);
    RECORD_MEMBER(r, m_kVCN);
    RECORD_MEMBER(r, m_kVCNAngle);
    // Puts the eight shared powers between the phase voltages and the energies.
    BindPowers(r, m);
    RECORD_MEMBER(r, m_kWHrA);
    RECORD_MEMBER(r, m_kWHrB);
    RECORD_MEMBER(r, m_kWHrC);
    RECORD_MEMBER(r, m_kWHr3P);
    RECORD_MEMBER(r, m_kVARHrA);
    RECORD_MEMBER(r, m_kVARHrB);
    RECORD_MEMBER(r, m_kVARHrC);
    RECORD_MEMBER(r, m_kVARHr3P);
    RECORD_MEMBER(r, m_I0);
    RECORD_MEMBER(r, m_I0Angle);
    RECORD_MEMBER(r, m_I1);
    RECORD_MEMBER(r, m_I1Angle);
    RECORD_MEMBER(r, m_I2);
    RECORD_MEMBER(r, m_I2Angle);
    RECORD_MEMBER(r, m_3kV0);
    RECORD_MEMBER(r, m_3kV0Angle);
    RECORD_MEMBER(r, m_kV1);
    RECORD_MEMBER(r, m_kV1Angle);
    RECORD_MEMBER(r, m_kV2);
    RECORD_MEMBER(r, m_kV2Angle);
    RECORD_MEMBER(r, m_Frequency);
    RECORD_MEMBER(r, m_PowerFactor);
    RECORD_MEMBER(r, m_Leading);
    RECORD_MEMBER(r, m_SEAmps);
    RECORD_MEMBER(r, m_SEAngle);
    RECORD_MEMBER(r, m_kVAux);
    RECORD_MEMBER(r, m_kVAuxAngle);
    RECORD_MEMBER(r, m_VTConnection);
}

void BindMeteringDemand(CMeteringDemand& r, CRecordMembers& m)
{
    // The flags and phase currents have the same names as in the load record but are bound
    // separately, because here they come without angles.
    RECORD_MEMBER(r, m_Flags);
    RECORD_MEMBER(r, m_IA);
    RECORD_MEMBER(r, m_IB);
    RECORD_MEMBER(r, m_IC);
    RECORD_MEMBER(r, m_IN);
    BindPowers(r, m);
}

void BindPeakData(CPeakData& r, CRecordMembers& m)
{
    RECORD_MEMBER(r, m_Maximum);
    RECORD_MEMBER(r, m_Flags);
    for (int k = 0; k < CPeakData::kPeaks; ++k)
    {
        // For k = 2 the prefix is m_Peak[2]., so the value goes by m_Peak[2].m_Value and the date
        // by m_Peak[2].m_Date.
        const std::string entry = "m_Peak[" + std::to_string(k) + "].";
        m.Int(entry + "m_Value", &r.m_Peak[k].m_Value);
        // Date and time are character fields of fixed width, so the width goes along as a bound
        // for reading and writing them.
        m.Text(entry + "m_Date", r.m_Peak[k].m_Date, CPeakEntry::kDateSize);
        m.Text(entry + "m_Time", r.m_Peak[k].m_Time, CPeakEntry::kTimeSize);
    }
}

void BindWorstCases(const char* name, CPQMWorstCase* rows, CRecordMembers& m)
{
    // rows is a bare pointer and has lost its length; both arrays passed in must hold
    // kDurationClasses entries.
    for (int k = 0; k < CPQMMonitorValues::kDurationClasses; ++k)
    {
        CPQMWorstCase& w = rows[k];
        // The caller passes the array's name because the pointer does not carry it. For m_SagWorst
        // and k = 1 the prefix is m_SagWorst[1]., and the duration goes by
        // m_SagWorst[1].m_Duration.
        const std::string row = std::string(name).append("[").append(std::to_string(k)).append("].");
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
    RECORD_MEMBER(r, m_RelayType);
    RECORD_MEMBER(r, m_Firmware);
    RECORD_MEMBER(r, m_ResetDate);
    RECORD_MEMBER(r, m_ResetTime);
    RECORD_MEMBER(r, m_SwellCount);
    // The text and the array must name the same member: a swap with the sag call below would
    // compile and show swells as sags.
    BindWorstCases("m_SwellWorst", r.m_SwellWorst, m);
    RECORD_MEMBER(r, m_SagCount);
    BindWorstCases("m_SagWorst", r.m_SagWorst, m);
    RECORD_MEMBER(r, m_InterruptionMomentary);
    RECORD_MEMBER(r, m_InterruptionSustained);
    RECORD_MEMBER(r, m_InterruptionTemporary);
    RECORD_MEMBER(r, m_OvervoltageCount);
    RECORD_MEMBER(r, m_UndervoltageCount);
    RECORD_MEMBER(r, m_HarmonicEventCount1);
    RECORD_MEMBER(r, m_HarmonicEventCount2);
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
