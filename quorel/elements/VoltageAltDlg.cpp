/*
 * Narrows the voltage dialog to the 27 element by passing another template and the k27Only layout
 * to the base class and placing a single element box.
 */
#include "VoltageAltDlg.h"

#include "quorel/elements/model/SyncVoltageIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CVoltageAltDlg::CVoltageAltDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CVoltageDlg(IDD_VOLTAGE_ALT, CVoltageRules::k27Only, doc, group, pParentWnd)
{
}

int CVoltageAltDlg::DoModal()
{
    // Calling CDialog directly bypasses any DoModal of the classes between, and a result other
    // than IDOK becomes IDCANCEL.
    return CDialog::DoModal() == IDOK ? IDOK : IDCANCEL;
}

void CVoltageAltDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Voltage").DialogSize(172, 96);
    t.GroupBox(IDC_STATIC, "").At(4, 4, 164, 68);
    AddElementBox(t, 0);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(58, 77, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(116, 77, 50, 14);
}
