/*
 * Sends menu command ids through CPlugInCommands and checks both halves of the path: the update
 * rule that enables, checks or grays an item, and the operation it reaches on the document's mode
 * object. SetRelayMode chooses the plug-in and has to come before anything can be forwarded. Most
 * tests use fakes that log each call by name and give scripted answers, while some rules read the
 * on-line flag and catalog in the document's model instead. The last fixture runs the same rules
 * against the real VYR plug-in.
 */
#include "tests/quorel/shell/FakePlugIns.h"
#include "tests/quorel/shell/ScriptedDocumentShell.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include <QDialog>

#include "quorel/frame/PlugInCommands.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/frame/model/MenuRules.h"
#include "quorel/frame/model/ModeForwarding.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/MenuControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// The view's forwarding of the plug-in menus' commands (129 VYR, 130 LMOX) and their enable and check rules.

namespace
{
// A menu that records what an update handler did to its items by id.
class CRecordingMenu : public IMenuControl
{
public:
    void EnableMenuItem(int nID, bool bEnable) override { m_enabled[nID] = bEnable; }
    void CheckMenuItem(int nID, bool bCheck) override { m_checked[nID] = bCheck; }
    // An id missing from a map means that the handler left the item alone, which the LMOX rules
    // test tells apart from a recorded false. A repeated call keeps the last value.
    std::map<int, bool> m_enabled, m_checked;
};

class PlugInCommandsTest : public ::testing::Test
{
protected:
    // The attached view is what the plug-ins later receive as parent, which the forwarding tests
    // compare with m_view.
    void SetUp() override { m_commands.AttachView(&m_view); }

    // The item's state after the update step, as a menu item or, without menu, as a key.
    CCmdUI Update(int nID, IMenuControl* pMenu = nullptr)
    {
        CCmdUI cmdUI(nID, pMenu);
        // True means only that the id has an update rule here; whether the item is enabled is read
        // from the returned object.
        EXPECT_TRUE(m_commands.OnUpdateCmdUI(cmdUI)) << nID;
        return cmdUI;
    }

    // Declaration order matters: the document takes the shell, and the view and the commands take
    // the document. They are destroyed in reverse, so none of them outlives what it was built on.
    CScriptedDocumentShell m_shell;
    CQuorelDoc m_doc{&m_shell};
    CQuorelView m_view{m_doc};
    CPlugInCommands m_commands{m_doc};
};

class PlugInForwardingTest : public PlugInCommandsTest
{
protected:
    // Kept out of the base fixture so that the tests of the real plug-in can share the rest
    // without the fakes.
    CFakePlugIns m_plugIns{m_doc};
};

struct CForwardRow
{
    int m_nID;
    const char* m_pszOperation;
};

TEST_F(PlugInForwardingTest, EveryCommandOfTheVyrMenuReachesItsOperation)
{
    const CForwardRow rows[] = {
        {32818, "ExportLoadProfile"},
        {32819, "ExportLoadProfileAll"},
        {32820, "ExportWaveCapture"},
        {32821, "ExportProgramCurves"},
        {32822, "ImportProgramCurves"},
        {32826, "OnCopy"},
        {32827, "OnPaste"},
        {32828, "ShowLoadMonitor"},
        {32831, "ShowDifferentialMonitor"},
        {32829, "ShowDemandMonitor"},
        {32830, "ShowMaxMinDemandMonitor"},
        {32832, "ShowPhysicalIOMonitor"},
        {32833, "ShowLogicalInputsMonitor"},
        {32834, "ShowLogicalOutputsMonitor"},
        {32835, "ShowAcquisitionStatus"},
        {32816, "ShowSettings"},
        {32836, "ShowClock"},
        {32861, "ShowTapCalculator"},
        {32837, "OnBreakerTrip"},
        {32839, "OnForcePhysicalInputs"},
        {32840, "OnForceLogicalInputs"},
        {32841, "OnForcePhysicalOutputs"},
        {32842, "OnPulsePhysicalOutputs"},
        {32843, "OnSetClearUlos"},
        {32844, "OnResetTargetsAlarms"},
        {32845, "OnResetSealedInAlarms"},
        {32846, "OnResetMaxMinDemand"},
        {32847, "OnStartWaveCapture"},
        {32848, "OnStopWaveCapture"},
        {32849, "ShowHistory"},
        {32858, "ShowUnitInformation"},
    };
    ASSERT_TRUE(m_doc.SetRelayMode(kRelayModeVyr));
    // On line with every option, so that each item is enabled: its rule is asked first, then its operation runs.
    m_doc.m_model.m_bOnLine = 1;
    m_doc.m_model.m_strCatalog = "831V0402-61111";
    CFakePlugInState& vyr = m_plugIns.Vyr();
    for (const CForwardRow& row : rows)
    {
        vyr.m_calls.clear();
        // A command whose window the plug-in does not have yet is disabled and reaches nothing.
        if (!FindMenuRule(row.m_nID)->m_bBuilt)
        {
            EXPECT_FALSE(ExecuteCommand(m_commands, row.m_nID)) << row.m_nID;
            EXPECT_TRUE(vyr.m_calls.empty()) << row.m_nID;
            continue;
        }
        EXPECT_TRUE(ExecuteCommand(m_commands, row.m_nID)) << row.m_nID;
        ASSERT_FALSE(vyr.m_calls.empty()) << row.m_nID;
        // The rule's question may be logged before the operation: Trip (32837) leaves
        // "IsConnected" and then "OnBreakerTrip". Hence the last entry is compared, and the count
        // makes sure that the operation ran just once.
        EXPECT_EQ(vyr.m_calls.back(), row.m_pszOperation) << row.m_nID;
        EXPECT_EQ(std::count(vyr.m_calls.begin(), vyr.m_calls.end(), row.m_pszOperation), 1) << row.m_nID;
    }
    EXPECT_EQ(vyr.m_pParent, &m_view) << "the sheets are the view's children";
    EXPECT_TRUE(m_plugIns.Lmox().m_calls.empty());

    // Close has no action on the VYR menu; the sibling programs and the connection are not the plug-in's.
    vyr.m_calls.clear();
    for (int nID : {32838, 32823, 32851})
        EXPECT_FALSE(ExecuteCommand(m_commands, nID)) << nID;
    EXPECT_TRUE(vyr.m_calls.empty());
}

TEST_F(PlugInForwardingTest, EveryCommandOfTheLmoxMenuReachesItsOperation)
{
    const CForwardRow rows[] = {
        {32863, "ShowLoadMonitor"},
        {32864, "ShowDemandMonitor"},
        {32865, "ShowPhysicalIOMonitor"},
        {32866, "ShowLogicalInputsMonitor"},
        {32867, "ShowLogicalOutputsMonitor"},
        {32880, "ShowSettings"},
        {32868, "ShowClock"},
        {32869, "OnBreakerTrip"},
        {32870, "OnBreakerClose"},
        {32875, "OnClearAllRecords"},
        {32872, "OnResetEnergyMeters"},
        {32873, "OnResetTargets"},
        {32874, "OnResetAllSealIns"},
        {32876, "OnPulsePhysicalOutputs"},
        {32877, "OnReclosing"},
        {32878, "OnSupervisory"},
        {32879, "OnGroundTrip"},
        {32871, "ShowHistory"},
        {41010, "ShowCommStatistics"},
        {32883, "ShowUnitInformation"},
    };
    ASSERT_TRUE(m_doc.SetRelayMode(kRelayModeLmoxAscii));
    CFakePlugInState& lmox = m_plugIns.Lmox();
    // Both values are needed for every row to be enabled: All Seal-Ins (32874) asks for firmware
    // 1.7, and Reclosing (32877) for '1' at index 11 of the catalog, which this string has.
    lmox.m_fFirmware = 1.7f;
    m_doc.m_model.m_strCatalog = "LMOX0000000101";
    for (const CForwardRow& row : rows)
    {
        lmox.m_calls.clear();
        // Supervisory is never offered: only its handler is there.
        EXPECT_EQ(ExecuteCommand(m_commands, row.m_nID), row.m_nID != 32878) << row.m_nID;
        if (row.m_nID == 32878)
            continue;
        ASSERT_FALSE(lmox.m_calls.empty()) << row.m_nID;
        EXPECT_EQ(lmox.m_calls.back(), row.m_pszOperation) << row.m_nID;
        EXPECT_EQ(std::count(lmox.m_calls.begin(), lmox.m_calls.end(), row.m_pszOperation), 1) << row.m_nID;
    }
    EXPECT_EQ(lmox.m_pParent, &m_view);
    // 31 is the number of rows in the VYR test's table; with the 20 rows here the forwarding table
    // must hold 51. A new forwarded command needs a row in one of the tests, and for VYR this
    // number has to follow.
    EXPECT_EQ(ModeForwardRows().size(), 31u + std::size(rows)) << "no forwarded command untested";
}

TEST_F(PlugInForwardingTest, WithoutAModeObjectNothingIsForwardedAndTheModeRulesDisable)
{
    // No relay mode was set. The result tells that the rule allowed the command, not that an
    // operation was reached.
    EXPECT_TRUE(ExecuteCommand(m_commands, 32816)) << "an item always offered runs, and does nothing";
    EXPECT_FALSE(ExecuteCommand(m_commands, 32869)) << "a rule asking the mode object disables";
    // Neither running commands nor asking their rules may create a mode object on the side.
    EXPECT_EQ(m_plugIns.Vyr().m_nCreated + m_plugIns.Lmox().m_nCreated, 0);
    EXPECT_FALSE(Update(32837).IsEnabled());
    EXPECT_TRUE(Update(32828).IsEnabled()) << "an item always offered";
}

TEST_F(PlugInForwardingTest, VyrEnableRulesAskTheirOperation)
{
    struct CRow
    {
        int m_nID;
        const char* m_pszAsked;
    };
    const CRow rows[] = {
        {32826, "CanCopy"},
        {32827, "CanPaste"},
        {32836, "IsConnected"},
        {32837, "IsConnected"},
        {32839, "CanForcePhysicalInputs"},
        {32840, "CanForceLogicalInputs"},
        {32841, "CanForcePhysicalOutputs"},
        {32843, "CanSetClearUlos"},
        {32844, "CanResetTargetsAlarms"},
        {32846, "CanResetMaxMinDemand"},
        {32847, "CanStartWaveCapture"},
        {32848, "CanStopWaveCapture"},
        {32858, "IsConnected"},
    };
    ASSERT_TRUE(m_doc.SetRelayMode(kRelayModeVyr));
    CFakePlugInState& vyr = m_plugIns.Vyr();
    for (const CRow& row : rows)
    {
        // A command waiting for its window stays disabled without asking.
        if (!FindMenuRule(row.m_nID)->m_bBuilt)
        {
            vyr.m_calls.clear();
            EXPECT_FALSE(Update(row.m_nID).IsEnabled()) << row.m_nID;
            EXPECT_TRUE(vyr.m_calls.empty()) << row.m_nID;
            continue;
        }
        for (int nAnswer : {0, 1})
        {
            // Assigning the whole map drops the previous row's answer, so only the named question
            // decides.
            vyr.m_answers = {{row.m_pszAsked, nAnswer}};
            vyr.m_calls.clear();
            EXPECT_EQ(Update(row.m_nID).IsEnabled(), nAnswer == 1) << row.m_nID << " " << row.m_pszAsked;
            // Comparing the whole log shows that the rule asks this one question and that an
            // update does not run the operation itself.
            EXPECT_EQ(vyr.m_calls, std::vector<std::string>{row.m_pszAsked}) << row.m_nID;
        }
    }
    // Close is never offered; the exports follow the document's connection and catalog options.
    EXPECT_FALSE(Update(32838).IsEnabled());
    // The export rules need both conditions, so they are set one at a time: the catalog alone
    // leaves 32818 disabled, going on line enables it, and a catalog ending in 60000 disables
    // 32819 and 32820 again although the document is still on line.
    m_doc.m_model.m_strCatalog = "831V0402-61111";
    EXPECT_FALSE(Update(32818).IsEnabled()) << "off line";
    m_doc.m_model.m_bOnLine = 1;
    EXPECT_TRUE(Update(32818).IsEnabled());
    EXPECT_TRUE(Update(32820).IsEnabled());
    m_doc.m_model.m_strCatalog = "831V0402-60000";
    EXPECT_FALSE(Update(32819).IsEnabled());
    EXPECT_FALSE(Update(32820).IsEnabled());
}

TEST_F(PlugInForwardingTest, LmoxSpecialRules)
{
    struct CRow
    {
        const char* m_pszCase;
        int m_nID;
        int m_bConnected;
        float m_fFirmware;
        char m_cReclosingOption; // catalog option character 11
        int m_nState;            // GetGroundTripState, GetReclosingState
        bool m_bMenuItem;
        bool m_bEnabled;
        // The value -1 separates an item the rule did not touch from one it set to unchecked.
        int m_nCheck;  // -1: untouched
        int m_nGrayed; // -1: untouched in the menu, 1 grayed there
    };
    // Reclosing has two ways of being unavailable. Off line the rule disables the command itself.
    // Without the catalog option the command object stays enabled and unchecked, and the item is
    // grayed directly through the menu, hence true, -1 and 1 in that row. "Ground Trip by key"
    // passes no menu: the command is enabled, but no check is set even though the state is 1.
    const CRow rows[] = {
        {"All Seal-Ins at 1.6", 32874, 1, 1.6f, '1', 0, true, false, -1, -1},
        {"All Seal-Ins at 1.7", 32874, 1, 1.7f, '1', 0, true, true, -1, -1},
        {"All Seal-Ins off line", 32874, 0, 1.7f, '1', 0, true, false, -1, -1},
        {"Ground Trip checked", 32879, 1, 1.7f, '1', 1, true, true, 1, -1},
        {"Ground Trip unchecked", 32879, 1, 1.7f, '1', 0, true, true, 0, -1},
        {"Ground Trip by key", 32879, 1, 1.7f, '1', 1, false, true, -1, -1},
        {"Ground Trip off line", 32879, 0, 1.7f, '1', 1, true, false, -1, -1},
        {"Reclosing without the option", 32877, 1, 1.7f, '0', 1, true, true, -1, 1},
        {"Reclosing with the option", 32877, 1, 1.7f, '1', 1, true, true, 1, -1},
        {"Reclosing off line", 32877, 0, 1.7f, '1', 1, true, false, -1, -1},
        {"Supervisory", 32878, 1, 1.7f, '1', 1, true, false, -1, -1},
        {"Close", 32870, 1, 1.0f, '1', 0, true, true, -1, -1},
        {"Close off line", 32870, 0, 1.0f, '1', 0, true, false, -1, -1},
        {"Comm Statistics off line", 41010, 0, 1.0f, '1', 0, true, false, -1, -1},
        {"Pulse Outputs off line", 32876, 0, 1.0f, '1', 0, true, true, -1, -1},
    };
    // The forwarding test uses the ASCII mode; the Modbus mode is served by the same LMOX fake.
    ASSERT_TRUE(m_doc.SetRelayMode(kRelayModeLmoxModbus));
    CFakePlugInState& lmox = m_plugIns.Lmox();
    for (const CRow& row : rows)
    {
        lmox.m_answers = {{"IsConnected", row.m_bConnected},
                          {"GetGroundTripState", row.m_nState},
                          {"GetReclosingState", row.m_nState}};
        lmox.m_fFirmware = row.m_fFirmware;
        // The prefix is 11 characters long, so the option lands at index 11, where the rule looks
        // for it.
        m_doc.m_model.m_strCatalog = std::string("LMOX0000000") + row.m_cReclosingOption;
        // A new menu for each row, so that an id found in its map was put there by this row's
        // update.
        CRecordingMenu menu;
        const CCmdUI cmdUI = Update(row.m_nID, row.m_bMenuItem ? &menu : nullptr);
        EXPECT_EQ(cmdUI.IsEnabled(), row.m_bEnabled) << row.m_pszCase;
        // GetCheck alone cannot tell "set to 0" from "not set", so the change flag is looked at
        // first.
        EXPECT_EQ(cmdUI.m_bCheckChanged ? cmdUI.GetCheck() : -1, row.m_nCheck) << row.m_pszCase;
        const auto grayed = menu.m_enabled.find(row.m_nID);
        // The map holds "enabled" and the column holds "grayed", hence the negation: a recorded
        // false becomes 1, and no entry becomes -1.
        EXPECT_EQ(grayed == menu.m_enabled.end() ? -1 : int(!grayed->second), row.m_nGrayed) << row.m_pszCase;
    }
}

// The real VYR plug-in from the tests' folder, on line as the program hands it a relay, then off line.
class VyrPlugInRulesTest : public PlugInCommandsTest
{
protected:
    void TearDown() override
    {
        // The mode object goes first because its code lies in the library. Members are destroyed
        // only after TearDown, so freeing the library first would leave the document holding an
        // object whose code is unloaded.
        m_doc.ReleaseModeObject();
        PlugInLibraries().FreeAll();
    }
};

TEST_F(VyrPlugInRulesTest, TheRealPlugInAnswersTheVyrMenusRules)
{
    ASSERT_TRUE(m_doc.SetRelayMode(kRelayModeVyr6100)) << (m_shell.m_log.empty() ? "" : m_shell.m_log.back());
    CRelayMode* pMode = m_doc.GetModeObject();
    CUnitInfo unit;
    std::strcpy(unit.m_szCatalog, "831R0402-61110");
    unit.m_fCpuVersion = 1.02f;
    // The plug-in keeps a connection of its own beside the document's on-line flag. Rules may look
    // at either, so the test sets both here and drops both further down.
    ASSERT_EQ(pMode->SetConnection(CRelayMode::kConnectionDirect, &m_doc.m_commPort, &unit), 1);
    m_doc.m_model.m_bOnLine = 1;

    // On line at firmware 1.02 (mended: refused when compared in double precision).
    for (int nID : {32839, 32840, 32841, 32843, 32837, 32836, 32858, 32844})
        EXPECT_TRUE(Update(nID).IsEnabled()) << nID;
    EXPECT_FALSE(Update(32838).IsEnabled()) << "Close stays disabled while Trip follows the connection";

    // Off line: the relay commands go, the windows that work on files stay.
    pMode->GoOffline();
    m_doc.m_model.m_bOnLine = 0;
    for (int nID : {32836, 32837, 32858, 32844, 32846})
        EXPECT_FALSE(Update(nID).IsEnabled()) << nID;
    // These stay enabled with both the plug-in and the document off line, so their rules must not
    // depend on the connection.
    for (int nID : {32816, 32849, 32828, 32831, 32829, 32830, 32832, 32833, 32834, 32835, 32842, 32845, 32861})
        EXPECT_TRUE(Update(nID).IsEnabled()) << nID;
    EXPECT_FALSE(Update(32826).IsEnabled()) << "no settings sheet: nothing to copy";

    // Its operations run from the menu (their windows join the plug-in later); the tap calculator is closed.
    CScriptedModalRunner runner;
    // One answer is queued, for 32861 at the end of the list. The title check makes sure that it
    // meets the right dialog, and the count of unused answers at the end shows that the dialog
    // really opened.
    runner.Answer(IDOK,
                  [](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle().toStdString(), "Calculate Tap Settings"); });
    for (int nID : {32816, 32849, 32828, 32861})
        EXPECT_TRUE(ExecuteCommand(m_commands, nID)) << nID;
    EXPECT_EQ(runner.Unused(), 0u);
}
} // namespace
