#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

// Answers the next real print dialog as a user does who clicks its Print button at once, in the same way whether
// a test opens the dialog itself or a window's command opens it: notes the printer chosen at first and the file
// offered, clicks Print (so that the dialog checks that file as it does for a user), and notes and closes every
// box the dialog puts up instead of printing, then the dialog with Cancel. Watches for them while it lives.
class CPrintAtFirstClick
{
public:
    CPrintAtFirstClick()
    {
        // Two timers: Qt fires no timer again while its own handler still runs, and a box opens inside the click.
        QObject::connect(&m_dialogWatch, &QTimer::timeout, [this] { AnswerDialog(); });
        QObject::connect(&m_boxWatch, &QTimer::timeout, [this] { CloseBox(); });
        m_dialogWatch.start(5);
        m_boxWatch.start(5);
    }

    bool m_bAnswered = false;
    QString m_strPrinter;     // the printer chosen when the dialog opened
    QString m_strOfferedFile; // the file it offered to print into
    QStringList m_boxes;      // the texts of the boxes it put up

private:
    void AnswerDialog()
    {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (m_bAnswered || !dialog)
            return;
        m_bAnswered = true;
        if (auto* printers = dialog->findChild<QComboBox*>("printers"))
            m_strPrinter = printers->currentText();
        if (auto* file = dialog->findChild<QLineEdit*>("filename"))
            m_strOfferedFile = file->text();
        for (auto* buttons : dialog->findChildren<QDialogButtonBox*>())
            if (QPushButton* print = buttons->button(QDialogButtonBox::Ok))
            {
                print->click();
                break;
            }
        if (dialog->isVisible())
            dialog->reject();
    }
    void CloseBox()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        {
            m_boxes << box->text();
            box->reject();
        }
    }

    QTimer m_dialogWatch;
    QTimer m_boxWatch;
};
