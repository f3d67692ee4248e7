// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/control/BreakerConfirmDlg.h"
#include "quorel/control/ClockDlg.h"
#include "quorel/control/ControlIds.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"

std::vector<CDialogRow> ControlDialogRows()
{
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
    };
}
