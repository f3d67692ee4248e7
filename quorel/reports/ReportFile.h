#pragma once

#include "platform/ReplacingFile.h"

#include <string>

class CTextReportPage;
class CTextReportPageList;

// Writes a finished report as a plain text file: the pages' line texts one after another, made writable first
// (their "\r\n" pairs are the file's line ends). The text goes to a temporary file beside the chosen one and
// replaces it only once complete, so a failed write leaves the old file as it was.
class CReportFile
{
public:
    CReportFile() = default;
    // A file still open whose writes all succeeded takes the place of the chosen one here.
    ~CReportFile();
    CReportFile(const CReportFile&) = delete;
    CReportFile& operator=(const CReportFile&) = delete;

    // Opens path for writing; non-zero on success. A name that holds anything but a regular file is refused. The
    // caller tells the user when it fails; ErrorText() says why.
    int OpenForWrite(const std::string& path);
    // Writes one page; 1, or 0 when a write failed (writing stops there). With bShowMessages it tells the user
    // ("Settings sent to file successfully." or "Settings sent to file FAILED.") and, on success, closes the file.
    int WritePage(CTextReportPage& page, bool bShowMessages);
    // Writes every page and tells the user how it went; 1, or 0 when a page failed or there was none.
    int WritePages(CTextReportPageList& pages);

    bool IsOpen() const { return m_file.IsOpen(); }
    const std::string& ErrorText() const { return m_strError; }

private:
    // Closes the file on success (it replaces the old one), abandons it on failure; then tells the user.
    int Finish(int nResult);
    int WriteLines(CTextReportPage& page);

    CReplacingFile m_file;
    bool m_bFailed = false;
    std::string m_strError;
};
