#pragma once

#include "PQMUnitDlg.h"

// The "SWELL Unit" dialog (289): the Swell thresholds and time maxima of the power-quality settings.
class CPQMSwellDlg : public CPQMUnitDlg
{
public:
    explicit CPQMSwellDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
