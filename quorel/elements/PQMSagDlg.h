#pragma once

#include "PQMUnitDlg.h"

// The "Sag Unit" dialog (300): the Sag thresholds and time maxima of the power-quality settings.
class CPQMSagDlg : public CPQMUnitDlg
{
public:
    explicit CPQMSagDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
