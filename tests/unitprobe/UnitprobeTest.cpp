#include "unitprobe/Unitprobe.h"

#include "quorel/link/RelayIdentification.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/UnitInfo.h"

#include "platform/NamedLock.h"
#include "platform/SharedLibrary.h"
#include "protocol/common/UnitTransfers.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>

namespace
{
// Short time-outs, so that a relay that does not answer is given up quickly.
const CPortTimeouts kQuickTimeouts{0, 1, 30, 10, 1000};

class UnitprobeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        InitializeMsgObj();
        std::strcpy(m_unit.m_szCatalog, "kept");
        m_unit.m_fCpuVersion = 1.5f;
        m_unit.m_dwSerialNumber = 7;
    }
    void TearDown() override { DeleteMsgObj(); }

    // Starts a relay of a family at relayAddress, lets setup teach it its answers, and asks it at unit address 1.
    int Ask(ELinkFamily family, const std::function<void(CRelaySim&)>& setup, int relayAddress = 1)
    {
        CRelaySim sim(family, relayAddress);
        setup(sim);
        std::string error;
        if (!sim.Start(&error))
        {
            ADD_FAILURE() << error;
            return -1;
        }
        // Each relay on a line of its own, nobody heard on it lately (a new terminal may have an earlier one's number).
        ForgetLineOf(sim.SlavePath());
        const int handle = OpenTestPort(sim.SlavePath(), 30);
        PortSetTimeouts(handle, kQuickTimeouts);
        EXPECT_EQ(SetTypeCommPortHandle(handle), handle);
        EXPECT_EQ(SetTypeUnitAddress(1), 1);
        const int code = WhoAreYou(&m_unit, nullptr);
        PortClose(handle);
        if (HasFailure())
            std::cerr << "Frames on the line:\n" << sim.LogText();
        return code;
    }

    // Installs the relay's identity data sets with one change to its personality's identity.
    static void ChangeIdentity(CRelaySim& sim, const std::function<void(CUnitDataSets::CIdentity&)>& change)
    {
        const auto unit = CUnitDataSets::Install(sim);
        CUnitDataSets::CIdentity identity = unit->Identity();
        change(identity);
        unit->SetIdentity(identity);
    }

    void ExpectUntouched()
    {
        EXPECT_STREQ(m_unit.m_szCatalog, "kept");
        EXPECT_EQ(m_unit.m_fCpuVersion, 1.5f);
        EXPECT_EQ(m_unit.m_dwSerialNumber, 7u);
    }

    CFakeTimeService m_time;
    CUnitInfo m_unit;
};

TEST_F(UnitprobeTest, RelaysAreIdentifiedByTheirAnswers)
{
    using CIdentity = CUnitDataSets::CIdentity;
    struct Row
    {
        const char* m_pszWhat;
        ELinkFamily m_eFamily;
        std::function<void(CIdentity&)> m_change;
        int m_nCode;
        const char* m_pszCatalog;
        float m_fCpuVersion;
        uint32_t m_dwSerialNumber;
    } rows[] = {
        {"KZR6100X", ELinkFamily::Kzr, [](CIdentity&) {}, kKzrRelay, "830R0412-61110", 5.40f, 123456},
        {"KZR4300X", ELinkFamily::Kzr, [](CIdentity& id) { id.m_strCatalog = "820R041261110"; }, kKzr4300XRelay,
         "820R0412-61110", 5.40f, 123456},
        {"identity byte with its low bits set", ELinkFamily::Kzr, [](CIdentity& id) { id.m_nModelByte = 0x3B; },
         kKzrRelay, "830R0412-61110", 5.40f, 123456},
        {"VYR6100X", ELinkFamily::Vyr, [](CIdentity&) {}, kVyrRelay, "831V0402-61110", 2.40f, 654321},
        {"VYR identity byte 0x4F", ELinkFamily::Vyr, [](CIdentity& id) { id.m_nModelByte = 0x4F; }, kVyrRelay,
         "831V0402-61110", 2.40f, 654321},
        {"flagged CPU version", ELinkFamily::Kzr, [](CIdentity& id) { id.m_nCpuVersion = 0x8123; }, kKzrRelay,
         "830R0412-61110", 2.91f, 123456},
        {"blank as ninth catalog byte", ELinkFamily::Kzr, [](CIdentity& id) { id.m_strCatalog = "83012345 X"; },
         kKzrRelay, "83012345-", 5.40f, 123456},
        {"fifteen catalog bytes", ELinkFamily::Kzr, [](CIdentity& id) { id.m_strCatalog = "830R04126111012"; },
         kKzrRelay, "830R0412-6111012", 5.40f, 123456},
        {"lower-case catalog byte", ELinkFamily::Kzr, [](CIdentity& id) { id.m_strCatalog = "830r041261110"; },
         kKzrRelay, "830-", 5.40f, 123456},
        {"largest serial number", ELinkFamily::Vyr, [](CIdentity& id) { id.m_dwSerialNumber = 0xFFFFFFFF; }, kVyrRelay,
         "831V0402-61110", 2.40f, 0xFFFFFFFF},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        EXPECT_EQ(Ask(row.m_eFamily, [&](CRelaySim& sim) { ChangeIdentity(sim, row.m_change); }), row.m_nCode);
        EXPECT_STREQ(m_unit.m_szCatalog, row.m_pszCatalog);
        EXPECT_FLOAT_EQ(m_unit.m_fCpuVersion, row.m_fCpuVersion);
        EXPECT_EQ(m_unit.m_dwSerialNumber, row.m_dwSerialNumber);
    }
}

// Mended: the simulated relay given its catalog number as the program shows it ("830R0412-61110") reported the
// dash, which ends a relay's number: going on line was refused with the catalog "830R0412-".
TEST_F(UnitprobeTest, ACatalogNumberTypedAsTheProgramShowsItIsTheRelays)
{
    const auto typed = CUnitDataSets::RelayCatalog("830R0412-61110");
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(*typed, "830R041261110");
    EXPECT_EQ(Ask(ELinkFamily::Kzr, [&](CRelaySim& sim)
                  { ChangeIdentity(sim, [&](CUnitDataSets::CIdentity& id) { id.m_strCatalog = *typed; }); }),
              kKzrRelay);
    EXPECT_STREQ(m_unit.m_szCatalog, "830R0412-61110");
    EXPECT_EQ(CUnitDataSets::RelayCatalog("831TC40261110"), "831TC40261110");
    for (const char* text : {"", "830r041261110", "830R-041261110", "830R041261110123", "830R0412 61110"})
        EXPECT_FALSE(CUnitDataSets::RelayCatalog(text).has_value()) << text;
}

// Mended: only the CPU version reached the unit record, so a relay on line never had the rear communication
// software that the DNP 3.0 option asks for. Every version of the reply is filled.
TEST_F(UnitprobeTest, EveryVersionOfTheAnswerIsFilled)
{
    m_unit.m_nVersionFlags = 3; // an earlier relay's
    EXPECT_EQ(Ask(ELinkFamily::Kzr,
                  [](CRelaySim& sim)
                  {
                      ChangeIdentity(sim, [](CUnitDataSets::CIdentity& id)
                                     { CUnitDataSets::SetFirmware(id, *CUnitDataSets::FirmwareHundredths("5.99")); });
                  }),
              kKzrRelay);
    EXPECT_FLOAT_EQ(m_unit.m_fCpuVersion, 5.99f);
    EXPECT_FLOAT_EQ(m_unit.m_fRearCommVersion, 6.0f);
    EXPECT_FLOAT_EQ(m_unit.m_fDspVersion, 1.2f);
    EXPECT_FLOAT_EQ(m_unit.m_fFrontPanelVersion, 1.0f);
    EXPECT_EQ(m_unit.m_nVersionFlags, 0);
}

TEST_F(UnitprobeTest, NoAnswerIsNoRelay)
{
    EXPECT_EQ(Ask(ELinkFamily::Kzr, [](CRelaySim&) {}), kNoRelayAnswered);
    ExpectUntouched();

    EXPECT_EQ(Ask(
                  ELinkFamily::Kzr, [](CRelaySim& sim) { CUnitDataSets::Install(sim); }, 2),
              kNoRelayAnswered)
        << "a relay at another unit address does not answer";
    ExpectUntouched();

    SetTypeCommPortHandle(kInvalidPortHandle);
    EXPECT_EQ(WhoAreYou(&m_unit, nullptr), kNoRelayAnswered);
    EXPECT_EQ(WhoAreYou(nullptr, nullptr), kNoRelayAnswered);
    ExpectUntouched();
}

TEST_F(UnitprobeTest, IncompleteOrUnknownAnswersAreFailures)
{
    const auto answersOnlyItsIdentity = [](CRelaySim& sim)
    {
        CUnitDataSets::Install(sim);
        sim.SetDataSet(kCmdUnitVersions, {}); // a data set with no reply: the relay keeps silent
    };
    EXPECT_EQ(Ask(ELinkFamily::Kzr, answersOnlyItsIdentity), kIdentifyFailed)
        << "the identity byte came, the catalog number and versions did not";
    ExpectUntouched();

    EXPECT_EQ(Ask(ELinkFamily::Kzr, [](CRelaySim& sim)
                  { ChangeIdentity(sim, [](CUnitDataSets::CIdentity& id) { id.m_nModelByte = 0x10; }); }),
              kIdentifyFailed)
        << "a family this probe does not know";
    ExpectUntouched();

    CNamedLock otherProgram(CMessObj::kLockName);
    ASSERT_TRUE(otherProgram.Lock(0));
    EXPECT_EQ(Ask(ELinkFamily::Kzr, [](CRelaySim& sim) { CUnitDataSets::Install(sim); }), kIdentifyFailed)
        << "a link another program holds is a failure, not an absent relay";
    ExpectUntouched();
}

// Fault mended: after a stall, the relay's late answers were taken for the answer of the retry, and the probe
// gave a catalog number and versions the relay never had. Stalled at any event of every exchange, for longer than
// a frame's read, the relay is identified with its own identity or not at all.
TEST_F(UnitprobeTest, ARelayThatStallsInEveryExchangeIsIdentifiedRightOrNotAtAll)
{
    auto text = [](const CUnitInfo& u)
    {
        return std::to_string(u.m_nProductId) + " " + u.m_szProduct + " " + u.m_szCatalog + " " +
               std::to_string(u.m_fCpuVersion) + " " + std::to_string(u.m_fDspVersion) + " " +
               std::to_string(u.m_fFrontPanelVersion) + " " + std::to_string(u.m_fRearCommVersion) + " " +
               std::to_string(u.m_dwSerialNumber);
    };
    for (const auto& [family, answer] : {std::pair{ELinkFamily::Kzr, kKzrRelay}, {ELinkFamily::Vyr, kVyrRelay}})
    {
        const CUnitInfo before = m_unit;
        ASSERT_EQ(Ask(family, [](CRelaySim& sim) { CUnitDataSets::Install(sim); }), answer);
        const std::string clean = text(m_unit);
        int identified = 0;
        // The identity request is answered with one unit, the versions with eight: events 0 to 9, each stalled past
        // a frame's read; and two of them stalled for as long, against this port's frame read time-out (130 ms), as
        // 7.5 s, 9 s, 15 s and 30 s against one at 9600 baud (1.625 s): longer than every wait of the link.
        std::vector<std::pair<int, unsigned>> stalls;
        for (int event = 0; event <= 9; ++event)
            stalls.emplace_back(event, 120u);
        for (const int event : {2, 5})
            for (const unsigned stallMs : {600u, 720u, 1200u, 2400u})
                stalls.emplace_back(event, stallMs);
        for (const auto& [event, stallMs] : stalls)
        {
            SCOPED_TRACE("family " + std::to_string(int(family)) + ", stall at event " + std::to_string(event) +
                         " for " + std::to_string(stallMs) + " ms");
            m_unit = before;
            const int code = Ask(family,
                                 [event, stallMs](CRelaySim& sim)
                                 {
                                     CUnitDataSets::Install(sim);
                                     sim.AddFault({CRelaySim::EFault::Stall, event, 1 << 20, stallMs, true});
                                 });
            if (code == answer)
            {
                ++identified;
                EXPECT_EQ(text(m_unit), clean) << "identified with another identity";
            }
            else
            {
                EXPECT_TRUE(code == kNoRelayAnswered || code == kIdentifyFailed) << code;
                EXPECT_EQ(text(m_unit), text(before)) << "a failed probe changed the unit";
            }
        }
        std::printf("[ probe    ] family %d: identified at %d of %zu stalls\n", int(family), identified, stalls.size());
    }
}

TEST_F(UnitprobeTest, TheProgramBindsEveryExportByName)
{
    ASSERT_EQ(LoadUnitprobe(), 1);
    ASSERT_NE(hUnitprobeDll, nullptr);
#define EXPECT_BOUND(name, result, params, args)                                                                       \
    EXPECT_EQ(reinterpret_cast<void*>(p##name), hUnitprobeDll->Symbol(#name)) << #name;                                \
    EXPECT_NE(p##name, nullptr) << #name;
    QUOREL_UNITPROBE_EXPORTS(EXPECT_BOUND, EXPECT_BOUND)
#undef EXPECT_BOUND
    EXPECT_EQ(ProtoUnitprobeDllTest(0), 20);
    EXPECT_EQ(ProtoUnitprobeDllTest(7), 10);
    EXPECT_EQ(ProtoInitializeMsgObj(), 1);

    UnloadUnitprobe();
    EXPECT_EQ(hUnitprobeDll, nullptr);
    EXPECT_EQ(pWhoAreYou, nullptr);
    EXPECT_EQ(ProtoUnitprobeDllTest(7), 0);
    EXPECT_EQ(ProtoWhoAreYou(&m_unit, nullptr), 0);
    ExpectUntouched();
}
} // namespace
