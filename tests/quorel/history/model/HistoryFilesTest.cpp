/*
 * Tests that turn fault summaries, fault records and operation records into text files and back,
 * first through string streams and then through files in a temporary folder. Small builders fill
 * record arrays with known values, a fixed header supplies the time of writing, and the expected
 * bytes are spelled out so that a change in layout shows up. The reading tests start from arrays
 * or documents that often hold older records, because a good read must replace them and a refused
 * read must leave them as they were. The disk tests share a fixture that owns the folder and a
 * filled document.
 */
#include "quorel/history/model/HistoryFiles.h"
#include "quorel/shell/QuorelDoc.h"

#include "tests/support/SpecialFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace
{
using namespace HistoryFiles;
using HistoryRows::CFaultArray;

// Binary mode keeps the CR LF pairs and the 0 byte as they are on disk. A missing file and an
// empty file both come back as an empty string, so a caller that must tell them apart has to check
// separately.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before the next line of the test runs. An existing file is truncated
    // first.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The header of the example: catalog "CAT-01", firmware "V5.20", 2003-06-05 14:05:09, "FEEDER 1".
CHistoryTextHeader Header()
{
    CHistoryTextHeader header;
    header.m_strCatalog = "CAT-01";
    header.m_strFirmware = "V5.20";
    header.m_strVersion = "4.35";
    // std::tm counts years from 1900 and months from 0, so tm_mon 5 is June. The file shows this
    // time month first, as 06/05/2003. A fixed time is what lets the tests compare whole files
    // byte for byte.
    std::tm local{};
    local.tm_year = 2003 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    header.SetTime(local);
    header.m_strUnitName = "FEEDER 1";
    return header;
}

// The 0 byte is added as a char because a string built from a literal would end at a 0 inside it.
// "Fault Summary" has 13 characters, so the kind name and its 0 byte take 14 bytes; other tests
// rely on this when they use substr(14) to put another kind in front of the same header.
const std::string kHeaderBytes = std::string("Fault Summary") + '\0' +
                                 "\r\n1000\r\nCAT-01\r\nV5.20\r\n4.35\r\n06/05/2003   14:05:09\r\nFEEDER 1\r\n\r\n";

// Summaries and fault records use the same array type, so this is the starting point for both.
// Initialize is what makes a record count as absent: an array straight from here is written with a
// count of 0.
std::unique_ptr<CFaultArray> EmptyFaults()
{
    auto array = std::make_unique<CFaultArray>();
    for (auto& r : *array)
        r.Initialize();
    return array;
}

std::unique_ptr<COperationArray> EmptyOperations()
{
    auto array = std::make_unique<COperationArray>();
    for (auto& r : *array)
        r.Initialize();
    return array;
}

// The parameters are references to arrays, not pointers, so sizeof gives the size of the field. At
// most size - 1 characters are copied and the last byte is not touched, so the field must already
// end in a 0 byte when the text is that long.
void SetTexts(char (&date)[kHistoryTextSize], char (&time)[kHistoryTextSize], const char* pszDate, const char* pszTime)
{
    std::strncpy(date, pszDate, sizeof date - 1);
    std::strncpy(time, pszTime, sizeof time - 1);
}

// n summaries: fault 5 + i, reclose code 0x13, element i (the first 0), currents 100 to 103.
std::unique_ptr<CFaultArray> Summaries(int n)
{
    auto array = EmptyFaults();
    for (int i = 0; i < n; ++i)
    {
        // Record 0 becomes the line "1, 5, 19, 0, ..." in the file: position, fault number, 0x13
        // in decimal, fault code. Record 2 starts with "3, 7, 19", which the damaged-file test
        // searches for. Change these numbers only together with those expected texts.
        CFaultRecordLong& s = (*array)[size_t(i)];
        s.m_nSequence = i + 1;
        s.m_values.m_nSequence = 5 + i;
        s.m_values.m_nHeadValue = 0x13;
        s.m_values.m_nFaultCode = i;
        SetTexts(s.m_szDate, s.m_szTime, "05 Jun 2003", "14:05:09.12");
        for (int c = 0; c < 4; ++c)
            s.m_values.m_alCurrent[c] = 100 + c;
    }
    return array;
}

// n fault records with every value the file holds set to something of its own.
std::unique_ptr<CFaultArray> FaultRecords(int n)
{
    auto array = EmptyFaults();
    for (int i = 0; i < n; ++i)
    {
        CFaultRecordLong& r = (*array)[size_t(i)];
        CFaultValues& v = r.m_values;
        SetTexts(r.m_szDate, r.m_szTime, "05 Jun 2003", "14:05:09.123");
        // With i = 0 the time fields run from 2003 to 2009, so a swapped pair of columns would
        // show in the expected line. Adding i makes the records differ from one another.
        for (int t = 0; t < kHistoryTimeFields; ++t)
            v.m_alTime[t] = 2003 + t + i;
        // Record 1 carries -1 as its fault code, so the round trip also covers a negative code.
        v.m_nFaultCode = i == 1 ? -1 : 3;
        v.m_nHeadValue = 0x21 + i;
        v.m_nSequence = 40 - i;
        for (int c = 0; c < 4; ++c)
            v.m_alCurrent[c] = 1000 + c;
        for (int c = 0; c < 7; ++c)
            v.m_alFurtherCurrent[c] = -(c + 1) * 10;
        for (int c = 0; c < 3; ++c)
        {
            v.m_alValueA[c] = 200 + c;
            // These floats are written with six decimals and later compared bit by bit through
            // SameFault. A value put here must therefore survive being printed as, say, 7.200000
            // and parsed again; one that needs more decimals would make the round trip fail.
            v.m_afValueA[c] = 7.2f + float(c);
            v.m_alValueB[c] = 300 + c;
        }
        v.m_afValueB[0] = 7.19f;
        v.m_afValueB[1] = 0.02f;
        v.m_alValueC[0] = 12;
        v.m_alValueC[1] = 13;
        v.m_fValueC = 3.5f;
        v.m_afValueD[0] = 17.0f;
        v.m_afValueD[1] = 0.125f;
        v.m_afValueD[2] = 0.033f;
        v.m_nValueD = 65535;
    }
    return array;
}

// n operation records numbered 42 up, event 22, value 0.
std::unique_ptr<COperationArray> Operations(int n)
{
    auto array = EmptyOperations();
    for (int i = 0; i < n; ++i)
    {
        COperationRecordLong& r = (*array)[size_t(i)];
        r.m_nSequence = i + 1;
        // The position in the list and the record's own number are kept apart: record 0 has
        // position 1 and number 42, record 2 has position 3 and number 44. The order test depends
        // on the two being different.
        r.m_nSequenceCopy = 42 + i;
        r.m_nOperationCode = 22;
        r.m_nValue = 0;
        SetTexts(r.m_szDate, r.m_szTime, "05 Jun 2003", "14:05:09.123");
    }
    return array;
}

// Takes the writer as a parameter so that summaries and fault records share one helper. It fits
// writers called with a stream, a header and an array; the operation writer needs a fourth
// argument for the order and has OperationsText instead.
template <class TWrite, class TArray> std::string Written(TWrite write, const TArray& array)
{
    std::ostringstream out;
    write(out, Header(), array);
    return out.str();
}

std::string OperationsText(const COperationArray& array, bool bUnreported)
{
    std::ostringstream out;
    WriteOperationRecords(out, Header(), array, bUnreported);
    return out.str();
}

// Compares the whole m_values block as raw bytes, so fields that a file kind does not hold must
// match as well, and floats must agree to the bit. The texts are compared up to their 0 byte. The
// record's own m_nSequence and m_alExtra lie outside the block and need a check of their own.
bool SameFault(const CFaultRecordLong& a, const CFaultRecordLong& b)
{
    return std::memcmp(&a.m_values, &b.m_values, sizeof a.m_values) == 0 && std::string(a.m_szDate) == b.m_szDate &&
           std::string(a.m_szTime) == b.m_szTime;
}

TEST(HistoryFilesTest, AFaultSummaryFileIsByteExact)
{
    EXPECT_EQ(Written(WriteFaultSummaries, *Summaries(1)),
              kHeaderBytes + "1\r\n\r\n1, 5, 19, 0, 05 Jun 2003, 14:05:09.12, 100, 101, 102, 103\r\n");
}

// The unreported order reverses the lines but not the numbering: the record written first is still
// position 3 with number 44. The count line stays 3 in both orders.
TEST(HistoryFilesTest, OperationLinesCountDownInUnreportedOrder)
{
    const std::string normal = OperationsText(*Operations(3), false);
    EXPECT_NE(normal.find(std::string("Operation Records") + '\0' + "\r\n"), std::string::npos);
    EXPECT_NE(normal.find("\r\n3\r\n\r\n1, 42, 22, 05 Jun 2003, 14:05:09.123, 0\r\n2, 43, 22,"), std::string::npos);
    const std::string unreported = OperationsText(*Operations(3), true);
    EXPECT_NE(unreported.find("\r\n3\r\n\r\n3, 44, 22, 05 Jun 2003, 14:05:09.123, 0\r\n2, 43, 22, 05 Jun 2003, "
                              "14:05:09.123, 0\r\n1, 42, 22, 05 Jun 2003, 14:05:09.123, 0\r\n"),
              std::string::npos);
}

TEST(HistoryFilesTest, AFaultRecordHasFiveLinesWithSixDecimals)
{
    const std::string text = Written(WriteFaultRecords, *FaultRecords(1));
    // The searched text is the count line with the blank line after it, 7 bytes long, so adding 7
    // lands on the first record. The leading line end keeps it from matching the header's "FEEDER
    // 1", which is also followed by a blank line.
    const std::string body = text.substr(text.find("\r\n1\r\n\r\n") + 7);
    // The columns do not follow the arrays one to one. The second line holds the four currents and
    // the first four further currents, and the third line starts with the remaining three, -50 to
    // -70. The head value 0x21 appears as 33, between fault code 3 and sequence 40.
    EXPECT_EQ(body, "1, 05 Jun 2003, 14:05:09.123, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 3, 33, 40\r\n"
                    "1000, 1001, 1002, 1003, -10, -20, -30, -40\r\n"
                    "-50, -60, -70, 200, 201, 202, 7.200000, 8.200000, 9.200000\r\n"
                    "300, 301, 302, 7.190000, 0.020000, 12, 13, 3.500000, 17.000000, 0.125000, 0.033000\r\n"
                    "65535\r\n");
}

TEST(HistoryFilesTest, EveryKindReadsBackEqualAndTheHeaderWithIt)
{
    {
        // 32 summaries fill the array completely, so the last slot is tested too. SameFault skips
        // the position number, so the loop checks it separately.
        auto written = Summaries(32);
        auto read = EmptyFaults();
        CHistoryTextHeader header;
        std::string error;
        std::istringstream in(Written(WriteFaultSummaries, *written));
        ASSERT_TRUE(ReadFaultSummaries(in, header, *read, error)) << error;
        for (size_t i = 0; i < 32; ++i)
            EXPECT_TRUE(SameFault((*read)[i], (*written)[i]) && (*read)[i].m_nSequence == int(i + 1)) << i;
        EXPECT_EQ(header.m_strCatalog, "CAT-01");
        EXPECT_EQ(header.m_strFirmware, "V5.20");
        EXPECT_EQ(header.m_strUnitName, "FEEDER 1");
    }
    {
        auto written = FaultRecords(3);
        auto read = FaultRecords(5); // what the document held before
        CHistoryTextHeader header;
        std::string error;
        std::istringstream in(Written(WriteFaultRecords, *written));
        ASSERT_TRUE(ReadFaultRecords(in, header, *read, error)) << error;
        // Three records are read over five, and the loop runs through all 32 slots. Slots 3 and 4
        // match the empty ones in the written array only if the read clears what was there before.
        for (size_t i = 0; i < 32; ++i)
            EXPECT_TRUE(SameFault((*read)[i], (*written)[i])) << i;
        EXPECT_EQ((*read)[0].m_alExtra[0], 0) << "the zero-sequence values are not in the file";
    }
    {
        auto written = Operations(256);
        // Negative values in the code and value columns must come back with their sign.
        written->at(7).m_nOperationCode = -1;
        written->at(8).m_nValue = -3;
        auto read = EmptyOperations();
        CHistoryTextHeader header;
        std::string error;
        std::istringstream in(OperationsText(*written, false));
        ASSERT_TRUE(ReadOperationRecords(in, header, *read, error)) << error;
        for (size_t i = 0; i < 256; ++i)
        {
            const COperationRecordLong& a = (*read)[i];
            const COperationRecordLong& b = (*written)[i];
            EXPECT_TRUE(a.m_nSequence == b.m_nSequence && a.m_nSequenceCopy == b.m_nSequenceCopy &&
                        a.m_nOperationCode == b.m_nOperationCode && a.m_nValue == b.m_nValue &&
                        std::string(a.m_szDate) == b.m_szDate && std::string(a.m_szTime) == b.m_szTime)
                << i;
        }
    }
}

TEST(HistoryFilesTest, AnEmptyListWritesCountZeroAndReadsBackEmpty)
{
    const std::string text = Written(WriteFaultSummaries, *EmptyFaults());
    EXPECT_EQ(text, kHeaderBytes + "0\r\n\r\n");
    // The target starts with four summaries, so the final count of 0 shows that a file with an
    // empty list clears the array instead of leaving it alone.
    auto read = Summaries(4);
    CHistoryTextHeader header;
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(ReadFaultSummaries(in, header, *read, error));
    EXPECT_EQ(PresentSummaries(*read), 0);
}

// Files the readers refuse, each leaving the records and the header as they were.
TEST(HistoryFilesTest, WrongKindsAndDamagedFilesAreRefusedWithNothingChanged)
{
    const std::string good = Written(WriteFaultSummaries, *Summaries(3));
    const std::string line = "1, 5, 19, 0, 05 Jun 2003, 14:05:09.12, 100, 101, 102, 103\r\n";
    // Each case breaks one thing. Dropping 5 bytes removes "103" and its line end, so the last
    // current is missing. Cutting at "3, 7, 19" leaves two lines under a count of 3. The first 40
    // bytes end after "4.3", inside the version line. In the token case, substr(4) skips "1, 5",
    // so a run of 100 digits stands where the fault number was.
    const std::pair<std::string, std::string> cases[] = {
        {"another kind", Written(WriteFaultRecords, *FaultRecords(1))},
        {"no 0 byte in the first 50 bytes", std::string(60, 'F')},
        {"the kind without its 0 byte", "Fault Summary\r\n1000\r\n"},
        {"a kind name of another case", std::string("fault summary") + '\0' + good.substr(14)},
        {"cut inside the last line", good.substr(0, good.size() - 5)},
        {"fewer lines than counted", good.substr(0, good.rfind("3, 7, 19"))},
        {"cut inside the header", good.substr(0, 40)},
        {"a count that is no number", kHeaderBytes + "three\r\n\r\n"},
        {"a token beyond its bound", kHeaderBytes + "1\r\n\r\n1, " + std::string(100, '5') + line.substr(4)},
        {"a date without its comma", kHeaderBytes + "1\r\n\r\n1, 5, 19, 0, " + std::string(80, 'x') + "\r\n"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases)
    {
        // Fresh records and a marked header for each case, so that damage done by one file cannot
        // hide behind another. Two summaries and "BEFORE" must both survive, which means a reader
        // may not hand over the header before the records have been accepted.
        auto read = Summaries(2);
        CHistoryTextHeader header;
        header.m_strCatalog = "BEFORE";
        std::string error;
        std::istringstream in(bytes);
        EXPECT_FALSE(ReadFaultSummaries(in, header, *read, error)) << name;
        EXPECT_EQ(error, kWrongType) << name;
        EXPECT_EQ(PresentSummaries(*read), 2) << name;
        EXPECT_EQ(header.m_strCatalog, "BEFORE") << name;
    }
}

TEST(HistoryFilesTest, ReadersTakeLfTrimTheTimeTextAndCutLongListsAndTexts)
{
    // LF line ends, the time text with blanks around it, a date text of 20 characters, a count above 32.
    std::string text = kHeaderBytes + "40\r\n\r\n";
    // The date "05 June 2003 is long" has 20 characters and comes back as its first 15, "05 June
    // 2003 is". The blanks around the time are dropped. A count of 40 is accepted and the list cut
    // to 32, so a list that is too long is not an error as a damaged one is.
    for (int i = 1; i <= 40; ++i)
        text += std::to_string(i) + ",  5, 19, -1, 05 June 2003 is long,   14:05:09.12  , 100, 101, 102, 103\r\n";
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    auto read = EmptyFaults();
    CHistoryTextHeader header;
    std::string error;
    std::istringstream in(lf);
    ASSERT_TRUE(ReadFaultSummaries(in, header, *read, error)) << error;
    EXPECT_EQ(PresentSummaries(*read), 32);
    EXPECT_STREQ((*read)[0].m_szTime, "14:05:09.12");
    EXPECT_STREQ((*read)[31].m_szDate, "05 June 2003 is");
    EXPECT_EQ((*read)[0].m_values.m_nFaultCode, -1);
    EXPECT_EQ(header.m_strUnitName, "FEEDER 1");

    auto operations = EmptyOperations();
    // Skipping the first 14 bytes drops "Fault Summary" and its 0 byte, and the rest of the header
    // then follows the operation kind name unchanged. The 300 counted lines are cut to the 256
    // records the array holds.
    std::string opr = std::string("Operation Records") + '\0' + kHeaderBytes.substr(14) + "300\r\n\r\n";
    for (int i = 1; i <= 300; ++i)
        opr += std::to_string(i) + ", 7, 22, 05 Jun 2003, 14:05:09.123, 0\r\n";
    std::istringstream oprIn(opr);
    ASSERT_TRUE(ReadOperationRecords(oprIn, header, *operations, error));
    EXPECT_EQ(PresentOperations(*operations), 256);
}

// Control characters and commas in the date and time texts are blanks both ways: a relay text with a line end or a
// comma is written so that the file reads back as written (it was refused), and a file with control characters in
// its header and texts reads as the file written with blanks would, and saves and reads back the same.
TEST(HistoryFilesTest, ControlCharactersAndCommasInTextsAreBlanksWrittenAndRead)
{
    auto written = Operations(2);
    std::strcpy((*written)[0].m_szDate, "05 Jun\r\n2003");
    std::strcpy((*written)[0].m_szTime, "14:05,09\t123");
    // Fills the field to its last byte, so nothing ends the text. The writer has to stop by
    // length: the file shows 15 sevens, and the reader returns the same 15.
    std::memset((*written)[1].m_szDate, '7', kHistoryTextSize); // a field without its 0 byte
    const std::string text = OperationsText(*written, false);
    // One blank replaces one character: CR and LF in the date give two blanks, and the comma and
    // the tab in the time give one each. A comma left in place would split the time into two
    // columns and shift the value after it.
    EXPECT_NE(text.find("\r\n2\r\n\r\n1, 42, 22, 05 Jun  2003, 14:05 09 123, 0\r\n"
                        "2, 43, 22, 777777777777777, 14:05:09.123, 0\r\n"),
              std::string::npos);
    auto read = EmptyOperations();
    CHistoryTextHeader header = Header(); // its time of writing is not read from the file
    std::string error;
    std::istringstream in(text);
    ASSERT_TRUE(ReadOperationRecords(in, header, *read, error)) << error;
    EXPECT_STREQ((*read)[0].m_szDate, "05 Jun  2003");
    EXPECT_STREQ((*read)[0].m_szTime, "14:05 09 123");
    EXPECT_EQ(std::string((*read)[1].m_szDate), std::string(kTextLimit, '7'));
    EXPECT_EQ(OperationsText(*read, false), text);

    // The literals are split after some hex escapes because an escape takes in as many hex digits
    // as follow it. Written in one piece, \x02 would swallow the "CA" of "CAT-01", and \x7f the 1
    // of the unit name.
    const std::string damaged = std::string("Operation Records") + '\0' +
                                "\r\n1000\r\n\x02"
                                "CAT-01\r\nV5.20\x01\r\n4.35\r\n06/05/2003   14:05:09\r\nFEEDER\x7f"
                                "1\r\n\r\n1\r\n\r\n1, 42, 22, \x01"
                                "05 Jun 2003\b\b, 14:05:09.123\x1b, 0\r\n";
    auto first = EmptyOperations();
    CHistoryTextHeader firstHeader = Header();
    // Marks the three texts so that the checks below can pass only if the read really replaced
    // them. The rest of Header() stays, since the saved bytes are compared with a file written at
    // that fixed time.
    firstHeader.m_strCatalog = firstHeader.m_strFirmware = firstHeader.m_strUnitName = "before";
    std::istringstream damagedIn(damaged);
    ASSERT_TRUE(ReadOperationRecords(damagedIn, firstHeader, *first, error)) << error;
    EXPECT_EQ(firstHeader.m_strCatalog, "CAT-01");
    EXPECT_EQ(firstHeader.m_strFirmware, "V5.20");
    // The control character between FEEDER and 1 becomes a blank inside the name and is kept,
    // while those at the ends of the catalog and firmware texts turn into blanks that are trimmed
    // away.
    EXPECT_EQ(firstHeader.m_strUnitName, "FEEDER 1");
    EXPECT_STREQ((*first)[0].m_szDate, "05 Jun 2003");
    EXPECT_STREQ((*first)[0].m_szTime, "14:05:09.123");
    // Saved, it is the file of the same record without control characters, and reads back to the same.
    std::ostringstream saved;
    WriteOperationRecords(saved, firstHeader, *first, false);
    EXPECT_EQ(saved.str(), OperationsText(*Operations(1), false));
    auto second = EmptyOperations();
    CHistoryTextHeader secondHeader = Header();
    std::istringstream savedIn(saved.str());
    ASSERT_TRUE(ReadOperationRecords(savedIn, secondHeader, *second, error)) << error;
    EXPECT_STREQ((*second)[0].m_szDate, (*first)[0].m_szDate);
    EXPECT_STREQ((*second)[0].m_szTime, (*first)[0].m_szTime);
    EXPECT_EQ(PresentOperations(*second), 1);
}

// A document's files on disk: written through a temporary file, read from a regular file only.
struct DocumentFileFixture : testing::Test
{
    DocumentFileFixture()
    {
        doc.ResetToDefaults();
        doc.m_model.m_strCatalog = "CAT-01";
        doc.m_strFirmware = "V5.20";
        doc.m_strUnitName = "FEEDER 1";
        HistoryRows::FaultSummaries(doc) = *Summaries(2);
        HistoryRows::FaultRecords(doc) = *FaultRecords(2);
        doc.m_aOperationRecords = *Operations(3);
    }
    // Removes the folder with whatever a test put in it, FIFOs included, so the tests need no
    // cleanup of their own.
    ~DocumentFileFixture() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return m_folder + "/" + name; }

    // mkdtemp replaces the X characters in place, which is why it gets the string's writable
    // buffer, and the result is copied before that buffer goes away. The member is initialised
    // before the constructor body runs. googletest builds a new fixture for each test, so each
    // test has a folder of its own and may count the entries in it.
    std::string m_folder = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "historyfiles.XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    CQuorelDoc doc;
};

TEST_F(DocumentFileFixture, WrittenFilesReadBackIntoTheDocumentAndItsFileIdentity)
{
    // The two arrays run in parallel: kinds[k] is written to names[k] and read back from it. Keep
    // their order the same when a kind is added, and raise the loop limits.
    const EKind kinds[] = {kOperationRecords, kFaultSummaries, kFaultRecords};
    const char* names[] = {"a.opr", "a.sum", "a.flt"};
    for (size_t k = 0; k < 3; ++k)
    {
        std::string error;
        ASSERT_TRUE(WriteDocumentFile(doc, kinds[k], Path(names[k]), false, Header(), error)) << error;
    }
    const std::string summary = ReadBytes(Path("a.sum"));
    EXPECT_EQ(summary.substr(0, kHeaderBytes.size()), kHeaderBytes);

    CQuorelDoc other;
    other.ResetToDefaults();
    for (size_t k = 0; k < 3; ++k)
    {
        std::string error;
        ASSERT_TRUE(ReadDocumentFile(other, kinds[k], Path(names[k]), error)) << error;
    }
    EXPECT_EQ(PresentOperations(other.m_aOperationRecords), 3);
    EXPECT_EQ(other.m_aOperationRecords[2].m_nSequenceCopy, 44);
    EXPECT_EQ(PresentSummaries(HistoryRows::FaultSummaries(other)), 2);
    EXPECT_TRUE(SameFault(HistoryRows::FaultRecords(other)[1], HistoryRows::FaultRecords(doc)[1]));
    // Reading a file also sets the document's file identity from the header. The header's unit
    // name lands in the unit address text. The firmware becomes a number: "V5.20" gives 0 because
    // of its leading letter, and "5.20" gives 5.2.
    EXPECT_EQ(other.m_fileDoc.m_astrText[kFileTextCatalog], "CAT-01");
    EXPECT_EQ(other.m_fileDoc.m_astrText[kFileTextUnitAddress], "FEEDER 1");
    EXPECT_EQ(other.m_fileDoc.m_fFirmware, 0.0f) << "the on-line firmware text begins with its letter";

    // A firmware text that begins with its number gives the number.
    CHistoryTextHeader header = Header();
    header.m_strFirmware = "5.20";
    std::string error;
    ASSERT_TRUE(WriteDocumentFile(doc, kFaultRecords, Path("b.flt"), false, header, error));
    ASSERT_TRUE(ReadDocumentFile(other, kFaultRecords, Path("b.flt"), error));
    EXPECT_FLOAT_EQ(other.m_fileDoc.m_fFirmware, 5.2f);
}

TEST_F(DocumentFileFixture, SpecialFilesMissingFilesAndFoldersAreRefused)
{
    const std::string fifo = Path("pipe.opr");
    // Opening a FIFO for reading normally waits until something opens it for writing. A reader
    // that did not check the kind of file first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string before = OperationsText(doc.m_aOperationRecords, false);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "it is a FIFO, not a regular file."},
        {m_folder, "not a regular file."},
        {Path("missing.opr"), kOpenFailed},
    };
    for (const auto& [path, expected] : cases)
    {
        std::string error;
        EXPECT_FALSE(ReadDocumentFile(doc, kOperationRecords, path, error)) << path;
        EXPECT_THAT(error, testing::HasSubstr(expected)) << path;
        // Comparing the written text checks the operation records in one step, and it is repeated
        // after each refused path.
        EXPECT_EQ(OperationsText(doc.m_aOperationRecords, false), before) << path;
    }
}

// Fault mended: a save over a FIFO or a device node put a regular file in its place.
TEST_F(DocumentFileFixture, ASaveOverASpecialFileIsRefusedAndLeavesIt)
{
    CSpecialFiles specials(m_folder, "history", ".flt");
    for (const CSpecialFiles::CFile& special : specials.Files())
    {
        std::string error;
        EXPECT_FALSE(WriteDocumentFile(doc, kFaultRecords, special.m_strPath, false, Header(), error));
        EXPECT_EQ(error, special.RefusalText());
        EXPECT_TRUE(special.Unchanged()) << special.m_strKind;
    }
    // The folder held nothing but the special files, so an equal count shows that the refused
    // saves left no temporary file behind.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(m_folder), {})), specials.Files().size())
        << "nothing written beside them";
    // Stands last so that the checks above have already run for the special files that could be
    // made.
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}

TEST_F(DocumentFileFixture, AFailedWriteLeavesTheOldFile)
{
    const std::string path = Path("kept.sum");
    WriteBytes(path, "old");
    std::string error;
    EXPECT_FALSE(WriteDocumentFile(doc, kFaultSummaries, Path("no-such-folder/x.sum"), false, Header(), error));
    EXPECT_EQ(error, kOpenFailed);
    ASSERT_TRUE(WriteDocumentFile(doc, kFaultSummaries, path, false, Header(), error));
    EXPECT_NE(ReadBytes(path), "old");
    // One entry is left after both writes: the refused one added nothing, and the good one ended
    // with its temporary file gone and kept.sum holding the new bytes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST_F(DocumentFileFixture, AWrongFileLeavesTheDocumentAndItsIdentityAsTheyWere)
{
    const std::string path = Path("wrong.flt");
    std::string error;
    // Writes summaries under a .flt name. The later refusal as the wrong type shows that the kind
    // is judged by the contents, not by the file name.
    ASSERT_TRUE(WriteDocumentFile(doc, kFaultSummaries, path, false, Header(), error));
    // Gives the identity a value that differs from the file's "CAT-01", so a read that set the
    // identity before checking the kind would be noticed. The two fault records from the fixture
    // must remain as well.
    doc.m_fileDoc.m_astrText[kFileTextCatalog] = "SETTINGS";
    EXPECT_FALSE(ReadDocumentFile(doc, kFaultRecords, path, error));
    EXPECT_EQ(error, kWrongType);
    EXPECT_EQ(doc.m_fileDoc.m_astrText[kFileTextCatalog], "SETTINGS");
    EXPECT_EQ(PresentFaultRecords(HistoryRows::FaultRecords(doc)), 2);
}
} // namespace
