/*
 * Looks up a unit's row by control id in kUnits; the pointer stays valid because the table is
 * static.
 */
#include "PqmUnitMask.h"

namespace PqmUnitMask
{
const CUnit* UnitOfCheck(int nControl)
{
    for (const CUnit& unit : kUnits)
        if (unit.m_nCheck == nControl)
            return &unit;
    return nullptr;
}

const CUnit* UnitOfButton(int nControl)
{
    for (const CUnit& unit : kUnits)
        if (unit.m_nButton == nControl)
            return &unit;
    return nullptr;
}
} // namespace PqmUnitMask
