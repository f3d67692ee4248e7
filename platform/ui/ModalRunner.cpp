#include "ModalRunner.h"

#include "MainWindow.h"
#include "UiCodes.h"
#include "WaitCursor.h"

#include <QDialog>
#include <QWindow>

#include <atomic>

namespace
{
CModalRunner g_qtRunner;
std::atomic<CModalRunner*> g_runner{&g_qtRunner};
} // namespace

CModalRunner::~CModalRunner() = default;

int CModalRunner::DoModal(QDialog& dialog)
{
    return ResultOf(dialog.exec());
}

int CModalRunner::ResultOf(int nQtResult)
{
    // Qt's Rejected is 0 and Accepted 1 (IDOK); every other code is the dialog's own.
    return nQtResult == QDialog::Rejected ? int(IDCANCEL) : nQtResult;
}

CModalRunner& CModalRunner::Instance()
{
    return *g_runner.load();
}

void CModalRunner::Install(CModalRunner* runner)
{
    g_runner.store(runner ? runner : &g_qtRunner);
}

int DoModal(QDialog& dialog)
{
    // A dialog made without a parent belongs to the window the user works in: it opens centred on that window and
    // stays above it.
    if (!dialog.parentWidget())
        if (QWidget* owner = GetOwnerWindow(); owner && owner != &dialog && owner->windowHandle())
        {
            dialog.winId();
            dialog.windowHandle()->setTransientParent(owner->windowHandle());
        }
    const CNormalCursor normal;
    return CModalRunner::Instance().DoModal(dialog);
}
