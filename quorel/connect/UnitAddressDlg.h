#pragma once

#include "quorel/connect/model/ConnectSequence.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The "Unit Address" dialog (template 151): connects again, on the port of the document's port record, to the
// relay at another unit address. On IDOK the document is on line with that relay; a failed attempt keeps the
// dialog open with the port record as it was.
class CUnitAddressDlg : public CDialog
{
public:
    explicit CUnitAddressDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    std::string m_strUnitAddress; // edit 1070
    int m_nUnitAddress = 1;       // preset by the caller; the address connected at after IDOK

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnChangeUnitAddress();
    void OnConnect();

private:
    bool ValidateUnitAddress();

    CQuorelDoc& m_doc;
};

// The unit-address check both connect dialogs make on their edit: the messages of CUnitAddressInput with a
// warning beep, the focus back to the edit (the bad character selected); the address when valid.
bool ValidateUnitAddressEdit(CDialog& dlg, int nEditID, int& nUnitAddress);

// What both Connect buttons tell the user: the port that would not open, then what identifying the relay gave (the
// loader's text, then the sequence's message, each in a warning box). True when the dialog is to close with IDOK.
void ReportOpenFailed();
bool ReportConnectResult(const CConnectSequence::CResult& result);
