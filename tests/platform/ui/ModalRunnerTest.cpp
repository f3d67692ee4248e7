/*
 * Checks that DoModal turns the way a dialog ends into the right result code, first with the real
 * runner and then with CScriptedModalRunner. A scripted answer pairs a fallback code with an
 * optional action that works the live dialog; answers are taken in the order the dialogs open, and
 * the runner keeps a record of title and result. The runner must exist before the DoModal call it
 * is to answer.
 */
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// A small dialog: one edit and an OK button that accepts only a non-empty text.
class CNameDlg : public QDialog
{
public:
    CNameDlg()
    {
        setWindowTitle("Name");
        m_edit = new QLineEdit(this);
        m_ok = new QPushButton("OK", this);
        connect(m_ok, &QPushButton::clicked, this,
                [this]
                {
                    if (!m_edit->text().isEmpty())
                        accept();
                });
    }
    QLineEdit* m_edit;
    QPushButton* m_ok;
    int m_nShown = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        ++m_nShown;
        QDialog::showEvent(event);
    }
};

TEST(ModalRunner, QtRunnerGivesTheSystemsEndCodes)
{
    struct CRow
    {
        int m_nDone;
        int m_nExpected;
    };
    const CRow rows[] = {{QDialog::Accepted, IDOK}, {QDialog::Rejected, IDCANCEL}, {IDRETRY, IDRETRY}, {42, 42}};
    for (const auto& row : rows)
    {
        QDialog dialog;
        // The zero timer fires once DoModal's event loop is running, so done() ends a dialog that
        // is really open.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(row.m_nDone); });
        EXPECT_EQ(DoModal(dialog), row.m_nExpected);
    }
}

TEST(ModalRunner, ScriptedDialogsRunForRealAndAreAnsweredInAdvance)
{
    CScriptedModalRunner runner;
    // The click accepts the dialog, so IDOK comes back and the scripted IDCANCEL goes unused.
    runner.Answer(IDCANCEL,
                  [](QDialog& dialog)
                  {
                      auto& dlg = static_cast<CNameDlg&>(dialog);
                      dlg.m_edit->setText("KZR-1");
                      dlg.m_ok->click();
                  });
    runner.Answer(IDCANCEL,
                  [](QDialog& dialog)
                  {
                      // OK refuses an empty name: the dialog stays open and ends with the scripted code.
                      static_cast<CNameDlg&>(dialog).m_ok->click();
                  });

    CNameDlg first;
    EXPECT_EQ(DoModal(first), IDOK);
    EXPECT_EQ(first.m_edit->text(), "KZR-1");
    EXPECT_EQ(first.m_nShown, 1);

    CNameDlg second;
    EXPECT_EQ(DoModal(second), IDCANCEL);

    // Unscripted: shown, then cancelled.
    CNameDlg third;
    EXPECT_EQ(DoModal(third), IDCANCEL);
    EXPECT_EQ(third.m_nShown, 1);

    // The unscripted third dialog is recorded too, hence three entries from two answers.
    ASSERT_EQ(runner.Run().size(), 3u);
    EXPECT_EQ(runner.Run()[0].m_strTitle, "Name");
    EXPECT_EQ(runner.Run()[0].m_nResult, IDOK);
    EXPECT_EQ(runner.Run()[1].m_nResult, IDCANCEL);
    EXPECT_EQ(runner.Unused(), 0u);
}

TEST(ModalRunner, ADialogOpenedFromADialogIsScriptedToo)
{
    CScriptedModalRunner runner;
    int nInner = 0;
    // The outer dialog has taken this answer before its action opens the inner one, so the inner
    // dialog gets the next answer, IDRETRY, while the outer still ends with IDOK.
    runner.Answer(IDOK,
                  [&](QDialog&)
                  {
                      CNameDlg inner;
                      nInner = DoModal(inner);
                  });
    runner.Answer(IDRETRY);

    CNameDlg outer;
    EXPECT_EQ(DoModal(outer), IDOK);
    EXPECT_EQ(nInner, IDRETRY);
    EXPECT_EQ(runner.Run().size(), 2u);
}
} // namespace
