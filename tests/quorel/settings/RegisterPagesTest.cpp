/*
 * Exercises the register, security-mask and display-message pages inside a real settings sheet,
 * from the click on a page to the record in the document. Open brings up the sheet and returns the
 * wanted page; a click on that page starts a modal dialog whose script was queued beforehand with
 * AnswerModal; afterwards the tests read the record and the tab's data state. The catalog string
 * has to be set before Open, since the enabled buttons depend on it. A script that ends without
 * pressing OK lets the dialog finish with IDCANCEL, which is how the cancel cases are written.
 */
#include "quorel/controls/RegisterConfigDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/GlobalRegisterPage.h"
#include "quorel/settings/GlobalRegistersDlg.h"
#include "quorel/settings/MiscellaneousPage.h"
#include "quorel/settings/SecurityMaskDlg.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/UserDefRegsPage.h"
#include "quorel/settings/UserDisplayMsgsDlg.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace DialogDriver;

// A Modbus relay (catalog character 13 '4', rear port '2') with its settings sheet over the view.
class RegisterPagesTest : public testing::Test
{
protected:
    // The model is filled before the three SetIndex calls, and the modified flag is cleared after
    // them, so that a later IsModified reports what a test did and not this setup. The sheet
    // factory has to be in place before Open asks the view for a sheet.
    RegisterPagesTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        // Counting from 0, the final '4' is character 13 and the '2' before the dash is character
        // 7.
        m_doc.m_model.m_strCatalog = "830R0412-61114";
        m_doc.m_globRegMapping.SetIndex();
        m_doc.m_userDisplayMsgs.SetIndex();
        m_doc.m_userReg.SetIndex();
        m_doc.SetModifiedFlag(false);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    // Runs before the members are destroyed, so the sheet closes while the view and the document
    // it works on still exist.
    ~RegisterPagesTest() override { m_view.CloseSettingsSheet(); }

    // Valid only after OpenSettingsSheet. The cast is unchecked and relies on the window having
    // been made by MakeSettingsSheet, the factory set in the constructor.
    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // The tab is activated before the page is looked up. The page must exist, as the pointer is
    // dereferenced at once, and a page of a type other than TPage makes the reference cast throw
    // std::bad_cast.
    template <class TPage> TPage& Open(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return dynamic_cast<TPage&>(*Sheet().FindPage(nPage));
    }
    // A tab's state tells whether a dialog run counted as an edit: kDataDefault before one,
    // kDataEdited after.
    int State(int nTab) const { return m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)]; }
    static void ClickText(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    static void Grab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    // The value editor's answer: a typed value, then OK.
    void AnswerValue(const std::string& typed)
    {
        // Only queues the answer; the editor opens at the next click on a value. The text is
        // captured by copy because the script runs after this function has returned.
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [typed](CSettingValueDlg& editor)
                                      {
                                          EnterText(editor, IDC_VALUE_EDIT, typed);
                                          Click(editor, IDOK);
                                      });
    }

    // Declared first, so the folder is set up before the document and the view are constructed and
    // goes away after them.
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    // Declared after m_doc because it is constructed from it and has to be destroyed before it.
    CQuorelView m_view;
};

// The value controls 2139 to 2170 stand for registers 1 to 32, so control 2145 is register 7 and
// array entry 2145 - 2139 = 6. Control 2136 opens the dialog with all of them, while the text 2904
// opens the value editor for the number of globals to transmit.
TEST_F(RegisterPagesTest, GlobalRegistersShow32ValuesAndOnlyAChangedRunIsAnEdit)
{
    CGlobalRegisterPage& page = Open<CGlobalRegisterPage>(kPageGlobalRegisters);
    EXPECT_EQ(page.GetDlgItemText(2904), "   0  ");
    EXPECT_FALSE(Visible(page, 2137)) << "the mask is set on the Miscellaneous page";
    Grab(m_view, "global-register-mapping-page.png");

    // First run: register 7 becomes 40, 33 registers are refused, OK stores it.
    AnswerModal<CGlobalRegistersDlg>(m_runner, IDCANCEL,
                                     [this](CGlobalRegistersDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetWindowText(), "Global Register Mapping");
                                         EXPECT_EQ(dlg.GetDlgItemText(2954), "Global Registers");
                                         EXPECT_EQ(dlg.GetDlgItemText(2913), "Register 7");
                                         EXPECT_EQ(dlg.GetDlgItemText(2952), "Register 32");
                                         for (int nID = 2139; nID <= 2170; ++nID)
                                             EXPECT_EQ(dlg.GetDlgItemText(nID), "  32  ") << nID;
                                         Grab(dlg, "global-registers-dialog.png");
                                         AnswerValue("40");
                                         ClickText(dlg, 2145);
                                         // A freshly edited value has no trailing blanks; the
                                         // second run, which reads the stored 40 again, shows
                                         // them.
                                         EXPECT_EQ(dlg.GetDlgItemText(2145), "  40");
                                         Click(dlg, IDOK);
                                     });
    // The dialog, its script and the nested value editor all run inside this click, so the record
    // can be checked right after it.
    Click(page, 2136);
    EXPECT_EQ(m_doc.m_globRegMapping.m_alRegister[6], 40);
    EXPECT_EQ(State(kTabGlobalRegisterMap), kDataEdited);

    // Second run without a change: the flag of the first run does not carry over.
    m_doc.m_model.m_anTabState[kTabGlobalRegisterMap] = kDataDefault;
    AnswerModal<CGlobalRegistersDlg>(m_runner, IDCANCEL,
                                     [](CGlobalRegistersDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetDlgItemText(2145), "  40  ");
                                         Click(dlg, IDOK);
                                     });
    Click(page, 2136);
    // With the state put back to default beforehand, an edit reported here could only come from
    // the run just ended.
    EXPECT_EQ(State(kTabGlobalRegisterMap), kDataDefault);

    // A change then Cancel leaves the record.
    AnswerModal<CGlobalRegistersDlg>(m_runner, IDCANCEL,
                                     [this](CGlobalRegistersDlg& dlg)
                                     {
                                         AnswerValue("9999");
                                         // No OK follows, so the run ends with IDCANCEL and
                                         // register 1 keeps its 32.
                                         ClickText(dlg, 2139);
                                     });
    Click(page, 2136);
    EXPECT_EQ(m_doc.m_globRegMapping.m_alRegister[0], 32);

    // Globals to transmit: 33 is refused, 32 taken.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [this](CSettingValueDlg& editor)
                                  {
                                      EXPECT_EQ(editor.GetWindowText(), "Set Global Register Mapping");
                                      // The box for 33 appears during the OK click, so its answer
                                      // is queued first. The refusal leaves the editor open for
                                      // the second value.
                                      m_boxes.Answer(IDOK);
                                      EnterText(editor, IDC_VALUE_EDIT, "33");
                                      Click(editor, IDOK);
                                      EnterText(editor, IDC_VALUE_EDIT, "32");
                                      Click(editor, IDOK);
                                  });
    ClickText(page, 2904);
    // A single box: 33 raised it, and 32, the upper limit, did not.
    EXPECT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_doc.m_globRegMapping.m_nMapHeader2, 32);
    EXPECT_EQ(State(kTabGlobalRegisterMap), kDataEdited);
}

// The mask is held twice, in m_nMessageCount and in m_nMapHeader1, whatever those names suggest. A
// set bit means Off, and control 2171 + n of the dialog stands for bit n.
TEST_F(RegisterPagesTest, TheSecurityMaskShowsOffForSetBitsAndGoesIntoBothRecords)
{
    // 0x0005 has bits 0 and 2 set, so controls 2171 and 2173 start as Off.
    m_doc.m_userDisplayMsgs.m_nMessageCount = m_doc.m_globRegMapping.m_nMapHeader1 = 0x0005;
    CMiscellaneousPage& page = Open<CMiscellaneousPage>(kPageMiscellaneous);
    // These are the states for Modbus; with the DNP catalog of the next test, 2252 and 2251 swap.
    EXPECT_TRUE(Enabled(page, 2252));
    EXPECT_FALSE(Enabled(page, 2251));
    EXPECT_TRUE(Enabled(page, 2253));
    Grab(m_view, "miscellaneous-page.png");

    // Group 3 twice: nothing changes.
    AnswerModal<CSecurityMaskDlg>(
        m_runner, IDCANCEL,
        [](CSecurityMaskDlg& dlg)
        {
            EXPECT_EQ(dlg.GetWindowText(), "Miscellaneous");
            for (int nGroup = 0; nGroup < 16; ++nGroup)
                EXPECT_EQ(dlg.GetDlgItemText(2171 + nGroup), nGroup == 0 || nGroup == 2 ? " Off" : " On  ") << nGroup;
            Grab(dlg, "security-mask-dialog.png");
            // Bit 3 is set and cleared again, 0x0005 to 0x000D to 0x0005, and since the end equals
            // the start no edit may be reported.
            ClickText(dlg, 2174);
            ClickText(dlg, 2174);
            Click(dlg, IDOK);
        });
    Click(page, 2252);
    EXPECT_EQ(State(kTabUserDisplayMessages), kDataDefault);

    AnswerModal<CSecurityMaskDlg>(m_runner, IDCANCEL,
                                  [](CSecurityMaskDlg& dlg)
                                  {
                                      ClickText(dlg, 2171);
                                      EXPECT_EQ(dlg.GetDlgItemText(2171), " On  ");
                                      Click(dlg, IDOK);
                                  });
    Click(page, 2252);
    // Turning group 0 On clears bit 0: 0x0005 becomes 0x0004, and both copies must agree.
    EXPECT_EQ(m_doc.m_userDisplayMsgs.m_nMessageCount, 0x0004);
    EXPECT_EQ(m_doc.m_globRegMapping.m_nMapHeader1, 0x0004);
    EXPECT_EQ(State(kTabUserDisplayMessages), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());
}

// Control 2254 + n of the dialog is m_aszMessage[n]. On the page, 2253 opens the messages and 2251
// the configurable settings, which use the same dialog class as the global registers but are
// stored in the display-message record.
TEST_F(RegisterPagesTest, DisplayMessagesTakeNineteenCharacters)
{
    // Character 13 is now '1'. The page is opened afterwards, so it sees the new catalog.
    m_doc.m_model.m_strCatalog = "830R0412-61111"; // DNP 3.0
    CMiscellaneousPage& page = Open<CMiscellaneousPage>(kPageMiscellaneous);
    EXPECT_FALSE(Enabled(page, 2252));
    EXPECT_TRUE(Enabled(page, 2251));

    // OK without typing: 2, no edit, the lines lose their trailing blank.
    AnswerModal<CUserDisplayMsgsDlg>(m_runner, IDCANCEL,
                                     [](CUserDisplayMsgsDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetDlgItemText(2254), "Message 1");
                                         EXPECT_EQ(dlg.GetDlgItemText(2257), "Message 4");
                                         Grab(dlg, "user-display-messages-dialog.png");
                                         Click(dlg, IDOK);
                                     });
    Click(page, 2253);
    EXPECT_EQ(State(kTabUserDisplayMessages), kDataDefault);
    EXPECT_STREQ(m_doc.m_userDisplayMsgs.m_aszMessage[0], "Message 1");

    AnswerModal<CUserDisplayMsgsDlg>(m_runner, IDCANCEL,
                                     [](CUserDisplayMsgsDlg& dlg)
                                     {
                                         // Emptied first, so that the typed text is not added to
                                         // the default message.
                                         EnterText(dlg, 2255, "");
                                         // Typed as key events, which meet the edit's length
                                         // limit: the text has 20 characters and the last E is
                                         // dropped.
                                         QTest::keyClicks(dlg.GetDlgItem(2255), "FEEDER 12 BUS B SIDE");
                                         EXPECT_EQ(dlg.GetDlgItemText(2255), "FEEDER 12 BUS B SID");
                                         Click(dlg, IDOK);
                                     });
    Click(page, 2253);
    EXPECT_STREQ(m_doc.m_userDisplayMsgs.m_aszMessage[1], "FEEDER 12 BUS B SID");
    EXPECT_EQ(State(kTabUserDisplayMessages), kDataEdited);

    // Communications configurable settings: 65536 refused, 65535 taken.
    AnswerModal<CGlobalRegistersDlg>(m_runner, IDCANCEL,
                                     [this](CGlobalRegistersDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetDlgItemText(2954), "Communications Configurable Settings");
                                         EXPECT_EQ(dlg.GetDlgItemText(2907), "Setting 1");
                                         AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                                                       [this](CSettingValueDlg& editor)
                                                                       {
                                                                           m_boxes.Answer(IDOK);
                                                                           EnterText(editor, IDC_VALUE_EDIT, "65536");
                                                                           Click(editor, IDOK);
                                                                           EnterText(editor, IDC_VALUE_EDIT, "65535");
                                                                           Click(editor, IDOK);
                                                                       });
                                         ClickText(dlg, 2170);
                                         Click(dlg, IDOK);
                                     });
    Click(page, 2251);
    // Control 2170 is entry 2170 - 2139 = 31. 65535 is the largest value that 16 bits can hold.
    EXPECT_EQ(m_doc.m_userDisplayMsgs.m_alMessageValue[31], 65535);
}

// Control 2982 on the page is register 40032, column 31 of m_aalRegister; the rows of that array
// are the properties of a register. Inside the dialog 2989 is the scale, 2985 the destination type
// and 2988 the source data type. The first run is cancelled, the second stored, and the third
// confirmed without a change.
TEST_F(RegisterPagesTest, TheRegisterDialogShowsItsChoicesAndStoresOnlyOnOkAfterAChange)
{
    CUserDefRegsPage& page = Open<CUserDefRegsPage>(kPageUserDefRegs);
    EXPECT_EQ(page.GetDlgItemText(2982), "Register 40032");
    Grab(m_view, "user-definable-registers-page.png");

    AnswerModal<CRegisterConfigDlg>(m_runner, IDCANCEL,
                                    [this](CRegisterConfigDlg& dlg)
                                    {
                                        EXPECT_EQ(dlg.GetWindowText(), "Register Configuration");
                                        EXPECT_EQ(dlg.GetDlgItemText(2983), "Register 32");
                                        EXPECT_EQ(dlg.GetDlgItemText(2989), "    1  ");
                                        EXPECT_EQ(dlg.GetDlgItemText(2984), "   1  ");
                                        EXPECT_EQ(dlg.GetDlgItemText(2985), "Bipolar (LSB)");
                                        EXPECT_EQ(dlg.GetDlgItemText(2986), "8 Bit");
                                        EXPECT_EQ(dlg.GetDlgItemText(2987), "Voltage");
                                        EXPECT_EQ(dlg.GetDlgItemText(2988), "Signed 32 Bit");
                                        Grab(dlg, "register-configuration-dialog.png");
                                        AnswerValue("100");
                                        ClickText(dlg, 2989);
                                    }); // Cancel
    Click(page, 2982);
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowScale][31], 1);
    EXPECT_EQ(State(kTabUserRegisters), kDataDefault);

    AnswerModal<CRegisterConfigDlg>(m_runner, IDCANCEL,
                                    [this](CRegisterConfigDlg& dlg)
                                    {
                                        AnswerValue("100");
                                        ClickText(dlg, 2989);
                                        // The same editor class offers a list here instead of a
                                        // text field.
                                        AnswerModal<CSettingValueDlg>(
                                            m_runner, IDCANCEL,
                                            [](CSettingValueDlg& editor)
                                            {
                                                EXPECT_EQ(Items(editor, IDC_VALUE_LIST).size(), 8u);
                                                Choose(editor, IDC_VALUE_LIST, "Negative Unipolar (MSB)");
                                                Click(editor, IDOK);
                                            });
                                        ClickText(dlg, 2985);
                                        EXPECT_EQ(dlg.GetDlgItemText(2985), "Negative Unipolar (MSB)");
                                        Click(dlg, IDOK);
                                    });
    Click(page, 2982);
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowScale][31], 100);
    // The code 11 cannot be a position in a list of eight, so the choice is translated before it
    // is stored.
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationType][31], 11) << "the relay's MSB code";
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowScale][30], 1) << "register 40031 is not touched";
    EXPECT_EQ(State(kTabUserRegisters), kDataEdited);

    // A type code from the relay that names no choice shows "----" and stays until the user picks one.
    m_doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationType][0] = 5;
    m_doc.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][0] = 99;
    AnswerModal<CRegisterConfigDlg>(m_runner, IDCANCEL,
                                    [](CRegisterConfigDlg& dlg)
                                    {
                                        EXPECT_EQ(dlg.GetDlgItemText(2985), "----");
                                        EXPECT_EQ(dlg.GetDlgItemText(2988), "----");
                                        Click(dlg, IDOK);
                                    });
    Click(page, 2925);
    // An OK without a change writes nothing back, so the codes 5 and 99, which the dialog cannot
    // name, survive.
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowDestinationType][0], 5);
    EXPECT_EQ(m_doc.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][0], 99);
}
} // namespace
