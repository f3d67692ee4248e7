#pragma once

#include "SettingsPage.h"

// The "Digital Fault Recorder" page (template 313): the element and miscellaneous triggers and the analog
// channels of the document's CDfrWaveCapture as check boxes, one shot as two radio buttons, the pre- and
// post-trigger cycles as value labels, and the number of records the memory then holds. A channel or cycle
// count that would leave no record is refused with the over-memory warning. The sheet shows it instead of the
// waveform capture page on relays with the digital fault recorder.
class CWaveForm_DFGCapturePage : public CSettingsPage
{
public:
    explicit CWaveForm_DFGCapturePage(CQuorelDoc& doc);

    void UpdateDisplay() override;
    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void ShowBoxes();
    void ShowValues();
    void EditCycles(bool bPre);
    void WarnOverMemory();
};
