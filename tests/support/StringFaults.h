#pragma once

#include <string>
#include <vector>

// Every test program fails the running test at a string fault: a number read from a string table that is not
// loaded, or that the table lacks (StringOf in platform/ResourceModule.h). A test that makes one on purpose catches
// it here instead, for as long as the catcher lives.
class CStringFaultCatcher
{
public:
    CStringFaultCatcher();
    ~CStringFaultCatcher();
    CStringFaultCatcher(const CStringFaultCatcher&) = delete;
    CStringFaultCatcher& operator=(const CStringFaultCatcher&) = delete;

    // The messages of the faults caught so far, in order.
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    std::vector<std::string> m_faults;
    CStringFaultCatcher* m_pPrevious;
};
