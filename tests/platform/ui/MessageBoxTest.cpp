#include "platform/ui/HeldMessages.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBoxService.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(MessageBox, ButtonSetsAndDefaultButtons)
{
    struct CRow
    {
        unsigned m_nType;
        std::vector<int> m_buttons;
        int m_nDefault;
    };
    const CRow rows[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, {IDOK, IDCANCEL}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON3, {IDOK, IDCANCEL}, IDOK}, // no third button: the first
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
        {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONWARNING, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
        {0xE, {IDOK}, IDOK}, // unknown set
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(MessageBoxButtons(row.m_nType), row.m_buttons) << std::hex << row.m_nType;
        EXPECT_EQ(MessageBoxDefaultButton(row.m_nType), row.m_nDefault) << std::hex << row.m_nType;
    }
}

// The real box, driven by the keyboard or a click once it is up.
TEST(MessageBox, QtBoxShowsTheSystemsButtonsAndGivesTheirIds)
{
    constexpr int kEsc = -1, kEnter = -2;
    struct CRow
    {
        unsigned m_nType;
        int m_nPress; // a button ID to click, or a key
        int m_nExpected;
        QMessageBox::Icon m_icon;
    };
    const CRow rows[] = {
        {MB_OK, kEsc, IDOK, QMessageBox::NoIcon},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, kEsc, IDCANCEL, QMessageBox::Warning},
        {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO, QMessageBox::Question},
        {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONSTOP, kEnter, IDNO, QMessageBox::Critical},
        {MB_RETRYCANCEL | MB_ICONINFORMATION, IDRETRY, IDRETRY, QMessageBox::Information},
        {MB_ABORTRETRYIGNORE, IDIGNORE, IDIGNORE, QMessageBox::NoIcon},
    };
    const QMessageBox::StandardButton qtButtons[] = {QMessageBox::NoButton, QMessageBox::Ok,    QMessageBox::Cancel,
                                                     QMessageBox::Abort,    QMessageBox::Retry, QMessageBox::Ignore,
                                                     QMessageBox::Yes,      QMessageBox::No};
    for (const auto& row : rows)
    {
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        size_t nButtons = 0;
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               ASSERT_NE(box, nullptr);
                               text = box->text();
                               caption = box->windowTitle();
                               icon = box->icon();
                               nButtons = box->buttons().size();
                               if (row.m_nPress == kEsc)
                                   QTest::keyClick(box, Qt::Key_Escape);
                               else if (row.m_nPress == kEnter)
                                   QTest::keyClick(box, Qt::Key_Return);
                               else
                                   box->button(qtButtons[row.m_nPress])->click();
                           });
        EXPECT_EQ(MessageBox("Password Error !\nPassword Not Changed.", "Error", row.m_nType), row.m_nExpected)
            << std::hex << row.m_nType;
        EXPECT_EQ(text, "Password Error !\nPassword Not Changed.");
        EXPECT_EQ(caption, "Error");
        EXPECT_EQ(icon, row.m_icon);
        EXPECT_EQ(nButtons, MessageBoxButtons(row.m_nType).size());
    }
}

// Mended: Qt made the No of a Yes/No box its escape button, so that Esc or the close box answered a save question
// with No and the changes went without a word. Only a box with Cancel (Cancel) or with OK alone (OK) is answered by
// them; any other box stays up until one of its buttons is pressed.
TEST(MessageBox, EscAndTheCloseBoxAnswerOnlyABoxWithCancelOrOkAlone)
{
    const QMessageBox::StandardButton qtButtons[] = {QMessageBox::NoButton, QMessageBox::Ok,    QMessageBox::Cancel,
                                                     QMessageBox::Abort,    QMessageBox::Retry, QMessageBox::Ignore,
                                                     QMessageBox::Yes,      QMessageBox::No};
    struct CRow
    {
        unsigned m_nType;
        int m_nLeaveAnswer; // what Esc and the close box give; 0: nothing, the box stays up
        int m_nThenPress;   // the button then pressed on a box that stayed up
    };
    const CRow rows[] = {
        {MB_YESNO | MB_ICONEXCLAMATION, 0, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING, 0, IDNO},
        {MB_ABORTRETRYIGNORE, 0, IDRETRY},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDCANCEL, 0},
        {MB_OKCANCEL, IDCANCEL, 0},
        {MB_RETRYCANCEL, IDCANCEL, 0},
        {MB_OK | MB_ICONEXCLAMATION, IDOK, 0},
    };
    for (const CRow& row : rows)
    {
        for (bool bCloseBox : {false, true})
        {
            SCOPED_TRACE(std::string(bCloseBox ? "the close box" : "Esc") + " on type 0x" +
                         QString::number(row.m_nType, 16).toStdString());
            bool bStayedUp = false;
            QTimer::singleShot(
                0,
                [&]
                {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    if (bCloseBox)
                    {
                        // What the window manager sends for a click on the close box.
                        QCloseEvent close;
                        QApplication::sendEvent(box->windowHandle(), &close);
                    }
                    else
                        QTest::keyClick(box, Qt::Key_Escape);
                    QApplication::processEvents();
                    bStayedUp = box->isVisible();
                    if (bStayedUp)
                        box->button(qtButtons[row.m_nThenPress ? row.m_nThenPress : MessageBoxButtons(row.m_nType)[0]])
                            ->click();
                });
            const int nAnswer = MessageBox("Do you want to save the current VYR settings?", {}, row.m_nType);
            EXPECT_EQ(bStayedUp, row.m_nLeaveAnswer == 0);
            EXPECT_EQ(nAnswer, row.m_nLeaveAnswer ? row.m_nLeaveAnswer : row.m_nThenPress);
        }
    }
}

// Mended: the program named itself as Qt's display name, which the X11 platform appended to every window's caption
// ("Comm Port Setup \u2014 Quorel"). A box without a caption now takes the program's name from its own setting.
TEST(MessageBox, ABoxWithoutACaptionShowsTheProgramsName)
{
    SetProgramCaption("Quorel");
    QString caption;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           caption = box->windowTitle();
                           QTest::keyClick(box, Qt::Key_Escape);
                       });
    MessageBox("Please make sure that the unit is connected.");
    SetProgramCaption({});
    EXPECT_EQ(caption, "Quorel");
    EXPECT_EQ(ProgramCaption(), QCoreApplication::applicationName().toStdString());
}

// Mended: a box asked while the active window was a dialog just closed (a monitor closed as its poll failed) opened
// over that hidden window, under the main window, and the program looked frozen. The box opens over a window the
// user sees, the topmost modal one when there is one, and is the active window.
TEST(MessageBox, OpensActiveOverAShownWindowWhenTheActiveOneWasClosed)
{
    QWidget main;
    main.show();
    SetMainWindow(&main);
    for (bool bModalOpen : {false, true})
    {
        SCOPED_TRACE(bModalOpen ? "a modal dialog is up" : "no modal dialog");
        QDialog modal(&main);
        if (bModalOpen)
            modal.open();
        QDialog closed(&main);
        closed.show();
        QApplication::setActiveWindow(&closed);
        closed.hide();
        QApplication::setActiveWindow(&closed); // the window system has not yet named the next active window

        QWidget* owner = nullptr;
        bool bActive = false;
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               ASSERT_NE(box, nullptr);
                               QApplication::processEvents();
                               owner = box->parentWidget();
                               bActive = QApplication::activeWindow() == box && box->isVisible();
                               box->button(QMessageBox::Cancel)->click();
                           });
        EXPECT_EQ(MessageBox("Monitoring communications failure. Check connection.", {}, MB_RETRYCANCEL), IDCANCEL);
        EXPECT_EQ(owner, bModalOpen ? static_cast<QWidget*>(&modal) : &main);
        EXPECT_TRUE(bActive);
    }
    SetMainWindow(nullptr);
}

TEST(MessageBox, ScriptedBoxesAnswerInOrderAndRecordWhatWasShown)
{
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(MessageBox("Retry?", "Link", MB_YESNO | MB_ICONWARNING), IDNO);
    // Unscripted: the default button.
    EXPECT_EQ(MessageBox("Close all monitors?", "", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBox("Done"), IDOK);

    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Retry?", "Close all monitors?", "Done"}));
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "Link");
    EXPECT_EQ(boxes.Shown()[0].m_nType, unsigned(MB_YESNO | MB_ICONWARNING));
    EXPECT_EQ(boxes.Shown()[0].m_nBeepsBefore, 1u);
    EXPECT_EQ(boxes.Beeps(), std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_EQ(boxes.Unused(), 0u);

    // A script that answers with a button the box does not have is a fault of the window under test.
    boxes.Answer(IDYES);
    EXPECT_NONFATAL_FAILURE(MessageBox("File saved"), "has no button");
}

TEST(MessageBox, ServiceFallsBackToTheQtBoxWhenTheDoubleIsGone)
{
    {
        CScriptedMessageBoxes boxes;
        EXPECT_EQ(&CMessageBoxService::Instance(), &boxes);
    }
    EXPECT_EQ(dynamic_cast<CScriptedMessageBoxes*>(&CMessageBoxService::Instance()), nullptr);
}
} // namespace

namespace
{
// Runs the event loop until nothing held is left to go up.
void RunUntil(const bool& bDone)
{
    for (int i = 0; i < 100 && !bDone; ++i)
        QTest::qWait(10);
}

// A poll tick's boxes with only OK go up after it, in order, each while it still applies; a question with a choice
// is not held.
TEST(HeldMessages, OkBoxesGoUpAfterTheTickWhileTheyStillApply)
{
    struct CCase
    {
        const char* m_pszName;
        bool m_bOwnerClosed;
        bool m_bMainClosed;
        bool m_bApplies;
        std::vector<std::string> m_expected;
    };
    const CCase cases[] = {
        {"nothing changed", false, false, true, {"owned", "free", "asked"}},
        {"the window asked over closed", true, false, true, {"free", "asked"}},
        {"the program's window closed", false, true, true, {}},
        {"the tick's reason is gone", false, false, false, {}},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CScriptedMessageBoxes boxes;
        QWidget main;
        QWidget owner;
        main.show();
        owner.show();
        SetMainWindow(&main);
        QObject context;
        bool bSettled = false;
        bool bDropped = false;
        std::vector<std::string> asked;
        {
            CHeldMessages held(
                context, [&c] { return c.m_bApplies; }, [&bSettled] { bSettled = true; });
            EXPECT_EQ(MessageBox("owned", {}, MB_OK, &owner), IDOK);
            EXPECT_EQ(MessageBox("free"), IDOK);
            boxes.Answer(IDRETRY);
            EXPECT_EQ(MessageBox("a choice", {}, MB_RETRYCANCEL), IDRETRY);
            held.Hold([&asked] { asked.push_back("asked"); }, [&bDropped] { bDropped = true; });
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"a choice"}) << "nothing with only OK inside the tick";
        }
        EXPECT_FALSE(bSettled);
        if (c.m_bOwnerClosed)
            owner.hide();
        if (c.m_bMainClosed)
            main.hide();
        RunUntil(bSettled);
        EXPECT_TRUE(bSettled);
        std::vector<std::string> shown = boxes.Texts();
        shown.erase(shown.begin());
        shown.insert(shown.end(), asked.begin(), asked.end());
        EXPECT_EQ(shown, c.m_expected);
        EXPECT_EQ(bDropped, asked.empty());
        SetMainWindow(nullptr);
    }
}
} // namespace
