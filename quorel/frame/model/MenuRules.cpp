/*
 * Decides whether main-menu commands are enabled or checked, from one constant table that pairs a
 * command id with a handler area and a rule. ApplyMenuRule looks the id up and hands the row's
 * rule to ApplyRule, which answers from the document, the view choice and the active group page.
 * Rules without a case there go on to ApplyModeRule, which asks the plug-in's mode object. Nothing
 * is kept between calls, so an update reflects the document as it is at that moment.
 */
#include "MenuRules.h"

#include "resources/quorel/Resource.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayMode.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/MenuControl.h"

namespace
{
using enum EMenuRule;
using enum EMenuArea;

// The plug-ins' forwarded commands of menus 129 and 130 are written by number, here and in the table of the
// operations they call (ModeForwarding.cpp): nothing else in the program names them.
constexpr CMenuRuleRow kRows[] = {
    // Menu 128, File.
    {ID_FILE_NEW_SESSION, Application, Always},
    {ID_FILE_EXPORT_LOAD_PROFILE, File, LoadProfile},
    {ID_FILE_EXPORT_LOAD_PROFILE_ALL, File, LoadProfile},
    {ID_FILE_EXPORT_OSCILLOGRAPHICS, File, OscExport},
    {ID_FILE_EXPORT_PROGRAM_CURVES, File, CurveTransfer},
    {ID_FILE_IMPORT_PROGRAM_CURVES, File, CurveTransfer},
    {ID_FILE_OSC_ANALYSIS_TOOL, File, Always},
    {ID_FILE_TIDELOOK, File, Always},
    {ID_FILE_PLOTMERE, File, Always},
    {ID_FILE_DARVEX, File, Always},
    {ID_APP_EXIT, File, Always},
    // Edit.
    {ID_EDIT_COPY, File, GroupPage},
    {ID_EDIT_PASTE, File, GroupPaste},
    // Monitoring.
    {ID_MONITORING_LOAD, Monitor, Always},
    {ID_MONITORING_DEMAND, Monitor, Always},
    {ID_MONITORING_MAXMIN_DEMAND, Monitor, Always},
    {ID_MONITORING_PQM, Monitor, Always},
    {ID_MONITORING_PHYSICAL_IO, Monitor, Always},
    {ID_MONITORING_LOGICAL_INPUTS, Monitor, Always},
    {ID_MONITORING_LOGICAL_OUTPUTS, Monitor, Always},
    {ID_MONITORING_OSC_ACQUISITION, Monitor, OscAcquisition},
    // Settings, and the settings display choice that has no menu item.
    {ID_SETTINGS_SETTINGS, Settings, Always},
    {ID_SETTINGS_CLOCK, Control, OnLineOnly}, // the clock is a control window
    {ID_VIEW_NORMAL, Settings, NormalViewCheck},
    {ID_VIEW_COMPARE, Settings, CompareViewCheck},
    // Control.
    {ID_CONTROL_BREAKER_TRIP, Control, OnLineOnly},
    {ID_CONTROL_BREAKER_CLOSE, Control, OnLineOnly},
    {ID_CONTROL_FORCE_PHYSICAL_INPUTS, Control, ForceInputs},
    {ID_CONTROL_FORCE_LOGICAL_INPUTS, Control, ForceInputs},
    {ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, Control, ForceInputs},
    {ID_CONTROL_PULSE_OUTPUTS, Control, Always},
    {ID_CONTROL_SET_CLEAR_ULOS, Control, SetClearUlos},
    {ID_CONTROL_RESET_TARGETS, Control, OnLineOnly},
    {ID_CONTROL_SEALED_IN_ALARMS, Control, SealedInAlarms},
    {ID_CONTROL_RESET_MAXMIN_DEMAND, Control, OnLineOnly},
    {ID_CONTROL_OSC_START, Control, OscAcquisition},
    {ID_CONTROL_OSC_STOP, Control, OscAcquisition},
    // History.
    {ID_HISTORY_HISTORY, History, Always},
    // Comm.
    {ID_COMM_OFFLINE, Application, OnLineOnly},
    {ID_COMM_DIRECT, Application, OffLineOnly},
    {ID_COMM_REMOTE, Application, OffLineOnly},
    {ID_COMM_SET_PORT, Application, OffLineOnly},
    {ID_COMM_SET_UNIT_ADDRESS, Application, OnLineOnly},
    {ID_COMM_TERMINAL, Control, OnLineOnly},
    // Help.
    {ID_HELP_FINDER, File, Always},
    {ID_HELP_UNIT_INFORMATION, Control, OnLineOnly},
    {ID_APP_ABOUT, Application, Always},

    // Menu 129 (VYR): File's export and import, Edit, Monitoring, Settings, Control, History and Unit Information
    // go to the plug-in's mode object (model/ModeForwarding.h). A command whose window the plug-in does not have
    // yet waits for it: its operation does nothing.
    {32818, PlugIn, LoadProfile},
    {32819, PlugIn, LoadProfile},
    {32820, PlugIn, OscExport},
    {32821, PlugIn, CurveTransfer},
    {32822, PlugIn, CurveTransfer},
    {32823, File, Always}, // a sibling program, started here
    {32824, File, Always}, // a sibling program, started here
    {32825, File, Always}, // a sibling program, started here
    {32826, PlugIn, ModeCopy},
    {32827, PlugIn, ModePaste},
    {32828, PlugIn, Always},
    {32829, PlugIn, Always},
    {32830, PlugIn, Always},
    {32831, PlugIn, Always},
    {32832, PlugIn, Always}, // Physical I/O status
    {32833, PlugIn, Always}, // Logical Inputs status
    {32834, PlugIn, Always}, // Logical Outputs status
    {32835, PlugIn, Always},
    {32816, PlugIn, Always},
    {32836, PlugIn, ModeConnected},
    {32861, PlugIn, Always},
    {32837, PlugIn, ModeConnected},
    {32838, PlugIn, Never}, // Close: the VYR relay has no close command here
    {32839, PlugIn, ModeForcePhysicalInputs},
    {32840, PlugIn, ModeForceLogicalInputs},
    {32841, PlugIn, ModeForcePhysicalOutputs},
    {32842, PlugIn, Always}, // Pulse Physical
    {32843, PlugIn, ModeSetClearUlos},
    {32844, PlugIn, ModeResetTargetsAlarms},
    {32845, PlugIn, Always}, // Sealed In Alarm
    {32846, PlugIn, ModeResetMaxMinDemand},
    {32847, PlugIn, ModeStartWaveCapture},
    {32848, PlugIn, ModeStopWaveCapture},
    {32849, PlugIn, Always},
    {ID_VYR_COMM_OFFLINE, Application, OnLineOnly},
    {ID_VYR_COMM_DIRECT, Application, OffLineOnly},
    {ID_VYR_COMM_REMOTE, Application, OffLineOnly},
    {ID_VYR_COMM_SET_PORT, Application, OffLineOnly},
    {ID_VYR_COMM_TERMINAL, Control, OnLineOnly},
    {32858, PlugIn, ModeConnected},

    // Menu 130 (LMOX): its own commands go to the plug-in's mode object; it repeats the KZR file and edit items.
    {ID_LMOX_FILE_NEW_SESSION, Application, Always},
    {32863, PlugIn, Always},
    {32864, PlugIn, Always},
    {32865, PlugIn, Always},
    {32866, PlugIn, Always},
    {32867, PlugIn, Always},
    {32880, PlugIn, Always},
    {32868, PlugIn, ModeConnected},
    {32869, PlugIn, ModeConnected},
    {32870, PlugIn, ModeConnected},
    {32875, PlugIn, ModeConnected},
    {32872, PlugIn, ModeConnected},
    {32873, PlugIn, ModeConnected},
    {32874, PlugIn, LmoxAllSealIns},
    {32876, PlugIn, Always},
    {32877, PlugIn, LmoxReclosing},
    {32878, PlugIn, Never}, // Supervisory
    {32879, PlugIn, LmoxGroundTrip},
    {32871, PlugIn, Always},
    {ID_LMOX_COMM_OFFLINE, Application, OnLineOnly},
    {ID_LMOX_COMM_DIRECT, Application, OffLineOnly},
    {41010, PlugIn, ModeConnected},
    {32883, PlugIn, ModeConnected},
};
} // namespace

namespace
{
// The rules that ask the plug-in's mode object.
void ApplyModeRule(CCmdUI& cmdUI, EMenuRule eRule, const CQuorelDoc& doc)
{
    CRelayMode* pMode = doc.GetModeObject();
    // This one test covers the cases below, which use pMode without checking it again. Plug-in
    // rows under shared rules such as Always or LoadProfile are settled in ApplyRule and can be
    // enabled without a mode object.
    if (!pMode)
    {
        cmdUI.Enable(false);
        return;
    }
    switch (eRule)
    {
    case ModeConnected:
        cmdUI.Enable(pMode->IsConnected() != 0);
        break;
    case ModeForcePhysicalInputs:
        cmdUI.Enable(pMode->CanForcePhysicalInputs() != 0);
        break;
    case ModeForceLogicalInputs:
        cmdUI.Enable(pMode->CanForceLogicalInputs() != 0);
        break;
    case ModeForcePhysicalOutputs:
        cmdUI.Enable(pMode->CanForcePhysicalOutputs() != 0);
        break;
    case ModeSetClearUlos:
        cmdUI.Enable(pMode->CanSetClearUlos() != 0);
        break;
    case ModeResetTargetsAlarms:
        cmdUI.Enable(pMode->CanResetTargetsAlarms() != 0);
        break;
    case ModeResetMaxMinDemand:
        cmdUI.Enable(pMode->CanResetMaxMinDemand() != 0);
        break;
    case ModeStartWaveCapture:
        cmdUI.Enable(pMode->CanStartWaveCapture() != 0);
        break;
    case ModeStopWaveCapture:
        cmdUI.Enable(pMode->CanStopWaveCapture() != 0);
        break;
    case ModeCopy:
        cmdUI.Enable(pMode->CanCopy() != 0);
        break;
    case ModePaste:
        cmdUI.Enable(pMode->CanPaste() != 0);
        break;
    // && stops at a missing connection, so the firmware version is asked for only while connected.
    case LmoxAllSealIns:
        cmdUI.Enable(pMode->IsConnected() != 0 && LmoxOffersAllSealIns(pMode->GetFirmwareVersion()));
        break;
    case LmoxGroundTrip:
        cmdUI.Enable(pMode->IsConnected() != 0);
        // The enabled state above is set with or without a menu, the check mark only with one.
        // While not connected the ground trip state is not asked for and the mark is left alone.
        if (pMode->IsConnected() != 0 && cmdUI.m_pMenu)
            cmdUI.SetCheck(pMode->GetGroundTripState() != 0 ? 1 : 0);
        break;
    case LmoxReclosing:
        if (pMode->IsConnected() == 0)
        {
            cmdUI.Enable(false);
            break;
        }
        // Enabled before the menu test, so an update without a menu ends with the command enabled
        // whatever option 11 holds. With a menu, '1' keeps it enabled and sets the mark; '0', '2'
        // or a catalog of 11 characters or fewer, which reads as '\0', grays it.
        cmdUI.Enable(true);
        if (!cmdUI.m_pMenu)
            break;
        // Without the reclosing option the item is grayed in its menu, after the rule enabled it.
        if (CatalogOption(doc, 11) != '1')
            cmdUI.m_pMenu->EnableMenuItem(cmdUI.m_nID, false);
        else
            cmdUI.SetCheck(pMode->GetReclosingState() != 0 ? 1 : 0);
        break;
    // Reached by a rule that has no case in either switch; the item then keeps its state. A new
    // rule needs a case here or in ApplyRule.
    default:
        break;
    }
}
} // namespace

std::span<const CMenuRuleRow> MenuRules()
{
    return kRows;
}

// Walks the whole table, so the ids of all three menus come together: Application's list holds the
// off-line commands of 128, 129 and 130. An area without rows gives an empty list.
std::vector<int> MenuCommandsOf(EMenuArea eArea)
{
    std::vector<int> ids;
    for (const CMenuRuleRow& row : kRows)
        if (row.m_eArea == eArea)
            ids.push_back(row.m_nID);
    return ids;
}

// The search stops at the first match, so an id should have one row: a second would never be found
// here, while MenuCommandsOf would still list it. The pointer leads into the constant table and is
// not the caller's to delete.
const CMenuRuleRow* FindMenuRule(int nID)
{
    for (const CMenuRuleRow& row : kRows)
        if (row.m_nID == nID)
            return &row;
    return nullptr;
}

// The '\0' of a short catalog is neither '0' nor '1', and the rules depend on that: a test against
// '0' passes, a test for '1' fails. A 12-character catalog ends at position 11, so LoadProfile,
// which reads position 12, enables its item on line.
char CatalogOption(const CQuorelDoc& doc, size_t n)
{
    const std::string& catalog = doc.m_model.m_strCatalog;
    return n < catalog.size() ? catalog[n] : '\0';
}

// The result says whether the id has a row, not whether the item is enabled: a disabled item also
// gives true.
bool ApplyMenuRule(CCmdUI& cmdUI, const CMenuState& state)
{
    const CMenuRuleRow* row = FindMenuRule(cmdUI.m_nID);
    if (!row)
        return false;
    // Tested before the rule, so a row marked kWaitsForWindow is disabled even under Always.
    if (row->m_bBuilt)
        ApplyRule(cmdUI, row->m_eRule, state);
    else
        cmdUI.Enable(false);
    return true;
}

void ApplyRule(CCmdUI& cmdUI, EMenuRule eRule, const CMenuState& state)
{
    const bool bOnLine = state.m_doc.m_model.m_bOnLine != 0;
    switch (eRule)
    {
    case Always:
        cmdUI.Enable(true);
        break;
    case OffLineOnly:
        cmdUI.Enable(!bOnLine);
        break;
    case OnLineOnly:
        cmdUI.Enable(bOnLine);
        break;
    // The two view rules set only the check mark, never the enabled state. They test for 1 and 0
    // separately, so another value would leave both items unmarked.
    case NormalViewCheck:
        cmdUI.SetCheck(state.m_bNormalView == 1 ? 1 : 0);
        break;
    case CompareViewCheck:
        cmdUI.SetCheck(state.m_bNormalView == 0 ? 1 : 0);
        break;
    case LoadProfile:
        cmdUI.Enable(bOnLine && CatalogOption(state.m_doc, 12) != '0');
        break;
    // Export asks for less than acquisition: on line with '2' at position 10, this rule enables
    // its item while OscAcquisition disables its own.
    case OscExport:
        cmdUI.Enable(bOnLine && CatalogOption(state.m_doc, 10) != '0');
        break;
    case CurveTransfer:
    {
        // Two values rule the transfer out. On line, '1' enables it and so does the '\0' of a
        // short catalog, whereas LmoxReclosing accepts only '1' at this position.
        const char c = CatalogOption(state.m_doc, 11);
        cmdUI.Enable(bOnLine && c != '0' && c != '2');
        break;
    }
    case OscAcquisition:
        cmdUI.Enable(bOnLine && CatalogOption(state.m_doc, 10) == '1');
        break;
    case ForceInputs:
        cmdUI.Enable(OffersForceInputs(state.m_doc.m_model.m_nRelayType, state.m_doc.m_model.m_fFirmware));
        break;
    case SetClearUlos:
        cmdUI.Enable(OffersSetClearUlos(state.m_doc.m_model.m_nRelayType, state.m_doc.m_model.m_fFirmware));
        break;
    case SealedInAlarms:
        cmdUI.Enable(OffersSealedInAlarms(state.m_doc.m_model.m_nRelayType, state.m_doc.m_model.m_fFirmware));
        break;
    case GroupPage:
        cmdUI.Enable(state.m_nActiveGroupPage >= 0);
        break;
    // OpenSettingsSheet clears the copied flag, so a newly opened sheet on a group page offers
    // Copy but not Paste until a group is copied. A rebuild after a resize keeps the flag.
    case GroupPaste:
        cmdUI.Enable(state.m_nActiveGroupPage >= 0 && state.m_doc.m_bGroupCopied != 0);
        break;
    case Never:
        cmdUI.Enable(false);
        break;
    // Without a mode object ApplyModeRule disables the item, even for a rule it has no case for.
    default:
        ApplyModeRule(cmdUI, eRule, state.m_doc);
        break;
    }
}

// CQuorelView::OpenMonitor tells windows apart by this number, so a new command needs a number of
// its own unless it is to share a window. The relay type matters only to Physical I/O.
int MonitorDialogFor(int nID, int nRelayType)
{
    switch (nID)
    {
    case ID_MONITORING_LOAD:
        return 249;
    case ID_MONITORING_DEMAND:
        return 250;
    case ID_MONITORING_MAXMIN_DEMAND:
        return 251;
    case ID_MONITORING_PHYSICAL_IO:
        return IsKzr4300XFamily(nRelayType) ? 288 : 252;
    case ID_MONITORING_LOGICAL_INPUTS:
        return 257;
    case ID_MONITORING_LOGICAL_OUTPUTS:
        return 264;
    case ID_MONITORING_OSC_ACQUISITION:
        return 267;
    case ID_MONITORING_PQM:
        return 304;
    // Plug-in status commands such as 32832 also end here, because they go to the mode object and
    // not to a monitor window of the view.
    default:
        return 0;
    }
}
