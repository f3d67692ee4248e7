/*
 * Maps class names to the run-time descriptors of the record types. One constant table serves both
 * functions: RecordClassList exposes it whole, and FindRecordClass scans it for a name, so that a
 * caller can go on to make an object from the descriptor it gets. A class can be found by name
 * here only when it has an entry in that table.
 */
#include "RecordClasses.h"

#include "Alarm.h"
#include "BftData.h"
#include "CommPortInfo.h"
#include "Communication.h"
#include "Config.h"
#include "Counter.h"
#include "CurveData.h"
#include "DNPParameters.h"
#include "DateTime.h"
#include "DfrWaveCapture.h"
#include "EnergizeOutputContacts.h"
#include "FaultRecord.h"
#include "FaultRecordLong.h"
#include "FbNames.h"
#include "Fli.h"
#include "GlobRegMapping.h"
#include "InNames.h"
#include "InputContacts.h"
#include "IoStatuses.h"
#include "IrigTime.h"
#include "LoadProfile.h"
#include "MasterTrip.h"
#include "MeteringDemand.h"
#include "MeteringLoad.h"
#include "OperationRecord.h"
#include "OperationRecordLong.h"
#include "OutNames.h"
#include "PQMRecordFile.h"
#include "PeakData.h"
#include "PgmInputs.h"
#include "PgmLogIO.h"
#include "PgmLogInput.h"
#include "PgmOutputs.h"
#include "PgmPhysicalIO.h"
#include "PointMapData.h"
#include "PqmSettings.h"
#include "Settings.h"
#include "Settings_Old.h"
#include "TerminalRecord.h"
#include "TimeDelays.h"
#include "UCACommunication.h"
#include "UnitInfo.h"
#include "UnreportedRecords.h"
#include "UserDisplayMsgs.h"
#include "UserLogicalIO.h"
#include "UserReg.h"
#include "WaveCapture.h"
#include "WcapDataRecd.h"

namespace
{
// A new record class needs its header included above and its descriptor added here. Entries must
// not be null and must carry a name, because the search reads m_lpszClassName without a test.
// Names must differ, because the first match wins.
const CRuntimeClass* const kRecordClasses[] = {
    &CAlarm::classCAlarm,
    &CBftData::classCBftData,
    &CCommPortInfo::classCCommPortInfo,
    &CCommunication::classCCommunication,
    &CCounter::classCCounter,
    &CDNPParameters::classCDNPParameters,
    &CDateTime::classCDateTime,
    &CEnergizeOutputContacts::classCEnergizeOutputContacts,
    &CFbNames::classCFbNames,
    &CGlobRegMapping::classCGlobRegMapping,
    &CInNames::classCInNames,
    &CInputContacts::classCInputContacts,
    &CIoStatuses::classCIoStatuses,
    &CMasterTrip::classCMasterTrip,
    &CMeteringDemand::classCMeteringDemand,
    &CMeteringLoad::classCMeteringLoad,
    &COutNames::classCOutNames,
    &CPeakData::classCPeakData,
    &CPointMapData::classCPointMapData,
    &CPqmSettings::classCPqmSettings,
    &CSettings::classCSettings,
    &CSettings_Old::classCSettings_Old,
    &CTerminalRecord::classCTerminalRecord,
    &CUnitInfo::classCUnitInfo,
    &CUserDisplayMsgs::classCUserDisplayMsgs,
    &CUserReg::classCUserReg,
    &CConfig::classCConfig,
    &CUCACommunication::classCUCACommunication,
    &CPgmInputs::classCPgmInputs,
    &CPgmOutputs::classCPgmOutputs,
    &CFli::classCFli,
    &CPgmPhysicalIO::classCPgmPhysicalIO,
    &CPgmLogInput::classCPgmLogInput,
    &CPgmLogIO::classCPgmLogIO,
    &CUserLogicalIO::classCUserLogicalIO,
    &CTimeDelays::classCTimeDelays,
    &CIrigTime::classCIrigTime,
    &CUnreportedRecords::classCUnreportedRecords,
    &COperationRecordLong::classCOperationRecordLong,
    &COperationRecord::classCOperationRecord,
    &CFaultRecordLong::classCFaultRecordLong,
    &CFaultRecord::classCFaultRecord,
    &CPQMRecordFile::classCPQMRecordFile,
    &CLoadProfile::classCLoadProfile,
    &CCurveData::classCCurveData,
    &CWaveCapture::classCWaveCapture,
    &CWcapDataRecd::classCWcapDataRecd,
    &CDfrWaveCapture::classCDfrWaveCapture,
};
} // namespace

// The span views the static table itself, so it stays valid for the life of the program and keeps
// the table's order.
std::span<const CRuntimeClass* const> RecordClassList()
{
    return kRecordClasses;
}

const CRuntimeClass* FindRecordClass(std::string_view className)
{
    // Compares characters, not pointers, so className may be part of a longer buffer. Case counts,
    // and a mere prefix of a class name does not match.
    for (const CRuntimeClass* runtimeClass : kRecordClasses)
        if (className == runtimeClass->m_lpszClassName)
            return runtimeClass;
    // An unknown or empty name ends here; callers must test the result before using it.
    return nullptr;
}
