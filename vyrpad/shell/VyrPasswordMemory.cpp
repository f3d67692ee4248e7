#include "VyrPasswordMemory.h"

#include <algorithm>

namespace vyr
{
void CVyrPasswordMemory::Store(const std::string& password, bool bRemember)
{
    Forget();
    // A password not to be remembered is not kept: the caller has it for the one relay write.
    if (!bRemember)
        return;
    m_strPassword = password;
    m_bRemember = 1;
}

void CVyrPasswordMemory::Forget()
{
    // volatile, so that the overwrite is not left out as a store to memory about to be released.
    volatile char* characters = m_strPassword.data();
    for (size_t n = 0; n < m_strPassword.size(); ++n)
        characters[n] = '\0';
    m_strPassword.clear();
    m_strPassword.shrink_to_fit();
    m_bRemember = 0;
}
} // namespace vyr
