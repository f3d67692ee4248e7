/*
 * Checks the building blocks of the point-map transfer without a link: checksum, chunk arithmetic,
 * request bytes and the decoding of the properties reply. Requests are compared byte by byte, so
 * the tests also record the layout on the wire. Byte 0 counts units of three bytes in the download
 * requests, and numbers of two bytes go high byte first. Sizes just below, at and above the
 * 220-byte chunk pin down the rounding.
 */
#include "protocol/common/PointMapTransfers.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;
using Bytes = PointMapBytes;

namespace
{
TEST(PointMapDecodeTest, ChecksumIsTheTwosComplementOfTheByteSum)
{
    EXPECT_EQ(PointMapChecksum(Bytes{}), 0);
    EXPECT_EQ(PointMapChecksum(Bytes{0x01}), 0xFF);
    EXPECT_EQ(PointMapChecksum(Bytes{0x80, 0x80}), 0x00);
    EXPECT_EQ(PointMapChecksum(Bytes{1, 2, 3}), 0xFA);
    // Parentheses make 300 bytes of 0xFF. The low byte of the sum is 0xD4, and 0x100 - 0xD4 =
    // 0x2C.
    EXPECT_EQ(PointMapChecksum(Bytes(300, 0xFF)), 0x2C); // 300 x 0xFF = 0x12AD4
}

TEST(PointMapDecodeTest, ChunksFlagsAndProgressRange)
{
    struct Row
    {
        size_t m_nSize;
        size_t m_nChunks;
        std::vector<uint8_t> m_flags;
        // The range is size / 220 + 1, not the chunk count: 220 bytes are one chunk but give 2,
        // while 221 bytes give 2 for both.
        int m_nUpper;
    } rows[] = {
        {1, 1, {kFirstChunk}, 1},
        {219, 1, {kFirstChunk}, 1},
        {220, 1, {kFirstChunk}, 2},
        {221, 2, {kFirstChunk, kLastChunk}, 2},
        {441, 3, {kFirstChunk, kMiddleChunk, kLastChunk}, 3},
        {18432, 84, {}, 84},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(PointMapChunkCount(row.m_nSize), row.m_nChunks) << row.m_nSize;
        EXPECT_EQ(PointMapProgressUpper(row.m_nSize), row.m_nUpper) << row.m_nSize;
        // Runs over the listed flags, so the 18432 row checks just its counts. A single chunk
        // carries the first flag, not the last one.
        for (size_t i = 0; i < row.m_flags.size(); ++i)
            EXPECT_EQ(PointMapChunkFlag(i, row.m_nChunks), row.m_flags[i]) << row.m_nSize << " chunk " << i;
    }
}

TEST(PointMapDecodeTest, UploadRequests)
{
    // The unit address goes out as its low byte: 0x123 becomes 0x23 in byte 3.
    EXPECT_THAT(PropertiesUploadRequest(0x123),
                ElementsAre(5, 0, 0, 0x23, 0x17, 7, 0x80, 0, 0x12, 7, 0x80, 0, 0, 1, 0));
    // The first of two chunks of 280 bytes: 220 bytes, L = 224, 60 remain.
    EXPECT_THAT(ChunkUploadRequest(1, 112, 220, kFirstChunk, 60),
                ElementsAre(6, 0, 0, 1, 0x17, 8, 0, 0, 112, 8, 0, 0, 0, 224, 0, 0, 0, 60));
    // The data starts at byte 10 of the reply, so 10 + 220 = 230 bytes round up to 77 units of
    // three.
    EXPECT_EQ(ChunkUploadReplyUnits(220), 77);
    // An odd last chunk of 61 bytes asks for 66 (61 + 5) and keeps the first chunk's byte 8.
    EXPECT_EQ(ChunkUploadLength(61), 66u);
    EXPECT_THAT(ChunkUploadRequest(0x2FF, 112, 61, kLastChunk, 0),
                ElementsAre(6, 0, 0, 0xFF, 0x17, 8, 0, 0, 112, 8, 0, 0, 0, 66, 0, 2, 0, 0));
    EXPECT_EQ(ChunkUploadReplyUnits(61), 24);
    const Bytes middle = ChunkUploadRequest(1, 112, 220, kMiddleChunk, 0x1234);
    EXPECT_THAT(Bytes(middle.begin() + 15, middle.end()), ElementsAre(kMiddleChunk, 0x12, 0x34));
    // Every reply holds its data: 10 + L - 4 bytes fit in its units.
    for (size_t length = 1; length <= kPointMapChunkBytes; ++length)
        EXPECT_GE(size_t(ChunkUploadReplyUnits(length)) * 3, kChunkReplyDataOffset + ChunkUploadLength(length) - 4);
}

TEST(PointMapDecodeTest, DownloadRequests)
{
    // Three data bytes give a length of 7 (3 + 4) in byte 13 and half of that, rounded up to 4, in
    // byte 12. 18 + 3 bytes fill 7 units exactly.
    EXPECT_THAT(ChunkDownloadRequest(1, Bytes{0xAA, 0xBB, 0xCC}, kFirstChunk, 0),
                ElementsAre(7, 0, 0, 1, 0x17, 8, 0, 0, 0, 8, 0, 0, 4, 7, 0, 0, 0, 0, 0xAA, 0xBB, 0xCC));
    const Bytes chunk(220, 0x5A);
    const Bytes full = ChunkDownloadRequest(0x101, chunk, kMiddleChunk, 0x0203);
    ASSERT_EQ(full.size(), 80u * 3);
    EXPECT_THAT(Bytes(full.begin(), full.begin() + 18),
                ElementsAre(80, 0, 0, 1, 0x17, 8, 0, 0, 0, 8, 0, 0, 112, 224, 0, 1, 2, 3));
    EXPECT_EQ(Bytes(full.begin() + 18, full.begin() + 238), chunk);
    // 18 + 220 = 238 bytes are filled up with two zeros to reach 80 units, or 240 bytes.
    EXPECT_THAT(Bytes(full.begin() + 238, full.end()), ElementsAre(0, 0));

    CPointMapProperties properties;
    std::strcpy(properties.m_szName, "feeder 12.dnp");
    properties.m_nMonth = 3;
    properties.m_nDay = 4;
    properties.m_nYear = 2021;
    properties.m_nHour = 0;
    properties.m_nMinute = 6;
    properties.m_nSecond = 7;
    properties.m_nSize = 500;
    properties.m_nChecksum = 0x5C;
    const Bytes request = PropertiesDownloadRequest(1, properties);
    // The name takes 20 bytes from byte 14, zero-filled. Month, day, year, hour, minute, second,
    // size and checksum follow as two bytes each, and one zero completes the 17 units.
    const Bytes expected = {17,  0,   0,   1,   0x17, 7,    0x80, 0,   0,   7,   0x80, 0, 0x12, 0x24, 'f', 'e',  'e',
                            'd', 'e', 'r', ' ', '1',  '2',  '.',  'd', 'n', 'p', 0,    0, 0,    0,    0,   0,    0,
                            0,   3,   0,   4,   0x07, 0xE5, 0,    0,   0,   6,   0,    7, 0x01, 0xF4, 0,   0x5C, 0};
    EXPECT_EQ(request, expected);
}

TEST(PointMapDecodeTest, PropertiesReply)
{
    // 42 is the smallest reply accepted: 6 bytes in front, 20 for the name and 8 values of two
    // bytes.
    Bytes reply(42, 0);
    std::memcpy(&reply[6], "ABCDEFGHIJKLMNOPQRST", 20); // a name filling all 20 bytes
    const uint8_t values[] = {0, 12, 0, 31, 0x07, 0xD3, 0, 23, 0, 59, 0, 58, 0x48, 0x00, 0x01, 0x02};
    std::copy(std::begin(values), std::end(values), reply.begin() + 26);
    CPointMapProperties properties;
    ASSERT_TRUE(DecodePropertiesReply(reply, properties));
    // With no terminator in the reply, the decoder has to end the text itself, in a field with
    // room for more than 20 characters.
    EXPECT_STREQ(properties.m_szName, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(properties.m_nMonth, 12);
    EXPECT_EQ(properties.m_nDay, 31);
    EXPECT_EQ(properties.m_nYear, 2003);
    EXPECT_EQ(properties.m_nHour, 23);
    EXPECT_EQ(properties.m_nMinute, 59);
    EXPECT_EQ(properties.m_nSecond, 58);
    EXPECT_EQ(properties.m_nSize, 18432);
    EXPECT_EQ(properties.m_nChecksum, 0x0102);

    EXPECT_FALSE(DecodePropertiesReply(Bytes(41, 0), properties));
    EXPECT_EQ(properties.m_nSize, 18432) << "a short reply changes nothing";
}
} // namespace
