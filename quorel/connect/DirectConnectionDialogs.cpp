/*
 * Runs the two dialogs for directly attached relays as modal windows on the given document, and
 * answers a modem request with a message and IDCANCEL. The dialogs do the connecting themselves;
 * here the unit address is passed in and the result handed back.
 */
#include "DirectConnectionDialogs.h"

#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/UnitAddressDlg.h"

#include "platform/ui/MessageBoxService.h"

std::string CDirectConnectionDialogs::NotAvailableText(const std::string& dialogTitle)
{
    return "The \"" + dialogTitle + "\" dialog is not available in this version.";
}

int CDirectConnectionDialogs::RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress)
{
    CCommPortSetupDlg dlg(doc);
    dlg.m_nUnitAddress = nUnitAddress;
    return dlg.DoModal();
}

int CDirectConnectionDialogs::RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress)
{
    CUnitAddressDlg dlg(doc);
    dlg.m_nUnitAddress = nUnitAddress;
    const int nResult = dlg.DoModal();
    // Copied back on IDOK alone, so a cancelled dialog leaves the caller's address as it was.
    if (nResult == IDOK)
        nUnitAddress = dlg.m_nUnitAddress;
    return nResult;
}

int CDirectConnectionDialogs::RunModemLocation(CQuorelDoc&)
{
    MessageBox(NotAvailableText("Modem Location"), {}, MB_ICONEXCLAMATION);
    return IDCANCEL;
}
