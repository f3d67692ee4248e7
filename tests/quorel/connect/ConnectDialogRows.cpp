// The dialog registry's rows of this area: each window built for real with what it needs.
#include "tests/support/ui/DialogRows.h"

#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/ModemInitDlg.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/PhoneEntryDlg.h"
#include "quorel/connect/RemoteAccess.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/UnitInformationDlg.h"
#include "quorel/connect/model/ConnectIds.h"

#include <filesystem>

// Builds the table anew on each call. A row pairs a dialog's resource ID and title with a factory
// that takes the document; dialogs that need none leave the parameter unnamed, so the signature
// stays the same. The lambdas capture nothing and can outlive this call.
std::vector<CDialogRow> ConnectDialogRows()
{
    // The rows are copied out of the braced list into the vector, so a row has to stay copyable.
    return {
        {IDD_COMM_PORT_SETUP, "Comm Port Setup", true, true,
         Factory<CCommPortSetupDlg>([](CQuorelDoc& doc) { return std::make_unique<CCommPortSetupDlg>(doc); })},
        {IDD_UNIT_ADDRESS, "Unit Address", true, true,
         Factory<CUnitAddressDlg>([](CQuorelDoc& doc) { return std::make_unique<CUnitAddressDlg>(doc); })},
        {IDD_UNIT_INFORMATION, "Unit Information", true, true,
         Factory<CUnitInformationDlg>([](CQuorelDoc&) { return std::make_unique<CUnitInformationDlg>(); })},
        {IDD_PASSWORD, "Password", true, true,
         Factory<CPasswordDlg>(
             [](CQuorelDoc& doc)
             {
                 auto dlg = std::make_unique<CPasswordDlg>(doc);
                 // A password dialog built from the document alone hides its change button, so
                 // this is set before the dialog is handed out.
                 dlg->m_bAllowChange = 1;
                 return dlg;
             })},
        {IDD_ENTER_STRING, "Enter String", true, true,
         Factory<CEnterStringDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CEnterStringDlg>();
                 dlg->m_strCaption = "Change Password";
                 // One dialog class serves several prompts, and the caller picks the edits and
                 // labels. Both edits are asked for here, as a password change needs the new text
                 // twice.
                 dlg->m_bShowFirst = 1;
                 dlg->m_bShowSecond = 1;
                 dlg->m_strLabel1 = "Enter New Password        (0-9, A-Z)";
                 dlg->m_strLabel2 = "Reenter New Password    (0-9, A-Z)";
                 dlg->m_strLabel3 = "Relay Password:  ";
                 return dlg;
             })},
        {IDD_TERMINAL, "Terminal", true, true,
         Factory<CTerminal>([](CQuorelDoc& doc) { return std::make_unique<CTerminal>(doc); })},
        // Its phone book is one of its own in the temporary folder, never the user's.
        {IDD_REMOTE_ACCESS, "Modem Location", true, true,
         Factory<CRemoteAccess>(
             [](CQuorelDoc& doc)
             {
                 const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorel-dialog-registry";
                 // Succeeds as well when an earlier run left the folder behind, and throws if it
                 // can't be created. The phone book itself is not created here; only its path is
                 // passed on.
                 std::filesystem::create_directories(folder);
                 auto dlg = std::make_unique<CRemoteAccess>(doc, nullptr, (folder / "telephone.tel").string());
                 dlg->m_nDialMode = CRemoteAccess::kToneDial;
                 return dlg;
             })},
        {IDD_PHONE_ENTRY, "Phone Book Entry", true, true,
         Factory<CPhoneEntryDlg>(
             [](CQuorelDoc&)
             {
                 auto dlg = std::make_unique<CPhoneEntryDlg>();
                 dlg->m_strBaud = "9600";
                 // Written with dashes here, while Comm Port Setup shows the same frame as "None,
                 // 8, 1"; the two spellings are not interchangeable as text.
                 dlg->m_strFrame = "None - 8 - 1";
                 dlg->m_strUnitAddress = "1";
                 dlg->m_strPort = "COM1";
                 return dlg;
             })},
        {IDD_MODEM_INIT, "Modem Initialization String", true, true,
         Factory<CModemInitDlg>([](CQuorelDoc&) { return std::make_unique<CModemInitDlg>(); })},
    };
}
