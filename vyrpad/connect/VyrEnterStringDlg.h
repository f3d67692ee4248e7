#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
// The VYR "Enter String" dialog (template 170): asks for one or two texts of up to 15 characters under the
// caller's caption and labels (the template's own label texts never show). Two texts asked for together are
// masked. The caller reads m_strFirst and m_strSecond after IDOK.
class CVyrEnterStringDlg : public CDialog
{
public:
    static constexpr int kEditLimit = 15;

    explicit CVyrEnterStringDlg(QWidget* pParentWnd = nullptr);

    std::string m_strCaption;
    int m_bShowFirst = 0;
    int m_bShowSecond = 0;
    std::string m_strFirst;  // input and result
    std::string m_strSecond; // input and result
    std::string m_strLabel1; // above the first edit
    std::string m_strLabel2; // above the second edit
    std::string m_strLabel3; // at the top

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
} // namespace vyr
