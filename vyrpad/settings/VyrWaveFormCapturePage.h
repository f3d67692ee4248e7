#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
class CVyrWaveCapture;

// The "Waveform Capture" page (template 200): the trigger sources of the sheet's capture settings as check boxes,
// and the record type, trigger position, single-shot and appended-record modes as value fields that open the value
// dialog (rules in model/VyrWaveCaptureRules.h). Edits go straight into the sheet's record.
class CVyrWaveFormCapturePage : public CBasePropertyPage
{
public:
    // pWaveCapture: the sheet's record (not owned).
    CVyrWaveFormCapturePage(CSettingsManager& manager, CVyrWaveCapture* pWaveCapture);

    bool OnSetActive() override;
    // Sends the record with the relay password.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the record; the page shows it when bSinglePage is set.
    int UploadFromRelay(bool bSinglePage) override;

    // Shows where the data came from, the trigger boxes of the relay's winding count and the four values.
    void UpdateDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void ShowValues();
    // A value field clicked: the value dialog for it; true when the record changed (the fields it changed then show
    // their new texts).
    bool EditValue(int nField);
    // The choice form of the value dialog; the chosen index after a change, else -1.
    int ChooseValue(unsigned nLabel, const std::string* pTexts, int nCount, int nCurrent);

    CVyrWaveCapture* m_pWaveCapture;
};
} // namespace vyr
