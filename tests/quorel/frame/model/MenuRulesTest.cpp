#include "quorel/frame/model/MenuRules.h"
#include "quorel/frame/model/OleItems.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"
#include "tests/quorel/shell/FakeRelayMode.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{
void CollectCommands(const CMenuItem& menu, std::vector<int>& ids)
{
    for (const CMenuItem& item : menu.m_items)
    {
        if (item.IsPopup())
            CollectCommands(item, ids);
        else if (item.m_eKind == CMenuItem::kCommand)
            ids.push_back(item.m_nID);
    }
}

std::vector<int> CommandsOf(int nMenu)
{
    std::vector<int> ids;
    if (const CMenuItem* menu = LoadMenu(nMenu))
        CollectCommands(*menu, ids);
    return ids;
}

TEST(MenuRules, EveryCommandOfTheThreeMainMenusHasOneRow)
{
    QuorelResources();
    for (int nMenu : {IDR_MAINFRAME, IDR_VYRMENU, IDR_LMOXMENU})
    {
        const std::vector<int> ids = CommandsOf(nMenu);
        ASSERT_FALSE(ids.empty()) << nMenu;
        for (int nID : ids)
            EXPECT_NE(FindMenuRule(nID), nullptr) << "menu " << nMenu << " command " << nID;
    }
    std::set<int> seen;
    for (const CMenuRuleRow& row : MenuRules())
        EXPECT_TRUE(seen.insert(row.m_nID).second) << "a second row for " << row.m_nID;
    EXPECT_EQ(FindMenuRule(ID_APP_EXIT)->m_eRule, EMenuRule::Always);
    EXPECT_EQ(FindMenuRule(4711), nullptr);
}

TEST(MenuRules, LmoxExportListsTheKzrExportsWithoutLoadProfileAll)
{
    // Mended: menu 130's Export pop-up carried Load Profile All (32815), which the LMOX menu does not offer.
    QuorelResources();
    const CMenuItem& lmox = *LoadMenu(IDR_LMOXMENU);
    const CMenuItem& file = lmox.m_items[static_cast<size_t>(FindSubMenu(lmox, "&File"))];
    const CMenuItem& exports = file.m_items[static_cast<size_t>(FindSubMenu(file, "&Export"))];
    std::vector<int> ids;
    CollectCommands(exports, ids);
    EXPECT_EQ(ids, (std::vector<int>{32771, 32772, 32773}));
    EXPECT_NE(FindMenuCommand(*LoadMenu(IDR_MAINFRAME), 32815), nullptr) << "the KZR menu keeps it";
}

TEST(MenuRules, RulesReadTheDocumentAndTheSettingsDisplayChoice)
{
    struct CRow
    {
        int m_nID;
        bool m_bOnLine;
        int m_bNormalView;
        bool m_bEnabled;
        int m_nCheck; // -1: the rule sets no check mark
    };
    const CRow rows[] = {
        {ID_COMM_DIRECT, false, 1, true, -1},
        {ID_COMM_DIRECT, true, 1, false, -1},
        {ID_LMOX_COMM_DIRECT, true, 1, false, -1},
        {ID_VYR_COMM_SET_PORT, false, 1, true, -1},
        {ID_COMM_OFFLINE, false, 1, false, -1},
        {ID_COMM_OFFLINE, true, 1, true, -1},
        {ID_COMM_SET_UNIT_ADDRESS, true, 1, true, -1},
        {ID_LMOX_COMM_OFFLINE, false, 1, false, -1},
        {ID_SETTINGS_SETTINGS, true, 1, true, -1}, // its sheet is hosted by the view: always offered
        {ID_CONTROL_BREAKER_TRIP, true, 1, true, -1},
        {ID_VYR_COMM_TERMINAL, true, 1, true, -1},
        {ID_HISTORY_HISTORY, true, 1, true, -1}, // the History window opens on line and off line
        {32837, true, 1, false, -1},             // VYR Trip: no mode object to ask
        {32879, true, 1, false, -1},
        {ID_FILE_NEW_SESSION, true, 1, true, -1},
        {ID_APP_ABOUT, false, 1, true, -1},
        {ID_VIEW_NORMAL, false, 1, true, 1},
        {ID_VIEW_NORMAL, false, 0, true, 0},
        {ID_VIEW_COMPARE, false, 0, true, 1},
        {ID_VIEW_COMPARE, true, 1, true, 0},
    };
    CQuorelDoc doc;
    for (const CRow& row : rows)
    {
        doc.m_model.m_bOnLine = row.m_bOnLine ? 1 : 0;
        CCmdUI cmdUI(row.m_nID);
        ASSERT_TRUE(ApplyMenuRule(cmdUI, CMenuState{doc, row.m_bNormalView})) << row.m_nID;
        EXPECT_EQ(cmdUI.IsEnabled(), row.m_bEnabled) << row.m_nID << " on line " << row.m_bOnLine;
        EXPECT_EQ(cmdUI.m_bCheckChanged ? cmdUI.GetCheck() : -1, row.m_nCheck) << row.m_nID;
    }
    CCmdUI unknown(4711);
    EXPECT_FALSE(ApplyMenuRule(unknown, CMenuState{doc}));
    EXPECT_FALSE(unknown.m_bEnableChanged);
}
TEST(MenuRules, KzrCommandRulesReadRelayTypeFirmwareCatalogAndTheSheet)
{
    struct CRow
    {
        int m_nID;
        int m_nRelayType;
        float m_fFirmware;
        const char* m_pszCatalog;
        bool m_bOnLine;
        int m_nActiveGroupPage;
        int m_bCopied;
        bool m_bEnabled;
    };
    // Catalog positions 10, 11 and 12 are the oscillography, curve and load-profile options.
    const char* const kAll = "6100X00000111";
    const char* const kOsc2 = "6100X00000211";
    const CRow rows[] = {
        // Relay type 1: no forcing of inputs, but the user logical outputs and sealed-in alarms.
        {ID_CONTROL_FORCE_PHYSICAL_INPUTS, 1, 5.5f, kAll, true, -1, 0, false},
        {ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, 1, 5.5f, kAll, true, -1, 0, false},
        {ID_CONTROL_SET_CLEAR_ULOS, 1, 1.0f, kAll, false, -1, 0, true},
        {ID_CONTROL_SEALED_IN_ALARMS, 1, 1.0f, kAll, false, -1, 0, true},
        // Types 2 to 5 from firmware 1.79, whether on line or not.
        {ID_CONTROL_FORCE_PHYSICAL_INPUTS, 3, 1.78f, kAll, true, -1, 0, false},
        {ID_CONTROL_FORCE_LOGICAL_INPUTS, 3, 1.78f, kAll, true, -1, 0, false},
        {ID_CONTROL_SET_CLEAR_ULOS, 3, 1.78f, kAll, true, -1, 0, false},
        {ID_CONTROL_SEALED_IN_ALARMS, 3, 1.78f, kAll, true, -1, 0, false},
        {ID_CONTROL_FORCE_PHYSICAL_INPUTS, 3, 1.79f, kAll, false, -1, 0, true},
        {ID_CONTROL_FORCE_LOGICAL_INPUTS, 3, 1.79f, kAll, false, -1, 0, true},
        {ID_CONTROL_SET_CLEAR_ULOS, 3, 1.79f, kAll, false, -1, 0, true},
        {ID_CONTROL_SEALED_IN_ALARMS, 3, 1.79f, kAll, false, -1, 0, true},
        // Types 6 and above: forcing and sealed-in alarms at any firmware, never the user logical outputs.
        {ID_CONTROL_FORCE_PHYSICAL_INPUTS, 6, 1.0f, kAll, false, -1, 0, true},
        {ID_CONTROL_SET_CLEAR_ULOS, 8, 9.0f, kAll, true, -1, 0, false},
        {ID_CONTROL_SEALED_IN_ALARMS, 7, 1.0f, kAll, false, -1, 0, true},
        // Below type 1 every control command is offered.
        {ID_CONTROL_FORCE_PHYSICAL_INPUTS, 0, 0.0f, kAll, false, -1, 0, true},
        {ID_CONTROL_SET_CLEAR_ULOS, 0, 0.0f, kAll, false, -1, 0, true},
        // Oscillography option '2': the export, but no acquisition, start or stop.
        {ID_FILE_EXPORT_OSCILLOGRAPHICS, 3, 5.5f, kOsc2, true, -1, 0, true},
        {ID_MONITORING_OSC_ACQUISITION, 3, 5.5f, kOsc2, true, -1, 0, false},
        {ID_CONTROL_OSC_START, 3, 5.5f, kOsc2, true, -1, 0, false},
        {ID_CONTROL_OSC_STOP, 3, 5.5f, kOsc2, true, -1, 0, false},
        {ID_CONTROL_OSC_START, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_CONTROL_OSC_START, 3, 5.5f, kAll, false, -1, 0, false},
        {ID_FILE_EXPORT_OSCILLOGRAPHICS, 3, 5.5f, "6100X00000011", true, -1, 0, false},
        {ID_FILE_EXPORT_OSCILLOGRAPHICS, 3, 5.5f, kAll, false, -1, 0, false},
        // Curves: option 11 neither '0' nor '2'; load profile: option 12 not '0'; a short catalog text has none.
        {ID_FILE_EXPORT_PROGRAM_CURVES, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_FILE_IMPORT_PROGRAM_CURVES, 3, 5.5f, "6100X00000121", true, -1, 0, false},
        {ID_FILE_IMPORT_PROGRAM_CURVES, 3, 5.5f, "6100X00000101", true, -1, 0, false},
        {ID_FILE_EXPORT_LOAD_PROFILE, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_FILE_EXPORT_LOAD_PROFILE_ALL, 3, 5.5f, "6100X00000110", true, -1, 0, false},
        {ID_FILE_EXPORT_LOAD_PROFILE, 3, 5.5f, "6100", true, -1, 0, true},
        // Clock, Trip, Close and the resets need the relay on line.
        {ID_SETTINGS_CLOCK, 3, 5.5f, kAll, false, -1, 0, false},
        {ID_SETTINGS_CLOCK, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_CONTROL_BREAKER_TRIP, 3, 5.5f, kAll, false, -1, 0, false},
        {ID_CONTROL_BREAKER_TRIP, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_CONTROL_BREAKER_CLOSE, 3, 5.5f, kAll, false, -1, 0, false},
        {ID_CONTROL_BREAKER_CLOSE, 3, 5.5f, kAll, true, -1, 0, true},
        {ID_CONTROL_RESET_TARGETS, 3, 5.5f, kAll, false, -1, 0, false},
        // Copy needs a group page of an open sheet; Paste also a copied group.
        {ID_EDIT_COPY, 3, 5.5f, kAll, false, -1, 1, false},
        {ID_EDIT_COPY, 3, 5.5f, kAll, false, 2, 0, true},
        {ID_EDIT_PASTE, 3, 5.5f, kAll, false, 0, 0, false},
        {ID_EDIT_PASTE, 3, 5.5f, kAll, false, 0, 1, true},
        {ID_EDIT_PASTE, 3, 5.5f, kAll, false, -1, 1, false},
        // The sibling programs, the monitors, Settings and History are always offered.
        {ID_FILE_DARVEX, 3, 5.5f, kAll, false, -1, 0, true},
        {ID_MONITORING_PHYSICAL_IO, 6, 5.5f, kAll, false, -1, 0, true},
        {ID_SETTINGS_SETTINGS, 3, 5.5f, kAll, false, -1, 0, true},
        {ID_HISTORY_HISTORY, 3, 5.5f, kAll, false, -1, 0, true},
    };
    CQuorelDoc doc;
    for (const CRow& row : rows)
    {
        doc.m_model.m_nRelayType = row.m_nRelayType;
        doc.m_model.m_fFirmware = row.m_fFirmware;
        doc.m_model.m_strCatalog = row.m_pszCatalog;
        doc.m_model.m_bOnLine = row.m_bOnLine ? 1 : 0;
        doc.m_bGroupCopied = row.m_bCopied;
        const CMenuRuleRow* rule = FindMenuRule(row.m_nID);
        ASSERT_NE(rule, nullptr) << row.m_nID;
        CCmdUI cmdUI(row.m_nID);
        ApplyRule(cmdUI, rule->m_eRule, CMenuState{doc, 1, row.m_nActiveGroupPage});
        EXPECT_EQ(cmdUI.IsEnabled(), row.m_bEnabled)
            << row.m_nID << " type " << row.m_nRelayType << " firmware " << row.m_fFirmware << " catalog "
            << row.m_pszCatalog << " on line " << row.m_bOnLine;
    }
}

TEST(OleItems, TheDocumentAnswersForItsContentOnly)
{
    const auto content = ServerItemExtent(kAspectContent);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->m_cx, 3000);
    EXPECT_EQ(content->m_cy, 3000);
    for (int nAspect : {0, 2, 4, 8})
        EXPECT_FALSE(ServerItemExtent(nAspect).has_value()) << nAspect;
    static_assert(ItemRectInView().m_right - ItemRectInView().m_left == 200);
    static_assert(ItemRectInServerDrawing().m_bottom == 1010);
}

TEST(MenuRules, ACommandWaitingForItsWindowStaysDisabled)
{
    CQuorelDoc doc;
    doc.m_model.m_bOnLine = 1;
    for (const CMenuRuleRow& row : MenuRules())
    {
        if (row.m_bBuilt)
            continue;
        CCmdUI cmdUI(row.m_nID);
        ASSERT_TRUE(ApplyMenuRule(cmdUI, CMenuState{doc, 1, 0}));
        EXPECT_FALSE(cmdUI.IsEnabled()) << row.m_nID;
    }
}

// The VYR menu's force, pulse, Set/Clear ULOs and Sealed In Alarm commands and its I/O status monitors follow the
// plug-in's mode object like its other commands (they were once disabled while their windows did not exist).
TEST(MenuRules, VyrControlAndStatusCommandsFollowThePlugInOnLine)
{
    CFakePlugInState plugIn; // every Can... answers 1
    CQuorelDoc doc;
    doc.m_model.m_bOnLine = 1;
    doc.m_pMode = new CFakeRelayMode(plugIn);
    auto enabled = [&doc](int nID)
    {
        CCmdUI cmdUI(nID);
        EXPECT_TRUE(ApplyMenuRule(cmdUI, CMenuState{doc, 1, 0})) << nID;
        return cmdUI.IsEnabled();
    };
    for (int nID : {32832, 32833, 32834, 32839, 32840, 32841, 32842, 32843, 32845, 32828, 32837, 32844, 32846, 32849})
        EXPECT_TRUE(enabled(nID)) << nID;
    std::exchange(doc.m_pMode, nullptr)->Unload();
}
} // namespace
