#pragma once

#include "quorel/records/RuntimeClass.h"

#include <string_view>

// The record class of that name: the settings file's identity and version records first, then the records of
// quorel/link (FindRecordClass). Null for an unknown name.
const CRuntimeClass* FindFileRecordClass(std::string_view className);
