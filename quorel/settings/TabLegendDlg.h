#pragma once

#include "platform/ui/Dialog.h"

// The legend of the settings sheet's tab icons (dialog 290): a plain dialog without caption that the sheet shows
// beside its buttons.
class CTabLegendDlg : public CDialog
{
public:
    explicit CTabLegendDlg(QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
