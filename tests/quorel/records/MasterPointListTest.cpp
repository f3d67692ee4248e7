/*
 * Checks how the text of a master point list is read, how a point map file is written from it, and
 * how mapped points survive the settings stream. ReadMasterPointList fills a CMasterPointList;
 * TakeMasterPointList moves that into a CDNPParameters, completes its mapped points and puts the
 * unmapped ones into the lists behind CDNPdata::MasterList. Those lists are shared by the tests,
 * so the fixture empties them after each one. The last test covers the version text of the
 * converter.
 */
#include "RecordBytes.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/records/MasterPointList.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// A marked header line, three heading lines and two points. The number and the word MAP in front
// of the first heading are dropped by the reader, and the word after Conv is taken as the version.
// The AI line lacks an offset and a comma, and so covers the fallback values.
const std::string kMasterFile = "# kzr6100x dnp v4.4 point list\n"
                                "12 MAP Type Point Class Col4\n"
                                "Conv 2.10 Offset Description Extra\n"
                                "Rec Num Cls Var Off\n"
                                "BI 0 1 X 12 # Breaker Open,52a contact\n"
                                "AI 7 2 Y # Phase A Current\n";

// The expected columns of one point, without its type.
struct CPointFields
{
    int32_t m_nPoint;
    std::string m_strClass, m_strColumn4, m_strOffset, m_strVariable, m_strComma, m_strExtra;
};
// The order must follow the declaration of CPointFields. Six members are strings, so two exchanged
// columns would still compile.
CPointFields Fields(const CPointMapData& p)
{
    return {p.m_nPoint, p.m_strClass, p.m_strColumn4, p.m_strOffset, p.m_strVariable, p.m_strComma, p.m_strExtra};
}
// Compares column by column, so a failure tells which one is wrong.
void ExpectPoint(const CPointMapData& p, const std::string& type, const CPointFields& want)
{
    EXPECT_EQ(p.m_strType, type);
    const CPointFields got = Fields(p);
    EXPECT_EQ(got.m_nPoint, want.m_nPoint);
    EXPECT_EQ(got.m_strClass, want.m_strClass);
    EXPECT_EQ(got.m_strColumn4, want.m_strColumn4);
    EXPECT_EQ(got.m_strOffset, want.m_strOffset);
    EXPECT_EQ(got.m_strVariable, want.m_strVariable);
    EXPECT_EQ(got.m_strComma, want.m_strComma);
    EXPECT_EQ(got.m_strExtra, want.m_strExtra);
}

std::vector<std::string> Variables(const CPointMapData::CList& list)
{
    std::vector<std::string> out;
    for (const CPointMapData& point : list)
        out.push_back(point.m_strVariable);
    return out;
}

class MasterPointListTest : public testing::Test
{
protected:
    // The master lists outlive the test that filled them; points left behind would show up in the
    // next test's expectations.
    void TearDown() override
    {
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
    }
};

TEST_F(MasterPointListTest, TheMasterFileGivesItsHeadingsAndPoints)
{
    // The second pass turns each line feed into CR LF and expects the same results, so no carriage
    // return may end up in a heading or a column.
    for (const std::string& text : {kMasterFile, std::string()})
    {
        std::string file = text;
        if (file.empty()) // the same file with CR LF line ends
            for (char ch : kMasterFile)
                file += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        std::istringstream in(file);
        CMasterPointList list;
        ASSERT_EQ(ReadMasterPointList(in, list), kMasterListRead);
        EXPECT_EQ(list.m_strMasterHeader, "# kzr6100x dnp v4.4 point list\n");
        // The words stand one blank apart in the file; the reader joins them again with its own
        // spacing.
        EXPECT_EQ(list.m_strHeadingA, "Type Point   Class Col4");
        EXPECT_EQ(list.m_strHeadingB, "Conv 2.10     Offset Description Extra");
        EXPECT_EQ(list.m_strHeadingC, "Rec Num Cls Var Off");
        EXPECT_EQ(list.m_strMapxdnpVersion, "2.10");
        ASSERT_EQ(list.m_aPoints[CDNPdata::kBinaryInputs].size(), 1u);
        // The text behind the mark is split at the comma: the variable before it, the extra text
        // after it, and the comma in a column of its own.
        ExpectPoint(list.m_aPoints[CDNPdata::kBinaryInputs][0], "BI",
                    {0, "1", "X", "12", "Breaker Open", ",", "52a contact"});
        ASSERT_EQ(list.m_aPoints[CDNPdata::kAnalogInput].size(), 1u);
        // A missing offset becomes one blank. Without a comma the comma column stays empty and the
        // extra text repeats the variable.
        ExpectPoint(list.m_aPoints[CDNPdata::kAnalogInput][0], "AI",
                    {7, "2", "Y", " ", "Phase A Current", "", "Phase A Current"});
    }
}

TEST_F(MasterPointListTest, OddAndDamagedMasterFiles)
{
    // The first line has 30 characters and a line feed, which is why substr(31) in the first row
    // cuts off exactly that line.
    const std::string head = "# kzr6100x dnp v4.4 point list\nMAP a b c d\nConv 9 x y z\nr n c v o\n";
    struct CRow
    {
        const char* m_szWhat;
        std::string m_strFile;
        EMasterListRead m_nResult;
        std::vector<std::string> m_binaryInputs;
    };
    // Eleven blanks in front move the end of the 30-character header to 41, one past the 40 that
    // are looked at. Words and descriptions may have up to 255 characters, so 256 is the first
    // damaged length. The row with the zero byte states its length, 15, because a plain literal
    // would end at that byte.
    const CRow rows[] = {
        {"no header mark", "# another list\n" + head.substr(31) + "BI 1 1 X # a\n", kMasterListWrongType, {}},
        {"mark beyond 40 characters", std::string(11, ' ') + head, kMasterListWrongType, {}},
        {"last line without its line feed is lost", head + "BI 1 1 X # a\nBI 2 1 X # b", kMasterListRead, {"a"}},
        {"unknown type skipped", head + "XX 1 1 X # a\nBI 2 1 X # b\n", kMasterListRead, {"b"}},
        {"trailing blanks of a variable stay", head + "BI 1 1 X 5 #   v  \n", kMasterListRead, {"v  "}},
        {"a word above 255 characters", head + "BI 1 1 " + std::string(256, 'W') + " # a\n", kMasterListDamaged, {}},
        {"a description above 255 characters",
         head + "BI 1 1 X # " + std::string(300, 'd') + "\n",
         kMasterListDamaged,
         {}},
        {"empty file", "", kMasterListWrongType, {}},
        {"headings only", head, kMasterListRead, {}},
        {"zero bytes in a point line",
         head + std::string("BI 1 1 X # a\0b\n", 15),
         kMasterListRead,
         {std::string("a\0b", 3)}},
    };
    for (const CRow& row : rows)
    {
        // A new list for each row, so points from an earlier row can't hide a failure. The rows
        // that end in an error expect no binary inputs.
        CMasterPointList list;
        EXPECT_EQ(ReadMasterPointList(std::string_view(row.m_strFile), list), row.m_nResult) << row.m_szWhat;
        EXPECT_EQ(Variables(list.m_aPoints[CDNPdata::kBinaryInputs]), row.m_binaryInputs) << row.m_szWhat;
    }

    // A second comma stays in the extra text; a header line longer than 40 characters leaves the rest to the
    // heading words.
    CMasterPointList list;
    // The 30 characters of the mark, a blank and nine digits make exactly 40, so the header ends
    // before 77 and has no line feed.
    ASSERT_EQ(ReadMasterPointList(std::string_view("# kzr6100x dnp v4.4 point list 123456789"
                                                   "77 MAP a b c d\nConv 9 x y z\nr n c v o\nBI 1 1 X # v,e1,e2\n"),
                                  list),
              kMasterListRead);
    EXPECT_EQ(list.m_strMasterHeader, "# kzr6100x dnp v4.4 point list 123456789");
    EXPECT_EQ(list.m_strHeadingA, "a b   c d") << "77 was the dropped number, MAP the dropped word";
    ASSERT_EQ(list.m_aPoints[CDNPdata::kBinaryInputs].size(), 1u);
    EXPECT_EQ(list.m_aPoints[CDNPdata::kBinaryInputs][0].m_strExtra, "e1,e2");
}

TEST_F(MasterPointListTest, ThePointMapFileIsWrittenByteForByte)
{
    CMasterPointList master;
    ASSERT_EQ(ReadMasterPointList(std::string_view(kMasterFile), master), kMasterListRead);
    CDNPParameters dnp;
    CPointMapData::CList mapped[CDNPdata::kPointTypes];
    CPointMapData bi = master.m_aPoints[CDNPdata::kBinaryInputs][0];
    // The class is written without its blank, as 01 in the text below.
    bi.m_strClass = "0 1";
    mapped[CDNPdata::kBinaryInputs].push_back(bi);
    // The number written is the position in the mapped list, not the point's own number: the two
    // placeholders take up 0 and 1 without a line of their own, so the point that was 7 in the
    // master file is written as 2.
    mapped[CDNPdata::kAnalogInput] = {CPointMapData::Placeholder("AI"), CPointMapData::Placeholder("AI"),
                                      master.m_aPoints[CDNPdata::kAnalogInput][0]};
    // The points above were copied first, because the master list can't be relied on once it has
    // been moved from.
    dnp.TakeMasterPointList(std::move(master));

    // A string holding one zero byte. Each heading line is followed by such a byte before its CR
    // LF, and a literal "\0" would give an empty string instead.
    const std::string z(1, '\0');
    EXPECT_EQ(PointMapFileText(dnp, mapped), "# kzr6100x dnp v4.4 point list\r\n"
                                             "#\r\n"
                                             "Type Point   Class Col4" +
                                                 z +
                                                 "\r\n"
                                                 "Conv 2.10     Offset Description Extra" +
                                                 z + "\r\n" + z +
                                                 "\r\n"
                                                 "Rec Num Cls Var Off" +
                                                 z +
                                                 "\r\n"
                                                 "BI   0   01   X   12 # Breaker Open,52a contact\r\n"
                                                 "AI   2   2   Y     # Phase A Current\r\n");
}

TEST_F(MasterPointListTest, ARoundTripThroughTheSettingsStreamKeepsEveryColumn)
{
    // Mended: a point read back from the settings file kept only four of its columns, and taking it out of the
    // master list deleted the others; it now takes them from its master entry first.
    CMasterPointList master;
    ASSERT_EQ(ReadMasterPointList(std::string_view(kMasterFile), master), kMasterListRead);
    CDNPParameters dnp;
    dnp.Initialize();
    dnp.m_aMappedList[CDNPdata::kBinaryInputs].push_back(master.m_aPoints[CDNPdata::kBinaryInputs][0]);
    // Stored before any master list is taken over; the loaded record gets its own from a second
    // reading.
    const Bytes bytes = StoreRecord(dnp);

    CDNPParameters loaded;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    // The same object is read into again. The single analog input expected below shows that
    // reading replaces the earlier contents instead of adding to them.
    ASSERT_EQ(ReadMasterPointList(std::string_view(kMasterFile), master), kMasterListRead);
    // This has to follow the load, because it is the loaded points that are matched with their
    // master entries here.
    loaded.TakeMasterPointList(std::move(master));
    ASSERT_EQ(loaded.m_aMappedList[CDNPdata::kBinaryInputs].size(), 1u);
    ExpectPoint(loaded.m_aMappedList[CDNPdata::kBinaryInputs][0], "BI",
                {0, "1", "X", "12", "Breaker Open", ",", "52a contact"});
    EXPECT_THAT(*CDNPdata::MasterList(CDNPdata::kBinaryInputs), IsEmpty()) << "the mapped point is not offered";
    EXPECT_THAT(Variables(*CDNPdata::MasterList(CDNPdata::kAnalogInput)), ElementsAre("Phase A Current"));
    EXPECT_NE(PointMapFileText(loaded, loaded.m_aMappedList).find("BI   0   1   X   12 # Breaker Open,52a contact\r\n"),
              std::string::npos);
}

TEST_F(MasterPointListTest, TheConverterVersionIsTheSecondLineOfItsDescription)
{
    EXPECT_EQ(ReadMapxbinVersion("mapxbin description\nV3.07\nmore\n"), "V3.07\n");
    // The carriage return is dropped and the line feed kept.
    EXPECT_EQ(ReadMapxbinVersion("first\r\nV1\r\n"), "V1\n");
    EXPECT_EQ(ReadMapxbinVersion("one line only"), "");
    // The 39 letters and their line feed fill the first 40 characters, so the version starts just
    // outside them.
    EXPECT_EQ(ReadMapxbinVersion(std::string(39, 'x') + "\nV2\n"), "") << "the second line starts beyond 40";
    // The text ends at the zero byte, so the 9 and the line feed after it are lost.
    EXPECT_EQ(ReadMapxbinVersion(std::string("a\nV") + '\0' + "9\n"), "V");
}
} // namespace
