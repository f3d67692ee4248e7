/*
 * Lets the user tick output contacts and sends the ticks to the relay as one bit mask. The record
 * m_outputs is the dialog's only state: a click or an "all" button changes the record first, then
 * UpdateData(false) copies it to the controls through DoDataExchange. The controls are never read
 * back, so OnDownload takes the mask straight from the record. OnInitDialog must fill the record
 * before the controls are first shown.
 */
#include "PulseOutputsDlg.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/records/OutNames.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

CPulseOutputsDlg::CPulseOutputsDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_PULSE_OUTPUTS, pParentWnd), m_doc(doc)
{
}

void CPulseOutputsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Pulse Physical Outputs").DialogSize(160, 180);
    t.BeginFrame();
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Physical Outputs").Space(0).Text(IDC_STATIC, "Pulse");
    t.Row().Text(IDC_STATIC, "TRIP").Space(0).Check(IDC_PULSE_TRIP, "", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Text(IDC_PULSE_CLOSE_LABEL, "CLOSE").Space(0).Check(IDC_PULSE_CLOSE, "", BS_AUTOCHECKBOX | WS_TABSTOP);
    for (int n = 0; n < CPulseOutputs::kOutputs; ++n)
    {
        // Only the labels of OUT7 and OUT8 get ids of their own, because OnInitDialog must find
        // them to hide them; the other labels share IDC_STATIC. For n = 6 the row is "OUT7:" with
        // its name and check box at offset 6 from their first ids, so both id ranges must run on
        // without gaps for kOutputs ids.
        const int nLabel = n == 6 ? IDC_PULSE_OUT7_LABEL : n == 7 ? IDC_PULSE_OUT8_LABEL : IDC_STATIC;
        t.Row()
            .Text(nLabel, "OUT" + std::to_string(n + 1) + ":")
            .Text(IDC_PULSE_OUT_NAME_FIRST + n, "")
            .Size(44, 8)
            .Check(IDC_PULSE_OUT_FIRST + n, "", BS_AUTOCHECKBOX | WS_TABSTOP);
    }
    t.EndGrid();
    t.Row().Stretch();
    t.Row()
        .Stretch()
        .Button(IDC_PULSE_SELECT_ALL, "Select All", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDC_PULSE_REMOVE_ALL, "Remove All", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
    t.EndFrame();
    t.Row()
        .Stretch()
        .Button(IDC_PULSE_DOWNLOAD, "Download to Relay", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
}

const CCommandMapBase* CPulseOutputsDlg::GetCommandMap() const
{
    using Map = CCommandMap<CPulseOutputsDlg>;
    // Built on the first call and shared by every instance, which works because it holds member
    // pointers and no dialog object.
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_PULSE_SELECT_ALL, &CPulseOutputsDlg::OnSelectAll),
                          Map::Control(BN_CLICKED, IDC_PULSE_REMOVE_ALL, &CPulseOutputsDlg::OnRemoveAll),
                          Map::Control(BN_CLICKED, IDC_PULSE_DOWNLOAD, &CPulseOutputsDlg::OnDownload)});
    return &map;
}

// Both loops rely on the same offset n for the control ids and the record's arrays.
void CPulseOutputsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_PULSE_TRIP, m_outputs.m_bTrip);
    DDX_Check(pDX, IDC_PULSE_CLOSE, m_outputs.m_bClose);
    for (int n = 0; n < CPulseOutputs::kOutputs; ++n)
    {
        DDX_Check(pDX, IDC_PULSE_OUT_FIRST + n, m_outputs.m_bOut[n]);
        DDX_Text(pDX, IDC_PULSE_OUT_NAME_FIRST + n, m_outputs.m_strOutName[n]);
    }
}

bool CPulseOutputsDlg::OnInitDialog()
{
    m_outputs = CPulseOutputs(m_doc.m_model.m_nRelayType);
    const bool bOnLine = m_doc.m_model.m_bOnLine != 0;
    bool bNamesRead = false;
    if (bOnLine)
    {
        CWaitCursor wait;
        CRelayOperation operation(m_doc);
        if (operation.Open())
        {
            // The names alone, into a record of their own: the document's programmable outputs may hold edits
            // not yet saved.
            COutNames names;
            // The result is kept apart from bOnLine, so that being off line, a port that does not
            // open and a failed read all end in the same fallback below.
            bNamesRead = ProtoGetUserNames(&names) != 0;
            if (bNamesRead)
                m_outputs.TakeNames(names);
        }
        else
        {
            MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        }
    }
    if (!bNamesRead)
        m_outputs.TakeNames(m_doc.m_pgmOutputs);
    // The base call comes after the names are in m_outputs, since nothing later in this method
    // copies the record to the controls.
    CDialog::OnInitDialog();
    EnableDlgItem(IDC_PULSE_DOWNLOAD, bOnLine);
    const bool bAll = m_outputs.HasCloseAndOut7To8();
    // The CLOSE row and the OUT7 and OUT8 rows are shown or hidden together; each OUT row needs
    // its label, name and box listed here.
    for (int nID :
         {int(IDC_PULSE_CLOSE_LABEL), int(IDC_PULSE_CLOSE), int(IDC_PULSE_OUT7_LABEL), IDC_PULSE_OUT_NAME_FIRST + 6,
          IDC_PULSE_OUT_FIRST + 6, int(IDC_PULSE_OUT8_LABEL), IDC_PULSE_OUT_NAME_FIRST + 7, IDC_PULSE_OUT_FIRST + 7})
        ShowDlgItem(nID, bAll);
    return true;
}

bool CPulseOutputsDlg::OnCommand(int nID, int nCode)
{
    // Finds the record's flag behind a check box: IDC_PULSE_OUT_FIRST + 3, for example, is
    // m_bOut[3], the box of OUT4. Other ids, and notifications other than a click, leave by the
    // base class.
    int* pFlag = nullptr;
    if (nID == IDC_PULSE_TRIP)
        pFlag = &m_outputs.m_bTrip;
    else if (nID == IDC_PULSE_CLOSE)
        pFlag = &m_outputs.m_bClose;
    else if (nID >= IDC_PULSE_OUT_FIRST && nID < IDC_PULSE_OUT_FIRST + CPulseOutputs::kOutputs)
        pFlag = &m_outputs.m_bOut[nID - IDC_PULSE_OUT_FIRST];
    if (!pFlag || nCode != BN_CLICKED)
        return CDialog::OnCommand(nID, nCode);
    // The record is toggled and then written to the box, so the record decides what the box shows.
    CPulseOutputs::Toggle(*pFlag);
    UpdateData(false);
    return true;
}

void CPulseOutputsDlg::OnSelectAll()
{
    m_outputs.SelectAll();
    UpdateData(false);
}

void CPulseOutputsDlg::OnRemoveAll()
{
    m_outputs.RemoveAll();
    UpdateData(false);
}

void CPulseOutputsDlg::OnDownload()
{
    CEnergizeOutputContacts& record = m_doc.m_energizeOutputContacts;
    record.m_dwEnergizeBits = m_outputs.Mask();
    CRelayOperation operation(m_doc);
    // A refused password returns before Open is called, so nothing is sent.
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
        return;
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        return;
    }
    CWaitCursor wait;
    // The password is copied from the document only after the question has succeeded, and must be
    // in the record before the send.
    record.m_strPassword = m_doc.m_strPassword;
    if (ProtoSendEnergizeBits(&record) != 0)
        MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
    else
        MessageBox(LoadString(IDS_PULSE_OUTPUTS_FAILED));
}
