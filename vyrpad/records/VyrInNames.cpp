/*
 * Resets the nine input names through SetBlankNames, leaving the password unchanged.
 */
#include "VyrInNames.h"

#include "NameSlots.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrInNames, CObject, 0)

void CVyrInNames::Initialize()
{
    SetBlankNames(m_aszName);
}
} // namespace vyr
