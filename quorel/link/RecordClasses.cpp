/*
 * Finds the runtime class of a record by its class name, scanning a constant table of descriptor
 * addresses. The descriptors belong to the record classes; the table only points to them, so the
 * caller must not free the result.
 */
#include "RecordClasses.h"

#include "Alarm.h"
#include "BftData.h"
#include "CommPortInfo.h"
#include "Communication.h"
#include "Counter.h"
#include "DNPParameters.h"
#include "DateTime.h"
#include "EnergizeOutputContacts.h"
#include "FbNames.h"
#include "GlobRegMapping.h"
#include "InNames.h"
#include "InputContacts.h"
#include "IoStatuses.h"
#include "MasterTrip.h"
#include "MeteringDemand.h"
#include "MeteringLoad.h"
#include "OutNames.h"
#include "PeakData.h"
#include "PointMapData.h"
#include "PqmSettings.h"
#include "TerminalRecord.h"
#include "UnitInfo.h"
#include "UserDisplayMsgs.h"
#include "UserReg.h"

namespace
{
// A record class without a row cannot be found by name, even if it is compiled in. The order
// matters only if two descriptors carried the same name, when the earlier one would win.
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
    &CTerminalRecord::classCTerminalRecord,
    &CUnitInfo::classCUnitInfo,
    &CUserDisplayMsgs::classCUserDisplayMsgs,
    &CUserReg::classCUserReg,
};
} // namespace

const CRuntimeClass* FindRecordClass(std::string_view className)
{
    // Compares the whole name with case, so a shortened or differently cased name does not match.
    for (const CRuntimeClass* runtimeClass : kRecordClasses)
        if (className == runtimeClass->m_lpszClassName)
            return runtimeClass;
    // An unknown or empty name gives null, which the caller must test for.
    return nullptr;
}
