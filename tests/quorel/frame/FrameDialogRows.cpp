// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/frame/AboutDlg.h"
#include "quorel/frame/model/FrameIds.h"
#include "resources/quorel/Resource.h"

std::vector<CDialogRow> FrameDialogRows()
{
    return {
        {IDD_ABOUTBOX, "About", true, true,
         Factory<CAboutDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CAboutDlg>();
                 dlg->LoadTexts();
                 return dlg;
             })},
    };
}
