/*
 * Keeps a table of dialog makers indexed by unit bit; a bit out of range is ignored when setting
 * and gives null when asked for, like a unit without a maker.
 */
#include "PqmUnitDialogs.h"

#include "quorel/settings/model/PqmUnitMask.h"

#include <array>

namespace
{
// Being local, the table exists from the first call on, whichever code calls first.
std::array<CPqmUnitDialogMaker, PqmUnitMask::kUnitCount>& Makers()
{
    static std::array<CPqmUnitDialogMaker, PqmUnitMask::kUnitCount> makers{};
    return makers;
}
} // namespace

void SetPqmUnitDialogMaker(int nBit, CPqmUnitDialogMaker maker)
{
    if (nBit >= 0 && nBit < PqmUnitMask::kUnitCount)
        Makers()[static_cast<size_t>(nBit)] = maker;
}

CPqmUnitDialogMaker GetPqmUnitDialogMaker(int nBit)
{
    if (nBit < 0 || nBit >= PqmUnitMask::kUnitCount)
        return nullptr;
    return Makers()[static_cast<size_t>(nBit)];
}
