#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
// "Select Curve" (template 272): which of the relay's user-programmable curves ("User 1" to "User 3") a curve
// transfer moves. OK leaves the chosen curve (1 to 3) in m_nCurve, Cancel 0.
class CVyrSelectCurveDlg : public CDialog
{
public:
    static constexpr int kCurves = 3;

    explicit CVyrSelectCurveDlg(QWidget* pParentWnd = nullptr);

    int m_nCurve = 0; // 0 none, 1 to 3 the chosen curve

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
} // namespace vyr
