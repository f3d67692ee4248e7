/*
 * Checks how texts, menus and commands are parsed, registered and dispatched. The parsing tests
 * feed literal text to a string table or menu script and compare the contents or the error, and
 * they expect a failed parse to keep what was held before. The module tests register local objects
 * in a registry shared by the whole process, which a module leaves when it is destroyed, so one
 * test does not see another's modules. The command tests send ids through one map per class,
 * searched from derived to base, and run the update step that decides whether an item or key is
 * enabled.
 */
#include "platform/CmdUI.h"
#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "tests/support/StringFaults.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
TEST(StringTable, KeepsTextsAsWrittenAndReadsEscapes)
{
    CStringTable table;
    std::string error;
    // A doubled backslash here puts an escape into the table's text, while a plain \n ends a line.
    // Blanks around a text are kept, but the \r before a line end is dropped. The comment and the
    // blank line hold no string, and 7 is held with an empty text, so seven lines give five
    // strings.
    ASSERT_TRUE(table.Parse("# comment\n"
                            "\n"
                            "45727\tGo Online Failed !\r\n"
                            "287\t      Power Quality\n"
                            "40052\t&DFR Data \n"
                            "100\tline one\\nline two\\ttab \\\\ back\n"
                            "7\t\n",
                            &error))
        << error;
    struct CRow
    {
        unsigned m_nID;
        const char* m_pszText;
    };
    const CRow rows[] = {
        {45727, "Go Online Failed !"},
        {287, "      Power Quality"},
        {40052, "&DFR Data "},
        {100, "line one\nline two\ttab \\ back"},
        {7, ""},
    };
    for (const auto& row : rows)
    {
        std::string text = "unchanged";
        ASSERT_TRUE(table.Lookup(row.m_nID, text)) << row.m_nID;
        EXPECT_EQ(text, row.m_pszText);
    }
    // The text set beforehand shows that a failed lookup leaves the caller's variable alone. A
    // caller can therefore put a default there first.
    std::string missing = "unchanged";
    EXPECT_FALSE(table.Lookup(8, missing));
    EXPECT_EQ(missing, "unchanged");
    EXPECT_EQ(table.GetCount(), 5u);
}

TEST(StringTable, MalformedTextAddsNothing)
{
    const struct
    {
        const char* m_pszText;
        const char* m_pszError;
    } rows[] = {
        {"1\tone\n2 two\n", "line 2: no tab"},
        {"1\tone\nx\ttwo\n", "line 2: \"x\""},
        {"1\tone\n-3\tthree\n", "line 2"},
        {"1\tone\n70000\tbig\n", "line 2"},
        {"1\tone\n1\tagain\n", "line 2: string 1 is given twice"},
        {"1\tbad \\q escape\n", "line 1: unknown escape"},
        {"1\tends in \\", "line 1: unknown escape"},
        {"5\talready held\n", "string 5 is given twice"},
    };
    for (const auto& row : rows)
    {
        CStringTable table;
        // String 5 is held before the faulty text comes. A count of 1 afterwards proves that the
        // good first line of a row, such as "1\tone", was not kept either. The last row clashes
        // with this string rather than with one of its own lines.
        ASSERT_TRUE(table.Parse("5\tfive\n"));
        std::string error;
        EXPECT_FALSE(table.Parse(row.m_pszText, &error)) << row.m_pszText;
        EXPECT_NE(error.find(row.m_pszError), std::string::npos) << error;
        EXPECT_EQ(table.GetCount(), 1u) << row.m_pszText;
    }
}

// In a raw string the backslashes reach the parser as written, so \" and \t are escapes for the
// script to read. The comma before an id may be left out, as "F1" shows. The menu and the
// accelerator table can share number 128 because they are held in separate maps.
constexpr const char* kScript = R"(
# menus
MENU 128
    POPUP "&File"
        MENUITEM "&New Session",   32810
        MENUITEM SEPARATOR
        POPUP "&Export", GRAYED
            MENUITEM "&Oscillographics", 32772
        END
        MENUITEM "Say \"hi\"\tF2",  1, GRAYED CHECKED
    END
    POPUP "&Help"
        MENUITEM "&About Quorel...", 57664
    END
END
ACCELERATORS 128
    "Ctrl+S", 57603
    "F1"      57670
END
)";

TEST(MenuScript, ReadsMenusAndAcceleratorTables)
{
    CMenuScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(kScript, &error)) << error;
    ASSERT_EQ(script.m_menus.count(128), 1u);
    // This refers into the map of the script, so the script must outlive it and stay unparsed
    // while it is in use.
    const CMenuItem& menu = script.m_menus.at(128);
    ASSERT_EQ(menu.m_items.size(), 2u);
    const CMenuItem& file = menu.m_items[0];
    EXPECT_TRUE(file.IsPopup());
    EXPECT_EQ(file.m_strText, "&File");
    ASSERT_EQ(file.m_items.size(), 4u);
    EXPECT_EQ(file.m_items[0].m_nID, 32810);
    EXPECT_EQ(file.m_items[1].m_eKind, CMenuItem::kSeparator);
    EXPECT_TRUE(file.m_items[2].IsPopup());
    EXPECT_TRUE(file.m_items[2].m_bGrayed);
    EXPECT_EQ(file.m_items[3].m_strText, "Say \"hi\"\tF2");
    EXPECT_TRUE(file.m_items[3].m_bGrayed);
    EXPECT_TRUE(file.m_items[3].m_bChecked);

    EXPECT_EQ(FindSubMenu(menu, "&Help"), 1);
    EXPECT_EQ(FindSubMenu(menu, "&help"), -1) << "texts are compared exactly";
    // The position counts separators and commands too: "&New Session" is 0, the separator 1 and
    // "&Export" 2.
    EXPECT_EQ(FindSubMenu(file, "&Export"), 2);
    // The search goes down through nested popups: 32772 sits in "&Export", which itself sits in
    // "&File".
    const CMenuItem* osc = FindMenuCommand(menu, 32772);
    ASSERT_NE(osc, nullptr);
    EXPECT_EQ(osc->m_strText, "&Oscillographics");
    EXPECT_EQ(FindMenuCommand(menu, 4711), nullptr);

    const auto& keys = script.m_accelerators.at(128);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].m_strKey, "Ctrl+S");
    EXPECT_EQ(keys[0].m_nID, 57603);
    EXPECT_EQ(keys[1].m_nID, 57670);
}

TEST(MenuScript, FaultsAreReportedWithTheirLineAndChangeNothing)
{
    // In the first script the only END closes the POPUP, so the MENU is still open when the text
    // stops. A menu repeated within one script is "given twice", while one left by an earlier
    // Parse is "held already".
    const struct
    {
        const char* m_pszScript;
        const char* m_pszError;
    } rows[] = {
        {"MENU 1\n POPUP \"&File\"\n  MENUITEM \"x\", 2\n END\n", "the script ends before an END"},
        {"MENU 1\n POPUP \"&File\n END\nEND\n", "line 2: a text without its closing quote"},
        {"MENU 1\n MENUITEM \"x\", two\nEND\n", "line 2: an id from 0 to 65535"},
        {"MENU 1\n MENUITEM \"x\", 70000\nEND\n", "line 2: an id"},
        {"MENU 1\n ITEM \"x\", 2\nEND\n", "line 2: \"ITEM\" is neither POPUP nor MENUITEM"},
        {"DIALOG 1\nEND\n", "\"DIALOG\" is neither MENU nor ACCELERATORS"},
        {"MENU 1\nEND\nMENU 1\nEND\n", "menu 1 is given twice"},
        {"MENU 9\nEND\n", "menu 9 is held already"},
        {"MENU 1\n MENUITEM \"x\\q\", 2\nEND\n", "unknown escape"},
    };
    for (const auto& row : rows)
    {
        CMenuScript script;
        // With menu 9 held beforehand, a count of 1 after the fault shows that menus completed
        // before it were dropped, such as the first menu 1 in the row that repeats it.
        ASSERT_TRUE(script.Parse("MENU 9\nEND\n"));
        std::string error;
        EXPECT_FALSE(script.Parse(row.m_pszScript, &error)) << row.m_pszScript;
        EXPECT_NE(error.find(row.m_pszError), std::string::npos) << error;
        EXPECT_EQ(script.m_menus.size(), 1u);
        EXPECT_TRUE(script.m_accelerators.empty());
    }
}

TEST(ResourceModule, MenusOfTheCurrentModuleFirstThenTheProgram)
{
    CResourceModule program("Program");
    CResourceModule plugin("Plugin");
    ASSERT_TRUE(program.Load("1\tprogram one\n", "MENU 128\nEND\n"));
    ASSERT_TRUE(plugin.Load("1\tplug-in one\n", "MENU 129\nEND\n"));
    // The second argument makes this module the one GetProgram returns. The registry hands back
    // the same address it was given, so it refers to the caller's object and holds no copy.
    CResourceModule::Register(&program, true);
    CResourceModule::Register(&plugin);
    EXPECT_EQ(CResourceModule::Find("Plugin"), &plugin);
    EXPECT_EQ(CResourceModule::GetProgram(), &program);

    EXPECT_EQ(LoadMenu(129), nullptr);
    {
        // The plug-in is current until the closing brace. Menu 129 is then found in it, and 128 by
        // falling back to the program. Being registered is not enough, as the lookups of 129
        // before and after this block show.
        CResourceScope scope(&plugin);
        EXPECT_NE(LoadMenu(129), nullptr);
        EXPECT_NE(LoadMenu(128), nullptr);
    }
    EXPECT_EQ(LoadMenu(129), nullptr);

    std::string error;
    CResourceModule broken("Broken");
    // The strings are good and the menus are not, yet the load as a whole fails. The message names
    // the module and the part at fault, since each part counts its lines from 1.
    EXPECT_FALSE(broken.Load("1\tfine\n", "MENU x\n", &error));
    EXPECT_NE(error.find("Broken menus, line 1"), std::string::npos) << error;
}

// A string read from a table that is not loaded, or that the table lacks, used to be another table's text of the
// same number, or an empty text.
TEST(ResourceModule, EachStringTableIsReadByItsOwnLookupAndAMissingTextIsAFault)
{
    CResourceModule program("Program");
    CResourceModule plugin("Plugin");
    ASSERT_TRUE(program.Load("1\tprogram one\n2\tprogram two\n", ""));
    ASSERT_TRUE(plugin.Load("1\tplug-in one\n", ""));
    CResourceModule::Register(&program, true);
    CResourceModule::Register(&plugin);
    // The module is looked up again at each read. The name is passed as well, so that a fault can
    // name a table whose module was not found.
    const auto pluginString = [](unsigned nID) { return StringOf(CResourceModule::Find("Plugin"), "Plugin", nID); };

    CStringFaultCatcher catcher;
    // Both modules hold a string 1 with different texts, so a read that followed the current
    // module, as menus do, would show up in one of the two rounds.
    for (const bool bPluginCurrent : {false, true})
    {
        CResourceScope scope(bPluginCurrent ? &plugin : &program);
        EXPECT_EQ(LoadString(1), "program one") << "whichever module is current";
        EXPECT_EQ(pluginString(1), "plug-in one");
    }
    EXPECT_TRUE(catcher.Faults().empty());

    // The reads happen while the rows are being initialised. A braced list is evaluated from left
    // to right, so fault n belongs to row n. Reordering the rows keeps that true, but moving a
    // read out of the list does not.
    const struct
    {
        std::string m_strText;
        const char* m_pszFault;
    } rows[] = {
        {pluginString(2), "string 2 is not in the Plugin string table"},
        {LoadString(3), "string 3 is not in the program's string table"},
        {StringOf(CResourceModule::Find("Absent"), "Absent", 1),
         "the Absent string table is not loaded: string 1 was read"},
    };
    // This must stop the test on a mismatch, because the loop below indexes the faults by row.
    ASSERT_EQ(catcher.Faults().size(), std::size(rows));
    for (size_t n = 0; n < std::size(rows); ++n)
    {
        EXPECT_EQ(catcher.Faults()[n], rows[n].m_pszFault);
        // A result of 0 means that the text begins with the marker, not just that it contains it.
        EXPECT_EQ(rows[n].m_strText.find("[missing string "), 0u) << "never another table's text, never empty";
    }

    // Asking whether the program's table has a text is no fault.
    std::string text = "unchanged";
    EXPECT_FALSE(LoadString(3, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(LoadString(2, text));
    EXPECT_EQ(text, "program two");
    EXPECT_EQ(catcher.Faults().size(), std::size(rows));
}

TEST(ResourceModule, ModuleLeavesTheRegistryWhenDestroyed)
{
    {
        // The inner block ends the module's life before the checks below, which find it gone both
        // by its name and as the program.
        CResourceModule program("Short-lived");
        ASSERT_TRUE(program.Load("1\tone\n", ""));
        CResourceModule::Register(&program, true);
        EXPECT_EQ(LoadString(1), "one");
    }
    EXPECT_EQ(CResourceModule::Find("Short-lived"), nullptr);
    EXPECT_EQ(CResourceModule::GetProgram(), nullptr);
    CStringFaultCatcher catcher;
    // Without a program module the reader still returns a marked text, but the fault blames the
    // table and not the number.
    EXPECT_EQ(LoadString(1), "[missing string 1]");
    EXPECT_EQ(catcher.Faults(),
              std::vector<std::string>{"the program's string table is not loaded: string 1 was read"});
}

// A window with handlers of each kind, and a derived one that adds and overrides entries.
class CBaseTarget : public CCmdTarget
{
public:
    // Handlers append here in the order they run, so a test can compare the whole sequence and
    // notice a handler that ran wrongly or twice.
    std::vector<std::string> m_calls;
    bool m_bOnLine = false;

    void OnAbout() { m_calls.push_back("about"); }
    void OnOffline() { m_calls.push_back("offline"); }
    void OnUpdateOnLine(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOnLine); }
    // One handler serves ten ids, so it is told which one came: 205 is recorded as "range 205".
    void OnRange(int nID) { m_calls.push_back("range " + std::to_string(nID)); }
    // Sets the check and leaves enabling alone, which lets a test see what the update step does by
    // itself in that case.
    void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->SetCheck(pCmdUI->m_nID == 202); }
    void OnClicked() { m_calls.push_back("clicked"); }
    void OnChanged() { m_calls.push_back("changed"); }
    void OnDelta(CNotify& notify)
    {
        m_calls.push_back("delta " + std::to_string(notify.m_nDelta));
        // The answer goes back through the caller's object: a delta of +1 gives 1 and -1 gives 0.
        notify.m_nResult = notify.m_nDelta > 0;
    }

protected:
    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CBaseTarget>;
        // The map is built once, on the first call, and shared by all objects, so its entries name
        // member functions and not a target. Being static, it also outlives the returned pointer.
        // The base call must stay qualified, since an unqualified one would be virtual and come
        // back here during the map's own initialisation.
        static const Map map(CCmdTarget::GetCommandMap(), {
                                                              Map::Command(57664, &CBaseTarget::OnAbout),
                                                              Map::Command(32804, &CBaseTarget::OnOffline),
                                                              Map::Update(32804, &CBaseTarget::OnUpdateOnLine),
                                                              Map::CommandRange(200, 209, &CBaseTarget::OnRange),
                                                              Map::UpdateRange(200, 209, &CBaseTarget::OnUpdateRange),
                                                              Map::Control(0, 1027, &CBaseTarget::OnClicked),
                                                              Map::Control(0x300, 1027, &CBaseTarget::OnChanged),
                                                              Map::Notify(-722, 1170, &CBaseTarget::OnDelta),
                                                          });
        return &map;
    }
};

class CDerivedTarget : public CBaseTarget
{
public:
    void OnAboutHere() { m_calls.push_back("derived about"); }

protected:
    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CDerivedTarget>;
        // Only the id that differs is listed. 57664 is found here before the base map is reached,
        // and 32804 is still found there.
        static const Map map(CBaseTarget::GetCommandMap(), {
                                                               Map::Command(57664, &CDerivedTarget::OnAboutHere),
                                                           });
        return &map;
    }
};

TEST(CommandMap, DispatchesByIdAndCodeAndSearchesTheBaseClassMapLast)
{
    CDerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(57664, CN_COMMAND));
    EXPECT_TRUE(target.OnCmdMsg(32804, CN_COMMAND));
    EXPECT_TRUE(target.OnCmdMsg(205, CN_COMMAND));
    // Id 1027 has two entries that differ only in their code, so the code selects the handler:
    // 0x300 runs "changed" and 0 runs "clicked".
    EXPECT_TRUE(target.OnCmdMsg(1027, 0x300));
    EXPECT_TRUE(target.OnCmdMsg(1027, 0));
    EXPECT_FALSE(target.OnCmdMsg(1027, 1)) << "no handler for that notification";
    EXPECT_FALSE(target.OnCmdMsg(210, CN_COMMAND));
    EXPECT_EQ(target.m_calls,
              (std::vector<std::string>{"derived about", "offline", "range 205", "changed", "clicked"}));

    // 209 is the last id of the range and 210, refused above, lies just past it, so the upper
    // bound is inclusive.
    EXPECT_TRUE(target.HasCmdHandler(209, CN_COMMAND));
    EXPECT_FALSE(target.HasCmdHandler(4711, CN_COMMAND));

    // The id comes first here and the code second, the reverse of the order in the map's Notify
    // entry.
    CNotify up{1170, -722, 5, +1};
    CNotify down{1170, -722, 5, -1};
    EXPECT_TRUE(target.OnNotify(up));
    EXPECT_TRUE(target.OnNotify(down));
    EXPECT_EQ(up.m_nResult, 1);
    EXPECT_EQ(down.m_nResult, 0);
}

TEST(CommandMap, UpdateStepEnablesByRuleOrByTheHandlerThatExists)
{
    CBaseTarget target;
    struct CRow
    {
        int m_nID;
        bool m_bOnLine;
        bool m_bEnabled;
        int m_nCheck;
    };
    const CRow rows[] = {
        {32804, false, false, 0}, // its rule: on line only
        {32804, true, true, 0},   //
        {57664, false, true, 0},  // a handler and no rule: always enabled
        {4711, false, false, 0},  // no handler at all: disabled
        {202, false, true, 1},    // a rule that only checks leaves the item enabled
        {203, false, true, 0},
    };
    for (const auto& row : rows)
    {
        target.m_bOnLine = row.m_bOnLine;
        // A new object for each row keeps the enabling and check of one row from reaching the
        // next.
        CCmdUI cmdUI(row.m_nID);
        UpdateCmdUI(target, cmdUI);
        EXPECT_EQ(cmdUI.IsEnabled(), row.m_bEnabled) << row.m_nID;
        EXPECT_EQ(cmdUI.GetCheck(), row.m_nCheck) << row.m_nID;
    }

    // Without the disabling of items that have no handler (status panes), nothing is changed.
    CCmdUI pane(4711);
    UpdateCmdUI(target, pane, false);
    // Asks whether anything set the state at all, which the state alone would not tell.
    EXPECT_FALSE(pane.m_bEnableChanged);
}

TEST(CommandMap, KeyRunsItsCommandOnlyWhenTheRuleAllowsIt)
{
    CBaseTarget target;
    // The target starts off line, so the update rule of 32804 disables the command and its handler
    // is not run.
    EXPECT_FALSE(ExecuteCommand(target, 32804));
    EXPECT_TRUE(target.m_calls.empty());
    target.m_bOnLine = true;
    EXPECT_TRUE(ExecuteCommand(target, 32804));
    EXPECT_FALSE(ExecuteCommand(target, 4711));
    // A single entry after three tries shows that neither refused command reached a handler.
    EXPECT_EQ(target.m_calls, std::vector<std::string>{"offline"});
}
} // namespace
