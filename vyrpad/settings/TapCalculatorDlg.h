#pragma once

#include "vyrpad/settings/model/TapCalculator.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
class CVyrRelayState;

// "Calculate Tap Settings" (dialog 220): from the protected transformer's nameplate and the chosen CTs, the load
// and through-fault currents (upper Calculate), and the CT and relay currents, the winding taps and 87H with
// their checks (lower Calculate), for the unit of the relay state. A pure calculator: it writes nothing to the
// relay or its settings; Save and Print send its inputs and results as the tap calculation report.
class CTapCalculatorDlg : public CDialog
{
public:
    explicit CTapCalculatorDlg(CVyrRelayState& state, QWidget* pParentWnd = nullptr);

    // The inputs as last read and the result texts as shown.
    const CTapInputs& Inputs() const { return m_inputs; }
    const CTapTexts& Texts() const { return m_texts; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnCalculateUpper();
    void OnCalculateLower();
    void OnHighCtChange();
    void OnHighConnectionChange();
    void OnSave();
    void OnPrint();

private:
    // Reads every field; an out-of-range value is named in a prompt and used as read.
    void ReadInputs();
    void ShowTexts();
    void RunReport(int nMode);

    CVyrRelayState& m_state;
    CTapCalculator m_calculator;
    CTapInputs m_inputs;
    CTapResults m_results;
    CTapTexts m_texts;
};
} // namespace vyr
