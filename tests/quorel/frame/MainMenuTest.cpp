/*
 * Tests the program's menu resources and the changes made to them for a relay's firmware. Captions
 * and ids are read from CMenuItem trees: a path of captions leads to a pop-up, and a command is
 * then looked up by id below it. LoadMainMenu is checked over a table of menus and firmware
 * versions, ApplyFaultRecorderTitles on two small menus parsed inside the test. The loaders take
 * no module, so the fixture calls QuorelResources() before each test body.
 */
#include "quorel/frame/MainMenu.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <gtest/gtest.h>

namespace
{
class MainMenu : public ::testing::Test
{
protected:
    void SetUp() override { QuorelResources(); }

    // A lost item yields a text that no row expects, so it shows up as a readable mismatch instead
    // of a null dereference.
    static std::string Text(const CMenuItem& menu, int nID)
    {
        const CMenuItem* item = FindMenuCommand(menu, nID);
        return item ? item->m_strText : "(missing)";
    }
    // Goes down one level per caption and gives up with nullptr at the first one not found. An
    // empty path returns the menu itself. The result points into the caller's tree, so it must not
    // outlive that menu.
    static const CMenuItem* Popup(const CMenuItem& menu, const std::vector<std::string>& path)
    {
        const CMenuItem* popup = &menu;
        for (const std::string& text : path)
        {
            int nPosition = FindSubMenu(*popup, text);
            if (nPosition < 0)
                return nullptr;
            popup = &popup->m_items[static_cast<size_t>(nPosition)];
        }
        return popup;
    }
};

TEST_F(MainMenu, ProgramResourcesReadWithoutFault)
{
    // A second module is loaded from the same texts so that a parse fault is reported with its
    // message. The GetProgram check then shows that this load did not take the program module's
    // place.
    CResourceModule fresh("Quorel again");
    std::string error;
    EXPECT_TRUE(fresh.Load(QuorelStringsText(), QuorelMenusText(), &error)) << error;
    EXPECT_EQ(CResourceModule::GetProgram(), &QuorelResources());
    EXPECT_EQ(LoadString(45727), "Go Online Failed !");
    EXPECT_EQ(LoadString(100), "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
    for (int nMenu : {IDR_MAINFRAME, IDR_VYRMENU, IDR_LMOXMENU})
        EXPECT_NE(LoadMenu(nMenu), nullptr) << nMenu;
    EXPECT_NE(LoadAccelerators(IDR_MAINFRAME), nullptr);
}

TEST_F(MainMenu, ItemsCarryTheirIdsAndTexts)
{
    struct CRow
    {
        int m_nMenu;
        // Captions from the menu bar down to the pop-up searched. The lookup by id also goes into
        // nested pop-ups, so a row fails when its item leaves this pop-up, but not when it moves
        // deeper inside it.
        std::vector<std::string> m_path;
        int m_nID;
        const char* m_pszText;
    };
    // Captions must equal the resource text exactly, with ampersands and spelling, because the
    // pop-ups are found by comparing them.
    const CRow rows[] = {
        {128, {"&File", "&Export"}, 32771, "&Load Profile"},
        {128, {"&File", "&Export"}, 32815, "Load Profile &All"},
        {128, {"&File", "&Import"}, 32774, "&Program Curves"},
        {128, {"&File"}, 32885, "Tidelook"},
        {128, {"&File"}, 32810, "&New Session"},
        {128, {"&File"}, 57665, "E&xit"},
        {128, {"&Edit"}, 57637, "&Paste"},
        {128, {"&Monitoring", "&Metering"}, 32781, "&Max/Min Demand"},
        {128, {"&Monitoring", "&Inputs/Outputs"}, 32784, "Logical &Outputs"},
        {128, {"&Monitoring"}, 32778, "&Oscillographic Data Acquisition"},
        {128, {"&Settings"}, 32785, "S&ettings"},
        {128, {"&Control", "&Outputs"}, 32795, "&Set/Clear ULOs"},
        {128, {"&Control", "&Resets"}, 32796, "&Reset Target/Alarms"},
        {128, {"&Control", "Oscillographic &Data Acqusition"}, 32800, "S&top"},
        {128, {"&History"}, 32801, "H&istory"},
        {128, {"&Comm"}, 32807, "Set &Comm Port"},
        {128, {"&Help"}, 32809, "&Unit Information..."},
        {128, {"&Help"}, 57664, "&About Quorel..."},
        {129, {"&Monitoring", "&Metering"}, 32831, "&Differential"},
        {129, {"&Settings"}, 32861, "Calculate Tap Settings"},
        {129, {"&Control", "&Resets"}, 32844, "&Targets/Sealed In Alarm"},
        {129, {"&Comm"}, 32808, "Set &Unit Address"},
        {129, {"&Help"}, 32858, "&Unit Information..."},
        {130, {"&Control"}, 32875, "&Clear All Records"},
        {130, {"&Control", "&Resets"}, 32874, "&All Seal-Ins"},
        {130, {"&Control"}, 32879, "&Ground Trip"},
        {130, {"&Comm"}, 41010, "Comm &Statistics"},
        {130, {"&File"}, 32884, "&New Session"},
    };
    for (const auto& row : rows)
    {
        const CMenuItem* menu = LoadMenu(row.m_nMenu);
        ASSERT_NE(menu, nullptr);
        const CMenuItem* popup = Popup(*menu, row.m_path);
        ASSERT_NE(popup, nullptr) << row.m_nMenu << " " << row.m_path.back();
        EXPECT_EQ(Text(*popup, row.m_nID), row.m_pszText) << row.m_nMenu << " " << row.m_nID;
    }

    // The LMOX menu's repeated KZR items and pop-ups are marked grayed.
    const CMenuItem& lmox = *LoadMenu(IDR_LMOXMENU);
    EXPECT_TRUE(Popup(lmox, {"&File", "&Export"})->m_bGrayed);
    EXPECT_TRUE(Popup(lmox, {"&Edit"})->m_bGrayed);
    EXPECT_TRUE(FindMenuCommand(lmox, 32776)->m_bGrayed);
    // An ordinary item of the same menu, to show that graying is marked per item and not for the
    // whole menu.
    EXPECT_FALSE(FindMenuCommand(lmox, 32884)->m_bGrayed);
}

TEST_F(MainMenu, FaultRecorderFirmwareRenamesTheOscillographyItemsOfTheKzrMenuOnly)
{
    struct CRow
    {
        int m_nMenu;
        float m_fFirmware;
        bool m_bRenamed;
    };
    // The range is 5.2 up to but not including 100: 5.19 and 100.0 keep the old titles, 5.2 and
    // 99.99 get the new ones. Menus 129 and 130 stay as they are even at 5.41. The unrenamed rows
    // for 128 that follow renamed ones would also fail if a rename leaked into the loaded
    // resource.
    const CRow rows[] = {
        {128, 5.19f, false},  {128, 5.2f, true},     {128, 5.41f, true},  {128, 99.99f, true},
        {128, 100.0f, false}, {128, 101.92f, false}, {129, 5.41f, false}, {130, 5.41f, false},
    };
    for (const auto& row : rows)
    {
        CMenuItem menu;
        ASSERT_TRUE(LoadMainMenu(row.m_nMenu, row.m_fFirmware, menu));
        const CMenuItem* control = Popup(menu, {"&Control"});
        ASSERT_NE(control, nullptr);
        // The trailing space belongs to the caption; without it the lookup would fail.
        bool bRenamed = FindSubMenu(*control, "&DFR Data ") >= 0;
        EXPECT_EQ(bRenamed, row.m_bRenamed) << row.m_nMenu << " at " << row.m_fFirmware;
        if (row.m_nMenu != IDR_MAINFRAME)
            continue;
        EXPECT_EQ(Text(menu, ID_MONITORING_OSC_ACQUISITION),
                  row.m_bRenamed ? "&DFR Data " : "&Oscillographic Data Acquisition");
        EXPECT_EQ(Text(menu, ID_FILE_EXPORT_OSCILLOGRAPHICS),
                  row.m_bRenamed ? "Digital Fault Recorder" : "&Oscillographics");
        // The renamed pop-up still opens Start and Stop.
        const CMenuItem* acquisition =
            Popup(*control, {row.m_bRenamed ? "&DFR Data " : "Oscillographic &Data Acqusition"});
        ASSERT_NE(acquisition, nullptr);
        EXPECT_TRUE(acquisition->IsPopup());
        EXPECT_EQ(Text(*acquisition, ID_CONTROL_OSC_START), "&Start");
        EXPECT_EQ(Text(*acquisition, ID_CONTROL_OSC_STOP), "S&top");
    }
    CMenuItem none;
    EXPECT_FALSE(LoadMainMenu(131, 5.41f, none));
}

TEST_F(MainMenu, MissingLinkOfTheChainSkipsTheRemainingChanges)
{
    CMenuScript script;
    // Menu 1 breaks the chain at its second link: it has "&Controls" where "&Control" is sought,
    // while its export item is in the right place. Menu 2 breaks it at the first link, since its
    // oscillography item lies on the top level with no "&Monitoring" pop-up around it.
    ASSERT_TRUE(script.Parse(R"(
MENU 1
    POPUP "&Monitoring"
        MENUITEM "&Oscillographic Data Acquisition", 32778
    END
    POPUP "&Controls"
        POPUP "Oscillographic &Data Acqusition"
            MENUITEM "&Start", 32799
        END
    END
    POPUP "&File"
        POPUP "&Export"
            MENUITEM "&Oscillographics", 32772
        END
    END
END
MENU 2
    MENUITEM "&Oscillographic Data Acquisition", 32778
    POPUP "&Control"
        POPUP "Oscillographic &Data Acqusition"
            MENUITEM "&Start", 32799
        END
    END
END
)"));
    CMenuItem noControl = script.m_menus.at(1);
    ApplyFaultRecorderTitles(noControl);
    // The change made before the break stays; nothing is rolled back.
    EXPECT_EQ(Text(noControl, 32778), "&DFR Data ");
    EXPECT_EQ(Text(noControl, 32772), "&Oscillographics") << "skipped after the missing \"&Control\"";

    CMenuItem noMonitoring = script.m_menus.at(2);
    ApplyFaultRecorderTitles(noMonitoring);
    EXPECT_EQ(Text(noMonitoring, 32778), "&Oscillographic Data Acquisition");
    // Index 1 is the "&Control" pop-up, after the plain item at 0. It is complete here, yet keeps
    // its title because the first link already failed.
    EXPECT_GE(FindSubMenu(noMonitoring.m_items[1], "Oscillographic &Data Acqusition"), 0);
}
} // namespace
