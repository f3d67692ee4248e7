// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/control/BreakerConfirmDlg.h"
#include "quorel/control/ClockDlg.h"
#include "quorel/control/ForceLogicalInputDlg.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "quorel/control/SealedInAlarmsDlg.h"
#include "quorel/control/SetClrULO.h"
#include "quorel/control/model/ControlIds.h"

// A row joins a dialog's resource ID and caption to a factory that builds the window from a
// document. The lambdas return a unique_ptr, so whoever calls the factory owns the dialog. The
// breaker confirmation needs no document, but its lambda still takes one so that it has the same
// signature as the others.
std::vector<CDialogRow> ControlDialogRows()
{
    // The clock gets value-initialised pictures, not a chosen date or time format.
    // CForcePhysicalInputsDlg serves outputs as well once m_bOutputMode is set before it runs;
    // this row leaves the mode as constructed, which goes with the "Inputs" caption.
    return {
        {IDD_CLOCK, "Clock", true, true,
         Factory<CClockDlg>([](CQuorelDoc& doc) { return std::make_unique<CClockDlg>(doc, CClockPictures{}); })},
        {IDD_BREAKER_CONFIRM, "Breaker confirmation", true, true,
         Factory<CBreakerConfirmDlg>([](CQuorelDoc&) { return std::make_unique<CBreakerConfirmDlg>(); })},
        {IDD_FORCE_PHYSICAL, "Force Physical Inputs", true, true,
         Factory<CForcePhysicalInputsDlg>([](CQuorelDoc& doc)
                                          { return std::make_unique<CForcePhysicalInputsDlg>(doc); })},
        {IDD_PULSE_OUTPUTS, "Pulse Physical Outputs", true, true,
         Factory<CPulseOutputsDlg>([](CQuorelDoc& doc) { return std::make_unique<CPulseOutputsDlg>(doc); })},
        {IDD_FORCE_LOGICAL_INPUT, "Force Logical Input", true, true,
         Factory<CForceLogicalInputDlg>([](CQuorelDoc& doc) { return std::make_unique<CForceLogicalInputDlg>(doc); })},
        {IDD_SET_CLEAR_ULOS, "Set/Clear ULO's", true, true,
         Factory<SetClrULO>([](CQuorelDoc& doc) { return std::make_unique<SetClrULO>(doc); })},
        {IDD_SEALED_IN_ALARMS, "Sealed In Alarms", true, true,
         Factory<CSealedInAlarmsDlg>([](CQuorelDoc& doc) { return std::make_unique<CSealedInAlarmsDlg>(doc); })},
    };
}
