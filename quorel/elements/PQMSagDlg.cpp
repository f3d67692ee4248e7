/*
 * Ties the shared unit dialog to kPqmSag and takes the whole layout, caption included, from
 * BuildStagesTemplate.
 */
#include "PQMSagDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMSagDlg::CPQMSagDlg(CQuorelDoc& doc, QWidget* pParentWnd) : CPQMUnitDlg(kPqmSag, doc, pParentWnd) {}

void CPQMSagDlg::BuildTemplate(CDialogTemplate& t)
{
    BuildStagesTemplate(t);
}
