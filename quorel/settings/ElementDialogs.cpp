/*
 * Holds one maker slot per element dialog in a single table shared by the setter and the getter;
 * slots start as nullptr, meaning not connected.
 */
#include "ElementDialogs.h"

#include <array>

namespace
{
std::array<CElementDialogMaker, kElementDialogCount>& Makers()
{
    static std::array<CElementDialogMaker, kElementDialogCount> makers{};
    return makers;
}
} // namespace

void SetElementDialogMaker(EElementDialog nDialog, CElementDialogMaker maker)
{
    if (nDialog >= 0 && nDialog < kElementDialogCount)
        Makers()[static_cast<size_t>(nDialog)] = maker;
}

CElementDialogMaker GetElementDialogMaker(EElementDialog nDialog)
{
    // An index outside the table reads as a dialog without a maker.
    if (nDialog < 0 || nDialog >= kElementDialogCount)
        return nullptr;
    return Makers()[static_cast<size_t>(nDialog)];
}
