#pragma once

#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tools/relaysim/RelaySim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

// A KZR relay on line as Comm Port Setup leaves it: the simulated relay (relay password "1234") behind COM1 at
// 19200 baud and unit address 1, the protocol library bound, the document on line for relay type 3 with the
// fixture's catalog number. Local time is UTC; the protocol's pauses are recorded, not waited for (the wall clock
// is the fake time service's). A fixture installs the relay's data sets in InstallDataSets, before the relay starts.
class COnLineKzrDocumentTest : public testing::Test
{
protected:
    explicit COnLineKzrDocumentTest(std::string catalog) : m_strCatalog(std::move(catalog)) {}

    void SetUp() override
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        InstallDataSets(*m_sim);
        m_sim->SetPassword("1234");
        ASSERT_TRUE(m_link.Connect(*m_sim));
        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
        doc.m_model.m_strCatalog = m_strCatalog;
    }
    void TearDown() override { m_link.Disconnect(m_sim.get()); }

    virtual void InstallDataSets(CRelaySim& sim) = 0;

    CFakeTimeService m_time;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    CQuorelDoc doc;

private:
    std::string m_strCatalog;
};
