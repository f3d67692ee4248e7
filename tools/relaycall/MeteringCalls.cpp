#include "MeteringCalls.h"

#include "MemberPrinter.h"
#include "RecordCall.h"

#include "quorel/link/MeteringDemand.h"
#include "quorel/link/MeteringLoad.h"
#include "quorel/link/PQMMonitorValues.h"
#include "quorel/link/PeakData.h"

#include <string>

namespace
{
// A member printed by name: an integer or a float.
template <class TRecord> struct CNumberMember
{
    const char* m_pszName;
    int32_t TRecord::*m_pInt;
    float TRecord::*m_pFloat;
};
template <class TRecord, size_t N>
void PrintMembers(const TRecord& r, const CNumberMember<TRecord> (&members)[N], CMemberPrinter& out)
{
    for (const CNumberMember<TRecord>& member : members)
    {
        if (member.m_pInt)
            out.Print(member.m_pszName, int64_t(r.*member.m_pInt));
        else
            out.Print(member.m_pszName, double(r.*member.m_pFloat));
    }
}

using L = CMeteringLoad;
constexpr CNumberMember<L> kLoadMembers[] = {
    {"m_RelayType", &L::m_RelayType, nullptr},
    {"m_Firmware", nullptr, &L::m_Firmware},
    {"m_Flags", &L::m_Flags, nullptr},
    {"m_IA", &L::m_IA, nullptr},
    {"m_IAAngle", &L::m_IAAngle, nullptr},
    {"m_IB", &L::m_IB, nullptr},
    {"m_IBAngle", &L::m_IBAngle, nullptr},
    {"m_IC", &L::m_IC, nullptr},
    {"m_ICAngle", &L::m_ICAngle, nullptr},
    {"m_IN", &L::m_IN, nullptr},
    {"m_INAngle", &L::m_INAngle, nullptr},
    {"m_kVAN", nullptr, &L::m_kVAN},
    {"m_kVANAngle", &L::m_kVANAngle, nullptr},
    {"m_kVBN", nullptr, &L::m_kVBN},
    {"m_kVBNAngle", &L::m_kVBNAngle, nullptr},
    {"m_kVCN", nullptr, &L::m_kVCN},
    {"m_kVCNAngle", &L::m_kVCNAngle, nullptr},
    {"m_kWA", &L::m_kWA, nullptr},
    {"m_kWB", &L::m_kWB, nullptr},
    {"m_kWC", &L::m_kWC, nullptr},
    {"m_kW3P", &L::m_kW3P, nullptr},
    {"m_kVARA", &L::m_kVARA, nullptr},
    {"m_kVARB", &L::m_kVARB, nullptr},
    {"m_kVARC", &L::m_kVARC, nullptr},
    {"m_kVAR3P", &L::m_kVAR3P, nullptr},
    {"m_kWHrA", &L::m_kWHrA, nullptr},
    {"m_kWHrB", &L::m_kWHrB, nullptr},
    {"m_kWHrC", &L::m_kWHrC, nullptr},
    {"m_kWHr3P", &L::m_kWHr3P, nullptr},
    {"m_kVARHrA", &L::m_kVARHrA, nullptr},
    {"m_kVARHrB", &L::m_kVARHrB, nullptr},
    {"m_kVARHrC", &L::m_kVARHrC, nullptr},
    {"m_kVARHr3P", &L::m_kVARHr3P, nullptr},
    {"m_I0", &L::m_I0, nullptr},
    {"m_I0Angle", &L::m_I0Angle, nullptr},
    {"m_I1", &L::m_I1, nullptr},
    {"m_I1Angle", &L::m_I1Angle, nullptr},
    {"m_I2", &L::m_I2, nullptr},
    {"m_I2Angle", &L::m_I2Angle, nullptr},
    {"m_3kV0", nullptr, &L::m_3kV0},
    {"m_3kV0Angle", &L::m_3kV0Angle, nullptr},
    {"m_kV1", nullptr, &L::m_kV1},
    {"m_kV1Angle", &L::m_kV1Angle, nullptr},
    {"m_kV2", nullptr, &L::m_kV2},
    {"m_kV2Angle", &L::m_kV2Angle, nullptr},
    {"m_Frequency", nullptr, &L::m_Frequency},
    {"m_PowerFactor", nullptr, &L::m_PowerFactor},
    {"m_Leading", &L::m_Leading, nullptr},
    {"m_SEAmps", nullptr, &L::m_SEAmps},
    {"m_SEAngle", &L::m_SEAngle, nullptr},
    {"m_kVAux", nullptr, &L::m_kVAux},
    {"m_kVAuxAngle", &L::m_kVAuxAngle, nullptr},
    {"m_VTConnection", &L::m_VTConnection, nullptr},
};

using D = CMeteringDemand;
constexpr CNumberMember<D> kDemandMembers[] = {
    {"m_Flags", &D::m_Flags, nullptr},   {"m_IA", &D::m_IA, nullptr},       {"m_IB", &D::m_IB, nullptr},
    {"m_IC", &D::m_IC, nullptr},         {"m_IN", &D::m_IN, nullptr},       {"m_kWA", &D::m_kWA, nullptr},
    {"m_kWB", &D::m_kWB, nullptr},       {"m_kWC", &D::m_kWC, nullptr},     {"m_kW3P", &D::m_kW3P, nullptr},
    {"m_kVARA", &D::m_kVARA, nullptr},   {"m_kVARB", &D::m_kVARB, nullptr}, {"m_kVARC", &D::m_kVARC, nullptr},
    {"m_kVAR3P", &D::m_kVAR3P, nullptr},
};

void TakeLoadInputs(CMemberValues& values, CMeteringLoad& r)
{
    values.Take("m_RelayType", r.m_RelayType);
    values.Take("m_Firmware", r.m_Firmware);
    values.Take("m_VTConnection", r.m_VTConnection);
}

void PrintLoad(const CMeteringLoad& r, CMemberPrinter& out)
{
    PrintMembers(r, kLoadMembers, out);
}

void PrintDemand(const CMeteringDemand& r, CMemberPrinter& out)
{
    PrintMembers(r, kDemandMembers, out);
}

void PrintPeaks(const CPeakData& r, CMemberPrinter& out)
{
    out.Print("m_Maximum", int64_t(r.m_Maximum));
    out.Print("m_Flags", int64_t(r.m_Flags));
    for (int k = 0; k < CPeakData::kPeaks; ++k)
    {
        const std::string entry = "m_Peak[" + std::to_string(k) + "].";
        out.Print(entry + "m_Value", int64_t(r.m_Peak[k].m_Value));
        out.PrintText(entry + "m_Date", r.m_Peak[k].m_Date, sizeof r.m_Peak[k].m_Date);
        out.PrintText(entry + "m_Time", r.m_Peak[k].m_Time, sizeof r.m_Peak[k].m_Time);
    }
}

void PrintWorstCases(const char* name, const CPQMWorstCase (&rows)[CPQMMonitorValues::kDurationClasses],
                     CMemberPrinter& out)
{
    for (int k = 0; k < CPQMMonitorValues::kDurationClasses; ++k)
    {
        const CPQMWorstCase& w = rows[k];
        const std::string row = std::string(name) + "[" + std::to_string(k) + "].";
        out.PrintText(row + "m_Date", w.m_Date, sizeof w.m_Date);
        out.PrintText(row + "m_Time", w.m_Time, sizeof w.m_Time);
        out.Print(row + "m_Duration", int64_t(w.m_Duration));
        out.Print(row + "m_EventClass", int64_t(w.m_EventClass));
        out.Print(row + "m_OperType", int64_t(w.m_OperType));
        out.Print(row + "m_PreEvCurrent", int64_t(w.m_PreEvCurrent));
        out.Print(row + "m_PreEvQuant", int64_t(w.m_PreEvQuant));
        out.Print(row + "m_PostEvQuant", int64_t(w.m_PostEvQuant));
    }
}

void PrintPqmMonitor(const CPQMMonitorValues& r, CMemberPrinter& out)
{
    out.PrintText("m_ResetDate", r.m_ResetDate, sizeof r.m_ResetDate);
    out.PrintText("m_ResetTime", r.m_ResetTime, sizeof r.m_ResetTime);
    for (int k = 0; k < CPQMMonitorValues::kDurationClasses; ++k)
        out.PrintElement("m_SwellCount", size_t(k), r.m_SwellCount[k]);
    PrintWorstCases("m_SwellWorst", r.m_SwellWorst, out);
    for (int k = 0; k < CPQMMonitorValues::kDurationClasses; ++k)
        out.PrintElement("m_SagCount", size_t(k), r.m_SagCount[k]);
    PrintWorstCases("m_SagWorst", r.m_SagWorst, out);
    out.Print("m_InterruptionMomentary", int64_t(r.m_InterruptionMomentary));
    out.Print("m_InterruptionSustained", int64_t(r.m_InterruptionSustained));
    out.Print("m_InterruptionTemporary", int64_t(r.m_InterruptionTemporary));
    out.Print("m_OvervoltageCount", int64_t(r.m_OvervoltageCount));
    out.Print("m_UndervoltageCount", int64_t(r.m_UndervoltageCount));
    out.Print("m_HarmonicEventCount1", int64_t(r.m_HarmonicEventCount1));
    out.Print("m_HarmonicEventCount2", int64_t(r.m_HarmonicEventCount2));
}
} // namespace

int CallGetLoadMeterVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CMeteringLoad>(address, options, out, error, TakeLoadInputs, PrintLoad);
}

int CallGetLoadMeterCurrs(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CMeteringLoad>(
        address, options, out, error, [](CMemberValues&, CMeteringLoad&) {}, PrintLoad);
}

int CallGetDemandVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CMeteringDemand>(
        address, options, out, error, [](CMemberValues&, CMeteringDemand&) {}, PrintDemand);
}

int CallGetPeakVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    // The maximum values unless the command line asks for the minimum ones.
    const auto take = [](CMemberValues& values, CPeakData& r)
    {
        r.m_Maximum = 1;
        values.Take("m_Maximum", r.m_Maximum);
    };
    return ReadWithRecord<CPeakData>(address, options, out, error, take, PrintPeaks);
}

int CallGetMonitorPQMVals(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CPQMMonitorValues>(
        address, options, out, error, [](CMemberValues&, CPQMMonitorValues&) {}, PrintPqmMonitor);
}
