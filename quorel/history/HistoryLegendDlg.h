#pragma once

#include "platform/ui/Dialog.h"

// The legend of the History sheet's tab icons (dialog 228): a plain dialog without caption that the sheet shows
// beside its buttons.
class CHistoryLegendDlg : public CDialog
{
public:
    explicit CHistoryLegendDlg(QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
