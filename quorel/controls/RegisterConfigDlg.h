#pragma once

#include "quorel/controls/model/UserRegisterChoices.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The register dialog (template 218, "Register Configuration"): the six values of one user definable register,
// each a sunken text that opens the value editor (numbers through their range rows, the four type values as
// choices). It works on copies; DoModal is 1 after OK when the editor changed a value, and the working values are
// then the result.
class CRegisterConfigDlg : public CDialog
{
public:
    static constexpr int kTemplate = 218;

    CRegisterConfigDlg(CQuorelDoc& doc, QWidget* pParentWnd);

    int DoModal() override;

    int m_nRegister = 0; // 0 to 31
    std::string m_strHeader;
    std::string m_strTitle;
    UserRegisterChoices::CRegisterValues m_values{};
    int m_bChanged = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    std::string ValueText(const UserRegisterChoices::CValue& value) const;

    CQuorelDoc& m_doc;
};
