/*
 * Covers saving an operation summary as text and loading it again, first through streams and then
 * through files. Writing must produce exact bytes, while reading accepts LF line ends and missing
 * counters. A refused read sets an error text and leaves the summary as it was, and a refused
 * write leaves the target untouched. Feeder1 and its expected file text are the common sample from
 * which most cases are cut or altered.
 */
#include "quorel/settings/model/OperationSummary.h"
#include "quorel/common/HistoryTextHeader.h"

#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using namespace std::string_literals;

COperationSummary Feeder1()
{
    COperationSummary summary;
    summary.m_strCatalog = "830R1000061001";
    summary.m_strFirmware = "V5.41";
    summary.m_strVersion = "4.35";
    summary.m_nMonth = 3;
    summary.m_nDay = 7;
    summary.m_nYear = 2024;
    summary.m_nHour = 14;
    summary.m_nMinute = 5;
    summary.m_nSecond = 9;
    summary.m_strUnitName = "FEEDER1";
    // Each counter holds its own index, so one that is written or read in the wrong place shows up
    // at once.
    for (int n = 0; n < CCounter::kCounters; ++n)
        summary.m_alCounter[static_cast<size_t>(n)] = n;
    return summary;
}

// The s suffix keeps the 0 byte after the title; a plain literal turned into a string would end
// there. The twenty counters stand on lines of 5, 6 and 9.
const std::string kFeeder1File = "Operation Summary\0\r\n1000\r\n830R1000061001\r\nV5.41\r\n4.35\r\n"
                                 "03/07/2024   14:05:09\r\nFEEDER1\r\n\r\n0, 1, 2, 3, 4\r\n5, 6, 7, 8, 9, 10\r\n"
                                 "11, 12, 13, 14, 15, 16, 17, 18, 19\r\n"s;

// A string stream does no line end translation, so the comparison sees the exact bytes Write
// produced.
std::string Written(const COperationSummary& summary)
{
    std::ostringstream out;
    summary.Write(out);
    return out.str();
}

// Summary and error belong to the caller, which can therefore check what a refused read left in
// them.
bool ReadText(const std::string& text, COperationSummary& summary, std::string& error)
{
    std::istringstream in(text);
    return summary.Read(in, error);
}

TEST(OperationSummaryTest, WritesTheFileByteForByteAndReadsItBack)
{
    EXPECT_EQ(Written(Feeder1()), kFeeder1File);

    COperationSummary back;
    std::string error;
    ASSERT_TRUE(ReadText(kFeeder1File, back, error)) << error;
    EXPECT_EQ(back.m_strCatalog, "830R1000061001");
    EXPECT_EQ(back.m_strUnitName, "FEEDER1");
    EXPECT_EQ(back.m_alCounter, Feeder1().m_alCounter) << "the five counters the page does not show as well";
}

TEST(OperationSummaryTest, ReadsWhatIsThereAndRefusesOtherFiles)
{
    std::string lf = kFeeder1File;
    // Erases one character at each match, the carriage return, and leaves the line feed. The loop
    // ends when no pair is left.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    std::string emptyName = kFeeder1File;
    // Only the name goes and its line end stays, so the file has an empty line where the name was.
    emptyName.replace(emptyName.find("FEEDER1"), 7, "");
    const std::string cut = kFeeder1File.substr(0, kFeeder1File.find("11, 12"));

    // Counters 10 and 11 lie on either side of a line break: 10 ends the second counter line and
    // 11 begins the third. In the cut file 10 is therefore read and 11 is 0. The oversized
    // 99999999999 does not fit in 32 bits, but that file is still accepted.
    struct Row
    {
        const char* m_szWhat;
        std::string m_text;
        bool m_bRead;
        std::string m_strUnitName;
        int32_t m_lCounter10;
        int32_t m_lCounter11;
    } rows[] = {
        {"LF line ends", lf, true, "FEEDER1", 10, 11},
        // An empty unit name stays empty: the counter line after it is not taken for the name.
        {"an empty unit name", emptyName, true, "", 10, 11},
        {"the file ends after the second counter line", cut, true, "FEEDER1", 10, 0},
        {"a fault summary", "Fault Summary\0\r\n1000\r\n"s, false, "", 0, 0},
        {"no 0 byte within 50 bytes", std::string(80, 'O'), false, "", 0, 0},
        {"an empty file", "", false, "", 0, 0},
        {"the header cut short", "Operation Summary\0\r\n1000\r\n830R\r\n"s, false, "", 0, 0},
        {"a counter too large", "Operation Summary\0\r\n1000\r\nC\r\nV\r\n4\r\nD T\r\nN\r\n\r\n1, 99999999999\r\n"s,
         true, "N", 0, 0},
    };
    for (const Row& row : rows)
    {
        COperationSummary summary;
        // A marker set beforehand tells a summary left alone by a refusal from one that was
        // emptied.
        summary.m_strUnitName = "unchanged";
        std::string error;
        EXPECT_EQ(ReadText(row.m_text, summary, error), row.m_bRead) << row.m_szWhat;
        if (!row.m_bRead)
        {
            EXPECT_EQ(error, "This isn't the correct file type!") << row.m_szWhat;
            EXPECT_EQ(summary.m_strUnitName, "unchanged") << row.m_szWhat;
            // The name and counters in a refused row are fillers, so the comparisons below are
            // skipped.
            continue;
        }
        EXPECT_EQ(summary.m_strUnitName, row.m_strUnitName) << row.m_szWhat;
        EXPECT_EQ(summary.m_alCounter[10], row.m_lCounter10) << row.m_szWhat;
        EXPECT_EQ(summary.m_alCounter[11], row.m_lCounter11) << row.m_szWhat;
    }
}

TEST(OperationSummaryTest, FilesThatCannotBeOpenedSaySo)
{
    COperationSummary summary = Feeder1();
    std::string error;
    EXPECT_FALSE(summary.WriteFile("/nonexistent-folder/x.ops", error));
    EXPECT_EQ(error, "Open file failed!");
    // Without clearing, the text left by the failed write would satisfy the next check even if
    // ReadFile set nothing.
    error.clear();
    // The root is a folder and not a file, so it exists but cannot be read as a summary.
    EXPECT_FALSE(summary.ReadFile("/", error));
    EXPECT_EQ(error, "Open file failed!");
    EXPECT_EQ(summary.m_strUnitName, "FEEDER1");

    const std::string path = testing::TempDir() + "/summary.ops";
    ASSERT_TRUE(Feeder1().WriteFile(path, error)) << error;
    COperationSummary back;
    ASSERT_TRUE(back.ReadFile(path, error)) << error;
    EXPECT_EQ(back.m_strUnitName, "FEEDER1");
    EXPECT_EQ(back.m_alCounter, Feeder1().m_alCounter);
}

// Fault mended: a save over a FIFO or a device node put a regular file in its place.
TEST(OperationSummaryTest, ASaveOverASpecialFileIsRefusedAndLeavesIt)
{
    // The test uses a folder of its own and empties it first, because the count below must not
    // include files from elsewhere or from an earlier run.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "summary-special";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CSpecialFiles specials(folder.string(), "summary", ".ops");
    for (const CSpecialFiles::CFile& special : specials.Files())
    {
        std::string error;
        EXPECT_FALSE(Feeder1().WriteFile(special.m_strPath, error)) << special.m_strKind;
        EXPECT_EQ(error, special.RefusalText());
        EXPECT_TRUE(special.Unchanged()) << special.m_strKind;
    }
    // Counts the folder's entries against the special files, which would reveal a temporary file
    // left behind by a refused save.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(folder), {})), specials.Files().size())
        << "nothing written beside them";
    std::filesystem::remove_all(folder);
    // Stands last so that the checks and the clean-up above are done before the test may be
    // skipped.
    QUOREL_SKIP_WITHOUT_DEVICE(specials);
}

// A file over the size limit was cut to the limit and read as if whole; it is refused and nothing changes.
TEST(OperationSummaryTest, AFileOverTheSizeLimitIsRefusedWithNothingChanged)
{
    std::string error;
    const std::string path = testing::TempDir() + "/oversized.ops";
    // Starts from a valid summary and appends a full limit's worth of blanks. The beginning would
    // still parse, so the refusal can only come from the size.
    ASSERT_TRUE(Feeder1().WriteFile(path, error)) << error;
    {
        // The inner block closes the stream, which puts the blanks in the file before ReadFile
        // looks at it.
        std::ofstream file(path, std::ios::binary | std::ios::app);
        file << std::string(CHistoryTextHeader::kFileLimit, ' ');
    }
    COperationSummary summary;
    summary.m_strUnitName = "unchanged";
    EXPECT_FALSE(summary.ReadFile(path, error));
    EXPECT_EQ(error, "Open file failed!");
    EXPECT_EQ(summary.m_strUnitName, "unchanged");
    std::filesystem::remove(path);
}
} // namespace
