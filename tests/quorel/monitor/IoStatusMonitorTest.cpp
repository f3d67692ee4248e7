/*
 * Checks the physical I/O and logical status windows against a simulated relay: what each lamp and
 * name shows, and that a poll redraws only the rows whose content changed. SetUp puts a relay on
 * line behind a document, a view and the Monitoring menu's handler; tests adjust relay type,
 * firmware and relay data before Open, since the window reads them as it opens. To measure
 * repaints, a test lets the lists settle, notes the paint count of each row, changes the relay,
 * ticks the poll and compares the counts. The view holds the open windows, so a repeated command
 * finds the existing one.
 */
#include "quorel/controls/LampListCtrl.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/SerialLine.h"
#include "quorel/monitor/LogicalInputStatus.h"
#include "quorel/monitor/LogicalOutputStatus.h"
#include "quorel/monitor/MeteringWindows.h"
#include "quorel/monitor/MonitorCommands.h"
#include "quorel/monitor/PhysicalIODlg.h"
#include "quorel/monitor/PhysicalIOSmallDlg.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ui/DialogUnits.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/ForcingDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace
{
using testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

void SaveGrab(QWidget& widget, const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
}

// Names of 8 characters at data bytes 8k to 8k + 7, as the relay sends its contact names.
Bytes NameBlock(std::initializer_list<const char*> names)
{
    // Filling with blanks first pads the short names: "BKR-A" takes bytes 0 to 4 and bytes 5 to 7
    // stay blank, and the next name starts at byte 8. There is room for 14 names, each of 8
    // characters at most; a longer one would run into its neighbour.
    Bytes block(8 * 14, ' ');
    size_t k = 0;
    for (const char* name : names)
        std::memcpy(&block[8 * k++], name, std::strlen(name));
    return block;
}

// The paints of every row of a list.
std::vector<int> RowPaints(const CLampListCtrl& list)
{
    std::vector<int> paints;
    for (int nRow = 0; nRow < list.rowCount(); ++nRow)
        paints.push_back(list.GetRowPaintCount(nRow));
    return paints;
}

// The rows whose paint count grew.
std::vector<int> RepaintedRows(const std::vector<int>& before, const CLampListCtrl& list)
{
    // Both counts must come from the same list with its number of rows unchanged, since they are
    // compared by row index.
    std::vector<int> rows;
    const std::vector<int> after = RowPaints(list);
    for (size_t n = 0; n < after.size(); ++n)
        if (after[n] != before[n])
            rows.push_back(static_cast<int>(n));
    return rows;
}

// Lets the lists draw what they have to until a while passes without a drawing.
void WaitUntilDrawn(const CLampListCtrl& list)
{
    // No sum of paint counts is -1, so the first round cannot pass for a quiet one and at least
    // one wait takes place.
    int nTotal = -1;
    // The loop ends after about one second (50 waits of 20 ms) even if the list keeps drawing, and
    // it reports no failure then.
    for (int i = 0; i < 50; ++i)
    {
        const std::vector<int> paints = RowPaints(list);
        const int nNow = std::accumulate(paints.begin(), paints.end(), 0);
        if (nNow == nTotal)
            return;
        nTotal = nNow;
        // Waiting this way runs the Qt event loop, which is what lets pending paints happen; a
        // plain sleep would leave the counts as they are.
        QTest::qWait(20);
    }
}

// A KZR relay on line at unit address 1 on the simulated relay, with KzrProtocol bound, and the view whose poll
// refreshes the status windows its Monitoring commands open.
class IoStatusMonitorTest : public testing::Test
{
protected:
    // The defaults are relay type 2 with firmware 5.41 on line. Tests that need another relay
    // overwrite the document's fields afterwards, before they open a window.
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        m_unit = CUnitDataSets::Install(*m_sim);
        m_forcing = CForcingDataSets::Install(*m_sim);
        m_blocks = CLogicBlockDataSets::Install(*m_sim);
        ASSERT_TRUE(m_link.Connect(*m_sim));

        doc.ResetToDefaults();
        doc.m_commPort.Initialize();
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_strBaud = "19200";
        doc.m_commPort.m_nUnitAddress = 1;
        doc.m_model.m_bOnLine = 1;
        doc.m_model.m_nRelayType = 2;
        doc.m_model.m_strCatalog = "930E0212-61110";
        doc.SetFirmware(5.41f);

        m_pView = std::make_unique<CQuorelView>(doc);
        m_pView->SetMonitorFactory(&CreateMeteringMonitor);
        m_pView->OnInitialUpdate();
        m_commands = std::make_unique<CMonitorCommands>(doc);
        // The handler opens and finds windows through this view, so it must be attached before the
        // first command.
        m_commands->AttachView(m_pView.get());
    }
    void TearDown() override
    {
        // Windows close while the view, the document and the simulated relay are still there; the
        // handler is released before the view it points to.
        m_pView->CloseAllMonitors();
        m_commands.reset();
        m_pView.reset();
        m_link.Disconnect(m_sim.get());
    }

    // The menu command, as the frame routes it, after its update step enabled it.
    template <class T> T* Open(int nCommand, int nDialogId)
    {
        // A command that is disabled for the current document fails the test here, apart from any
        // failure to open the window.
        CCmdUI cmdUI(nCommand);
        EXPECT_TRUE(m_commands->OnUpdateCmdUI(cmdUI)) << nCommand;
        EXPECT_TRUE(cmdUI.IsEnabled()) << nCommand;
        EXPECT_TRUE(m_commands->OnCmdMsg(nCommand, CN_COMMAND));
        // The cast yields null for a missing window and for one of an unrelated class, so a test
        // that expects the wrong kind of window stops at its own assertion.
        return dynamic_cast<T*>(m_pView->FindMonitor(nDialogId));
    }
    void Tick() { m_pView->GetMonitorPoll().OnTimer(CMonitorPoll::kTimerId); }
    // Polls until every open monitor was refreshed once.
    void PollAll()
    {
        // One tick refreshes one window, so two open windows need two ticks.
        for (int n = 0; n < m_pView->GetMonitorCount(); ++n)
            Tick();
    }

    // The 3-0-7 reply: logical output bytes 0 to 15, logical input bytes 0 to 15, the extra byte, a spare.
    void SetStatus(std::initializer_list<std::pair<int, uint8_t>> outputBytes,
                   std::initializer_list<std::pair<int, uint8_t>> inputBytes, uint8_t nExtra = 0)
    {
        // Starts from zeros, so bytes not listed are cleared and each call describes the whole
        // reply. Outputs {0, 0x80}, inputs {1, 0x01} and extra 0x40 give byte 0 = 0x80, byte 17 =
        // 0x01 and byte 32 = 0x40. An index above 15 would land outside its own half.
        std::array<uint8_t, 34> data{};
        for (auto [n, v] : outputBytes)
            data[static_cast<size_t>(n)] = v;
        for (auto [n, v] : inputBytes)
            data[static_cast<size_t>(16 + n)] = v;
        data[32] = nExtra;
        m_forcing->SetStatus(data);
    }

    CScriptedMessageBoxes boxes;
    // Declared ahead of the view and the handler, which are built on it, so it outlives them.
    CQuorelDoc doc;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CForcingDataSets> m_forcing;
    std::shared_ptr<CLogicBlockDataSets> m_blocks;
    std::unique_ptr<CQuorelView> m_pView;
    std::unique_ptr<CMonitorCommands> m_commands;
};

TEST_F(IoStatusMonitorTest, PhysicalIOShowsTheRelaysNamesAndContactsAndThePollRepaintsOnlyWhatChanged)
{
    doc.m_model.m_nRelayType = 3;
    // Block {4, 4} holds the input names and {4, 7} the output names. The ninth input name is
    // there to show that it is not used.
    m_blocks->SetBlock({4, 4}, NameBlock({"BKR-A", "IN-B", "IN-C", "IN-D", "IN-E", "IN-F", "IN-G", "IN-H", "IN-I"}));
    m_blocks->SetBlock({4, 7}, NameBlock({"TRIPCOIL", "O2", "O3", "O4", "O5", "O6", "O7"}));
    // The first word lights the inputs and the third the outputs, bit n for row n: 0x0009 sets
    // bits 0 and 3, 0x0005 sets bits 0 and 2.
    m_unit->SetContactInputs({0x0009, 0x0000, 0x0005});
    CPhysicalIODlg* dlg = Open<CPhysicalIODlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO);
    ASSERT_NE(dlg, nullptr);
    // Open's cast would also accept a class derived from the one asked for, so the small window is
    // ruled out separately.
    EXPECT_EQ(dynamic_cast<CPhysicalIOSmallDlg*>(dlg), nullptr);
    EXPECT_EQ(dlg->GetWindowText(), "Physical I/O");
    CLampListCtrl* inputs = dlg->GetDlgItemAs<CLampListCtrl>(IDC_PHYSICAL_INPUT_LIST);
    CLampListCtrl* outputs = dlg->GetDlgItemAs<CLampListCtrl>(IDC_PHYSICAL_OUTPUT_LIST);
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(outputs, nullptr);
    ASSERT_NE(dlg->GetDlgItemAs<CLampListCtrl>(IDC_PHYSICAL_FEEDBACK_LIST), nullptr);
    EXPECT_EQ(inputs->GetLayout().PairCount(), 1) << "all sixteen rows in one pair";
    EXPECT_EQ(inputs->horizontalHeaderItem(0)->text(), "Inputs");
    EXPECT_EQ(outputs->horizontalHeaderItem(0)->text(), "Outputs");
    // The expected width is 86 parts of 500 of the reference width in pixels, multiplied before
    // dividing so that rounding down happens once: 1000 pixels would give 172.
    EXPECT_EQ(inputs->columnWidth(0), DialogUnitsToPixelsX(500, dlg->font()) * 86 / 500);

    // This refers to the window's own states, so the same variable shows the new values after the
    // tick further down.
    const CLampStates& in = dlg->GetInputs();
    // Three rows stand before IN1, so input k is in row k + 2: IN8 is row 10, and row 11 is the
    // first without a name.
    EXPECT_EQ(in.Name(3), "IN1  : BKR-A   ") << "the relay's eight characters, blanks included";
    EXPECT_EQ(in.Name(10), "IN8  : IN-H    ");
    EXPECT_EQ(in.Name(11), "IN9  : ") << "eight names on relay type 3";
    EXPECT_TRUE(in.IsOn(0));
    EXPECT_TRUE(in.IsOn(3));
    EXPECT_FALSE(in.IsOn(4));
    // Unavailable and on are separate: row 0 is both, as its bit is set in the relay's word.
    EXPECT_TRUE(in.IsUnavailable(0));
    EXPECT_TRUE(in.IsUnavailable(11));
    EXPECT_FALSE(in.IsUnavailable(10));
    // The outputs have only two rows before OUT1, so OUT7 is row 8.
    EXPECT_EQ(dlg->GetOutputs().Name(2), "OUT1 : TRIPCOIL");
    EXPECT_EQ(dlg->GetOutputs().Name(8), "OUT7 : ");
    EXPECT_TRUE(dlg->GetOutputs().IsOn(2));
    EXPECT_TRUE(dlg->GetOutputs().IsUnavailable(1));
    EXPECT_TRUE(dlg->GetFeedbacks().IsUnavailable(0)) << "no special firmware";
    WaitUntilDrawn(*inputs);
    SaveGrab(*dlg, "monitor-physical-io.png");

    EXPECT_EQ(Open<CPhysicalIODlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO), dlg) << "the open window, not a second";
    EXPECT_EQ(m_pView->GetMonitorCount(), 1);

    // A renamed input and a contact that opened: only their rows are drawn again.
    m_blocks->SetBlock({4, 4}, NameBlock({"BKR-A", "IN-B", "IN-C", "RENAMED", "IN-E", "IN-F", "IN-G", "IN-H"}));
    // Clearing bit 3 turns 0x0009 into 0x0001 and switches off row 3 alone; the outputs' word
    // stays 0x0005, so no output row may be redrawn.
    m_unit->SetContactInputs({0x0001, 0x0000, 0x0005});
    WaitUntilDrawn(*outputs);
    // The counts are taken after the lists have settled and before the tick, or paints left from
    // opening would be taken for repaints.
    const std::vector<int> inputPaints = RowPaints(*inputs);
    const std::vector<int> outputPaints = RowPaints(*outputs);
    Tick();
    EXPECT_EQ(in.Name(6), "IN4  : RENAMED ");
    EXPECT_FALSE(in.IsOn(3));
    // Row 3 lost its lamp and row 6 holds the renamed IN4. There is no wait after the tick, so the
    // redrawing has to be done by the time the poll returns.
    EXPECT_EQ(RepaintedRows(inputPaints, *inputs), (std::vector<int>{3, 6}));
    EXPECT_THAT(RepaintedRows(outputPaints, *outputs), IsEmpty());
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_FALSE(CLinkInUse::IsHeld());
    // The port must be free between refreshes, so both the in-use mark and the port handle are
    // checked.
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link closed after the refresh";

    // A QPointer turns null when its widget is destroyed, so it can be tested after dlg itself has
    // become dangling.
    QPointer<QWidget> closed(dlg);
    dlg->close();
    // Deletion is only posted when the window closes; sending the deferred delete events carries
    // it out without running the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(m_pView->GetMonitorCount(), 0);
}

TEST_F(IoStatusMonitorTest, PhysicalIOOfTheKzr4300XFamilyIsTheSixInputWindowWhereBitTenLightsInputSix)
{
    doc.m_model.m_nRelayType = 6;
    m_blocks->SetBlock({4, 4}, NameBlock({"A", "B", "C", "D", "E", "SIXTH", "SEVENTH"}));
    // 0x0400 is bit 10 alone. Here bit and row differ: the lamp it lights is row 8, which is IN6
    // after the three leading rows.
    m_unit->SetContactInputs({0x0400, 0x0000, 0x0000});
    auto* dlg = Open<CPhysicalIOSmallDlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO_SMALL);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetDlgItem(IDC_PHYSICAL_FEEDBACK_LIST), nullptr);
    const CLampStates& in = dlg->GetInputs();
    // Three leading rows and six inputs make nine, so the seventh name in the block has no row.
    ASSERT_EQ(in.Entries(), 9);
    EXPECT_EQ(in.Name(8), "IN6  : SIXTH   ");
    EXPECT_TRUE(in.IsOn(8));
    EXPECT_EQ(dlg->GetOutputs().Entries(), 8);
    EXPECT_EQ(dlg->GetDlgItemAs<CLampListCtrl>(IDC_PHYSICAL_INPUT_LIST)->columnWidth(0), 135);
    SaveGrab(*dlg, "monitor-physical-io-small.png");

    doc.m_model.m_nRelayType = 2; // the window keeps its class
    // Type 2 would call for the large window, yet the command brings back the small one already
    // open.
    EXPECT_EQ(Open<CPhysicalIOSmallDlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO_SMALL), dlg);
}

TEST_F(IoStatusMonitorTest, PhysicalIOReadsTheFeedbacksWithSpecialFirmware)
{
    doc.m_model.m_nRelayType = 3;
    // The flag has to be set before the window opens, because the feedbacks are read only with it.
    doc.m_model.m_bSpecialFirmware = 1;
    // 0x81 sets bits 0 and 7, the first and the last of the eight feedbacks.
    CUnitDataSets::SetContactFeedbacks(*m_sim, 0x81);
    auto* dlg = Open<CPhysicalIODlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->GetFeedbacks().IsUnavailable(0));
    EXPECT_TRUE(dlg->GetFeedbacks().IsOn(0));
    EXPECT_FALSE(dlg->GetFeedbacks().IsOn(1));
    EXPECT_TRUE(dlg->GetFeedbacks().IsOn(7));
}

// The logical status windows in each band of firmware that reads the status beyond the first 128 outputs.
TEST_F(IoStatusMonitorTest, LogicalStatusWindowsRefreshOnThePollInEveryFirmwareBand)
{
    // One firmware band, with the output that must light up from status bytes beyond the ordinary
    // ones. Address 0 means that the band needs no further bytes in memory.
    struct CCase
    {
        int m_nRelayType;
        float m_fFirmware;
        int m_nEntries;
        std::initializer_list<std::pair<int, uint8_t>> m_first; // output status bytes of the first read
        uint8_t m_nExtra;                                       // the extra byte of the first read
        uint16_t m_nAddress;                                    // further status bytes in memory
        Bytes m_further;
        int m_nEntryOn;        // the entry that shows a further output
        const char* m_pszName; // its name
    } cases[] = {
        {4, 4.14f, 124, {}, 0, CForcingDataSets::kStatusSingleAddress, {0x04}, 123, "REMOTE-D"},
        {2, 5.0f, 152, {}, 0x40, 0, {}, 129, nullptr},
        {2, 5.2f, 165, {}, 0, CForcingDataSets::kStatusExtraAddress, {0, 0, 0, 0, 0x80}, 160, nullptr},
        {2, 5.36f, 166, {}, 0, CForcingDataSets::kStatusExtraAddress, {0, 0, 0, 0, 0x04}, 165, nullptr},
        {2, 5.41f, 177, {}, 0, CForcingDataSets::kStatusExtraAddress, {0, 0, 0, 0, 0, 0, 0x80}, 176, "SHIFTB_4"},
    };
    for (const CCase& c : cases)
    {
        // All bands share one loop, so a failure message needs the firmware to show which row it
        // belongs to.
        SCOPED_TRACE(testing::Message() << "firmware " << c.m_fFirmware);
        doc.m_model.m_nRelayType = c.m_nRelayType;
        doc.SetFirmware(c.m_fFirmware);
        // Input "52A" and output "TRIP"; the further bytes from the fourth on share the record's places with the
        // first input bytes, and the input flags survive that.
        SetStatus({{0, 0x80}}, {{0, 0x80}, {1, 0x01}}, c.m_nExtra);
        if (c.m_nAddress)
            CForcingDataSets::SetStatusBytes(*m_sim, c.m_nAddress, c.m_further);
        auto* inputs = Open<CLogicalInputStatus>(ID_MONITORING_LOGICAL_INPUTS, IDD_LOGICAL_INPUT_STATUS);
        auto* outputs = Open<CLogicalOutputStatus>(ID_MONITORING_LOGICAL_OUTPUTS, IDD_LOGICAL_OUTPUT_STATUS);
        ASSERT_NE(inputs, nullptr);
        ASSERT_NE(outputs, nullptr);
        EXPECT_EQ(inputs->GetWindowText(), "Logical Input Status");
        EXPECT_EQ(outputs->GetWindowText(), "Logical Output Status");
        const CLampStates& out = outputs->GetStates();
        ASSERT_EQ(out.Entries(), c.m_nEntries);
        EXPECT_TRUE(out.IsOn(0));
        EXPECT_TRUE(out.IsOn(c.m_nEntryOn));
        // Exactly two lamps may be on, TRIP and the further output, so a byte stored in the wrong
        // place shows up as an extra lamp.
        int nOn = 0;
        for (int i = 0; i < out.Entries(); ++i)
            nOn += out.IsOn(i) ? 1 : 0;
        EXPECT_EQ(nOn, 2);
        if (c.m_pszName)
            EXPECT_EQ(out.Name(c.m_nEntryOn), c.m_pszName);
        const CLampStates& in = inputs->GetStates();
        EXPECT_TRUE(in.IsOn(0));
        EXPECT_FALSE(in.IsOn(1));
        // Input byte 1 holds 0x01, its lowest bit, which is entry 8 + 7 = 15.
        EXPECT_TRUE(in.IsOn(15));

        // The poll: the output "TRIP" drops and input 52B picks up; only their rows are drawn again.
        CLampListCtrl* outputList = outputs->GetDlgItemAs<CLampListCtrl>(IDC_LOGICAL_OUTPUT_LIST);
        CLampListCtrl* inputList = inputs->GetDlgItemAs<CLampListCtrl>(IDC_LOGICAL_INPUT_LIST);
        WaitUntilDrawn(*outputList);
        WaitUntilDrawn(*inputList);
        const std::vector<int> outputPaints = RowPaints(*outputList);
        const std::vector<int> inputPaints = RowPaints(*inputList);
        // Output byte 0 is left out and so becomes 0, while input byte 0 goes from 0x80 to 0xC0,
        // adding entry 1. The extra byte is passed again because the call rewrites the whole
        // reply.
        SetStatus({}, {{0, 0xC0}, {1, 0x01}}, c.m_nExtra);
        PollAll();
        EXPECT_FALSE(out.IsOn(0));
        EXPECT_TRUE(out.IsOn(c.m_nEntryOn));
        EXPECT_TRUE(in.IsOn(1));
        EXPECT_EQ(RepaintedRows(outputPaints, *outputList), (std::vector<int>{0}));
        EXPECT_EQ(RepaintedRows(inputPaints, *inputList), (std::vector<int>{1}));
        if (c.m_fFirmware == 5.41f)
        {
            SaveGrab(*inputs, "monitor-logical-inputs.png");
            SaveGrab(*outputs, "monitor-logical-outputs.png");
        }
        // Without closing and deleting both windows here, the next band's Open would find the old
        // ones, built for the previous firmware.
        m_pView->CloseAllMonitors();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_FALSE(CLinkInUse::IsHeld());
}

TEST_F(IoStatusMonitorTest, ASmallScreenShowsOneRowLessAndTheColumnsFollowTheRows)
{
    // The windows are built directly with a given screen size, without the view, so the result
    // does not depend on the display the test runs on.
    doc.SetFirmware(5.41f);
    CLogicalOutputStatus wide(doc, nullptr, nullptr, QSize(1920, 1080));
    CLogicalOutputStatus small(doc, nullptr, nullptr, QSize(800, 600));
    wide.show();
    small.show();
    const CLampListCtrl* wideList = wide.GetDlgItemAs<CLampListCtrl>(IDC_LOGICAL_OUTPUT_LIST);
    const CLampListCtrl* smallList = small.GetDlgItemAs<CLampListCtrl>(IDC_LOGICAL_OUTPUT_LIST);
    const int nRows = wideList->GetLayout().RowsPerPage();
    // The small list is expected to have one row less, so the comparison needs a list of some
    // length to mean anything.
    ASSERT_GT(nRows, 2);
    EXPECT_EQ(smallList->GetLayout().RowsPerPage(), nRows - 1);
    EXPECT_EQ(smallList->rowCount(), nRows - 1);
    const CStatusColumns columns = wide.GetEntries().Columns(nRows);
    // Column widths are parts of a reference width, which is first turned from dialog units into
    // pixels with the window's own font.
    const int nReference = DialogUnitsToPixelsX(columns.m_nReferenceWidth, wide.font());
    EXPECT_EQ(wideList->columnWidth(0), CStatusColumns::Pixels(columns.m_nNameWidth, nReference));
    EXPECT_EQ(wideList->columnWidth(1), CStatusColumns::Pixels(columns.m_nStatusWidth, nReference));
    // Each page of rows takes a name and a status column, and the division rounds up: with 30
    // rows, 177 entries need (177 + 29) / 30 = 6 pairs, so 12 columns.
    EXPECT_EQ(wideList->columnCount(), 2 * ((177 + nRows - 1) / nRows));
}

TEST_F(IoStatusMonitorTest, OffLineTheWindowsOpenWithEveryLampOffAndPollsChangeNothing)
{
    doc.m_model.m_bOnLine = 0;
    // The relay has lamps to report, so a window that read it despite being off line would show
    // them.
    SetStatus({{0, 0xFF}}, {{0, 0xFF}});
    auto* outputs = Open<CLogicalOutputStatus>(ID_MONITORING_LOGICAL_OUTPUTS, IDD_LOGICAL_OUTPUT_STATUS);
    auto* physical = Open<CPhysicalIODlg>(ID_MONITORING_PHYSICAL_IO, IDD_PHYSICAL_IO);
    ASSERT_NE(outputs, nullptr);
    ASSERT_NE(physical, nullptr);
    PollAll();
    EXPECT_FALSE(outputs->GetStates().IsOn(0));
    // The row label is there, but the relay's own name after it is missing because it was never
    // read.
    EXPECT_EQ(physical->GetInputs().Name(3), "IN1  : ");
    // An empty log means that neither opening the windows nor polling them sent the relay
    // anything.
    EXPECT_EQ(m_sim->LogText(), "");
}
} // namespace
