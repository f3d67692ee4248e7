#include "SwitchConnection.h"

#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/UiCodes.h"

bool ConnectThroughSwitch(CDialog& dialog, CQuorelDoc& doc, CConnectSequence& attempt)
{
    // The link stays this step's while the user talks to the switch and names the relay: no poll may use it.
    CLinkInUse link;
    dialog.hide();
    CTerminal terminal(doc);
    terminal.DoModal();
    CUnitAddressDlg unitAddress(doc);
    unitAddress.m_nUnitAddress = doc.m_commPort.m_nUnitAddress;
    if (unitAddress.DoModal() == IDOK)
    {
        // The Unit Address dialog took the relay on line, its catalog number decoded, the document made anew
        // after its question.
        doc.SetUnitAddress(unitAddress.m_nUnitAddress);
        return true;
    }
    // No relay went on line: the call is not kept up without one, and the document the user has stays as it was.
    attempt.LeaveSwitch();
    return false;
}
