/*
 * Registers functions that create the element and power-quality dialogs, so that the settings
 * pages can open them without knowing their classes. Two templates give dialogs of different
 * classes a common signature, two tables pair the results with a dialog number or a unit bit, and
 * ConnectElementDialogs hands both tables over. It must run before a page looks up a maker.
 */
#include "ElementDialogs.h"

#include "DirectionalDlg.h"
#include "DistanceDlg.h"
#include "FrequencyDlg.h"
#include "OvercurrentDlg.h"
#include "PQMCurrentTDDDlg.h"
#include "PQMInterruptionDlg.h"
#include "PQMOverVoltageDlg.h"
#include "PQMSagDlg.h"
#include "PQMSwellDlg.h"
#include "PQMUnderVoltageDlg.h"
#include "PQMVoltageTHDDlg.h"
#include "RecloserDlg.h"
#include "SyncCheckDlg.h"
#include "VoltageAltDlg.h"
#include "VoltageDlg.h"

#include "quorel/settings/ElementDialogs.h"

#include "platform/ui/UiCodes.h"
#include "quorel/settings/PqmUnitDialogs.h"

#include <iterator>
#include <utility>

namespace
{
// TDialog must derive from CDialog and have a constructor taking these three arguments; the caller
// owns the result.
template <class TDialog> std::unique_ptr<CDialog> Make(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
{
    return std::make_unique<TDialog>(doc, group, pParentWnd);
}

// The dialog each group-page button opens (the Recloser opens the reclose shots itself). A row without a maker
// leaves its button disabled.
constexpr std::pair<EElementDialog, CElementDialogMaker> kMakers[] = {
    {kDlgOvercurrent, Make<COvercurrentDlg>}, {kDlgVoltage, Make<CVoltageDlg>},
    {kDlgVoltageAlt, Make<CVoltageAltDlg>},   {kDlgRecloser, Make<CRecloserDlg>},
    {kDlgDirectional, Make<CDirectionalDlg>}, {kDlgFrequency, Make<CFrequencyDlg>},
    {kDlgSyncCheck, Make<CSyncCheckDlg>},     {kDlgDistance, Make<CDistanceDlg>},
};
// Checks the number of rows only, so make sure each dialog number appears once.
static_assert(std::size(kMakers) == kElementDialogCount, "one row an element dialog");

// Unit dialogs take no settings group, hence the second template.
template <class TDialog> std::unique_ptr<CDialog> MakeUnit(CQuorelDoc& doc, QWidget* pParentWnd)
{
    return std::make_unique<TDialog>(doc, pParentWnd);
}

// The power-quality unit dialogs by the unit's bit of the units-enabled mask.
constexpr CPqmUnitDialogMaker kUnitMakers[] = {
    MakeUnit<CPQMSagDlg>,          MakeUnit<CPQMSwellDlg>,       MakeUnit<CPQMInterruptionDlg>,
    MakeUnit<CPQMUnderVoltageDlg>, MakeUnit<CPQMOverVoltageDlg>, MakeUnit<CPQMCurrentTDDDlg>,
    MakeUnit<CPQMVoltageTHDDlg>,
};
} // namespace

void ConnectElementDialogs()
{
    for (const auto& [nDialog, maker] : kMakers)
        SetElementDialogMaker(nDialog, maker);
    // The position in the table is the bit number: the sag dialog is bit 0. Inserting or
    // reordering entries moves the later dialogs to other units.
    for (int nBit = 0; nBit < static_cast<int>(std::size(kUnitMakers)); ++nBit)
        SetPqmUnitDialogMaker(nBit, kUnitMakers[nBit]);
}
