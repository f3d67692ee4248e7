/*
 * Checks password texts and passes accepted ones on, touching the memory or the output string only
 * after the check has passed.
 */
#include "VyrPasswordEntry.h"

#include "vyrpad/shell/VyrPasswordMemory.h"

#include "quorel/records/BitHelpers.h"

namespace vyr
{
bool CVyrPasswordEntry::IsPasswordForm(const std::string& text)
{
    return text.size() == kPasswordLength && IsValidPasswordText(text) != 0;
}

bool CVyrPasswordEntry::Accept(CVyrPasswordMemory& memory, const std::string& text, bool bRemember)
{
    if (!IsPasswordForm(text))
        return false;
    memory.Store(text, bRemember);
    return true;
}

bool CVyrPasswordEntry::AcceptNewPassword(const std::string& first, const std::string& second,
                                          std::string& strNewPassword)
{
    // Checking the form of the first text is enough, since the second must equal it.
    if (!IsPasswordForm(first) || first != second)
        return false;
    strNewPassword = first;
    return true;
}
} // namespace vyr
