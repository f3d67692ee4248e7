/*
 * Checks the bit, hex digit, password and input mask helpers and the error code texts, mostly from
 * tables of inputs and expected results. The functions work on local words and arrays, so the
 * tests share no state and need no order. The cases lean towards the edges: bit numbers past the
 * word, characters outside the accepted set, counts that do not fit the arrays and codes without a
 * text.
 */
#include "quorel/records/BitHelpers.h"
#include "quorel/link/ErrorCodeText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
TEST(BitHelpers, SetAndTestBitsWithWrappingBitNumbers)
{
    // Bit numbers wrap at 32: 33 sets bit 1 and gives 0x0002, and 63 clears bit 31. A flag of 7
    // sets the bit just as 1 does.
    struct Row
    {
        uint32_t m_dwWord;
        unsigned m_nBit;
        int m_nFlag;
        uint32_t m_dwResult;
    } rows[] = {
        {0x0000, 0, 1, 0x0001},       {0x0000, 33, 1, 0x0002},      {0xFFFF, 15, 0, 0x7FFF},
        {0x0000, 31, 7, 0x80000000u}, {0x80000000u, 63, 0, 0x0000}, {0x0010, 4, 1, 0x0010},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nBit);
        uint32_t word = row.m_dwWord;
        EXPECT_EQ(SetBit(word, row.m_nBit, row.m_nFlag), row.m_dwResult);
        EXPECT_EQ(word, row.m_dwResult);
        // The helpers change the word in place, so it is put back before the next one; otherwise
        // that one would start from a finished result.
        word = row.m_dwWord;
        EXPECT_EQ(SetLogicBit(word, row.m_nBit, row.m_nFlag), row.m_dwResult);
        word = row.m_dwWord;
        EXPECT_EQ(SetFlagBit(word, row.m_nBit, row.m_nFlag), uint16_t(row.m_dwResult));
        EXPECT_EQ(word, row.m_dwResult) << "the whole word changes; only the result is cut to 16 bits";
        EXPECT_EQ(TestBit(row.m_dwResult, row.m_nBit), row.m_nFlag ? 1 : 0);
    }
    EXPECT_EQ(TestBit(0x4000, 14), 1);
    EXPECT_EQ(TestBit(0x4000, 46), 1);
    EXPECT_EQ(TestBit(0x4000, 13), 0);

    // Wrapping is at 32 here too, not at 16, which is why 20 has no effect. The calls build on one
    // another: 0x00F0, 0x00E0, 0x80E0.
    uint16_t small = 0x00F0;
    EXPECT_EQ(SetBit16(small, 20, 1), 0x00F0) << "bit 20 lies outside a 16-bit word";
    EXPECT_EQ(SetBit16(small, 36, 0), 0x00E0) << "bit 36 wraps to bit 4";
    EXPECT_EQ(SetBit16(small, 15, 1), 0x80E0);
    EXPECT_EQ(small, 0x80E0);
}

TEST(BitHelpers, HexDigits)
{
    const std::string digits = "09AFaf";
    const int values[] = {0, 9, 10, 15, 10, 15};
    for (size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(ParseHexDigit(digits[i]), values[i]) << digits[i];
    // Characters that are no hex digit give 0, the same result as the digit 0.
    for (char c : {'G', 'g', ' ', '-', '\0'})
        EXPECT_EQ(ParseHexDigit(c), 0) << int(c);
}

TEST(BitHelpers, PasswordCharacters)
{
    // Empty text, blanks alone and 36 characters are all accepted.
    for (const char* text : {"AB12", "Z 9 ", "", "    ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"})
        EXPECT_EQ(IsValidPasswordText(text), 1) << '"' << text << '"';
    for (const char* text : {"ab12", "AB-1", "A\tB", "A_BC", "\xC4"})
        EXPECT_EQ(IsValidPasswordText(text), 0) << '"' << text << '"';
}

TEST(BitHelpers, InputMasksMoveBetweenRelayAndDisplayOrder)
{
    struct Row
    {
        int m_nRelayType;
        uint32_t m_dwRelayOrder;
        uint32_t m_dwDisplayOrder;
    } rows[] = {
        {3, 0x0001, 0x0004}, // position 0 goes to bit 2 for types 2 to 5
        {1, 0x0020, 0x2000}, // position 5 goes to bit 13 below type 2
        {3, 0x0020, 0x0400}, // ... to bit 10 for types 2 to 5
        {7, 0x0400, 0x0020}, // position 10 goes to bit 5 above type 5
        {5, 0x0400, 0x0080}, // ... to bit 7 for types 2 to 5
        {0, 0x0100, 0x0001}, // position 8 goes to bit 0 for every type
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nRelayType);
        // The preset 0xDEAD has to be overwritten whole, not merged into. The last argument gives
        // the direction: 1 from relay to display order, 0 back.
        std::array<uint32_t, 1> in{row.m_dwRelayOrder}, out{0xDEAD};
        RemapInputMasks(out, in, 1, row.m_nRelayType, 1);
        EXPECT_EQ(out[0], row.m_dwDisplayOrder);
        in[0] = row.m_dwDisplayOrder;
        RemapInputMasks(out, in, 1, row.m_nRelayType, 0);
        EXPECT_EQ(out[0], row.m_dwRelayOrder);
    }

    // Every table is a permutation: a full mask stays full and a round trip gives the masks back; the high
    // half of a record's word is not carried.
    for (int type : {1, 4, 8})
    {
        std::array<uint32_t, 29> records{}, shown{}, back{};
        // The low half differs from mask to mask and stays within 16 bits: at index 28 it is 28 *
        // 2113 + 4660 = 63824. The 0x5A5A above it must be gone after the round trip.
        for (size_t i = 0; i < records.size(); ++i)
            records[i] = uint32_t(0x5A5A0000u | (i * 0x0841u + 0x1234u));
        RemapInputMasks(shown, records, 29, type, 1);
        RemapInputMasks(back, shown, 29, type, 0);
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(back[i], records[i] & 0xFFFF) << "type " << type << " mask " << i;
        std::array<uint32_t, 1> full{0xFFFF}, fullOut{};
        RemapInputMasks(fullOut, full, 1, type, 1);
        EXPECT_EQ(fullOut[0], 0xFFFFu);
    }
}

TEST(BitHelpers, InputMaskCountIsClippedToTheArrays)
{
    // A count of 29 is cut to the two elements there are, and -1 writes nothing, so out keeps its
    // sevens.
    std::array<uint32_t, 2> in{0x0001, 0x0001}, out{7, 7};
    RemapInputMasks(out, in, 29, 3, 1);
    EXPECT_EQ(out, (std::array<uint32_t, 2>{0x0004, 0x0004}));
    out = {7, 7};
    RemapInputMasks(out, in, -1, 3, 1);
    EXPECT_EQ(out, (std::array<uint32_t, 2>{7, 7}));
}

TEST(ErrorCodeTexts, FixedTextsAndUnknownCodes)
{
    // The number within a text is not the code: 24 reads 04 and 32 reads 80. Codes such as 0, -1
    // and 75 still get a text.
    struct Row
    {
        int m_nCode;
        const char* m_pszText;
    } rows[] = {
        {1, "Error in Receiving"},
        {9, "Incomplete Flush"},
        {20, "00: Invld Err Code"},
        {21, "Unknown Error"},
        {24, "04: Invld Pswrd"},
        {32, "80: Calibration Failed"},
        {33, "Fault Record Mismatch between Detail and Summary"},
        {52, "Invalid Format Received"},
        {74, "Supervisory Ctrl Dis"},
        {75, "Unknown Error"},
        {100, "Operation Canceled"},
        {0, "Unknown Error"},
        {-1, "Unknown Error"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(ErrorCodeText(row.m_nCode), row.m_pszText) << row.m_nCode;
}
} // namespace
