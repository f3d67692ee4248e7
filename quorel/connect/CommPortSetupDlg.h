#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The "Comm Port Setup" dialog (template 149): the port, baud rate, frame and unit address of a directly
// attached relay; Connect takes it on line. With "Code Operated Switch (COS)" ticked the user first talks to
// the switch in the Terminal and then connects through the Unit Address dialog (ConnectThroughSwitch); leaving
// that without a relay on line hangs the switch up and ends with IDCANCEL. On IDOK the document is on line; a
// failed attempt keeps the dialog open with the port record as it was.
class CCommPortSetupDlg : public CDialog
{
public:
    static constexpr int kPortCount = 256;

    explicit CCommPortSetupDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    std::string m_strUnitAddress; // edit 1068
    int m_bCos = 0;               // check box 3600
    int m_nUnitAddress = 1;       // preset by the caller
    std::string m_strPortName;
    std::string m_strBaud;
    std::string m_strFrame;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnChangeUnitAddress();
    void OnConnect();

private:
    CQuorelDoc& m_doc;
};
