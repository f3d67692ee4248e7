// Compiled into every test program (quorel_test): a string fault fails the test that runs into it.
#include "StringFaults.h"

#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

namespace
{
CStringFaultCatcher* g_pStringFaultCatcher = nullptr;
std::vector<std::string>* g_pCaughtStringFaults = nullptr;

void FailTestOnStringFault(const std::string& message)
{
    if (g_pCaughtStringFaults)
        g_pCaughtStringFaults->push_back(message);
    else
        ADD_FAILURE() << "string fault: " << message;
}

// The comma expression installs the handler as a side effect of initializing this constant, so no
// test has to do it.
const bool kStringFaultsFailTests = (SetStringFaultHandler(&FailTestOnStringFault), true);
} // namespace

CStringFaultCatcher::CStringFaultCatcher() : m_pPrevious(g_pStringFaultCatcher)
{
    (void)kStringFaultsFailTests;
    g_pStringFaultCatcher = this;
    g_pCaughtStringFaults = &m_faults;
}

CStringFaultCatcher::~CStringFaultCatcher()
{
    // Catchers nest: with A and then B alive, faults go to B, and B's end hands them back to A.
    // They must end in reverse order of creation.
    g_pStringFaultCatcher = m_pPrevious;
    g_pCaughtStringFaults = m_pPrevious ? &m_pPrevious->m_faults : nullptr;
}
