/*
 * Ties the shared unit dialog to kPqmUnderVoltage and places its two value rows in one box.
 */
#include "PQMUnderVoltageDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMUnderVoltageDlg::CPQMUnderVoltageDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPQMUnitDlg(kPqmUnderVoltage, doc, pParentWnd)
{
}

void CPQMUnderVoltageDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr int kWidth = 196;
    t.Caption("UnderVoltage Unit").DialogSize(kWidth, 80);
    t.GroupBox(IDC_STATIC, "UnderVoltage").At(6, 6, kWidth - 12, 48);
    ValueRow(t, IDC_STATIC, "Voltage Threshhold", IDC_PQM_UNDERVOLTAGE_THRESHOLD, 20);
    ValueRow(t, IDC_STATIC, "Time Maximum ", IDC_PQM_UNDERVOLTAGE_TIME_MAX, 35);
    // At a width of 196, Cancel runs from 140 to 190, level with the right edge of the box.
    OkCancel(t, kWidth, 60);
}
