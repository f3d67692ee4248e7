/*
 * Turns a dialog id into a new monitor window over the view's document.
 */
#include "MeteringWindows.h"

#include "DemandValuesDlg.h"
#include "LoadValuesDlg.h"
#include "LogicalInputStatus.h"
#include "LogicalOutputStatus.h"
#include "MaxMinDemandDlg.h"
#include "MonitorPQMDlg.h"
#include "PhysicalIODlg.h"
#include "PhysicalIOSmallDlg.h"

#include "quorel/frame/QuorelView.h"
#include "quorel/monitor/model/MonitorIds.h"

QWidget* CreateMeteringMonitor(CQuorelView& view, int nDialogId)
{
    CQuorelDoc& doc = view.GetDocument();
    // The view is passed twice, first as the holder of the monitor list and then as the Qt parent.
    // The parent deletes any window still open when it is destroyed itself; null for an unknown id
    // means that no window was made.
    switch (nDialogId)
    {
    case IDD_LOAD_VALUES:
        return new CLoadValuesDlg(doc, &view, &view);
    case IDD_DEMAND_VALUES:
        return new CDemandValuesDlg(doc, &view, &view);
    case IDD_MAXMIN_DEMAND:
        return new CMaxMinDemandDlg(doc, &view, &view);
    case IDD_MONITOR_PQM:
        return new CMonitorPQMDlg(doc, &view, &view);
    case IDD_PHYSICAL_IO:
        return new CPhysicalIODlg(doc, &view, &view);
    case IDD_PHYSICAL_IO_SMALL:
        return new CPhysicalIOSmallDlg(doc, &view, &view);
    case IDD_LOGICAL_INPUT_STATUS:
        return new CLogicalInputStatus(doc, &view, &view);
    case IDD_LOGICAL_OUTPUT_STATUS:
        return new CLogicalOutputStatus(doc, &view, &view);
    default:
        return nullptr;
    }
}
