#pragma once

#include "PQMUnitDlg.h"

// The "Current TDD Unit" dialog (302): the current TDD threshold, the initial peak current and "Peak Update Mode".
class CPQMCurrentTDDDlg : public CPQMUnitDlg
{
public:
    explicit CPQMCurrentTDDDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
};
