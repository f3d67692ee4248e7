#include "MenuRules.h"

#include "resources/quorel/Resource.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"

namespace
{
using enum EMenuRule;
using enum EMenuArea;

// The plug-ins' forwarded commands of menus 129 and 130 are written by number: nothing else in the program names
// them.
constexpr CMenuRuleRow kRows[] = {
    // Menu 128, File.
    {ID_FILE_NEW_SESSION, Application, Always},
    {ID_FILE_EXPORT_LOAD_PROFILE, File, LoadProfile, kWaitsForWindow},
    {ID_FILE_EXPORT_LOAD_PROFILE_ALL, File, LoadProfile, kWaitsForWindow},
    {ID_FILE_EXPORT_OSCILLOGRAPHICS, File, OscExport, kWaitsForWindow},
    {ID_FILE_EXPORT_PROGRAM_CURVES, File, CurveTransfer, kWaitsForWindow},
    {ID_FILE_IMPORT_PROGRAM_CURVES, File, CurveTransfer, kWaitsForWindow},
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
    {ID_MONITORING_PHYSICAL_IO, Monitor, Always, kWaitsForWindow},
    {ID_MONITORING_LOGICAL_INPUTS, Monitor, Always, kWaitsForWindow},
    {ID_MONITORING_LOGICAL_OUTPUTS, Monitor, Always, kWaitsForWindow},
    {ID_MONITORING_OSC_ACQUISITION, Monitor, OscAcquisition, kWaitsForWindow},
    // Settings, and the settings display choice that has no menu item.
    {ID_SETTINGS_SETTINGS, Settings, Always},
    {ID_SETTINGS_CLOCK, Settings, OnLineOnly, kWaitsForWindow},
    {ID_VIEW_NORMAL, Settings, NormalViewCheck},
    {ID_VIEW_COMPARE, Settings, CompareViewCheck},
    // Control.
    {ID_CONTROL_BREAKER_TRIP, Control, OnLineOnly},
    {ID_CONTROL_BREAKER_CLOSE, Control, OnLineOnly},
    {ID_CONTROL_FORCE_PHYSICAL_INPUTS, Control, ForceInputs, kWaitsForWindow},
    {ID_CONTROL_FORCE_LOGICAL_INPUTS, Control, ForceInputs, kWaitsForWindow},
    {ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, Control, ForceInputs, kWaitsForWindow},
    {ID_CONTROL_PULSE_OUTPUTS, Control, Always, kWaitsForWindow},
    {ID_CONTROL_SET_CLEAR_ULOS, Control, SetClearUlos, kWaitsForWindow},
    {ID_CONTROL_RESET_TARGETS, Control, OnLineOnly},
    {ID_CONTROL_SEALED_IN_ALARMS, Control, SealedInAlarms, kWaitsForWindow},
    {ID_CONTROL_RESET_MAXMIN_DEMAND, Control, OnLineOnly},
    {ID_CONTROL_OSC_START, Control, OscAcquisition},
    {ID_CONTROL_OSC_STOP, Control, OscAcquisition},
    // History.
    {ID_HISTORY_HISTORY, History, Always, kWaitsForWindow},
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

    // Menu 129 (VYR): File's export and import, the sibling programs, Edit, Monitoring, Settings, Control and
    // History go to the plug-in's mode object.
    {32818, File, NotYetForwarded},
    {32819, File, NotYetForwarded},
    {32820, File, NotYetForwarded},
    {32821, File, NotYetForwarded},
    {32822, File, NotYetForwarded},
    {32823, File, Always}, // a sibling program, started here
    {32824, File, Always}, // a sibling program, started here
    {32825, File, Always}, // a sibling program, started here
    {32826, File, NotYetForwarded},
    {32827, File, NotYetForwarded},
    {32828, Monitor, NotYetForwarded},
    {32829, Monitor, NotYetForwarded},
    {32830, Monitor, NotYetForwarded},
    {32831, Monitor, NotYetForwarded},
    {32832, Monitor, NotYetForwarded},
    {32833, Monitor, NotYetForwarded},
    {32834, Monitor, NotYetForwarded},
    {32835, Monitor, NotYetForwarded},
    {32816, Settings, NotYetForwarded},
    {32836, Settings, NotYetForwarded},
    {32861, Settings, NotYetForwarded},
    {32837, Control, NotYetForwarded},
    {32838, Control, NotYetForwarded},
    {32839, Control, NotYetForwarded},
    {32840, Control, NotYetForwarded},
    {32841, Control, NotYetForwarded},
    {32842, Control, NotYetForwarded},
    {32843, Control, NotYetForwarded},
    {32844, Control, NotYetForwarded},
    {32845, Control, NotYetForwarded},
    {32846, Control, NotYetForwarded},
    {32847, Control, NotYetForwarded},
    {32848, Control, NotYetForwarded},
    {32849, History, NotYetForwarded},
    {ID_VYR_COMM_OFFLINE, Application, OnLineOnly},
    {ID_VYR_COMM_DIRECT, Application, OffLineOnly},
    {ID_VYR_COMM_REMOTE, Application, OffLineOnly},
    {ID_VYR_COMM_SET_PORT, Application, OffLineOnly},
    {ID_VYR_COMM_TERMINAL, Control, OnLineOnly},
    {32858, File, NotYetForwarded},

    // Menu 130 (LMOX): its own commands go to the plug-in's mode object; it repeats the KZR file and edit items.
    {ID_LMOX_FILE_NEW_SESSION, Application, Always},
    {32863, Monitor, NotYetForwarded},
    {32864, Monitor, NotYetForwarded},
    {32865, Monitor, NotYetForwarded},
    {32866, Monitor, NotYetForwarded},
    {32867, Monitor, NotYetForwarded},
    {32880, Settings, NotYetForwarded},
    {32868, Settings, NotYetForwarded},
    {32869, Control, NotYetForwarded},
    {32870, Control, NotYetForwarded},
    {32875, Control, NotYetForwarded},
    {32872, Control, NotYetForwarded},
    {32873, Control, NotYetForwarded},
    {32874, Control, NotYetForwarded},
    {32876, Control, NotYetForwarded},
    {32877, Control, NotYetForwarded},
    {32878, Control, NotYetForwarded},
    {32879, Control, NotYetForwarded},
    {32871, History, NotYetForwarded},
    {ID_LMOX_COMM_OFFLINE, Application, OnLineOnly},
    {ID_LMOX_COMM_DIRECT, Application, OffLineOnly},
    {41010, Control, NotYetForwarded},
    {32883, File, NotYetForwarded},
};
} // namespace

std::span<const CMenuRuleRow> MenuRules()
{
    return kRows;
}

std::vector<int> MenuCommandsOf(EMenuArea eArea)
{
    std::vector<int> ids;
    for (const CMenuRuleRow& row : kRows)
        if (row.m_eArea == eArea)
            ids.push_back(row.m_nID);
    return ids;
}

const CMenuRuleRow* FindMenuRule(int nID)
{
    for (const CMenuRuleRow& row : kRows)
        if (row.m_nID == nID)
            return &row;
    return nullptr;
}

char CatalogOption(const CQuorelDoc& doc, size_t n)
{
    const std::string& catalog = doc.m_model.m_strCatalog;
    return n < catalog.size() ? catalog[n] : '\0';
}

bool ApplyMenuRule(CCmdUI& cmdUI, const CMenuState& state)
{
    const CMenuRuleRow* row = FindMenuRule(cmdUI.m_nID);
    if (!row)
        return false;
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
    case NotYetForwarded:
        cmdUI.Enable(false);
        break;
    case NormalViewCheck:
        cmdUI.SetCheck(state.m_bNormalView == 1 ? 1 : 0);
        break;
    case CompareViewCheck:
        cmdUI.SetCheck(state.m_bNormalView == 0 ? 1 : 0);
        break;
    case LoadProfile:
        cmdUI.Enable(bOnLine && CatalogOption(state.m_doc, 12) != '0');
        break;
    case OscExport:
        cmdUI.Enable(bOnLine && CatalogOption(state.m_doc, 10) != '0');
        break;
    case CurveTransfer:
    {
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
    case GroupPaste:
        cmdUI.Enable(state.m_nActiveGroupPage >= 0 && state.m_doc.m_bGroupCopied != 0);
        break;
    }
}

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
        return nRelayType >= kKzr4300X && nRelayType <= kKzr4300XSEV ? 288 : 252;
    case ID_MONITORING_LOGICAL_INPUTS:
        return 257;
    case ID_MONITORING_LOGICAL_OUTPUTS:
        return 264;
    case ID_MONITORING_OSC_ACQUISITION:
        return 267;
    case ID_MONITORING_PQM:
        return 304;
    default:
        return 0;
    }
}
