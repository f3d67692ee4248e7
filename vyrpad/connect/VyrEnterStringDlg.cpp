/*
 * Passes this plug-in's control ids and the edit limit of 15 to the shared enter-string base,
 * adding no behaviour of its own.
 */
#include "VyrEnterStringDlg.h"

#include "vyrpad/connect/model/VyrConnectIds.h"

namespace vyr
{
CVyrEnterStringDlg::CVyrEnterStringDlg(QWidget* pParentWnd)
    : CEnterStringDlgBase({IDD_VYR_ENTER_STRING, IDC_VYR_ENTER_FIRST, IDC_VYR_ENTER_SECOND, IDC_VYR_ENTER_LABEL1,
                           IDC_VYR_ENTER_LABEL2, IDC_VYR_ENTER_LABEL3, "Label 3", 186, 98, 170, kEditLimit, true},
                          pParentWnd)
{
}
} // namespace vyr
