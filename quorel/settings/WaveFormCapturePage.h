#pragma once

#include "SettingsPage.h"

// The "Waveform Capture" page (template 200): the trigger sources of the document's CWaveCapture as check boxes,
// and its record type, trigger position, single-shot and appended-record modes as value labels that open the
// value editor. The sheet shows it instead of the recorder page on relays without the digital fault recorder.
class CWaveFormCapturePage : public CSettingsPage
{
public:
    explicit CWaveFormCapturePage(CQuorelDoc& doc);

    void UpdateDisplay() override;
    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    // The four value texts from the record.
    void ShowValues();
    // A choice among texts for a value label; the new index, or -1 when the editor made no change.
    int ChooseValue(unsigned nCaption, const std::string* pChoices, int nChoices, int nCurrent);
    void EditValue(int nID);
};
