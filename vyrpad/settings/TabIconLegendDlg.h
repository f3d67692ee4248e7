#pragma once

#include "platform/ui/Dialog.h"

namespace vyr
{
// The legend of the settings sheet's tab icons (dialog 289): a borderless child of the sheet beside its buttons.
class CTabIconLegendDlg : public CDialog
{
public:
    explicit CTabIconLegendDlg(QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
