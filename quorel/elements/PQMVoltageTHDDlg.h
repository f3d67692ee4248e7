#pragma once

#include "PQMUnitDlg.h"

// The "Voltage THD Unit" dialog (307): the voltage THD threshold, the window type and the demand interval.
class CPQMVoltageTHDDlg : public CPQMUnitDlg
{
public:
    explicit CPQMVoltageTHDDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
};
