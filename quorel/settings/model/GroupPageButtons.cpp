/*
 * Decides which buttons a settings-group page offers, where they stand and which dialog each one
 * opens. Constant tables indexed by EGroupButton hold the fixed facts, and GroupButtonStates
 * combines them with the relay's type, catalog and firmware and the caller's test for connected
 * dialogs. No function keeps state, so they may be called in any order.
 */
#include "GroupPageButtons.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr std::array<CGroupButtonRow, kGroupButtonCount> kButtonRows = {{
    {kButtonOvercurrent, "&Overcurrent", {1144, 2060, 2067}, 150, 42},
    {kButtonVoltage, "&Voltage", {1145, 2061, 2068}, 150, 64},
    {kButtonRecloser, "&Recloser", {1146, 2062, 2069}, 150, 87},
    {kButtonDirectional, "&Directional", {1147, 2063, 2070}, 276, 42},
    {kButtonFrequency, "&Frequency", {1148, 2064, 2071}, 276, 64},
    {kButtonSyncCheck, "&Synchronism Check", {1149, 2065, 2072}, 276, 87},
    {kButtonDistance, "Distance", {3641, 3695, 3696}, 213, 115},
}};

// Evaluated at compile time, so a row moved out of place stops the build instead of giving a
// button another one's text and ids.
constexpr bool ButtonRowsInOrder()
{
    for (size_t n = 0; n < kButtonRows.size(); ++n)
        if (kButtonRows[n].m_nButton != static_cast<EGroupButton>(n))
            return false;
    return true;
}
static_assert(ButtonRowsInOrder(), "one row a button, in EGroupButton order");

// The dialog of each button (Voltage: the relay type chooses).
constexpr EElementDialog kDialogs[] = {kDlgOvercurrent, kDlgVoltage,   kDlgRecloser, kDlgDirectional,
                                       kDlgFrequency,   kDlgSyncCheck, kDlgDistance};
// Only the count is checked here. The order must be kept by hand, because DialogOfButton uses the
// button as index.
static_assert(std::size(kDialogs) == kGroupButtonCount, "one dialog a button");

// The catalog character that names the synchronism-check option.
constexpr size_t kPosSyncCheckOption = 3;
constexpr char kSyncCheckOption = 'C';

// The stacked column: 3.2 button widths across, 4.5, 6.5 and 8.5 heights down.
constexpr float kStackX = 3.2f;
constexpr float kStackY[] = {4.5f, 6.5f, 8.5f};
constexpr EGroupButton kStacked[] = {kButtonOvercurrent, kButtonVoltage, kButtonRecloser};
} // namespace

const std::array<CGroupButtonRow, kGroupButtonCount>& GroupButtonRows()
{
    return kButtonRows;
}

EGroupButton GroupButtonOfId(int nGroup, int nID)
{
    if (nGroup < 0 || nGroup >= kGroupPages)
        return kGroupButtonCount;
    // An id counts only on its own page: 2061 is Voltage for group 1, but gives kGroupButtonCount
    // for group 0.
    for (const CGroupButtonRow& row : kButtonRows)
        if (row.m_anID[static_cast<size_t>(nGroup)] == nID)
            return row.m_nButton;
    return kGroupButtonCount;
}

EElementDialog DialogOfButton(EGroupButton nButton, int nRelayType)
{
    if (nButton == kButtonVoltage && IsStackedLayout(nRelayType))
        return kDlgVoltageAlt;
    // The button must be a real one; check a result of GroupButtonOfId for kGroupButtonCount
    // before passing it here.
    return kDialogs[nButton];
}

bool IsStackedLayout(int nRelayType)
{
    return IsKzr4300XFamily(nRelayType);
}

std::array<CGroupButtonState, kGroupButtonCount> GroupButtonStates(const CGroupPageRelay& relay,
                                                                   const std::function<bool(EElementDialog)>& connected)
{
    std::array<CGroupButtonState, kGroupButtonCount> states{};
    const bool bSyncOption =
        relay.m_strCatalog.size() > kPosSyncCheckOption && relay.m_strCatalog[kPosSyncCheckOption] == kSyncCheckOption;
    states[kButtonSyncCheck].m_bEnabled = bSyncOption && SettingsHaveSyncCheck(relay.m_fFirmware);
    states[kButtonDistance].m_bEnabled =
        SupportsDistanceElement(relay.m_nRelayType, relay.m_fFirmware, relay.m_bSpecialFirmware);
    if (IsStackedLayout(relay.m_nRelayType))
    {
        // Hide everything first, then bring back the stacked three; the hidden buttons keep stack
        // row -1.
        for (CGroupButtonState& state : states)
            state.m_bVisible = false;
        for (size_t n = 0; n < std::size(kStacked); ++n)
        {
            states[kStacked[n]].m_bVisible = true;
            states[kStacked[n]].m_nStackRow = static_cast<int>(n);
        }
    }
    for (int n = 0; n < kGroupButtonCount; ++n)
    {
        const auto nButton = static_cast<EGroupButton>(n);
        // An empty function would throw when called, so it counts as nothing connected. This step
        // only ever disables, so it cannot undo the relay rules above.
        if (!connected || !connected(DialogOfButton(nButton, relay.m_nRelayType)))
            states[static_cast<size_t>(n)].m_bEnabled = false;
    }
    return states;
}

CButtonPlace StackedButtonPlace(int nStackRow, int w, int h)
{
    // Rows outside the column are clamped: -1 gives row 0 and 7 gives row 2.
    const size_t nRow = nStackRow < 0 ? 0 : std::min<size_t>(static_cast<size_t>(nStackRow), std::size(kStackY) - 1);
    // For a button of 108 x 21 pixels, row 1 lies at 345 (from 345.6) and 136 (from 136.5).
    return {static_cast<int>(kStackX * static_cast<float>(w)), static_cast<int>(kStackY[nRow] * static_cast<float>(h))};
}
