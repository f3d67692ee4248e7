/*
 * Ties the shared unit dialog to kPqmOverVoltage and places its two value rows in one box.
 */
#include "PQMOverVoltageDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMOverVoltageDlg::CPQMOverVoltageDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPQMUnitDlg(kPqmOverVoltage, doc, pParentWnd)
{
}

void CPQMOverVoltageDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr int kWidth = 196;
    t.Caption("OVERVOLTAGE Unit").DialogSize(kWidth, 80);
    // The box ends at 6 + 48 = 54, which leaves 6 units above the buttons at 60.
    t.GroupBox(IDC_STATIC, "OverVoltage").At(6, 6, kWidth - 12, 48);
    ValueRow(t, IDC_STATIC, "Voltage Threshhold", IDC_PQM_OVERVOLTAGE_THRESHOLD, 20);
    ValueRow(t, IDC_STATIC, "Time Maximum ", IDC_PQM_OVERVOLTAGE_TIME_MAX, 35);
    OkCancel(t, kWidth, 60);
}
