#pragma once

#include "platform/Export.h"

class QDialog;

// Every modal dialog runs through this one service, so that tests can answer a dialog in advance (fill its
// controls, press a button) and nothing modal blocks a test.
class QUOREL_EXPORT CModalRunner
{
public:
    virtual ~CModalRunner();

    // Runs the dialog modally until it ends. Returns the code it ended with: IDOK when accepted, IDCANCEL when
    // rejected or closed, or the code it passed to done(). The dialog is not deleted.
    virtual int DoModal(QDialog& dialog);

    // The service in force: the Qt one unless a test installed another.
    static CModalRunner& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CModalRunner* runner);

protected:
    // The dialog's end code as the system knows it (rejected becomes IDCANCEL).
    static int ResultOf(int nQtResult);
};

// Runs a dialog through the runner in force; returns its end code.
QUOREL_EXPORT int DoModal(QDialog& dialog);
