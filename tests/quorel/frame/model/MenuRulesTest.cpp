#include "quorel/frame/model/MenuRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

#include <set>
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
        {ID_SETTINGS_SETTINGS, true, 1, false, -1},
        {ID_CONTROL_BREAKER_TRIP, true, 1, false, -1},
        {ID_VYR_COMM_TERMINAL, true, 1, false, -1},
        {32837, true, 1, false, -1}, // VYR Trip: not forwarded yet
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
} // namespace
