#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// "Logfile" (template 318): the point-map converter's log, read only, titled "LogShow file".
class CLogfileDlg : public CDialog
{
public:
    explicit CLogfileDlg(std::string strLog, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    std::string m_strLog;
};
