/*
 * Feeds hand-built reply bytes straight into the decoders for record time stamps, load profiles,
 * power-quality records, waveform capture headers and fault recorder data, with no link or
 * simulator involved. Small builders lay out the load profile replies, and the tests then patch
 * single bytes to reach a limit or a flag. Output fields are often filled with marker values
 * first, so that a missing terminator or an unwanted store becomes visible. Load profile row times
 * depend on the process's time zone, so the tests that check them hold a guard object that sets TZ
 * and restores it. The fault recorder tests also check the bytes of outgoing requests and an
 * encode and decode round trip.
 */
#include "protocol/common/DfrTransfers.h"
#include "protocol/common/HistoryTransfers.h"
#include "protocol/common/WaveCaptureTransfers.h"
#include "protocol/link/DataUnits.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using ::testing::Each;
using ::testing::ElementsAre;

namespace
{
// Sets TZ for one test and puts the old value back.
class CTimeZone
{
public:
    // The old value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv. The change affects the whole process, so the object has to outlive the decode
    // calls that depend on the zone.
    explicit CTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", zone, 1);
    }
    ~CTimeZone()
    {
        // An unset variable and an empty one are different states, so a TZ that did not exist
        // before is removed again, not set to an empty string.
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    std::optional<std::string> m_old;
};

// ---------------------------------------------------------------------------------------------------------
// Time stamps of operation and fault records

struct CStampRow
{
    // Year, month and day, followed by four time bytes in one of two forms.
    std::array<uint8_t, 7> m_bytes;
    const char* m_pszDate;
    const char* m_pszTime;
    std::array<int32_t, 7> m_values;
};

TEST(HistoryStamp, DatesAndTimesInBothForms)
{
    // A set top bit in byte 3 selects the millisecond form: 0x81 loses that bit and the four bytes
    // make one count. Otherwise they are hour, minute, second and hundredths, and the text has two
    // decimals, not three. Years from 80 up belong to the 1900s and lower ones to the 2000s. A
    // month outside 1 to 12 prints as err.
    const CStampRow rows[] = {
        // 0x01 << 24 | 0x36EE80 = 20,377,216 ms
        {{3, 5, 6, 0x81, 0x36, 0xEE, 0x80}, "06-May-2003", "05:39:37.216", {2003, 5, 6, 5, 39, 37, 216}},
        {{79, 12, 31, 23, 59, 58, 99}, "31-Dec-2079", "23:59:58.99", {2079, 12, 31, 23, 59, 58, 99}},
        {{80, 1, 1, 0, 0, 0, 5}, "01-Jan-1980", "00:00:00.05", {1980, 1, 1, 0, 0, 0, 5}},
        {{99, 0, 9, 1, 2, 3, 4}, "09-err-1999", "01:02:03.04", {1999, 0, 9, 1, 2, 3, 4}},
        {{0, 13, 9, 1, 2, 3, 4}, "09-err-2000", "01:02:03.04", {2000, 13, 9, 1, 2, 3, 4}},
        {{0, 0x21, 9, 1, 2, 3, 4}, "09-Jan-2000", "01:02:03.04", {2000, 0x21, 9, 1, 2, 3, 4}}, // low four bits
    };
    for (const CStampRow& row : rows)
    {
        CHistoryStamp stamp;
        DecodeHistoryStamp(row.m_bytes.data(), stamp);
        EXPECT_STREQ(stamp.m_szDate, row.m_pszDate);
        EXPECT_STREQ(stamp.m_szTime, row.m_pszTime);
        // The numeric values keep the month byte as received, so 0x21 stays 0x21 here although the
        // text says Jan.
        EXPECT_THAT(stamp.m_alTime, ::testing::ElementsAreArray(row.m_values));
    }
}

TEST(HistoryStamp, ExtremeBytesStayInsideTheTextFields)
{
    // Byte 3 is 255 in one row and 127 in the other, so both the millisecond form and the clock
    // form are driven to their largest values.
    for (const std::array<uint8_t, 7>& bytes : {std::array<uint8_t, 7>{255, 255, 255, 255, 255, 255, 255},
                                                std::array<uint8_t, 7>{255, 255, 255, 127, 255, 255, 255}})
    {
        CHistoryStamp stamp;
        // With no zero byte left in the fields, a length below the field size proves that the
        // decoder wrote its own terminator.
        std::memset(stamp.m_szDate, 'x', sizeof stamp.m_szDate);
        std::memset(stamp.m_szTime, 'x', sizeof stamp.m_szTime);
        DecodeHistoryStamp(bytes.data(), stamp);
        EXPECT_LT(std::strlen(stamp.m_szDate), sizeof stamp.m_szDate);
        EXPECT_LT(std::strlen(stamp.m_szTime), sizeof stamp.m_szTime);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Load profile

using HeaderReply = std::array<uint8_t, kLoadProfileHeaderUnits * 3>;

// Builds a header reply with the name from byte 11, the start as year, month, day, hour and minute
// from byte 27, and nine scales from byte 33. The name is copied first, so if it is longer than 16
// characters the start bytes overwrite its tail.
HeaderReply LoadProfileHeader(const char* name, std::array<uint8_t, 5> start)
{
    HeaderReply reply{};
    std::memcpy(&reply[11], name, std::min<size_t>(std::strlen(name), 19));
    std::copy(start.begin(), start.end(), reply.begin() + 27);
    // Scale k is k + 1, high byte first, so each column has a value of its own.
    for (int k = 0; k < 9; ++k)
        PutBE16(&reply[33 + 2 * k], uint32_t(k + 1));
    return reply;
}

TEST(LoadProfileHeader, SixteenCharacterNameEndsInItsFieldAndLeavesTheStartText)
{
    // The 16 name characters run straight into the year, month and day bytes: only the name is taken.
    CLoadProfileValues profile;
    // The year prints as years since 1900, so 3 becomes 103 and the text has eleven characters,
    // while 99 below gives ten.
    ASSERT_TRUE(DecodeLoadProfileHeader(LoadProfileHeader("SUBSTATION-FDR12", {3, 5, 6, 14, 0}), profile).Succeeded());
    EXPECT_STREQ(profile.m_szUnitName, "SUBSTATION-FDR12");
    EXPECT_STREQ(profile.m_szStartText, "10305061400") << "years from 2000 on print with three digits";
    EXPECT_THAT(profile.m_alScale, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    // The same object is decoded again, so the short name has to end properly over the longer one
    // stored before.
    ASSERT_TRUE(DecodeLoadProfileHeader(LoadProfileHeader("BUS", {99, 12, 31, 23, 59}), profile).Succeeded());
    EXPECT_STREQ(profile.m_szUnitName, "BUS");
    EXPECT_STREQ(profile.m_szStartText, "9912312359");
}

TEST(LoadProfileHeader, AProfileStartingJustAfterMidnightIsRead)
{
    // Mended: hour 0 used to be refused, so a profile starting at 00:xx could not be retrieved.
    CLoadProfileValues profile;
    ASSERT_TRUE(DecodeLoadProfileHeader(LoadProfileHeader("BUS", {3, 5, 6, 0, 0}), profile).Succeeded());
    EXPECT_STREQ(profile.m_szStartText, "10305060000");
}

TEST(LoadProfileHeader, StartOutOfRangeIsRefusedBeforeAnyTextIsMade)
{
    // Each row but the last breaks a single limit: hour 24, month 0, month 13, day 32, hour 25 and
    // minute 60. The last one breaks them all at once.
    for (const std::array<uint8_t, 5>& start :
         {std::array<uint8_t, 5>{3, 5, 6, 24, 0}, std::array<uint8_t, 5>{3, 0, 6, 1, 0},
          std::array<uint8_t, 5>{3, 13, 6, 1, 0}, std::array<uint8_t, 5>{3, 5, 32, 1, 0},
          std::array<uint8_t, 5>{3, 5, 6, 25, 0}, std::array<uint8_t, 5>{3, 5, 6, 1, 60},
          std::array<uint8_t, 5>{255, 255, 255, 255, 255}})
    {
        CLoadProfileValues profile;
        std::strcpy(profile.m_szUnitName, "kept");
        std::strcpy(profile.m_szStartText, "kept");
        const CTransferResult result = DecodeLoadProfileHeader(LoadProfileHeader("NAME", start), profile);
        EXPECT_EQ(result.m_eStep, ETransferStep::Refused);
        EXPECT_STREQ(profile.m_szStartText, "kept");
        EXPECT_STREQ(profile.m_szUnitName, "kept");
        // A refusal is therefore not free of side effects: the texts keep their old content, but
        // the scales already come from the refused reply.
        EXPECT_EQ(profile.m_alScale[8], 9) << "the scales are stored first";
    }
}

using BlockReply = std::array<uint8_t, kLoadProfileBlockUnits * 3>;

// Builds a block reply: interval in minutes, index of the first row counted from 1, number of data
// bytes (two per value), then the start. The start runs hour, minute, day, month, year here,
// unlike the order in the header. Values begin at byte 9.
BlockReply LoadProfileBlock(uint8_t interval, uint16_t firstIndex, uint8_t count, std::array<uint8_t, 5> start)
{
    BlockReply reply{};
    reply[0] = interval;
    PutBE16(&reply[1], firstIndex);
    reply[3] = count;
    std::copy(start.begin(), start.end(), reply.begin() + 4);
    return reply;
}

TEST(LoadProfileBlock, TwentyBytesFillOneRowAndOneValueWithScalesAndSigns)
{
    CTimeZone zone("UTC");
    // Twenty bytes are ten values: nine fill row 0 and the tenth opens row 1.
    BlockReply reply = LoadProfileBlock(15, 1, 20, {14, 0, 6, 5, 3});
    for (int i = 0; i < 10; ++i)
        PutBE16(&reply[9 + 2 * i], uint32_t(100 + i));
    // The top bit asks for scaling, the next one makes the value negative and the low 14 bits are
    // the magnitude.
    reply[9 + 2 * 3] = 0xC0; // column 3: times the scale, negative
    reply[9 + 2 * 3 + 1] = 0x10;
    reply[9 + 2 * 4] = 0x40; // column 4: negative only
    reply[9 + 2 * 4 + 1] = 0x07;
    reply[9 + 2 * 5] = 0xBF; // column 5: times the scale, 14 bits
    reply[9 + 2 * 5 + 1] = 0xFF;
    CLoadProfileValues profile;
    // Column k gets scale k + 2, so using a neighbour's scale would give a different product.
    for (int k = 0; k < 9; ++k)
        profile.m_alScale[k] = k + 2;
    profile.m_aalValue[1][1] = 77;

    ELoadProfileBlock block{};
    ASSERT_TRUE(DecodeLoadProfileBlock(reply, profile, block).Succeeded());
    EXPECT_EQ(block, ELoadProfileBlock::Read);
    EXPECT_EQ(profile.m_nLastByteCount, 20);
    // Column 3 holds 0xC010, which is -(16 * 5) = -80. Column 4 holds 0x4007, which is -7 without
    // its scale of 6. Column 5 holds 0xBFFF, which is 0x3FFF times 7.
    EXPECT_THAT(profile.m_aalValue[0], ElementsAre(100, 101, 102, -80, -7, 0x3FFF * 7, 106, 107, 108));
    EXPECT_EQ(profile.m_aalValue[1][0], 109);
    EXPECT_EQ(profile.m_aalValue[1][1], 77) << "nothing past the block's bytes";
    // Index 1 is the start time itself and each further row adds one interval. The year has two
    // digits here, not the three of the header text.
    EXPECT_STREQ(profile.m_aszRowTime[0], "0305061400");
    EXPECT_STREQ(profile.m_aszRowTime[1], "0305061415");
    EXPECT_STREQ(profile.m_aszRowTime[2], "") << "rows after the last value keep their time";
}

TEST(LoadProfileBlock, RowTimesFollowTheTimeZoneAcrossDaylightSavingTime)
{
    // Central European time: on 30 March 2003 the clocks went from 02:00 to 03:00.
    CTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    BlockReply reply = LoadProfileBlock(30, 64, 126, {23, 0, 29, 3, 3});
    CLoadProfileValues profile;
    ELoadProfileBlock block{};
    ASSERT_TRUE(DecodeLoadProfileBlock(reply, profile, block).Succeeded());
    // Index 64: 63 intervals of 30 minutes (31.5 hours) after 23:00 on the 29th, one hour of them skipped.
    EXPECT_STREQ(profile.m_aszRowTime[0], "0303310730");
    // The 126 bytes make 63 values, or seven rows; row 6 lies six half hours after row 0.
    EXPECT_STREQ(profile.m_aszRowTime[6], "0303311030");

    // Index 3 lies two intervals after midnight, at 01:00. One interval after 01:30 would be
    // 02:00, which does not exist that night, so row 2 reads 03:00.
    reply = LoadProfileBlock(30, 3, 126, {0, 0, 30, 3, 3});
    ASSERT_TRUE(DecodeLoadProfileBlock(reply, profile, block).Succeeded());
    EXPECT_STREQ(profile.m_aszRowTime[0], "0303300100");
    EXPECT_STREQ(profile.m_aszRowTime[1], "0303300130");
    EXPECT_STREQ(profile.m_aszRowTime[2], "0303300300");
}

TEST(LoadProfileBlock, EmptyBlockCompletesAndOversizedBlockIsRefused)
{
    CLoadProfileValues profile;
    profile.m_aalValue[0][0] = 5;
    ELoadProfileBlock block{};
    // A byte count of zero means there is no more data. It succeeds even though the start bytes
    // are all zero and form no valid date.
    ASSERT_TRUE(DecodeLoadProfileBlock(LoadProfileBlock(15, 64, 0, {}), profile, block).Succeeded());
    EXPECT_EQ(block, ELoadProfileBlock::Complete);
    EXPECT_EQ(profile.m_nLastByteCount, 0);

    BlockReply full = LoadProfileBlock(15, 1, 127, {14, 0, 6, 5, 3});
    std::fill(full.begin() + 9, full.end(), 0x01);
    // 127 bytes is one more than the largest block. The byte count is stored before the refusal,
    // but no value or row time is.
    EXPECT_EQ(DecodeLoadProfileBlock(full, profile, block).m_eStep, ETransferStep::Refused);
    EXPECT_EQ(profile.m_nLastByteCount, 127);
    EXPECT_EQ(profile.m_aalValue[0][0], 5);
    EXPECT_STREQ(profile.m_aszRowTime[0], "");

    full[3] = 126; // the largest block: 63 values, the reply's last byte
    ASSERT_TRUE(DecodeLoadProfileBlock(full, profile, block).Succeeded());
    // Value 63 sits at row 6, column 8, because 6 * 9 + 8 = 62 counted from 0. 0x0101 has neither
    // flag bit set, so it is stored as it is.
    EXPECT_EQ(profile.m_aalValue[6][8], 0x0101);
}

// ---------------------------------------------------------------------------------------------------------
// Power-quality records

TEST(PqmRecord, CountBelowOneLeavesTheRecordAlone)
{
    std::array<uint8_t, kPqmRecordUnits * 3> reply{};
    reply[1] = 0x12;
    CPqmRecordValues record;
    record.m_nCount = 4;
    record.m_alValueB[0] = 9;
    DecodePqmRecord(reply, record);
    // The count is overwritten, from 4 to 0, while the value and the date stay as they were.
    EXPECT_EQ(record.m_nCount, 0);
    EXPECT_EQ(record.m_alValueB[0], 9);
    EXPECT_STREQ(record.m_szDate, "");
}

// ---------------------------------------------------------------------------------------------------------
// Waveform capture headers

TEST(CaptureHeaders, DatesTimesAndSizeCodes)
{
    std::array<uint8_t, kCaptureHeaderUnits * 3> reply{};
    // These 15 characters fill bytes 3 to 17 and run straight into the first header at byte 18, so
    // the decoder has to end the text itself.
    std::memcpy(&reply[3], "KZR6100 ABCDEFG", 15);
    struct CRow
    {
        // Trigger position, year, month, day, four time bytes, a 16-bit word with its high byte
        // first, and the record type.
        std::array<uint8_t, 11> m_header;
        const char* m_pszDate;
        const char* m_pszTime;
    };
    // The time bytes come in the same two forms as in the record stamps, but the text always has
    // three decimals here: 12 hundredths print as .120. The third row has no expected text because
    // only the lengths are checked for it.
    const CRow rows[] = {
        {{7, 79, 2, 3, 14, 5, 9, 12, 0x12, 0x34, 3}, "02/03/2079", "14:05:09.120"},
        {{8, 80, 12, 31, 0x80, 0x38, 0xCE, 0xFC, 0, 1, 0}, "12/31/1980", "01:02:03.004"}, // 3,723,004 ms
        {{255, 255, 255, 255, 255, 255, 255, 255, 0xFF, 0xFF, 0xFF}, nullptr, nullptr},
    };
    // Headers lie 12 bytes apart and use 11 of them; the five that are not filled stay zero.
    for (size_t k = 0; k < std::size(rows); ++k)
        std::copy(rows[k].m_header.begin(), rows[k].m_header.end(), reply.begin() + 18 + 12 * long(k));
    CCaptureValues capture;
    std::memset(capture.m_aszHeaderDate, 'x', sizeof capture.m_aszHeaderDate);
    std::memset(capture.m_aszHeaderTime, 'x', sizeof capture.m_aszHeaderTime);
    DecodeCaptureHeaders(reply, capture);

    EXPECT_STREQ(capture.m_szIdentification, "KZR6100 ABCDEFG");
    for (size_t k = 0; k < 2; ++k)
    {
        EXPECT_STREQ(capture.m_aszHeaderDate[k], rows[k].m_pszDate);
        EXPECT_STREQ(capture.m_aszHeaderTime[k], rows[k].m_pszTime);
    }
    EXPECT_THAT(capture.m_anHeaderTriggerPosition, ElementsAre(7, 8, 255, 0, 0, 0, 0, 0));
    EXPECT_THAT(capture.m_anHeaderWord, ElementsAre(0x1234, 1, 0xFFFF, 0, 0, 0, 0, 0));
    EXPECT_THAT(capture.m_anHeaderRecordType, ElementsAre(3, 0, 255, 0, 0, 0, 0, 0));
    // Bytes out of every range still end inside the 11- and 13-byte fields.
    EXPECT_EQ(std::strlen(capture.m_aszHeaderDate[2]), 10u);
    EXPECT_EQ(std::strlen(capture.m_aszHeaderTime[2]), 12u);
}

// ---------------------------------------------------------------------------------------------------------
// Fault recorder

TEST(DfrRequest, HeaderUnitsByteForByte)
{
    using R = std::array<uint8_t, 18>;
    // The second argument goes into byte 3 and is cut to its low byte, so 0x123 is sent as 0x23.
    // The third argument goes into byte 15.
    EXPECT_EQ(BuildDfrRequest(EDfrRequest::Configuration, 0x123, 2),
              (R{0x06, 0, 0, 0x23, 0x17, 0x06, 0x80, 0x00, 0x65, 0x06, 0x81, 0x00, 0x01, 0x02, 0x00, 0x02, 0, 0}));
    EXPECT_EQ(BuildDfrRequest(EDfrRequest::Headers, 1, 7),
              (R{0x06, 0, 0, 0x01, 0x17, 0x06, 0x80, 0x00, 0x0E, 0x06, 0x81, 0x00, 0x01, 0x02, 0x00, 0x07, 0, 0}));
    EXPECT_EQ(BuildDfrRequest(EDfrRequest::ControlStatus, 1, 1),
              (R{0x06, 0, 0, 0x01, 0x17, 0x06, 0x80, 0x00, 0x01, 0x06, 0x81, 0x00, 0x01, 0x02, 0x00, 0x01, 0, 0}));
    // The data request differs from the other three in bytes 5 to 13 and puts its fourth argument
    // into byte 17, which is zero in the others.
    EXPECT_EQ(BuildDfrRequest(EDfrRequest::Data, 1, 3, 2),
              (R{0x06, 0, 0, 0x01, 0x17, 0x07, 0x00, 0x00, 0x52, 0x07, 0x00, 0x00, 0x02, 0x04, 0x00, 0x03, 0, 2}));
}

TEST(DfrControl, TwentyBytesBigEndianBothWays)
{
    // Three 16-bit words, two 32-bit trigger masks and three more words: 6 + 8 + 6 = 20 bytes.
    const std::array<uint8_t, 20> wire = {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x0A, 0x0B, 0x0C, 0x0D,
                                          0x01, 0x02, 0x03, 0x04, 0x03, 0xFF, 0x00, 0x28, 0x01, 0x2C};
    CDfrControlValues control;
    DecodeDfrControl(wire, control);
    EXPECT_EQ(control.m_wRunState, 1);
    EXPECT_EQ(control.m_wUpdateFlag, 2);
    EXPECT_EQ(control.m_wOneShot, 3);
    EXPECT_EQ(control.m_dwMiscTriggers, 0x0A0B0C0Du);
    EXPECT_EQ(control.m_dwElementTriggers, 0x01020304u);
    EXPECT_EQ(control.m_wAnalogChannels, 0x3FF);
    EXPECT_EQ(control.m_wPreTriggerCycles, 40);
    EXPECT_EQ(control.m_wPostTriggerCycles, 300);
    // Starting from zeros means that a field the encoder skipped would differ from the wire bytes.
    std::array<uint8_t, 20> back{};
    EncodeDfrControl(control, back);
    EXPECT_EQ(back, wire);
}

TEST(DfrRecordStatus, LastFieldsNeverReadPastTheReply)
{
    // The configuration: 69 units end with the first three bytes of the tenth divisor.
    std::array<uint8_t, kDfrConfigurationUnits * 3> configuration;
    configuration.fill(0xAB);
    // The element triggers take two bytes in this reply, so just their low 16 bits can be filled.
    PutBE16(&configuration[14], 0x1234);
    configuration[16] = configuration[17] = 0x77; // not part of any field
    CDfrStatusValues status;
    DecodeDfrConfiguration(configuration, status);
    EXPECT_EQ(status.m_dwElementTriggers, 0x1234u) << "16 bits of it in this reply";
    EXPECT_EQ(status.m_wLastSample, 0xABAB);
    EXPECT_EQ(status.m_aChannel[9].m_dwNumerator, 0xABABABABu);
    // The divisor's fourth byte lies past the end of the reply and counts as zero, hence 0x00 at
    // the bottom.
    EXPECT_EQ(uint32_t(status.m_aChannel[9].m_lDivisor), 0xABABAB00u);

    // The header: 11 units end with the offset count's high byte.
    std::array<uint8_t, kDfrHeaderUnits * 3> header;
    header.fill(0xCD);
    // The same status object is reused with a marker in a configuration field, to show which
    // fields a header decode replaces.
    status.m_wDataChannels = 7;
    DecodeDfrHeaders(header, status);
    EXPECT_EQ(status.m_dwElementTriggers, 0xCDCDCDCDu);
    EXPECT_EQ(status.m_wHundredths, 0xCDCD);
    // Only the high byte of the count arrives, so the low byte is taken as zero.
    EXPECT_EQ(status.m_wOffsetCount, 0xCD00);
    EXPECT_EQ(status.m_wDataChannels, 7) << "a header read leaves the configuration's fields";
}
} // namespace
