// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "platform/ui/LocalePictures.h"
#include "tests/support/FakeVyrClockRelay.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/control/model/VyrControlIds.h"

namespace
{
// The VYR clock over a relay clock of the test's, with the mode object's password memory.
struct CVyrClockState
{
    vyr::CVyrPasswordMemory m_memory;
    CFakeVyrClockRelay m_relay;
};
} // namespace

std::vector<CDialogRow> VyrControlDialogRows()
{
    return {
        {vyr::IDD_VYR_CLOCK, "VYR Clock", true, true,
         PluginFactory<vyr::CVyrClockDlg, CVyrClockState>(
             [](CVyrClockState& state)
             { return std::make_unique<vyr::CVyrClockDlg>(state.m_memory, state.m_relay, CClockPictures{}); }),
         kPluginModule},
    };
}
