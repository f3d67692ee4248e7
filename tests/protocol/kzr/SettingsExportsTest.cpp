#include "LibraryExportFixture.h"

#include "protocol/kzr/SettingsExports.h"
#include "protocol/link/DataUnits.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/Settings.h"
#include "tools/relaysim/SettingsDataSets.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>
#include <string>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;
using StepList = std::vector<std::string>;
using V = CSettings::EValue;

namespace
{
// The memory write of words at address as the host sends it: address unit, the words, zeros, the block sum.
Bytes MemoryUnits(uint16_t address, std::initializer_list<int32_t> words)
{
    Bytes bytes = {uint8_t(address >> 8), uint8_t(address), uint8_t(words.size())};
    for (int32_t word : words)
        bytes.insert(bytes.end(), {uint8_t(word >> 8), uint8_t(word)});
    bytes.resize(size_t(UnitsForWords(int(words.size()))) * 3 - 2, 0);
    return WithSum(bytes);
}

// The units the host sent with its n-th command (0 = the first).
Bytes UnitsOf(const CRelaySim& sim, size_t exchange)
{
    const auto exchanges = HostExchanges(sim);
    return exchange < exchanges.size() ? exchanges[exchange].m_units : Bytes{};
}

class SettingsExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_settings = CSettingsDataSets::Install(*m_sim);
        m_pGetSettings = BIND_EXPORT(m_library, GetSettings);
        m_pSendSettings = BIND_EXPORT(m_library, SendSettings);
        ASSERT_FALSE(HasFailure());
    }

    std::shared_ptr<CSettingsDataSets> m_settings;
    decltype(&GetSettings) m_pGetSettings = nullptr;
    decltype(&SendSettings) m_pSendSettings = nullptr;
};

// A group whose values the relay gives back as they were sent: each pair's dial and delay alike (the special
// firmware: the delay 0 and the dial chosen), the two 50N-2 delays alike and a multiple of 10, frequency pickups
// inside both catalog bounds, the 46A dial and delay alike, the synchronism-check close time a multiple of 5.
CSettings SampleGroup(int32_t groupId, float firmware, int relayType, const char* catalog, bool special = false)
{
    CSettings r;
    r.m_strPassword = "ABCD";
    r.m_nGroupId = groupId;
    std::strncpy(r.m_szCatalog, catalog, sizeof r.m_szCatalog - 1);
    r.m_nRelayType = relayType;
    r.m_fFirmware = firmware;
    r.m_bSpecialFirmware = special ? 1 : 0;
    for (int i = 0; i < CSettings::kValues; ++i)
        r.m_alValue[i] = 10 + i;
    const std::pair<int, int> pairs[] = {
        {V::k51PTimeDial, V::k51PTimeDelay}, {V::k50P1TimeDial, V::k50P1TimeDelay}, {V::k46TimeDial, V::k46TimeDelay},
        {V::k51NTimeDial, V::k51NTimeDelay}, {V::k50N1TimeDial, V::k50N1TimeDelay}, {V::k67PTimeDial, V::k67PTimeDelay},
        {V::k67NTimeDial, V::k67NTimeDelay}, {V::k46ATimeDial, V::k46ATimeDelay},
    };
    for (auto [dial, delay] : pairs)
    {
        r.m_alValue[dial] = 50 + dial % 40;
        r.m_alValue[delay] = special ? 0 : r.m_alValue[dial];
    }
    r.m_alValue[V::k50N2TimeDelay] = r.m_alValue[V::k50N2SefTimeDelay] = 300;
    for (int pickup : {V::k81S1Pickup, V::k81R1Pickup, V::k81S2Pickup, V::k81R2Pickup})
        r.m_alValue[pickup] = 6000 + pickup;
    r.m_alValue[V::k25BreakerCloseTime] = 55;
    for (int zone = 0; zone < CSettings::kZones; ++zone)
        r.m_alValue[CSettings::ZoneValue(zone, CSettings::kZoneReach)] = 1000 + zone;
    // Beyond a byte only where the pickup words travel.
    r.m_alValue[V::k50P1Pickup] = SettingsHavePickupWords(firmware, special) ? 350 : 250;
    return r;
}

// Which values a group's exchange moves, by its blocks.
std::set<int> Moved(bool b32, bool b59G, int distanceWords, bool syncCheck)
{
    std::set<int> moved;
    for (int i = 0; i < CSettings::kValues; ++i)
        moved.insert(i);
    auto drop = [&](int first, int last)
    {
        for (int i = first; i <= last; ++i)
            moved.erase(i);
    };
    drop(V::kReachDefault, V::kI1SupervisionDefault);
    drop(V::k81S1Flag, V::k81R2Flag);
    if (distanceWords < 26)
        drop(V::k46ACurve, V::k46ATimeDelay);
    if (!b59G)
        drop(V::k59GSelect, V::k59GTimeDelay);
    if (distanceWords == 0)
        drop(V::k47Select, V::k21PZone4End - 1);
    if (!b32)
        drop(V::k32P2Select, V::k32N2TorqueAngle);
    if (!syncCheck)
        drop(V::k25Select, V::k79_25SupervisionFailTime);
    return moved;
}

TEST_F(SettingsExportTest, EachLayoutRoundTripsWithItsBlocksAndCommits)
{
    struct Row
    {
        const char* m_pszName;
        int32_t m_nGroupId;
        float m_fFirmware;
        int m_nRelayType;
        const char* m_pszCatalog;
        bool m_bSpecial;
        StepList m_send;
        StepList m_get;
        std::set<int> m_moved;
    } rows[] = {
        {"5.2, KZR6100X",
         8,
         5.2f,
         2,
         "830R0412-61110",
         false,
         {"11-8", "W0409", "W040C", "W040F", "W0417", "W041A", "W041D", "C0401", "W0451", "C0401", "W0461", "C0401",
          "W0464", "C0401"},
         {"4-8", "R0409", "R0451", "R0461", "R0464"},
         Moved(true, true, 26, false)},
        {"5.2, KZR4300X with synchronism check",
         9,
         5.2f,
         6,
         "820C0412-61110",
         false,
         {"11-9", "W0489", "W048C", "W048F", "W0497", "W049A", "W049D", "C0481", "W04D1", "C0481", "W04D5", "C0481"},
         {"4-9", "R0489", "R04D1", "R04D5"},
         Moved(true, false, 0, true)},
        {"5.0, KZR6100XSE",
         10,
         5.0f,
         3,
         "830R0412-61110",
         false,
         {"11-10", "W0551", "C0501", "W0561", "C0501", "W0564", "C0501"},
         {"4-10", "R0551", "R0561", "R0564"},
         Moved(true, true, 23, false)},
        {"100-series special firmware",
         8,
         101.92f,
         2,
         "830C0412-61110",
         true,
         {"11-8", "W0451", "C0401", "W0455", "C0401"},
         {"4-8", "R0451", "R0455"},
         Moved(true, false, 0, true)},
        {"1.79", 8, 1.79f, 1, "730R0412-61110", false, {"11-8"}, {"4-8"}, Moved(false, false, 0, false)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearLog();
        CSettings sent =
            SampleGroup(row.m_nGroupId, row.m_fFirmware, row.m_nRelayType, row.m_pszCatalog, row.m_bSpecial);
        const CSettings before = sent;
        ASSERT_EQ(m_pSendSettings(&sent), 1);
        EXPECT_EQ(Steps(*m_sim), row.m_send);
        EXPECT_THAT(sent.m_alValue, ElementsAreArray(before.m_alValue)) << "the send leaves the record alone";
        // Every commit is the group's, with the record's password.
        const uint16_t commit = uint16_t(0x0401 + 0x80 * (row.m_nGroupId - 8));
        for (const CHostExchange& x : HostExchanges(*m_sim))
        {
            const bool isCommit = x.m_units.size() == 12 && x.m_units[2] == 3 && x.m_units[4] == 0x01;
            EXPECT_TRUE(!isCommit || x.m_units == CommitUnits(commit));
        }

        m_sim->ClearLog();
        CSettings back;
        back.m_nGroupId = row.m_nGroupId;
        std::strcpy(back.m_szCatalog, row.m_pszCatalog);
        back.m_nRelayType = row.m_nRelayType;
        back.m_fFirmware = row.m_fFirmware;
        back.m_bSpecialFirmware = row.m_bSpecial;
        for (int32_t& value : back.m_alValue)
            value = -1;
        ASSERT_EQ(m_pGetSettings(&back), 1);
        EXPECT_EQ(Steps(*m_sim), row.m_get);
        for (int i = 0; i < CSettings::kValues; ++i)
            EXPECT_EQ(back.m_alValue[i], row.m_moved.contains(i) ? sent.m_alValue[i] : -1)
                << "value " << i << " (slot " << CSettings::kFirstValueSlot + i << ")";
    }
}

TEST_F(SettingsExportTest, MainBlockAndMemoryBlocksByteForByte)
{
    CSettings group = SampleGroup(8, 5.2f, 2, "830R0412-61110");
    group.m_alValue[V::k50P1Pickup] = 350;
    ASSERT_EQ(m_pSendSettings(&group), 1);

    const Bytes main = m_sim->LastWrite({11, 8});
    ASSERT_EQ(main.size(), 37u * 3);
    EXPECT_THAT(Bytes(main.begin(), main.begin() + 6), ElementsAre('A', 'B', 'C', 'D', 0x20, 0xB8));
    EXPECT_EQ(main[6 + 0], group.m_alValue[V::k51PCurve]);
    EXPECT_EQ(main[6 + 4], 200) << "the 50P-1 pickup limited to a byte";
    EXPECT_TRUE(CheckBlockSum(main));
    EXPECT_EQ(m_settings->Block(CSettingsDataSets::GroupBlock(8)), Bytes(main.begin() + 6, main.end() - 2));
    EXPECT_EQ(Frames(*m_sim).front(), ">" + CommandFrame({11, 8}));

    // Block A: one word each, 350 for the 50P-1 pickup.
    EXPECT_EQ(UnitsOf(*m_sim, 1), MemoryUnits(0x0409, {350}));
    EXPECT_EQ(UnitsOf(*m_sim, 6), MemoryUnits(0x041D, {group.m_alValue[V::k50N3Pickup]}));
    EXPECT_EQ(UnitsOf(*m_sim, 7), CommitUnits(0x0401));
    const int32_t* v = group.m_alValue;
    EXPECT_EQ(UnitsOf(*m_sim, 8), MemoryUnits(0x0451, {v[V::k32P2Select], v[V::k32P2TorqueAngle], v[V::k32N2Select],
                                                       v[V::k32N2TorqueAngle]}));
    EXPECT_EQ(UnitsOf(*m_sim, 10), MemoryUnits(0x0461, {v[V::k59GSelect], v[V::k59GPickup], v[V::k59GTimeDelay]}));
    // Block D: catalog character 4 '0' scales the zone reaches by 5 and the I1 supervisions by 2; from 5.2 the
    // 46A curve, pickup and time value follow.
    const Bytes distance = UnitsOf(*m_sim, 12);
    ASSERT_EQ(distance.size(), size_t(UnitsForWords(26)) * 3);
    EXPECT_THAT(Bytes(distance.begin(), distance.begin() + 3), ElementsAre(0x04, 0x64, 26));
    auto word = [&](int i) { return int32_t(GetBE16(&distance[3 + 2 * i])); };
    EXPECT_EQ(word(0), v[V::k47Select]);
    EXPECT_EQ(word(4), 5 * 1000) << "zone 1 reach";
    EXPECT_EQ(word(7), 2 * v[CSettings::ZoneValue(0, CSettings::kZoneI1Supervision)]);
    EXPECT_EQ(word(22), 2 * v[CSettings::ZoneValue(3, CSettings::kZoneI1Supervision)]);
    EXPECT_EQ(word(23), v[V::k46ACurve]);
    EXPECT_EQ(word(24), v[V::k46APickup]);
    EXPECT_EQ(word(25), v[V::k46ATimeDial]);
    EXPECT_TRUE(CheckBlockSum(distance));
    // The relay keeps the committed words in its memory.
    EXPECT_EQ(m_sim->Word(0x0409), 350);
    EXPECT_EQ(m_sim->Word(0x0468), 5000);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0401, 0x0401, 0x0401, 0x0401));
}

TEST_F(SettingsExportTest, GroupReadTakesTheStatusByteAndTheRulesOfTheRecord)
{
    CSettings group = SampleGroup(8, 5.2f, 2, "830C0412-61110");
    group.m_alValue[V::k25BreakerCloseTime] = 57; // goes as 11, comes back as 55
    group.m_alValue[V::k46ACurve] = 5;            // the 46A delay travels
    group.m_alValue[V::k46ATimeDelay] = 33;
    ASSERT_EQ(m_pSendSettings(&group), 1);
    EXPECT_EQ(m_sim->Word(0x0455 + 5), 11);
    EXPECT_EQ(m_sim->Word(0x0464 + 25), 33);
    m_settings->SetStatus(CSettingsDataSets::GroupBlock(8), 0x5A);

    CSettings back = group;
    ASSERT_EQ(m_pGetSettings(&back), 1);
    EXPECT_EQ(back.m_nReplyHeader, 0x5A);
    EXPECT_EQ(back.m_alValue[V::k25BreakerCloseTime], 55);
    EXPECT_EQ(back.m_alValue[V::k46ATimeDial], 33);
    EXPECT_EQ(back.m_alValue[V::k46ATimeDelay], 33);
}

TEST_F(SettingsExportTest, NoGroupOrNoPasswordSendsNothing)
{
    for (int32_t groupId : {7, 11, 0})
    {
        SCOPED_TRACE(groupId);
        CSettings group = SampleGroup(groupId, 5.2f, 2, "830R0412-61110");
        EXPECT_EQ(m_pGetSettings(&group), 0);
        EXPECT_EQ(m_pSendSettings(&group), 0);
    }
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        CSettings group = SampleGroup(8, 5.2f, 2, "830R0412-61110");
        group.m_strPassword = password;
        EXPECT_EQ(m_pSendSettings(&group), 0) << '"' << password << '"';
        group.m_nGroupId = 7;
        EXPECT_EQ(m_pSendSettings(&group), 0) << '"' << password << '"';
    }
    EXPECT_EQ(m_pGetSettings(nullptr), 0);
    EXPECT_EQ(m_pSendSettings(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(SettingsExportTest, RelayRefusingThePasswordTakesNothing)
{
    m_sim->SetPassword("WXYZ");
    CSettings group = SampleGroup(8, 5.2f, 2, "830R0412-61110");
    EXPECT_EQ(m_pSendSettings(&group), 0);
    // Each refusal leaves the line out of step: a proof read proves it before the next attempt.
    EXPECT_THAT(Steps(*m_sim), ElementsAre("11-8", AProofRead(), "11-8", AProofRead(), "11-8", AProofRead(), "11-8"))
        << "the refused block is retried, then nothing follows";
    EXPECT_EQ(m_settings->Writes(CSettingsDataSets::GroupBlock(8)), 0);
}

TEST_F(SettingsExportTest, RefusedCommitStopsTheSendAndTheRelayDropsTheWords)
{
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 1, 4}); // the main block's write passes, the commit not
    CSettings group = SampleGroup(8, 5.2f, 2, "830R0412-61110");
    EXPECT_EQ(m_pSendSettings(&group), 0);
    // Each refused commit leaves the line out of step: a proof read proves it before the next attempt.
    EXPECT_THAT(Steps(*m_sim),
                ElementsAre("11-8", "W0409", "W040C", "W040F", "W0417", "W041A", "W041D", //
                            "C0401", AProofRead(), "C0401", AProofRead(), "C0401", AProofRead(), "C0401"));
    EXPECT_EQ(m_sim->RefusedCommits(), 4);
    EXPECT_EQ(m_sim->Word(0x0409), 0) << "uncommitted words never reach the relay's settings";
    EXPECT_EQ(m_settings->Writes(CSettingsDataSets::GroupBlock(8)), 1) << "the main block stays written";
}

TEST_F(SettingsExportTest, WrongBlockSumInALaterBlockKeepsWhatCameBefore)
{
    CSettings group = SampleGroup(8, 5.2f, 2, "830R0412-61110");
    ASSERT_EQ(m_pSendSettings(&group), 1);
    m_sim->ClearLog();
    // The 32P-2/32N-2 block and every answer after it: those of the proof reads that would prove the line again too,
    // so the block is read once and each retry ends at failed proofs (a spoiled answer in a proof's place is the
    // relay's whole answer to it, and a proof of another kind goes at once).
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 2, 1000});

    CSettings back = group;
    for (int32_t& value : back.m_alValue)
        value = -1;
    EXPECT_EQ(m_pGetSettings(&back), 0);
    const std::vector<std::string> steps = Steps(*m_sim);
    ASSERT_GE(steps.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 3), ElementsAre("4-8", "R0409", "R0451"));
    EXPECT_THAT(std::vector<std::string>(steps.begin() + 3, steps.end()), Each(AProofRead()));
    EXPECT_EQ(back.m_alValue[V::k51PCurve], group.m_alValue[V::k51PCurve]) << "from the main block";
    EXPECT_EQ(back.m_alValue[V::k50P1Pickup], 350) << "from the pickup words";
    EXPECT_EQ(back.m_alValue[V::k32P2Select], -1);
    EXPECT_EQ(back.m_alValue[V::k59GSelect], -1);
}

TEST_F(SettingsExportTest, WrongBlockSumOnTheMainBlockChangesNothing)
{
    SetReadTimeout(20);
    // Every answer carries a wrong block sum, those of the proof reads that would prove the line again too: the main
    // block is read once and each retry ends at failed proofs.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    CSettings back = SampleGroup(9, 5.2f, 2, "830R0412-61110");
    const CSettings before = back;
    back.m_nReplyHeader = 0x77;
    EXPECT_EQ(m_pGetSettings(&back), 0);
    const std::vector<std::string> steps = Steps(*m_sim);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[0], "4-9");
    EXPECT_THAT(std::vector<std::string>(steps.begin() + 1, steps.end()), Each(AProofRead()));
    EXPECT_EQ(back.m_nReplyHeader, 0x77);
    EXPECT_THAT(back.m_alValue, ElementsAreArray(before.m_alValue));
}

TEST_F(SettingsExportTest, RelaySilentInTheMiddleOfASend)
{
    SetReadTimeout(20);
    // The relay answers the main block (its command and 37 units), then falls silent.
    m_sim->AddFault({CRelaySim::EFault::Silence, 38, 1000});
    CSettings group = SampleGroup(8, 1.8f, 2, "830R0412-61110");
    EXPECT_EQ(m_pSendSettings(&group), 0);
    EXPECT_EQ(Steps(*m_sim), (StepList{"11-8", "1-3", "1-3", "1-3", "1-3"})) << "no ACK to the memory write";
    EXPECT_EQ(m_settings->Writes(CSettingsDataSets::GroupBlock(8)), 1);
    EXPECT_THAT(m_sim->Commits(), IsEmpty());
}
} // namespace
