// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/monitor/DemandValuesDlg.h"
#include "quorel/monitor/LoadValuesDlg.h"
#include "quorel/monitor/LogicalInputStatus.h"
#include "quorel/monitor/LogicalOutputStatus.h"
#include "quorel/monitor/MaxMinDemandDlg.h"
#include "quorel/monitor/MonitorPQMDlg.h"
#include "quorel/monitor/PhysicalIODlg.h"
#include "quorel/monitor/PhysicalIOSmallDlg.h"
#include "quorel/monitor/model/MonitorIds.h"

// Returns a fresh table with one row for each window of this area. A factory needs a document as
// its argument, so no dialog can be built while the table is made; the caller supplies the
// document later and owns the dialog it gets back. A new monitor window needs its own row here.
std::vector<CDialogRow> MonitorDialogRows()
{
    // The metering windows come first, then the status windows. Physical I/O has two rows because
    // the six-input layout is a separate class with its own dialog ID. The label is free text for
    // the row; the ID and the class must belong together, since the factory does not take the ID.
    return {
        // The metering monitor windows stay open on Enter and Esc.
        {IDD_LOAD_VALUES, "Load Values", true, false,
         Factory<CLoadValuesDlg>([](CQuorelDoc& doc) { return std::make_unique<CLoadValuesDlg>(doc); })},
        {IDD_DEMAND_VALUES, "Demand Values", true, false,
         Factory<CDemandValuesDlg>([](CQuorelDoc& doc) { return std::make_unique<CDemandValuesDlg>(doc); })},
        {IDD_MAXMIN_DEMAND, "Max/Min Demand Values", true, false,
         Factory<CMaxMinDemandDlg>([](CQuorelDoc& doc) { return std::make_unique<CMaxMinDemandDlg>(doc); })},
        {IDD_MONITOR_PQM, "Monitoring PQM", true, false,
         Factory<CMonitorPQMDlg>([](CQuorelDoc& doc) { return std::make_unique<CMonitorPQMDlg>(doc); })},
        // The status windows stay open on Enter and Esc as well.
        {IDD_PHYSICAL_IO, "Physical I/O", true, false,
         Factory<CPhysicalIODlg>([](CQuorelDoc& doc) { return std::make_unique<CPhysicalIODlg>(doc); })},
        {IDD_PHYSICAL_IO_SMALL, "Physical I/O (six inputs)", true, false,
         Factory<CPhysicalIOSmallDlg>([](CQuorelDoc& doc) { return std::make_unique<CPhysicalIOSmallDlg>(doc); })},
        {IDD_LOGICAL_INPUT_STATUS, "Logical Input Status", true, false,
         Factory<CLogicalInputStatus>([](CQuorelDoc& doc) { return std::make_unique<CLogicalInputStatus>(doc); })},
        {IDD_LOGICAL_OUTPUT_STATUS, "Logical Output Status", true, false,
         Factory<CLogicalOutputStatus>([](CQuorelDoc& doc) { return std::make_unique<CLogicalOutputStatus>(doc); })},
    };
}
