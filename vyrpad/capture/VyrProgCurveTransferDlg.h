#pragma once

#include "VyrTransferDlg.h"

#include "vyrpad/capture/model/VyrCurveTransfer.h"

#include "platform/ReplacingFile.h"

#include <string>

namespace vyr
{
class CVyrPasswordMemory;
class IVyrRecordsRelay;

// "Get Programmable Curve" (template 271): the progress text and Cancel button of one curve transfer, from the
// relay into a curve file (direction kFromRelay) or from a curve file to the relay (kToRelay). The caller
// chooses the file and the curve (SelectCurveFile), shows the window and runs the transfer of its direction.
// A file written from the relay replaces the chosen one only once the curve was read; a read that gives nothing
// leaves no file and says so.
class CVyrProgCurveTransferDlg : public CVyrTransferDlg
{
public:
    // Curve files hold a few kilobytes; anything much larger is no curve file.
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    static constexpr const char* kOpenFailed = "Error opening file for writing!";

    CVyrProgCurveTransferDlg(IVyrRecordsRelay& relay, CVyrPasswordMemory& memory,
                             CVyrCurveTransfer::EDirection eDirection);

    // The file dialog (an open dialog when bOpen), then "Select Curve". True when the file is open and a curve
    // chosen; a file created for writing is dropped again when no curve was chosen.
    bool SelectCurveFile(bool bOpen);
    // The transfers; true when the curve went through.
    bool GetCurveFromRelay();
    bool SendCurveToRelay();

    int m_nCurve = 1;
    std::string m_strFilePath;
    std::string m_strProgress; // text 3485

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    bool Poll(const std::string& progress);
    void ShowProgress(const std::string& progress);
    void Tell(CVyrCurveTransfer::EResult eResult, int nLine = 0);

    IVyrRecordsRelay& m_relay;
    CVyrPasswordMemory& m_memory;
    CVyrCurveTransfer::EDirection m_eDirection;
    CReplacingFile m_outFile;  // the file written from the relay, until committed
    std::string m_strFileText; // the file sent to the relay, as read
};
} // namespace vyr
