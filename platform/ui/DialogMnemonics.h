#pragma once

#include "platform/Export.h"

#include <QObject>

class QAbstractButton;
class QWidget;

// Alt with a letter inside a dialog or page that a main window holds (the settings sheet over the view): the
// dialog's own mnemonic wins over the menu bar's, as on the system's desktop. One button with that mnemonic is
// clicked (a check box toggles, a radio button is chosen); several take the focus in turn. A key no control of
// the dialog claims goes to the menu bar as before. Watches the application's key events for window.
class QUOREL_EXPORT CDialogMnemonics : public QObject
{
public:
    explicit CDialogMnemonics(QWidget& window);
    ~CDialogMnemonics() override;

    // The letter a text marks with '&' ("&Frequency" gives 'F'; "&&" is a plain '&'), upper case; 0 for none.
    static char MnemonicOf(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};
