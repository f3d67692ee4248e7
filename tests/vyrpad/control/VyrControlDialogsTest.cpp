/*
 * Runs the control dialogs modally against a fake relay and checks what they show, send and
 * report. A test sets the fake's flags, names and masks first, because a dialog reads them while
 * it opens; the script then makes choices and clicks Download, and the fake keeps the last command
 * for comparison. Message boxes, the list of relay calls and the count of link holds are recorded
 * alongside. The fixture's relay state carries the password memory, and with a password stored
 * there a download goes out without a password dialog.
 */
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/control/VyrForceLogicalInputDlg.h"
#include "vyrpad/control/VyrForcePhysicalInputsDlg.h"
#include "vyrpad/control/VyrPulseOutputsDlg.h"
#include "vyrpad/control/VyrSealedInAlarmsDlg.h"
#include "vyrpad/control/VyrSetClrULODlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/controls/VyrLampList.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "tests/support/FakeVyrMonitorRelay.h"
#include "tests/support/ui/CellDropDownDriver.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/VyrLampListDriver.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The forcing, pulse, sealed-in alarm and Set/Clear ULO's dialogs offscreen on a fake relay, the relay password
// remembered unless a test says otherwise.

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// The caller's script goes on even if the folder cannot be made, since ASSERT returns from this
// helper only; the failure is still recorded.
void ControlDialogGrab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// Taking the array by reference keeps its length of eight in the type, so a map of another size
// does not compile.
std::vector<int> ControlDialogMap(const int32_t (&map)[8])
{
    return std::vector<int>(std::begin(map), std::end(map));
}

class VyrControlDialogsTest : public testing::Test
{
protected:
    // Runs before each test and can be overridden in its first lines: type 2 makes the relay a
    // VYR6100X, type 0 a VYR6100. The stored password spares the downloads a password dialog that
    // no script would answer.
    void SetUp() override
    {
        m_state.m_passwordMemory.Store("AB12", true);
        m_relay.m_nRelayType = 2;
        m_relay.m_inNames.Initialize();
        m_relay.m_outNames.Initialize();
        m_relay.m_ulio.Initialize();
    }

    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CVyrRelayState m_state;
    CFakeVyrMonitorRelay m_relay;
};

TEST_F(VyrControlDialogsTest, SealedInAlarmsDeEnergizesTheRowsChosenAtEachDownload)
{
    // The output flags of the ULOs start at index 76 with ULO1, so ULO3 is at 78 and ULO6 at 81.
    m_relay.m_logIo.m_anOutputFlag[76 + 2] = 1; // ULO3 energized
    std::strcpy(m_relay.m_ulio.m_aszUloName[2], "PUMP");
    CVyrSealedInAlarmsDlg dlg(m_state, m_relay);
    RunModal(
        m_runner, dlg,
        [&](CVyrSealedInAlarmsDlg& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Sealed In Alarms");
            ASSERT_EQ(d.States().size(), 29u);
            // Rows and flags are numbered differently: ULO3 has flag 78 but row 22 in this list.
            EXPECT_EQ(d.States()[22], 1) << "ULO3's lamp is red";
            CVyrLampList* list = d.List();
            ASSERT_NE(list, nullptr);
            // The list repeats its three columns side by side for each group, so the number of
            // columns depends on how many groups there are.
            EXPECT_EQ(list->columnCount(), 3 * list->GroupCount());
            // The link is already let go once the dialog has read the relay, not kept while the
            // user chooses.
            EXPECT_EQ(m_relay.m_nHolds, 0);

            // Row 7, column 2 of the three in a group, choice 1, which is "De-energize"; choice 0
            // is "No Change".
            ChooseInLampList(*list, 7, 2, 3, 1);
            EXPECT_EQ(d.Choices()[7], "De-energize");
            ControlDialogGrab(d, "vyr-sealed-in-alarms");
            Click(d, IDC_VYR_SEALED_DOWNLOAD);
            // A row's bit is counted from the top of each byte: row 7 is byte 0 with 0x80 >> 7 =
            // 0x01, and row 0 is 0x80.
            EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSelectMap), ElementsAre(0x01, 0, 0, 0, 0, 0, 0, 0));
            // A bit in the select map with a clear bit in the set map means de-energize, so this
            // dialog must leave the set map all zero.
            EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSetMap), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
            EXPECT_EQ(d.Choices()[7], "De-energize") << "the choices stay after a download";

            // Row 7 back to "No Change" and row 0 chosen: only row 0 goes.
            ChooseInLampList(*list, 7, 2, 3, 0);
            ChooseInLampList(*list, 0, 2, 3, 1);
            Click(d, IDC_VYR_SEALED_DOWNLOAD);
            // Only 0x80 is left, which shows that the maps are built anew for each download; bits
            // kept from the last one would give 0x81.
            EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSelectMap), ElementsAre(0x80, 0, 0, 0, 0, 0, 0, 0));

            Click(d, IDC_VYR_SEALED_DEENERGIZE_ALL);
            Click(d, IDC_VYR_SEALED_DOWNLOAD);
            // All 29 rows: three full bytes for the first 24, then the upper five bits of the
            // fourth, 0xF8.
            EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSelectMap),
                        ElementsAre(0xFF, 0xFF, 0xFF, 0xF8, 0, 0, 0, 0));
        });
    EXPECT_THAT(m_boxes.Texts(),
                ElementsAre("Download to the relay was successful.", "Download to the relay was successful.",
                            "Download to the relay was successful."));
    EXPECT_EQ(m_relay.m_nHolds, 0);
}

// The fake's flags are swapped by hand in mid-script, since the fake does not act on the command
// it gets. Only a second read by the dialog can then bring the new states to the screen.
TEST_F(VyrControlDialogsTest, SetClearUlosSendsTheChosenUlosAndReadsAgain)
{
    m_relay.m_logIo.m_anOutputFlag[76 + 5] = 1; // ULO6 energized
    std::strcpy(m_relay.m_ulio.m_aszUloName[2], "PUMP");
    CVyrSetClrULODlg dlg(m_state, m_relay);
    RunModal(m_runner, dlg,
             [&](CVyrSetClrULODlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(kVyrUloLabelIds[2]), "ULO3:  PUMP");
                 EXPECT_THAT(d.States(), ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0));
                 // The leading blanks are part of the items, so choices have to be named with
                 // them.
                 EXPECT_THAT(Items(d, kVyrUloComboIds[0]), ElementsAre("  Normal", "  Energize", "  De-Energize"));
                 Choose(d, kVyrUloComboIds[2], "  Energize");
                 Choose(d, kVyrUloComboIds[5], "  De-Energize");
                 ControlDialogGrab(d, "vyr-set-clear-ulos");
                 // The flags must change before the click, because the download and the new read
                 // both happen within it.
                 m_relay.m_logIo.m_anOutputFlag[76 + 5] = 0;
                 m_relay.m_logIo.m_anOutputFlag[76 + 2] = 1;
                 Click(d, IDC_VYR_ULO_DOWNLOAD);
                 // ULO3 is bit 22, counted from the top: byte 2, 0x80 >> 6 = 0x02. ULO6 is bit 25:
                 // byte 3, 0x80 >> 1 = 0x40.
                 EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSelectMap),
                             ElementsAre(0, 0, 0x02, 0x40, 0, 0, 0, 0));
                 // ULO3 is in both maps and so is energized; ULO6 is in the select map alone and
                 // so is de-energized.
                 EXPECT_THAT(ControlDialogMap(m_relay.m_sentCommand.m_anSetMap),
                             ElementsAre(0, 0, 0x02, 0, 0, 0, 0, 0));
                 EXPECT_EQ(m_relay.m_sentCommand.m_strPassword, "AB12");
                 EXPECT_THAT(d.States(), ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0)) << "read again after the download";
                 // The choice falls back to Normal after a download, unlike in the sealed-in
                 // alarms dialog, where the choices stay.
                 EXPECT_EQ(Current(d, kVyrUloComboIds[2]), "  Normal");

                 // From here on the fake's reads fail. The refresh still goes on to the status
                 // after the names have failed, hence two messages.
                 m_relay.m_nResult = 0;
                 Click(d, IDC_VYR_ULO_REFRESH);
             });
    EXPECT_THAT(m_boxes.Texts(),
                ElementsAre("Download to the relay was successful.", "Get User Logical Output Names Failed!",
                            "Get Logical I/O Status Failed!"));
}

TEST_F(VyrControlDialogsTest, PulseSendsTheTickedOutputsAndLeavesOut7ToTheVyr6100)
{
    std::strcpy(m_relay.m_pgmOutputs.m_aszOutputName[1], "ALARM");
    // The trip record belongs to the caller, so the word left in it can be checked after the
    // dialog has ended.
    CVyrEnergizeOutputContacts trip;
    CVyrPulseOutputsDlg dlg(m_state, m_relay, trip);
    RunModal(m_runner, dlg,
             [&](CVyrPulseOutputsDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Pulse Physical Outputs");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_PULSE_NAME_FIRST + 1), "ALARM");
                 EXPECT_FALSE(Enabled(d, IDC_VYR_PULSE_OUT_FIRST + 6)) << "OUT7 greyed on the VYR6100X";
                 EXPECT_TRUE(Enabled(d, IDC_VYR_PULSE_DOWNLOAD));
                 Click(d, IDC_VYR_PULSE_TRIP);
                 Click(d, IDC_VYR_PULSE_OUT_FIRST + 1);
                 ControlDialogGrab(d, "vyr-pulse-outputs");
                 Click(d, IDC_VYR_PULSE_DOWNLOAD);
                 // The trip is bit 0 and OUTn is bit n, so trip and OUT2 give 1 + 4 = 5.
                 EXPECT_EQ(m_relay.m_sentCommand.m_dwEnergizeBits, 5u);
                 Click(d, IDC_VYR_PULSE_SELECT_ALL);
                 Click(d, IDC_VYR_PULSE_DOWNLOAD);
                 // Trip and OUT1 to OUT6 fill bits 0 to 6, which is 0x7F. Bit 7 for the greyed
                 // OUT7 stays clear even with everything selected.
                 EXPECT_EQ(m_relay.m_sentCommand.m_dwEnergizeBits, 0x7Fu);
             });
    EXPECT_EQ(trip.m_dwEnergizeBits, 0x7Fu) << "the mode object's trip record carries the word";
    EXPECT_EQ(std::string(m_state.GetPgmOutputs().m_aszOutputName[1]), "ALARM") << "the outputs read are kept";
    // The outputs are read once, on opening; neither download reads them again.
    EXPECT_THAT(m_relay.m_calls, ElementsAre("ReceiveVyrPgmOutputs", "SendVyrEnergizeBits", "SendVyrEnergizeBits"));
}

TEST_F(VyrControlDialogsTest, ForcePhysicalOutputsOnAVyr6100XOffersSixRows)
{
    // memcpy puts in the eight characters with the trailing blank and no ending zero; the label
    // must show that blank too.
    std::memcpy(m_relay.m_outNames.m_aszName[0], "BREAKER ", 8);
    // Bit 1 stands for OUT1, which is row 0 of the dialog. With the same bit set in the energized
    // mask the row opens on "Energize".
    m_relay.m_dwForcedMask = 0x02; // OUT1 forced
    m_relay.m_dwEnergizedMask = 0x02;
    CVyrForcePhysicalInputsDlg dlg(m_state, m_relay, 1);
    RunModal(m_runner, dlg,
             [&](CVyrForcePhysicalInputsDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Force Physical Outputs");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_FORCE_GROUP), "Physical Outputs");
                 EXPECT_EQ(d.GetDlgItemText(kVyrForceLabelIds[0]), "OUT1:  BREAKER ");
                 // OUT7 is greyed, while the two rows after it, which physical outputs do not use
                 // here, are hidden.
                 EXPECT_FALSE(Enabled(d, kVyrForceComboIds[6])) << "OUT7";
                 EXPECT_FALSE(Visible(d, kVyrForceComboIds[7]));
                 EXPECT_FALSE(Visible(d, kVyrForceComboIds[8]));
                 EXPECT_THAT(Items(d, kVyrForceComboIds[0]), ElementsAre("Normal", "Energize", " De-Energize"));
                 EXPECT_EQ(Current(d, kVyrForceComboIds[0]), "Energize");
                 Choose(d, kVyrForceComboIds[1], " De-Energize");
                 ControlDialogGrab(d, "vyr-force-physical-outputs");
                 Click(d, IDC_VYR_FORCE_DOWNLOAD);
             });
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_relay.m_sentPhysical.m_nKind, 3);
    // One letter for each row: E for OUT1 as it was read, D for OUT2 as chosen, N for the rest,
    // the greyed OUT7 included. The length of 7 is given, so no ending zero is relied on.
    EXPECT_EQ(std::string(m_relay.m_sentPhysical.m_achState, 7), "EDNNNNN");
}

TEST_F(VyrControlDialogsTest, ForcePhysicalInputsOffLineOpensWithDefaults)
{
    // Both settings have to be made before the dialog is built and run: off line nothing is read,
    // and type 0 gives the nine inputs of the VYR6100.
    m_relay.m_bConnected = false;
    m_relay.m_nRelayType = 0;
    CVyrForcePhysicalInputsDlg dlg(m_state, m_relay, 0);
    RunModal(m_runner, dlg,
             [&](CVyrForcePhysicalInputsDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Force Physical Inputs");
                 EXPECT_FALSE(Enabled(d, IDC_VYR_FORCE_DOWNLOAD));
                 EXPECT_TRUE(Enabled(d, kVyrForceComboIds[8])) << "IN9 on the VYR6100";
                 // An input without a name ends at the colon, without the two blanks that come
                 // before a name.
                 EXPECT_EQ(d.GetDlgItemText(kVyrForceLabelIds[8]), "IN9:");
                 EXPECT_THAT(Items(d, kVyrForceComboIds[0]), ElementsAre("Normal", "Close", "Open"));
                 ControlDialogGrab(d, "vyr-force-physical-inputs");
             });
    // Opening off line neither calls the relay nor complains about it.
    EXPECT_THAT(m_relay.m_calls, IsEmpty());
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

TEST_F(VyrControlDialogsTest, ForceLogicalInputSendsTheControlChoicesAndReloadsEvenWhenThePasswordIsCancelled)
{
    m_state.m_passwordMemory.Forget();
    m_relay.m_fli.Initialize(m_state);
    std::strcpy(m_relay.m_fli.m_aszUserName[0], "REMOTE");
    // Here bit 1 is row 1, unlike the physical outputs, where bit 1 is row 0. The row is forced
    // but not energized and so opens on "Disable".
    m_relay.m_dwFliForced = 0x02;
    CVyrForceLogicalInputDlg dlg(m_state, m_relay);
    RunModal(m_runner, dlg,
             [&](CVyrForceLogicalInputDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Force Logical Input");
                 CVyrLampList* list = d.List();
                 ASSERT_NE(list, nullptr);
                 EXPECT_EQ(list->columnCount(), 5 * list->GroupCount());
                 EXPECT_EQ(d.Forcing().NameText(0), "REMOTE");
                 EXPECT_EQ(d.Forcing().ControlText(1), "Disable");
                 // Row 0, column 4 of the five in a group, choice 1, which is "Enable".
                 ChooseInLampList(*list, 0, 4, 5, 1);
                 EXPECT_EQ(d.Forcing().ControlText(0), "Enable");
                 ControlDialogGrab(d, "vyr-force-logical-input");

                 // The calls made while opening are dropped, so the list below holds those of the
                 // cancelled download alone.
                 m_relay.m_calls.clear();
                 AnswerModal<CVyrPasswordDlg>(m_runner, IDCANCEL);
                 Click(d, IDC_VYR_FLI_DOWNLOAD);
                 EXPECT_THAT(m_relay.m_calls, ElementsAre("GetVyrLogIoStatus", "GetVyrFliInfo"))
                     << "nothing sent, read again";

                 m_state.m_passwordMemory.Store("AB12", true);
                 // The cancelled download read the relay again after the first choice, so "Enable"
                 // has to be chosen anew.
                 ChooseInLampList(*list, 0, 4, 5, 1);
                 Click(d, IDC_VYR_FLI_DOWNLOAD);
                 EXPECT_EQ(m_relay.m_sentFli.m_achState[0], 'E');
                 // Row 1 was never touched: its state as read from the relay is sent along with
                 // the chosen one.
                 EXPECT_EQ(m_relay.m_sentFli.m_achState[1], 'D');
             });
    // One message for two clicks on Download, as the cancelled one reports nothing.
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_relay.m_nHolds, 0);
}
} // namespace

namespace
{
// Mended: the Control drop-down always opened on its first choice, showed "No Change" cut, closed without showing
// its list on a click or Alt+Down, and Down made the next choice at once.
TEST_F(VyrControlDialogsTest, TheControlDropDownsOpenOnTheCellsChoiceAndMakeItOnlyWhenTheUserDoes)
{
    // Off line the two dialogs open without relay traffic, which keeps message boxes out of the
    // drop-down checks.
    m_relay.m_bConnected = false;
    m_relay.m_fli.Initialize(m_state);
    CVyrForceLogicalInputDlg fli(m_state, m_relay);
    RunModal(m_runner, fli,
             [&](CVyrForceLogicalInputDlg& d)
             {
                 ASSERT_NE(d.List(), nullptr);
                 // The cell in row 1, column 4 must open on "Normal", the choice it shows, with
                 // "Enable" as the other one to try.
                 CheckCellDropDown(*d.List(), 1, 4, "Normal", "Enable");
                 EXPECT_EQ(d.Forcing().ControlText(1), "Normal");
             });
    CVyrSealedInAlarmsDlg sealed(m_state, m_relay);
    RunModal(m_runner, sealed,
             [&](CVyrSealedInAlarmsDlg& d)
             {
                 ASSERT_NE(d.List(), nullptr);
                 CheckCellDropDown(*d.List(), 0, 2, "No Change", "De-energize");
             });
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}
} // namespace
