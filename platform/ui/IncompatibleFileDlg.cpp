/*
 * Lays out a small modal question from a template and ties its three texts to string members by
 * control id. The template creates the labels empty, the exchange connects them to the members,
 * and the initialisation sets how the long message flows.
 */
#include "IncompatibleFileDlg.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <QLabel>

CIncompatibleFileDlg::CIncompatibleFileDlg(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CIncompatibleFileDlg::BuildTemplate(CDialogTemplate& t)
{
    // The right column ends at 136 + 50 = 186, which leaves a margin of 7 in the width of 193; the
    // labels beside it end at 7 + 124 = 131, clear of the buttons.
    t.Caption("Incompatible Read File and Online Relay Data").DialogSize(193, 114);
    t.Row();
    t.Text(kIdFileCatalog, {}).At(7, 9, 124, 10);
    t.Text(kIdFileFirmware, {}).At(7, 23, 124, 10);
    t.Text(kIdWarning, {}).At(7, 56, 174, 51);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(136, 7, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(136, 24, 50, 14);
}

bool CIncompatibleFileDlg::OnInitDialog()
{
    // The rule's message runs over several lines of its box.
    if (auto* warning = GetDlgItemAs<QLabel>(kIdWarning))
    {
        // Without wrapping, a long message would stay on one line and be cut off at the label's
        // width.
        warning->setWordWrap(true);
        warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return CDialog::OnInitDialog();
}

void CIncompatibleFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kIdWarning, m_strWarning);
    DDX_Text(pDX, kIdFileCatalog, m_strFileCatalog);
    DDX_Text(pDX, kIdFileFirmware, m_strFileFirmware);
}
