#pragma once

#include "platform/ui/Dialog.h"

// "Change Class Assignment" (template 316): the event classes of one DNP point. NONE switches the four class
// boxes off (their ticks stay); OK reads the five boxes.
class CChangeClassDlg : public CDialog
{
public:
    explicit CChangeClassDlg(QWidget* pParentWnd = nullptr);

    int m_bClass0 = 0;
    int m_bClass1 = 0;
    int m_bClass2 = 0;
    int m_bClass3 = 0;
    int m_bNone = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void EnableClasses();
};
