/*
 * Checks a typed unit address and tries to bring the relay at that address on line. Each change of
 * the edit runs the check, and Connect runs it once more before a CConnectSequence opens the port
 * and identifies the relay. The check and the two report functions are free functions, so another
 * connect dialog can give the same messages. Only a successful identification ends the dialog with
 * IDOK; after any other outcome the user can correct the address and try again.
 */
#include "UnitAddressDlg.h"

#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/connect/model/UnitAddressInput.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QLineEdit>

bool ValidateUnitAddressEdit(CDialog& dlg, int nEditID, int& nUnitAddress)
{
    // nUnitAddress is written only for a valid text; otherwise the caller's earlier value stays.
    // Too long a text is refused without a beep or a message.
    const CUnitAddressInput input = CUnitAddressInput::Check(dlg.GetDlgItemText(nEditID));
    switch (input.m_eResult)
    {
    case CUnitAddressInput::kValid:
        nUnitAddress = input.m_nAddress;
        return true;
    case CUnitAddressInput::kTooLong:
        return false;
    case CUnitAddressInput::kEmpty:
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(input.Message(), {}, MB_ICONEXCLAMATION);
        dlg.GotoDlgCtrl(nEditID);
        return false;
    case CUnitAddressInput::kBadCharacter:
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(input.Message(), {}, MB_ICONEXCLAMATION);
        dlg.GotoDlgCtrl(nEditID);
        // The position counts from 1 and the selection from 0: a bad third character has position
        // 3 and is selected from index 2.
        if (auto* edit = dlg.GetDlgItemAs<QLineEdit>(nEditID))
            edit->setSelection(input.m_nPosition - 1, 1);
        return false;
    }
    return false;
}

CUnitAddressDlg::CUnitAddressDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_UNIT_ADDRESS, pParentWnd), m_doc(doc)
{
}

void CUnitAddressDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Unit Address").DialogSize(150, 50);
    t.Row()
        .Text(IDC_STATIC, "Enter Unit Address:")
        .Edit(IDC_UNIT_ADDRESS, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(30, 12);
    t.Row()
        .Stretch()
        .Button(IDC_UNIT_ADDRESS_CONNECT, "Connect", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CUnitAddressDlg::GetCommandMap() const
{
    using Map = CCommandMap<CUnitAddressDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(EN_CHANGE, IDC_UNIT_ADDRESS, &CUnitAddressDlg::OnChangeUnitAddress),
                          Map::Control(BN_CLICKED, IDC_UNIT_ADDRESS_CONNECT, &CUnitAddressDlg::OnConnect)});
    return &map;
}

void CUnitAddressDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_UNIT_ADDRESS, m_strUnitAddress);
}

bool CUnitAddressDlg::OnInitDialog()
{
    // The text has to be ready before the base call, which fills the edit from it.
    m_strUnitAddress = CUnitAddressInput::Format(m_nUnitAddress);
    CDialog::OnInitDialog();
    LimitEditText(GetDlgItem(IDC_UNIT_ADDRESS), CUnitAddressInput::kMaxChars);
    GotoDlgCtrl(IDC_UNIT_ADDRESS);
    return false;
}

void ReportOpenFailed()
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(CConnectSequence::OpenFailedText(), {}, MB_ICONEXCLAMATION);
}

bool ReportConnectResult(const CConnectSequence::CResult& result)
{
    // The two texts are independent, and either may be empty. Neither decides the return value:
    // only m_eEnd does, so a result can carry a message and still close the dialog.
    if (!result.m_strLoaderMessage.empty())
        MessageBox(result.m_strLoaderMessage, {}, MB_ICONEXCLAMATION);
    if (!result.m_strMessage.empty())
    {
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBox(result.m_strMessage, {}, MB_ICONEXCLAMATION);
    }
    return result.m_eEnd == CConnectSequence::kCloseOk;
}

bool CUnitAddressDlg::ValidateUnitAddress()
{
    // Writes straight into m_nUnitAddress, so a valid address that was typed and then cancelled
    // remains there. A caller should read it only after IDOK.
    return ValidateUnitAddressEdit(*this, IDC_UNIT_ADDRESS, m_nUnitAddress);
}

void CUnitAddressDlg::OnChangeUnitAddress()
{
    ValidateUnitAddress();
}

void CUnitAddressDlg::OnConnect()
{
    // The change handler ignores the check's result, so a bad text can still be in the edit when
    // Connect is pressed.
    if (!ValidateUnitAddress())
        return;
    UpdateData(true);
    // Held to the end of the method, message boxes included, so that no poll uses the link during
    // the attempt.
    CLinkInUse link;
    CWaitCursor wait;
    CConnectSequence sequence(m_doc);
    if (!sequence.OpenAtUnitAddress(m_nUnitAddress))
    {
        ReportOpenFailed();
        return;
    }
    if (ReportConnectResult(sequence.Identify(false)))
        EndDialog(IDOK);
}
