#pragma once

#include "platform/Export.h"
#include "platform/ui/Dialog.h"

#include <string>

// "Incompatible Read File and Online Relay Data" (dialog 232): a settings file read differs from the relay in a
// way one compatibility rule names. It shows the file's catalog number and firmware and the rule's message;
// OK reads on without the groups the message names, Cancel (Esc) ends the read. The caller fills the three
// texts before DoModal. The settings sheets of both families ask with it.
class QUOREL_EXPORT CIncompatibleFileDlg : public CDialog
{
public:
    enum EControlId : int
    {
        IDD = 232,
        kIdWarning = 2961,
        kIdFileCatalog = 2963,
        kIdFileFirmware = 2965,
    };

    explicit CIncompatibleFileDlg(QWidget* pParentWnd = nullptr);

    std::string m_strFileCatalog;  // the file catalog's label and the file's catalog number
    std::string m_strFileFirmware; // the file firmware's label and the file's firmware text
    std::string m_strWarning;      // the rule's message

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
