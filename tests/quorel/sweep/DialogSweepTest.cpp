// Every dialog of the registry passes the layout checks, ends with IDCANCEL on Esc, and leaves a picture of
// itself in the artifacts folder for a person to look at.
#include "SweepChecks.h"
#include "tests/support/ui/DialogChecks.h"
#include "tests/support/ui/DialogDescription.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/DialogRegistry.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TemplateSizes.h"

#include "platform/ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace
{
using testing::IsEmpty;

// The dialogs whose templates give a mnemonic letter to two controls, with those letters.
struct CSharedMnemonics
{
    const char* m_pszModule;
    int m_nTemplate;
    const char* m_pszLetters;
};
constexpr CSharedMnemonics kSharedMnemonics[] = {
    {nullptr, 0, nullptr},
};

std::string AllowedShared(const CDialogRow& row)
{
    for (const CSharedMnemonics& shared : kSharedMnemonics)
        if (shared.m_pszModule && row.m_strModule == shared.m_pszModule && row.m_nTemplate == shared.m_nTemplate)
            return shared.m_pszLetters;
    return {};
}

TEST(DialogSweep, EveryButtonTakesAClickAtItsCentreAndNoMnemonicIsShared)
{
    CScriptedMessageBoxes boxes;
    CScriptedModalRunner runner;
    for (const CDialogRow& row : DialogRegistry())
    {
        SCOPED_TRACE(row.m_strModule + " " + row.m_strName);
        std::unique_ptr<CDialogUnderTest> window = row.m_factory();
        DescribeDialog(row, *window); // shown and laid out as the user sees it
        const std::vector<CDialog::CControl> controls = window->Controls();
        EXPECT_THAT(CheckMouseReach(*window->Window(), controls), IsEmpty());
        EXPECT_THAT(CheckMnemonics(controls, AllowedShared(row)), IsEmpty());
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST(DialogSweep, EveryDialogIsLaidOutAsItsTemplateSays)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    CScriptedMessageBoxes boxes;
    for (const CDialogRow& row : DialogRegistry())
    {
        SCOPED_TRACE(row.m_strName);
        std::unique_ptr<CDialogUnderTest> window = row.m_factory();
        const CDialogDescription description = DescribeDialog(row, *window);
        EXPECT_FALSE(description.m_controls.empty());
        EXPECT_THAT(CheckDialogLayout(description), IsEmpty());
        const QString module =
            row.m_strModule == kProgramModule ? QString() : QString::fromStdString(row.m_strModule) + "-";
        const QString shot =
            QString(QUOREL_TEST_ARTIFACTS) + "/dialog-" + module + QString::number(row.m_nTemplate) + ".png";
        EXPECT_TRUE(window->Window()->grab().save(shot));
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// The logical outputs pane's template is 52 units wide, but the labels it makes at run time reach from 4 to 64:
// its editor moves it into a column 67 units wide and shows it there. It is sized by its owner, not by its
// template, and is checked as shown, against a small screen.
// The Overcurrent dialog's template is 348 units wide, but its four elements side by side need 465 in the dialogs'
// font, each text whole on one line (its titles with their IEC symbols, the IEC curve names); the VYR winding and
// ground overcurrent dialogs' templates are 420 wide, but their value fields need 470 for the longest curve names
// ("Short Time Extremely Inverse"). They are checked against a small screen.
std::optional<QSize> SizeToCheck(const CDialogRow& row)
{
    if (row.m_strModule == kProgramModule && (row.m_nTemplate == 190 || row.m_nTemplate == 161))
        return std::nullopt;
    if (row.m_strModule == kPluginModule && row.m_nTemplate >= 132 && row.m_nTemplate <= 135)
        return std::nullopt;
    return TemplateSize(row.m_strModule, row.m_nTemplate);
}

// Mended: the VYR winding and ground overcurrent dialogs were 574 dialog units wide against their templates' 420,
// with OK and Cancel off an 800-pixel screen, and the Load Values window was 1276 pixels wide. Every window of both
// families fits now.
TEST(DialogSweep, NoDialogIsLargerThanItsTemplateOrASmallScreen)
{
    CScriptedMessageBoxes boxes;
    for (const CDialogRow& row : DialogRegistry())
    {
        SCOPED_TRACE(row.m_strModule + " " + std::to_string(row.m_nTemplate) + " " + row.m_strName);
        std::unique_ptr<CDialogUnderTest> window = row.m_factory();
        const CDialogDescription description = DescribeDialog(row, *window);
        const std::vector<std::string> faults = CheckDialogSize(description, SizeToCheck(row));
        EXPECT_THAT(faults, IsEmpty());
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST(DialogSweep, EscEndsEveryDialogWithCancel)
{
    CScriptedMessageBoxes boxes;
    CScriptedModalRunner runner;
    for (const CDialogRow& row : DialogRegistry())
    {
        if (!row.m_bEscCancels)
            continue;
        SCOPED_TRACE(row.m_strName);
        std::unique_ptr<CDialogUnderTest> window = row.m_factory();
        CDialog* dlg = window->Dialog();
        ASSERT_NE(dlg, nullptr);
        bool bOpen = false;
        // Still open after Esc, the dialog would end with IDOK.
        const int nResult = DialogDriver::RunModal(
            runner, *dlg,
            [&bOpen](CDialog& shown)
            {
                QWidget* focus = shown.focusWidget() ? shown.focusWidget() : &shown;
                QTest::keyClick(focus, Qt::Key_Escape);
                bOpen = shown.isVisible();
            },
            IDOK);
        EXPECT_FALSE(bOpen);
        EXPECT_EQ(nResult, IDCANCEL);
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// Mended: a dialog made without an owner opened centred on the screen, not on the window it was opened over, and the
// VYR Force Physical Outputs dialog, which hides two rows as it opens, shrank once up and was put at the corner of
// the screen. Every dialog run modally opens centred on its owner (its parent, else the main window here), kept on
// the screen.
TEST(DialogSweep, EveryDialogOpensCentredOnItsOwner)
{
    CScriptedMessageBoxes boxes;
    CScriptedModalRunner runner;
    QWidget main;
    main.setGeometry(20, 30, 500, 400); // away from the screen's centre
    main.show();
    SetMainWindow(&main);
    const QRect screen = main.screen()->availableGeometry();
    for (const CDialogRow& row : DialogRegistry())
    {
        if (!row.m_bEscCancels)
            continue;
        SCOPED_TRACE(row.m_strModule + " " + std::to_string(row.m_nTemplate) + " " + row.m_strName);
        std::unique_ptr<CDialogUnderTest> window = row.m_factory();
        CDialog* dlg = window->Dialog();
        ASSERT_NE(dlg, nullptr);
        QApplication::setActiveWindow(&main);
        QRect shown;
        DialogDriver::RunModal(runner, *dlg,
                               [&shown](CDialog& d)
                               {
                                   QApplication::processEvents();
                                   shown = d.frameGeometry();
                               });
        if (!shown.isValid())
            continue; // ended as it opened
        const QWidget* owner = dlg->parentWidget() ? dlg->parentWidget()->window() : &main;
        QRect expected(QPoint(), shown.size());
        expected.moveCenter(owner->frameGeometry().center());
        expected.moveRight(std::min(expected.right(), screen.right()));
        expected.moveLeft(std::max(expected.left(), screen.left()));
        expected.moveBottom(std::min(expected.bottom(), screen.bottom()));
        expected.moveTop(std::max(expected.top(), screen.top()));
        EXPECT_LE((shown.topLeft() - expected.topLeft()).manhattanLength(), 2)
            << "at " << shown.x() << "," << shown.y() << ", not " << expected.x() << "," << expected.y();
    }
    SetMainWindow(nullptr);
}

// Mended: the start-up dialog opened at (213, 97) of the maximised main window at every program start: it was centred
// on the main window's size before the window manager had maximised it. As the program opens it: the main window is
// shown maximised and the dialog, the main window its parent, is run at once.
TEST(DialogSweep, TheStartUpDialogOpensCentredOnTheMainWindowBeingMaximised)
{
    CScriptedMessageBoxes boxes;
    CScriptedModalRunner runner;
    QWidget main;
    main.setGeometry(20, 30, 500, 400);
    main.showMaximized();
    SetMainWindow(&main);
    const CDialogRow* row = FindDialogRow(143);
    ASSERT_NE(row, nullptr);
    std::unique_ptr<CDialogUnderTest> window = row->m_factory();
    CDialog* dlg = window->Dialog();
    ASSERT_NE(dlg, nullptr);
    dlg->setParent(&main, dlg->windowFlags());
    QRect shown;
    DialogDriver::RunModal(runner, *dlg, [&shown](CDialog& d) { shown = d.frameGeometry(); });
    const QRect area = main.screen()->availableGeometry();
    EXPECT_LE((shown.center() - area.center()).manhattanLength(), 3)
        << "at " << shown.x() << "," << shown.y() << ", centre " << shown.center().x() << "," << shown.center().y()
        << ", not " << area.center().x() << "," << area.center().y();
    SetMainWindow(nullptr);
}

// Mended: the relay picture of the start-up dialogs and the About box's picture showed as empty squares.
TEST(DialogSweep, PicturesAreDrawn)
{
    for (int nTemplate : {100, 143, 145})
    {
        SCOPED_TRACE(nTemplate);
        const CDialogRow* row = FindDialogRow(nTemplate);
        ASSERT_NE(row, nullptr);
        std::unique_ptr<CDialogUnderTest> window = row->m_factory();
        window->Window()->show();
        QApplication::processEvents();
        QLabel* picture = nullptr;
        for (const CDialog::CControl& control : window->Controls())
            if (control.m_pWnd && control.m_pWnd->property("imageId").isValid())
                picture = qobject_cast<QLabel*>(control.m_pWnd.data());
        ASSERT_NE(picture, nullptr);
        const QImage shown = picture->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2)
                colours.insert(shown.pixel(x, y));
        EXPECT_GT(colours.size(), 4) << "an empty square";
    }
}
} // namespace
