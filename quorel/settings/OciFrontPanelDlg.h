#pragma once

#include "platform/ui/Dialog.h"

class CConfig;

// The "OCI Front Panel" dialog (template 319): the front-panel control buttons C1 to C6 (in use or not,
// momentary or maintained) and the breaker control buttons. It works on the configuration record it is given,
// not on a copy: every click takes effect at once and "Close" keeps what was done. m_bModified tells the
// opener whether anything was changed.
class COciFrontPanelDlg : public CDialog
{
public:
    explicit COciFrontPanelDlg(CConfig& config, QWidget* pParentWnd = nullptr);

    int m_bModified = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void ShowTexts();

    CConfig& m_config;
};
