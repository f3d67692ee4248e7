/*
 * Gathers the plug-in's record classes in one table and finds a class by its name. FindRecordClass
 * searches the table first and passes a name it doesn't hold to the global function of the same
 * name, while VyrRecordClassList hands out the same table. A class left out of the table is absent
 * from that list and can be found only if the global lookup knows it.
 */
#include "VyrRecordClasses.h"

#include "DiffRecord.h"
#include "FaultRecord3.h"
#include "LoadProfile.h"
#include "RestraintRecord.h"
#include "UserLogicalIO.h"
#include "VyrAlarm.h"
#include "VyrConfig.h"
#include "VyrCounter.h"
#include "VyrEnergizeOutputContacts.h"
#include "VyrFaultRecord.h"
#include "VyrFileDoc.h"
#include "VyrFileVersion.h"
#include "VyrFli.h"
#include "VyrInNames.h"
#include "VyrInputContacts.h"
#include "VyrMeteringDemand.h"
#include "VyrMeteringDiff.h"
#include "VyrMeteringDiff3.h"
#include "VyrMeteringLoad.h"
#include "VyrMeteringLoad3.h"
#include "VyrOperationRecord.h"
#include "VyrOutNames.h"
#include "VyrPeakData.h"
#include "VyrPgmInputs.h"
#include "VyrPgmLogIO.h"
#include "VyrPgmLogInput.h"
#include "VyrPgmOutputs.h"
#include "VyrPgmPhysicalIO.h"
#include "VyrSettings.h"
#include "VyrWaveCapture.h"
#include "VyrWcapDataRecd.h"

#include "quorel/records/RecordClasses.h"

namespace vyr
{
namespace
{
// Holds only the addresses of the classes' static descriptors; a new record class needs its header
// included above and an entry here.
const CRuntimeClass* const kRecordClasses[] = {
    &CDiffRecord::classCDiffRecord,
    &CFaultRecord3::classCFaultRecord3,
    &CLoadProfile::classCLoadProfile,
    &CRestraintRecord::classCRestraintRecord,
    &CUserLogicalIO::classCUserLogicalIO,
    &CVyrAlarm::classCVyrAlarm,
    &CVyrConfig::classCVyrConfig,
    &CVyrCounter::classCVyrCounter,
    &CVyrEnergizeOutputContacts::classCVyrEnergizeOutputContacts,
    &CVyrFaultRecord::classCVyrFaultRecord,
    &CVyrFileDoc::classCVyrFileDoc,
    &CVyrFileVersion::classCVyrFileVersion,
    &CVyrFli::classCVyrFli,
    &CVyrInNames::classCVyrInNames,
    &CVyrInputContacts::classCVyrInputContacts,
    &CVyrMeteringDemand::classCVyrMeteringDemand,
    &CVyrMeteringDiff::classCVyrMeteringDiff,
    &CVyrMeteringDiff3::classCVyrMeteringDiff3,
    &CVyrMeteringLoad::classCVyrMeteringLoad,
    &CVyrMeteringLoad3::classCVyrMeteringLoad3,
    &CVyrOperationRecord::classCVyrOperationRecord,
    &CVyrOutNames::classCVyrOutNames,
    &CVyrPeakData::classCVyrPeakData,
    &CVyrPgmInputs::classCVyrPgmInputs,
    &CVyrPgmLogIO::classCVyrPgmLogIO,
    &CVyrPgmLogInput::classCVyrPgmLogInput,
    &CVyrPgmOutputs::classCVyrPgmOutputs,
    &CVyrPgmPhysicalIO::classCVyrPgmPhysicalIO,
    &CVyrSettings::classCVyrSettings,
    &CVyrWaveCapture::classCVyrWaveCapture,
    &CVyrWcapDataRecd::classCVyrWcapDataRecd,
};
} // namespace

std::span<const CRuntimeClass* const> VyrRecordClassList()
{
    // The span views the static table and copies nothing, so it stays valid as long as the program
    // runs.
    return kRecordClasses;
}

const CRuntimeClass* FindRecordClass(std::string_view className)
{
    // Compares the text of the names, not pointers; the match is exact, including case.
    for (const CRuntimeClass* runtimeClass : kRecordClasses)
        if (className == runtimeClass->m_lpszClassName)
            return runtimeClass;
    // Without the leading :: the call would choose this function again and recurse without end.
    // The result for an unknown name is whatever the global lookup returns.
    return ::FindRecordClass(className);
}
} // namespace vyr
