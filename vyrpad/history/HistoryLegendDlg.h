#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
// The legend of the history sheet's tab icons (dialog 277): a borderless child of the sheet beside its buttons.
class CHistoryLegendDlg : public CDialog
{
public:
    explicit CHistoryLegendDlg(QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
