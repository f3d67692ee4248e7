/*
 * Supplies the class's serialization macro; the status words need no methods.
 */
#include "VyrInputContacts.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrInputContacts, CObject, 0)
} // namespace vyr
