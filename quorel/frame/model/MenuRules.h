#pragma once

#include <span>
#include <vector>

class CCmdUI;
class CQuorelDoc;

// The enable and check rules of the main menus (128 KZR, 129 VYR, 130 LMOX): one row per command id, naming the
// rule that decides its item's state before its menu opens or its key runs. The command handlers of the areas
// evaluate these rows in their update entries; a window that becomes part of the program replaces its command's
// rule here.
enum class EMenuRule
{
    Always,           // enabled: a command of the application or the framework that needs no condition
    OffLineOnly,      // enabled while the document is off line (the connection commands)
    OnLineOnly,       // enabled while the document is on line
    NormalViewCheck,  // check mark while the settings are shown normally
    CompareViewCheck, // check mark while the settings are compared
    LoadProfile,      // on line, and catalog option character 12 is not '0'
    OscExport,        // on line, and catalog option character 10 is not '0'
    CurveTransfer,    // on line, and catalog option character 11 is neither '0' nor '2'
    OscAcquisition,   // on line, and catalog option character 10 is '1'
    ForceInputs,      // OffersForceInputs (relay type and firmware; the on-line flag is not read)
    SetClearUlos,     // OffersSetClearUlos
    SealedInAlarms,   // OffersSealedInAlarms
    GroupPage,        // a settings sheet is open with a group page active (Copy)
    GroupPaste,       // as GroupPage, and a group has been copied (Paste)
    Never,            // disabled: a command without an action
    // The plug-in menus' rules ask the document's mode object; without one the item is disabled.
    ModeConnected,            // IsConnected
    ModeForcePhysicalInputs,  // CanForcePhysicalInputs
    ModeForceLogicalInputs,   // CanForceLogicalInputs
    ModeForcePhysicalOutputs, // CanForcePhysicalOutputs
    ModeSetClearUlos,         // CanSetClearUlos
    ModeResetTargetsAlarms,   // CanResetTargetsAlarms
    ModeResetMaxMinDemand,    // CanResetMaxMinDemand
    ModeStartWaveCapture,     // CanStartWaveCapture
    ModeStopWaveCapture,      // CanStopWaveCapture
    ModeCopy,                 // CanCopy
    ModePaste,                // CanPaste
    LmoxAllSealIns,           // IsConnected, and the firmware has the All Seal-Ins reset (LmoxOffersAllSealIns)
    LmoxGroundTrip,           // IsConnected; a menu item's check mark follows GetGroundTripState
    LmoxReclosing,            // IsConnected; a menu item is grayed in its menu unless catalog option character 11
                              // is '1', when its check mark follows GetReclosingState
};

// The command handler that binds a row's command: the application object, or the handler of a window area.
enum class EMenuArea
{
    Application, // the connection commands, New Session, About (CQuorelApp)
    File,        // File, Edit and Help (CFileCommands)
    Settings,    // CSettingsCommands
    Monitor,     // CMonitorCommands
    Control,     // Control and the relay's Comm items (CControlCommands)
    History,     // CHistoryCommands
    PlugIn,      // the plug-in menus' commands forwarded to the mode object (CPlugInCommands)
};

// Whether a row's command has its action in the program yet: a command that waits for its window keeps its rule
// but stays disabled.
inline constexpr bool kWaitsForWindow = false;

struct CMenuRuleRow
{
    int m_nID;
    EMenuArea m_eArea;
    EMenuRule m_eRule;
    bool m_bBuilt = true;
};

// What the rules read: the document, the settings display choice (1 normal, 0 compare) and the group whose page is
// active in the open settings sheet (0 primary, 1 alternate 1, 2 alternate 2; -1 without a sheet or with another
// page active).
struct CMenuState
{
    const CQuorelDoc& m_doc;
    int m_bNormalView = 1;
    int m_nActiveGroupPage = -1;
};

// The character at zero-based position n of the document's catalog text, '\0' past its end.
char CatalogOption(const CQuorelDoc& doc, size_t n);

// Every row, in menu order (128, then the ids of 129 and 130 that 128 lacks).
std::span<const CMenuRuleRow> MenuRules();
// The command ids of an area's rows, in table order.
std::vector<int> MenuCommandsOf(EMenuArea eArea);
// The row of command nID, or null.
const CMenuRuleRow* FindMenuRule(int nID);
// Gives cmdUI the state rule gives it.
void ApplyRule(CCmdUI& cmdUI, EMenuRule eRule, const CMenuState& state);
// Gives the item of cmdUI the state its command's rule gives (disabled while the command waits for its window);
// false (the item untouched) without a row.
bool ApplyMenuRule(CCmdUI& cmdUI, const CMenuState& state);

// The dialog id of the monitor window command nID opens (one window per dialog id): Physical I/O opens the small
// form (288) on relay types 6 to 8 and the full one (252) on the others; 0 when nID opens no monitor.
int MonitorDialogFor(int nID, int nRelayType);
