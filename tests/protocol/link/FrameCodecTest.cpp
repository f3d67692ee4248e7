/*
 * Pins down the ten-byte frames character by character. Commands and three-byte units are encoded
 * and compared with their printed text, and data frames are decoded back to the same unit. Bytes
 * and addresses are written low digit first. So is the checksum, which brings the sum of STX and
 * the values of the characters after it to 0x100. The link family matters only when a command is
 * encoded.
 */
#include "protocol/link/FrameCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Frames as printed: STX, then the ten-byte frame's characters.
std::string Text(const uint8_t f[kFrameSize])
{
    EXPECT_EQ(f[0], kStx);
    return std::string(reinterpret_cast<const char*>(f) + 1, kFrameSize - 1);
}

struct CommandRow
{
    CRelayCommand m_command;
    int m_nAddress;
    ELinkFamily m_eFamily;
    const char* m_pszFrame;
};

// For 3-4-14 at address 1 the sum is 2 for STX, 1 for the frame type, 3 + 4 + 14 and 1, together
// 25; 0x100 - 25 is 0xE7, written as 7E. Address 0x123 is written as 321.
TEST(FrameCodec, CommandFramesAsPrinted)
{
    const CommandRow rows[] = {
        {{3, 4, 14}, 1, ELinkFamily::Kzr, "134E1007E"},
        {{3, 0, 0}, 1, ELinkFamily::Kzr, "13001009F"},
        {{3, 0, 0}, 1, ELinkFamily::Vyr, "13001009F"},
        // KzrProtocol writes function 16 as 'G' and still counts 16 in the checksum.
        {{3, 16, 3}, 0x123, ELinkFamily::Kzr, "13G33211E"},
        // VyrProtocol always writes the low nibble.
        {{3, 16, 3}, 0x123, ELinkFamily::Vyr, "13033211E"},
        {{3, 15, 1}, 1, ELinkFamily::Kzr, "13F11009E"},
        // Only twelve address bits travel and count.
        {{3, 0, 0}, 0xFFF, ELinkFamily::Kzr, "1300FFFDC"},
        {{3, 0, 0}, 0x1FFF, ELinkFamily::Kzr, "1300FFFDC"},
    };
    for (const CommandRow& row : rows)
    {
        uint8_t frame[kFrameSize];
        EncodeCommandFrame(row.m_command, row.m_nAddress, row.m_eFamily, frame);
        EXPECT_EQ(Text(frame), row.m_pszFrame) << row.m_command.m_nFunction << "-" << row.m_command.m_nSubfunction;
    }
}

TEST(FrameCodec, DataFramesAsPrinted)
{
    const struct
    {
        uint8_t m_unit[3];
        const char* m_pszFrame;
    } rows[] = {
        {{0x12, 0x34, 0x56}, "02143659E"},
        {{0x13, 0x00, 0x00}, "0310000AF"}, // the ACK
        {{0x00, 0x00, 0x00}, "0000000EF"},
        {{0xFF, 0xFF, 0xFF}, "0FFFFFF4A"},
    };
    for (const auto& row : rows)
    {
        uint8_t frame[kFrameSize];
        EncodeDataFrame(row.m_unit, frame);
        EXPECT_EQ(Text(frame), row.m_pszFrame);
        uint8_t unit[3];
        // Asserted, because a refused frame leaves no unit worth comparing.
        ASSERT_EQ(DecodeDataFrame(frame, unit), kDecodeOk);
        EXPECT_EQ(0, std::memcmp(unit, row.m_unit, 3));
    }
}

TEST(FrameCodec, AckIsRecognisedOnlyWhenAllThreeBytesMatch)
{
    const uint8_t ack[3] = {0x13, 0x00, 0x00};
    const uint8_t notAck[3] = {0x13, 0x00, 0x01};
    EXPECT_TRUE(IsAckUnit(ack));
    EXPECT_FALSE(IsAckUnit(notAck));
}

TEST(FrameCodec, DecodeRejectsWhatIsNotAValidDataFrame)
{
    const struct
    {
        const char* m_pszName;
        const char* m_pszFrame; // characters after the first byte
        uint8_t m_first;
        int m_nResult;
    } rows[] = {
        {"valid", "02143659E", kStx, kDecodeOk},
        {"no STX", "02143659E", 0x06, kDecodeNotDataFrame},
        {"command frame", "134E1007E", kStx, kDecodeNotDataFrame},
        {"checksum off by one", "02143659F", kStx, kDecodeBadChecksum},
        {"lower-case digit", "0abcdef00", kStx, kDecodeBadChecksum},
        {"lower-case checksum", "02143659e", kStx, kDecodeBadChecksum},
        {"not a digit", "0214365:E", kStx, kDecodeBadChecksum},
    };
    for (const auto& row : rows)
    {
        uint8_t frame[kFrameSize];
        frame[0] = row.m_first;
        std::memcpy(frame + 1, row.m_pszFrame, 9);
        uint8_t unit[3];
        // A character that is not an upper-case hex digit is reported as a bad checksum too:
        // 02143659e has the right value and is refused for its case alone.
        EXPECT_EQ(DecodeDataFrame(frame, unit), row.m_nResult) << row.m_pszName;
    }
}

TEST(FrameCodec, HexDigits)
{
    EXPECT_EQ(NibbleToHex(0), '0');
    // Only the low nibble counts, as in the VYR command frames, where function 16 is written as 0.
    EXPECT_EQ(NibbleToHex(0x1A), 'A');
    EXPECT_EQ(HexToNibble('F'), 15);
    EXPECT_EQ(HexToNibble('9'), 9);
    EXPECT_EQ(HexToNibble('a'), kInvalidHexDigit);
    EXPECT_EQ(HexToNibble('G'), kInvalidHexDigit);
}
} // namespace
