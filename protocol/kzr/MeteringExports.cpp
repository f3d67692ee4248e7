#include "MeteringExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/MeteringTransfers.h"

#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"

#include <cstring>

namespace
{
// Each copy lists the members a data set moves once, for both directions: the record's values go to the
// transfer's and, after the transfer, come back, so that what a failed step did not reach stays as it was.

// A fixed text field, copied whole: both sides have the same size.
template <size_t N> void CopyText(const char (&f)[N], char (&t)[N])
{
    std::memcpy(t, f, N);
}

template <class TFrom, class TTo> void CopyDateTime(const TFrom& f, TTo& t)
{
    CopyText(f.m_Date, t.m_Date);
    CopyText(f.m_Time, t.m_Time);
}

// The real and reactive powers per phase and of the three phases, which the load and demand values both carry.
template <class TFrom, class TTo> void CopyPowers(const TFrom& f, TTo& t)
{
    t.m_kWA = f.m_kWA;
    t.m_kWB = f.m_kWB;
    t.m_kWC = f.m_kWC;
    t.m_kW3P = f.m_kW3P;
    t.m_kVARA = f.m_kVARA;
    t.m_kVARB = f.m_kVARB;
    t.m_kVARC = f.m_kVARC;
    t.m_kVAR3P = f.m_kVAR3P;
}

constexpr auto kCopyLoadMembers = [](const auto& f, auto& t)
{
    t.m_RelayType = f.m_RelayType;
    t.m_Firmware = f.m_Firmware;
    t.m_Flags = f.m_Flags;
    t.m_IA = f.m_IA;
    t.m_IAAngle = f.m_IAAngle;
    t.m_IB = f.m_IB;
    t.m_IBAngle = f.m_IBAngle;
    t.m_IC = f.m_IC;
    t.m_ICAngle = f.m_ICAngle;
    t.m_IN = f.m_IN;
    t.m_INAngle = f.m_INAngle;
    t.m_kVAN = f.m_kVAN;
    t.m_kVANAngle = f.m_kVANAngle;
    t.m_kVBN = f.m_kVBN;
    t.m_kVBNAngle = f.m_kVBNAngle;
    t.m_kVCN = f.m_kVCN;
    t.m_kVCNAngle = f.m_kVCNAngle;
    CopyPowers(f, t);
    t.m_kWHrA = f.m_kWHrA;
    t.m_kWHrB = f.m_kWHrB;
    t.m_kWHrC = f.m_kWHrC;
    t.m_kWHr3P = f.m_kWHr3P;
    t.m_kVARHrA = f.m_kVARHrA;
    t.m_kVARHrB = f.m_kVARHrB;
    t.m_kVARHrC = f.m_kVARHrC;
    t.m_kVARHr3P = f.m_kVARHr3P;
    t.m_I0 = f.m_I0;
    t.m_I0Angle = f.m_I0Angle;
    t.m_I1 = f.m_I1;
    t.m_I1Angle = f.m_I1Angle;
    t.m_I2 = f.m_I2;
    t.m_I2Angle = f.m_I2Angle;
    t.m_3kV0 = f.m_3kV0;
    t.m_3kV0Angle = f.m_3kV0Angle;
    t.m_kV1 = f.m_kV1;
    t.m_kV1Angle = f.m_kV1Angle;
    t.m_kV2 = f.m_kV2;
    t.m_kV2Angle = f.m_kV2Angle;
    t.m_Frequency = f.m_Frequency;
    t.m_PowerFactor = f.m_PowerFactor;
    t.m_Leading = f.m_Leading;
    t.m_SEAmps = f.m_SEAmps;
    t.m_SEAngle = f.m_SEAngle;
    t.m_kVAux = f.m_kVAux;
    t.m_kVAuxAngle = f.m_kVAuxAngle;
    t.m_VTConnection = f.m_VTConnection;
};

constexpr auto kCopyDemandMembers = [](const auto& f, auto& t)
{
    t.m_Flags = f.m_Flags;
    t.m_IA = f.m_IA;
    t.m_IB = f.m_IB;
    t.m_IC = f.m_IC;
    t.m_IN = f.m_IN;
    CopyPowers(f, t);
};

constexpr auto kCopyPeakMembers = [](const auto& f, auto& t)
{
    static_assert(sizeof f.m_Peak / sizeof f.m_Peak[0] == sizeof t.m_Peak / sizeof t.m_Peak[0]);
    t.m_Maximum = f.m_Maximum;
    t.m_Flags = f.m_Flags;
    for (size_t k = 0; k < std::size(f.m_Peak); ++k)
    {
        t.m_Peak[k].m_Value = f.m_Peak[k].m_Value;
        CopyDateTime(f.m_Peak[k], t.m_Peak[k]);
    }
};

template <class TFrom, class TTo> void CopyWorstCase(const TFrom& f, TTo& t)
{
    CopyDateTime(f, t);
    t.m_Duration = f.m_Duration;
    t.m_EventClass = f.m_EventClass;
    t.m_OperType = f.m_OperType;
    t.m_PreEvCurrent = f.m_PreEvCurrent;
    t.m_PreEvQuant = f.m_PreEvQuant;
    t.m_PostEvQuant = f.m_PostEvQuant;
}

constexpr auto kCopyPqmMembers = [](const auto& f, auto& t)
{
    CopyText(f.m_ResetDate, t.m_ResetDate);
    CopyText(f.m_ResetTime, t.m_ResetTime);
    t.m_StampYear = f.m_StampYear;
    t.m_StampMonth = f.m_StampMonth;
    t.m_StampDay = f.m_StampDay;
    t.m_StampHour = f.m_StampHour;
    t.m_StampMinute = f.m_StampMinute;
    t.m_StampSecond = f.m_StampSecond;
    for (size_t k = 0; k < std::size(f.m_SwellCount); ++k)
    {
        t.m_SwellCount[k] = f.m_SwellCount[k];
        CopyWorstCase(f.m_SwellWorst[k], t.m_SwellWorst[k]);
        t.m_SagCount[k] = f.m_SagCount[k];
        CopyWorstCase(f.m_SagWorst[k], t.m_SagWorst[k]);
    }
    t.m_InterruptionMomentary = f.m_InterruptionMomentary;
    t.m_InterruptionSustained = f.m_InterruptionSustained;
    t.m_InterruptionTemporary = f.m_InterruptionTemporary;
    t.m_OvervoltageCount = f.m_OvervoltageCount;
    t.m_UndervoltageCount = f.m_UndervoltageCount;
    t.m_HarmonicEventCount1 = f.m_HarmonicEventCount1;
    t.m_HarmonicEventCount2 = f.m_HarmonicEventCount2;
};

// Runs a read over the transfer's values TValues of record: copied in, read, copied back. With keepOnFailure
// the record takes whatever the steps before a failure stored; otherwise a failure leaves it as it was.
template <class TValues, class TRecord, class TCopy, class TRead>
int ReadInto(TRecord* record, TCopy copy, TRead read, bool keepOnFailure)
{
    return OnLink(record,
                  [&](CMessObj& link, TRecord& r)
                  {
                      TValues values;
                      copy(r, values);
                      const CTransferResult result = read(link, values);
                      if (result.Succeeded() || keepOnFailure)
                          copy(values, r);
                      return result;
                  });
}
} // namespace

int GetLoadMeterVals(CMeteringLoad* record)
{
    return ReadInto<CLoadMeterValues>(record, kCopyLoadMembers, ReadLoadMetering, true);
}

int GetLoadMeterCurrs(CMeteringLoad* record)
{
    return ReadInto<CLoadMeterValues>(record, kCopyLoadMembers, ReadLoadCurrents, false);
}

int GetDemandVals(CMeteringDemand* record)
{
    return ReadInto<CDemandValues>(record, kCopyDemandMembers, ReadDemandMetering, false);
}

int GetPeakVals(CPeakData* record)
{
    return ReadInto<CPeakValues>(record, kCopyPeakMembers, ReadPeakDemand, false);
}

int GetMonitorPQMVals(CPQMMonitorValues* record)
{
    return ReadInto<CPqmMonitorReadings>(record, kCopyPqmMembers, ReadPqmMonitor, true);
}
