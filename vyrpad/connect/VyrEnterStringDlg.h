#pragma once

#include "platform/ui/EnterStringDlgBase.h"

namespace vyr
{
// The VYR "Enter String" dialog (template 170): asks for one or two texts of up to 15 characters under the
// caller's caption and labels (the template's own label texts never show). Two texts asked for together are
// masked. The caller reads m_strFirst and m_strSecond after IDOK.
class CVyrEnterStringDlg : public CEnterStringDlgBase
{
public:
    static constexpr int kEditLimit = 15;

    explicit CVyrEnterStringDlg(QWidget* pParentWnd = nullptr);
};
} // namespace vyr
