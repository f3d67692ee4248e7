#pragma once

#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tools/relaysim/CurveDataSets.h"
#include "tools/relaysim/HistoryDataSets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

// Whether a relay operation left the port open (and closes it): closing nothing answers 1.
inline bool LinkLeftOpen()
{
    return CloseRelayLink(false) == 0;
}

// A document on line with the simulated KZR relay on COM1 (unit address 1, relay password "1234"), the relay
// holding programmable curves and a load profile, the protocol library bound; local time is UTC, and the
// wall clock is the fake time service's (the load profile's times are the relay's, not the clock's).
class CCurveProfileRelayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_curves = CCurveDataSets::Install(*m_sim);
        m_history = CHistoryDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));
        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
        doc.m_model.m_strCatalog = "6100X00000111";
    }
    void TearDown() override { m_link.Disconnect(m_sim.get()); }

    CFakeTimeService m_time; // the protocol's pauses are recorded, not waited
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CCurveDataSets> m_curves;
    std::shared_ptr<CHistoryDataSets> m_history;
    CQuorelDoc doc;
};
