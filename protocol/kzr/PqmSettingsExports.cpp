/*
 * Transfers the power-quality settings through a plain values type instead of the record itself. A
 * read fills the values and copies them to the record only on success, while a write copies the
 * record into the values first and sends those. One template does both copies, which keeps the two
 * directions in step.
 */
#include "PqmSettingsExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/PqmSettingsTransfers.h"

#include "quorel/records/PqmSettings.h"

namespace
{
// The members the block moves, from the record to the transfer's values or back.
template <class TFrom, class TTo> void CopyPqmSettings(const TFrom& f, TTo& t)
{
    // A setting missing from this list would go unnoticed: a read would not deliver it, and a
    // write would send whatever the fresh values object holds. New members of the block must
    // therefore be added here too.
    t.m_UnitsEnabled = f.m_UnitsEnabled;
    t.m_SagInstVoltage = f.m_SagInstVoltage;
    t.m_SagInstTimeMax = f.m_SagInstTimeMax;
    t.m_SagMomVoltage = f.m_SagMomVoltage;
    t.m_SagMomTimeMax = f.m_SagMomTimeMax;
    t.m_SagTempVoltage = f.m_SagTempVoltage;
    t.m_SagTempTimeMax = f.m_SagTempTimeMax;
    t.m_SwellInstVoltage = f.m_SwellInstVoltage;
    t.m_SwellInstTimeMax = f.m_SwellInstTimeMax;
    t.m_SwellMomVoltage = f.m_SwellMomVoltage;
    t.m_SwellMomTimeMax = f.m_SwellMomTimeMax;
    t.m_SwellTempVoltage = f.m_SwellTempVoltage;
    t.m_SwellTempTimeMax = f.m_SwellTempTimeMax;
    t.m_InterruptionVoltage = f.m_InterruptionVoltage;
    t.m_InterruptionMomTimeMax = f.m_InterruptionMomTimeMax;
    t.m_InterruptionTempTimeMax = f.m_InterruptionTempTimeMax;
    t.m_InterruptionSustTimeMax = f.m_InterruptionSustTimeMax;
    t.m_UnderVoltageThreshold = f.m_UnderVoltageThreshold;
    t.m_UnderVoltageTimeMax = f.m_UnderVoltageTimeMax;
    t.m_OverVoltageThreshold = f.m_OverVoltageThreshold;
    t.m_OverVoltageTimeMax = f.m_OverVoltageTimeMax;
    t.m_CurrentTDDThreshold = f.m_CurrentTDDThreshold;
    t.m_InitialPeakCurrent = f.m_InitialPeakCurrent;
    t.m_PeakUpdateMode = f.m_PeakUpdateMode;
    t.m_VoltageTHDThreshold = f.m_VoltageTHDThreshold;
    t.m_THDWindowType = f.m_THDWindowType;
    t.m_DemandInterval = f.m_DemandInterval;
}
} // namespace

int GetPQMSettings(CPqmSettings* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPqmSettings& r)
                  {
                      CPqmSettingsValues values;
                      const CTransferResult result = ReadPqmSettings(link, values);
                      // On failure the values are dropped, so the record never receives a partly
                      // read block.
                      if (result.Succeeded())
                          CopyPqmSettings(values, r);
                      return result;
                  });
}

int SendPQMSettings(CPqmSettings* record)
{
    return OnLink(record,
                  [](CMessObj& link, CPqmSettings& r)
                  {
                      CPqmSettingsValues values;
                      CopyPqmSettings(r, values);
                      // The password goes separately because it belongs to the commit and not to
                      // the block of settings.
                      return WritePqmSettings(link, r.m_Password, values);
                  });
}
