/*
 * Checks how CReportFile turns report pages into a text file and which message boxes it shows.
 * Each test starts with an old report at the target path, so it can tell when the new text
 * replaces it: a failed write leaves the old one, and a single page written without messages
 * appears only when the CReportFile is destroyed.
 */
#include "quorel/reports/ReportFile.h"
#include "quorel/reports/model/ReportPageList.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct FileFixture : testing::Test
{
    FileFixture()
    {
        path = folder.filePath("report.txt").toStdString();
        // The temporary stream closes at the end of this statement, so the old text is on disk
        // before a test opens the path.
        std::ofstream(path, std::ios::binary) << "old report";
    }

    QTemporaryDir folder;
    std::string path;
    CScriptedMessageBoxes boxes;
    CReportPageList pages;
};

TEST_F(FileFixture, PagesAreWrittenAsTheirLinesWithControlCharactersBlanked)
{
    auto first = std::make_unique<CReportPage>();
    // The escape ends before the T, which is no hex digit, so the bell is a character of its own.
    first->AddLine("#\x07Title\r\n\r\n");
    first->AddSettingLine("  12", "Pickup");
    auto second = std::make_unique<CReportPage>();
    second->AddLine("a\tb");
    second->AddBlankLine();
    pages.AddPage(std::move(first));
    pages.AddPage(std::move(second));

    CReportFile file;
    ASSERT_NE(file.OpenForWrite(path), 0);
    EXPECT_EQ(file.WritePages(pages), 1);
    // The bell and the tab become blanks while line ends stay. The setting's value loses its
    // leading blanks and starts in column 41, 6 characters of label plus 35 blanks.
    EXPECT_EQ(ReadFile(path), "# Title\r\n\r\nPickup" + std::string(35, ' ') + "12\r\na b\r\n");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].m_strText, "Settings sent to file successfully.");
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "Send Settings to a File");
}

TEST_F(FileFixture, AnEmptyReportFailsAndLeavesTheOldFile)
{
    CReportFile file;
    ASSERT_NE(file.OpenForWrite(path), 0);
    EXPECT_EQ(file.WritePages(pages), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].m_strText, "Settings sent to file FAILED.");
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "ERROR: Send Settings to a File");
    EXPECT_EQ(ReadFile(path), "old report");
}

TEST_F(FileFixture, APageWrittenWithoutMessagesLandsWhenTheFileGoes)
{
    CReportPage page;
    page.AddBlankLine();
    {
        // The inner scope destroys the file object between the two reads of the path.
        CReportFile file;
        ASSERT_NE(file.OpenForWrite(path), 0);
        EXPECT_EQ(file.WritePage(page, false), 1);
        EXPECT_EQ(ReadFile(path), "old report");
    }
    EXPECT_EQ(ReadFile(path), "\r\n");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FileFixture, AFolderThatIsNotThereCannotBeOpened)
{
    CReportFile file;
    EXPECT_EQ(file.OpenForWrite(folder.filePath("missing/report.txt").toStdString()), 0);
    CReportPage page;
    page.AddBlankLine();
    EXPECT_EQ(file.WritePage(page, true), 0);
    // The single box comes from WritePage, called with messages on; the failed open shows none
    // itself.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Settings sent to file FAILED."});
}
} // namespace
