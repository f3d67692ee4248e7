/*
 * Checks the load profile and differential curve exports on a simulated relay, with the raw value
 * decoder tested on its own. The header read comes first in a profile upload, because it puts the
 * scales into the record that later block reads multiply by; each further call then fetches the
 * next block into that same record. Block reads return 1 for a block taken, 99 at the end and 0 on
 * failure. Line times pass through local time, so the fixture fixes the time zone.
 */
#include "VyrLibraryFixture.h"

#include "protocol/link/MessObj.h"
#include "protocol/vyr/VyrDiffCurve.h"
#include "protocol/vyr/VyrExports.h"
#include "protocol/vyr/VyrProfileTransfers.h"
#include "vyrpad/records/LoadProfile.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

using ::testing::ElementsAre;

namespace
{
using namespace vyr;

// A header reply: unit name at byte 11, the first block's time at 27, the nine scales at 33.
Bytes Header(const std::string& name, Bytes time)
{
    // The name has the 16 bytes from 11 to 26; a longer one would be partly overwritten by the
    // time. Nine 16-bit scales from 33 fill the reply exactly to 51.
    Bytes reply(51, 0);
    std::copy(name.begin(), name.end(), reply.begin() + 11);
    std::copy(time.begin(), time.end(), reply.begin() + 27);
    const Bytes scales = Be16({1, 10, 100, 1000, 2, 3, 4, 5, 6});
    std::copy(scales.begin(), scales.end(), reply.begin() + 33);
    return reply;
}

// A block reply: interval, block number, byte count, hour, minute, day, month, year, then the values.
Bytes Block(uint8_t interval, uint16_t number, uint8_t count, Bytes time, Bytes values)
{
    // The head takes 9 bytes, which leaves 126 for values: 63 words, or seven lines of nine.
    // Shorter input is filled up with zeros; the count is passed separately, so a test can state
    // one that does not fit.
    Bytes reply = Concat({{interval}, Be16({number}), {count}, time, values});
    reply.resize(135, 0);
    return reply;
}

class VyrProfileExportTest : public CVyrLibraryFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The zone is then set to UTC, and tzset makes the C
        // library take it up, so expected line times do not depend on the machine.
        CVyrLibraryFixture::SetUp();
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
};

TEST_F(VyrProfileExportTest, HeaderChoosesItsCommandAndChecksItsTime)
{
    // The time bytes are year, month, day, hour, minute, and become two digits each: "0307041315".
    // Header choice 1 sends command 6, 6 and choice 0 sends 6, 3.
    m_profile->SetHeader(Header("FEEDER 12 SOUTH!", {3, 7, 4, 13, 15}));
    CLoadProfile profile;
    profile.m_nHeaderChoice = 1;
    ASSERT_EQ(Call("ReportLoadProfileHead", profile), 1);
    EXPECT_STREQ(profile.m_szUnitName, "FEEDER 12 SOUTH!");
    EXPECT_STREQ(profile.m_szStartText, "0307041315");
    EXPECT_THAT(profile.m_alScale, ElementsAre(1, 10, 100, 1000, 2, 3, 4, 5, 6));

    // Hour 0 fails the time check, yet the start text and scales are already in the record while
    // the unit name is still empty. A caller that gets 0 must expect a partly filled record.
    m_profile->SetHeader(Header("OTHER", {3, 7, 4, 0, 15}));
    CLoadProfile midnight;
    midnight.m_nHeaderChoice = 0;
    EXPECT_EQ(Call("ReportLoadProfileHead", midnight), 0) << "hour 0";
    EXPECT_STREQ(midnight.m_szStartText, "0307040015");
    EXPECT_EQ(midnight.m_alScale[3], 1000) << "the scales stay stored";
    EXPECT_STREQ(midnight.m_szUnitName, "");
    EXPECT_THAT(Commands(), ElementsAre(Command({6, 6}), Command({6, 3})));
}

TEST_F(VyrProfileExportTest, BlocksFillTheirLinesAsFarAsTheByteCount)
{
    Bytes values;
    for (int i = 0; i < 10; ++i)
        values = Concat({values, {0x81, 0x2C}});
    values[2] = 0x41, values[3] = 0x2C; // line 0 column 1: -300
    values[4] = 0xC1, values[5] = 0x2C; // line 0 column 2: -300 x 100
    values[18] = 0x00, values[19] = 7;  // line 1 column 0
    m_profile->SetBlocks(
        {Block(15, 3, 20, {10, 0, 4, 7, 3}, values), Block(15, 4, 0, {}, {}), Block(15, 5, 127, {}, {})});
    auto* next = BIND_EXPORT(m_library, GetNextLoadProfile);

    CLoadProfile profile;
    m_profile->SetHeader(Header("U", {3, 7, 4, 10, 0}));
    ASSERT_EQ(Call("ReportLoadProfileHead", profile), 1);
    // Marks the line times, so that a line beyond the byte count can be seen to stay untouched.
    std::memset(profile.m_aszLineTime, 'x', sizeof profile.m_aszLineTime);
    ASSERT_EQ(next(&profile), 1);
    EXPECT_EQ(profile.m_nValueByteCount, 20);
    EXPECT_THAT(profile.m_aalValue[0], ElementsAre(300, -300, -30000, 300000, 600, 900, 1200, 1500, 1800));
    EXPECT_EQ(profile.m_aalValue[1][0], 7);
    EXPECT_EQ(profile.m_aalValue[1][1], 0);
    // Block 3 with a 15-minute interval starts (3 - 1) x 15 minutes after its stated 10:00, and
    // each line adds 15 more.
    EXPECT_STREQ(profile.m_aszLineTime[0], "0307041030") << "30 minutes after the block's time (block 3)";
    EXPECT_STREQ(profile.m_aszLineTime[1], "0307041045");
    EXPECT_EQ(profile.m_aszLineTime[2][0], 'x') << "line 2 is not reached";

    const CLoadProfile before = profile;
    // A byte count of 0 ends the profile and leaves the values alone. The 127 of the following
    // block is one more than a block can hold and is refused, though the count itself is stored.
    EXPECT_EQ(next(&profile), 99);
    EXPECT_EQ(profile.m_nValueByteCount, 0);
    EXPECT_EQ(profile.m_aalValue[0][0], before.m_aalValue[0][0]);
    EXPECT_EQ(next(&profile), 0) << "127 value bytes";
    EXPECT_EQ(profile.m_nValueByteCount, 127);
}

TEST_F(VyrProfileExportTest, AFailedBlockIsReadAgain)
{
    // No header is read here, so the value has its scale bit clear and reads as 5 whatever the
    // record's scales are.
    m_profile->SetBlocks({Block(60, 1, 2, {23, 59, 31, 12, 99}, {0x00, 0x05})});
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 1}); // the first unit of 3-6-4 is lost
    CLoadProfile profile;
    ASSERT_EQ(BIND_EXPORT(m_library, GetNextLoadProfile)(&profile), 1);
    EXPECT_EQ(Commands().front(), Command({6, 4}));
    // The retry goes out as 6, 5 instead of repeating 6, 4.
    EXPECT_EQ(Commands().back(), Command({6, 5}));
    EXPECT_EQ(profile.m_aalValue[0][0], 5);
    EXPECT_STREQ(profile.m_aszLineTime[0], "9912312359");
}

// The block's time names no local time: the block is not taken (it used to be, with made-up line times).
TEST_F(VyrProfileExportTest, ABlockWhoseTimeCannotBeConvertedIsNotTaken)
{
    m_profile->SetBlocks({Block(15, 1, 2, {1, 0, 1, 1, 3}, {0x00, 0x05})});
    CMessObj* link = Export<CMessObj*()>("GetMessObj")();
    ASSERT_NE(link, nullptr);
    CLoadProfile profile;
    EProfileBlock block = EProfileBlock::Stored;
    // Stands in for mktime, which also reports failure as -1. The transfer itself still succeeds;
    // only the block result tells that the values and line times were not stored.
    auto failing = [](std::tm*) { return std::time_t(-1); };
    ASSERT_TRUE(ReadVyrLoadProfileBlock(*link, profile, block, failing).Succeeded());
    EXPECT_EQ(block, EProfileBlock::TimeNotConverted);
    EXPECT_EQ(profile.m_nValueByteCount, 2);
    EXPECT_EQ(profile.m_aalValue[0][0], 0);
    EXPECT_STREQ(profile.m_aszLineTime[0], "");
}

TEST(VyrProfileValueTest, MagnitudeScaleAndSign)
{
    struct CRow
    {
        uint8_t m_nFirst, m_nSecond;
        int32_t m_lScale, m_lValue;
    };
    // Bit 7 of the first byte applies the scale, bit 6 makes the value negative, and the other 14
    // bits are the magnitude. The last row is the largest product, 1073659905, which still fits a
    // signed 32-bit integer.
    const CRow rows[] = {
        {0x81, 0x2C, 10, 3000},  {0x41, 0x2C, 10, -300}, {0xC1, 0x2C, 10, -3000},
        {0x3F, 0xFF, 10, 16383}, {0x01, 0x2C, 10, 300},  {0xBF, 0xFF, 65535, 16383 * 65535},
    };
    for (const CRow& row : rows)
        EXPECT_EQ(DecodeProfileValue(row.m_nFirst, row.m_nSecond, row.m_lScale), row.m_lValue)
            << int(row.m_nFirst) << " " << int(row.m_nSecond);
}

TEST_F(VyrProfileExportTest, DifferentialCurvesRoundTrip)
{
    CVyrDiffCurve curve;
    curve.m_strPassword = kPassword;
    curve.m_nCurveNumber = 2;
    curve.m_alParameter[0] = -5;
    curve.m_alParameter[2] = 0x01020304;
    // Each point tells its part and place: 2052 is part 2, point 52.
    for (int p = 0; p < CVyrDiffCurve::kParts; ++p)
        for (int j = 0; j < CVyrDiffCurve::kPointsPerPart; ++j)
            curve.m_aanPoint[p][j] = 1000 * p + j;
    ASSERT_EQ(Call("SendDiffCurveData", curve), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({13, 8}), Command({13, 9}), Command({13, 10}), Command({13, 10})));
    const Bytes head = UnitsOf(0);
    // After the four password bytes come 0x00 and the command as one byte, function 13 and
    // subfunction 8 giving 0xD8. The curve number and the first parameter follow, -5 as FF FF FF
    // FB.
    EXPECT_EQ(Bytes(head.begin() + 4, head.begin() + 11), Bytes({0x00, 0xD8, 2, 0xFF, 0xFF, 0xFF, 0xFB}));
    EXPECT_EQ(UnitsOf(2)[5], 0xDA);
    EXPECT_EQ(m_profile->Curve(2).m_aanPoint[2][52], 2052);

    CVyrDiffCurve back;
    back.m_nCurveNumber = 2;
    m_sim->ClearLog();
    ASSERT_EQ(Call("GetDiffCurveData", back), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({13, 11}), Command({13, 12}), Command({13, 12}), Command({13, 12})));
    EXPECT_EQ(UnitsOf(0), Bytes({2, 2, 2}));
    EXPECT_EQ(UnitsOf(3), Bytes({2, 2, 4}));
    EXPECT_THAT(back.m_alParameter, ElementsAre(-5, 0, 0x01020304));
    EXPECT_EQ(back.m_aanPoint[1][0], 1000);
    EXPECT_EQ(back.m_aanPoint[2][52], 2052);
}
} // namespace
