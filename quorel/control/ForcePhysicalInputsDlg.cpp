/*
 * Forces a relay's physical inputs or outputs through one row of label and drop-down per contact.
 * The caller sets m_bOutputMode before the dialog runs, and each method builds a CPhysicalForcing
 * from it and the relay type to get the texts, rows and choices of that mode. OnInitDialog
 * prepares the rows and, on line, ReadRelay replaces their labels and selections with the relay's.
 * OnOK gathers the selected texts into m_PhysicalIO and sends it after the password.
 */
#include "ForcePhysicalInputsDlg.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/PhysicalForcing.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>

#include <optional>

CForcePhysicalInputsDlg::CForcePhysicalInputsDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_FORCE_PHYSICAL, pParentWnd), m_doc(doc)
{
    // Gives the record defined contents before the relay is read, since that read may fail or not
    // take place.
    CPhysicalForcing::Clear(m_PhysicalIO);
}

void CForcePhysicalInputsDlg::BuildTemplate(CDialogTemplate& t)
{
    // The caption, group title and row labels are provisional; OnInitDialog sets those of the
    // chosen mode. All kRows rows are created here and the surplus ones are hidden later.
    t.Caption("Force Physical Inputs").DialogSize(200, 150);
    t.BeginGroup(IDC_FORCE_GROUP, "Physical Inputs");
    for (int nRow = 0; nRow < CPhysicalForcing::kRows; ++nRow)
        t.Row().Text(IDC_FORCE_LABEL_FIRST + nRow, "IN" + std::to_string(nRow + 1) + ":  XXXXXXXX").Size(71, 10);
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "Control");
    for (int nRow = 0; nRow < CPhysicalForcing::kRows; ++nRow)
        t.Row().Combo(IDC_FORCE_COMBO_FIRST + nRow, CBS_DROPDOWNLIST | WS_TABSTOP).Size(65, 0);
    t.EndGroup();
    // Enter runs the download, as the template's default button; it asks for the relay password first.
    t.Row()
        .Stretch()
        .Button(IDOK, "Download To Relay", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
}

bool CForcePhysicalInputsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CPhysicalForcing forcing(m_bOutputMode, m_doc.m_model.m_nRelayType);
    const bool bOnLine = m_doc.m_model.m_bOnLine != 0;
    EnableDlgItem(IDOK, bOnLine);
    SetWindowText(forcing.Caption());
    SetDlgItemText(IDC_FORCE_GROUP, forcing.GroupText());
    // Tells the record whether it concerns inputs or outputs, also when no read follows.
    m_PhysicalIO.m_nRelayType = forcing.Kind();
    for (int nRow = 0; nRow < CPhysicalForcing::kRows; ++nRow)
    {
        const bool bShown = forcing.IsRowShown(nRow);
        ShowDlgItem(IDC_FORCE_LABEL_FIRST + nRow, bShown);
        ShowDlgItem(IDC_FORCE_COMBO_FIRST + nRow, bShown);
        auto* combo = GetDlgItemAs<QComboBox>(IDC_FORCE_COMBO_FIRST + nRow);
        // Cleared before the visibility test, so the drop-down of a hidden row has no items.
        combo->clear();
        if (!bShown)
            continue;
        SetDlgItemText(IDC_FORCE_LABEL_FIRST + nRow, forcing.Label(nRow));
        // The order of the items matters, because kChoiceNormal and the results of ChoiceOfRow are
        // used as indexes into them.
        for (int nId : forcing.ChoiceIds())
            combo->addItem(QString::fromStdString(LoadString(unsigned(nId))));
        combo->setCurrentIndex(CPhysicalForcing::kChoiceNormal);
    }
    // Comes last because it overwrites the labels and selections just set, which remain in place
    // off line.
    if (bOnLine)
        ReadRelay();
    return true;
}

// The two reads are independent: without the names the general labels stay and the states are
// still read, and without the states the rows stay at the normal choice.
void CForcePhysicalInputsDlg::ReadRelay()
{
    const CPhysicalForcing forcing(m_bOutputMode, m_doc.m_model.m_nRelayType);
    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        return;
    }
    std::optional<CWaitCursor> wait(std::in_place); // up to the first message
    // Only the record of the current mode is read, and the labels below are made from that same
    // one.
    const bool bNames =
        forcing.IsOutputs() ? ProtoGetUserNames(&m_OutNames) != 0 : ProtoGetInUserNames(&m_InNames) != 0;
    if (bNames)
    {
        for (int nRow = 0; nRow < forcing.Rows(); ++nRow)
            SetDlgItemText(IDC_FORCE_LABEL_FIRST + nRow,
                           forcing.IsOutputs() ? forcing.Label(nRow, m_OutNames) : forcing.Label(nRow, m_InNames));
    }
    else
    {
        // Ends the wait cursor while the message is up; it is set again afterwards for the second
        // read.
        wait.reset();
        MessageBox(forcing.NamesFailedText());
        wait.emplace();
    }
    m_PhysicalIO.m_nRelayType = forcing.Kind();
    const bool bRead = ProtoGetForcePhys(&m_PhysicalIO) != 0;
    // Done before the result is examined, so that the failure message also appears with the normal
    // cursor.
    wait.reset();
    if (bRead)
    {
        for (int nRow = 0; nRow < forcing.Rows(); ++nRow)
            GetDlgItemAs<QComboBox>(IDC_FORCE_COMBO_FIRST + nRow)
                ->setCurrentIndex(forcing.ChoiceOfRow(m_PhysicalIO, nRow));
    }
    else
    {
        MessageBox(forcing.ReadFailedText());
    }
}

std::vector<std::string> CForcePhysicalInputsDlg::Choices() const
{
    std::vector<std::string> choices;
    // Covers the hidden rows too, so that the position in the result is the row number.
    for (int nRow = 0; nRow < CPhysicalForcing::kRows; ++nRow)
        choices.push_back(GetDlgItemAs<QComboBox>(IDC_FORCE_COMBO_FIRST + nRow)->currentText().toStdString());
    return choices;
}

// The base class's OnOK is not called here, so this handler does not itself close the dialog after
// a download.
void CForcePhysicalInputsDlg::OnOK()
{
    const CPhysicalForcing forcing(m_bOutputMode, m_doc.m_model.m_nRelayType);
    // Created before the password question but opened after it, so a declined password returns
    // without opening the link.
    CRelayOperation operation(m_doc);
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
        return;
    // Needs the password in the document, so it must follow the question. The choices are passed
    // as the texts shown in the drop-downs, not as indexes.
    forcing.Prepare(m_PhysicalIO, m_doc.m_strPassword, Choices());
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        return;
    }
    CWaitCursor wait;
    if (ProtoSendForcePhys(&m_PhysicalIO) != 0)
        MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
    else
        MessageBox(forcing.SendFailedText());
}
