#pragma once

#include "platform/ui/Dialog.h"

class CColorLabel;

// The confirmation of a breaker trip or close (template 266) when the breaker contacts do not show the state the
// command expects, or could not be read. It only asks: IDOK sends the command, IDCANCEL (Cancel, Esc, the close
// box) sends nothing. The caller sets the mode and whether the status was read before DoModal.
class CBreakerConfirmDlg : public CDialog
{
public:
    explicit CBreakerConfirmDlg(QWidget* pParentWnd = nullptr);

    int m_bTripMode = 1;       // 1 trip mode, any other value close mode
    bool m_bStatusRead = true; // false: 52A and 52B could not be read from the relay

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
};
