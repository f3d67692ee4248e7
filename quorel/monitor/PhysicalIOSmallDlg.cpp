/*
 * Passes the base window the IDD_PHYSICAL_IO_SMALL template and true for its six-input switch.
 */
#include "PhysicalIOSmallDlg.h"

#include "quorel/monitor/model/MonitorIds.h"

CPhysicalIOSmallDlg::CPhysicalIOSmallDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CPhysicalIODlg(IDD_PHYSICAL_IO_SMALL, true, doc, pView, pParentWnd)
{
}
