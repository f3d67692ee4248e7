#pragma once

#include "quorel/records/RuntimeClass.h"

#include <span>
#include <string_view>

// The record classes that can be created by their class name; null for any other name.
const CRuntimeClass* FindRecordClass(std::string_view className);
// Every one of them.
std::span<const CRuntimeClass* const> RecordClassList();
