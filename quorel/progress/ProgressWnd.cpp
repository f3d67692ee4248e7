#include "ProgressWnd.h"

#include "platform/ui/ControlId.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Profile.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cstdarg>
#include <cstdio>

namespace
{
// Where the window's position is kept.
constexpr CProfileInt kPositionX{"Settings", "X", -1};
constexpr CProfileInt kPositionY{"Settings", "Y", -1};

constexpr int kMargin = 10;
constexpr int kDefaultWidth = 390;
constexpr int kEdge = 2; // the width of a sunken control edge
// How long a new window may take to reach the screen before it is drawn anyway.
constexpr int kExposeWaitMs = 500;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

// The window itself. It hands Cancel, a close from the window manager and (while events are pumped) Esc to
// its owner.
class CProgressWnd::CFrame : public QWidget
{
public:
    CFrame(CProgressWnd& owner, QWidget* parent)
        : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_owner(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // A close asked for by the window manager (its close box or key) means Cancel.
        event->ignore();
        m_owner.OnCancelButton();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_owner.m_bEscCancels &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            m_owner.OnCancelButton();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    CProgressWnd& m_owner;
};

CProgressWnd::CProgressWnd() = default;

CProgressWnd::CProgressWnd(QWidget* parent, const std::string& title, bool bSmooth, CProfile* profile)
    : m_pProfile(profile)
{
    m_strTitle = title;
    Create(parent, title, bSmooth);
}

CProgressWnd::~CProgressWnd()
{
    DestroyWindow();
    DeleteClosedWindow();
}

void CProgressWnd::InitDefaults()
{
    m_bCancelled = false;
    m_bModal = false;
    m_bRememberPosition = true;
    m_nPosition = 0;
    m_nLastPercent = 0;
    m_nStep = 1;
    m_nUpper = 100;
    m_nLower = 0;
    m_nTextLines = 4;
    m_strTitle = "Progress";
    m_strCancel = " Cancel ";
}

bool CProgressWnd::Create(QWidget* parent, const std::string& title, bool bSmooth)
{
    DeleteClosedWindow();
    if (m_pWnd || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (!parent)
    {
        // Owned by a modal dialog that is up, the window stays usable; else by the main window.
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : GetMainWindow();
    }
    m_strTitle = title;

    auto* wnd = new CFrame(*this, parent);
    wnd->setWindowTitle(Text(title));
    wnd->setCursor(Qt::BusyCursor);
    wnd->setBackgroundRole(QPalette::Button);
    wnd->setAutoFillBackground(true);
    wnd->setFont(QApplication::font("QMessageBox"));

    m_pStatusText = new QLabel(wnd);
    m_pStatusText->setTextFormat(Qt::PlainText);
    m_pStatusText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pStatusText->setWordWrap(false);
    SetControlId(m_pStatusText, kIdStatusText);

    m_pProgressBar = new QProgressBar(wnd);
    m_pProgressBar->setTextVisible(false);
    // Qt's styles draw the bar in one piece: the smooth look is the only one, whatever bSmooth asks.
    (void)bSmooth;
    SetControlId(m_pProgressBar, kIdProgressBar);
    SetBarRange();
    SetBarPos(m_nLower);

    m_pCancelButton = new QPushButton(Text(m_strCancel), wnd);
    m_pCancelButton->setCursor(Qt::ArrowCursor);
    m_pCancelButton->setAutoDefault(false);
    SetControlId(m_pCancelButton, kIdCancel);
    QObject::connect(m_pCancelButton, &QPushButton::clicked, wnd, [this] { OnCancelButton(); });

    m_pWnd = wnd;
    if (!m_pBusy)
        m_pBusy = std::make_unique<CBusyExchange>();
    LayoutControls(m_nTextLines, kDefaultWidth);
    if (m_bRememberPosition)
        RestorePosition();
    else
        CenterWindow();
    Show();
    return true;
}

bool CProgressWnd::BeginModal(const std::string& title, bool bSmooth)
{
    if (!m_pWnd && !Create(nullptr, title, bSmooth))
        return false;
    QWidget* main = GetMainWindow();
    if (!m_pDisabledMain && main && main->isEnabled())
    {
        // Only a main window that this window disabled is enabled again at the end.
        main->setEnabled(false);
        m_pDisabledMain = main;
    }
    m_pWnd->setEnabled(true);
    m_bModal = true;
    return true;
}

void CProgressWnd::LayoutControls(int nLines, int nWidth)
{
    if (!m_pWnd)
        return;
    QFontMetrics metrics(m_pWnd->font());
    QRect text(kMargin, kMargin, nWidth, nLines * metrics.height());

    QSize button(metrics.horizontalAdvance(Text(m_strCancel) + "  ") + 4 * kEdge, metrics.height() + 3 * kEdge);
    // The style may draw a button frame wider than a plain edge: never smaller than the style allows.
    button = button.expandedTo(m_pCancelButton->minimumSizeHint());
    QRect buttonRect(text.right() + 1 - button.width(), text.bottom() + 1 + kMargin, button.width(), button.height());
    QRect barRect(text.left(), buttonRect.top() + kEdge, buttonRect.left() - kMargin - text.left(),
                  buttonRect.height() - 2 * kEdge);

    m_pStatusText->setGeometry(text);
    m_pCancelButton->setGeometry(buttonRect);
    m_pProgressBar->setGeometry(barRect);
    m_pWnd->setFixedSize(nWidth + 2 * kMargin, text.height() + button.height() + 3 * kMargin);
}

void CProgressWnd::SetProgressRange(int nLower, int nUpper, int nStep)
{
    if (!m_pWnd)
        return;
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nStep = nStep;
    SetBarRange();
    SetBarPos(m_nBarPos);
}

int CProgressWnd::SetProgressPos(int nPos)
{
    if (!m_pWnd)
        return m_nPosition;
    Show();
    m_nPosition = nPos;

    int nPercent = 0;
    if (m_nUpper > m_nLower)
        nPercent = int(static_cast<long long>(nPos) * 100 / (static_cast<long long>(m_nUpper) - m_nLower));
    if (nPercent != m_nLastPercent)
    {
        m_nLastPercent = nPercent;
        // Both at once, so that a title holding "%1" is shown as it is.
        m_pWnd->setWindowTitle(QString("%1 [%2%]").arg(Text(m_strTitle), QString::number(nPercent)));
    }

    int nPrevious = m_nBarPos;
    SetBarPos(nPos);
    return nPrevious;
}

int CProgressWnd::OffsetProgressPos(int nDelta)
{
    if (!m_pWnd)
        return m_nPosition;
    return SetProgressPos(m_nPosition + nDelta);
}

int CProgressWnd::StepProgress()
{
    if (!m_pWnd)
        return m_nPosition;
    return SetProgressPos(m_nPosition + m_nStep);
}

int CProgressWnd::SetProgressStep(int nStep)
{
    int nPrevious = m_nStep;
    m_nStep = nStep;
    return nPrevious;
}

void CProgressWnd::SetStatusText(const char* pszFormat, ...)
{
    if (!m_pWnd || !pszFormat)
        return;
    char buffer[512];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buffer, sizeof buffer, pszFormat, args);
    va_end(args);
    m_pStatusText->setText(QString::fromUtf8(buffer));
    // Shown at once: a text set before a slow step is what the user reads during it.
    if (m_pWnd->isVisible() && m_pWnd->windowHandle() && m_pWnd->windowHandle()->isExposed())
        m_pStatusText->repaint();
}

void CProgressWnd::Reset()
{
    m_nPosition = 0;
    m_bCancelled = false;
    if (!m_pWnd)
        return;
    m_pStatusText->clear();
    SetBarPos(0);
    m_pWnd->update();
}

void CProgressWnd::Show()
{
    if (!m_pWnd || m_pWnd->isVisible())
        return;
    m_pWnd->setAttribute(Qt::WA_ShowWithoutActivating);
    m_pWnd->show();
    DrawNow();
}

void CProgressWnd::DrawNow()
{
    // The caller's next step may keep the event loop waiting for seconds (a relay that answers slowly): the window
    // is drawn whole before it returns, not at the first step. The window system puts a new window on the screen
    // with a small delay; user input meanwhile stays queued.
    QWindow* handle = m_pWnd->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (m_pWnd && handle && !handle->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (m_pWnd && handle && handle->isExposed())
        m_pWnd->repaint();
}

void CProgressWnd::Hide()
{
    if (m_pWnd && m_pWnd->isVisible())
        m_pWnd->hide();
}

void CProgressWnd::PumpMessages(bool bEscCancels)
{
    if (m_bModal && m_pWnd && !m_pWnd->isActiveWindow())
    {
        m_pWnd->activateWindow();
        m_pWnd->setFocus();
    }
    if (!m_bCancelled && QCoreApplication::instance())
    {
        QPointer<CFrame> filter = m_pWnd;
        if (filter)
            QCoreApplication::instance()->installEventFilter(filter);
        m_bEscCancels = bEscCancels;
        PumpEvents(true);
        m_bEscCancels = false;
        if (filter)
            QCoreApplication::instance()->removeEventFilter(filter);
    }
    DeleteClosedWindow();
}

void CProgressWnd::RestorePosition()
{
    if (!m_pWnd)
        return;
    int nX = Profile().Get(kPositionX);
    int nY = Profile().Get(kPositionY);
    // A first run (-1) or a position that lies on no screen any more (a screen removed or made smaller).
    if (nX < 0 || nY < 0 || !QGuiApplication::screenAt(QPoint(nX, nY)))
        CenterWindow();
    else
        m_pWnd->move(nX, nY);
}

void CProgressWnd::SavePosition()
{
    if (!m_pWnd)
        return;
    Profile().Write(kPositionX, m_pWnd->x());
    Profile().Write(kPositionY, m_pWnd->y());
}

bool CProgressWnd::DestroyWindow()
{
    const bool bHadWindow = CloseWindow(false);
    EndModal();
    m_pBusy.reset();
    return bHadWindow;
}

void CProgressWnd::ReportStep()
{
    StepProgress();
    PumpMessages(true);
}

QWidget* CProgressWnd::GetWindow() const
{
    return m_pWnd.data();
}

QWidget* CProgressWnd::GetDlgItem(int nID) const
{
    return FindControl(m_pWnd.data(), nID);
}

void CProgressWnd::OnCancelButton()
{
    m_bCancelled = true;
    Hide();
    // While modal the window closes at once, but the main window stays disabled and the input held until the
    // caller destroys this object: a transfer that does not stop at Cancel goes on to its end, and nothing the user
    // does meanwhile may start another exchange under it.
    if (m_bModal)
        CloseWindow(true);
    if (QWidget* main = GetMainWindow())
    {
        main->raise();
        main->activateWindow();
    }
}

void CProgressWnd::EndModal()
{
    if (!m_bModal)
        return;
    m_bModal = false;
    if (m_pDisabledMain)
    {
        // What the user did at the disabled windows since the last pass of the pump reaches them while they are
        // still disabled, as it did while the window was up: a click on a greyed button made during the transfer
        // does not act once the transfer has ended.
        PumpEvents(true);
        if (m_pDisabledMain)
            m_pDisabledMain->setEnabled(true);
    }
    m_pDisabledMain = nullptr;
}

bool CProgressWnd::CloseWindow(bool bFromWindowEvent)
{
    if (!m_pWnd)
        return false;
    if (m_bRememberPosition)
        SavePosition();
    CFrame* wnd = m_pWnd.data();
    m_pWnd = nullptr;
    m_pStatusText = nullptr;
    m_pProgressBar = nullptr;
    m_pCancelButton = nullptr;
    if (bFromWindowEvent)
    {
        // Still inside the window's own event handling (the button's click): delete it once that returned.
        wnd->hide();
        DeleteClosedWindow();
        m_pClosedWnd = wnd;
    }
    else
    {
        delete wnd;
    }
    return true;
}

void CProgressWnd::CenterWindow()
{
    if (!m_pWnd)
        return;
    QWidget* owner = m_pWnd->parentWidget() ? m_pWnd->parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    QRect around = owner && owner->isVisible() && !owner->isMinimized() ? owner->frameGeometry() : area;

    QRect frame = m_pWnd->frameGeometry();
    frame.moveCenter(around.center());
    // Kept inside the screen's work area, as far as it fits.
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    m_pWnd->move(frame.topLeft());
}

void CProgressWnd::DeleteClosedWindow()
{
    delete m_pClosedWnd.data();
    m_pClosedWnd = nullptr;
}

void CProgressWnd::SetBarRange()
{
    // An empty range would turn the bar into a busy indicator: it stays an empty bar instead.
    m_pProgressBar->setRange(m_nLower, m_nUpper > m_nLower ? m_nUpper : m_nLower + 1);
}

void CProgressWnd::SetBarPos(int nPos)
{
    // The bar holds its position inside its range, as the system's bar does.
    int nHigh = m_nUpper > m_nLower ? m_nUpper : m_nLower;
    m_nBarPos = nPos < m_nLower ? m_nLower : (nPos > nHigh ? nHigh : nPos);
    m_pProgressBar->setValue(m_nBarPos);
}

CProfile& CProgressWnd::Profile() const
{
    return m_pProfile ? *m_pProfile : CProfile::App();
}
