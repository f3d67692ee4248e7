#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/connect/model/UnitInformationTexts.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "tests/quorel/connect/MenuRecordingShell.h"

#include "platform/NamedLock.h"
#include "platform/ui/ControlStyles.h"
#include "protocol/common/UnitTransfers.h"
#include "protocol/link/MessObj.h"
#include "tests/quorel/shell/FakePlugIns.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include "protocol/link/DataUnits.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace
{
using namespace DialogDriver;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ConnectDlgTest : public testing::Test
{
protected:
    ConnectDlgTest()
    {
        QuorelResources();
        doc.ResetToDefaults();
    }

    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
};

// What a masked edit shows.
std::string Shown(CDialog& dlg, int nID)
{
    return dlg.GetDlgItemAs<QLineEdit>(nID)->displayText().toStdString();
}

TEST_F(ConnectDlgTest, PasswordFormIsCheckedAndTheAcceptedPasswordRemembered)
{
    CPasswordDlg dlg(doc);
    const int nResult = RunModal(runner, dlg,
                                 [&](CPasswordDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Password");
                                     EXPECT_FALSE(Visible(d, IDC_PASSWORD_CHANGE));
                                     for (const char* wrong : {"abcd", "ABCDE", "AB"})
                                     {
                                         d.SetDlgItemText(IDC_PASSWORD, wrong);
                                         Click(d, IDOK);
                                     }
                                     EXPECT_TRUE(doc.m_strPassword.empty());
                                     d.SetDlgItemText(IDC_PASSWORD, "AB C");
                                     EXPECT_EQ(Shown(d, IDC_PASSWORD), "****");
                                     Click(d, IDC_PASSWORD_REMEMBER);
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Password Error !", "Password Error !", "Password Error !"));
    EXPECT_EQ(doc.m_strPassword, "AB C");

    // Remembered: the next write goes without asking, with the same text.
    EXPECT_TRUE(CPasswordDlg::AskRelayPassword(doc));
    EXPECT_EQ(runner.Run().size(), 1u);
    EXPECT_EQ(doc.m_strPassword, "AB C");
}

TEST_F(ConnectDlgTest, ChangePasswordOnlyInTheDownloadAndNotWithThePrefilledFields)
{
    // The pre-filled fields unchanged: refused; the password dialog stays open and is cancelled.
    AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                              [&](CPasswordDlg& d)
                              {
                                  EXPECT_TRUE(Visible(d, IDC_PASSWORD_CHANGE));
                                  d.SetDlgItemText(IDC_PASSWORD, "1234");
                                  Click(d, IDC_PASSWORD_CHANGE);
                                  AnswerModal<CEnterStringDlg>(runner, IDCANCEL,
                                                               [&](CEnterStringDlg& e)
                                                               {
                                                                   EXPECT_EQ(e.GetWindowText(), "Change Password");
                                                                   EXPECT_EQ(Shown(e, IDC_ENTER_FIRST), "****");
                                                                   Click(e, IDOK);
                                                               });
                                  Click(d, IDOK);
                                  EXPECT_TRUE(d.isVisible());
                              });
    EXPECT_FALSE(CPasswordDlg::AskRelayPassword(doc, true));
    EXPECT_THAT(boxes.Texts(), ElementsAre("Password Error !\nPassword Not Changed."));
    EXPECT_EQ(doc.m_strPassword, "1234") << "the password itself was accepted";
    EXPECT_EQ(doc.m_config.m_bSendNewPassword, 0);

    // Two equal new passwords: the download sends the new one.
    AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                              [&](CPasswordDlg& d)
                              {
                                  d.SetDlgItemText(IDC_PASSWORD, "1234");
                                  Click(d, IDC_PASSWORD_CHANGE);
                                  AnswerModal<CEnterStringDlg>(runner, IDCANCEL,
                                                               [&](CEnterStringDlg& e)
                                                               {
                                                                   e.SetDlgItemText(IDC_ENTER_FIRST, "9 9Z");
                                                                   e.SetDlgItemText(IDC_ENTER_SECOND, "9 9Z");
                                                                   Click(e, IDOK);
                                                               });
                                  Click(d, IDOK);
                              });
    EXPECT_TRUE(CPasswordDlg::AskRelayPassword(doc, true));
    EXPECT_STREQ(doc.m_config.m_szPassword2, "9 9Z");
    EXPECT_EQ(doc.m_config.m_bSendNewPassword, 1);
}

TEST_F(ConnectDlgTest, EnterStringRefusesAWrongFirstTextAndMasksAsAsked)
{
    struct CCase
    {
        int m_nCheck;
        std::string m_strText;
        int m_nResult;
    };
    const CCase cases[] = {{kCheckUnsigned32, "4294967296", IDCANCEL},
                           {kCheckUnsigned32, "4294967295", IDOK},
                           {kCheckHexBytes6, "0a:0b", IDCANCEL},
                           {kCheckText20, "", IDOK}};
    for (const CCase& c : cases)
    {
        CEnterStringDlg dlg;
        dlg.m_bShowFirst = 1;
        dlg.m_bLongText = 1;
        dlg.m_nCheck = c.m_nCheck;
        dlg.m_bMaskFirst = 1;
        const int nResult = RunModal(runner, dlg,
                                     [&](CEnterStringDlg& d)
                                     {
                                         EXPECT_FALSE(Visible(d, IDC_ENTER_SECOND));
                                         d.SetDlgItemText(IDC_ENTER_FIRST, c.m_strText);
                                         EXPECT_EQ(Shown(d, IDC_ENTER_FIRST), std::string(c.m_strText.size(), '*'));
                                         Click(d, IDOK);
                                     });
        EXPECT_EQ(nResult, c.m_nResult) << c.m_strText;
    }
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>(2, "Please remove any invalid characters and check for ranges!")));
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "Error");

    // Only the second edit shown: the focus starts there, unmasked.
    CEnterStringDlg second;
    second.m_bShowSecond = 1;
    second.m_strSecond = "Feeder";
    RunModal(runner, second,
             [&](CEnterStringDlg& d)
             {
                 EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDC_ENTER_SECOND));
                 EXPECT_EQ(Shown(d, IDC_ENTER_SECOND), "Feeder");
             });
}

TEST_F(ConnectDlgTest, UnitAddressEditExplainsWhatIsWrong)
{
    CUnitAddressDlg dlg(doc);
    dlg.m_nUnitAddress = 0xFF;
    RunModal(runner, dlg,
             [&](CUnitAddressDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_ADDRESS), "0FF");
                 for (const char* text : {"1g", "G1g", ""})
                     EnterText(d, IDC_UNIT_ADDRESS, text);
             });
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Invalid Unit Address input at position 2.", "Invalid Unit Address input at position 3.",
                            "Please enter the Unit Address."));
    EXPECT_EQ(boxes.Shown()[0].m_nBeepsBefore, 1u) << "a warning beep comes first";
}

TEST_F(ConnectDlgTest, UnitInformationShowsTheTextsItWasGiven)
{
    CUnitInformationTexts texts;
    texts.m_strCatalog = "830R0412-61110";
    texts.m_strRearCommVersion = "N/A";
    texts.m_strSerialNumber = "123456";
    CUnitInformationDlg dlg;
    dlg.SetTexts(texts);
    RunModal(runner, dlg,
             [&](CUnitInformationDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Unit Information");
                 EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_CATALOG), "830R0412-61110");
                 EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_REAR_COMM_VERSION), "N/A");
                 EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_SERIAL_NUMBER), "123456");
                 EXPECT_EQ(d.GetDlgItemText(IDC_UNIT_DSP_VERSION), "");
             });
}

// Port COM1 of the dialogs leads to the simulated relay's terminal (or to a device that does not exist).
class CPortMap : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }
    std::string m_strDevice = "/nonexistent/quorel-tty";
};

// Going on line directly against the simulated relay on a pseudo-terminal.
class ConnectLineTest : public ConnectDlgTest
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        ASSERT_EQ(LoadUnitprobe(), 1);
        ProtoInitializeMsgObj();
        InstallPortDeviceMap(&m_map);
    }
    void TearDown() override
    {
        CloseRelayLink(false);
        InstallPortDeviceMap(nullptr);
        ProtoDeleteMsgObj();
        UnloadUnitprobe();
        doc.ReleaseModeObject();
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    // A relay of the family at unit address 1 that answers the identity reads; its configuration names the unit
    // "FEEDER 12".
    CUnitDataSets& StartRelay(ELinkFamily family)
    {
        m_sim = std::make_unique<CRelaySim>(family);
        m_unit = CUnitDataSets::Install(*m_sim);
        CSettingsDataSets::Bytes block(64);
        std::memcpy(&block[34], "FEEDER 12      ", 15);
        CSettingsDataSets::Install(*m_sim)->SetBlock(CSettingsDataSets::kConfigBlock, block);
        std::string error;
        EXPECT_TRUE(m_sim->Start(&error)) << error;
        m_map.m_strDevice = m_sim->SlavePath();
        return *m_unit;
    }

    // Comm Port Setup with its preselected line, Connect pressed; the code it ended with.
    int Connect(bool bCos = false, const char* pszBaud = "9600")
    {
        CCommPortSetupDlg dlg(doc);
        return RunModal(runner, dlg,
                        [&](CCommPortSetupDlg& d)
                        {
                            EXPECT_EQ(Current(d, IDC_COMM_PORT), "COM1");
                            EXPECT_EQ(Current(d, IDC_COMM_BAUD), "9600");
                            if (std::string(pszBaud) != "9600")
                                Choose(d, IDC_COMM_BAUD, pszBaud);
                            EXPECT_EQ(Current(d, IDC_COMM_FRAME), "None, 8, 1");
                            EXPECT_EQ(d.GetDlgItemText(IDC_COMM_UNIT_ADDRESS), "001");
                            if (bCos)
                                Click(d, IDC_COMM_COS);
                            Click(d, IDC_COMM_CONNECT);
                        });
    }

    CFakeTimeService m_time;
    CPortMap m_map;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::unique_ptr<CNamedLock> m_pOtherExchange; // another program's exchange holding the link
};

TEST_F(ConnectLineTest, ConnectPutsAKzrRelayOnLineWithItsTexts)
{
    StartRelay(ELinkFamily::Kzr);
    doc.m_strPassword = "OLD ";
    doc.m_bRememberPassword = 1;
    ASSERT_EQ(Connect(), IDOK) << testing::PrintToString(boxes.Texts());
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(doc.m_strConnection, "OnLine");
    EXPECT_EQ(doc.m_model.m_strCatalog, "830R0412-61110");
    EXPECT_EQ(doc.m_strSerial, "123456");
    EXPECT_EQ(doc.m_strUnitAddress, "001");
    EXPECT_EQ(doc.m_strFirmware, "V5.40");
    EXPECT_EQ(doc.m_model.m_bOnLine, 1);
    EXPECT_EQ(doc.m_strUnitName, "FEEDER 12") << "read right after the library was bound";
    EXPECT_EQ(doc.m_strConnectedUnitName, "FEEDER 12");
    EXPECT_EQ(doc.m_commPort.m_strBaud, "9600");
    EXPECT_EQ(doc.m_commPort.m_strFrame, "None, 8, 1");
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link is closed after the connection";
    EXPECT_TRUE(doc.m_strPassword.empty()) << "a new connection forgets the remembered password";
    EXPECT_EQ(doc.m_bRememberPassword, 0);
}

TEST_F(ConnectLineTest, FailedConnectionsSayWhyAndKeepThePortRecord)
{
    struct CCase
    {
        std::string m_strName;
        std::function<void()> m_prepare;
        std::string m_strMessage;
    };
    const CCase cases[] = {
        {"no port", [] {}, "Open CommPort Failed. Please check the CommPort settings."},
        // Mended: a runtime folder that could not hold the link's lock made Connect say that the relay's
        // identification could not be read, and nothing of the folder. Before any row has taken the lock (the
        // probe's link keeps its lock file open once it has it); the rows after it show that what was refused is
        // never told again with a later failure.
        {"runtime folder refuses the link's lock",
         [this]
         {
             StartRelay(ELinkFamily::Kzr);
             ::setenv("XDG_RUNTIME_DIR", kUnwritableRuntimeFolder, 1);
         },
         std::string("Please make sure that the unit is connected.\n\nThe folder ") + kUnwritableRuntimeFolder +
             " cannot hold the relay link's files: No such file or directory."},
        {"silence",
         [this]
         {
             StartRelay(ELinkFamily::Kzr);
             m_sim->SetSilent(true);
         },
         "Please make sure that the unit is connected."},
        {"short catalog",
         [this]
         {
             CUnitDataSets& unit = StartRelay(ELinkFamily::Kzr);
             CUnitDataSets::CIdentity identity = unit.Identity();
             identity.m_strCatalog = "830R041261";
             unit.SetIdentity(identity);
         },
         "Check your Cat#, It should be 13 char long,\n with a format: X30XXXXX-Xxxxx\n Your cat# is 830R0412-61"},
        // Mended: these two named the catalog number of the previous connection as the relay's.
        {"link busy",
         [this]
         {
             StartRelay(ELinkFamily::Kzr);
             m_pOtherExchange = std::make_unique<CNamedLock>(CMessObj::kLockName);
             ASSERT_TRUE(m_pOtherExchange->Lock(0));
         },
         CConnectSequence::kLinkBusyText},
        {"identity unreadable",
         [this]
         {
             StartRelay(ELinkFamily::Kzr);
             m_sim->SetDataSet(kCmdUnitVersions, {}); // the identity byte comes, the catalog number does not
         },
         CConnectSequence::kNotIdentifiedText},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_strName);
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strBaud = "4800";
        doc.m_commPort.m_nUnitAddress = 0x2A;
        // What the last relay on line said of itself.
        std::strcpy(doc.m_unitInfo.m_szCatalog, "830R0412-99999");
        c.m_prepare();
        const size_t nShownBefore = boxes.Texts().size();
        EXPECT_EQ(Connect(), IDCANCEL);
        const std::vector<std::string> shown = boxes.Texts();
        EXPECT_THAT(std::vector<std::string>(shown.begin() + long(nShownBefore), shown.end()),
                    ElementsAre(c.m_strMessage));
        EXPECT_EQ(doc.m_commPort.m_strBaud, "4800") << "the port record stays as it was";
        EXPECT_EQ(doc.m_commPort.m_nUnitAddress, 0x2A);
        EXPECT_EQ(doc.m_strConnection, "Offline");
        EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);
        EXPECT_STREQ(doc.m_unitInfo.m_szCatalog, "830R0412-99999") << "a failed attempt changes no unit record";
        m_pOtherExchange.reset();
        m_sim.reset();
        m_map.m_strDevice = "/nonexistent/quorel-tty";
        UsePrivateLockFolder();
    }
}

// Fault mended: a relay that stalled in every exchange had its late answers taken for the answers of the retries,
// and the connection read a catalog number it never had ("Check your Cat#, ... Your cat# is R0412611-10"). It
// now ends on line with the relay's own identity, or with a told failure that leaves the document as it was.
TEST_F(ConnectLineTest, ARelayThatStallsInEveryExchangeIsConnectedWithItsOwnIdentityOrNotAtAll)
{
    CFakePlugIns plugIns(doc);
    for (const ELinkFamily family : {ELinkFamily::Kzr, ELinkFamily::Vyr})
    {
        // The identity read is answered with one unit, the versions with eight: a stall before the first answer,
        // after it, and before the last, past a frame's read time-out at 19200 baud (1.312 s); and stalls after the
        // first answer, in the versions and before the first answer that outlast every wait of the link (7.5 s, 9 s, 15
        // s and 30 s).
        for (const auto& [event, stallMs] :
             {std::pair{1, 1500u}, {2, 1500u}, {9, 1500u}, {2, 7500u}, {5, 9000u}, {1, 15000u}, {2, 30000u}})
        {
            SCOPED_TRACE("family " + std::to_string(int(family)) + ", stall at event " + std::to_string(event) +
                         " for " + std::to_string(stallMs) + " ms");
            doc.m_commPort.Initialize();
            std::strcpy(doc.m_unitInfo.m_szCatalog, "830R0412-99999");
            doc.m_strConnection = "Offline";
            StartRelay(family);
            m_sim->AddFault({CRelaySim::EFault::Stall, event, 1 << 20, stallMs, true});
            const size_t shownBefore = boxes.Texts().size();
            const int code = Connect(false, "19200");
            const std::vector<std::string> texts = boxes.Texts();
            const std::vector<std::string> shown(texts.begin() + long(shownBefore), texts.end());
            if (code == IDOK)
            {
                EXPECT_STREQ(doc.m_unitInfo.m_szCatalog,
                             family == ELinkFamily::Kzr ? "830R0412-61110" : "831V0402-61110");
                EXPECT_EQ(doc.m_unitInfo.m_dwSerialNumber, family == ELinkFamily::Kzr ? 123456u : 654321u);
                std::printf("[ connect  ] family %d, stall at event %d for %u ms: on line\n", int(family), event,
                            stallMs);
            }
            else
            {
                EXPECT_THAT(shown, ElementsAre(AnyOf(std::string("Please make sure that the unit is connected."),
                                                     std::string(CConnectSequence::kNotIdentifiedText))));
                EXPECT_STREQ(doc.m_unitInfo.m_szCatalog, "830R0412-99999") << "a failed attempt changes no unit";
                EXPECT_EQ(doc.m_strConnection, "Offline");
            }
            m_sim.reset();
            doc.ReleaseModeObject();
        }
    }
}

// Fault mended: the probe behind Connect counted only the bytes of its own read, so a relay heard on the line a
// moment before (a garbled answer) that then refused every proof read by silence was told not connected on every
// Connect after the first, and later on one a minute after the garbled answer. Connects one after the other, and a
// minute and two minutes later: each fails, changes no unit record and tells one text, never that the unit is not
// connected.
TEST_F(ConnectLineTest, ARelayThatRefusesEveryProofReadBySilenceIsNeverToldNotConnected)
{
    StartRelay(ELinkFamily::Kzr);
    m_sim->AddFault({CRelaySim::EFault::Garbage});
    // The clock, the master trip outputs, breaker failure and the port settings: the four reads that prove a line.
    m_sim->RefuseReads({{3, 4, 14}, {3, 3, 3}, {3, 3, 4}, {3, 3, 1}}, CRelaySim::ERefusal::Drop);
    for (int attempt = 1; attempt <= 5; ++attempt)
    {
        SCOPED_TRACE("Connect " + std::to_string(attempt));
        if (attempt > 3)
            m_time.Skip(std::chrono::seconds(61));
        doc.m_commPort.Initialize();
        std::strcpy(doc.m_unitInfo.m_szCatalog, "830R0412-99999");
        const size_t shownBefore = boxes.Texts().size();
        EXPECT_EQ(Connect(), IDCANCEL);
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_THAT(std::vector<std::string>(texts.begin() + long(shownBefore), texts.end()),
                    ElementsAre(Not(HasSubstr("Please make sure that the unit is connected."))));
        EXPECT_STREQ(doc.m_unitInfo.m_szCatalog, "830R0412-99999") << "a failed attempt changes no unit record";
        EXPECT_EQ(doc.m_strConnection, "Offline");
    }
}

TEST_F(ConnectLineTest, AVyrAnswerClosesThePortAndSelectsTheVyrMode)
{
    CFakePlugIns plugIns(doc);
    StartRelay(ELinkFamily::Vyr);
    doc.SetFirmware(5.99f);
    CMenuRecordingShell shell(doc);
    ASSERT_EQ(Connect(), IDOK) << testing::PrintToString(boxes.Texts());
    EXPECT_THAT(shell.m_menus, ElementsAre("menu 129 at V2.40")) << "the relay's firmware comes before its menu";
    ASSERT_FALSE(plugIns.Vyr().m_calls.empty());
    EXPECT_EQ(plugIns.Vyr().m_calls.front(), "SetConnection 0 handle=-1 address=1 catalog=831V0402-61110")
        << "the port is closed before the plug-in takes the connection";
    EXPECT_TRUE(doc.HasModeObject());
}

// Mended: the KZR menu was put up before the relay's firmware was taken, so its fault recorder texts followed the
// relay of the previous connection (Comm Port Setup and Unit Address alike).
TEST_F(ConnectLineTest, TheMenuFollowsTheFirmwareOfTheRelayJustConnected)
{
    struct CCase
    {
        float m_fPrevious;      // the firmware the document held from the previous connection
        uint16_t m_nRelay;      // the relay's, in hundredths
        bool m_bUnitAddressDlg; // connected through Unit Address instead of Comm Port Setup
        const char* m_pszMenu;
    };
    const CCase cases[] = {
        {5.99f, 510, false, "menu 128 at V5.10"},
        {5.10f, 599, false, "menu 128 at V5.99"},
        {5.99f, 510, true, "menu 128 at V5.10"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszMenu + std::string(c.m_bUnitAddressDlg ? " through Unit Address" : ""));
        CUnitDataSets& unit = StartRelay(ELinkFamily::Kzr);
        CUnitDataSets::CIdentity identity = unit.Identity();
        CUnitDataSets::SetFirmware(identity, c.m_nRelay);
        unit.SetIdentity(identity);
        doc.SetFirmware(c.m_fPrevious);
        CMenuRecordingShell shell(doc);
        if (c.m_bUnitAddressDlg)
        {
            doc.m_commPort.Initialize();
            CUnitAddressDlg dlg(doc);
            dlg.m_nUnitAddress = 1;
            EXPECT_EQ(RunModal(runner, dlg, [](CUnitAddressDlg& d) { Click(d, IDC_UNIT_ADDRESS_CONNECT); }), IDOK);
        }
        else
            EXPECT_EQ(Connect(), IDOK) << testing::PrintToString(boxes.Texts());
        EXPECT_THAT(shell.m_menus, ElementsAre(c.m_pszMenu));
        m_sim.reset();
    }
}

TEST_F(ConnectLineTest, SwitchPathRunsTerminalThenUnitAddressAndCancelHangsUp)
{
    StartRelay(ELinkFamily::Kzr);
    CCommPortSetupDlg dlg(doc);
    AnswerModal<CCommPortSetupDlg>(runner, IDCANCEL,
                                   [&](CCommPortSetupDlg& d)
                                   {
                                       Click(d, IDC_COMM_COS);
                                       Click(d, IDC_COMM_CONNECT);
                                   });
    AnswerModal<CTerminal>(runner, IDCANCEL,
                           [&](CTerminal& t)
                           {
                               EXPECT_EQ(t.GetWindowText(), "Terminal");
                               Click(t, IDC_TERMINAL_CTRL_KEY);
                               auto* edit = t.GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
                               QTest::keyClicks(edit, "C");
                               QTest::keyClick(edit, Qt::Key_Return);
                               EXPECT_TRUE(m_sim->WaitForText(2, 2000));
                               EXPECT_EQ(m_sim->TextReceived(), (CRelaySim::Bytes{0x03, 0x0D}));
                           });
    AnswerModal<CUnitAddressDlg>(runner, IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(m_sim->WaitForText(2 + 7, 2000));
    const CRelaySim::Bytes text = m_sim->TextReceived();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(std::string(text.begin() + 2, text.end()), "+++ATH\r") << "the switch is hung up";
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);
    EXPECT_EQ(doc.m_strConnection, "Offline");
}

TEST_F(ConnectLineTest, UnitAddressConnectsAtTheNewAddress)
{
    StartRelay(ELinkFamily::Kzr);
    m_sim->SetUnitAddress(0x0FF);
    doc.m_commPort.Initialize();
    doc.m_commPort.m_strPortName = "COM1";
    CUnitAddressDlg dlg(doc);
    dlg.m_nUnitAddress = 1;
    const int nResult = RunModal(runner, dlg,
                                 [&](CUnitAddressDlg& d)
                                 {
                                     EnterText(d, IDC_UNIT_ADDRESS, "0ff");
                                     Click(d, IDC_UNIT_ADDRESS_CONNECT);
                                 });
    ASSERT_EQ(nResult, IDOK) << testing::PrintToString(boxes.Texts());
    EXPECT_EQ(doc.m_strUnitAddress, "0FF");
    EXPECT_EQ(doc.m_strUnitName, "FEEDER 12");
}
} // namespace
