#include "VyrEnterStringDlg.h"

#include "vyrpad/connect/model/VyrConnectIds.h"

namespace vyr
{
CVyrEnterStringDlg::CVyrEnterStringDlg(QWidget* pParentWnd)
    : CEnterStringDlgBase({.m_nTemplate = IDD_VYR_ENTER_STRING,
                           .m_nFirst = IDC_VYR_ENTER_FIRST,
                           .m_nSecond = IDC_VYR_ENTER_SECOND,
                           .m_nLabel1 = IDC_VYR_ENTER_LABEL1,
                           .m_nLabel2 = IDC_VYR_ENTER_LABEL2,
                           .m_nLabel3 = IDC_VYR_ENTER_LABEL3,
                           .m_strLabel3Text = "Label 3",
                           .m_nWidth = 186,
                           .m_nHeight = 98,
                           .m_nRowWidth = 170,
                           .m_nEditLimit = kEditLimit,
                           .m_bFocusFirstWhenNoneShown = true},
                          pParentWnd)
{
}
} // namespace vyr
