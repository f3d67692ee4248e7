#pragma once

#include "PQMUnitDlg.h"

// The "UnderVoltage Unit" dialog (306): the undervoltage threshold and time maximum.
class CPQMUnderVoltageDlg : public CPQMUnitDlg
{
public:
    explicit CPQMUnderVoltageDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
