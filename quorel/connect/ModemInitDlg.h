#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// The "Modem Initialization String" dialog (template 273): edits the text sent to the modem before every dial.
// The caller sets m_strInitString and reads it back after IDOK; an empty text is accepted.
class CModemInitDlg : public CDialog
{
public:
    explicit CModemInitDlg(QWidget* pParentWnd = nullptr);

    std::string m_strInitString; // edit 3601

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
