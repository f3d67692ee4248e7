/*
 * Checks the byte format of CArchive and its behaviour on bad input. Values are stored through
 * Stored and compared with literal bytes, then loaded into a second archive and compared again, so
 * an error shared by writer and reader still shows. The tests with short input expect a
 * CArchiveException and want the target variable and the position left as they were. The archives
 * work on memory buffers, and the tests share no state.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// Runs write on a fresh storing archive and takes the buffer once write has returned.
Bytes Stored(auto&& write)
{
    CArchive ar(CArchive::store);
    write(ar);
    return ar.TakeBuffer();
}

TEST(Archive, ValuesAreLittleEndian)
{
    const Bytes bytes = Stored(
        [](CArchive& ar)
        {
            ar << uint8_t(0xAB) << int8_t(-2) << char('Z') << uint16_t(0x1234) << int16_t(-2) << uint32_t(0xFF070000)
               << int32_t(-10000) << 1.0f << 2.0;
        });
    // Low byte first: 0x1234 becomes 34 12, and -10000, which is 0xFFFFD8F0, becomes F0 D8 FF FF.
    // The floats are their IEEE bits: 1.0f is 0x3F800000, and 2.0 is seven zeros and 0x40.
    const Bytes expected = {0xAB, 0xFE, 'Z',  0x34, 0x12, 0xFE, 0xFF, 0x00, 0x00, 0x07, 0xFF, 0xF0, 0xD8, 0xFF,
                            0xFF, 0x00, 0x00, 0x80, 0x3F, 0,    0,    0,    0,    0,    0,    0,    0x40};
    EXPECT_EQ(bytes, expected);

    CArchive ar(CArchive::load, bytes);
    uint8_t b;
    int8_t sb;
    char c;
    uint16_t w;
    int16_t sw;
    uint32_t dw;
    int32_t l;
    float f;
    double d;
    ar >> b >> sb >> c >> w >> sw >> dw >> l >> f >> d;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(sb, -2);
    EXPECT_EQ(c, 'Z');
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(sw, -2);
    EXPECT_EQ(dw, 0xFF070000u);
    EXPECT_EQ(l, -10000);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, 2.0);
    // Nothing is left, so the loads together took exactly the 27 bytes that were stored.
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(Archive, TextLengthPrefixForms)
{
    struct Case
    {
        size_t length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. 0xFF announces a 16-bit length, and 0xFFFF in that place a
    // 32-bit one, so 255 and 65535 need the next longer form. 70000 is 0x11170 and ends in 70 11
    // 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65534, {0xFF, 0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        std::string text(c.length, 'x');
        if (c.length > 0)
            text.back() = '\xE9'; // single-byte text, kept as it is
        const Bytes bytes = Stored([&](CArchive& ar) { ar << text << int32_t(7); });
        // Has to be fatal: std::equal below reads c.prefix.size() bytes without checking that they
        // are there.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length + 4) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;

        CArchive ar(CArchive::load, bytes);
        std::string back = "old";
        int32_t after = 0;
        ar >> back >> after;
        EXPECT_EQ(back, text) << c.length;
        EXPECT_EQ(after, 7) << "the value behind a text of " << c.length;
    }
}

TEST(Archive, ShortOrDamagedInputThrowsAndKeepsPosition)
{
    struct Case
    {
        const char* what;
        Bytes input;
        CArchiveException::Cause cause;
    };
    // A prefix that is itself cut short is endOfFile. A complete prefix that promises more than is
    // left is badLength, such as 0x0100, 256 bytes, with one remaining.
    const Case texts[] = {
        {"empty stream", {}, CArchiveException::endOfFile},
        {"escape without its 16-bit length", {0xFF, 0x05}, CArchiveException::endOfFile},
        {"second escape without its 32-bit length", {0xFF, 0xFF, 0xFF, 0x01}, CArchiveException::endOfFile},
        {"byte length past the end", {0x05, 'a', 'b'}, CArchiveException::badLength},
        {"16-bit length past the end", {0xFF, 0x00, 0x01, 'a'}, CArchiveException::badLength},
        {"huge 32-bit length", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a'}, CArchiveException::badLength},
    };
    for (const Case& c : texts)
    {
        CArchive ar(CArchive::load, c.input);
        std::string text = "kept";
        try
        {
            ar >> text;
            ADD_FAILURE() << c.what << ": no exception";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
        EXPECT_EQ(text, "kept") << c.what;
        // Holds even where the prefix could be read: a failed load gives its bytes back.
        EXPECT_EQ(ar.GetPosition(), 0u) << c.what;
    }

    // Three bytes cannot fill an int32_t, and the failed load uses up none of them, so the word
    // still gets 01 02. One byte is then left, too few for another word or for Skip(2).
    CArchive ar(CArchive::load, Bytes{1, 2, 3});
    int32_t value = 99;
    EXPECT_THROW(ar >> value, CArchiveException);
    EXPECT_EQ(value, 99);
    uint16_t word = 0;
    ar >> word;
    EXPECT_EQ(word, 0x0201);
    EXPECT_THROW(ar >> word, CArchiveException);
    EXPECT_THROW(ar.Skip(2), CArchiveException);
}

TEST(Archive, FixedTextIsWrittenForItsWholeWidthWithZerosAfterTheEnd)
{
    char field[9];
    std::memcpy(field, "ABC\0junk", 9);  // whatever lies behind the terminator never reaches the stream
    char full[4] = {'W', 'X', 'Y', 'Z'}; // no terminator: all four bytes go out
    const Bytes bytes = Stored(
        [&](CArchive& ar)
        {
            ar.WriteFixedText(field);
            ar.WriteFixedText(full);
        });
    // The fields follow each other without a length, 9 + 4 bytes, so the reader has to know the
    // widths.
    const Bytes expected = {'A', 'B', 'C', 0, 0, 0, 0, 0, 0, 'W', 'X', 'Y', 'Z'};
    EXPECT_EQ(bytes, expected);

    CArchive ar(CArchive::load, bytes);
    char back[9];
    char back4[4];
    ar.ReadFixedText(back);
    ar.ReadFixedText(back4);
    EXPECT_STREQ(back, "ABC");
    // A field read without a terminator is cut in its last byte, so the text ends inside its field.
    EXPECT_STREQ(back4, "WXY");

    // Two bytes cannot fill nine, and nothing may be copied before the throw.
    CArchive shortAr(CArchive::load, Bytes{'A', 'B'});
    std::memcpy(back, "previous", 9);
    EXPECT_THROW(shortAr.ReadFixedText(back), CArchiveException);
    EXPECT_STREQ(back, "previous");
}

TEST(Archive, WrongDirectionThrows)
{
    CArchive storing(CArchive::store);
    int32_t value = 0;
    try
    {
        storing >> value;
        ADD_FAILURE() << "loaded from a storing archive";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    CArchive loading(CArchive::load, Bytes{});
    try
    {
        loading << value;
        ADD_FAILURE() << "stored into a loading archive";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}
} // namespace
