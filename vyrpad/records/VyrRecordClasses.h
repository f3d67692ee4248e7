#pragma once

#include "quorel/records/RuntimeClass.h"

#include <span>
#include <string_view>

namespace vyr
{
// The record classes the plug-in creates by class name: its own records first (the plug-in's
// CUserLogicalIO among them), then the records common to both families; null for any other name.
const CRuntimeClass* FindRecordClass(std::string_view className);
// The plug-in's own record classes (those common to both families are ::RecordClassList()).
std::span<const CRuntimeClass* const> VyrRecordClassList();
} // namespace vyr
