#pragma once

#include "PQMUnitDlg.h"

// The "OVERVOLTAGE Unit" dialog (301): the overvoltage threshold and time maximum.
class CPQMOverVoltageDlg : public CPQMUnitDlg
{
public:
    explicit CPQMOverVoltageDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
