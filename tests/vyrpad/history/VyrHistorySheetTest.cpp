/*
 * Clicks buttons and steps spin buttons in the history window, then reads back texts, enabled
 * states, tab images and message boxes. Host answers and records are set on plain fields, and the
 * sheet turns them into what its pages show. Upload, save, read and print go to callbacks given to
 * a static SetOperations, which outlive a single sheet and so are cleared after each test. Page
 * and button helpers need the window opened first. Close deletes the window only once deferred
 * deletes are delivered, while records, ticks and tab marks stay in the sheet for the next
 * opening.
 */
#include "vyrpad/controls/VyrControlListCtrl.h"
#include "vyrpad/history/HistoryInitialPage.h"
#include "vyrpad/history/HistoryManager.h"
#include "vyrpad/history/HistoryManagerWnd.h"
#include "vyrpad/history/VyrDiffFaultDlg.h"
#include "vyrpad/history/VyrDiffFaultPage.h"
#include "vyrpad/history/VyrOpRecPage.h"
#include "vyrpad/history/VyrRestraintPage.h"
#include "vyrpad/history/VyrThroughFaultPage.h"
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/link/VyrHistoryHost.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/TabRows.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The VYR history sheet through its window, offscreen, on a fake relay host.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the relay side and answers from plain fields. A test may change a field while the
// window is open, but the buttons follow only after UpdateButtonStates or a new opening.
class CFakeHistoryHost : public IVyrHistoryHost
{
public:
    bool IsConnected() const override { return m_bConnected; }
    int GetRelayType() const override { return m_nRelayType; }
    // Types 3 and 5 count as three-winding. The default type 2 does not, so a test that wants IG
    // enabled on the pages sets the type before it opens the window.
    bool HasThreeWindings() const override { return m_nRelayType == 3 || m_nRelayType == 5; }
    // Logged as text in call order, so a test can check both that the port was kept open and that
    // it was released afterwards.
    void SetKeepPortOpen(bool bKeep) override { m_calls.push_back(bKeep ? "keep open" : "release"); }
    // Holds and releases cancel out: zero at the end shows they were balanced, not that a hold
    // took place.
    void HoldLink(bool bHold) override { m_nHolds += bHold ? 1 : -1; }

    bool m_bConnected = false;
    int m_nRelayType = 2;
    int m_nHolds = 0;
    std::vector<std::string> m_calls;
};

// Saves a picture of the window for a person to look at; nothing compares it. The ASSERT inside
// leaves this helper only, so the calling test carries on.
void Grab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

class VyrHistorySheetTest : public testing::Test
{
protected:
    // The operations are static and their lambdas capture locals of the test by reference. Left in
    // place, they would reach the next test with dangling captures.
    void TearDown() override { CHistoryManager::SetOperations({}); }

    // The reference holds until Close and the deferred delete that follows. After that a test has
    // to call Open again rather than reuse the old one.
    CHistoryManagerWnd& Open()
    {
        m_sheet.Show();
        CHistoryManagerWnd* pWnd = m_sheet.GetWindow();
        EXPECT_NE(pWnd, nullptr);
        return *pWnd;
    }
    void Activate(int nTab) { ASSERT_TRUE(m_sheet.GetWindow()->Sheet().SetActivePage(nTab)); }
    bool ButtonEnabled(int nID) { return Enabled(*m_sheet.GetWindow(), nID); }

    // Members are destroyed in reverse order, so the sheet goes first, while the host it refers to
    // and the scripted boxes and modal runner still exist. Keep the sheet last.
    CScriptedMessageBoxes m_boxes;
    CScriptedModalRunner m_runner;
    CFakeHistoryHost m_host;
    CHistoryManager m_sheet{m_host, nullptr};
};

// Mended: the window opened away from the middle of the main window, where every other window opens.
TEST_F(VyrHistorySheetTest, OpensCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(10, 10, 780, 580); // as big as the offscreen screen lets the window be centred on it
    QWidget* view = new QWidget(&main); // the main window's view, which the History command gives
    view->setGeometry(0, 30, 780, 520);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    SetMainWindow(&main);
    // A sheet of its own, because the fixture's has no parent. Declared after the main window, it
    // is also destroyed before it.
    CHistoryManager sheet(m_host, view);
    sheet.Show();
    CHistoryManagerWnd* pWnd = sheet.GetWindow();
    ASSERT_NE(pWnd, nullptr);
    // Lets the pending show, move and resize events arrive before the geometry is read.
    QApplication::processEvents();
    const QPoint off = pWnd->frameGeometry().center() - main.frameGeometry().center();
    // Integer centres round by up to a pixel on each axis: a frame 780 wide at x 10 spans 10 to
    // 789, and its centre 399.5 becomes 399. One pixel across and one down make the 2 allowed.
    EXPECT_LE(off.manhattanLength(), 2) << "off by " << off.x() << ", " << off.y() << "; at " << pWnd->x() << ", "
                                        << pWnd->y() << ", " << pWnd->width() << " x " << pWnd->height();
    // It was centred at the size it keeps: laid out anew, every layout inside it first, as the window system's first
    // resize of it has it laid out, it does not grow (its tab row, given its icons as it opened, was 72 pixels wider).
    const QSize opened = pWnd->size();
    // findChildren lists a widget before its own children, so walking the list backwards lays out
    // the innermost widgets first and the outer ones then work from fresh inner sizes.
    const QList<QWidget*> inner = pWnd->findChildren<QWidget*>();
    for (auto it = inner.rbegin(); it != inner.rend(); ++it)
        if (QLayout* layout = (*it)->layout())
        {
            // Without invalidate, activate would find the layout already done and return at once,
            // and the check on the size would prove nothing.
            layout->invalidate();
            layout->activate();
        }
    pWnd->layout()->invalidate();
    pWnd->layout()->activate();
    EXPECT_EQ(pWnd->width(), opened.width());
    EXPECT_EQ(pWnd->height(), opened.height());
    // The main window is a local that dies at the end of this test, so the global pointer to it is
    // cleared first.
    SetMainWindow(nullptr);
}

// Two rules meet here: the first page enables its buttons by what is ticked, the other pages
// regardless of ticks; Upload needs a connection on top of either.
TEST_F(VyrHistorySheetTest, OpensWithSixTabsAndButtonsThatFollowTicksAndConnection)
{
    m_host.m_bConnected = true;
    int nPrints = 0;
    // The three slots are upload, save or read, and print. Only print is filled, so the count
    // moves by that button alone.
    CHistoryManager::SetOperations({{}, {}, [&](CHistoryManager&) { ++nPrints; }});
    CHistoryManagerWnd& wnd = Open();
    EXPECT_EQ(wnd.windowTitle().toStdString(), "History");
    CTabRows* tabs = wnd.Sheet().GetTabControl();
    std::vector<std::string> captions;
    for (int i = 0; i < tabs->GetItemCount(); ++i)
        captions.push_back(tabs->GetItemText(i));
    // The order matters beyond looks: a tab's position is also its record type's number, used to
    // index the ticks and tab states. Harmonic Restraint, for example, is 3.
    EXPECT_THAT(captions, ElementsAre("History", "Differential Fault Records", "Through Fault", "Harmonic Restraint",
                                      "Operations Records", "Operations Summary"));

    const int kTransfers[] = {IDC_VYR_HISTORY_UPLOAD, IDC_VYR_HISTORY_PRINT, IDC_VYR_HISTORY_SAVE,
                              IDC_VYR_HISTORY_READ};
    for (int nID : kTransfers)
        EXPECT_FALSE(ButtonEnabled(nID)) << nID << " with nothing ticked";
    // Checked apart from the four above: Download is disabled although the host is connected, and
    // Close needs neither a tick nor a connection.
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_DOWNLOAD));
    EXPECT_TRUE(ButtonEnabled(IDC_VYR_HISTORY_CLOSE));

    Click(wnd.FirstPage(), IDC_VYR_HISTORY_RESTRAINT);
    for (int nID : kTransfers)
        EXPECT_TRUE(ButtonEnabled(nID)) << nID;
    // The tick lands in slot 3, the restraint type. Slot 0 belongs to the first page itself, which
    // has no records of its own.
    EXPECT_THAT(m_sheet.Model().m_abSelected, ElementsAre(0, 0, 0, 1, 0, 0));
    Grab(wnd, "vyr-history-first-page");

    m_host.m_bConnected = false;
    // The sheet is not told when the host's answer changes; this call makes it ask again.
    m_sheet.UpdateButtonStates();
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_UPLOAD)) << "off line";
    EXPECT_TRUE(ButtonEnabled(IDC_VYR_HISTORY_SAVE));

    Click(wnd.FirstPage(), IDC_VYR_HISTORY_REMOVE_ALL);
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_PRINT));
    Activate(kHistoryOperations);
    EXPECT_TRUE(ButtonEnabled(IDC_VYR_HISTORY_PRINT)) << "another page enables them with nothing ticked";
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_UPLOAD));

    Click(wnd, IDC_VYR_HISTORY_PRINT);
    EXPECT_EQ(nPrints, 1);

    // Without connected operations the buttons do nothing, and Print is not offered.
    CHistoryManager::SetOperations({});
    Click(wnd, IDC_VYR_HISTORY_SAVE);
    Click(wnd, IDC_VYR_HISTORY_READ);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    // 20 is the state of an unmarked tab, so neither Save nor Read has marked anything.
    EXPECT_THAT(m_sheet.Model().m_anTabState, ElementsAre(20, 20, 20, 20, 20, 20));
    // Clearing the operations does not touch the buttons by itself. After this call Print goes
    // disabled for want of its operation, while Save stays enabled without one.
    m_sheet.UpdateButtonStates();
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_PRINT));
    EXPECT_TRUE(ButtonEnabled(IDC_VYR_HISTORY_SAVE));
}

// Follows one batch from ticks to close prompt: restraint is made to fail, so marks, messages and
// the later save can each be told apart by type.
TEST_F(VyrHistorySheetTest, UploadFromTheFirstPageHoldsThePortAndMarksEachTypeThatCameIn)
{
    m_host.m_bConnected = true;
    std::vector<int> uploaded;
    CHistoryManager::SetOperations({[&](CHistoryManager&, int nType, bool)
                                    {
                                        uploaded.push_back(nType);
                                        return nType != kHistoryRestraint;
                                    },
                                    {},
                                    {}});
    CHistoryManagerWnd& wnd = Open();
    Click(wnd.FirstPage(), IDC_VYR_HISTORY_DIFFERENTIAL);
    Click(wnd.FirstPage(), IDC_VYR_HISTORY_RESTRAINT);
    Click(wnd, IDC_VYR_HISTORY_UPLOAD);
    // The types run in ascending number, and the failure of one is reported by its return value
    // without undoing the one before it.
    EXPECT_THAT(uploaded, ElementsAre(kHistoryDifferential, kHistoryRestraint));
    EXPECT_THAT(m_host.m_calls, ElementsAre("keep open", "release"));
    EXPECT_EQ(m_host.m_nHolds, 0);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty()) << "the last upload failed: no success message";
    // 23 marks records that came from the relay. The failed restraint type keeps 20, so it is not
    // offered for saving later.
    EXPECT_EQ(m_sheet.Model().GetTabState(kHistoryDifferential), 23);
    EXPECT_EQ(m_sheet.Model().GetTabState(kHistoryRestraint), 20);

    Activate(kHistoryThroughFault);
    Click(wnd, IDC_VYR_HISTORY_UPLOAD);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Upload from the relay was successful."));
    // Still the two calls of the batch before: an upload from a record page adds no keep open and
    // release pair.
    EXPECT_EQ(m_host.m_calls.size(), 2u) << "a single page keeps no batch";

    // Closing keeps the records and marks; the close prompt then asks and saves every type that came in.
    std::vector<std::pair<int, bool>> saved;
    // The last argument tells reading from saving; false is a save. The comma expression notes the
    // call and then returns true for success.
    CHistoryManager::SetOperations(
        {{}, [&](CHistoryManager&, int nType, bool bRead) { return saved.emplace_back(nType, bRead), true; }, {}});
    Click(wnd, IDC_VYR_HISTORY_CLOSE);
    // Close only posts the delete, and no event loop runs here to deliver it. Without this line
    // GetWindow would still return the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_sheet.GetWindow(), nullptr);
    CHistoryManagerWnd& again = Open();
    EXPECT_EQ(m_sheet.Model().GetTabState(kHistoryThroughFault), 23);
    EXPECT_EQ(again.Sheet().GetTabControl()->GetItemImage(kHistoryThroughFault),
              CVyrHistorySheetModel::kImageFromRelay);
    // The answer is queued before the prompt, which asks for it while it runs.
    m_boxes.Answer(IDYES);
    m_sheet.PromptSaveOnClose();
    EXPECT_EQ(m_boxes.Texts().back(), "Do you want to save the current VYR History Records?");
    // Through fault was uploaded from its own page and never ticked, yet it is saved, while the
    // ticked restraint is not: the prompt goes by tab marks, not by the user's ticks.
    EXPECT_THAT(saved, ElementsAre(std::pair(kHistoryDifferential, false), std::pair(kHistoryThroughFault, false)));
    m_sheet.PromptSaveOnClose();
    // The two boxes are the upload's success message and the save question. The second prompt adds
    // none.
    EXPECT_EQ(m_boxes.Texts().size(), 2u) << "asked once";
}

// Mended: opened again after Select All, Upload and Close, the five boxes were ticked but Upload, Save and Read
// stayed disabled until a box was clicked twice.
TEST_F(VyrHistorySheetTest, OpenedAgainTheButtonsFollowTheBoxesItShows)
{
    m_host.m_bConnected = true;
    CHistoryManager::SetOperations({[](CHistoryManager&, int, bool) { return true; }, {}, {}});
    CHistoryManagerWnd& wnd = Open();
    Click(wnd.FirstPage(), IDC_VYR_HISTORY_SELECT_ALL);
    Click(wnd, IDC_VYR_HISTORY_UPLOAD);
    Click(wnd, IDC_VYR_HISTORY_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    CHistoryManagerWnd& again = Open();
    for (int nBox : {IDC_VYR_HISTORY_DIFFERENTIAL, IDC_VYR_HISTORY_THROUGH_FAULT, IDC_VYR_HISTORY_RESTRAINT,
                     IDC_VYR_HISTORY_OPERATIONS, IDC_VYR_HISTORY_SUMMARY})
        EXPECT_EQ(again.FirstPage().IsDlgButtonChecked(nBox), 1) << nBox;
    // Print is left out of the list, as no print operation is set and it would be disabled
    // whatever is ticked.
    for (int nID : {IDC_VYR_HISTORY_UPLOAD, IDC_VYR_HISTORY_SAVE, IDC_VYR_HISTORY_READ})
        EXPECT_TRUE(ButtonEnabled(nID)) << nID;

    // With nothing ticked they open disabled, and off line Upload stays so.
    Click(again.FirstPage(), IDC_VYR_HISTORY_REMOVE_ALL);
    Click(again, IDC_VYR_HISTORY_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open();
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_SAVE));
    // The tick made here outlives the window. With the host then off line, the next opening shows
    // Read enabled by the tick and Upload held back by the connection.
    Click(m_sheet.GetWindow()->FirstPage(), IDC_VYR_HISTORY_SUMMARY);
    Click(*m_sheet.GetWindow(), IDC_VYR_HISTORY_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_host.m_bConnected = false;
    Open();
    EXPECT_TRUE(ButtonEnabled(IDC_VYR_HISTORY_READ));
    EXPECT_FALSE(ButtonEnabled(IDC_VYR_HISTORY_UPLOAD));
}

// Numbers 100 to 131 tell the slots apart, so a text proves which record is on show. The default
// host has two windings.
TEST_F(VyrHistorySheetTest, TheDifferentialPageAndItsDetailsReachAllThirtyTwoRecords)
{
    // Each record numbered after its slot; the last one also names its fault element.
    for (int i = 0; i < 32; ++i)
        m_sheet.Records().m_aDiff[size_t(i)].m_nDiffNumber = 100 + i;
    m_sheet.Records().m_aDiff[31].m_nFaultElement = 12;
    CHistoryManagerWnd& wnd = Open();
    Activate(kHistoryDifferential);
    CVyrDiffFaultPage& page = wnd.DiffFaultPage();
    EXPECT_EQ(Current(page, IDC_VYR_FAULT_RECORD_TEXT), " 1 of 32");
    auto* spin = page.GetDlgItemAs<CSpinButton>(IDC_VYR_FAULT_SPIN);
    ASSERT_NE(spin, nullptr);
    // 31 steps reach the last record; the nine more check that the page stops there instead of
    // wrapping or running past the array.
    for (int n = 0; n < 40; ++n)
        spin->Step(+1);
    EXPECT_EQ(page.GetIndex(), 31);
    EXPECT_EQ(Current(page, IDC_VYR_FAULT_RECORD_TEXT), " 32 of 32");
    EXPECT_EQ(Current(page, IDC_VYR_DIFF_NUMBER), " 131");
    EXPECT_EQ(Current(page, IDC_VYR_DIFF_ELEMENT), " 50G-2 ");
    EXPECT_FALSE(Enabled(page, IDC_VYR_DIFF_IG_MAG)) << "two windings";
    Grab(wnd, "vyr-history-differential");

    // The details start on the page's record and hand back the one they end on.
    spin->SetPos(4);
    // The page stands on 31, so a step of -27 brings it to index 4, shown as record 5.
    page.StepRecord(-27);
    ASSERT_EQ(page.GetIndex(), 4);
    // The script is queued before the click on Details, because the dialog runs inside that click
    // and must find its answer waiting.
    AnswerModal<CVyrDiffFaultDlg>(m_runner, IDOK,
                                  [](CVyrDiffFaultDlg& dlg)
                                  {
                                      EXPECT_EQ(Current(dlg, IDC_VYR_FAULT_RECORD_TEXT), " 5 of 32");
                                      EXPECT_TRUE(Enabled(dlg, IDC_VYR_DIFF_IG_MAG)) << "IG stays";
                                      // The same ID is the Details button on the page and a
                                      // harmonic cell in the dialog. Here it is the cell, disabled
                                      // because the relay has two windings.
                                      EXPECT_FALSE(Enabled(dlg, IDC_VYR_HISTORY_DETAILS)) << "winding 3 harmonic";
                                      // 27 steps lead from index 4 to 31; the other three check
                                      // the stop at the end.
                                      for (int n = 0; n < 30; ++n)
                                          dlg.GetDlgItemAs<CSpinButton>(IDC_VYR_FAULT_SPIN)->Step(+1);
                                      EXPECT_EQ(Current(dlg, IDC_VYR_DIFF_NUMBER), " 131");
                                      Grab(dlg, "vyr-history-differential-details");
                                  });
    Click(page, IDC_VYR_HISTORY_DETAILS);
    EXPECT_EQ(page.GetIndex(), 31);
    EXPECT_EQ(Current(page, IDC_VYR_FAULT_RECORD_TEXT), " 32 of 32");
}

TEST_F(VyrHistorySheetTest, OtherPagesShowTheirRecords)
{
    // Set before Open, so the pages are built for three windings and IG is enabled.
    m_host.m_nRelayType = 5;
    CVyrHistoryRecords& records = m_sheet.Records();
    records.m_aFault[0].m_fRelayTime = -1.0f;
    // With this status word the stored tap of 50 is in fiftieths: 50 / 50 shows as 1.000.
    records.m_aRestraint[0].m_nStatusWord = 0x04;
    records.m_aRestraint[0].m_aafTap[0][0] = 50.0f;
    for (int i = 0; i < 3; ++i)
    {
        // Validities 3, 2 and 1 are nonzero, so three rows are listed. The untouched fourth slot
        // ends the list.
        records.m_aOperation[size_t(i)].m_nValidity = 3 - i;
        records.m_aOperation[size_t(i)].m_nEventCode = 71;
    }
    CHistoryManagerWnd& wnd = Open();
    Activate(kHistoryThroughFault);
    EXPECT_EQ(Current(wnd.ThroughFaultPage(), IDC_VYR_THRU_RELAY_TIME), " N/A");
    EXPECT_TRUE(Enabled(wnd.ThroughFaultPage(), IDC_VYR_THRU_IG_MAG)) << "three windings";
    Grab(wnd, "vyr-history-through-fault");

    Activate(kHistoryRestraint);
    EXPECT_EQ(Current(wnd.RestraintPage(), IDC_VYR_REST_TAP1), " 1.000");
    EXPECT_EQ(Current(wnd.RestraintPage(), IDC_VYR_RESTRAINT_RECORD_TEXT), " 1 of 32");
    // Positions run from 0 to 31, so 32 is the first one refused, and the index must stay where it
    // was.
    EXPECT_FALSE(wnd.RestraintPage().TakePosition(32)) << "a position of 32 changes nothing";
    EXPECT_EQ(wnd.RestraintPage().GetIndex(), 0);
    Grab(wnd, "vyr-history-restraint");

    Activate(kHistoryOperations);
    CVyrControlListCtrl* list = wnd.OpRecPage().List();
    ASSERT_NE(list, nullptr);
    // The list keeps a row for each of the 128 slots, filled or not, so row 3 exists and is merely
    // blank.
    EXPECT_EQ(list->rowCount(), 128);
    EXPECT_EQ(list->GetItemText(0, 2), "Thru Flt kASum Alm2");
    EXPECT_EQ(list->GetItemText(2, 0), "   3");
    EXPECT_EQ(list->GetItemText(3, 2), "");
    Grab(wnd, "vyr-history-operations");
}
} // namespace
