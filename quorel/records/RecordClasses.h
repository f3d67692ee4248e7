#pragma once

#include "quorel/records/RuntimeClass.h"

#include <string_view>

// The record classes that can be created by their class name; null for any other name.
const CRuntimeClass* FindRecordClass(std::string_view className);
