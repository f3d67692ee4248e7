/*
 * Resets the output contact names to blanks; m_strPassword keeps its value.
 */
#include "VyrOutNames.h"

#include "NameSlots.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrOutNames, CObject, 0)

void CVyrOutNames::Initialize()
{
    SetBlankNames(m_aszName);
}
} // namespace vyr
