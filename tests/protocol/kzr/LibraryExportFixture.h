#pragma once

#include "platform/SharedLibrary.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/LogicBlockDataSets.h"

#include <gtest/gtest.h>

#include <memory>

// A protocol library loaded as the program loads it, its link on a simulated relay (unit 1, password "ABCD")
// that keeps the setting blocks of names, master trip, breaker failure and programmable logic.
class CLibraryExportFixture : public CPtyFixture
{
protected:
    explicit CLibraryExportFixture(const char* library = "KzrProtocol", ELinkFamily family = ELinkFamily::Kzr)
        : CPtyFixture(family), m_pszLibrary(library)
    {
    }

    void SetUp() override
    {
        CPtyFixture::SetUp();
        ASSERT_TRUE(m_library.Load(m_pszLibrary)) << m_library.ErrorText();
        m_blocks = CLogicBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        Export<int(int)>("SetCommPortHandle")(m_hPort);
        Export<int(int)>("SetUnitAddress")(1);
    }

    // An export of the library; the test fails when the library lacks it.
    template <class TFunction> TFunction* Export(const char* name)
    {
        TFunction* function = m_library.Function<TFunction>(name);
        EXPECT_NE(function, nullptr) << m_pszLibrary << " lacks " << name;
        return function;
    }

    CFakeTimeService m_time;
    const char* m_pszLibrary;
    CSharedLibrary m_library;
    std::shared_ptr<CLogicBlockDataSets> m_blocks;
};
