/*
 * Checks the decoding of relay replies with no link or simulator involved: byte arrays built by
 * hand go into the decoders, and the fields that come out are compared with literal values. The
 * versions and catalog tests share one builder for the 24-byte reply, so a row varies just the
 * bytes it is about. The date and time formatters are held to the size of the field they are
 * given.
 */
#include "protocol/common/RelayDateText.h"
#include "protocol/common/UnitTransfers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace
{
// An unknown identity byte still writes the product text, as a single blank, and leaves the record
// without a family. The buffer is filled with 'x' beforehand, so the comparison passes only if the
// decoder ends its text itself.
TEST(UnitDecodeTest, IdentityByteChoosesTheModelTextAndFamily)
{
    struct Row
    {
        uint8_t m_nByte;
        const char* m_pszText;
        std::optional<ELinkFamily> m_family;
    } rows[] = {
        {0x38, "KZR6100/6100X", ELinkFamily::Kzr},
        {0x3B, "KZR6100/6100X", ELinkFamily::Kzr},
        {0x4C, "VYR6100/6100X", ELinkFamily::Vyr},
        {0x4F, "VYR6100/6100X", ELinkFamily::Vyr},
        {0x00, " ", std::nullopt},
        {0x3C, " ", std::nullopt},
    };
    for (const Row& row : rows)
    {
        // 0xC5 is 1100 0101 in binary; the two top bits must drop out to leave the product id
        // 0x05.
        const uint8_t reply[3] = {0xC5, row.m_nByte, 0x00};
        CUnitIdentity id;
        std::memset(id.m_szProduct, 'x', sizeof id.m_szProduct);
        DecodeIdentityReply(reply, id);
        EXPECT_STREQ(id.m_szProduct, row.m_pszText) << int(row.m_nByte);
        EXPECT_EQ(id.m_family, row.m_family) << int(row.m_nByte);
        EXPECT_EQ(id.m_nProductId, 0x05) << "only the low six bits of byte 0";
    }
}

// A 3-0-2 reply: 15 catalog bytes, CPU word, DSP, front panel and rear versions, serial number.
std::array<uint8_t, 24> VersionsReply(const char* catalog, uint16_t cpu, uint8_t dsp)
{
    std::array<uint8_t, 24> reply{};
    // Blanks go in first, so a short catalog is padded to 15 bytes. The copy is capped, so a long
    // one cannot run into the CPU word.
    std::memset(reply.data(), ' ', 15);
    std::memcpy(reply.data(), catalog, std::min<size_t>(std::strlen(catalog), 15));
    reply[15] = uint8_t(cpu >> 8);
    reply[16] = uint8_t(cpu);
    reply[17] = dsp;
    // These two bytes count tenths: 13 decodes to 1.3 and 21 to 2.1. The serial number after them
    // goes high byte first.
    reply[18] = 13;
    reply[19] = 21;
    reply[20] = 0x01;
    reply[21] = 0x02;
    reply[22] = 0x03;
    reply[23] = 0x04;
    return reply;
}

TEST(UnitDecodeTest, VersionsAndTheirFlags)
{
    // The CPU word counts hundredths and the DSP byte tenths: 0x021C is 540, so 5.40. In 0x8123
    // the top bit drops out and sets the flag, and the remaining 0x0123, or 291, gives 2.91. In
    // the same way 0x85 leaves 5, so 0.5.
    struct Row
    {
        uint16_t m_nCpu;
        uint8_t m_nDsp;
        float m_fCpu;
        float m_fDsp;
        int32_t m_nFlags;
    } rows[] = {
        {0x021C, 12, 5.40f, 1.2f, 0},
        {0x8123, 12, 2.91f, 1.2f, kCpuVersionFlagged},
        {0x021C, 0x85, 5.40f, 0.5f, kDspVersionFlagged},
        {0x8123, 0x85, 2.91f, 0.5f, kCpuVersionFlagged | kDspVersionFlagged},
        {32000, 125, 320.0f, 12.5f, 0}, // the marks themselves carry no flag
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nCpu);
        const auto reply = VersionsReply("830R041261110", row.m_nCpu, row.m_nDsp);
        CUnitIdentity id;
        DecodeVersionsReply(reply.data(), id);
        EXPECT_FLOAT_EQ(id.m_fCpuVersion, row.m_fCpu);
        EXPECT_FLOAT_EQ(id.m_fDspVersion, row.m_fDsp);
        EXPECT_EQ(id.m_nVersionFlags, row.m_nFlags);
        EXPECT_FLOAT_EQ(id.m_fFrontPanelVersion, 1.3f);
        EXPECT_FLOAT_EQ(id.m_fRearCommVersion, 2.1f);
        EXPECT_EQ(id.m_dwSerialNumber, 0x01020304u);
    }
}

TEST(UnitDecodeTest, CatalogGetsItsDashAfterTheEighthCharacter)
{
    struct Row
    {
        const char* m_pszRelay;
        const char* m_pszText;
    } rows[] = {
        {"830R041261110", "830R0412-61110"},
        {"830R0412 61110", "830R0412-"},           // a blank ninth byte ends it
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGH-IJKLMNO"}, // at most 15 characters
        {"830", "830-"},
        {"830r0412", "830-"}, // lower case is outside '0' to 'Z'
        {"", "-"},
    };
    for (const Row& row : rows)
    {
        auto reply = VersionsReply("", 0, 0);
        // The text is laid over fifteen blanks without its terminator, so "830" is followed by a
        // blank, which ends the catalog there. The dash is added even then.
        std::memcpy(reply.data(), row.m_pszRelay, std::min<size_t>(std::strlen(row.m_pszRelay), 15));
        CUnitIdentity id;
        std::memset(id.m_szCatalog, 'x', sizeof id.m_szCatalog);
        DecodeVersionsReply(reply.data(), id);
        EXPECT_STREQ(id.m_szCatalog, row.m_pszText) << row.m_pszRelay;
    }
}

TEST(UnitDecodeTest, TwoDigitYears)
{
    // The century turns between 79 and 80, so both sides of that edge are checked.
    EXPECT_EQ(FourDigitYear(0), 2000);
    EXPECT_EQ(FourDigitYear(79), 2079);
    EXPECT_EQ(FourDigitYear(80), 1980);
    EXPECT_EQ(FourDigitYear(99), 1999);
}

TEST(RelayDateTextTest, DatesAndTimes)
{
    char date[11];
    FormatRelayDate(3, 12, 25, date);
    EXPECT_STREQ(date, "12/25/2003");
    FormatRelayDate(80, 1, 2, date);
    EXPECT_STREQ(date, "01/02/1980");
    char time[6];
    FormatRelayTime(7, 5, time);
    EXPECT_STREQ(time, "07:05");
}

// Bytes out of their range used to write past the record's date and time fields.
TEST(RelayDateTextTest, OutOfRangeBytesStayInsideTheField)
{
    // The last four bytes are guards behind an 11-byte date field; a changed '#' means the
    // formatter wrote past its span.
    char field[11 + 4];
    std::memset(field, '#', sizeof field);
    // Month and day of three digits take eight characters with their slashes, so two characters of
    // the year fit before the terminator.
    FormatRelayDate(255, 255, 255, std::span<char>(field, 11));
    EXPECT_EQ(std::strlen(field), 10u);
    EXPECT_EQ(std::string(field + 11, 4), "####");

    std::memset(field, '#', sizeof field);
    // "200:200" is cut to five characters, which leaves the sixth byte for the terminator.
    FormatRelayTime(200, 200, std::span<char>(field, 6));
    EXPECT_STREQ(field, "200:2");
    EXPECT_EQ(field[6], '#');
}
} // namespace
