#pragma once

#include "vyrpad/capture/model/VyrWaveCaptureRecords.h"

#include "platform/ui/Dialog.h"

namespace vyr
{
class IVyrRecordsRelay;

// "Waveform Capture Records" (template 268): the records the relay holds, as many as its record type allows,
// each with its trigger position, date and time; "Save to File" reads the chosen one and writes it to a capture
// file. A capture the relay runs is stopped around each read and started again (CVyrWaveCaptureRecords).
class CVyrWaveCaptureRecordsDlg : public CDialog
{
public:
    explicit CVyrWaveCaptureRecordsDlg(IVyrRecordsRelay& relay, QWidget* pParentWnd = nullptr);

    int m_nSelected = -1; // -1 none, else 0 to 7

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

    void SaveSelectedRecord();

private:
    void Tell(const std::vector<std::string>& messages);

    IVyrRecordsRelay& m_relay;
    CVyrWaveCaptureRecords m_records;
};
} // namespace vyr
