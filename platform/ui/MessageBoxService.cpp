#include "MessageBoxService.h"

#include "HeldMessages.h"
#include "IdleUpdate.h"
#include "MainWindow.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace
{
CMessageBoxService g_qtService;
std::atomic<CMessageBoxService*> g_service{&g_qtService};

struct CButtonRow
{
    int nID;
    QMessageBox::StandardButton button;
};

// One row per button the system's boxes can show.
constexpr CButtonRow kButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

QMessageBox::StandardButton QtButton(int nID)
{
    for (const auto& row : kButtons)
        if (row.nID == nID)
            return row.button;
    return QMessageBox::NoButton;
}

QMessageBox::Icon QtIcon(unsigned nType)
{
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box that opens in the middle of the window it was asked over, also while that window is being maximised.
// Esc and the close box answer it only when it has a button that means leaving (SetLeaveButton); otherwise they
// do nothing, and only one of its buttons answers it.
class CCentredMessageBox : public QMessageBox
{
public:
    explicit CCentredMessageBox(QWidget* owner) : QMessageBox(owner), m_pOwner(owner) {}

    void SetLeaveButton(QMessageBox::StandardButton button)
    {
        setEscapeButton(button);
        m_bCanLeave = true;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // settles the box's size
        if (!event->spontaneous())
            CentreOnOwner(*this, m_pOwner);
    }
    // Qt makes a box's No (or Abort) its escape button when it has no Cancel, so that Esc or the close box would
    // answer a Yes/No question with No: the changes a save question is about would go without the user's word.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_bCanLeave && event->matches(QKeySequence::Cancel))
        {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!m_bCanLeave)
        {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    QPointer<QWidget> m_pOwner;
    bool m_bCanLeave = false;
};

bool HaveWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

namespace
{
std::string& ProgramCaptionText()
{
    static std::string text;
    return text;
}
} // namespace

void SetProgramCaption(const std::string& caption)
{
    ProgramCaptionText() = caption;
}

std::string ProgramCaption()
{
    const std::string& text = ProgramCaptionText();
    return text.empty() ? QCoreApplication::applicationName().toStdString() : text;
}

CMessageBoxService::~CMessageBoxService() = default;

int CMessageBoxService::Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent)
{
    if (!HaveWidgets())
    {
        std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
        return MessageBoxDefaultButton(nType);
    }
    CCentredMessageBox box(GetOwnerWindow(parent));
    box.setText(QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QString::fromStdString(caption.empty() ? ProgramCaption() : caption));
    box.setIcon(QtIcon(nType));

    std::vector<int> ids = MessageBoxButtons(nType);
    for (int nID : ids)
        box.addButton(QtButton(nID));
    box.setDefaultButton(QtButton(MessageBoxDefaultButton(nType)));
    // Esc and the close box mean Cancel where there is one, OK where OK stands alone; a box without either (Yes/No,
    // Abort/Retry/Ignore) ignores them.
    if (std::find(ids.begin(), ids.end(), int(IDCANCEL)) != ids.end())
        box.SetLeaveButton(QMessageBox::Cancel);
    else if (ids == std::vector<int>{IDOK})
        box.SetLeaveButton(QMessageBox::Ok);
    // Once up, the box lies above every window of the program and takes the keys, so that a question is never
    // left waiting under the window it was asked over.
    PostToEventLoop(box,
                    [&box]
                    {
                        box.raise();
                        box.activateWindow();
                    });
    box.exec();

    const QAbstractButton* clicked = box.clickedButton();
    for (int nID : ids)
        if (clicked && clicked == box.button(QtButton(nID)))
            return nID;
    return ids.size() == 1 ? ids[0] : IDCANCEL;
}

void CMessageBoxService::Beep(unsigned)
{
    if (HaveWidgets())
        QApplication::beep();
}

CMessageBoxService& CMessageBoxService::Instance()
{
    return *g_service.load();
}

void CMessageBoxService::Install(CMessageBoxService* service)
{
    g_service.store(service ? service : &g_qtService);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent)
{
    if (CHeldMessages::HoldBox(text, caption, nType, parent))
        return IDOK;
    // Asked inside a long exchange's wait cursor too: the box waits for the user, who sees the normal cursor.
    const CNormalCursor normal;
    return CMessageBoxService::Instance().Show(text, caption, nType, parent);
}

void MessageBeep(unsigned nType)
{
    CMessageBoxService::Instance().Beep(nType);
}

std::vector<int> MessageBoxButtons(unsigned nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int MessageBoxDefaultButton(unsigned nType)
{
    std::vector<int> ids = MessageBoxButtons(nType);
    size_t index = (nType & MB_DEFMASK) >> 8;
    return index < ids.size() ? ids[index] : ids[0];
}
