/*
 * Checks the text files that hold a relay's history records, one file type per kind of record.
 * Filled() makes numbered records, Written() turns them into text through CVyrHistoryFile::Write,
 * and Read() takes that text back into fresh records. Most checks compare bytes: records that were
 * read are written again and must give the text they came from. Other tests feed Read() damaged or
 * foreign text and expect either a refusal that leaves the caller's data alone or a cleaned value.
 * The last test does the same through files on disk.
 */
#include "vyrpad/shell/VyrHistoryFile.h"

#include "tests/support/SpecialFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
using namespace std::string_literals;

// The two numbers differ only in their fourth character, R or T, and that decides the lines per
// record: a differential record takes 11 lines for two windings and 20 for three.
constexpr const char* kTwoWindings = "831R0402-61110";
constexpr const char* kThreeWindings = "831T0402-61110";

CHistoryTextHeader Header(const char* catalog)
{
    CHistoryTextHeader header;
    header.m_strCatalog = catalog;
    header.m_strFirmware = "V2.40";
    header.m_strVersion = "3.01x";
    header.m_nMonth = 7;
    header.m_nDay = 14;
    header.m_nYear = 2003;
    header.m_nHour = 15;
    header.m_nMinute = 30;
    header.m_nSecond = 0;
    header.m_strUnitName = "XFMR-1";
    return header;
}

// What the writer makes of Header(kTwoWindings), with month, day and time padded to two digits and
// an empty line at the end. The title line is left to the tests, since it differs by type and
// holds a 0 byte, which survives only in a literal with the s suffix.
const std::string kHeader2W = "1000\r\n831R0402-61110\r\nV2.40\r\n3.01x\r\n07/14/2003   15:30:00\r\nXFMR-1\r\n\r\n";

// Taking the arrays by reference fixes their sizes at compile time. The copies themselves check
// nothing: time needs room for seven values and each text field for 12 characters and the 0 byte.
void Stamp(int32_t (&time)[kHistoryTimeFields], char (&date)[kHistoryTextSize], char (&text)[kHistoryTextSize])
{
    const int32_t stamp[] = {2003, 7, 14, 15, 30, 12, 345};
    std::copy(std::begin(stamp), std::end(stamp), time);
    std::strcpy(date, "14-Jul-2003");
    std::strcpy(text, "15:30:12.345");
}

// Every value of every record a file carries, distinct, so that a value read into the wrong field shows.
std::unique_ptr<CVyrHistoryRecords> Filled(int nRecords)
{
    // nRecords may be at most kHistoryRecords, the length of the lists. Records after that stay as
    // constructed, which ends the list for CountValid().
    auto records = std::make_unique<CVyrHistoryRecords>();
    // One counter runs through all records and kinds, so a value swapped between two fields,
    // windings or records changes the written text.
    int32_t next = 1;
    auto ints = [&](auto& values)
    {
        for (auto& value : values)
            value = next++;
    };
    auto reals = [&](auto& values)
    {
        // A whole number of this size plus a quarter is exact in a float and in six decimals, so
        // writing and reading lose nothing.
        for (auto& value : values)
            value = float(next++) + 0.25f;
    };
    for (int n = 0; n < nRecords; ++n)
    {
        CDiffRecord& d = records->m_aDiff[size_t(n)];
        d.m_nValidity = n + 1;
        Stamp(d.m_anTime, d.m_szDate, d.m_szTime);
        d.m_nFaultElement = next++, d.m_nFlags = next++, d.m_nDiffNumber = next++, d.m_nStatusWord = next++;
        d.m_fClearTime = 0.5f;
        reals(d.m_afTap), reals(d.m_afOperate), reals(d.m_afRestraint), reals(d.m_afHarmonic);
        ints(d.m_anRestraintAngle), ints(d.m_alLineCurrent), ints(d.m_anLineAngle), ints(d.m_alSequence);
        ints(d.m_anSequenceAngle);

        CVyrFaultRecord& f = records->m_aFault[size_t(n)];
        f.m_nValidity = n + 1;
        Stamp(f.m_anTime, f.m_szDate, f.m_szTime);
        // 0.05 has no exact float, but it prints as 0.050000 and reads back to a value that prints
        // the same.
        f.m_fClearTime = 0.05f, f.m_fRelayTime = -1.0f;
        f.m_nFaultElement = next++, f.m_nFlags = next++, f.m_nFaultNumber = next++;
        ints(f.m_alCurrent), ints(f.m_anAngle), ints(f.m_alSequence), ints(f.m_anSequenceAngle);
        CFaultRecord3& f3 = records->m_aFault3[size_t(n)];
        ints(f3.m_alCurrent), ints(f3.m_anAngle), ints(f3.m_alSequence), ints(f3.m_anSequenceAngle);

        CRestraintRecord& r = records->m_aRestraint[size_t(n)];
        r.m_nValidity = n + 1;
        Stamp(r.m_anTime, r.m_szDate, r.m_szTime);
        r.m_nFlags = next++, r.m_nRestraintNumber = next++, r.m_nStatusWord = next++;
        r.m_fDuration = 1.5f;
        for (auto& pair : r.m_aafTap)
            reals(pair);
        for (auto& pair : r.m_aafOperate)
            reals(pair);
        for (auto& pair : r.m_aafRestraint)
            reals(pair);
        for (auto& pair : r.m_aafHarmonic)
            reals(pair);
        for (auto& pair : r.m_aanRestraintAngle)
            ints(pair);

        CVyrOperationRecord& o = records->m_aOperation[size_t(n)];
        o.m_nValidity = n + 1;
        Stamp(o.m_anTime, o.m_szDate, o.m_szTime);
        // The event value is negative and ends its line. This tests the sign, and the damaged-file
        // cases find the last record's value by searching for a comma, a blank and a minus.
        o.m_nRecordNumber = next++, o.m_nEventCode = next++, o.m_nEventValue = -next++;
    }
    for (int32_t& counter : records->m_counter.m_alCounter)
        counter = next++;
    return records;
}

std::string Written(int type, const CHistoryTextHeader& header, const CVyrHistoryRecords& records)
{
    std::ostringstream out;
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(CVyrHistoryFile::Write(out, type, header, records));
    return out.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1)); // every line ends in CR LF
    return lines;
}

// The lines after the header (title line, 6 header lines, the empty line), the count and its empty line.
std::vector<std::string> RecordLines(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    // The text must have at least these ten lines, and it must be a record list: a summary has no
    // count line, so its counters would be cut off.
    lines.erase(lines.begin(), lines.begin() + 10);
    return lines;
}

// The counters are set to 1 to 10. A two-winding relay gets one line with the first seven, and a
// three-winding relay a second line with the other three.
TEST(VyrHistoryFileTest, TheOperationSummaryIsTheHeaderAndTheCounterLines)
{
    CVyrHistoryRecords records;
    for (int n = 0; n < CVyrCounter::kCounters; ++n)
        records.m_counter.m_alCounter[n] = n + 1;
    EXPECT_EQ(Written(kHistorySummary, Header(kTwoWindings), records),
              "VYR Operation Summary\0\r\n"s + kHeader2W + "1, 2, 3, 4, 5, 6, 7\r\n");

    std::string threeWindings = "VYR Operation Summary\0\r\n"s + kHeader2W + "1, 2, 3, 4, 5, 6, 7\r\n8, 9, 10\r\n";
    threeWindings.replace(threeWindings.find("831R"), 4, "831T");
    EXPECT_EQ(Written(kHistorySummary, Header(kThreeWindings), records), threeWindings);
}

TEST(VyrHistoryFileTest, RecordListsCountTheLeadingValidRecordsAndNumberThemFromOne)
{
    auto records = Filled(2);
    records->m_aOperation[0].m_nRecordNumber = 57;
    records->m_aOperation[0].m_nEventCode = 3;
    records->m_aOperation[0].m_nEventValue = 100;
    // Record index 2 is not valid, so the list ends there although index 3 is marked valid.
    records->m_aOperation[3].m_nValidity = 9; // after the list's end: never written
    const std::string text = Written(kHistoryOperation, Header(kTwoWindings), *records);
    EXPECT_EQ(text.substr(0, 40), "VYR Operation Records\0\r\n1000\r\n831R0402-61110"s.substr(0, 40));
    std::vector<std::string> lines = Lines(text);
    // Ten lines come before the records, then one line for each of the two.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8], "2");
    EXPECT_EQ(lines[9], "");
    // The leading 1 is the position in the list, while 57 is the relay's own record number.
    EXPECT_EQ(lines[10], "1, 57, 3, 14-Jul-2003, 15:30:12.345, 100");
    EXPECT_THAT(lines[11], testing::StartsWith("2, "));

    CVyrHistoryRecords none;
    // An empty list is still a whole file: the count 0 and the empty line after it.
    EXPECT_EQ(Written(kHistoryDiff, Header(kTwoWindings), none),
              "VYR Differential Fault Records\0\r\n"s + kHeader2W + "0\r\n\r\n");
}

TEST(VyrHistoryFileTest, ThroughFaultLinesFollowTheirFormats)
{
    auto records = Filled(1);
    CVyrFaultRecord& f = records->m_aFault[0];
    f.m_nFaultElement = 2, f.m_nFlags = 1, f.m_nFaultNumber = 7;
    std::vector<std::string> lines = RecordLines(Written(kHistoryThroughFault, Header(kTwoWindings), *records));
    ASSERT_EQ(lines.size(), 6u);
    // After the position and the two texts come the seven numbers of the time stamp, then fault
    // element, flags and fault number.
    EXPECT_EQ(lines[0], "1, 14-Jul-2003, 15:30:12.345, 2003, 7, 14, 15, 30, 12, 345, 2, 1, 7");
    EXPECT_EQ(lines[5], "0.050000, -1.000000");

    lines = RecordLines(Written(kHistoryThroughFault, Header(kThreeWindings), *records));
    // The third winding adds four lines after the six of a two-winding record. Its values come
    // from the separate m_aFault3 list at the same index.
    ASSERT_EQ(lines.size(), 10u);
    const CFaultRecord3& f3 = records->m_aFault3[0];
    EXPECT_EQ(lines[6], std::to_string(f3.m_alCurrent[0]) + ", " + std::to_string(f3.m_alCurrent[1]) + ", " +
                            std::to_string(f3.m_alCurrent[2]) + ", " + std::to_string(f3.m_alCurrent[3]) + ", " +
                            std::to_string(f3.m_alCurrent[4]));
}

TEST(VyrHistoryFileTest, DifferentialRecordsGiveWindingTwoHarmonicsAsAllSecondFifth)
{
    CVyrHistoryRecords records;
    CDiffRecord& d = records.m_aDiff[0];
    d.m_nValidity = 1;
    // Each harmonic holds its own index, so the printed numbers show the order. Winding 2 is
    // stored in threes that are written last one first: 9, 10, 11 become 11, 9, 10. The reader has
    // to turn this back, or the round trip test would shift the values again.
    for (int n = 0; n < CDiffRecord::kHarmonics; ++n)
        d.m_afHarmonic[n] = float(n);
    std::vector<std::string> lines = RecordLines(Written(kHistoryDiff, Header(kTwoWindings), records));
    ASSERT_EQ(lines.size(), 11u);
    // Only the validity was set, so this line shows the values of a newly constructed record:
    // empty texts, the date 1993, 1, 1 and a time of zeros.
    EXPECT_EQ(lines[0], "1, , , 1993, 1, 1, 0, 0, 0, 0, -1, 1, 0");
    EXPECT_EQ(lines[2], "0.000000, 1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000, 7.000000, 8.000000");
    EXPECT_EQ(lines[3],
              "11.000000, 9.000000, 10.000000, 14.000000, 12.000000, 13.000000, 17.000000, 15.000000, 16.000000");

    std::string threeWindings = Written(kHistoryDiff, Header(kThreeWindings), records);
    lines = RecordLines(threeWindings);
    ASSERT_EQ(lines.size(), 20u);
    // Winding 3 is written in stored order, without the change made for winding 2.
    EXPECT_EQ(lines[12],
              "18.000000, 19.000000, 20.000000, 21.000000, 22.000000, 23.000000, 24.000000, 25.000000, 26.000000");
}

TEST(VyrHistoryFileTest, EveryTypeReadsBackWhatWasWrittenForTwoAndThreeWindings)
{
    for (const char* catalog : {kTwoWindings, kThreeWindings})
        for (int type = kFirstHistoryType; type <= kLastHistoryType; ++type)
        {
            SCOPED_TRACE(std::string(catalog) + " type " + std::to_string(type));
            auto original = Filled(3);
            const std::string text = Written(type, Header(catalog), *original);

            auto read = std::make_unique<CVyrHistoryRecords>();
            CHistoryTextHeader header;
            std::string error;
            std::istringstream in(text);
            ASSERT_TRUE(CVyrHistoryFile::Read(in, type, *read, header, error)) << error;
            EXPECT_EQ(header.m_strCatalog, catalog);
            EXPECT_EQ(header.m_strUnitName, "XFMR-1");
            // The same bytes again: every value came back into its own field, the time text without a blank
            // gained in front.
            EXPECT_EQ(Written(type, Header(catalog), *read), text);
            // The summary is no list; its one set of counters counts as one record.
            EXPECT_EQ(read->CountValid(type), type == kHistorySummary ? 1 : 3);

            // The same file with LF line ends.
            std::string lf = text;
            // Erasing the CR leaves at on the LF, so the search goes on from there and finds the
            // next pair.
            for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
                lf.erase(at, 1);
            auto readLf = std::make_unique<CVyrHistoryRecords>();
            std::istringstream inLf(lf);
            ASSERT_TRUE(CVyrHistoryFile::Read(inLf, type, *readLf, header, error)) << error;
            // Files with LF ends are accepted for reading, but the writer puts CR LF back, hence
            // the comparison with the original text.
            EXPECT_EQ(Written(type, Header(catalog), *readLf), text);
        }
}

TEST(VyrHistoryFileTest, TheWindingCountOfTheFileDecidesNotTheRelay)
{
    // Three-winding lines are read exactly when the file's catalog number names a three-winding relay: a
    // two-winding file's next record is not taken for winding 3 data.
    auto original = Filled(2);
    const std::string text = Written(kHistoryDiff, Header(kTwoWindings), *original);
    auto read = std::make_unique<CVyrHistoryRecords>();
    // The caller's header names a three-winding relay on purpose. If Read() went by it, the first
    // record would take 20 lines instead of 11 and swallow nine lines of the second.
    CHistoryTextHeader header = Header(kThreeWindings);
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(CVyrHistoryFile::Read(in, kHistoryDiff, *read, header, error));
    EXPECT_EQ(read->m_aDiff[1].m_nValidity, 2);
    EXPECT_EQ(read->m_aDiff[0].m_afTap[2], 0.0f);
    EXPECT_EQ(read->m_aDiff[1].m_nDiffNumber, original->m_aDiff[1].m_nDiffNumber);
}

TEST(VyrHistoryFileTest, WrongTruncatedOrGarbledFilesChangeNothing)
{
    auto original = Filled(2);
    // Three windings here, so that a cut can fall between the parts of one record; the operation
    // text has one line per record and suits changes to a single value.
    const std::string good = Written(kHistoryThroughFault, Header(kThreeWindings), *original);
    const std::string opr = Written(kHistoryOperation, Header(kTwoWindings), *original);
    struct CCase
    {
        const char* m_szWhat;
        int m_nType;
        std::string m_strText;
    };
    // The cuts are found by searching the text. The first double line end closes the header, so 4
    // bytes further the count is missing. Dropping the last 3 bytes removes CR LF and one digit:
    // what remains still looks like a number, and only the missing line end gives it away. In the
    // operation text the minus of the last value becomes an x, the count 2 becomes -2, and a
    // seventh value goes in before the last line end.
    const std::vector<CCase> cases = {
        {"another type's file", kHistoryDiff, good},
        {"a title of 50 characters without its 0 byte", kHistoryThroughFault, std::string(50, 'V') + "\r\n1000\r\n"},
        {"an empty file", kHistoryThroughFault, ""},
        {"cut in the header", kHistoryThroughFault, good.substr(0, 40)},
        {"cut before the count", kHistoryThroughFault, good.substr(0, good.find("\r\n\r\n") + 4)},
        {"cut inside the last number", kHistoryThroughFault, good.substr(0, good.size() - 3)},
        {"cut before the third winding of the last record", kHistoryThroughFault,
         good.substr(0, good.rfind("\r\n", good.size() - 3) - 60)},
        {"a letter for a number", kHistoryOperation, std::string(opr).replace(opr.rfind(", -") + 2, 1, "x")},
        {"a negative count", kHistoryOperation, std::string(opr).replace(opr.find("\r\n2\r\n") + 2, 1, "-2")},
        {"a line with a value too many", kHistoryOperation, std::string(opr).insert(opr.size() - 2, ", 5")},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_szWhat);
        // The target already holds a record and a header, so a reader that stored values before it
        // had checked the whole text would be noticed.
        auto records = Filled(1);
        const std::string before = Written(c.m_nType, Header(kTwoWindings), *records);
        CHistoryTextHeader header = Header(kTwoWindings);
        std::string error;
        std::istringstream in(c.m_strText);
        EXPECT_FALSE(CVyrHistoryFile::Read(in, c.m_nType, *records, header, error));
        // The same message is expected for each kind of damage.
        EXPECT_EQ(error, "This is not the correct file type!");
        EXPECT_EQ(Written(c.m_nType, Header(kTwoWindings), *records), before);
        EXPECT_EQ(header.m_strCatalog, kTwoWindings);
    }
}

// A file whose header and record texts hold control characters (damaged, or written from a relay that sent them)
// reads them as the writer writes them, as blanks: saved again, it reads back to the same header and records and
// writes the same bytes. A control byte before the catalog number does not hide the relay's third winding.
TEST(VyrHistoryFileTest, ControlCharactersInAFileReadAsBlanksAndSaveAndReadBackTheSame)
{
    // The literals are split after a hex escape because the escape would otherwise take the digits
    // that follow into its value, as in \x01 before 831T. The s suffix holds for the joined
    // literal and keeps its 0 byte.
    const std::string header = "1000\r\n\x01"
                               "831T0402-61110\r\nV2.40\x9d\r\n3.01x\r\n07/14/2003   15:30:00\r\nXFMR\0\x02"
                               "1\r\n\r\n"s;
    struct CControlCase
    {
        int m_nType;
        std::string m_strText;
    };
    const CControlCase cases[] = {
        {kHistoryOperation, "VYR Operation Records\0\r\n"s + header +
                                "2\r\n\r\n1, 57, 3, 14-Jul\b\b\b, \x7f"
                                "15:30:12\x01, 100\r\n2, 58, 4, \b, \x01\x02, 0\r\n"},
        {kHistorySummary, "VYR Operation Summary\0\r\n"s + header + "1, 2, 3, 4, 5, 6, 7\r\n8, 9, 10\r\n"},
    };
    for (const CControlCase& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.m_nType));
        auto first = std::make_unique<CVyrHistoryRecords>();
        CHistoryTextHeader firstHeader;
        std::string error;
        std::istringstream in(c.m_strText);
        ASSERT_TRUE(CVyrHistoryFile::Read(in, c.m_nType, *first, firstHeader, error)) << error;
        // The control byte in front became a blank and was trimmed; left in place, it would shift
        // the character that tells the winding count.
        EXPECT_EQ(firstHeader.m_strCatalog, kThreeWindings);
        // 0x9d lies above the control characters 0x00 to 0x1f and 0x7f, so it is kept.
        EXPECT_EQ(firstHeader.m_strFirmware, "V2.40\x9d");
        // Blanks inside a text stay: the 0 byte and the 0x02 give two.
        EXPECT_EQ(firstHeader.m_strUnitName, "XFMR  1");

        const std::string saved = Written(c.m_nType, firstHeader, *first);
        auto second = std::make_unique<CVyrHistoryRecords>();
        CHistoryTextHeader secondHeader;
        std::istringstream again(saved);
        ASSERT_TRUE(CVyrHistoryFile::Read(again, c.m_nType, *second, secondHeader, error)) << error;
        EXPECT_EQ(secondHeader.m_strCatalog, firstHeader.m_strCatalog);
        EXPECT_EQ(secondHeader.m_strUnitName, firstHeader.m_strUnitName);
        EXPECT_EQ(Written(c.m_nType, secondHeader, *second), saved);
        if (c.m_nType == kHistorySummary)
        {
            // The tenth counter stands on the second counter line, which is read only for a
            // three-winding relay.
            EXPECT_EQ(first->m_counter.m_alCounter[9], 10);
            EXPECT_EQ(second->m_counter.m_alCounter[9], 10);
            continue;
        }
        for (const CVyrHistoryRecords* records : {first.get(), second.get()})
        {
            EXPECT_EQ(records->CountValid(kHistoryOperation), 2);
            // Three backspaces became trailing blanks and were trimmed. A text of control
            // characters alone ends up empty, as in the second record.
            EXPECT_STREQ(records->m_aOperation[0].m_szDate, "14-Jul");
            EXPECT_STREQ(records->m_aOperation[0].m_szTime, "15:30:12");
            EXPECT_STREQ(records->m_aOperation[1].m_szDate, "");
            EXPECT_STREQ(records->m_aOperation[1].m_szTime, "");
            EXPECT_EQ(records->m_aOperation[0].m_nEventValue, 100);
        }
    }
}

// Relay texts that would break a line or split into two values are written with blanks in their place, so that the
// file the program writes reads back as written instead of being refused or read into the wrong fields.
TEST(VyrHistoryFileTest, RelayTextsWithLineEndsOrCommasAreWrittenSoThatTheyReadBack)
{
    auto records = Filled(2);
    CVyrOperationRecord& o = records->m_aOperation[0];
    o.m_nRecordNumber = 57, o.m_nEventCode = 3, o.m_nEventValue = 100;
    std::strcpy(o.m_szDate, "14,Jul\r\n2003");
    std::strcpy(o.m_szTime, "15:30\t12,3");
    // The writer has to stop at the field's size here, since no 0 byte ends the text.
    std::memset(records->m_aOperation[1].m_szTime, 'x', kHistoryTextSize); // a field without its 0 byte
    CHistoryTextHeader header = Header(kTwoWindings);
    header.m_strUnitName = "XFMR\r\n1";
    const std::string text = Written(kHistoryOperation, header, *records);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], "XFMR  1");
    // The commas must go as well as the line ends: a comma separates values, so the date would
    // otherwise count as two and push the rest of the line along.
    EXPECT_EQ(lines[10], "1, 57, 3, 14 Jul  2003, 15:30 12 3, 100");

    auto read = std::make_unique<CVyrHistoryRecords>();
    CHistoryTextHeader readHeader = Header(kTwoWindings); // its time of writing is not read from the file
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(CVyrHistoryFile::Read(in, kHistoryOperation, *read, readHeader, error)) << error;
    EXPECT_EQ(readHeader.m_strUnitName, "XFMR  1");
    EXPECT_STREQ(read->m_aOperation[0].m_szDate, "14 Jul  2003");
    EXPECT_STREQ(read->m_aOperation[0].m_szTime, "15:30 12 3");
    EXPECT_EQ(read->m_aOperation[0].m_nEventValue, 100);
    // The text comes back with kTextLimit characters and a 0 byte after them, so it can be used as
    // a C string.
    EXPECT_EQ(std::string(read->m_aOperation[1].m_szTime), std::string(CVyrHistoryFile::kTextLimit, 'x'));
    EXPECT_EQ(Written(kHistoryOperation, readHeader, *read), text);
}

TEST(VyrHistoryFileTest, AListLongerThanTheRecordsHeldKeepsTheFirstOnes)
{
    auto original = Filled(kHistoryRecords);
    std::string text = Written(kHistoryRestraint, Header(kTwoWindings), *original);
    // The text still holds only 32 records. Read() must stop when its list is full and neither
    // write past it nor ask for the eight that are not there. A count within the list's length is
    // different: there, missing records make the file invalid.
    text.replace(text.find("\r\n32\r\n") + 2, 2, "40"); // the file claims more than the sheet holds
    auto read = std::make_unique<CVyrHistoryRecords>();
    CHistoryTextHeader header;
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(CVyrHistoryFile::Read(in, kHistoryRestraint, *read, header, error)) << error;
    EXPECT_EQ(read->CountValid(kHistoryRestraint), kHistoryRecords);
    EXPECT_EQ(read->m_aRestraint[31].m_fDuration, 1.5f);
}

TEST(VyrHistoryFileTest, FilesAreReplacedWholeAndReadFromDisk)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "vyr-history-files";
    // Clears what an earlier run that broke off may have left, since the entries of this folder
    // are counted below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "records.opr").string();
    auto original = Filled(2);
    std::string error;
    ASSERT_TRUE(CVyrHistoryFile::WriteFile(path, kHistoryOperation, Header(kTwoWindings), *original, error));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // WriteFile() must put the same bytes on disk as Write() puts into a stream, including the 0
    // byte in the title and the CR LF ends.
    EXPECT_EQ(bytes, Written(kHistoryOperation, Header(kTwoWindings), *original));

    auto read = std::make_unique<CVyrHistoryRecords>();
    CHistoryTextHeader header;
    ASSERT_TRUE(CVyrHistoryFile::ReadFile(path, kHistoryOperation, *read, header, error));
    EXPECT_EQ(read->m_aOperation[1].m_nRecordNumber, original->m_aOperation[1].m_nRecordNumber);

    EXPECT_FALSE(CVyrHistoryFile::ReadFile((folder / "missing.opr").string(), kHistoryOperation, *read, header, error));
    EXPECT_EQ(error, "Open History file failed!");
    // The parent folder does not exist and is not created; the message is the same as for a failed
    // read.
    EXPECT_FALSE(CVyrHistoryFile::WriteFile((folder / "no-folder" / "x.opr").string(), kHistoryOperation,
                                            Header(kTwoWindings), *original, error));
    EXPECT_EQ(error, "Open History file failed!");

    // Fault mended: a save over a FIFO or a device node put a regular file in its place.
    CSpecialFiles specials(folder.string(), "records", ".opr");
    for (const CSpecialFiles::CFile& special : specials.Files())
    {
        EXPECT_FALSE(
            CVyrHistoryFile::WriteFile(special.m_strPath, kHistoryOperation, Header(kTwoWindings), *original, error));
        // Each special file has its own refusal text, not the general message for a failed open.
        EXPECT_EQ(error, special.RefusalText());
        EXPECT_TRUE(special.Unchanged()) << special.m_strKind;
    }
    // One entry for each special file and one for records.opr: a temporary file left behind by a
    // refused save would raise the count.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(folder), {})), specials.Files().size() + 1)
        << "nothing written beside them";
    std::filesystem::remove_all(folder);
    // Comes last, when the folder is gone and no check is left that it could cut short.
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}
} // namespace
