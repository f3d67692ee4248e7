#pragma once

#include "PQMUnitDlg.h"

// The "Interruption Unit" dialog (295): the interruption threshold and its three time maxima.
class CPQMInterruptionDlg : public CPQMUnitDlg
{
public:
    explicit CPQMInterruptionDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
