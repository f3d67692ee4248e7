/*
 * Binds the power-quality settings record to its member names and hands it to CallWithRecord,
 * which sets the members from the arguments, calls the export and prints them. Because printing
 * follows the call and reads the same record object, one function shows both what a read filled in
 * and what a write was given.
 */
#include "PowerQualityCalls.h"

#include "RecordCall.h"

#include "quorel/records/PqmSettings.h"

namespace
{
// The members the relay data set moves.
void BindPqmSettings(CPqmSettings& r, CRecordMembers& m)
{
    // The order of these rows is the order of printing. RECORD_MEMBER expands to a call on m, so
    // the table parameter has to keep that name.
    RECORD_MEMBER(r, m_UnitsEnabled);
    RECORD_MEMBER(r, m_SagInstVoltage);
    RECORD_MEMBER(r, m_SagInstTimeMax);
    RECORD_MEMBER(r, m_SagMomVoltage);
    RECORD_MEMBER(r, m_SagMomTimeMax);
    RECORD_MEMBER(r, m_SagTempVoltage);
    RECORD_MEMBER(r, m_SagTempTimeMax);
    RECORD_MEMBER(r, m_SwellInstVoltage);
    RECORD_MEMBER(r, m_SwellInstTimeMax);
    RECORD_MEMBER(r, m_SwellMomVoltage);
    RECORD_MEMBER(r, m_SwellMomTimeMax);
    RECORD_MEMBER(r, m_SwellTempVoltage);
    RECORD_MEMBER(r, m_SwellTempTimeMax);
    RECORD_MEMBER(r, m_InterruptionVoltage);
    RECORD_MEMBER(r, m_InterruptionMomTimeMax);
    RECORD_MEMBER(r, m_InterruptionTempTimeMax);
    RECORD_MEMBER(r, m_InterruptionSustTimeMax);
    RECORD_MEMBER(r, m_UnderVoltageThreshold);
    RECORD_MEMBER(r, m_UnderVoltageTimeMax);
    RECORD_MEMBER(r, m_OverVoltageThreshold);
    RECORD_MEMBER(r, m_OverVoltageTimeMax);
    RECORD_MEMBER(r, m_CurrentTDDThreshold);
    RECORD_MEMBER(r, m_InitialPeakCurrent);
    RECORD_MEMBER(r, m_PeakUpdateMode);
    RECORD_MEMBER(r, m_VoltageTHDThreshold);
    RECORD_MEMBER(r, m_THDWindowType);
    RECORD_MEMBER(r, m_DemandInterval);
}
} // namespace

int CallPqmSettings(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    return CallWithRecord<CPqmSettings, BindPqmSettings>(address, options, out, error);
}
