/*
 * Finds a record's runtime class by name, trying a small table of file identity and version
 * classes before handing the name to FindRecordClass.
 */
#include "FileRecordClasses.h"

#include "FileDoc.h"
#include "KzrFileVersion.h"
#include "LMOXFileDoc.h"
#include "LMOXFileVersion.h"
#include "VYRFileDoc.h"

#include "quorel/records/RecordClasses.h"

namespace
{
const CRuntimeClass* const kFileRecordClasses[] = {
    &CFileDoc::classCFileDoc,
    &CVYRFileDoc::classCVYRFileDoc,
    &CLMOXFileDoc::classCLMOXFileDoc,
    &CKzrFileVersion::classCKzrFileVersion,
    &CLMOXFileVersion::classCLMOXFileVersion,
};
} // namespace

const CRuntimeClass* FindFileRecordClass(std::string_view className)
{
    // The string_view comparison matches the whole name, with upper and lower case distinct.
    for (const CRuntimeClass* runtimeClass : kFileRecordClasses)
        if (className == runtimeClass->m_lpszClassName)
            return runtimeClass;
    return FindRecordClass(className);
}
