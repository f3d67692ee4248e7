#pragma once

#include "quorel/capture/model/WaveCaptureRecords.h"

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CQuorelDoc;
class ICaptureRelay;

// "Waveform Capture Records" (template 268): the records the relay's waveform capture holds, as many as its
// record type allows, each with its trigger position, date and time; "Save to File" reads the chosen one and
// writes it to a capture file (".cap"). There is no OK or Cancel button: Esc or the close box ends it. The rules
// are CWaveCaptureRecords'.
class CWaveCaptureRecordsDlg : public CDialog
{
public:
    CWaveCaptureRecordsDlg(CQuorelDoc& doc, ICaptureRelay& relay, QWidget* pParentWnd = nullptr);

    int m_nSelected = -1; // -1 none, else 0 to 7

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

    void SaveSelectedRecord();

private:
    void Tell(const std::vector<std::string>& messages);

    CQuorelDoc& m_doc;
    CWaveCaptureRecords m_records;
};
