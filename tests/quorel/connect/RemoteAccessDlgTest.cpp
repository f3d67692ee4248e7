/*
 * Drives the Modem Location dialog and the dialogs it opens as a user would, first without a line
 * and then through a simulated modem to a simulated relay. A nested dialog blocks the click that
 * opens it, so a test queues the nested script before that click; message texts collect in one
 * list, compared after the dialog has closed. The phone book lies in a temporary profile folder,
 * where a test can check the file apart from the dialog. The line tests also touch program-wide
 * state, such as the port map and the link slots, which their fixture resets after each test.
 */
#include "quorel/connect/ModemInitDlg.h"
#include "quorel/connect/PhoneEntryDlg.h"
#include "quorel/connect/ProgramConnectionDialogs.h"
#include "quorel/connect/RemoteAccess.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "tests/quorel/connect/MenuRecordingShell.h"

#include "platform/ui/Profile.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/ModemFront.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class RemoteAccessDlgTest : public testing::Test
{
protected:
    RemoteAccessDlgTest()
    {
        QuorelResources();
        doc.ResetToDefaults();
        // Only the path is formed here. The file stays absent so that a test can watch the dialog
        // create it or put a folder in its place.
        m_strBook = (fs::path(m_profile.UserFolder()) / "Data" / "telephone.tel").string();
    }

    std::vector<uint8_t> BookBytes() const
    {
        std::ifstream in(m_strBook, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static QTableWidget* List(CRemoteAccess& d) { return d.GetDlgItemAs<QTableWidget>(IDC_REMOTE_PHONE_LIST); }
    // The cell must have an item, because QTableWidget::item() gives a null pointer for a cell
    // that was never filled. Blank rows are read this way too, so the dialog has to give them
    // empty items.
    static std::string Cell(CRemoteAccess& d, int nRow, int nColumn)
    {
        return List(d)->item(nRow, nColumn)->text().toStdString();
    }
    static void ClickRow(CRemoteAccess& d, int nRow)
    {
        QTableWidget* list = List(d);
        // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the table around it. The row must be in view; the tests click rows 0 and 5.
        const QRect cell = list->visualItemRect(list->item(nRow, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void Save(QWidget& w, const char* name)
    {
        // QPixmap::save() creates no folders, so the artifact folder is made first. A picture that
        // cannot be written fails the test.
        QDir().mkpath(QUOREL_TEST_ARTIFACTS);
        EXPECT_TRUE(w.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
    }
    // Answers the next entry dialog with the values of a site.
    void AnswerEntry(const std::string& phone, const std::string& description, bool bCos = false)
    {
        // The lambda copies its values because it runs only when a later click opens the dialog,
        // and by then the temporary strings of the caller are gone. Call this before the click on
        // Add or Edit, since that click does not return until the entry dialog has closed.
        AnswerModal<CPhoneEntryDlg>(runner, IDCANCEL,
                                    [=](CPhoneEntryDlg& e)
                                    {
                                        e.SetDlgItemText(IDC_ENTRY_PHONE_NUMBER, phone);
                                        e.SetDlgItemText(IDC_ENTRY_DESCRIPTION, description);
                                        if (bCos)
                                            Click(e, IDC_ENTRY_COS);
                                        Click(e, IDOK);
                                    });
    }

    // Declared first so that it is built before the document and the dialog helpers and destroyed
    // after them; the constructor body takes the book's path from it.
    CTempProfileFolder m_profile;
    std::string m_strBook;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
};

TEST_F(RemoteAccessDlgTest, PhoneBookCommandsEditTheListAndSaveWritesTheFile)
{
    CRemoteAccess dlg(doc, nullptr, m_strBook);
    EXPECT_TRUE(fs::exists(m_strBook)) << "a missing book is created empty";
    EXPECT_EQ(fs::file_size(m_strBook), 0u);
    // Set before the dialog runs, because the tone button checked below follows it.
    dlg.m_nDialMode = CRemoteAccess::kToneDial;
    RunModal(runner, dlg,
             [&](CRemoteAccess& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Modem Location");
                 EXPECT_EQ(List(d)->rowCount(), 100);
                 EXPECT_EQ(List(d)->horizontalHeaderItem(1)->text().toStdString(), "Phone Number.");
                 EXPECT_EQ(d.IsDlgButtonChecked(IDC_REMOTE_TONE_DIAL), 1);
                 // With an empty book and no row clicked, both commands only put up a message. The
                 // two texts are compared, in this order, after the dialog has closed.
                 Click(d, IDC_REMOTE_EDIT);
                 Click(d, IDC_REMOTE_DELETE);

                 // The entry dialog insists on a phone number and starts with the defaults of a new site.
                 AnswerModal<CPhoneEntryDlg>(runner, IDCANCEL,
                                             [&](CPhoneEntryDlg& e)
                                             {
                                                 EXPECT_EQ(Current(e, IDC_ENTRY_BAUD), "9600");
                                                 EXPECT_EQ(e.GetDlgItemText(IDC_ENTRY_FRAME), "None - 8 - 1");
                                                 EXPECT_EQ(e.GetDlgItemText(IDC_ENTRY_UNIT_ADDRESS), "1");
                                                 EXPECT_EQ(Current(e, IDC_ENTRY_PORT), "COM1");
                                                 // OK without a phone number keeps the dialog open
                                                 // and adds the third message compared at the end.
                                                 Click(e, IDOK);
                                                 EXPECT_TRUE(e.isVisible());
                                                 Save(e, "PhoneEntryDlg.png");
                                             });
                 // Opens the dialog scripted above, which ends without an entry; the next Add
                 // therefore still lands in row 0.
                 Click(d, IDC_REMOTE_ADD);
                 AnswerEntry("5551234", "Sub A", true);
                 Click(d, IDC_REMOTE_ADD);
                 EXPECT_EQ(Cell(d, 0, 1), "5551234");
                 EXPECT_EQ(Cell(d, 0, 6), "On");
                 EXPECT_EQ(d.GetDlgItemText(IDC_REMOTE_DIAL_STRING), "5551234") << "the new entry fills the fields";
                 EXPECT_EQ(d.GetDlgItemText(IDC_REMOTE_FRAME), "None - 8 - 1");
                 EXPECT_EQ(d.IsDlgButtonChecked(IDC_REMOTE_COS), 1);

                 // A blank row focused: the next entry is appended.
                 ClickRow(d, 5);
                 EXPECT_EQ(d.GetDlgItemText(IDC_REMOTE_DIAL_STRING), "") << "a blank row empties the fields";
                 EXPECT_EQ(d.IsDlgButtonChecked(IDC_REMOTE_COS), 0);
                 AnswerEntry("5559876", "Sub B");
                 Click(d, IDC_REMOTE_ADD);
                 // Row 5 was focused, but the list keeps no gaps: the entry goes right behind the
                 // last one, into row 1, and shows number 2.
                 EXPECT_EQ(Cell(d, 1, 0), "2");
                 EXPECT_EQ(Cell(d, 1, 2), "Sub B");

                 // Sorting by description puts Sub B first; Edit then changes the entry that row shows.
                 QTest::mouseClick(List(d)->horizontalHeader()->viewport(), Qt::LeftButton, {},
                                   QPoint(List(d)->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
                 // The sort is descending: Sub B, stored as entry 1, moves to row 0 and Sub A to
                 // row 1. A row number is no longer an entry number now, so the commands have to
                 // map one to the other.
                 EXPECT_EQ(Cell(d, 0, 2), "Sub B");
                 ClickRow(d, 0);
                 EXPECT_EQ(d.GetDlgItemText(IDC_REMOTE_DIAL_STRING), "5559876");
                 AnswerEntry("5550000", "Sub C");
                 Click(d, IDC_REMOTE_EDIT);
                 // Edit was pressed on row 0 but changed entry 1, so 5550000 appears in row 1 once
                 // the stored order is back.
                 EXPECT_EQ(Cell(d, 0, 1), "5551234") << "the list is back in stored order";
                 EXPECT_EQ(Cell(d, 1, 1), "5550000");
                 Save(d, "RemoteAccess.png");

                 // Row 0 is Sub A again. Deleting it moves Sub C up and leaves row 1 blank.
                 ClickRow(d, 0);
                 Click(d, IDC_REMOTE_DELETE);
                 EXPECT_EQ(Cell(d, 0, 2), "Sub C");
                 EXPECT_EQ(Cell(d, 1, 2), "");
                 Click(d, IDC_REMOTE_SAVE);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(CRemoteAccess::kEditWithoutRowText, CRemoteAccess::kDeleteEmptyText,
                                           CPhoneEntryDlg::kNoPhoneNumberText));
    // A second book, loaded from the file, shows what was really written and not what the dialog
    // held in memory.
    CPhoneBook saved;
    ASSERT_EQ(saved.Load(m_strBook), "");
    ASSERT_EQ(saved.GetCount(), 1);
    EXPECT_EQ(saved.Entry(0).m_strPhoneNumber, "5550000");
    // The entry was second in stored order when it was edited. Deleting the one before it moves it
    // to index 0 without renumbering it.
    EXPECT_EQ(saved.Entry(0).m_nRecord, 2) << "the record number Edit gave it";
}

TEST_F(RemoteAccessDlgTest, AFolderUnderTheBooksNameIsRefusedAndLeftAlone)
{
    fs::create_directories(m_strBook);
    CRemoteAccess dlg(doc, nullptr, m_strBook);
    RunModal(runner, dlg, [&](CRemoteAccess& d) { Click(d, IDC_REMOTE_SAVE); });
    // Loading the book and pressing Save are refused once each. ASSERT ends the test on any other
    // count, since the next lines index both texts.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_THAT(boxes.Texts()[0], testing::HasSubstr("folder"));
    EXPECT_EQ(boxes.Texts()[0], boxes.Texts()[1]);
    EXPECT_TRUE(fs::is_directory(m_strBook));
}

TEST_F(RemoteAccessDlgTest, AdvancedKeepsTheInitialisationStringInTheProfile)
{
    CRemoteAccess dlg(doc, nullptr, m_strBook);
    RunModal(runner, dlg,
             [&](CRemoteAccess& d)
             {
                 AnswerModal<CModemInitDlg>(runner, IDCANCEL,
                                            [&](CModemInitDlg& m)
                                            {
                                                EXPECT_EQ(m.GetWindowText(), "Modem Initialization String");
                                                // Nothing has stored a string before this point, so
                                                // the field opens with the default.
                                                EXPECT_EQ(m.GetDlgItemText(IDC_MODEM_INIT_STRING),
                                                          "AT&D0&K0q0&S0E1V1X4");
                                                Save(m, "ModemInitDlg.png");
                                                m.SetDlgItemText(IDC_MODEM_INIT_STRING, "");
                                                Click(m, IDOK);
                                            });
                 Click(d, IDC_REMOTE_ADVANCED);
             });
    EXPECT_EQ(CProfile::App().Get(ProfileKeys::kModemInitialString), "") << "an empty string is kept too";
}

TEST_F(RemoteAccessDlgTest, TheProgramsRemoteAccessOpensModemLocationOverThePhoneBookOfTheDataFolder)
{
    // These two values lead the program to its data folder: SystemFolder(), then Quorel, then
    // Data, which is where the book is looked for at the end. They must be written before
    // RunModemLocation() runs.
    CProfile install("Norvale", "Norvale Applications", CProfile::kSystemScope);
    install.WriteProfileString("New User Dir", "New User Dir", m_profile.SystemFolder());
    install.WriteProfileString("Program Folder Name", "Program Folder Name", "Quorel");
    AnswerModal<CRemoteAccess>(runner, IDCANCEL,
                               [&](CRemoteAccess& d)
                               {
                                   EXPECT_EQ(d.GetWindowText(), "Modem Location");
                                   // The test chooses no dial mode, so tone is what
                                   // RunModemLocation() itself starts with.
                                   EXPECT_EQ(d.IsDlgButtonChecked(IDC_REMOTE_TONE_DIAL), 1);
                                   EXPECT_EQ(d.GetDlgItemText(IDC_REMOTE_DIAL_STRING), "");
                               });
    EXPECT_EQ(CProgramConnectionDialogs().RunModemLocation(doc), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), IsEmpty()) << "no word of a dialog that is not available";
    EXPECT_TRUE(fs::exists(fs::path(m_profile.SystemFolder()) / "Quorel" / "Data" / "telephone.tel"));
}

// Port COM1 leads to the modem in front of the simulated relay.
class CModemPortMap : public IPortDeviceMap
{
public:
    // Every other number gets an empty path, so a dial through the wrong port cannot reach the
    // simulated modem by accident.
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }
    std::string m_strDevice;
};

// Dialing the simulated relay through relaysim's modem.
class RemoteAccessLineTest : public RemoteAccessDlgTest
{
protected:
    // Builds the line from its far end: the relay simulator starts first because the modem needs
    // its device path, and the port map then gets the modem's path. A failed ASSERT here skips the
    // test body, but TearDown() still runs.
    void SetUp() override
    {
        UsePrivateLockFolder();
        ASSERT_EQ(LoadUnitprobe(), 1);
        ProtoInitializeMsgObj();
        m_unit = CUnitDataSets::Install(m_sim);
        CSettingsDataSets::Bytes block(64);
        // Fifteen characters fill bytes 34 to 48 of the 64-byte block, without a terminator. The
        // name is padded with blanks, which are gone by the time the document shows it: the dial
        // test expects FEEDER 12.
        std::memcpy(&block[34], "FEEDER 12      ", 15);
        CSettingsDataSets::Install(m_sim)->SetBlock(CSettingsDataSets::kConfigBlock, block);
        std::string error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        m_modem = std::make_unique<CModemFront>(m_sim.SlavePath());
        ASSERT_TRUE(m_modem->Start(&error)) << error;
        m_map.m_strDevice = m_modem->SlavePath();
        // The map is handed over as a pointer to a fixture member, so TearDown() must take it out
        // again before the fixture is destroyed.
        InstallPortDeviceMap(&m_map);
    }
    void TearDown() override
    {
        // The hang-up comes first, while the modem simulator still exists to take it. The message
        // object is deleted before its library is unloaded, the reverse of SetUp().
        HangUpModem();
        InstallPortDeviceMap(nullptr);
        m_modem.reset();
        ProtoDeleteMsgObj();
        UnloadUnitprobe();
        doc.ReleaseModeObject();
        FreeProtocolLibraries();
        // The slots outlive this fixture, so a handle left in them would carry over to the next
        // test.
        AppLinkSlots() = {};
        if (HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim.LogText();
    }

    // Fills the fields for the relay behind the modem and presses Dial; the code the dialog ended with once the
    // dial was decided.
    int Dial()
    {
        CRemoteAccess dlg(doc, nullptr, m_strBook);
        dlg.m_nDialMode = CRemoteAccess::kToneDial;
        return RunModal(runner, dlg,
                        [&](CRemoteAccess& d)
                        {
                            d.SetDlgItemText(IDC_REMOTE_DIAL_STRING, "5551234");
                            d.SetDlgItemText(IDC_REMOTE_BAUD, "9600");
                            d.SetDlgItemText(IDC_REMOTE_FRAME, "None, 8, 1");
                            d.SetDlgItemText(IDC_REMOTE_UNIT_ADDRESS, "1");
                            Choose(d, IDC_REMOTE_PORT, "COM1");
                            Click(d, IDC_REMOTE_DIAL);
                            EXPECT_FALSE(Enabled(d, IDC_REMOTE_DIAL)) << "no second dial while one runs";
                            // There are two ways out: a connected dial closes the dialog, and a
                            // refused one leaves it open with Dial enabled and nothing waiting.
                            // The macro keeps processing events while it polls, for at most 20
                            // seconds, so the dialog can go on working.
                            QTRY_VERIFY_WITH_TIMEOUT(
                                !d.isVisible() || (Enabled(d, IDC_REMOTE_DIAL) && !d.GetDial().IsWaiting()), 20000);
                        });
    }

    CFakeTimeService m_time;
    CRelaySim m_sim{ELinkFamily::Kzr};
    std::shared_ptr<CUnitDataSets> m_unit;
    std::unique_ptr<CModemFront> m_modem;
    CModemPortMap m_map;
};

// The document starts at 5.99 and the simulated relay reports 5.40, so the recorded menu text
// tells which version was in place when the menu went up. The one-element list also proves that
// the menu was set just once.
TEST_F(RemoteAccessLineTest, DialReachesTheRelayThroughTheModemAndGoesOnLineRemotely)
{
    doc.SetFirmware(5.99f); // left by the previous connection
    CMenuRecordingShell shell(doc);
    ASSERT_EQ(Dial(), IDOK) << testing::PrintToString(boxes.Texts());
    // Mended: the menu was put up with the previous relay's firmware.
    EXPECT_THAT(shell.m_menus, ElementsAre("menu 128 at V5.40"));
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_THAT(m_modem->Commands(), ElementsAre("AT&D0&K0q0&S0E1V1X4\r", "ATS2=43\r", "ATDT5551234\r"));
    EXPECT_EQ(doc.m_bRemote, 1);
    EXPECT_EQ(doc.m_model.m_bOnLine, 1);
    EXPECT_EQ(doc.m_strConnection, "OnLine");
    EXPECT_EQ(doc.m_model.m_strCatalog, "830R0412-61110");
    EXPECT_EQ(doc.m_strUnitName, "FEEDER 12");
    EXPECT_EQ(doc.m_strTextBuffer, "5551234");
    EXPECT_NE(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the modem link stays up";
    EXPECT_TRUE(m_modem->IsConnected());

    // Going off line hangs the modem up.
    HangUpModem();
    // The dial sent three commands, so the hang-up is the fourth. The wait gives the modem
    // simulator time to receive it before the last command is compared.
    EXPECT_TRUE(m_modem->WaitForCommands(4, 2000));
    EXPECT_EQ(m_modem->Commands().back(), "ATH\r");
    EXPECT_FALSE(m_modem->IsConnected());
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle);
}

TEST_F(RemoteAccessLineTest, ARefusedCallLeavesTheDialogOpenWithThePortRecordRestored)
{
    // These values differ from the COM1 and 9600 that the dial puts into the same record, so a
    // missing restore would show.
    doc.m_commPort.m_strPortName = "COM3";
    doc.m_commPort.m_strBaud = "4800";
    m_modem->SetAnswer(CModemFront::EAnswer::Busy);
    // The dialog is still open when the script ends, so the run returns IDCANCEL; a dial that
    // connected would have returned IDOK.
    EXPECT_EQ(Dial(), IDCANCEL);
    m_modem->SetAnswer(CModemFront::EAnswer::NoCarrier);
    EXPECT_EQ(Dial(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Busy.", "No answer."));
    EXPECT_EQ(doc.m_commPort.m_strPortName, "COM3");
    EXPECT_EQ(doc.m_commPort.m_strBaud, "4800");
    EXPECT_EQ(doc.m_bRemote, 0);
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "hung up";
    EXPECT_EQ(m_modem->Commands().back(), "ATH\r");
}
} // namespace
