/*
 * Runs each connection dialog modally on the given document and returns its result. The dialogs
 * connect the relay themselves; this code supplies their starting values and hands back the
 * address used.
 */
#include "ProgramConnectionDialogs.h"

#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/RemoteAccess.h"
#include "quorel/connect/UnitAddressDlg.h"

#include "platform/ui/UiCodes.h"

int CProgramConnectionDialogs::RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress)
{
    CCommPortSetupDlg dlg(doc);
    dlg.m_nUnitAddress = nUnitAddress;
    return dlg.DoModal();
}

int CProgramConnectionDialogs::RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress)
{
    CUnitAddressDlg dlg(doc);
    dlg.m_nUnitAddress = nUnitAddress;
    const int nResult = dlg.DoModal();
    // After a cancel the caller keeps the address it passed in.
    if (nResult == IDOK)
        nUnitAddress = dlg.m_nUnitAddress;
    return nResult;
}

int CProgramConnectionDialogs::RunModemLocation(CQuorelDoc& doc)
{
    CRemoteAccess dlg(doc);
    // Emptied before the dialog runs; its initialisation then fills the dialing string from the
    // phone book.
    dlg.m_nDialMode = CRemoteAccess::kToneDial;
    dlg.m_strDialString.clear();
    dlg.m_strInitString.clear();
    return dlg.DoModal();
}
