#pragma once

#include "VyrTransferDlg.h"

#include "platform/ReplacingFile.h"

#include <string>

namespace vyr
{
class IVyrRecordsRelay;

// "Load Profile" (template 270): the progress of a load-profile retrieval into a load-profile file: the headline,
// the first block's time, the time of the block being read, and Cancel. The caller chooses the file
// (SelectOutputFile), shows the window and runs StartRetrieval. The chosen file is replaced only by a retrieval
// that read the profile's header; one that read nothing leaves no file and says why.
class CVyrLoadProfileDlg : public CVyrTransferDlg
{
public:
    static constexpr const char* kOpenFailed = "Open File Failed!";

    explicit CVyrLoadProfileDlg(IVyrRecordsRelay& relay);

    // The save dialog; true when the file can be written.
    bool SelectOutputFile();
    // Runs the whole retrieval of the latest records (nLastOnly 1) or of all (0) and tells how it ended.
    void StartRetrieval(int nLastOnly);

    std::string m_strHeadline; // text 3484

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    void ShowHeadline(const std::string& text);

    IVyrRecordsRelay& m_relay;
    CReplacingFile m_outFile;
};
} // namespace vyr
