/*
 * Exercises the main window end to end: menu, accelerator keys, status panes and a dialog held
 * inside it, all fed from resource text written in the tests. A fixture loads that text, builds
 * the menu and routes commands through a view, the frame and an application object. Tests change
 * plain flags on those targets, cause an update or a command, then compare what the widgets show
 * and which handlers logged a call. Since rules run at certain moments, a flag has no visible
 * effect until a pop-up opens, a key is pressed or the panes are refreshed. A separate test covers
 * the help service.
 */
#include "platform/ui/FrameWnd.h"
#include "platform/CmdUI.h"
#include "platform/CommandMap.h"
#include "platform/MenuControl.h"
#include "platform/ResourceModule.h"
#include "platform/TimeService.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogMnemonics.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/HelpService.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TransferDlg.h"
#include "platform/ui/WaitCursor.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Each entry is an ID, a tab and its text, ended by a real newline. The doubled backslash in the
// first entry leaves a literal backslash and n inside the text, which splits the menu prompt from
// what follows. 59147 is left out on purpose: the status bar test needs an ID without a string.
constexpr const char* kStrings = "32804\tGo off line\\nOffline\n"
                                 "57345\tReady\n"
                                 "59146\tSTATUS\n"
                                 "59142\tCATALOG NUMBER\n";

// 32771 and 4711 have no handler in the targets below, so they show what happens to an item nobody
// answers for. The second accelerator is unreadable by design, next to a good one that must still
// work.
constexpr const char* kMenus = R"(
MENU 128
    POPUP "&File"
        MENUITEM "&New Session", 32810
        POPUP "&Export", GRAYED
            MENUITEM "&Load Profile", 32771
        END
        MENUITEM "E&xit", 57665
    END
    POPUP "&Comm"
        MENUITEM "&Offline",        32804
        MENUITEM "&Direct Access",  32805, GRAYED
        MENUITEM "&Terminal",       32813
        MENUITEM "&Reclosing",      32877
        MENUITEM "&Unknown",        4711
    END
END
ACCELERATORS 128
    "Ctrl+S", 57603
    "Ctrl+Bogus+Key", 57604
END
)";

// The view: rules and handlers asked before the frame's own.
class CViewTarget : public CCmdTarget
{
public:
    bool m_bOnLine = false;
    bool m_bReclosing = false;
    bool m_bCanSave = false;
    // Handlers append here in call order, and tests compare the whole list, so an extra or
    // misplaced call fails as surely as a missing one.
    std::vector<std::string> m_calls;

    void OnOffline() { m_calls.push_back("view offline"); }
    void OnUpdateOffline(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOnLine); }
    void OnDirectAccess() { m_calls.push_back("view direct"); }
    // The opposite of the rule for 32804: for either value of m_bOnLine, exactly one of the two
    // items is enabled.
    void OnUpdateDirectAccess(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bOnLine); }
    void OnReclosing() { m_calls.push_back("view reclosing"); }
    // Enabled by the call, then grayed directly in the menu, as the LMOX menu's Reclosing is.
    void OnUpdateReclosing(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(true);
        pCmdUI->SetCheck(m_bReclosing);
        // This has to come after Enable(true), or that call would undo the graying. The pointer is
        // tested first because an update need not come from a menu. With m_bOnLine false the item
        // ends up gray although the rule enabled it, and the caller must not overwrite that
        // afterwards.
        if (pCmdUI->m_pMenu && !m_bOnLine)
            pCmdUI->m_pMenu->EnableMenuItem(pCmdUI->m_nID, false);
    }
    void OnSave() { m_calls.push_back("view save"); }
    // 57603 has no menu item here, just the Ctrl+S key, so this rule is reached without a pop-up
    // opening.
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanSave); }

protected:
    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CViewTarget>;
        // Built on the first call and shared by all objects of the class. That works because
        // entries hold member pointers and no object state. The null base means there is no
        // inherited map to search.
        static const Map map(nullptr, {
                                          Map::Command(32804, &CViewTarget::OnOffline),
                                          Map::Update(32804, &CViewTarget::OnUpdateOffline),
                                          Map::Command(32805, &CViewTarget::OnDirectAccess),
                                          Map::Update(32805, &CViewTarget::OnUpdateDirectAccess),
                                          Map::Command(32877, &CViewTarget::OnReclosing),
                                          Map::Update(32877, &CViewTarget::OnUpdateReclosing),
                                          Map::Command(57603, &CViewTarget::OnSave),
                                          Map::Update(57603, &CViewTarget::OnUpdateSave),
                                      });
        return &map;
    }
};

// The application: asked after the frame.
class CAppTarget : public CCmdTarget
{
public:
    std::vector<std::string> m_calls;
    // The view handles 32804 too and is asked earlier, so this entry in the log would mean that
    // the route went on past the first handler.
    void OnOffline() { m_calls.push_back("app offline"); }
    void OnNewSession() { m_calls.push_back("app new session"); }
    void OnTerminal()
    {
        m_calls.push_back("app terminal");
        // An empty std::function throws when called, and most tests leave the hook unset.
        if (m_onTerminal)
            m_onTerminal();
    }
    std::function<void()> m_onTerminal;

protected:
    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CAppTarget>;
        // Commands without update rules: having a handler is enough to enable the item, as the
        // 32813 check shows.
        static const Map map(nullptr, {
                                          Map::Command(32804, &CAppTarget::OnOffline),
                                          Map::Command(32810, &CAppTarget::OnNewSession),
                                          Map::Command(32813, &CAppTarget::OnTerminal),
                                      });
        return &map;
    }
};

// A frame with two status panes that show what it is told.
class CTestFrame : public CFrameWnd
{
public:
    std::string m_strStatus = "Offline";
    bool m_bCatalogShown = true;

    void OnUpdateStatus(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable();
        pCmdUI->SetText(m_strStatus);
    }
    void OnUpdateCatalog(CCmdUI* pCmdUI)
    {
        // The text is set even when the pane is disabled, so a test can tell the stored text from
        // the text on display.
        pCmdUI->Enable(m_bCatalogShown);
        pCmdUI->SetText("Cat #   730V0412-61110");
    }

protected:
    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CTestFrame>;
        // The base map is chained so that commands the frame handles itself, such as Exit (57665),
        // are still found. A null here, as in the two targets above, would cut them off.
        static const Map map(CFrameWnd::GetCommandMap(), {
                                                             Map::Update(59146, &CTestFrame::OnUpdateStatus),
                                                             Map::Update(59142, &CTestFrame::OnUpdateCatalog),
                                                         });
        return &map;
    }
};

class FrameWnd : public ::testing::Test
{
protected:
    // The order matters: the resources must be loaded and registered before LoadMenu can find menu
    // 128. A failed ASSERT here also keeps the test body from running against a frame without a
    // menu.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_resources.Load(kStrings, kMenus, &error)) << error;
        CResourceModule::Register(&m_resources, true);
        ASSERT_TRUE(m_frame.LoadMenu(128));
        // The first list is asked before the frame, the second after it.
        m_frame.SetCommandRoute({&m_view}, {&m_app});
    }

    // Opens a pop-up of the menu bar as the user would, and closes it again.
    QMenu* Open(const std::vector<std::string>& path)
    {
        QMenu* popup = m_frame.GetMenu()->FindPopup(path);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; hence the separate null test.
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return nullptr;
        // popup() returns at once, unlike exec(), so the update rules run and the test goes on
        // without a nested event loop.
        popup->popup(QPoint(0, 0));
        popup->hide();
        return popup;
    }
    // Looked up afresh on each call, so after a second LoadMenu it gives the new bar's action.
    QAction* Action(int nID) const { return m_frame.GetMenu()->FindAction(nID); }

    // Members are destroyed in reverse order: the frame goes first, while the targets it routes to
    // and the resources still exist. Keep m_frame last.
    CResourceModule m_resources{"Test program"};
    CViewTarget m_view;
    CAppTarget m_app;
    CTestFrame m_frame;
};

TEST_F(FrameWnd, EnableAndCheckRulesRunJustBeforeAPopupOpens)
{
    EXPECT_FALSE(Action(32805)->isEnabled()) << "grayed by the resource until the pop-up opens";
    Open({"&Comm"});
    EXPECT_FALSE(Action(32804)->isEnabled());
    EXPECT_TRUE(Action(32805)->isEnabled());
    EXPECT_TRUE(Action(32813)->isEnabled()) << "a handler and no rule";
    EXPECT_FALSE(Action(4711)->isEnabled()) << "no handler anywhere";
    EXPECT_FALSE(Action(32877)->isEnabled()) << "grayed in the menu after the rule enabled it";
    EXPECT_FALSE(Action(32877)->isChecked());

    m_view.m_bOnLine = true;
    m_view.m_bReclosing = true;
    EXPECT_FALSE(Action(32804)->isEnabled()) << "nothing changes before the pop-up opens again";
    Open({"&Comm"});
    EXPECT_TRUE(Action(32804)->isEnabled());
    EXPECT_FALSE(Action(32805)->isEnabled());
    EXPECT_TRUE(Action(32877)->isEnabled());
    EXPECT_TRUE(Action(32877)->isChecked());

    // Mended: a grayed pop-up never opened, so its items could not be seen.
    EXPECT_TRUE(m_frame.GetMenu()->FindPopup({"&File", "&Export"})->menuAction()->isEnabled())
        << "a grayed pop-up opens";
    // The resource grays the Export pop-up, not this item, so the item starts enabled until its
    // own pop-up opens.
    EXPECT_TRUE(Action(32771)->isEnabled());
    Open({"&File", "&Export"});
    EXPECT_FALSE(Action(32771)->isEnabled()) << "its item takes its own state as it opens: no handler anywhere";
    EXPECT_EQ(Action(32804)->statusTip(), "Go off line") << "the prompt is the string's text before \\n";
    EXPECT_EQ(Action(32804)->text(), "&Offline");
}

TEST_F(FrameWnd, ChosenItemGoesToTheFirstTargetThatHandlesIt)
{
    // Needed before the pop-up opens: with the flag false the rule would disable 32804, and
    // trigger() does nothing on a disabled action.
    m_view.m_bOnLine = true;
    Open({"&Comm"});
    Open({"&File"});
    Action(32804)->trigger();
    Action(32813)->trigger();
    Action(32810)->trigger();
    EXPECT_EQ(m_view.m_calls, std::vector<std::string>{"view offline"});
    EXPECT_EQ(m_app.m_calls, (std::vector<std::string>{"app terminal", "app new session"}));

    // Exit is the frame's own: it closes the window once the events waiting are handled.
    m_frame.show();
    Action(57665)->trigger();
    EXPECT_TRUE(m_frame.isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(m_frame.isVisible());
}

// Mended: a command that put a new menu on the window and then ran an event loop (a question) had the bar it was
// chosen from deleted under it.
TEST_F(FrameWnd, AMenuCommandMayReplaceTheMenuItWasChosenFrom)
{
    m_frame.show();
    // QPointer turns null when its object is destroyed, which is how this test sees the moment of
    // deletion.
    QPointer<CMenuBar> chosenFrom = m_frame.GetMenu();
    QPointer<QMenu> popup = chosenFrom->FindPopup({"&Comm"});
    ASSERT_FALSE(popup.isNull());
    bool bAliveInLoop = false;
    m_app.m_onTerminal = [&]
    {
        ASSERT_TRUE(m_frame.LoadMenu(128));
        EXPECT_NE(m_frame.GetMenu(), chosenFrom.data());
        QEventLoop loop; // as a message box runs one
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        // Processing events does not by itself deliver deferred deletions, so they are asked for
        // by name. Without this the bar would survive the loop whether or not the frame protects
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bAliveInLoop = !popup.isNull();
    };
    m_frame.GetMenu()->UpdatePopup(popup);
    popup->popup(QPoint(0, 0));
    popup->setActiveAction(Action(32813));
    // A key press runs the command from inside the pop-up's own event handler, which still has to
    // return through that pop-up. Calling trigger() on the action would not put the menu on the
    // call stack.
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(m_app.m_calls, std::vector<std::string>{"app terminal"});
    EXPECT_TRUE(bAliveInLoop) << "the bar outlives the command chosen from it";
    // False means both alive and hidden; the null test comes first so that a deleted bar is not
    // dereferenced.
    EXPECT_FALSE(chosenFrom.isNull() || chosenFrom->isVisible()) << "retired, hidden";
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chosenFrom.isNull()) << "deleted once its command ended";
    EXPECT_TRUE(m_frame.GetMenu()->isVisible());

    // A bar replaced outside any of its commands goes at once the loop turns.
    QPointer<CMenuBar> idle = m_frame.GetMenu();
    ASSERT_TRUE(m_frame.LoadMenu(128));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(idle.isNull());
}

// A dialog held by the main window: its own mnemonic wins over the menu bar's (Alt+F: "&Frequency", not "&File").
class CMnemonicDialog : public CDialog
{
public:
    std::vector<int> m_clicked;

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Button(1000, "&Frequency", WS_TABSTOP).At(10, 10, 60, 14);
        t.Button(1001, "&Go", WS_TABSTOP).At(10, 30, 60, 14);
        t.Check(1002, "&Twice", WS_TABSTOP).At(80, 10, 60, 10);
        t.Check(1003, "&Two", WS_TABSTOP).At(80, 30, 60, 10);
    }
    bool OnCommand(int nID, int nCode) override
    {
        // Other notification codes are passed on without being logged, so a control that merely
        // gains focus does not count as clicked.
        if (nCode == BN_CLICKED)
            m_clicked.push_back(nID);
        return CDialog::OnCommand(nID, nCode);
    }
};

TEST_F(FrameWnd, AltLetterGoesToTheDialogsOwnControlBeforeTheMenuBar)
{
    // No delete is needed: the main window takes ownership of its central widget.
    auto* dialog = new CMnemonicDialog;
    dialog->CreateControls();
    m_frame.setCentralWidget(dialog);
    m_frame.show();
    m_frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    dialog->GetDlgItem(1001)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), dialog->GetDlgItem(1001));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(dialog->m_clicked, std::vector<int>{1000});
    EXPECT_EQ(QApplication::focusWidget(), dialog->GetDlgItem(1000));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the File menu stays shut";

    // Two controls with one letter take the focus in turn, clicking neither.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->GetDlgItem(1002));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog->GetDlgItem(1003));
    EXPECT_EQ(dialog->m_clicked, std::vector<int>{1000});
    // A doubled ampersand is a literal one and is skipped as a pair, so the single one before
    // "Chips" gives C. The next label has just the pair, hence 0.
    EXPECT_EQ(CDialogMnemonics::MnemonicOf("Fish && &Chips"), 'C');
    EXPECT_EQ(CDialogMnemonics::MnemonicOf("No mnemonic && none"), 0);
}

TEST_F(FrameWnd, KeyRunsItsCommandOnlyWhenItsRuleAllowsIt)
{
    // False reports the unreadable key, yet the table's good entry is kept: the Ctrl+S presses
    // below depend on it.
    EXPECT_FALSE(m_frame.LoadAccelTable(128)) << "one key of the table cannot be read";
    EXPECT_FALSE(m_frame.LoadAccelTable(999));
    m_frame.show();
    m_frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));

    // The rule is asked at the key press itself, so flipping m_bCanSave between two presses is
    // enough to change the outcome.
    QTest::keyClick(&m_frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_view.m_calls.empty());
    m_view.m_bCanSave = true;
    QTest::keyClick(&m_frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_view.m_calls, std::vector<std::string>{"view save"});

    EXPECT_FALSE(m_frame.ExecuteCommand(4711));
    EXPECT_TRUE(m_frame.ExecuteCommand(32813));
}

TEST_F(FrameWnd, StatusPanesShowWhatTheirUpdateHandlersSay)
{
    const int missing[] = {ID_SEPARATOR, 59146, 59147};
    // One ID without a string fails the whole call and leaves no bar behind, not a bar with fewer
    // panes.
    EXPECT_FALSE(m_frame.CreateStatusBar(missing, 3)) << "pane 59147 has no string";
    EXPECT_EQ(m_frame.GetStatusBar(), nullptr);

    const int indicators[] = {ID_SEPARATOR, 59146, 59142};
    ASSERT_TRUE(m_frame.CreateStatusBar(indicators, 3));
    CStatusBar* bar = m_frame.GetStatusBar();
    EXPECT_EQ(bar->GetPaneText(0), "Ready");
    EXPECT_EQ(bar->GetPaneText(1), "STATUS");
    EXPECT_EQ(bar->GetPaneText(2), "CATALOG NUMBER");
    EXPECT_EQ(bar->CommandToIndex(59142), 2);
    EXPECT_EQ(bar->CommandToIndex(4711), -1);

    m_frame.m_strStatus = "OnLine";
    m_frame.m_bCatalogShown = false;
    m_frame.UpdateStatusBar();
    EXPECT_EQ(bar->GetPane(1)->text(), "OnLine");
    // GetPaneText gives the stored text, while the label's text() is what the user sees; for a
    // disabled pane the two differ.
    EXPECT_EQ(bar->GetPaneText(2), "Cat #   730V0412-61110");
    EXPECT_EQ(bar->GetPane(2)->text(), "") << "a disabled pane shows no text";
    EXPECT_EQ(bar->GetPane(0)->text(), "Ready");

    bar->SetPaneInfo(1, 59146, SBPS_POPOUT, 44);
    bar->SetPaneInfo(2, 59142, SBPS_POPOUT, 140);
    // Compares the widths with each other rather than with 44 and 140, so the test does not depend
    // on how those turn into pixels.
    EXPECT_LT(bar->GetPane(1)->width(), bar->GetPane(2)->width());
}

// A transfer window with nothing but its Cancel button.
class CBareTransferDlg : public CTransferDlg
{
public:
    CBareTransferDlg() : CTransferDlg(100) {}

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Transfer").DialogSize(120, 40);
        t.Row().Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP);
    }
};

// Fault mended: the panes were brought up to date only when the program went idle, which a transfer that pumps its
// own events never lets it do: the connection state stayed stale until the transfer ended. Each pass of a
// transfer's pump now shows what its last step changed.
TEST_F(FrameWnd, StatusPanesFollowWhileATransferPumpsItsOwnEvents)
{
    const int indicators[] = {ID_SEPARATOR, 59146};
    ASSERT_TRUE(m_frame.CreateStatusBar(indicators, 2));
    m_frame.show();
    QLabel* pane = m_frame.GetStatusBar()->GetPane(1);
    // The pane starts with its string, "STATUS". Waiting for "Offline" proves the ordinary update
    // works before the pumps are tested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->text() == "Offline"; }));

    struct CPumpCase
    {
        const char* m_pszName;
        std::function<void()> m_fnStep; // one step of a running transfer, then its pump
    };
    CBareTransferDlg transfer;
    const CPumpCase cases[] = {
        {"a transfer window's cancel test", [&] { transfer.PollCancel(); }},
        {"a protocol pause under the wait cursor",
         [&]
         {
             CWaitCursor wait;
             CTimeService::Instance().Pause(200);
         }},
    };
    ASSERT_TRUE(transfer.ShowForTransfer());
    transfer.SetTransferring(true);
    for (const CPumpCase& c : cases)
    {
        // Each case gets its own text, so a pane left over from the case before cannot pass.
        m_frame.m_strStatus = std::string("Link lost during ") + c.m_pszName;
        c.m_fnStep();
        // Nothing runs events between the step and this check, so the new text can only have come
        // from the step's own pump.
        EXPECT_EQ(pane->text().toStdString(), m_frame.m_strStatus);
    }
    transfer.SetTransferring(false);
}
} // namespace

namespace
{
TEST(HelpService, SaysSoWhenNoHelpIsInstalled)
{
    // Must exist before the help call: it takes the place of the real message box, which would
    // wait for a user.
    CScriptedMessageBoxes boxes;
    ASSERT_FALSE(CHelpService::HelpPagePath().empty());
    // A precondition: with a help page present the call would have no reason to show the message
    // tested here.
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(CHelpService::HelpPagePath())));
    CHelpService::Instance().ShowHelpContents(nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Help is not available."});
}
} // namespace
