/*
 * Keeps one process-wide table of callbacks, indexed by operation, that the sheet's buttons look
 * up and run.
 */
#include "SettingsSheetOperations.h"

#include <array>

namespace
{
// The table is created on first use, so operations can be connected during static initialization.
std::array<CSheetOperation, kSheetOperationCount>& Operations()
{
    static std::array<CSheetOperation, kSheetOperationCount> operations;
    return operations;
}
} // namespace

void SetSheetOperation(ESheetOperation nOperation, CSheetOperation operation)
{
    if (nOperation >= 0 && nOperation < kSheetOperationCount)
        Operations()[static_cast<size_t>(nOperation)] = std::move(operation);
}

const CSheetOperation& GetSheetOperation(ESheetOperation nOperation)
{
    // Out-of-range values get this empty function, so callers always receive a valid reference to
    // test.
    static const CSheetOperation kNone;
    if (nOperation < 0 || nOperation >= kSheetOperationCount)
        return kNone;
    return Operations()[static_cast<size_t>(nOperation)];
}
