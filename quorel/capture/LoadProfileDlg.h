#pragma once

#include "quorel/capture/model/LoadProfileRetrieval.h"

#include "platform/ReplacingFile.h"
#include "platform/ui/TransferDlg.h"

#include <string>

class CQuorelDoc;

// "Load Profile" (template 270): the progress of a KZR relay's load-profile retrieval into a load-profile file:
// the status line, the profile's first block time, the time of the block being written, and Cancel. The caller
// lets it choose the file (SelectOutputFile), shows the window and runs StartRetrieval. The chosen file is
// replaced only by a retrieval that read the profile's header; one that read nothing leaves no file (an old one
// under the name stays as it was) and says why. The relay link is held until the user has read the message.
class CLoadProfileDlg : public CTransferDlg
{
public:
    static constexpr const char* kOpenFailed = "Open File Failed!";

    explicit CLoadProfileDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // The save dialog; true when the file can be written.
    bool SelectOutputFile();
    // Runs the whole retrieval of all records (nMode 0) or the latest (1), tells how it ended; returns 0.
    int StartRetrieval(int nMode);

    std::string m_strNextBlock;  // text 3480
    std::string m_strFirstBlock; // text 3481
    std::string m_strStatus;     // text 3484
    int m_bRetrieving = 1;       // 1 from construction until the retrieval ends
    std::string m_strPath;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    void ShowStatus(const std::string& text);
    void ShowBlockTimes(bool bShow);

    CQuorelDoc& m_doc;
    CReplacingFile m_outFile;
};
