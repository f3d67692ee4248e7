#pragma once

#include "platform/SharedLibrary.h"
#include "protocol/link/DataUnits.h"
#include "tests/support/BindExport.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"
#include "tools/relaysim/VyrControlDataSets.h"
#include "tools/relaysim/VyrHistoryDataSets.h"
#include "tools/relaysim/VyrMeteringDataSets.h"
#include "tools/relaysim/VyrProfileDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using Bytes = CRelaySim::Bytes;

// VyrProtocol loaded as the plug-in loads it, its link on a simulated VYR relay (unit 1, password "ABCD") with
// every VYR data set installed.
class CVyrLibraryFixture : public CPtyFixture
{
public:
    // Calls an export that takes one record.
    template <class TRecord> int Call(const char* name, TRecord& record)
    {
        auto* function = Export<int(TRecord*)>(name);
        return function ? function(&record) : -1;
    }

protected:
    static constexpr const char* kPassword = "ABCD";

    CVyrLibraryFixture() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        ASSERT_TRUE(m_library.Load("VyrProtocol")) << m_library.ErrorText();
        m_sim->SetPassword(kPassword);
        m_unit = CUnitDataSets::Install(*m_sim);
        m_blocks = CVyrBlockDataSets::Install(*m_sim);
        m_metering = CVyrMeteringDataSets::Install(*m_sim);
        m_control = CVyrControlDataSets::Install(*m_sim);
        m_history = CVyrHistoryDataSets::Install(*m_sim);
        m_wave = CVyrWaveDataSets::Install(*m_sim);
        m_profile = CVyrProfileDataSets::Install(*m_sim);
        Export<int(int)>("SetCommPortHandle")(m_hPort);
        Export<int(int)>("SetUnitAddress")(1);
    }

    // An export of the library; the test fails when the library lacks it.
    template <class TFunction> TFunction* Export(const char* name) { return BindExport<TFunction>(m_library, name); }

    static std::string Command(CRelayCommand command) { return CommandFrame(command, 1, ELinkFamily::Vyr); }

    // The commands the host sent, in order.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> commands;
        for (const CHostExchange& x : HostExchanges(*m_sim))
            commands.push_back(x.m_strCommand);
        return commands;
    }
    // The units the host sent after the n-th command (0 = the first).
    Bytes UnitsOf(size_t n) const
    {
        const std::vector<CHostExchange> exchanges = HostExchanges(*m_sim);
        return n < exchanges.size() ? exchanges[n].m_units : Bytes{};
    }

    CFakeTimeService m_time;
    CSharedLibrary m_library;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CVyrBlockDataSets> m_blocks;
    std::shared_ptr<CVyrMeteringDataSets> m_metering;
    std::shared_ptr<CVyrControlDataSets> m_control;
    std::shared_ptr<CVyrHistoryDataSets> m_history;
    std::shared_ptr<CVyrWaveDataSets> m_wave;
    std::shared_ptr<CVyrProfileDataSets> m_profile;
};

// Byte-building helpers of the tests.
inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
inline Bytes Be16(std::initializer_list<uint32_t> words)
{
    Bytes out;
    for (uint32_t w : words)
        out.insert(out.end(), {uint8_t(w >> 8), uint8_t(w)});
    return out;
}
inline Bytes Be32(std::initializer_list<uint32_t> values)
{
    Bytes out;
    for (uint32_t v : values)
        out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    return out;
}
inline Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
// The commit block the host sends for an area with the password "ABCD".
inline Bytes CommitUnits(uint16_t address)
{
    Bytes units = {uint8_t(address >> 8), uint8_t(address), 3, 0x00, 0x01, 'A', 'B', 'C', 'D', 0x00, 0, 0};
    StoreBlockSum(units);
    return units;
}
