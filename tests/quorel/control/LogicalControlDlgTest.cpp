/*
 * Drives the three forcing and reset dialogs (force logical inputs, set or clear ULOs, sealed-in
 * alarms) against a simulated relay reached through a pseudo-terminal, and checks the bytes that
 * arrive there. The fixture puts the relay's status, password, document and view in place. A test
 * then queues answers for the modal dialogs to come, runs a dialog with a script that clicks in
 * it, and looks at the message boxes and the last command's data units. Answers have to be queued
 * before the click that raises the dialog, because that click does not return until the dialog
 * closes. The link slots and the port map are shared by the whole process, so TearDown has to put
 * them back.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/control/ControlCommands.h"
#include "quorel/control/ControlLampList.h"
#include "quorel/control/ForceLogicalInputDlg.h"
#include "quorel/control/SealedInAlarmsDlg.h"
#include "quorel/control/SetClrULO.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/CellDropDownDriver.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tools/relaysim/ForcingDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <memory>
#include <string>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

constexpr const char* kDownloaded = "Download to the relay was successful.";

// Sends COM1 to the simulator's terminal and gives no device for other port numbers. The starting
// path is a placeholder which SetUp overwrites once the simulator runs.
class CPortMap : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }
    std::string m_strDevice = "/nonexistent/quorel-tty";
};

// The data units the host sent with the last command of its kind.
Bytes LastUnits(const CRelaySim& sim, CRelayCommand command)
{
    // A later match overwrites an earlier one, so the last command wins. The result is empty when
    // the command was not sent at all, which the sealed-in alarms test uses to show that a
    // download was refused.
    Bytes units;
    for (const CHostExchange& x : HostExchanges(sim))
        if (x.m_strCommand == CommandFrame(command))
            units = x.m_units;
    return units;
}

// Gives the first n bytes, or the whole input when it is shorter. A short command therefore shows
// up as a failed comparison and not as a read past the end.
Bytes Prefix(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, bytes.size())));
}

// The ASSERT leaves this helper and not the calling test, so when the folder cannot be made the
// failure is recorded and the test goes on without a picture.
void SaveGrab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Opens the drop-down of a list's cell as a user does: the first click selects the row, the second opens it.
CInPlaceComboBox* OpenCombo(CControlListCtrl& list, int nRow, int nColumn)
{
    // The point is in viewport coordinates, the middle of the cell, and so the clicks are sent to
    // the viewport and not to the list itself.
    const QPoint centre(list.columnViewportPosition(nColumn) + list.columnWidth(nColumn) / 2,
                        list.rowViewportPosition(nRow) + list.rowHeight(nRow) / 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // The second click is sent only when the first has not already opened a drop-down.
    if (!list.GetInPlaceCombo())
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    return list.GetInPlaceCombo();
}

// Chooses text in the cell's drop-down; false when no drop-down opened there.
bool ChooseInCell(CControlListCtrl& list, int nRow, int nColumn, const QString& text)
{
    // Widgets waiting on deleteLater are destroyed now, so that a drop-down closed earlier is gone
    // before the new click looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CInPlaceComboBox* combo = OpenCombo(list, nRow, nColumn);
    if (!combo)
        return false;
    // A text that is not among the choices also gives false, and the drop-down then stays open.
    const int nIndex = combo->findText(text);
    if (nIndex < 0)
        return false;
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
    // The signal is therefore emitted by hand, and combo is not touched afterwards because the
    // choice may lead to its deletion.
    combo->setCurrentIndex(nIndex);
    emit combo->activated(nIndex);
    // The drop-down closes itself once the choice is reported.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The forcing and reset dialogs of an on-line document against the simulated relay, with the real protocol
// library, the relay password "1234" and the view whose monitor windows they watch.
class LogicalControlDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        // The data sets and the password are in place before Start, so the relay can answer from
        // its first frame.
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_unit = CUnitDataSets::Install(*m_sim);
        m_forcing = CForcingDataSets::Install(*m_sim);
        m_blocks = CLogicBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        std::string error;
        ASSERT_TRUE(m_sim->Start(&error)) << error;
        // The path is taken after Start has succeeded. The map is handed over by address, so it
        // has to stay alive until TearDown installs nullptr.
        m_map.m_strDevice = m_sim->SlavePath();
        InstallPortDeviceMap(&m_map);
        ASSERT_EQ(LoadKzrProtocol(AppLinkSlots().m_hKzrProtocol), 1);
        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        // The document is on line with relay type 3 before the view is built on it. Tests that
        // need another type change it later, before they build their dialog.
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 3;
        doc.SetFirmware(5.41f);
        m_pView = std::make_unique<CQuorelView>(doc);
        // Plain widgets stand in for the monitor windows, which is enough for the view to count
        // them and run its poll. The view is their parent and so owns them.
        m_pView->SetMonitorFactory([](CQuorelView& view, int) -> QWidget* { return new QWidget(&view); });
        m_pView->OnInitialUpdate();
    }
    void TearDown() override
    {
        m_pView->CloseAllMonitors();
        m_pView.reset();
        // The view is gone before the link closes, and the link closes before the protocol library
        // is unloaded. The slots are cleared last so that no handle to an unloaded library is left
        // for the next test.
        CloseRelayLink(false);
        InstallPortDeviceMap(nullptr);
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        // The frame log is printed only for a failed test, where it shows how far the exchange
        // with the relay got.
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    // The password dialog comes up next and is given the relay's password; it sees the link held.
    void AnswerPassword(std::function<void()> check = {})
    {
        // Queues the answer and returns at once; the script runs when the dialog appears. It types
        // the password and clicks OK itself, and IDCANCEL is the result should the script leave
        // the dialog open. The optional check runs first, while the link is held.
        AnswerModal<CPasswordDlg>(runner, IDCANCEL,
                                  [check](CPasswordDlg& d)
                                  {
                                      EXPECT_TRUE(CLinkInUse::IsHeld());
                                      if (check)
                                          check();
                                      d.SetDlgItemText(IDC_PASSWORD, "1234");
                                      Click(d, IDOK);
                                  });
    }
    // Whether the view's poll timer (every 2000 ms) runs.
    bool PollTimerRuns() const
    {
        // The timer is recognised by its interval alone. Should the view's interval change, this
        // finds nothing and returns false, so the number here has to follow it.
        for (const QTimer* timer : m_pView->findChildren<QTimer*>())
            if (timer->interval() == 2000)
                return timer->isActive();
        return false;
    }
    // The 3-0-7 reply: logical output bytes 0 to 15 and logical input bytes 0 to 15.
    void SetStatus(std::initializer_list<std::pair<int, uint8_t>> outputBytes,
                   std::initializer_list<std::pair<int, uint8_t>> inputBytes)
    {
        // Bytes not named are zero, and the two after the inputs stay so. Bits count from the top:
        // number n is in byte n / 8 under mask 0x80 >> (n % 8). Output 49 is thus byte 6, mask
        // 0x40, and output 71 is byte 8, mask 0x01. Indexes must be 0 to 15, since an output index
        // of 16 would land in the inputs.
        std::array<uint8_t, 34> data{};
        for (auto [n, v] : outputBytes)
            data[static_cast<size_t>(n)] = v;
        for (auto [n, v] : inputBytes)
            data[static_cast<size_t>(16 + n)] = v;
        m_forcing->SetStatus(data);
    }

    CPortMap m_map;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CForcingDataSets> m_forcing;
    std::shared_ptr<CLogicBlockDataSets> m_blocks;
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
    // Declared after doc, so that even without the reset in TearDown the view would be destroyed
    // before the document it was built on.
    std::unique_ptr<CQuorelView> m_pView;
};

TEST_F(LogicalControlDlgTest, TheControlMenuOpensTheThreeDialogsByTheirRules)
{
    CControlCommands commands(doc);
    commands.AttachView(m_pView.get());
    // Also checks that the command is handled at all, since an unhandled one would otherwise look
    // the same as an enabled or disabled one.
    const auto enabled = [&](int nID)
    {
        CCmdUI cmdUI(nID);
        EXPECT_TRUE(commands.OnUpdateCmdUI(cmdUI)) << nID;
        return cmdUI.IsEnabled();
    };
    EXPECT_TRUE(enabled(ID_CONTROL_FORCE_LOGICAL_INPUTS));
    EXPECT_TRUE(enabled(ID_CONTROL_SET_CLEAR_ULOS));
    EXPECT_TRUE(enabled(ID_CONTROL_SEALED_IN_ALARMS));
    AnswerModal<CForceLogicalInputDlg>(
        runner, IDCANCEL, [](CForceLogicalInputDlg& d) { EXPECT_EQ(d.GetWindowText(), "Force Logical Input"); });
    EXPECT_TRUE(commands.OnCmdMsg(ID_CONTROL_FORCE_LOGICAL_INPUTS, CN_COMMAND));
    AnswerModal<SetClrULO>(runner, IDCANCEL, [](SetClrULO& d) { EXPECT_EQ(d.GetWindowText(), "Set/Clear ULO's"); });
    EXPECT_TRUE(commands.OnCmdMsg(ID_CONTROL_SET_CLEAR_ULOS, CN_COMMAND));
    AnswerModal<CSealedInAlarmsDlg>(runner, IDCANCEL,
                                    [](CSealedInAlarmsDlg& d) { EXPECT_EQ(d.GetWindowText(), "Sealed In Alarms"); });
    EXPECT_TRUE(commands.OnCmdMsg(ID_CONTROL_SEALED_IN_ALARMS, CN_COMMAND));
    // An answer still queued would mean that its dialog did not come up and that the caption check
    // inside it did not run.
    EXPECT_EQ(runner.Unused(), 0u);

    // The same commands object is asked again, so the rules have to be worked out from the
    // document's present relay type and not from the one at construction.
    doc.m_model.m_nRelayType = 7;
    EXPECT_FALSE(enabled(ID_CONTROL_SET_CLEAR_ULOS)) << "the KZR4300X family has no user logical outputs";
    EXPECT_TRUE(enabled(ID_CONTROL_FORCE_LOGICAL_INPUTS));
    doc.m_model.m_nRelayType = 1;
    EXPECT_FALSE(enabled(ID_CONTROL_FORCE_LOGICAL_INPUTS));
}

TEST_F(LogicalControlDlgTest, ForceLogicalInputSendsTheChoicesWithThePollPaused)
{
    SetStatus({}, {{0, 0x20}});                                               // logical input 2, "43A (AR)"
    CForcingDataSets::SetForcedLogicalInputs(*m_sim, 0x00000002, 0x00000000); // FLI2 forced off
    m_pView->OpenMonitor(264);
    ASSERT_EQ(m_pView->GetMonitorCount(), 1);
    // Without a running timer here, finding it stopped during the password question would prove
    // nothing.
    ASSERT_TRUE(PollTimerRuns());
    CForceLogicalInputDlg dlg(doc, m_pView.get());
    RunModal(runner, dlg,
             [&](CForceLogicalInputDlg& d)
             {
                 auto* list = d.GetDlgItemAs<CControlLampList>(IDC_FLI_LIST);
                 ASSERT_NE(list, nullptr);
                 ASSERT_GT(d.RowsPerPage(), 3);
                 EXPECT_EQ(list->horizontalHeaderItem(4)->text(), "Control");
                 // On opening, the codes come from the relay: bit 1 of the forced mask is FLI2 and
                 // its state bit is 0, which gives 'D'. FLI1 has no bit in the mask and shows 'N'.
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[1], 'D');
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[0], 'N');
                 SaveGrab(d, "control-force-logical-input.png");

                 // The rows count from 0, so these choices enable FLI1, disable FLI3 and give
                 // FLI2, forced off until now, back to normal.
                 ASSERT_TRUE(ChooseInCell(*list, 0, 4, "Enable"));
                 ASSERT_TRUE(ChooseInCell(*list, 2, 4, "Disable"));
                 ASSERT_TRUE(ChooseInCell(*list, 1, 4, "Normal"));
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[0], 'E');
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[2], 'D');
                 // The timer is looked at while the password is being asked, which is after the
                 // click on Download and before the command is sent.
                 AnswerPassword([&] { EXPECT_FALSE(PollTimerRuns()); });
                 Click(d, IDC_FLI_DOWNLOAD);
                 EXPECT_TRUE(d.isVisible());
                 // The refresh after the download shows what the relay now forces.
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[0], 'E');
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[1], 'N');
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    // After the password, the last two groups of four bytes hold the choices. In 0x00000005, bits
    // 0 and 2 mark FLI1 and FLI3 as forced; in 0x00000001, bit 0 alone gives FLI1 the on state, so
    // FLI3 is forced off. FLI2, now normal, has no bit in either.
    EXPECT_EQ(Prefix(LastUnits(*m_sim, {9, 6}), 19), (Bytes{'1', '2', '3', '4', 0x00, 0x96, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00}));
    EXPECT_TRUE(PollTimerRuns()) << "the poll runs again after the download";
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

TEST_F(LogicalControlDlgTest, ForceLogicalInputRefreshGivesAChoiceNotDownloadedBackToTheRelay)
{
    doc.m_model.m_nRelayType = 7;
    CForceLogicalInputDlg dlg(doc, m_pView.get());
    RunModal(runner, dlg,
             [&](CForceLogicalInputDlg& d)
             {
                 auto* list = d.GetDlgItemAs<CControlLampList>(IDC_FLI_LIST);
                 ASSERT_TRUE(ChooseInCell(*list, 2, 4, "Enable"));
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[2], 'E');
                 // Refresh reads the relay again. Nothing was downloaded, so the relay still has
                 // no forcing for FLI3, and the pending 'E' goes back to 'N'.
                 Click(d, IDC_FLI_REFRESH);
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[2], 'N');
                 // FLI30 to FLI32 do not exist on relay type 7: their Control cells take no choice.
                 const int nRows = d.RowsPerPage();
                 // A long list runs on in further blocks of five columns, with Control as the
                 // fifth of each. With 16 rows on a page, for example, index 29 would be row 13,
                 // column 1 * 5 + 4 = 9.
                 EXPECT_FALSE(ChooseInCell(*list, 29 % nRows, (29 / nRows) * 5 + 4, "Enable"));
                 EXPECT_EQ(d.GetLogInput().m_achForceCode[29], 'N');
             });
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(LogicalControlDlgTest, SealedInAlarmsIsRefusedWhileMonitorsAreOpenAndDeEnergizesEveryAvailableRow)
{
    doc.m_model.m_nRelayType = 2;
    doc.SetFirmware(5.3f);
    SetStatus({{6, 0x40}}, {}); // output 49, row 0
    m_pView->OpenMonitor(264);
    CSealedInAlarmsDlg dlg(doc, m_pView.get());
    RunModal(runner, dlg,
             [&](CSealedInAlarmsDlg& d)
             {
                 auto* list = d.GetDlgItemAs<CControlLampList>(IDC_SEALED_LIST);
                 ASSERT_NE(list, nullptr);
                 EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Logical Output");
                 SaveGrab(d, "control-sealed-in-alarms.png");
                 // The button fills in the available rows and passes over the others, as row 34
                 // shows. Nothing is sent until Download is clicked.
                 Click(d, IDC_SEALED_DEENERGIZE_ALL);
                 EXPECT_EQ(d.GetChoices()[0], "De-energize");
                 EXPECT_EQ(d.GetChoices()[34], "No Change") << "unavailable on relay type 2";
                 Click(d, IDC_SEALED_DOWNLOAD);
                 EXPECT_EQ(LastUnits(*m_sim, {9, 3}), Bytes()) << "refused while a monitor window is open";

                 m_pView->CloseAllMonitors();
                 // The answer is queued only for the second download, because the first is turned
                 // down before a password is asked.
                 AnswerPassword();
                 Click(d, IDC_SEALED_DOWNLOAD);
                 // An unavailable row's Control cell takes no choice.
                 const int nRows = d.RowsPerPage();
                 // The blocks here have three columns, with Control as the third, hence the factor
                 // 3 and the offset 2.
                 EXPECT_FALSE(ChooseInCell(*list, 34 % nRows, (34 / nRows) * 3 + 2, "De-energize"));
             });
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Close Monitoring windows before downloading Sealed In Alarms.", kDownloaded));
    const Bytes sent = Prefix(LastUnits(*m_sim, {9, 3}), 31);
    // This has to stop the test on a short command, since the iterators below reach up to byte 26.
    ASSERT_EQ(sent.size(), 31u);
    EXPECT_EQ(Bytes(sent.begin() + 6, sent.begin() + 14), Bytes(8, 0x00)) << "action bytes";
    // A set bit picks an output for the command and a clear bit leaves it alone; the zero action
    // bytes above make the picked ones de-energize. The gaps come from rows such as 34, which kept
    // "No Change".
    EXPECT_EQ(Bytes(sent.begin() + 18, sent.begin() + 26), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xDF, 0x7F, 0xFF, 0x00}));
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

// Mended: the Control drop-down always opened on its first choice, showed "No Change" cut, closed without showing
// its list on a click or Alt+Down, and Down made the next choice at once.
TEST_F(LogicalControlDlgTest, TheControlDropDownsOpenOnTheCellsChoiceAndMakeItOnlyWhenTheUserDoes)
{
    // Off line the cells start from their default choices, and both dialogs have to open without a
    // message.
    doc.m_model.m_bOnLine = 0;
    CForceLogicalInputDlg fli(doc, m_pView.get());
    RunModal(runner, fli,
             [&](CForceLogicalInputDlg& d)
             {
                 auto* list = d.GetDlgItemAs<CControlLampList>(IDC_FLI_LIST);
                 ASSERT_NE(list, nullptr);
                 CheckCellDropDown(*list, 1, 4, "Normal", "Enable");
             });
    CSealedInAlarmsDlg sealed(doc, m_pView.get());
    RunModal(runner, sealed,
             [&](CSealedInAlarmsDlg& d)
             {
                 auto* list = d.GetDlgItemAs<CControlLampList>(IDC_SEALED_LIST);
                 ASSERT_NE(list, nullptr);
                 CheckCellDropDown(*list, 0, 2, "No Change", "De-energize");
                 // Trying out the drop-down must leave the row's stored choice as it was.
                 EXPECT_EQ(d.GetChoices()[0], "No Change");
             });
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(LogicalControlDlgTest, SetClearUlosSendsTheChoicesAsOneResetCommandAndComesBackToNormal)
{
    SetStatus({{8, 0x01}}, {}); // output 71: ULO3 energized
    SetClrULO dlg(doc);
    RunModal(runner, dlg,
             [&](SetClrULO& d)
             {
                 // Combos, lamps and labels count from 0, so index 2 is ULO3, the one lit by
                 // output 71.
                 EXPECT_EQ(d.LampState(2), 1);
                 EXPECT_EQ(d.LampState(3), 0);
                 EXPECT_TRUE(Enabled(d, kUloComboIds[11]));
                 SaveGrab(d, "control-set-clear-ulos.png");
                 // The two leading spaces belong to the choice texts, here and in "  Normal"
                 // below.
                 Choose(d, kUloComboIds[2], "  Energize");
                 Choose(d, kUloComboIds[11], "  De-Energize");
                 AnswerPassword();
                 Click(d, IDC_ULO_DOWNLOAD);
                 for (int nCombo : kUloComboIds)
                     EXPECT_EQ(Current(d, nCombo), "  Normal") << nCombo;
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre(kDownloaded));
    // The action bytes start at byte 6 and the selecting bytes at byte 18. ULO3 is energized, so
    // its bit 0x02 is set in both, at bytes 8 and 20. ULO12 is de-energized, so its bit 0x20 is
    // set only among the selecting bytes, at byte 24.
    EXPECT_EQ(Prefix(LastUnits(*m_sim, {9, 3}), 31),
              (Bytes{'1', '2', '3', '4', 0x20, 0x93, 0, 0, 0x02, 0, 0, 0, 0, 0, 0, 0,
                     0,   0,   0,   0,   0x02, 0,    0, 0, 0x20, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LogicalControlDlgTest, SetClearUlosOfRelayType1ShowsTheDefaultNamesAndOffersNineUlos)
{
    doc.m_model.m_nRelayType = 1;
    SetClrULO dlg(doc);
    RunModal(runner, dlg,
             [&](SetClrULO& d)
             {
                 // The number is padded to two places, so ULO 1 and ULO16 line up. All sixteen
                 // keep a label, although the combos from index 9 on are disabled for this relay
                 // type.
                 EXPECT_EQ(d.GetDlgItemText(kUloLabelIds[0]), "ULO 1:  ULO1");
                 EXPECT_EQ(d.GetDlgItemText(kUloLabelIds[15]), "ULO16:  ULO16");
                 EXPECT_TRUE(Enabled(d, kUloComboIds[8]));
                 EXPECT_FALSE(Enabled(d, kUloComboIds[9]));
             });
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}
} // namespace
