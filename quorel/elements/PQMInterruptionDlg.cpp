/*
 * Lays out one threshold row above a box of three time rows, using the row and button helpers of
 * the shared unit dialog.
 */
#include "PQMInterruptionDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMInterruptionDlg::CPQMInterruptionDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPQMUnitDlg(kPqmInterruption, doc, pParentWnd)
{
}

void CPQMInterruptionDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr int kWidth = 196;
    t.Caption("Interruption Unit").DialogSize(kWidth, 124);
    // This caption has an id of its own, so ValueRow makes it with CaptionLabel; the three below
    // pass IDC_STATIC and become plain text.
    ValueRow(t, IDC_PQM_INTERRUPTION_VOLTAGE_CAPTION, "Voltage Threshhold", IDC_PQM_INTERRUPTION_VOLTAGE, 12);
    t.GroupBox(IDC_STATIC, "Time Maximum").At(6, 30, kWidth - 12, 66);
    ValueRow(t, IDC_STATIC, "Momentary", IDC_PQM_INTERRUPTION_MOM_TIME_MAX, 46);
    ValueRow(t, IDC_STATIC, "Temporary", IDC_PQM_INTERRUPTION_TEMP_TIME_MAX, 61);
    ValueRow(t, IDC_STATIC, "Sustained", IDC_PQM_INTERRUPTION_SUST_TIME_MAX, 76);
    OkCancel(t, kWidth, 104);
}
