/*
 * Ties the shared unit dialog to kPqmSwell; BuildStagesTemplate finds the right caption through
 * the unit held in m_rules.
 */
#include "PQMSwellDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMSwellDlg::CPQMSwellDlg(CQuorelDoc& doc, QWidget* pParentWnd) : CPQMUnitDlg(kPqmSwell, doc, pParentWnd) {}

void CPQMSwellDlg::BuildTemplate(CDialogTemplate& t)
{
    BuildStagesTemplate(t); // the Sag template's controls and ids
}
