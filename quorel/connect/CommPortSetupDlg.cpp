/*
 * Collects the serial settings for a directly attached relay and brings it on line from the
 * Connect button. Opening the dialog presets the controls, and edits to the unit address are
 * checked as they are typed. Connect checks the address again, reads the choices, opens the port
 * through a connect sequence and then either identifies the relay at once or hands the same
 * sequence to the switch dialogue. The dialog stays open after a failed open or identification, so
 * the user can correct the settings and try again.
 */
#include "CommPortSetupDlg.h"

#include "quorel/connect/SwitchConnection.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/connect/model/UnitAddressInput.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{
const std::vector<std::string> kBaudRates = {"300", "1200", "2400", "4800", "9600", "19200"};
// The selected text itself is passed to OpenCommPort, so rewording an entry changes what the
// connect sequence receives, not just what is shown.
const std::vector<std::string> kFrames = {"None, 8, 1", "None, 8, 2", "Even, 8, 1", "Odd, 8, 1",
                                          "Even, 7, 1", "None, 7, 2", "Odd, 7, 1"};
// These are positions in the two lists above and must be adjusted when entries are inserted before
// them.
constexpr int kDefaultBaud = 4;  // "9600"
constexpr int kDefaultFrame = 0; // "None, 8, 1"
} // namespace

CCommPortSetupDlg::CCommPortSetupDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_COMM_PORT_SETUP, pParentWnd), m_doc(doc)
{
}

void CCommPortSetupDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Comm Port Setup").DialogSize(180, 110);
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Comm Port").Combo(IDC_COMM_PORT, CBS_DROPDOWNLIST | WS_TABSTOP).Size(70, 0);
    t.Row().Text(IDC_STATIC, "Baud Rate").Combo(IDC_COMM_BAUD, CBS_DROPDOWNLIST | WS_TABSTOP, kBaudRates).Size(70, 0);
    t.Row().Text(IDC_STATIC, "Frame").Combo(IDC_COMM_FRAME, CBS_DROPDOWNLIST | WS_TABSTOP, kFrames).Size(70, 0);
    t.Row()
        .Text(IDC_STATIC, "Unit Address")
        .Edit(IDC_COMM_UNIT_ADDRESS, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(30, 12);
    t.EndGrid();
    t.Row().Check(IDC_COMM_COS, "Code Operated Switch (COS)", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row()
        .Stretch()
        .Button(IDC_COMM_CONNECT, "Connect", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CCommPortSetupDlg::GetCommandMap() const
{
    using Map = CCommandMap<CCommPortSetupDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(EN_CHANGE, IDC_COMM_UNIT_ADDRESS, &CCommPortSetupDlg::OnChangeUnitAddress),
                          Map::Control(BN_CLICKED, IDC_COMM_CONNECT, &CCommPortSetupDlg::OnConnect)});
    return &map;
}

void CCommPortSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_COMM_UNIT_ADDRESS, m_strUnitAddress);
    DDX_Check(pDX, IDC_COMM_COS, m_bCos);
}

bool CCommPortSetupDlg::OnInitDialog()
{
    // The address text has to be ready before the base class initialises the dialog, because
    // nothing later in this method moves the members into the controls.
    m_strUnitAddress = CUnitAddressInput::Format(m_nUnitAddress);
    CDialog::OnInitDialog();
    auto* ports = GetDlgItemAs<QComboBox>(IDC_COMM_PORT);
    ports->clear();
    // The list is made of plain names, COM1 to COM256, without asking the system which ports
    // exist; a missing port shows up when it is opened.
    for (int n = 1; n <= kPortCount; ++n)
        ports->addItem(QStringLiteral("COM%1").arg(n));
    ports->setCurrentIndex(0);
    GetDlgItemAs<QComboBox>(IDC_COMM_BAUD)->setCurrentIndex(kDefaultBaud);
    GetDlgItemAs<QComboBox>(IDC_COMM_FRAME)->setCurrentIndex(kDefaultFrame);
    LimitEditText(GetDlgItem(IDC_COMM_UNIT_ADDRESS), CUnitAddressInput::kMaxChars);
    return true;
}

void CCommPortSetupDlg::OnChangeUnitAddress()
{
    ValidateUnitAddressEdit(*this, IDC_COMM_UNIT_ADDRESS, m_nUnitAddress);
}

void CCommPortSetupDlg::OnConnect()
{
    // Checked again here because Connect can be pressed without the address having been edited;
    // the call also leaves the number in m_nUnitAddress for OpenCommPort.
    if (!ValidateUnitAddressEdit(*this, IDC_COMM_UNIT_ADDRESS, m_nUnitAddress))
        return;
    UpdateData(true);
    // Held until the method returns, so it covers the opening, the switch dialogue and the
    // identification alike.
    CLinkInUse link;
    m_strPortName = GetDlgItemAs<QComboBox>(IDC_COMM_PORT)->currentText().toStdString();
    m_strBaud = GetDlgItemAs<QComboBox>(IDC_COMM_BAUD)->currentText().toStdString();
    m_strFrame = GetDlgItemAs<QComboBox>(IDC_COMM_FRAME)->currentText().toStdString();

    CConnectSequence sequence(m_doc);
    bool bOpened = false;
    {
        // The inner block ends the wait cursor before a failure is reported or the switch's
        // windows appear.
        CWaitCursor wait;
        bOpened = sequence.OpenCommPort(m_strPortName, m_strBaud, m_strFrame, m_nUnitAddress);
    }
    if (!bOpened)
    {
        ReportOpenFailed();
        return;
    }
    if (m_bCos)
    {
        // The user works with the switch's windows: no wait cursor over them.
        EndDialog(ConnectThroughSwitch(*this, m_doc, sequence) ? IDOK : IDCANCEL);
        return;
    }
    // The wait cursor ends with the method. If the result is reported as a failure, EndDialog is
    // skipped and the dialog stays open.
    CWaitCursor wait;
    if (ReportConnectResult(sequence.Identify(true)))
        EndDialog(IDOK);
}
