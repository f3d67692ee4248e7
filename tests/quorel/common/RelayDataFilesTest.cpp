/*
 * Checks the curve, load-profile and history texts against exact bytes, so a changed separator,
 * line end or field order fails a test. The curve tests send one record of distinct numbers
 * through CurveFile::Text and CurveFile::Read and compare the resulting texts, not the records
 * field by field. Load-profile lines are only written and compared, while history text also goes
 * through a real temporary file and a header read back from a stream. Texts with control
 * characters are fed in to show what reaches the output.
 */
#include "quorel/common/CurveFile.h"
#include "quorel/common/FileText.h"
#include "quorel/common/HistoryTextHeader.h"
#include "quorel/common/LoadProfileFile.h"

#include "quorel/records/CurveData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

// The curve file and the load-profile file, byte for byte.

namespace
{
using namespace std::string_literals;

// Neighbouring values differ, so a swapped or shifted field changes the text. The points start at
// the ends of the signed 32-bit range and move inwards, which keeps the arithmetic from
// overflowing.
CCurveData NumberedCurve()
{
    CCurveData curve;
    for (int i = 0; i < CCurveData::kHeaderValues; ++i)
        curve.m_CurveHeader[i] = -1000000 * (i + 1);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        curve.m_CurveWord[n] = 65535 - n;
        curve.m_CurveLongA[n] = 2147483647 - n;
        // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int
        // before the minus is applied.
        curve.m_CurveLongB[n] = -2147483647 - 1 + n;
    }
    for (int t = 0; t < CCurveData::kTailValues; ++t)
        curve.m_CurveBytes[t] = 200 + t;
    return curve;
}

TEST(CurveFile, AnEmptyCurveIsTheFileMarkWithItsNulAndZeros)
{
    const std::string text = CurveFile::Text(CCurveData{});
    // 7 bytes of mark, 9 of header, 56 points of 7, then a tail of 5, 19 lines of 7, 3, 9 and 11:
    // 569 in all.
    EXPECT_EQ(text.size(), 569u);
    // The s suffix keeps the length of the literal; as a plain C string it would end at the NUL
    // after 7450.
    EXPECT_EQ(text.substr(0, 16), "7450\0\r\n0;0;0;0\r\n"s);
    EXPECT_EQ(text.substr(16, 7), "0;0;0\r\n");
    // T1;T2, then the three-value lines, then T60, four and five values.
    EXPECT_EQ(text.substr(16 + 56 * 7, 12), "0;0\r\n0;0;0\r\n");
    EXPECT_EQ(text.substr(text.size() - 30), "0;0;0\r\n0\r\n0;0;0;0\r\n0;0;0;0;0\r\n");
}

TEST(CurveFile, WhatIsWrittenReadsBackValueForValue)
{
    const CCurveData written = NumberedCurve();
    const std::string text = CurveFile::Text(written);
    EXPECT_NE(text.find("\r\n-1000000;-2000000;-3000000;-4000000\r\n65535;2147483647;-2147483648\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n200;201\r\n202;203;204\r\n"), std::string::npos);

    CCurveData read;
    // Neither the password nor the curve number is in the file, so Read has to leave both as the
    // caller set them.
    read.m_Password = "AB12";
    read.m_CurveNumber = 2;
    ASSERT_EQ(CurveFile::Read(text, read).m_eResult, CurveFile::kRead);
    EXPECT_EQ(CurveFile::Text(read), text);
    EXPECT_EQ(read.m_Password, "AB12");
    EXPECT_EQ(read.m_CurveNumber, 2);
}

TEST(CurveFile, TakesTheOlderMarkLineFeedsAndBlanks)
{
    std::string text = CurveFile::Text(NumberedCurve());
    // Five bytes go and four come: the NUL after the mark is removed with it.
    text.replace(0, 5, "7320");
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    lf.replace(lf.find("\n200;201\n"), 9, "\n 200 ; 201\t\n");
    CCurveData read;
    ASSERT_EQ(CurveFile::Read(lf, read).m_eResult, CurveFile::kRead);
    // The expected text has the 7450 mark and CR LF, so a record read from the older form is
    // written in the current one.
    EXPECT_EQ(CurveFile::Text(read), CurveFile::Text(NumberedCurve()));
}

TEST(CurveFile, RefusesWhatIsNotAWholeCurveFileAndKeepsTheRecord)
{
    const std::string good = CurveFile::Text(NumberedCurve());
    auto withLine = [&good](int number, const std::string& line)
    {
        std::string text = good;
        size_t at = 0;
        for (int i = 1; i < number; ++i)
            at = text.find("\r\n", at) + 2;
        text.replace(at, text.find("\r\n", at) - at, line);
        return text;
    };
    const struct
    {
        const char* name;
        std::string text;
        CurveFile::EReadResult result;
        // The line Read reports, counted from 1: mark 1, header 2, points 3 to 58, tail 59 to 81.
        // A text cut just before 200;201 is therefore damaged at 59, the first line that is
        // absent.
        int line;
    } cases[] = {
        {"another mark", "100\r\n" + good.substr(7), CurveFile::kWrongType, 1},
        {"no mark", "", CurveFile::kWrongType, 1},
        {"cut after the points", good.substr(0, good.find("200;201")), CurveFile::kDamaged, 59},
        {"cut inside the header", good.substr(0, 12), CurveFile::kDamaged, 2},
        {"a word among the points", withLine(10, "1;x;3"), CurveFile::kDamaged, 10},
        {"a value missing", withLine(3, "1;2"), CurveFile::kDamaged, 3},
        {"a value too many", withLine(81, "1;2;3;4;5;6"), CurveFile::kDamaged, 81},
        {"no semicolon", withLine(60, "1 2;3"), CurveFile::kDamaged, 60},
        {"past 32 bits", withLine(2, "1;2;3;2147483648"), CurveFile::kDamaged, 2},
        {"an empty tail line", withLine(79, ""), CurveFile::kDamaged, 79},
    };
    for (const auto& c : cases)
    {
        CCurveData read = NumberedCurve();
        // The last tail value, set to 7 where the good file has another number, so a refused read
        // that still copied its values would show.
        read.m_CurveBytes[68] = 7;
        const CurveFile::CReadOutcome outcome = CurveFile::Read(c.text, read);
        EXPECT_EQ(outcome.m_eResult, c.result) << c.name;
        EXPECT_EQ(outcome.m_nLine, c.line) << c.name;
        EXPECT_EQ(read.m_CurveBytes[68], 7) << c.name;
    }
}

TEST(LoadProfileFile, HeaderAndRecordLines)
{
    const int32_t values[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(LoadProfileFile::Header("XFMR-1", "0307141500") + LoadProfileFile::RecordLine("0307141515", values),
              "Load Profile Data Header\r\n\r\nUnit Name :  XFMR-1\r\n\r\n First Data Block Starts on  0307141500\r\n"
              "\r\n1,0307141515,10,20,30,40,50,60,70,80,90\r\n");
    // A negative value and one beyond 16 bits must both come out as plain signed decimals.
    const int32_t negative[9] = {-1, 0, 0, 0, 0, 0, 0, 0, 163830};
    EXPECT_EQ(LoadProfileFile::RecordLine("0307141530", negative), "1,0307141530,-1,0,0,0,0,0,0,0,163830\r\n");
}
} // namespace

// History text files: a file at the size limit is read whole, one byte more is refused with the bytes unchanged.
TEST(HistoryTextFile, IsReadWholeUpToTheSizeLimitAndRefusedBeyondIt)
{
    const std::string path = testing::TempDir() + "/history-limit.txt";
    const struct
    {
        size_t m_nSize;
        bool m_bRead;
    } rows[] = {{0, true}, {CHistoryTextHeader::kFileLimit, true}, {CHistoryTextHeader::kFileLimit + 1, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_nSize);
        std::string error;
        // Writing has no such limit: the file one byte too long must be written as well, or the
        // refusal below would have nothing to refuse.
        ASSERT_TRUE(CHistoryTextHeader::ReplaceTextFile(path, std::string(row.m_nSize, 'x'), "failed", error));
        // Filled beforehand so that both outcomes show: reading the empty file must clear it, a
        // refusal must leave it.
        std::string bytes = "kept";
        EXPECT_EQ(CHistoryTextHeader::ReadTextFile(path, bytes), row.m_bRead);
        EXPECT_EQ(bytes, row.m_bRead ? std::string(row.m_nSize, 'x') : "kept");
    }
    std::remove(path.c_str());
}

// Relay texts in text files: a control character became part of the file, a CR or LF an extra line.
TEST(FileText, ControlCharactersOfRelayTextsBecomeBlanks)
{
    using namespace std::string_literals;
    EXPECT_EQ(FileText("FEEDER 1"), "FEEDER 1");
    // Each control character gives one blank, so CR LF becomes two. The D stands apart because a
    // hex escape would take it as a further digit.
    EXPECT_EQ(FileText("A\r\nB\tC\x7F"s + '\0' + "D"), "A  B C  D");
    EXPECT_EQ(FileText("Caf\xE9"), "Caf\xE9"); // Windows-1252 letters stay
    EXPECT_EQ(FileText(""), "");

    int32_t values[LoadProfileFile::kChannels] = {};
    EXPECT_EQ(LoadProfileFile::Header("XFMR\r\n1", "0307\n141500"),
              "Load Profile Data Header\r\n\r\nUnit Name :  XFMR  1\r\n\r\n First Data Block Starts on  0307 141500"
              "\r\n\r\n");
    EXPECT_EQ(LoadProfileFile::RecordLine("03071415\r5", values), "1,03071415 5,0,0,0,0,0,0,0,0,0\r\n");

    CHistoryTextHeader header;
    // The catalog number, firmware and version are read back as single words: a blank in one would shift the rest.
    header.m_strCatalog = "831T\r\n0402";
    // The control character counts as a blank and leading blanks are skipped, leaving V1.00. The
    // catalog number above likewise ends at its first word, 831T.
    header.m_strFirmware = "\x01 V1.00";
    header.m_strVersion = "\r\n";
    // The unit name has a line to itself, so its blank may stay: UNIT 2.
    header.m_strUnitName = "UNIT\n2";
    std::ostringstream out;
    header.WriteHeader(out, "Operation Summary");
    EXPECT_EQ(out.str(), "Operation Summary"s + '\0' +
                             "\r\n1000\r\n831T\r\nV1.00\r\n?\r\n01/01/2000   00:00:00\r\nUNIT 2\r\n\r\n");

    // An empty field is written as "?" too: an empty line would be read over, and every later field, the unit
    // name included, would be read from the line after its own.
    header.m_strCatalog.clear();
    header.m_strFirmware = "V1.00";
    header.m_strVersion.clear();
    std::ostringstream empty;
    header.WriteHeader(empty, "Operation Summary");
    // A fresh header, so the values checked below can't be left over from the one written.
    CHistoryTextHeader read;
    std::istringstream in(empty.str());
    ASSERT_TRUE(read.ReadHeader(in, "Operation Summary"));
    EXPECT_EQ(read.m_strCatalog, "?");
    EXPECT_EQ(read.m_strFirmware, "V1.00");
    EXPECT_EQ(read.m_strVersion, "?");
    EXPECT_EQ(read.m_strUnitName, "UNIT 2");
    // The reader must also take the empty line that closes the header, or whatever follows it
    // would start one line late.
    EXPECT_EQ(in.peek(), EOF);
}
