#pragma once

#include "platform/SharedLibrary.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/ProofKinds.h"
#include "tests/support/BindExport.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/LogicBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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
    template <class TFunction> TFunction* Export(const char* name) { return BindExport<TFunction>(m_library, name); }

    CFakeTimeService m_time;
    const char* m_pszLibrary;
    CSharedLibrary m_library;
    std::shared_ptr<CLogicBlockDataSets> m_blocks;
};

// Bytes with their block sum appended.
inline CRelaySim::Bytes WithSum(CRelaySim::Bytes bytes)
{
    bytes.resize(bytes.size() + 2);
    StoreBlockSum(bytes);
    return bytes;
}

inline CRelaySim::Bytes Text(const std::string& text)
{
    return CRelaySim::Bytes(text.begin(), text.end());
}

inline CRelaySim::Bytes Concat(std::initializer_list<CRelaySim::Bytes> parts)
{
    CRelaySim::Bytes out;
    for (const CRelaySim::Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The commit block of an area as the host sends it with the password "ABCD".
inline CRelaySim::Bytes CommitUnits(uint16_t address)
{
    return WithSum({uint8_t(address >> 8), uint8_t(address), 3, 0x00, 0x01, 'A', 'B', 'C', 'D', 0x00});
}

// What the host did, one step per exchange: a setting block as "4-1" or "11-15", a memory read as "R0180", a
// memory write as "W0180" and a password commit as "C0201".
inline std::vector<std::string> Steps(const CRelaySim& sim)
{
    std::vector<std::string> steps;
    for (const CHostExchange& x : HostExchanges(sim))
    {
        const std::string& c = x.m_strCommand; // '1', group, function, subfunction, address, checksum
        const int function = HexToNibble(c[2]);
        const int subfunction = HexToNibble(c[3]);
        char text[16];
        if (function == 1 && x.m_units.size() >= 3)
        {
            const bool commit = subfunction == 3 && x.m_units[2] == 3 && x.m_units.size() >= 5 &&
                                x.m_units[3] == 0x00 && x.m_units[4] == 0x01;
            std::snprintf(text, sizeof text, "%c%02X%02X",
                          commit             ? 'C'
                          : subfunction == 3 ? 'W'
                                             : 'R',
                          x.m_units[0], x.m_units[1]);
        }
        else
            std::snprintf(text, sizeof text, "%d-%d", function, subfunction);
        steps.push_back(text);
    }
    return steps;
}

// Whether a step as Steps writes it is one of the reads the link proves a line with ("4-14", "3-3", ...): which one
// goes rotates, so step lists name it by this matcher unless the rotation itself is what they show.
MATCHER(AProofRead, "is a proof read")
{
    for (const CProofKind& kind : CProofKinds::Kinds())
        if (arg == std::to_string(kind.m_command.m_nFunction) + "-" + std::to_string(kind.m_command.m_nSubfunction))
            return true;
    return false;
}

// Expected steps, each a step's text or a matcher such as AProofRead().
using StepMatchers = std::vector<::testing::Matcher<std::string>>;
