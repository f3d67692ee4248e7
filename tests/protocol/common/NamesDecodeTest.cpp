/*
 * Checks the helpers that turn register codes into text and move text in and out of fixed-width
 * fields. The calls work on local buffers, with no link or relay involved. A table of codes goes
 * through four lookups, then names are written blank-padded for sending, and received bytes are
 * stored in terminated fields. Guard bytes and pre-filled fields make an overrun or a stale byte
 * show up as a mismatch.
 */
#include "protocol/common/BlockTransfers.h"
#include "protocol/common/NamesTransfers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The four lookups share one code column but end at different codes: sizes stop at 4, kinds at 5,
// formats at 3. Type codes 4 to 7 give an empty text, while 12 and above, and -1, give "Invalid
// Type".
TEST(RegisterTextTest, EveryCodeHasItsText)
{
    struct Row
    {
        int32_t m_nCode;
        const char* m_pszType;
        const char* m_pszSize;
        const char* m_pszKind;
        const char* m_pszFormat;
    } rows[] = {
        {0, "Offset Bipolar(LSB)", "1 Bit", "Normal", "Unsigned 16 Bit"},
        {1, "Bipolar(LSB)", "4 Bit", "Remainder", "Unsigned 32 Bit"},
        {2, "Unipolar(LSB)", "8 Bit", "Phase Current", "Signed 16 Bit"},
        {3, "Negative Unipolar(LSB)", "12 Bit", "Neutral Current", "Signed 32 Bit"},
        {4, "", "16 Bit", "Voltage", "Invalid Type"},
        {5, "", "Invalid Size", "Power", "Invalid Type"},
        {6, "", "Invalid Size", "Invalid Type", "Invalid Type"},
        {7, "", "Invalid Size", "Invalid Type", "Invalid Type"},
        {8, "Offset Bipolar(MSB)", "Invalid Size", "Invalid Type", "Invalid Type"},
        {9, "Bipolar(MSB)", "Invalid Size", "Invalid Type", "Invalid Type"},
        {10, "Unipolar(MSB)", "Invalid Size", "Invalid Type", "Invalid Type"},
        {11, "Negative Unipolar(MSB)", "Invalid Size", "Invalid Type", "Invalid Type"},
        {12, "Invalid Type", "Invalid Size", "Invalid Type", "Invalid Type"},
        {255, "Invalid Type", "Invalid Size", "Invalid Type", "Invalid Type"},
        {-1, "Invalid Type", "Invalid Size", "Invalid Type", "Invalid Type"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nCode);
        EXPECT_STREQ(RegisterTypeText(row.m_nCode), row.m_pszType);
        EXPECT_STREQ(RegisterSizeText(row.m_nCode), row.m_pszSize);
        EXPECT_STREQ(RegisterKindText(row.m_nCode), row.m_pszKind);
        EXPECT_STREQ(RegisterFormatText(row.m_nCode), row.m_pszFormat);
    }
}

TEST(RelayTextTest, NamesGoBlankPaddedToTheirWidth)
{
    struct Row
    {
        // Built with an explicit length, because a plain literal would stop at the first embedded
        // terminator and lose the bytes behind it.
        std::string m_strField; // the field's bytes, terminator included where it has one
        const char* m_pszSent;
    } rows[] = {
        {std::string("52a\0xxxxx", 9), "52a     "},
        {std::string("\0ABCDEFGH", 9), "        "},
        {std::string("EIGHTCHR\0", 9), "EIGHTCHR"},
        {std::string("TOOLONGNAME\0", 12), "TOOLONGN"}, // a wide field sends its first 8 characters
        {std::string("ABC", 3), "ABC     "},            // a field without a terminator ends with the field
    };
    for (const Row& row : rows)
    {
        // The two '!' bytes lie just past the width of 8, so a terminator or a ninth character
        // written there would be noticed.
        uint8_t out[10] = {0, 0, 0, 0, 0, 0, 0, 0, '!', '!'};
        PutBlankPadded(out, std::span<const char>(row.m_strField.data(), row.m_strField.size()), 8);
        EXPECT_EQ(std::string(out, out + 8), row.m_pszSent) << row.m_strField;
        EXPECT_EQ(out[8], '!') << "nothing past the width";
    }
}

TEST(RelayTextTest, TakenTextsEndWithATerminatorAndClearTheRest)
{
    const uint8_t bytes[] = {'N', 'A', 'M', 'E', ' ', ' ', ' ', ' ', 'n', 'e', 'x', 't'};
    char field[21];
    // Filled with 'x' so that the 13 bytes after the 8 taken ones must really be cleared to
    // compare equal.
    std::fill(std::begin(field), std::end(field), 'x');
    TakeRelayText(field, bytes, 8);
    EXPECT_EQ(std::string(field, 21), std::string("NAME    ") + std::string(13, '\0'));

    char narrow[5];
    TakeRelayText(narrow, bytes, 8);
    EXPECT_EQ(std::string(narrow, 5), std::string("NAME\0", 5)) << "cut to the field, never past it";

    char size[7];
    StoreFieldText(size, "Invalid Size");
    EXPECT_EQ(std::string(size, 7), std::string("Invali\0", 7));
    // Stored over "Invali" on purpose: the old 'i' at index 5 has to become zero, or the text
    // would read "4 Biti".
    StoreFieldText(size, "4 Bit");
    EXPECT_EQ(std::string(size, 7), std::string("4 Bit\0\0", 7));
}
} // namespace
