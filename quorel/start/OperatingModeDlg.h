#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// The operating-mode dialog of start-up and New Session (dialog 143): Off Line, Direct Access or Remote Access.
// OK gives the chosen mode; Exit (Cancel) leaves.
class COperatingModeDlg : public CDialog
{
public:
    enum EMode : int
    {
        kOffLine = 0,
        kDirectAccess = 1,
        kRemoteAccess = 2,
    };

    explicit COperatingModeDlg(QWidget* pParentWnd = nullptr);

    int m_nMode = -1;         // radio group 1031-1033; the caller presets it
    std::string m_strVersion; // static 2975; the caller loads string 41000

protected:
    void BuildTemplate(CDialogTemplate& dlgTemplate) override;
    void DoDataExchange(CDataExchange* pDX) override;
};
