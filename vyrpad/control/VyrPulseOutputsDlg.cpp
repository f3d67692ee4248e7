/*
 * Sends a single pulse command for the ticked contacts. m_outputs holds the ticks and names, and
 * the controls only mirror it: a click or a button changes m_outputs first, then UpdateData(false)
 * writes it to the controls through DoDataExchange. Opening refreshes the programmable outputs in
 * the shared relay state when on line and takes the names from there. A download passes m_outputs
 * and the caller's record to the relay.
 */
#include "VyrPulseOutputsDlg.h"

#include "VyrControlPassword.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
// The record is kept by reference, so it must outlive the dialog. m_outputs is built for relay
// type 0 until OnInitDialog knows the real type.
CVyrPulseOutputsDlg::CVyrPulseOutputsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay,
                                         CVyrEnergizeOutputContacts& record, QWidget* pParentWnd)
    : CDialog(IDD_VYR_PULSE_OUTPUTS, pParentWnd), m_state(state), m_relay(relay), m_record(record)
{
}

void CVyrPulseOutputsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Pulse Physical Outputs").DialogSize(160, 170);
    t.BeginFrame();
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Physical Outputs").Space(0).Text(IDC_STATIC, "Pulse");
    t.Row().Text(IDC_STATIC, "TRIP").Space(0).Check(IDC_VYR_PULSE_TRIP, "", BS_AUTOCHECKBOX | WS_TABSTOP);
    // Name and check box ids are counted up from their first id, so OUT3 (n = 2) has first + 2;
    // both id ranges must stay contiguous. The OUT7 label has its own id because OnInitDialog
    // enables or disables it.
    for (int n = 0; n < CVyrPulseOutputs::kOutputs; ++n)
        t.Row()
            .Text(n == 6 ? IDC_VYR_PULSE_OUT7_LABEL : IDC_STATIC, "OUT" + std::to_string(n + 1) + ":")
            .Text(IDC_VYR_PULSE_NAME_FIRST + n, "")
            .Size(44, 8)
            .Check(IDC_VYR_PULSE_OUT_FIRST + n, "", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.EndGrid();
    t.Row().Stretch();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_PULSE_SELECT_ALL, "Select All", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDC_VYR_PULSE_REMOVE_ALL, "Remove All", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
    t.EndFrame();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_PULSE_DOWNLOAD, "Download to Relay", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
}

const CCommandMapBase* CVyrPulseOutputsDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrPulseOutputsDlg>;
    // The check boxes are not listed here; OnCommand handles their clicks.
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_PULSE_SELECT_ALL, &CVyrPulseOutputsDlg::OnSelectAll),
                          Map::Control(BN_CLICKED, IDC_VYR_PULSE_REMOVE_ALL, &CVyrPulseOutputsDlg::OnRemoveAll),
                          Map::Control(BN_CLICKED, IDC_VYR_PULSE_DOWNLOAD, &CVyrPulseOutputsDlg::OnDownload)});
    return &map;
}

void CVyrPulseOutputsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_VYR_PULSE_TRIP, m_outputs.m_bTrip);
    for (int n = 0; n < CVyrPulseOutputs::kOutputs; ++n)
    {
        DDX_Check(pDX, IDC_VYR_PULSE_OUT_FIRST + n, m_outputs.m_bOut[n]);
        DDX_Text(pDX, IDC_VYR_PULSE_NAME_FIRST + n, m_outputs.m_strName[n]);
    }
}

bool CVyrPulseOutputsDlg::OnInitDialog()
{
    // Must come before TakeNames, since the new object replaces whatever m_outputs held.
    m_outputs = CVyrPulseOutputs(m_relay.GetRelayType());
    const bool bOnLine = m_relay.IsConnected();
    // A reference into the relay state: assigning to it below changes what the other users of that
    // state see.
    CVyrPgmOutputs& pgmOutputs = m_state.GetPgmOutputs();
    if (bOnLine)
    {
        CMonitorLinkHold hold(m_relay);
        CWaitCursor wait;
        // Read into a copy: the settings sheet's programmable outputs keep what they hold when the read fails.
        CVyrPgmOutputs read = pgmOutputs;
        // Only a result of 1 counts as a successful read.
        if (m_relay.ReceiveVyrPgmOutputs(&read) == 1)
            pgmOutputs = read;
    }
    // The names must be in place before the base call, because no UpdateData follows in this
    // method to bring them to the controls.
    m_outputs.TakeNames(pgmOutputs);
    CDialog::OnInitDialog();
    EnableDlgItem(IDC_VYR_PULSE_DOWNLOAD, bOnLine);
    // OUT7 has index 6; its label, name and check box are switched together.
    const bool bOut7 = m_outputs.HasOut7();
    for (int nID : {int(IDC_VYR_PULSE_OUT7_LABEL), IDC_VYR_PULSE_NAME_FIRST + 6, IDC_VYR_PULSE_OUT_FIRST + 6})
        EnableDlgItem(nID, bOut7);
    return true;
}

// Flips the stored flag of the clicked box instead of reading the box. A click on OUT3 arrives as
// first + 2 and turns m_bOut[2] from 0 to 1; the next click turns it back to 0.
bool CVyrPulseOutputsDlg::OnCommand(int nID, int nCode)
{
    int* pFlag = nullptr;
    if (nID == IDC_VYR_PULSE_TRIP)
        pFlag = &m_outputs.m_bTrip;
    else if (nID >= IDC_VYR_PULSE_OUT_FIRST && nID < IDC_VYR_PULSE_OUT_FIRST + CVyrPulseOutputs::kOutputs)
        pFlag = &m_outputs.m_bOut[nID - IDC_VYR_PULSE_OUT_FIRST];
    // Other controls, and notifications of the boxes other than a click, go on to the base class.
    if (!pFlag || nCode != BN_CLICKED)
        return CDialog::OnCommand(nID, nCode);
    *pFlag = *pFlag == 1 ? 0 : 1;
    // Writes the flags back so that each box shows its flag, whatever the automatic check box did
    // by itself.
    UpdateData(false);
    return true;
}

void CVyrPulseOutputsDlg::OnSelectAll()
{
    m_outputs.SelectAll();
    UpdateData(false);
}

void CVyrPulseOutputsDlg::OnRemoveAll()
{
    m_outputs.RemoveAll();
    UpdateData(false);
}

// The ticks need no collecting from the controls first, as each click has already stored its flag
// in m_outputs.
void CVyrPulseOutputsDlg::OnDownload()
{
    CMonitorLinkHold hold(m_relay);
    std::optional<std::string> message;
    {
        // Filled, if at all, by the password step; its scope ends before the message box, while
        // the link hold continues.
        std::optional<CWaitCursor> wait;
        message = m_outputs.Download(m_relay, m_record, VyrSendingPasswordStep(m_state, wait), &LoadVyrString);
    }
    if (message)
        MessageBox(*message, {}, MB_OK);
}
} // namespace vyr
