/*
 * Works the five register pages and their dialogs as a user would, with mouse clicks and typed
 * text, and checks the records, the page states and the texts shown. The fixture connects the mode
 * object under a given catalog number and builds a sheet on a scripted link, and Open shows the
 * sheet and selects a page. Dialogs are modal, so a test first queues a script with AnswerModal
 * and then makes the click that opens the dialog. That script runs inside the click, and the
 * record is examined once the click returns. Editors opened from within a dialog are scripted the
 * same way, one level deeper.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/VyrGlobalRegistersDlg.h"
#include "vyrpad/settings/VyrSecurityMaskDlg.h"
#include "vyrpad/settings/VyrUserDisplayMsgsDlg.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/VyrRegisterConfigDlg.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The Global Register Mapping, Miscellaneous, ULI/ULO Configuration, ULO Names and User Definable Registers pages of
// the VYR settings sheet with their dialogs, in a stand-in for the program's view over the plug-in's mode object
// and a scripted relay.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

class VyrRegisterPagesTest : public testing::Test
{
protected:
    VyrRegisterPagesTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831V0406-61114"); // Modbus on rear port option 6: security mask and global registers
    }
    ~VyrRegisterPagesTest() override
    {
        // The sheet is dropped by hand here, because as a member it would otherwise still exist
        // while the mode it was built on goes offline.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    // Calling this does not rebuild the sheet. A test that changes the catalog number calls Reopen
    // afterwards.
    void Connect(const char* szCatalog)
    {
        CCommPortInfo port;
        // The sheet talks to the scripted link, so the port needs a name but no relay behind it.
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
    }
    void Reopen()
    {
        // The new sheet is constructed before the assignment destroys the old one, so both exist
        // for a moment. References to pages or records of the old sheet are invalid afterwards.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
    }
    // Also used to switch pages within a test. The reference stays usable when another page
    // becomes active, which the ULI/ULO test relies on, but not after Reopen.
    CBasePropertyPage& Open(int nTab)
    {
        m_pSheet->Show();
        Window().SetActivePage(nTab);
        return *Window().Page(nTab);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    int TabImage(int nTab) { return Window().GetTabControl()->GetItemImage(nTab); }
    int State(int nTab) { return m_pSheet->Model().GetPageState(nTab); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    // For the value fields, which are texts rather than buttons but react to a left click by
    // toggling or by opening an editor.
    static void ClickText(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    // Saves a picture for looking at; no test compares it with anything. The ASSERT needs a
    // function returning void, and a failure there leaves only this helper while the test itself
    // goes on.
    static void Grab(QWidget& widget, const char* szName)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
    }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    // This initializer runs before the constructor's body, so the first sheet is built before
    // Connect and first shown by Open after it. The sheet keeps the address of m_link and is
    // therefore declared after it.
    std::unique_ptr<CSettingsManager> m_pSheet =
        std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
};

TEST_F(VyrRegisterPagesTest, GroupsZeroAndFifteenOffGive8001InBothRecordsAndMarkOnlyMiscellaneous)
{
    CDialog& page = Open(kTabMiscellaneous);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabMiscellaneous), "Miscellaneous");
    Grab(m_view, "vyr-miscellaneous-page.png");
    // IDCANCEL is the result when a script returns without having closed the dialog. This one
    // clicks OK itself, so its changes are accepted.
    AnswerModal<CVyrSecurityMaskDlg>(m_runner, IDCANCEL,
                                     [](CVyrSecurityMaskDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetWindowText(), "Miscellaneous");
                                         // Sixteen fields for the sixteen bits of the mask. A
                                         // clear bit reads On, so a mask of 0 shows all of them
                                         // on.
                                         for (int nField = 2171; nField <= 2186; ++nField)
                                             EXPECT_EQ(dlg.GetDlgItemText(nField), " On  ") << nField;
                                         // Field 2171 is bit 0 and 2186 is bit 15, 2186 - 2171.
                                         // Switching a group off sets its bit, which gives 0x0001
                                         // + 0x8000 = 0x8001.
                                         ClickText(dlg, 2171);
                                         ClickText(dlg, 2186);
                                         EXPECT_EQ(dlg.GetDlgItemText(2171), " Off");
                                         EXPECT_EQ(dlg.GetDlgItemText(2186), " Off");
                                         Grab(dlg, "vyr-security-mask.png");
                                         Click(dlg, IDOK);
                                     });
    Click(page, IDC_VYR_SET_SECURITY_MASK);
    // The mask is kept twice, once in each page's record, and one OK has to update both, or the
    // two pages would send different masks.
    EXPECT_EQ(Records().m_displayMsgs.m_nMessageCount, 0x8001);
    EXPECT_EQ(Records().m_globReg.m_nMapHeader1, 0x8001);
    EXPECT_EQ(State(kTabMiscellaneous), kStateModified);
    EXPECT_EQ(TabImage(kTabMiscellaneous), kImageModified);
    EXPECT_EQ(State(kTabGlobalRegisters), kStateDefault) << "the other page takes the mask unmarked";

    // Downloading the Global Register Mapping page alone sends the mask as well.
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    // Drops the calls recorded so far, so the exact match below proves that this download makes
    // one send and no other.
    m_link.m_calls.clear();
    // Called on the page itself, without the sheet's button or its message boxes. A result of 1 is
    // success.
    EXPECT_EQ(Window().Page(kTabGlobalRegisters)->DownloadToRelay("ABCD", {}, true), 1);
    EXPECT_THAT(m_link.m_calls, ElementsAre("SendGlobReg ABCD"));
    EXPECT_EQ(Records().m_globReg.m_nMapHeader1, 0x8001);
}

TEST_F(VyrRegisterPagesTest, CancelOrOkWithoutAChangeLeavesRecordAndPage)
{
    CDialog& page = Open(kTabMiscellaneous);
    // The record starts with a mask other than zero, so an OK that wrote back an empty mask would
    // be noticed.
    Records().m_displayMsgs.m_nMessageCount = 0x0004;
    // A mask toggled and cancelled, a mask toggled twice and accepted, settings and lines cancelled.
    AnswerModal<CVyrSecurityMaskDlg>(m_runner, IDCANCEL, [](CVyrSecurityMaskDlg& dlg) { ClickText(dlg, 2171); });
    Click(page, IDC_VYR_SET_SECURITY_MASK);
    AnswerModal<CVyrSecurityMaskDlg>(m_runner, IDCANCEL,
                                     [](CVyrSecurityMaskDlg& dlg)
                                     {
                                         // 0x0004 is bit 2, and 2171 + 2 = 2173 is the one field
                                         // that starts as Off.
                                         EXPECT_EQ(dlg.GetDlgItemText(2173), " Off");
                                         // The mask goes from 0x0004 to 0 and back to 0x0004. OK
                                         // then finds the value it started with, and the page must
                                         // stay unmarked.
                                         ClickText(dlg, 2173);
                                         ClickText(dlg, 2173);
                                         Click(dlg, IDOK);
                                     });
    Click(page, IDC_VYR_SET_SECURITY_MASK);
    AnswerModal<CVyrUserDisplayMsgsDlg>(m_runner, IDCANCEL,
                                        [](CVyrUserDisplayMsgsDlg& dlg) { EnterText(dlg, 2254, "CHANGED"); });
    Click(page, IDC_VYR_USER_DISPLAY_MESSAGES);
    EXPECT_EQ(Records().m_displayMsgs.m_nMessageCount, 0x0004);
    // The blank at the end is still there. An accepted dialog would have trimmed it, so this shows
    // that the cancelled one wrote nothing at all.
    EXPECT_STREQ(Records().m_displayMsgs.m_aszMessage[0], "Message 1 ");
    EXPECT_EQ(State(kTabMiscellaneous), kStateDefault);

    // OK without typing: not a change, yet the lines are written back without their trailing blanks.
    AnswerModal<CVyrUserDisplayMsgsDlg>(m_runner, IDCANCEL,
                                        [](CVyrUserDisplayMsgsDlg& dlg)
                                        {
                                            EXPECT_EQ(dlg.GetWindowText(), "Miscellaneous");
                                            EXPECT_EQ(dlg.GetDlgItemText(2255), "Message 2");
                                            Grab(dlg, "vyr-user-display-messages.png");
                                            Click(dlg, IDOK);
                                        });
    Click(page, IDC_VYR_USER_DISPLAY_MESSAGES);
    // Only the trailing blank has gone. The page stays unmarked, so losing blanks alone must not
    // count as an edit.
    EXPECT_STREQ(Records().m_displayMsgs.m_aszMessage[1], "Message 2");
    EXPECT_EQ(State(kTabMiscellaneous), kStateDefault);

    // A line of twenty characters is taken whole, a twenty-first refused by the edit.
    AnswerModal<CVyrUserDisplayMsgsDlg>(m_runner, IDCANCEL,
                                        [](CVyrUserDisplayMsgsDlg& dlg)
                                        {
                                            // Emptied first, then filled by single key strokes,
                                            // because the limit on typing is what is tested. Of
                                            // the 21 letters A to U the last is dropped.
                                            EnterText(dlg, 2257, "");
                                            QTest::keyClicks(dlg.GetDlgItem(2257), "ABCDEFGHIJKLMNOPQRSTU");
                                            EXPECT_EQ(dlg.GetDlgItemText(2257), "ABCDEFGHIJKLMNOPQRST");
                                            Click(dlg, IDOK);
                                        });
    Click(page, IDC_VYR_USER_DISPLAY_MESSAGES);
    // Edit 2254 holds the first line, so 2257 is index 3.
    EXPECT_STREQ(Records().m_displayMsgs.m_aszMessage[3], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(State(kTabMiscellaneous), kStateModified);
}

TEST_F(VyrRegisterPagesTest, TheCatalogNumberDecidesTheMiscellaneousButtons)
{
    struct CCase
    {
        const char* m_szCatalog;
        bool m_bMask;
        bool m_bCommConfig;
    };
    // Positions count from zero. In 831V0402-61114 position 7 is the 2 before the dash and
    // position 13 the final 4. Among these rows the mask needs protocol 4 together with port
    // option 2, 6 or 8, and the communications settings appear with protocol 1 on option 2. The
    // last two rows have neither.
    const CCase cases[] = {
        // Position 7 the rear port option, position 13 the protocol.
        {"831V0402-61114", true, false},  {"831V0403-61114", false, false}, {"831V0408-61114", true, false},
        {"831V0406-61114", true, false},  {"831V0405-61114", false, false}, {"831V0402-61111", false, true},
        {"831V0402-61110", false, false}, {"831V0404-61113", false, false},
    };
    for (const CCase& c : cases)
    {
        // Each row gets its connection first and a new sheet second, so no button keeps the state
        // an earlier catalog number gave it.
        Connect(c.m_szCatalog);
        Reopen();
        CDialog& page = Open(kTabMiscellaneous);
        EXPECT_EQ(Enabled(page, IDC_VYR_SET_SECURITY_MASK), c.m_bMask) << c.m_szCatalog;
        EXPECT_EQ(Enabled(page, IDC_VYR_SET_COMM_CONFIG), c.m_bCommConfig) << c.m_szCatalog;
        // This button must be enabled in every row, whatever the port option and protocol are.
        EXPECT_TRUE(Enabled(page, IDC_VYR_USER_DISPLAY_MESSAGES)) << c.m_szCatalog;
    }
}

TEST_F(VyrRegisterPagesTest, CommunicationsConfigurableSettingsInTheRegisterList)
{
    Connect("831V0402-61111"); // DNP 3.0
    Reopen();
    CDialog& page = Open(kTabMiscellaneous);
    // The dialog is the one the Global Register Mapping page opens, here with other captions and
    // with the values of the display messages record.
    AnswerModal<CVyrGlobalRegistersDlg>(m_runner, IDCANCEL,
                                        [this](CVyrGlobalRegistersDlg& dlg)
                                        {
                                            EXPECT_EQ(dlg.GetWindowText(), "Miscellaneous");
                                            EXPECT_EQ(dlg.GetDlgItemText(2954), "Communications Configurable Settings");
                                            EXPECT_EQ(dlg.GetDlgItemText(2907), "Setting 1");
                                            // The label numbers have a gap: 2907 is the first and
                                            // 2952 the last, which is 45 apart for 32 settings.
                                            // The value fields run on without one, from 2139 to
                                            // 2170.
                                            EXPECT_EQ(dlg.GetDlgItemText(2952), "Setting 32");
                                            // The number is set right in five places and followed
                                            // by two blanks, so 65535 fills the field below
                                            // without moving the text.
                                            EXPECT_EQ(dlg.GetDlgItemText(2170), "    0  ");
                                            // The editor's script is queued from inside the outer
                                            // script, because the editor opens during the
                                            // ClickText that follows and must find its answer
                                            // ready.
                                            AnswerModal<CVyrSettingValueDlg>(
                                                m_runner, IDCANCEL,
                                                [](CVyrSettingValueDlg& editor)
                                                {
                                                    // The editor keeps this caption even when a
                                                    // communications setting is edited. Only the label
                                                    // tells which value it is.
                                                    EXPECT_EQ(editor.GetWindowText(), "Set Global Register Mapping");
                                                    EXPECT_EQ(editor.GetDlgItemText(IDC_VALUE_LABEL), "Setting 32");
                                                    EnterText(editor, IDC_VALUE_EDIT, "65535");
                                                    Click(editor, IDOK);
                                                });
                                            ClickText(dlg, 2170);
                                            EXPECT_EQ(dlg.GetDlgItemText(2170), "65535  ");
                                            Grab(dlg, "vyr-communications-settings.png");
                                            Click(dlg, IDOK);
                                        });
    Click(page, IDC_VYR_SET_COMM_CONFIG);
    // Setting 32 is index 31, and the value belongs in the display messages record, not among the
    // global registers.
    EXPECT_EQ(Records().m_displayMsgs.m_alMessageValue[31], 65535);
    EXPECT_EQ(State(kTabMiscellaneous), kStateModified);
}

TEST_F(VyrRegisterPagesTest, GlobalsToTransmitAndTheGlobalRegisters)
{
    CDialog& page = Open(kTabGlobalRegisters);
    EXPECT_EQ(page.GetDlgItemText(IDC_VYR_GLOBALS_TO_TRANSMIT), "   0  ");
    // The mask control of this page stays hidden even though the catalog number allows a mask. The
    // mask is edited on the Miscellaneous page, which copies it over.
    EXPECT_FALSE(Visible(page, IDC_VYR_GLOBAL_SECURITY_MASK));
    Grab(m_view, "vyr-global-register-mapping-page.png");

    // 33 is refused by the value dialog, 32 taken.
    AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                     [this](CVyrSettingValueDlg& editor)
                                     {
                                         EXPECT_EQ(editor.GetWindowText(), "Set Global Register Mapping");
                                         EXPECT_EQ(editor.GetDlgItemText(IDC_VALUE_LABEL), "Globals To Transmit");
                                         // The refused 33 raises one message box and leaves the
                                         // editor open, so the same script can go on and enter 32.
                                         // The count of 1 holds because nothing earlier in this
                                         // test has raised a box.
                                         EnterText(editor, IDC_VALUE_EDIT, "33");
                                         Click(editor, IDOK);
                                         EXPECT_EQ(m_boxes.Shown().size(), 1u) << "out of range";
                                         EnterText(editor, IDC_VALUE_EDIT, "32");
                                         Click(editor, IDOK);
                                     });
    ClickText(page, IDC_VYR_GLOBALS_TO_TRANSMIT);
    EXPECT_EQ(Records().m_globReg.m_nMapHeader2, 32);
    EXPECT_EQ(page.GetDlgItemText(IDC_VYR_GLOBALS_TO_TRANSMIT), "  32  ");
    EXPECT_EQ(State(kTabGlobalRegisters), kStateModified);

    AnswerModal<CVyrGlobalRegistersDlg>(m_runner, IDCANCEL,
                                        [this](CVyrGlobalRegistersDlg& dlg)
                                        {
                                            EXPECT_EQ(dlg.GetWindowText(), "Global Register Mapping");
                                            EXPECT_EQ(dlg.GetDlgItemText(2954), "Global Registers");
                                            EXPECT_EQ(dlg.GetDlgItemText(2918), "Register 12");
                                            // This 32 is the default content of a register. It has
                                            // nothing to do with the 32 globals to transmit
                                            // entered just before.
                                            EXPECT_EQ(dlg.GetDlgItemText(2150), "  32  ");
                                            AnswerModal<CVyrSettingValueDlg>(
                                                m_runner, IDCANCEL,
                                                [](CVyrSettingValueDlg& editor)
                                                {
                                                    EXPECT_EQ(editor.GetDlgItemText(IDC_VALUE_LABEL), "Register 12");
                                                    EnterText(editor, IDC_VALUE_EDIT, "9999");
                                                    Click(editor, IDOK);
                                                });
                                            // Value field 2139 belongs to register 1, so 2150 is
                                            // register 12, stored at index 11.
                                            ClickText(dlg, 2150);
                                            Grab(dlg, "vyr-global-registers.png");
                                            Click(dlg, IDOK);
                                        });
    Click(page, IDC_VYR_SET_GLOBAL_REGISTERS);
    EXPECT_EQ(Records().m_globReg.m_alRegister[11], 9999);

    // A change cancelled stays out of the record.
    AnswerModal<CVyrGlobalRegistersDlg>(m_runner, IDCANCEL,
                                        [this](CVyrGlobalRegistersDlg& dlg)
                                        {
                                            // The editor is accepted but the dialog around it is
                                            // not. The 1 therefore reaches only the values the
                                            // dialog is working on and is dropped with them.
                                            AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                                                             [](CVyrSettingValueDlg& editor)
                                                                             {
                                                                                 EnterText(editor, IDC_VALUE_EDIT, "1");
                                                                                 Click(editor, IDOK);
                                                                             });
                                            ClickText(dlg, 2139);
                                        });
    Click(page, IDC_VYR_SET_GLOBAL_REGISTERS);
    // Register 1 still has its default of 32.
    EXPECT_EQ(Records().m_globReg.m_alRegister[0], 32);
}

TEST_F(VyrRegisterPagesTest, Field9TogglesBit100AndAUloNameShowsOnTheOtherPage)
{
    CDialog& config = Open(kTabUlioConfig);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabUlioConfig), "ULI/ULO Configuration");
    EXPECT_EQ(config.GetDlgItemText(2884), "ULI1:  ULI1");
    EXPECT_EQ(config.GetDlgItemText(2107), "  ULO1:  ULO1");
    // A clear bit reads CONNECTION and a set bit NO CONNECTION. Field 2116 is bit 0, so 2124 is
    // bit 8, which is 0x100.
    EXPECT_EQ(config.GetDlgItemText(2124), "CONNECTION");
    ClickText(config, 2124);
    EXPECT_EQ(config.GetDlgItemText(2124), "NO CONNECTION");
    EXPECT_EQ(Records().m_userLogicalIO.m_nConfigWord, 0x100);
    EXPECT_EQ(State(kTabUlioConfig), kStateModified);
    Grab(m_view, "vyr-ulio-configuration-page.png");
    // A second click clears the same bit, so the word returns to 0 instead of gathering bits.
    ClickText(config, 2124);
    EXPECT_EQ(config.GetDlgItemText(2124), "CONNECTION");
    EXPECT_EQ(Records().m_userLogicalIO.m_nConfigWord, 0);

    // The config reference is kept, as its labels are read again after each change made on this
    // page.
    CBasePropertyPage& names = Open(kTabUloNames);
    EXPECT_EQ(names.GetDlgItemText(2109), "ULO3");
    // Number 2109 is an edit on this page and a label on the configuration page, and on both it
    // stands for ULO3, two after 2107.
    EnterText(names, 2109, "");
    QTest::keyClicks(names.GetDlgItem(2109), "BUSTRIP12");
    EXPECT_EQ(names.GetDlgItemText(2109), "BUSTRIP1") << "a ninth character cannot be typed";
    EXPECT_EQ(State(kTabUloNames), kStateModified);
    Grab(m_view, "vyr-ulo-names-page.png");
    // Returning to the configuration page is what makes the label follow. The typed name has to be
    // in the shared record by then.
    Open(kTabUlioConfig);
    EXPECT_EQ(config.GetDlgItemText(2109), "  ULO3:  BUSTRIP1");

    // An upload of the ULO Names page alone brings the connections too.
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        if (name == "GetUlOutputNames")
            static_cast<CUserLogicalIO*>(pRecord)->m_nConfigWord = 0x0003;
    };
    Open(kTabUloNames);
    EXPECT_EQ(names.UploadFromRelay(true), 1);
    Open(kTabUlioConfig);
    // 0x0003 sets bits 0 and 1, so the first two fields read NO CONNECTION and the third, for bit
    // 2, does not.
    EXPECT_EQ(config.GetDlgItemText(2116), "NO CONNECTION");
    EXPECT_EQ(config.GetDlgItemText(2117), "NO CONNECTION");
    EXPECT_EQ(config.GetDlgItemText(2118), "CONNECTION");
}

TEST_F(VyrRegisterPagesTest, Buttons2957And2958OpenRegisters17And18)
{
    CDialog& page = Open(kTabUserRegisters);
    // The button shows the register number added to 40000, while the dialog it opens is titled
    // with the plain number, 17 here.
    EXPECT_EQ(page.GetDlgItemText(2957), "Register 40017");
    EXPECT_EQ(page.GetDlgItemText(2982), "Register 40032");
    Grab(m_view, "vyr-user-definable-registers-page.png");
    // szTitle is a structured binding, which a lambda could not capture by name before C++20. The
    // script copies it into szExpected instead.
    for (auto [nButton, szTitle] : {std::pair{2957, "Register 17"}, std::pair{2958, "Register 18"}})
    {
        AnswerModal<CVyrRegisterConfigDlg>(m_runner, IDCANCEL,
                                           [szExpected = szTitle](CVyrRegisterConfigDlg& dlg)
                                           {
                                               EXPECT_EQ(dlg.GetWindowText(), "Register Configuration");
                                               EXPECT_EQ(dlg.GetDlgItemText(IDC_REGISTER_TITLE), szExpected);
                                           });
        Click(page, nButton);
    }
    // The expectations about the titles run only inside the dialogs. Without this count, a button
    // that opened nothing would go unnoticed.
    EXPECT_EQ(m_runner.Run().size(), 2u);
    EXPECT_EQ(State(kTabUserRegisters), kStateDefault);
}

TEST_F(VyrRegisterPagesTest, ASourceDataTypeChangeIsStoredAndAChangeUndoneIsNot)
{
    CDialog& page = Open(kTabUserRegisters);
    // Queues the value editor's script and then clicks the data type field that opens it. It can
    // be called repeatedly within one dialog, since each call uses up the script it queued.
    const auto chooseType = [this](CVyrRegisterConfigDlg& dlg, const char* szType)
    {
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [szType](CVyrSettingValueDlg& editor)
                                         {
                                             Choose(editor, IDC_VALUE_CHOICE, szType);
                                             Click(editor, IDOK);
                                         });
        ClickText(dlg, 2988);
    };
    // Register 5 there and back: OK leaves the page unmarked.
    AnswerModal<CVyrRegisterConfigDlg>(m_runner, IDCANCEL,
                                       [&](CVyrRegisterConfigDlg& dlg)
                                       {
                                           EXPECT_EQ(dlg.GetDlgItemText(2988), " Signed 32 Bit");
                                           // OK has to compare the final type with the stored one.
                                           // A mark set as soon as an editor was accepted would
                                           // flag this page although nothing differs.
                                           chooseType(dlg, "Unsigned 16 Bit");
                                           chooseType(dlg, "Signed 32 Bit");
                                           Click(dlg, IDOK);
                                       });
    Click(page, 2933);
    EXPECT_EQ(State(kTabUserRegisters), kStateDefault);

    AnswerModal<CVyrRegisterConfigDlg>(m_runner, IDCANCEL,
                                       [&](CVyrRegisterConfigDlg& dlg)
                                       {
                                           chooseType(dlg, "Unsigned 16 Bit");
                                           Click(dlg, IDOK);
                                       });
    Click(page, 2933);
    // Unsigned 16 Bit is stored as 0, and register 5 is column 4. The register number in the same
    // column must keep its 5, which shows that OK does not disturb the other rows.
    EXPECT_EQ(Records().m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][4], 0);
    EXPECT_EQ(Records().m_userReg.m_aalRegister[CUserReg::kRowRegisterNumber][4], 5);
    EXPECT_EQ(State(kTabUserRegisters), kStateModified);
}
} // namespace
