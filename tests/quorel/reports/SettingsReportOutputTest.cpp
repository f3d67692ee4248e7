/*
 * Checks what saving and printing a settings report produce for a given selection. Saving takes
 * its path from the scripted file chooser and is checked by reading the file back; printing goes
 * to the recording printer and is checked by its sheets. A chooser's answer is set before the call
 * that asks for it, and the message boxes show what the user would be told.
 */
#include "RecordingPrintSurface.h"

#include "quorel/reports/SettingsReportOutput.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace
{
std::string ReadReportFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Used to count the page headings in a saved file, one for each section.
size_t Count(const std::string& text, const std::string& part)
{
    size_t nCount = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++nCount;
    return nCount;
}

struct OutputFixture : testing::Test
{
    OutputFixture()
    {
        doc.ResetToDefaults();
        path = folder.filePath("settings.txt").toStdString();
    }

    QTemporaryDir folder;
    std::string path;
    CScriptedFileChooser chooser;
    CScriptedMessageBoxes boxes;
    // Its construction puts the recording printer in place of the print dialog for the whole test.
    CScriptedPrintService printers;
    CQuorelDoc doc;
};

TEST_F(OutputFixture, SaveFileWritesTheActivePagesSectionToTheChosenFile)
{
    CReportSelection selection;
    // Nothing is ticked, so the active page alone decides which section is written.
    selection.m_eActivePage = ESettingsReportPage::kCounters;
    chooser.Answer(path);
    EXPECT_EQ(SaveSettingsReport(doc, selection), 1);

    ASSERT_EQ(chooser.Asked().size(), 1u);
    const CFileChoice& asked = chooser.Asked()[0];
    EXPECT_FALSE(asked.m_bOpen);
    EXPECT_EQ(asked.m_strFilter, "Save Metering Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    EXPECT_EQ(asked.m_strDefExt, "txt");
    EXPECT_EQ(asked.m_strFileName, "Untitled");

    const std::string text = ReadReportFile(path);
    // rfind with position 0 can match only at the start, so the file has to begin with two blank
    // lines and this title.
    EXPECT_EQ(text.rfind("\r\n\r\n# Counters\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find("Breaker Operations"), std::string::npos);
    EXPECT_EQ(text.find("Alarm Thresholds"), std::string::npos);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Settings sent to file successfully."});
}

TEST_F(OutputFixture, SaveFileOfTheFirstPageWritesEveryTickedSection)
{
    chooser.Answer(path);
    // The ticks are given out of report order, which lets the checks below show that the order of
    // ticking does not matter.
    EXPECT_EQ(SaveSettingsReport(doc, CReportSelection{}.Tick(kTickBreakerFail).Tick(kTickCounters).Tick(kTickAlarm)),
              1);
    const std::string text = ReadReportFile(path);
    EXPECT_EQ(Count(text, "# Quorel Version"), 3u);
    // In report order: counters, alarm thresholds, breaker fail.
    EXPECT_LT(text.find("# Counters"), text.find("# Alarm Thresholds"));
    EXPECT_LT(text.find("# Alarm Thresholds"), text.find("# Breaker Fail"));
}

TEST_F(OutputFixture, ACancelledSaveDialogWritesNothingAndSaysNothing)
{
    chooser.Answer(std::nullopt);
    EXPECT_EQ(SaveSettingsReport(doc, CReportSelection{}.Tick(kTickAlarm)), 0);
    EXPECT_TRUE(boxes.Shown().empty());
    // Without a valid folder the file would be absent anyway and the next check would prove
    // nothing.
    EXPECT_TRUE(folder.isValid());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(OutputFixture, AFileThatCannotBeOpenedIsReported)
{
    chooser.Answer(folder.filePath("missing/settings.txt").toStdString());
    EXPECT_EQ(SaveSettingsReport(doc, CReportSelection{}.Tick(kTickAlarm)), 0);
    // The open failure has its own message, and no second one about sending the settings follows.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Could not Open File for writing"});
}

TEST_F(OutputFixture, PrintSendsEveryTickedSectionOnSheetsOfItsOwn)
{
    EXPECT_EQ(PrintSettingsReport(doc, CReportSelection{}.Tick(kTickCounters).Tick(kTickAlarm)), 1);
    const auto& sheets = printers.m_log.m_sheets;
    ASSERT_EQ(sheets.size(), 2u);
    // Printed, the title line's bell and line ends are blanks; subtitles have no blank lines around them.
    EXPECT_EQ(sheets[0][2].m_strText, "# Counters    ");
    EXPECT_EQ(sheets[1][2].m_strText, "# Alarm Thresholds    ");
}

TEST_F(OutputFixture, NothingTickedPrintsAnEmptyDocument)
{
    // Having no pages is not an error: the printer is asked for, and the document starts and ends
    // without a sheet.
    EXPECT_EQ(PrintSettingsReport(doc, CReportSelection{}), 1);
    EXPECT_EQ(printers.m_nAsked, 1);
    EXPECT_TRUE(printers.m_log.m_sheets.empty());
    EXPECT_TRUE(printers.m_log.m_bDocEnded);
}
} // namespace
