/*
 * Reads and writes the forcing of logical inputs and physical contacts, and reads the logical
 * input and output status, against a simulated relay. The letters E, D and N stand for forced on,
 * forced off and not forced: a send works out its masks from the letters, and a read works out the
 * letters from the masks. The status read spreads bytes over numbered slots, and the firmware
 * decides which extra bytes are read and where they go. The failure tests check which part of a
 * record has been replaced by the time a transfer fails.
 */
#include "LibraryExportFixture.h"

#include "protocol/kzr/ForcingExports.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/PgmPhysicalIO.h"
#include "tools/relaysim/ForcingDataSets.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
class ForcingExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_forcing = CForcingDataSets::Install(*m_sim);
        m_pGetFliInfo = BIND_EXPORT(m_library, GetFliInfo);
        m_pSendFliInfo = BIND_EXPORT(m_library, SendFliInfo);
        m_pGetForcePhys = BIND_EXPORT(m_library, GetForcePhys);
        m_pSendForcePhys = BIND_EXPORT(m_library, SendForcePhys);
        m_pGetLogIoStatus = BIND_EXPORT(m_library, GetLogIoStatus);
        ASSERT_FALSE(HasFailure());
    }

    std::shared_ptr<CForcingDataSets> m_forcing;
    decltype(&GetFliInfo) m_pGetFliInfo = nullptr;
    decltype(&SendFliInfo) m_pSendFliInfo = nullptr;
    decltype(&GetForcePhys) m_pGetForcePhys = nullptr;
    decltype(&SendForcePhys) m_pSendForcePhys = nullptr;
    decltype(&GetLogIoStatus) m_pGetLogIoStatus = nullptr;
};

std::vector<int32_t> Slots(const CPgmLogIO& r, int firstSlot, int count)
{
    // Slots count from 1 and the array from 0, so slot 36 is m_alStatus[35]. The range is not
    // checked here: the caller keeps firstSlot + count - 1 within kStatusSlots.
    return std::vector<int32_t>(r.m_alStatus + firstSlot - 1, r.m_alStatus + firstSlot - 1 + count);
}

TEST_F(ForcingExportTest, ForcedLogicalInputsRoundTrip)
{
    // Bits 0 and 2 are forced and bit 0 of them is on, which reads as E, N, D, N.
    CForcingDataSets::SetForcedLogicalInputs(*m_sim, 0x5, 0x1);
    CPgmLogInput record;
    ASSERT_EQ(m_pGetFliInfo(&record), 1);
    EXPECT_EQ(record.m_dwForcedMask, 0x5u);
    EXPECT_EQ(record.m_dwStateMask, 0x1u);
    EXPECT_EQ(std::string(record.m_achForceCode, 4), "ENDN");
    EXPECT_EQ(record.m_anForceFlag[0], 'F');
    EXPECT_EQ(record.m_anForceFlag[1], ' ');
    EXPECT_EQ(record.m_anForceFlag[2], 'F');

    // Input 2 forced on, input 1 released: the masks come from the codes, the record keeps its own.
    record.m_strPassword = "ABCD";
    record.m_achForceCode[0] = 'N';
    record.m_achForceCode[1] = 'E';
    ASSERT_EQ(m_pSendFliInfo(&record), 1);
    EXPECT_EQ(record.m_dwForcedMask, 0x5u) << "the record is not changed";
    const auto sent = m_sim->LastWrite({9, 6});
    ASSERT_EQ(sent.size(), 24u);
    // The letters N, E, D, N force bits 1 and 2, so the forced mask is 0x06, and switch bit 1 on,
    // so the state mask is 0x02. Both go out as four bytes, high byte first. Masks taken from the
    // record would give 0x05 and 0x01.
    EXPECT_THAT(std::vector<uint8_t>(sent.begin() + 10, sent.begin() + 18), ElementsAre(0, 0, 0, 0x06, 0, 0, 0, 0x02));

    CPgmLogInput back;
    ASSERT_EQ(m_pGetFliInfo(&back), 1);
    EXPECT_EQ(std::string(back.m_achForceCode, 4), "NEDN");

    back.m_strPassword = "ABC";
    m_sim->ClearLog();
    EXPECT_EQ(m_pSendFliInfo(&back), 0);
    EXPECT_EQ(m_pGetFliInfo(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(ForcingExportTest, PhysicalForcingRoundTripsByRelayType)
{
    for (int32_t type : {4, 5})
    {
        SCOPED_TRACE(type);
        CPgmPhysicalIO record;
        record.m_nRelayType = type;
        record.m_strPassword = "ABCD";
        std::fill(std::begin(record.m_achForceCode), std::end(record.m_achForceCode), 'N');
        record.m_achForceCode[0] = 'E';
        record.m_achForceCode[1] = 'D';
        ASSERT_EQ(m_pSendForcePhys(&record), 1);
        EXPECT_EQ(record.m_dwIncludedMask, type == 4 ? 0xBFFFu : 0x03FCu) << "the record keeps the masks";
        // Letter 0 belongs to bit 3 on type 4 and to bit 2 on type 5. E and D in the first two
        // letters therefore force 0x08 + 0x10 = 0x18 on type 4 and 0x04 + 0x08 = 0x0C on type 5,
        // and E alone sets the state bit.
        EXPECT_EQ(record.m_dwForcedMask, type == 4 ? 0x0018u : 0x000Cu);
        EXPECT_EQ(record.m_dwStateMask, type == 4 ? 0x0008u : 0x0004u);

        CPgmPhysicalIO back;
        back.m_nRelayType = type;
        // The question marks show which letters a read writes: all sixteen for type 4, the first
        // two for type 5.
        std::fill(std::begin(back.m_achForceCode), std::end(back.m_achForceCode), '?');
        ASSERT_EQ(m_pGetForcePhys(&back), 1);
        EXPECT_EQ(back.m_dwForcedMask, record.m_dwForcedMask);
        EXPECT_EQ(std::string(back.m_achForceCode, 16), type == 4 ? "EDNNNNNNNNNNNNNN" : "ED??????????????");
    }
    EXPECT_EQ(m_forcing->PhysicalWrite().m_nWrites, 2);

    CPgmPhysicalIO refused;
    refused.m_nRelayType = 5;
    refused.m_strPassword = "ABCDE";
    // The 7 survives the refusal, so the password is checked before the masks are put into the
    // record.
    refused.m_dwIncludedMask = 7;
    m_sim->ClearLog();
    EXPECT_EQ(m_pSendForcePhys(&refused), 0);
    EXPECT_EQ(refused.m_dwIncludedMask, 7u);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

// A status byte can appear twice, as a number and as eight flags with the highest bit first. Byte
// 17 = 0x11 is the number in slot 21 at firmware 5.0 and gives the flags 0, 0, 0, 1, 0, 0, 0, 1 in
// slots 44 to 51.
TEST_F(ForcingExportTest, StatusFillsTheRecordsSlots)
{
    std::array<uint8_t, 34> data{};
    data[0] = 0x80;  // logical output 0: slot 164
    data[16] = 0xC0; // logical inputs 0 and 1 (52A, 52B): slots 36 and 37
    data[17] = 0x11;
    data[19] = 0x22;
    data[32] = 0x81; // the extra byte of firmware below 5.1
    m_forcing->SetStatus(data);
    CForcingDataSets::SetStatusBytes(*m_sim, CForcingDataSets::kStatusExtraAddress, {0xF0, 0x0F, 3, 4, 5, 6, 7});

    CPgmLogIO low;
    low.m_fFirmware = 5.0f;
    ASSERT_EQ(m_pGetLogIoStatus(&low), 1);
    EXPECT_EQ(low.m_alStatus[0], 0x80);
    EXPECT_THAT(Slots(low, 36, 2), ElementsAre(1, 1));
    EXPECT_EQ(Slots(low, 164, 1)[0], 1);
    EXPECT_EQ(Slots(low, 17, 1)[0], 0x81);
    EXPECT_THAT(Slots(low, 292, 8), ElementsAre(1, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(Slots(low, 20, 2), ElementsAre(0xC0, 0x11)) << "the group-2 bytes from slot 20";

    // 5.38: seven extra bytes from slot 17 take the places of the first four group-2 bytes; every flag stays.
    CPgmLogIO high;
    high.m_fFirmware = 5.38f;
    ASSERT_EQ(m_pGetLogIoStatus(&high), 1);
    EXPECT_THAT(Slots(high, 17, 7), ElementsAre(0xF0, 0x0F, 3, 4, 5, 6, 7));
    // The seven extra bytes end at slot 23, so the fifth group-2 byte, data[20], is the first to
    // keep its place at 20 + 4 = 24.
    EXPECT_EQ(Slots(high, 24, 1)[0], 0) << "group-2 byte 4 keeps its slot";
    EXPECT_THAT(Slots(high, 36, 2), ElementsAre(1, 1)) << "52A and 52B";
    EXPECT_THAT(Slots(high, 44, 8), ElementsAre(0, 0, 0, 1, 0, 0, 0, 1));
    // The flags of extra byte n start at slot 292 + 8 * n: byte 0 = 0xF0 begins at 292 and byte 6
    // = 7 at 340.
    EXPECT_THAT(Slots(high, 292, 8), ElementsAre(1, 1, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(Slots(high, 340, 8), ElementsAre(0, 0, 0, 0, 0, 1, 1, 1));

    // 4.14: only the single byte's flags in slots 324-331.
    CForcingDataSets::SetStatusBytes(*m_sim, CForcingDataSets::kStatusSingleAddress, {0xA5});
    CPgmLogIO single;
    single.m_fFirmware = 4.14f;
    ASSERT_EQ(m_pGetLogIoStatus(&single), 1);
    // 324 is 292 + 8 * 4, the place extra byte 4 has in the longer set. 0xA5 is 1010 0101 in bits.
    EXPECT_THAT(Slots(single, 324, 8), ElementsAre(1, 0, 1, 0, 0, 1, 0, 1));
    EXPECT_THAT(Slots(single, 292, 32), Each(0));
    EXPECT_EQ(Slots(single, 17, 1)[0], 0);
}

TEST_F(ForcingExportTest, AFailedSecondStatusReadKeepsTheFirst)
{
    SetReadTimeout(20);
    std::array<uint8_t, 34> data{};
    data[16] = 0x80;
    m_forcing->SetStatus(data);
    // The first 13 answers pass, which completes the first status read, and the silence falls on
    // the second.
    m_sim->AddFault({CRelaySim::EFault::Silence, 13, 4});
    CPgmLogIO record;
    record.m_fFirmware = 5.2f;
    // A status byte cannot give -1, so the mark shows that the second read wrote nothing here.
    record.m_alStatus[16] = -1; // slot 17
    EXPECT_EQ(m_pGetLogIoStatus(&record), 0);
    EXPECT_EQ(Slots(record, 36, 1)[0], 1);
    EXPECT_EQ(Slots(record, 17, 1)[0], -1);

    m_sim->ClearFaults();
    // Every answer spoiled, the proofs' too.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    CPgmLogIO untouched;
    untouched.m_fFirmware = 5.2f;
    EXPECT_EQ(m_pGetLogIoStatus(&untouched), 0);
    EXPECT_THAT(Slots(untouched, 1, CPgmLogIO::kStatusSlots), Each(0));
}
} // namespace
