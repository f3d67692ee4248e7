/*
 * Finds a record's runtime class by its name, searching the plug-in's own table first and the
 * program-wide lookup after it. A plug-in class therefore wins over a shared class of the same
 * name. The comparison is exact, case included, and the result points to the class's own static
 * object, so a record class missing from the table is found only if the shared lookup knows it.
 */
#include "VyrRecordClasses.h"

#include "UserLogicalIO.h"
#include "VyrAlarm.h"
#include "VyrConfig.h"
#include "VyrCounter.h"
#include "VyrEnergizeOutputContacts.h"
#include "VyrFli.h"
#include "VyrInNames.h"
#include "VyrInputContacts.h"
#include "VyrOutNames.h"
#include "VyrPgmInputs.h"
#include "VyrPgmLogIO.h"
#include "VyrPgmLogInput.h"
#include "VyrPgmOutputs.h"
#include "VyrPgmPhysicalIO.h"
#include "VyrSettings.h"
#include "VyrWaveCapture.h"
#include "VyrWcapDataRecd.h"

#include "quorel/link/RecordClasses.h"

namespace vyr
{
namespace
{
const CRuntimeClass* const kRecordClasses[] = {
    &CUserLogicalIO::classCUserLogicalIO,
    &CVyrAlarm::classCVyrAlarm,
    &CVyrConfig::classCVyrConfig,
    &CVyrCounter::classCVyrCounter,
    &CVyrEnergizeOutputContacts::classCVyrEnergizeOutputContacts,
    &CVyrFli::classCVyrFli,
    &CVyrInNames::classCVyrInNames,
    &CVyrInputContacts::classCVyrInputContacts,
    &CVyrOutNames::classCVyrOutNames,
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

const CRuntimeClass* FindRecordClass(std::string_view className)
{
    for (const CRuntimeClass* runtimeClass : kRecordClasses)
        if (className == runtimeClass->m_lpszClassName)
            return runtimeClass;
    // The leading :: is needed: without it the name would resolve to this function, which would
    // call itself without end.
    return ::FindRecordClass(className);
}
} // namespace vyr
