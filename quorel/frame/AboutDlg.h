#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// The About box (dialog 100, "About Quorel"): the program's version and build number and two disclaimer lines.
class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(QWidget* pParentWnd = nullptr);

    // Takes the four texts from the string table (strings 45725, 45726, 41000 and 135).
    void LoadTexts();

    std::string m_strDisclaimer;  // control 2967
    std::string m_strDisclaimer2; // control 2969
    std::string m_strVersion;     // control 2977
    std::string m_strBuild;       // control 3653

protected:
    void BuildTemplate(CDialogTemplate& dlgTemplate) override;
    void DoDataExchange(CDataExchange* pDX) override;
};
