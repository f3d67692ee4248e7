#include "platform/ui/WaitCursor.h"
#include "platform/ExchangePump.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/RecordingWaitCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
TEST(WaitCursor, NestedWaitCursorsAreTakenBackInTurn)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// What the user sees of the cursor now: Qt's override cursor, or the windows' own (an arrow here).
Qt::CursorShape CursorNow()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The seams that ask the user, each answering at once: it notes the cursor it was asked under, and the one that
// a wait cursor begun meanwhile (an exchange that the question's own window runs) shows.
struct CCursorNotes
{
    std::vector<Qt::CursorShape> m_asked;
    std::vector<Qt::CursorShape> m_inner;
    void Note()
    {
        m_asked.push_back(CursorNow());
        const CWaitCursor inner;
        m_inner.push_back(CursorNow());
    }
};

class CCursorNotingBoxes : public CMessageBoxService
{
public:
    explicit CCursorNotingBoxes(CCursorNotes& notes) : m_notes(notes) { Install(this); }
    ~CCursorNotingBoxes() override { Install(nullptr); }
    int Show(const std::string&, const std::string&, unsigned, QWidget*) override
    {
        m_notes.Note();
        return IDOK;
    }

private:
    CCursorNotes& m_notes;
};

class CCursorNotingChooser : public CFileChooser
{
public:
    explicit CCursorNotingChooser(CCursorNotes& notes) : m_notes(notes) { Install(this); }
    ~CCursorNotingChooser() override { Install(nullptr); }
    std::optional<std::string> ChooseFile(const CFileChoice&, QWidget*) override
    {
        m_notes.Note();
        return std::nullopt;
    }

private:
    CCursorNotes& m_notes;
};

class CCursorNotingRunner : public CModalRunner
{
public:
    explicit CCursorNotingRunner(CCursorNotes& notes) : m_notes(notes) { Install(this); }
    ~CCursorNotingRunner() override { Install(nullptr); }
    int DoModal(QDialog&) override
    {
        m_notes.Note();
        return IDCANCEL;
    }

private:
    CCursorNotes& m_notes;
};

// Fault mended: a box or a file dialog that asked the user inside a long exchange (a connection's save question
// and its Save As) showed the wait cursor while it waited for the answer.
TEST(WaitCursor, AQuestionInsideAnExchangeShowsTheNormalCursorAndTheWaitCursorComesBackAfterIt)
{
    CCursorNotes notes;
    CCursorNotingBoxes boxes(notes);
    CCursorNotingChooser chooser(notes);
    CCursorNotingRunner runner(notes);
    QDialog dialog;
    const std::pair<const char*, std::function<void()>> questions[] = {
        {"message box", [] { MessageBox("Save changes to Untitled?", {}, MB_YESNOCANCEL); }},
        {"file chooser", [] { ChooseFile(CFileChoice{}); }},
        {"modal dialog", [&dialog] { DoModal(dialog); }},
    };
    for (const auto& [pszSeam, fnAsk] : questions)
    {
        SCOPED_TRACE(pszSeam);
        notes = {};
        {
            CWaitCursor outer;
            CWaitCursor wait;
            ASSERT_EQ(CursorNow(), Qt::WaitCursor);
            fnAsk();
            EXPECT_EQ(notes.m_asked, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
            EXPECT_EQ(notes.m_inner, std::vector<Qt::CursorShape>{Qt::WaitCursor});
            EXPECT_EQ(CursorNow(), Qt::WaitCursor) << "the wait cursor is back once the question is answered";
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // Asked without a wait cursor, the question leaves the cursor alone.
        fnAsk();
        EXPECT_EQ(notes.m_asked.back(), Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(WaitCursor, RecordingServiceCountsWithoutChangingTheCursor)
{
    CRecordingWaitCursor cursor;
    {
        CWaitCursor one;
        CWaitCursor two;
        EXPECT_EQ(cursor.Depth(), 2);
    }
    EXPECT_EQ(cursor.Shown(), 2);
    EXPECT_EQ(cursor.Depth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Faults mended: a window whose deferred delete was asked for deeper than the pump runs (closed in a dialog's event
// loop, say) was deleted by the pump in the middle of the exchange; and, asked for again at the exchange's end, it was
// never deleted when another event was waiting for it then (Qt drops a second deleteLater of such an object).
TEST(BusyExchange, ADeferredDeleteThatComesDueInThePumpWaitsForTheEndOfTheExchange)
{
    for (const bool bAnotherEventPending : {false, true})
    {
        SCOPED_TRACE(bAnotherEventPending ? "another event pending" : "no other event");
        QPointer<QObject> window = new QObject;
        {
            // Asked for inside an event loop's handler: due for any loop outside it, as the pump is.
            QEventLoop inner;
            QTimer::singleShot(0, &inner,
                               [&]
                               {
                                   window->deleteLater();
                                   inner.quit();
                               });
            inner.exec();
        }
        ASSERT_FALSE(window.isNull());
        {
            const CBusyExchange busy;
            SleepPumping(3 * IExchangePump::kIntervalMs);
            EXPECT_FALSE(window.isNull()) << "deleted inside the exchange";
            {
                const CBusyExchange nested;
            }
            EXPECT_FALSE(window.isNull()) << "deleted at the end of an inner exchange";
            // What the exchange's end leaves for the window: a repaint of the texts it refreshed, say.
            if (bAnotherEventPending)
                QCoreApplication::postEvent(window, new QEvent(QEvent::User));
        }
        QEventLoop after;
        QTimer::singleShot(100, &after, &QEventLoop::quit);
        after.exec();
        EXPECT_TRUE(window.isNull()) << "the delete was lost";
        delete window.data();
    }
}
} // namespace
