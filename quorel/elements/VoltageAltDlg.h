#pragma once

#include "VoltageDlg.h"

// The "Voltage" dialog of the KZR4300X family (277): the 27 element alone. OK always counts as an edit of the
// group, changed or not: DoModal returns IDOK (1) or IDCANCEL (2).
class CVoltageAltDlg : public CVoltageDlg
{
public:
    CVoltageAltDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    int DoModal() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
