// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/capture/CurveProfileIds.h"
#include "quorel/capture/LoadProfileDlg.h"
#include "quorel/capture/ProgCurveTransferDlg.h"
#include "quorel/capture/SelectCurveDlg.h"

std::vector<CDialogRow> CaptureDialogRows()
{
    return {
        // The progress windows of a transfer: Esc asks the transfer to stop, or closes the window after it.
        {IDD_LOAD_PROFILE, "Load Profile", true, true,
         Factory<CLoadProfileDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CLoadProfileDlg>(doc);
                 dlg->m_strStatus = CLoadProfileRetrieval::kSelected;
                 return dlg;
             })},
        {IDD_PROG_CURVE_TRANSFER, "Get Programmable Curve", true, true,
         Factory<CProgCurveTransferDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CProgCurveTransferDlg>(doc);
                 dlg->m_strProgress = CCurveTransfer::kRetrieving;
                 return dlg;
             })},
        {IDD_SELECT_CURVE, "Select Curve", true, true,
         Factory<CSelectCurveDlg>([](CQuorelDoc&) { return std::make_unique<CSelectCurveDlg>(); })},
    };
}
