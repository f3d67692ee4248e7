// The unit identity, clock and control exports of both protocol libraries, loaded as the program loads them
// and called with the program's records against a simulated relay.

#include "LibraryRows.h"
#include "protocol/common/ProtocolExports.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/UnitInfo.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrInputContacts.h"

#include "platform/SharedLibrary.h"
#include "tests/support/BindExport.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
// The record-taking exports, resolved by name from a loaded library.
struct CUnitExports
{
    // Binds each export by name to a pointer of the declared function's type. The library must
    // stay loaded for as long as the pointers are used.
    explicit CUnitExports(const CSharedLibrary& library)
        : m_pSetCommPortHandle(BIND_EXPORT(library, SetCommPortHandle)),
          m_pSetUnitAddress(BIND_EXPORT(library, SetUnitAddress)), m_pGetUnitInfo(BIND_EXPORT(library, GetUnitInfo)),
          m_pGetDateTime(BIND_EXPORT(library, GetDateTime)), m_pSendDateTime(BIND_EXPORT(library, SendDateTime)),
          m_pSendTripCmd(BIND_EXPORT(library, SendTripCmd)), m_pSendVyrTripCmd(BIND_EXPORT(library, SendVyrTripCmd)),
          m_pSendCloseCmd(BIND_EXPORT(library, SendCloseCmd)),
          m_pSendEnergizeBits(BIND_EXPORT(library, SendEnergizeBits)),
          m_pSendVyrEnergizeBits(BIND_EXPORT(library, SendVyrEnergizeBits)),
          m_pSendResetCmd(BIND_EXPORT(library, SendResetCmd)),
          m_pGetContactInputs(BIND_EXPORT(library, GetContactInputs)),
          m_pGetVyrContactInputs(BIND_EXPORT(library, GetVyrContactInputs)),
          m_pGetContactFeedbacks(BIND_EXPORT(library, GetContactFeedbacks))
    {
    }

    // SetUp asserts this before the first call, so a missing export fails the set-up and no test
    // calls through a null pointer.
    bool AllResolved() const
    {
        return m_pSetCommPortHandle && m_pSetUnitAddress && m_pGetUnitInfo && m_pGetDateTime && m_pSendDateTime &&
               m_pSendTripCmd && m_pSendVyrTripCmd && m_pSendCloseCmd && m_pSendEnergizeBits &&
               m_pSendVyrEnergizeBits && m_pSendResetCmd && m_pGetContactInputs && m_pGetVyrContactInputs &&
               m_pGetContactFeedbacks;
    }

    // The types follow the header's declarations, so a signature changed there changes the calls
    // made here. A new export needs a line here, one in the constructor and one in AllResolved.
    decltype(&SetCommPortHandle) m_pSetCommPortHandle;
    decltype(&SetUnitAddress) m_pSetUnitAddress;
    decltype(&GetUnitInfo) m_pGetUnitInfo;
    decltype(&GetDateTime) m_pGetDateTime;
    decltype(&SendDateTime) m_pSendDateTime;
    decltype(&SendTripCmd) m_pSendTripCmd;
    decltype(&SendVyrTripCmd) m_pSendVyrTripCmd;
    decltype(&SendCloseCmd) m_pSendCloseCmd;
    decltype(&SendEnergizeBits) m_pSendEnergizeBits;
    decltype(&SendVyrEnergizeBits) m_pSendVyrEnergizeBits;
    decltype(&SendResetCmd) m_pSendResetCmd;
    decltype(&GetContactInputs) m_pGetContactInputs;
    decltype(&GetVyrContactInputs) m_pGetVyrContactInputs;
    decltype(&GetContactFeedbacks) m_pGetContactFeedbacks;
};

// Compares the addresses that the two names resolve to in each library. Because they are equal,
// the trip test below counts both trip names on one counter.
TEST(UnitExportNamesTest, TheVyrNamesAreTheSameFunctions)
{
    for (const CLibraryRow& row : kLibraries)
    {
        CSharedLibrary library;
        ASSERT_TRUE(library.Load(row.m_pszName)) << library.ErrorText();
        EXPECT_EQ(library.Symbol("SendVyrTripCmd"), library.Symbol("SendTripCmd")) << row.m_pszName;
        EXPECT_EQ(library.Symbol("GetVyrContactInputs"), library.Symbol("GetContactInputs")) << row.m_pszName;
        // Two missing names would compare equal as null, so the equality above needs these checks
        // as well.
        EXPECT_NE(library.Symbol("SendTripCmd"), nullptr);
        EXPECT_NE(library.Symbol("GetContactInputs"), nullptr);
    }
}

// Runs each test body once per library. The row's family configures the simulated relay and the
// expected frames, so a difference in frame encoding needs no test of its own.
class UnitExportTest : public CPtyFixture, public ::testing::WithParamInterface<CLibraryRow>
{
protected:
    static constexpr int kUnit = 0x2C;

    UnitExportTest() : CPtyFixture(GetParam().m_eFamily, kUnit) {}
    // The base fixture goes first because its relay and port are used below. A failed assertion
    // here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        CPtyFixture::SetUp();
        ASSERT_TRUE(m_library.Load(GetParam().m_pszName)) << m_library.ErrorText();
        m_exports = std::make_unique<CUnitExports>(m_library);
        ASSERT_TRUE(m_exports->AllResolved());
        m_unit = CUnitDataSets::Install(*m_sim);
        m_sim->SetPassword("PW12");
        m_exports->m_pSetCommPortHandle(m_hPort);
        m_exports->m_pSetUnitAddress(kUnit);
        m_control.m_strPassword = "PW12";
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp failed to load the library. Otherwise the library
        // drops the port handle before the base fixture is torn down, so it keeps none from a
        // finished test.
        if (m_exports)
            m_exports->m_pSetCommPortHandle(kInvalidPortHandle);
        CPtyFixture::TearDown();
    }

    // Gives the log text of a command frame on its way to the relay. The leading > marks what the
    // library sends; the relay's own frames, such as its ACKs, are logged without it.
    std::string Command(CRelayCommand command) const
    {
        return ">" + CommandFrame(command, kUnit, GetParam().m_eFamily);
    }

    CFakeTimeService m_time;
    // Declared before m_exports and so destroyed after it: the pointers go before the library they
    // were taken from.
    CSharedLibrary m_library;
    std::unique_ptr<CUnitExports> m_exports;
    std::shared_ptr<CUnitDataSets> m_unit;
    CEnergizeOutputContacts m_control;
};

// The record is filled by two reads, 0-0 for the product and 0-2 for the catalog, versions and
// serial number. The catalog gains a dash after its eighth character, and a version's top bit
// moves into m_nVersionFlags: 0x8123 leaves 0x0123, which is 291 and reads as 2.91.
TEST_P(UnitExportTest, UnitInformationIsDecodedIntoTheRecord)
{
    CUnitDataSets::CIdentity id;
    id.m_nProductId = 0xC5; // the upper two bits are not the product's
    id.m_nModelByte = GetParam().m_eFamily == ELinkFamily::Kzr ? 0x3B : 0x4F;
    id.m_strCatalog = "737R0412A1120";
    id.m_nCpuVersion = 0x8123; // flagged: 0x0123 hundredths
    id.m_nDspVersion = 0x85;   // flagged: 5 tenths
    id.m_nFrontPanelVersion = 17;
    id.m_nRearCommVersion = 3;
    id.m_dwSerialNumber = 0xDEADBEEF;
    m_unit->SetIdentity(id);

    CUnitInfo info;
    ASSERT_EQ(m_exports->m_pGetUnitInfo(&info), 1);
    EXPECT_EQ(info.m_nProductId, 5);
    EXPECT_STREQ(info.m_szProduct, GetParam().m_eFamily == ELinkFamily::Kzr ? "KZR6100/6100X" : "VYR6100/6100X");
    EXPECT_STREQ(info.m_szCatalog, "737R0412-A1120");
    EXPECT_FLOAT_EQ(info.m_fCpuVersion, 2.91f);
    EXPECT_FLOAT_EQ(info.m_fDspVersion, 0.5f);
    EXPECT_FLOAT_EQ(info.m_fFrontPanelVersion, 1.7f);
    EXPECT_FLOAT_EQ(info.m_fRearCommVersion, 0.3f);
    EXPECT_EQ(info.m_dwSerialNumber, 0xDEADBEEFu);
    EXPECT_EQ(info.m_nVersionFlags, CUnitInfo::kCpuVersionFlag | CUnitInfo::kDspVersionFlag);
    const auto frames = Frames(*m_sim);
    // Two commands, one unit for the first answer and eight for the second make 11, so neither
    // read was repeated.
    ASSERT_EQ(frames.size(), 11u);
    EXPECT_EQ(frames[0], Command({0, 0}));
    EXPECT_EQ(frames[2], Command({0, 2}));
}

// The record starts with recognisable values. The product and the flags are overwritten after the
// first read, while the catalog, CPU version and serial number wait for the second and keep what
// the caller put there.
TEST_P(UnitExportTest, AFailedVersionsReadLeavesTheRecordAsTheFirstReadSetIt)
{
    SetReadTimeout(20);
    m_sim->SetDataSet({0, 2}, {}); // silent on 3-0-2
    CUnitInfo info;
    std::strcpy(info.m_szCatalog, "kept");
    info.m_fCpuVersion = 9.5f;
    info.m_dwSerialNumber = 77;
    // Starts at a non-zero value so that the zero expected below can only come from the call.
    info.m_nVersionFlags = 3;
    EXPECT_EQ(m_exports->m_pGetUnitInfo(&info), 0);
    EXPECT_EQ(info.m_nProductId, m_unit->Identity().m_nProductId & 0x3F);
    EXPECT_STRNE(info.m_szProduct, "");
    EXPECT_EQ(info.m_nVersionFlags, 0);
    EXPECT_STREQ(info.m_szCatalog, "kept");
    EXPECT_FLOAT_EQ(info.m_fCpuVersion, 9.5f);
    EXPECT_EQ(info.m_dwSerialNumber, 77u);
}

TEST_P(UnitExportTest, ClockIsReadAndSet)
{
    // The relay keeps 0x41 ahead of the time, the record has it last, and the two-digit year 79
    // comes back as 2079.
    m_unit->SetClock({0x41, 23, 59, 58, 31, 12, 79});
    CDateTime clock;
    ASSERT_EQ(m_exports->m_pGetDateTime(&clock), 1);
    EXPECT_THAT(clock.m_alDateTime, ElementsAre(23, 59, 58, 31, 12, 2079, 0x41));

    m_sim->ClearLog();
    clock.m_strPassword = "PW12";
    // Replaces six of the seven values. The seventh, still 0x41 from the read, does not travel: a
    // blank goes in its place, and the relay's clock keeps the 0x41 it had.
    const int32_t set[] = {8, 5, 30, 29, 2, 2024};
    std::copy(std::begin(set), std::end(set), clock.m_alDateTime);
    ASSERT_EQ(m_exports->m_pSendDateTime(&clock), 1);
    // Password, 0x20, code byte 0xBE, the six values, the year as 24, a blank, the sum 0x026A of the rest.
    const Bytes units = {'P', 'W', '1', '2', 0x20, 0xBE, 8, 5, 30, 29, 2, 24, 0x20, 0x02, 0x6A};
    EXPECT_EQ(m_sim->LastWrite({11, 14}), units);
    // The 15 bytes make five units of three. With the command that is six frames, each followed by
    // its ACK before the next one goes.
    EXPECT_THAT(Frames(*m_sim),
                ElementsAre(Command({11, 14}), kAckFrame, ">" + DataFrame({'P', 'W', '1'}), kAckFrame,
                            ">" + DataFrame({'2', 0x20, 0xBE}), kAckFrame, ">" + DataFrame({8, 5, 30}), kAckFrame,
                            ">" + DataFrame({29, 2, 24}), kAckFrame, ">" + DataFrame({0x20, 0x02, 0x6A}), kAckFrame));
    EXPECT_EQ(m_unit->Clock(), (CUnitDataSets::CClock{0x41, 8, 5, 30, 29, 2, 24}));
}

TEST_P(UnitExportTest, TripAndCloseSendTheirFrames)
{
    struct Row
    {
        const char* m_pszName;
        decltype(&SendTripCmd) m_pfnExport;
        CRelayCommand m_command;
        uint8_t m_nCode;
        int CUnitDataSets::CControl::*m_pCount;
        // The relay's count after this row, running on from the rows before. Both trip names raise
        // m_nTrips, so the second row expects 2 and the order of the rows matters.
        int m_nCount;
    } rows[] = {
        {"SendTripCmd", m_exports->m_pSendTripCmd, {9, 0}, 0x90, &CUnitDataSets::CControl::m_nTrips, 1},
        {"SendVyrTripCmd", m_exports->m_pSendVyrTripCmd, {9, 0}, 0x90, &CUnitDataSets::CControl::m_nTrips, 2},
        {"SendCloseCmd", m_exports->m_pSendCloseCmd, {9, 1}, 0x91, &CUnitDataSets::CControl::m_nCloses, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearLog();
        ASSERT_EQ(row.m_pfnExport(&m_control), 1);
        // Six bytes fill two units: the password, 0x20 and a code byte with the function in its
        // high nibble and the subfunction in its low one, so 9-1 gives 0x91. No sum follows,
        // unlike in the clock write.
        EXPECT_THAT(Frames(*m_sim), ElementsAre(Command(row.m_command), kAckFrame, ">" + DataFrame({'P', 'W', '1'}),
                                                kAckFrame, ">" + DataFrame({'2', 0x20, row.m_nCode}), kAckFrame));
        EXPECT_EQ(m_unit->Control().*row.m_pCount, row.m_nCount);
    }
}

TEST_P(UnitExportTest, EnergizeAndResetCarryTheRecordsMasks)
{
    // Bit 16 lies outside the mask that is sent: the write carries the low word 0x5A3C twice, then
    // 0x02E8, the sum of the bytes before it.
    m_control.m_dwEnergizeBits = 0x00015A3C;
    ASSERT_EQ(m_exports->m_pSendEnergizeBits(&m_control), 1);
    EXPECT_EQ(m_sim->LastWrite({9, 2}), (Bytes{'P', 'W', '1', '2', 0x20, 0x92, 0x5A, 0x3C, 0x5A, 0x3C, 0x02, 0xE8}));
    EXPECT_EQ(m_unit->Control().m_nEnergizeMask, 0x5A3C);

    for (int i = 0; i < 8; ++i)
    {
        m_control.m_alAction[i] = 0x100 + i; // only the low byte travels
        m_control.m_alSelect[i] = 0xA0 + i;
    }
    ASSERT_EQ(m_exports->m_pSendResetCmd(&m_control), 1);
    const Bytes reset = m_sim->LastWrite({9, 3});
    ASSERT_EQ(reset.size(), 33u);
    EXPECT_EQ(Bytes(reset.begin() + 4, reset.begin() + 6), (Bytes{0x20, 0x93}));
    // The eight action bytes come first, then the eight select bytes: 0x107 arrives as 7 in place
    // 7, and 0xA0 follows in place 8.
    EXPECT_THAT(m_unit->Control().m_abResetMasks,
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7));
}

// The plug-in hands its own records: the energize mask has its place in the VYR layout, and the trip and the
// contact inputs read the VYR records through the same functions as the program's.
TEST_P(UnitExportTest, TheVyrRecordsAreReadInTheirOwnLayout)
{
    vyr::CVyrEnergizeOutputContacts outputs;
    outputs.m_strPassword = "PW12";
    outputs.m_dwEnergizeBits = 0x00030081;
    outputs.m_nRelayType = 0x7777; // not part of the command
    ASSERT_EQ(m_exports->m_pSendVyrEnergizeBits(&outputs), 1);
    EXPECT_EQ(m_sim->LastWrite({9, 2}), (Bytes{'P', 'W', '1', '2', 0x20, 0x92, 0x00, 0x81, 0x00, 0x81, 0x02, 0xBE}));
    EXPECT_EQ(m_unit->Control().m_nEnergizeMask, 0x0081);

    // The function takes the program's record, so the cast depends on the password having the same
    // place in both layouts. The contact inputs below depend on their three words in the same way.
    ASSERT_EQ(m_exports->m_pSendVyrTripCmd(reinterpret_cast<CEnergizeOutputContacts*>(&outputs)), 1);
    EXPECT_EQ(m_unit->Control().m_nTrips, 1);

    m_unit->SetContactInputs({0x0101, 0x0202, 0x0303});
    vyr::CVyrInputContacts contacts;
    ASSERT_EQ(m_exports->m_pGetVyrContactInputs(reinterpret_cast<CInputContacts*>(&contacts)), 1);
    EXPECT_EQ(contacts.m_nInputStatus, 0x0101);
    EXPECT_EQ(contacts.m_nSecondStatus, 0x0202);
    EXPECT_EQ(contacts.m_nOutputStatus, 0x0303);

    m_sim->ClearLog();
    for (const char* password : {"", "PW1", "PW123"})
    {
        outputs.m_strPassword = password;
        EXPECT_EQ(m_exports->m_pSendVyrEnergizeBits(&outputs), 0);
    }
    EXPECT_EQ(m_exports->m_pSendVyrEnergizeBits(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_P(UnitExportTest, ContactInputsAndFeedbacksFillTheRecord)
{
    m_unit->SetContactInputs({0x8001, 0x0F0F, 0x1234});
    CUnitDataSets::SetContactFeedbacks(*m_sim, 0xFEDCBA98);
    CInputContacts contacts;
    ASSERT_EQ(m_exports->m_pGetContactInputs(&contacts), 1);
    // The top bit is set, so a word sign-extended on its way into the record would fail here.
    EXPECT_EQ(contacts.m_InputWord, 0x8001);
    EXPECT_EQ(contacts.m_StateWord, 0x0F0F);
    EXPECT_EQ(contacts.m_OutputWord, 0x1234);
    EXPECT_EQ(contacts.m_FeedbackWord, 0);

    // Reuses the record: this call fills the feedback word, which the first one left at zero, and
    // must not touch the input word.
    ASSERT_EQ(m_exports->m_pGetContactFeedbacks(&contacts), 1);
    EXPECT_EQ(uint32_t(contacts.m_FeedbackWord), 0xFEDCBA98u);
    EXPECT_EQ(contacts.m_InputWord, 0x8001);

    // A reply that fails its echo check changes nothing.
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 0, 1000});
    // New values make a wrongly accepted answer visible: the record would then hold 1 and 3 in
    // place of 0x8001 and 0x1234.
    m_unit->SetContactInputs({1, 2, 3});
    EXPECT_EQ(m_exports->m_pGetVyrContactInputs(&contacts), 0);
    EXPECT_EQ(contacts.m_InputWord, 0x8001);
    EXPECT_EQ(contacts.m_OutputWord, 0x1234);
}

TEST_P(UnitExportTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    CDateTime clock;
    // Each entry puts the given password into its record and returns the export's result, both in
    // one expression through the comma operator.
    const std::function<int(const std::string&)> writes[] = {
        [&](const std::string& p) { return clock.m_strPassword = p, m_exports->m_pSendDateTime(&clock); },
        [&](const std::string& p) { return m_control.m_strPassword = p, m_exports->m_pSendTripCmd(&m_control); },
        [&](const std::string& p) { return m_control.m_strPassword = p, m_exports->m_pSendVyrTripCmd(&m_control); },
        [&](const std::string& p) { return m_control.m_strPassword = p, m_exports->m_pSendCloseCmd(&m_control); },
        [&](const std::string& p) { return m_control.m_strPassword = p, m_exports->m_pSendEnergizeBits(&m_control); },
        [&](const std::string& p) { return m_control.m_strPassword = p, m_exports->m_pSendResetCmd(&m_control); },
    };
    // Takes an empty password and the lengths just below and above four, so one that was padded or
    // cut to fit would show as a write that went out.
    for (const char* password : {"", "PW1", "PW123"})
        for (size_t i = 0; i < std::size(writes); ++i)
            EXPECT_EQ(writes[i](password), 0) << "write " << i << " with \"" << password << '"';
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_EQ(m_unit->Control().m_nTrips + m_unit->Control().m_nCloses, 0);
}

// SendVyrTripCmd and GetVyrContactInputs are left out because they are the same functions as
// SendTripCmd and GetContactInputs; the VYR record test covers null for SendVyrEnergizeBits. The
// empty log shows that a null record is refused before a frame goes.
TEST_P(UnitExportTest, NoRecordNoExchange)
{
    EXPECT_EQ(m_exports->m_pGetUnitInfo(nullptr), 0);
    EXPECT_EQ(m_exports->m_pGetDateTime(nullptr), 0);
    EXPECT_EQ(m_exports->m_pSendDateTime(nullptr), 0);
    EXPECT_EQ(m_exports->m_pSendTripCmd(nullptr), 0);
    EXPECT_EQ(m_exports->m_pSendCloseCmd(nullptr), 0);
    EXPECT_EQ(m_exports->m_pSendEnergizeBits(nullptr), 0);
    EXPECT_EQ(m_exports->m_pSendResetCmd(nullptr), 0);
    EXPECT_EQ(m_exports->m_pGetContactInputs(nullptr), 0);
    EXPECT_EQ(m_exports->m_pGetContactFeedbacks(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

// A library added to kLibraries runs through this whole suite without a change here.
INSTANTIATE_TEST_SUITE_P(Libraries, UnitExportTest, ::testing::ValuesIn(kLibraries), LibraryRowName);
} // namespace
