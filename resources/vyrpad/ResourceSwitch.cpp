/*
 * Holds a CResourceScope on the module from VyrpadResources(), whose first call loads it.
 */
#include "ResourceSwitch.h"

#include "VyrpadResources.h"

namespace vyr
{
CResourceSwitch::CResourceSwitch() : m_scope(&VyrpadResources()) {}

CResourceSwitch::~CResourceSwitch() = default;
} // namespace vyr
