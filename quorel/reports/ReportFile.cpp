/*
 * Writes report lines through a CReplacingFile and settles whether they replace the chosen file.
 * OpenForWrite comes first, WriteLines then appends page by page, and Finish commits or abandons
 * and tells the user. m_bFailed carries a failed write over to the destructor, which otherwise
 * commits what is still open.
 */
#include "ReportFile.h"

#include "platform/ui/MessageBoxService.h"

#include "quorel/common/TextReport.h"

namespace
{
constexpr const char* kSentText = "Settings sent to file successfully.";
constexpr const char* kSentCaption = "Send Settings to a File";
constexpr const char* kFailedText = "Settings sent to file FAILED.";
constexpr const char* kFailedCaption = "ERROR: Send Settings to a File";
} // namespace

CReportFile::~CReportFile()
{
    // WritePage without messages skips Finish, so its text is committed here; m_bFailed keeps a
    // partial text from replacing the old file.
    if (m_file.IsOpen() && !m_bFailed)
        m_file.Commit();
}

int CReportFile::OpenForWrite(const std::string& path)
{
    m_bFailed = false;
    m_strError.clear();
    // A FIFO, a device, a socket or a folder under the chosen name is refused before anything is written.
    if (!m_file.Create(path))
    {
        m_strError = m_file.ErrorText();
        return 0;
    }
    return 1;
}

int CReportFile::WriteLines(CTextReportPage& page)
{
    if (!m_file.IsOpen())
        return 0;
    for (int n = 0; n < page.GetLineCount(); ++n)
    {
        std::string& strText = page.GetReportLine(n).m_strText;
        // Changes the page's own string, so the report in memory holds the blanked text
        // afterwards.
        BlankControlsForFile(strText);
        if (!m_file.Write(strText.data(), strText.size()))
        {
            m_bFailed = true;
            return 0;
        }
    }
    return 1;
}

int CReportFile::Finish(int nResult)
{
    // The file replaces the chosen one only when all of it reached the disk.
    if (nResult == 1 && !m_file.Commit())
        nResult = 0;
    if (nResult == 0)
    {
        m_bFailed = true;
        m_file.Abandon();
        MessageBox(kFailedText, kFailedCaption, MB_OK);
        return 0;
    }
    MessageBox(kSentText, kSentCaption, MB_OK);
    return 1;
}

int CReportFile::WritePage(CTextReportPage& page, bool bShowMessages)
{
    const int nResult = WriteLines(page);
    return bShowMessages ? Finish(nResult) : nResult;
}

int CReportFile::WritePages(CTextReportPageList& pages)
{
    // Stays 0 for an empty list, which Finish then treats as a failure.
    int nResult = 0;
    for (int n = 0; n < pages.GetPageCount(); ++n)
    {
        nResult = WriteLines(pages.GetPage(n));
        if (nResult == 0)
            break;
    }
    return Finish(nResult);
}
