#pragma once

#include "platform/ui/Dialog.h"

// "Select Curve" (template 272): which of the relay's programmable curves ("User 1" to "User 3") a curve
// transfer moves. OK leaves the chosen curve (1 to 3) for GetCurve, Cancel 0.
class CSelectCurveDlg : public CDialog
{
public:
    static constexpr int kCurves = 3;

    explicit CSelectCurveDlg(QWidget* pParentWnd = nullptr);

    // The chosen curve: 2 before the dialog ran, 0 after Cancel, 1 to 3 after OK.
    int GetCurve() const { return m_nCurve; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    int m_nCurve = 2;
};
