#include "PowerQualityCalls.h"

#include "MemberPrinter.h"
#include "RecordCall.h"

#include "quorel/link/PqmSettings.h"

namespace
{
// The members the relay data set moves, by name.
struct CPqmMember
{
    const char* m_pszName;
    int32_t CPqmSettings::*m_pValue;
};
constexpr CPqmMember kPqmMembers[] = {
    {"m_UnitsEnabled", &CPqmSettings::m_UnitsEnabled},
    {"m_SagInstVoltage", &CPqmSettings::m_SagInstVoltage},
    {"m_SagInstTimeMax", &CPqmSettings::m_SagInstTimeMax},
    {"m_SagMomVoltage", &CPqmSettings::m_SagMomVoltage},
    {"m_SagMomTimeMax", &CPqmSettings::m_SagMomTimeMax},
    {"m_SagTempVoltage", &CPqmSettings::m_SagTempVoltage},
    {"m_SagTempTimeMax", &CPqmSettings::m_SagTempTimeMax},
    {"m_SwellInstVoltage", &CPqmSettings::m_SwellInstVoltage},
    {"m_SwellInstTimeMax", &CPqmSettings::m_SwellInstTimeMax},
    {"m_SwellMomVoltage", &CPqmSettings::m_SwellMomVoltage},
    {"m_SwellMomTimeMax", &CPqmSettings::m_SwellMomTimeMax},
    {"m_SwellTempVoltage", &CPqmSettings::m_SwellTempVoltage},
    {"m_SwellTempTimeMax", &CPqmSettings::m_SwellTempTimeMax},
    {"m_InterruptionVoltage", &CPqmSettings::m_InterruptionVoltage},
    {"m_InterruptionMomTimeMax", &CPqmSettings::m_InterruptionMomTimeMax},
    {"m_InterruptionTempTimeMax", &CPqmSettings::m_InterruptionTempTimeMax},
    {"m_InterruptionSustTimeMax", &CPqmSettings::m_InterruptionSustTimeMax},
    {"m_UnderVoltageThreshold", &CPqmSettings::m_UnderVoltageThreshold},
    {"m_UnderVoltageTimeMax", &CPqmSettings::m_UnderVoltageTimeMax},
    {"m_OverVoltageThreshold", &CPqmSettings::m_OverVoltageThreshold},
    {"m_OverVoltageTimeMax", &CPqmSettings::m_OverVoltageTimeMax},
    {"m_CurrentTDDThreshold", &CPqmSettings::m_CurrentTDDThreshold},
    {"m_InitialPeakCurrent", &CPqmSettings::m_InitialPeakCurrent},
    {"m_PeakUpdateMode", &CPqmSettings::m_PeakUpdateMode},
    {"m_VoltageTHDThreshold", &CPqmSettings::m_VoltageTHDThreshold},
    {"m_THDWindowType", &CPqmSettings::m_THDWindowType},
    {"m_DemandInterval", &CPqmSettings::m_DemandInterval},
};

void PrintPqm(const CPqmSettings& r, CMemberPrinter& out)
{
    for (const CPqmMember& member : kPqmMembers)
        out.Print(member.m_pszName, int64_t(r.*member.m_pValue));
}
} // namespace

int CallGetPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return ReadWithRecord<CPqmSettings>(
        address, options, out, error, [](CMemberValues&, CPqmSettings&) {}, PrintPqm);
}

int CallSendPqmSettings(void* address, const CCallOptions& options, CMemberPrinter&, std::string& error)
{
    // The defaults for every setting the command line does not name.
    const auto take = [](CMemberValues& values, CPqmSettings& r)
    {
        r.Initialize();
        for (const CPqmMember& member : kPqmMembers)
            values.Take(member.m_pszName, r.*member.m_pValue);
    };
    return WriteWithRecord<CPqmSettings>(address, options, error, &CPqmSettings::m_Password, take);
}
