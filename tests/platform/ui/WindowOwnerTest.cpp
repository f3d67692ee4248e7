// Which window a window belongs to, and where it opens: the window bases make every window of the program owned by
// one of its windows (kept above it, minimised with it) and open dialogs and boxes in the middle of their owner.
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageBoxService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
// A small dialog that can say something as it opens, as the records windows do when the relay does not answer.
class CTellingDlg : public CDialog
{
public:
    explicit CTellingDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    std::string m_strTold;

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Records").DialogSize(200, 120);
        t.Row().Text(0, "Select record to be saved.");
    }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (!m_strTold.empty())
            MessageBox(m_strTold, {}, MB_OK, this);
        return true;
    }
};

// Ends dlg with Cancel once it is up on the screen and is the window the user works in.
void EndWhenUp(CDialog& dlg)
{
    auto* poll = new QTimer(&dlg);
    QObject::connect(poll, &QTimer::timeout, &dlg,
                     [&dlg, poll]
                     {
                         if (QApplication::activeModalWidget() != &dlg || !dlg.windowHandle()->isVisible())
                             return;
                         poll->stop();
                         dlg.done(IDCANCEL);
                     });
    poll->start(5);
}

// A main window away from the middle of the screen, registered as the program's.
class CMainWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_main.setGeometry(40, 60, 500, 400);
        m_main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
        SetMainWindow(&m_main);
    }
    void TearDown() override { SetMainWindow(nullptr); }

    // The distance of w's frame middle from the main window's frame middle.
    int OffCentre(const QWidget& w) const
    {
        return (w.frameGeometry().center() - m_main.frameGeometry().center()).manhattanLength();
    }

    QWidget m_main;
};

using WindowOwner = CMainWindowFixture;

// Mended: the VYR monitor windows (made without a parent) and the KZR History window (its command has no view to give
// it) had no owner, and the window manager put them behind the main window at the next click on it. A window shown
// without a parent, modeless or modal, is owned by a window of the program; one with a parent by its parent's window.
TEST_F(WindowOwner, EveryWindowIsOwnedByAWindowOfTheProgram)
{
    QWidget* view = new QWidget(&m_main); // the main window's view
    struct CRow
    {
        const char* m_pszCase;
        QWidget* m_pParent;
        bool m_bModal;
    };
    const CRow rows[] = {
        {"modeless without a parent", nullptr, false},
        {"modeless with the view as parent", view, false},
        {"modal without a parent", nullptr, true},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        CTellingDlg dlg(row.m_pParent);
        const QWindow* owner = nullptr;
        if (row.m_bModal)
        {
            QTimer::singleShot(0, &dlg,
                               [&]
                               {
                                   owner = dlg.windowHandle()->transientParent();
                                   dlg.done(IDCANCEL);
                               });
            dlg.exec();
        }
        else
        {
            ASSERT_TRUE(dlg.CreateModeless());
            owner = dlg.windowHandle()->transientParent();
        }
        EXPECT_EQ(owner, m_main.windowHandle());
        EXPECT_EQ(GetWindowOwner(dlg), &m_main);
        EXPECT_TRUE(dlg.windowFlags() & Qt::Dialog); // a dialog's frame, not a second main window
    }
}

using WindowPlacement = CMainWindowFixture;

// Mended: "Failed to Get Waveform Capture Status!", told while Waveform Capture Records opens, appeared at the corner
// of the screen: the box was put over the records window, which was not on the screen yet. A box asked over a window
// that is still opening opens in the middle of the window that one opens over.
TEST_F(WindowPlacement, ABoxToldAsADialogOpensIsCentredOnTheWindowBelow)
{
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), &m_main})
    {
        SCOPED_TRACE(parent ? "dialog with the main window as parent" : "dialog without a parent");
        CTellingDlg dlg(parent);
        dlg.m_strTold = "Failed to Get Waveform Capture Status!";
        QWidget* boxOwner = nullptr;
        int nOffCentre = -1;
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                               ASSERT_NE(box, nullptr);
                               QApplication::processEvents();
                               boxOwner = box->parentWidget();
                               nOffCentre = OffCentre(*box);
                               box->button(QMessageBox::Ok)->click();
                           });
        EndWhenUp(dlg);
        dlg.exec();
        EXPECT_EQ(boxOwner, &m_main);
        EXPECT_GE(nOffCentre, 0);
        EXPECT_LE(nOffCentre, 3);
    }
}

// Mended: the start-up dialog opened at (213, 97) of the maximised main window: it was centred on the window's size
// before the window manager had maximised it. A dialog opened over a window being maximised lands in the middle of
// the maximised window, and one opened over a window in its normal state in the middle of that window.
TEST_F(WindowPlacement, ADialogOpensCentredOnAWindowBeingMaximised)
{
    for (bool bMaximise : {false, true})
    {
        SCOPED_TRACE(bMaximise ? "maximised as the dialog opens" : "normal");
        if (bMaximise)
            m_main.showMaximized(); // and at once the dialog, as the program starts
        CTellingDlg dlg;
        QRect shown;
        QTimer::singleShot(0, &dlg,
                           [&]
                           {
                               shown = dlg.frameGeometry();
                               dlg.done(IDCANCEL);
                           });
        dlg.exec();
        const QRect area = bMaximise ? m_main.screen()->availableGeometry() : m_main.frameGeometry();
        EXPECT_LE((shown.center() - area.center()).manhattanLength(), 3)
            << "at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}
} // namespace
