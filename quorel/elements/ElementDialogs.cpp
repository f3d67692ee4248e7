#include "ElementDialogs.h"

#include "FrequencyDlg.h"
#include "OvercurrentDlg.h"
#include "SyncCheckDlg.h"
#include "VoltageAltDlg.h"
#include "VoltageDlg.h"

#include "quorel/settings/ElementDialogs.h"

#include <iterator>
#include <utility>

namespace
{
template <class TDialog> std::unique_ptr<CDialog> Make(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
{
    return std::make_unique<TDialog>(doc, group, pParentWnd);
}

// The dialog each group-page button opens. Directional (158), Recloser (162, which opens the reclose shots
// itself) and Distance (286) are not built yet: their rows hold no maker, so their buttons stay disabled. Each
// becomes its maker, Make<CDirectionalDlg> and so on, with its header included above.
constexpr std::pair<EElementDialog, CElementDialogMaker> kMakers[] = {
    {kDlgOvercurrent, Make<COvercurrentDlg>},
    {kDlgVoltage, Make<CVoltageDlg>},
    {kDlgVoltageAlt, Make<CVoltageAltDlg>},
    {kDlgRecloser, nullptr},    // not built yet
    {kDlgDirectional, nullptr}, // not built yet
    {kDlgFrequency, Make<CFrequencyDlg>},
    {kDlgSyncCheck, Make<CSyncCheckDlg>},
    {kDlgDistance, nullptr}, // not built yet
};
static_assert(std::size(kMakers) == kElementDialogCount, "one row an element dialog");
} // namespace

void ConnectElementDialogs()
{
    for (const auto& [nDialog, maker] : kMakers)
        SetElementDialogMaker(nDialog, maker);
}
