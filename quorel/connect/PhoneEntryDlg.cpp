/*
 * Edits the fields of one phone-book entry in members that the caller fills before and reads after
 * the dialog. The data exchange moves them all in both directions, and OK adds a single test, for
 * a missing phone number. The phone book itself is not touched here, so nothing is stored until
 * the caller does so.
 */
#include "PhoneEntryDlg.h"

#include "quorel/connect/model/ConnectIds.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

namespace
{
const std::vector<std::string> kBauds = {"300", "1200", "2400", "4800", "9600", "19200"};
const std::vector<std::string> kEntryFrames = {"None, 8, 1", "None, 8, 2", "Even, 8, 1",
                                               "Odd, 8, 1",  "Even, 7, 1", "None, 7, 2"};
// A shorter choice than the 256 ports of Comm Port Setup; it matches the list in the Modem
// Location dialog, which looks up the entry's port there.
const std::vector<std::string> kEntryPorts = {"COM1", "COM2", "COM3", "COM4"};
// CBS_DROPDOWN lets the user type as well as pick, so a combo can hold a text outside its list,
// for example a frame written "None - 8 - 1".
constexpr unsigned kEditableCombo = CBS_DROPDOWN | WS_TABSTOP;
constexpr unsigned kEntryEditStyle = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
} // namespace

CPhoneEntryDlg::CPhoneEntryDlg(QWidget* pParentWnd) : CDialog(IDD_PHONE_ENTRY, pParentWnd) {}

void CPhoneEntryDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Dialog").DialogSize(314, 170);
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Tel. Number:").Edit(IDC_ENTRY_PHONE_NUMBER, kEntryEditStyle).Size(150, 12);
    t.Row().Text(IDC_STATIC, "Description:").Edit(IDC_ENTRY_DESCRIPTION, kEntryEditStyle).Size(220, 12);
    t.Row().Text(IDC_STATIC, "Unit Address:").Edit(IDC_ENTRY_UNIT_ADDRESS, kEntryEditStyle).Size(40, 12);
    t.Row().Text(IDC_STATIC, "Baud:").Combo(IDC_ENTRY_BAUD, kEditableCombo, kBauds).Size(70, 0);
    t.Row().Text(IDC_STATIC, "Frame:").Combo(IDC_ENTRY_FRAME, kEditableCombo, kEntryFrames).Size(90, 0);
    t.Row().Text(IDC_STATIC, "Comm Port").Combo(IDC_ENTRY_PORT, kEditableCombo, kEntryPorts).Size(70, 0);
    t.EndGrid();
    t.Row().Check(IDC_ENTRY_COS, "Code Operated Switch (COS)", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CPhoneEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    // The combos are exchanged as text, not as list positions, which is what lets typed values
    // through.
    DDX_CBString(pDX, IDC_ENTRY_BAUD, m_strBaud);
    DDX_CBString(pDX, IDC_ENTRY_FRAME, m_strFrame);
    DDX_Text(pDX, IDC_ENTRY_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_ENTRY_PHONE_NUMBER, m_strPhoneNumber);
    DDX_Text(pDX, IDC_ENTRY_UNIT_ADDRESS, m_strUnitAddress);
    DDX_Check(pDX, IDC_ENTRY_COS, m_bCos);
    DDX_CBString(pDX, IDC_ENTRY_PORT, m_strPort);
}

void CPhoneEntryDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // The test looks for an empty text only: a number made of spaces or letters passes. The dialog
    // stays open after the message with the other fields kept.
    if (m_strPhoneNumber.empty())
    {
        MessageBox(kNoPhoneNumberText);
        return;
    }
    EndDialog(IDOK);
}
