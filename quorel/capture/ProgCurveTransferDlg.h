#pragma once

#include "quorel/capture/model/CurveTransfer.h"

#include "platform/ReplacingFile.h"
#include "platform/ui/TransferDlg.h"

#include <string>

class CQuorelDoc;

// "Get Programmable Curve" (template 271): the progress text and Cancel button of one programmable curve
// transfer of a KZR relay, from the relay into a curve file (direction 1) or from a curve file to the relay
// (direction 2). The caller sets the direction, lets it choose the file and the curve (SelectCurveFile), shows
// the window and runs the transfer of its direction. A file written from the relay replaces the chosen one only
// once the curve was read (a cancelled export keeps the lines written before the cancel); a read that gives
// nothing leaves no file and says so. The relay link is held from the transfer's first question to its message.
class CProgCurveTransferDlg : public CTransferDlg
{
public:
    // Curve files hold about a kilobyte; anything much larger is no curve file.
    static constexpr size_t kMaxCurveFileBytes = 64 * 1024;
    static constexpr const char* kOpenForWritingFailed = "Error opening file for writing!";
    static constexpr const char* kOpenForReadingFailed = "Error opening file for reading!";

    explicit CProgCurveTransferDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // 1 relay to file, 2 file to relay; set before SelectCurveFile.
    void SetDirection(int nDirection) { m_nDirection = nDirection; }
    // The file dialog (an open dialog when bOpen), then "Select Curve". True when the file is ready and a curve
    // chosen; a file to be written is dropped again when no curve was chosen.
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
    bool PollCurve(const std::string& progress);
    void Tell(CCurveTransfer::EResult eResult, int nLine = 0);
    CCurveTransfer::EDirection Direction() const;

    CQuorelDoc& m_doc;
    int m_nDirection = 0;
    CReplacingFile m_outFile;  // the file written from the relay, until committed
    std::string m_strFileText; // the file sent to the relay, as read
};
