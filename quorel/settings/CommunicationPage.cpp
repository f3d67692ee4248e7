/*
 * Shows and edits the document's communication record: unit address, port settings, network
 * parameters, IRIG and mode values. UpdateDisplay greys what the catalog number rules out and
 * fills the controls; OnCommand then sends typing to the address check, Setup clicks to
 * CBaudFrameDlg and value clicks to the value editor or a toggle. m_nUnitAddress holds the last
 * accepted address, with zero for none, and both click paths stop while it is zero. Edits go
 * straight into the record and are followed by MarkModified.
 */
#include "CommunicationPage.h"

#include "BaudFrameDlg.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/CommunicationRules.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/CommunicationsTemplate.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QLineEdit>

#include <array>
#include <string>

using namespace CommunicationRules;

namespace
{
// A port's Setup button: its group, the string number of the port's name, the record value it edits and
// whether the dialog offers only the two no-parity frames.
struct CPortRow
{
    int m_nButton;
    int m_nGroup;
    unsigned m_nName;
    // A pointer to member keeps the table constant while OnSetupPort applies it to the current
    // document's record.
    int32_t CCommunication::*m_pValue;
    bool m_bTwoFrames;
};
// UpdateDisplay picks rows 1 to 5 by number, so the order must not change without it. Four rows
// share m_nRearPort1Code, so a setting made through one of these buttons is what the other three
// open with.
constexpr CPortRow kPorts[] = {
    {kSetupFront, kFrontPortGroup, 45468, &CCommunication::m_nFrontPortCode, true},
    {kSetupCom2, kCom2Group, 45469, &CCommunication::m_nRearPort1Code, false},
    {kSetupCom3, kCom3Group, 45470, &CCommunication::m_nRearPort1Code, false},
    {kSetupRs485Com3, kRs485Com3Group, 45471, &CCommunication::m_nRearPort1Code, false},
    {kSetupIncom, kIncomGroup, 45472, &CCommunication::m_nRearPort1Code, false},
    {kSetupRs485Aux, kRs485AuxGroup, 45474, &CCommunication::m_nRearPort2Code, false},
};

// Null means the id is no Setup button. OnCommand uses that as its test, so OnSetupPort can use
// the pointer it gets for the same id unchecked.
const CPortRow* FindPort(int nButton)
{
    for (const CPortRow& port : kPorts)
        if (port.m_nButton == nButton)
            return &port;
    return nullptr;
}
} // namespace

CCommunicationPage::CCommunicationPage(CQuorelDoc& doc)
    : CSettingsPage(doc, kPageCommunication), m_nUnitAddress(doc.m_commPort.m_nUnitAddress)
{
}

void CCommunicationPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Communications").DialogSize(491, 221);
    // The fields are filled by position, so this order must match the struct. The empty braces are
    // the ports, which the loop below sets.
    CCommunicationsControls controls{kUnitAddressEdit,
                                     ES_CENTER | ES_UPPERCASE | WS_TABSTOP,
                                     {},
                                     kIrigGroup,
                                     kIrigLabel,
                                     kIrigValue,
                                     kParameterGroup,
                                     kFirstParameterLabel,
                                     kFirstParameter,
                                     kModeGroup,
                                     kFirstModeLabel,
                                     kFirstModeValue};
    // The group boxes carry the ports' names; the texts live until the controls are added.
    std::array<std::string, std::size(kPorts)> names;
    for (size_t n = 0; n < std::size(kPorts); ++n)
    {
        names[n] = LoadString(kPorts[n].m_nName);
        controls.m_ports[n] = {kPorts[n].m_nGroup, names[n].c_str(), kPorts[n].m_nButton};
    }
    AddCommunicationsControls(t, controls);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CCommunicationPage::OnInitDialog()
{
    CSettingsPage::OnInitDialog();
    LimitEditText(GetDlgItem(kUnitAddressEdit), 3);
    return true;
}

void CCommunicationPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CCommunication& communication = m_doc.m_communication;

    // What the relay lacks is greyed; nothing is enabled here.
    const CPortEnables enables = PortEnablesOf(m_doc.m_model.m_strCatalog);
    // Each capability is paired with its port row. Row 0, the front port, has no entry and is
    // therefore not greyed here.
    const std::pair<bool, const CPortRow&> ports[] = {{enables.m_bCom2, kPorts[1]},
                                                      {enables.m_bCom3, kPorts[2]},
                                                      {enables.m_bRs485Com3, kPorts[3]},
                                                      {enables.m_bIncom, kPorts[4]},
                                                      {enables.m_bRs485Aux, kPorts[5]}};
    for (const auto& [bEnabled, port] : ports)
        if (!bEnabled)
        {
            EnableDlgItem(port.m_nGroup, false);
            EnableDlgItem(port.m_nButton, false);
        }
    if (!enables.m_bIrig)
        for (int nID : {int(kIrigGroup), int(kIrigValue), int(kIrigLabel)})
            EnableDlgItem(nID, false);
    if (!enables.m_bNetwork)
    {
        for (int nID : {int(kParameterGroup), int(kModeGroup)})
            EnableDlgItem(nID, false);
        // Label and value ids run on from their first id, so parameter n belongs to first id + n;
        // OnValueClick relies on the same numbering to get back to n.
        for (int n = 0; n < CCommunication::kParameters; ++n)
        {
            EnableDlgItem(kFirstParameterLabel + n, false);
            EnableDlgItem(kFirstParameter + n, false);
        }
        for (int n = 0; n < CCommunication::kModeParameters; ++n)
        {
            EnableDlgItem(kFirstModeLabel + n, false);
            EnableDlgItem(kFirstModeValue + n, false);
        }
    }

    const CSettingRangeTable& ranges = m_doc.GetRangeTable();
    // All network parameters share one range row, the same one the editor uses for its limits.
    for (int n = 0; n < CCommunication::kParameters; ++n)
        SetDlgItemText(kFirstParameter + n,
                       ranges.FormatSettingValue(communication.m_anParameter[n], CCommunication::kRangeRow));
    for (int n = 0; n < CCommunication::kModeParameters; ++n)
        SetDlgItemText(kFirstModeValue + n, ModeText(communication, n));
    SetDlgItemText(kIrigValue, IrigText(communication));

    // The record's address goes into the edit and becomes the page's; a zero from a file or the relay is kept
    // there (every click and the download then refuse it) without a message while the page fills.
    m_bFilling = true;
    // Setting the text reaches OnChangeUnitAddress like typing does, so the flag must stay set
    // until the text is in; otherwise filling the page could raise a message or count as an edit.
    SetDlgItemText(kUnitAddressEdit, FormatHex3(communication.m_nUnitAddress));
    m_bFilling = false;
    // The text is read back and judged by the same rule as typed input, so a refused address
    // becomes 0, the value that IsUnitAddressZero tests. The namespace is spelt out because the
    // member function of the same name would hide the free one.
    const CUnitAddressEntry entry = CommunicationRules::CheckUnitAddress(GetDlgItemText(kUnitAddressEdit));
    m_nUnitAddress = entry.m_eResult == CUnitAddressEntry::kValid ? entry.m_nAddress : 0;
}

// Accepts the text in the edit as the new address or refuses it, leaving m_nUnitAddress alone on
// refusal. Most refusals beep, show a message and select the offending part. With bTyping set, a
// zero shorter than three characters is refused quietly: "0" passes without a message while "000"
// is reported.
bool CCommunicationPage::CheckUnitAddress(bool bTyping)
{
    const std::string text = GetDlgItemText(kUnitAddressEdit);
    const CUnitAddressEntry entry = CommunicationRules::CheckUnitAddress(text);
    switch (entry.m_eResult)
    {
    case CUnitAddressEntry::kValid:
        m_nUnitAddress = entry.m_nAddress;
        return true;
    // This refusal gives no message even when bTyping is false, so a false result does not prove
    // that the user was told.
    case CUnitAddressEntry::kTooLong:
        return false;
    case CUnitAddressEntry::kZero:
        if (bTyping && text.size() < 3)
            return false; // "0" or "00" on the way to an address
        break;
    default:
        break;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(entry.Message(), {}, MB_ICONEXCLAMATION);
    GotoDlgCtrl(kUnitAddressEdit);
    if (auto* edit = GetDlgItemAs<QLineEdit>(kUnitAddressEdit))
    {
        // The reported position counts from 1 and setSelection from 0, so position 2 selects the
        // single character at index 1.
        if (entry.m_eResult == CUnitAddressEntry::kBadCharacter)
            edit->setSelection(entry.m_nPosition - 1, 1);
        else if (entry.m_eResult == CUnitAddressEntry::kZero)
            edit->setSelection(0, 3);
    }
    return false;
}

bool CCommunicationPage::ValidateUnitAddress()
{
    // Without controls there is no text to read, so the stored address decides, silently. Once the
    // page exists the text counts as a finished entry, and a short "0" is reported as well.
    if (!IsInitialized())
        return m_nUnitAddress != 0;
    return CheckUnitAddress(false);
}

void CCommunicationPage::OnChangeUnitAddress()
{
    // The flag is tested first, so that no check, and hence no message, runs while the page fills.
    // A successful check has already updated m_nUnitAddress for the comparison below.
    if (m_bFilling || !CheckUnitAddress(true))
        return;
    CCommunication& communication = m_doc.m_communication;
    // The numbers are compared and not the texts, so an added leading zero does not mark the
    // document as modified.
    if (communication.m_nUnitAddress == m_nUnitAddress)
        return;
    communication.m_nUnitAddress = m_nUnitAddress;
    MarkModified();
}

bool CCommunicationPage::IsUnitAddressZero()
{
    // The last accepted address is tested here, not the text now in the edit. On zero the user is
    // told and sent to the edit, so a caller only has to return when it gets true.
    if (m_nUnitAddress != 0)
        return false;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadString(kZeroAddress), {}, MB_ICONEXCLAMATION);
    GotoDlgCtrl(kUnitAddressEdit);
    if (auto* edit = GetDlgItemAs<QLineEdit>(kUnitAddressEdit))
        edit->setSelection(0, 3);
    return true;
}

void CCommunicationPage::OnSetupPort(int nButton)
{
    const CPortRow* port = FindPort(nButton);
    CBaudFrameDlg dlg(this);
    if (IsUnitAddressZero())
        return;
    dlg.m_strTitle = LoadString(port->m_nName);
    dlg.m_strPrompt = LoadString(kSetupCaption);
    dlg.m_bTwoFrames = port->m_bTwoFrames ? 1 : 0;
    // This is a reference into the document's record, so the assignment after the dialog changes
    // the record directly, and a cancelled dialog leaves it untouched.
    int32_t& lSetting = m_doc.m_communication.*(port->m_pValue);
    // The frame index of the previous decoding goes in and the new one is kept, so m_nLastFrame
    // carries over from one Setup click to the next, whichever port it was.
    const CPortIndexes indexes = DecodePortSetting(lSetting, m_nLastFrame);
    m_nLastFrame = indexes.m_nFrame;
    dlg.m_nBaud = indexes.m_nBaud;
    dlg.m_nFrame = indexes.m_nFrame;
    if (dlg.DoModal() == 1)
    {
        // The encoder takes the frame first and the baud second.
        lSetting = EncodePortSetting(dlg.m_nFrame, dlg.m_nBaud);
        MarkModified();
    }
    GotoDlgCtrl(nButton);
}

void CCommunicationPage::OnValueClick(int nID)
{
    if (IsUnitAddressZero())
        return;
    CCommunication& communication = m_doc.m_communication;
    // The id decides the kind of value: network parameter, IRIG or mode. An id that matches none
    // changes nothing and merely gets the focus.
    if (nID >= kFirstParameter && nID < kFirstParameter + CCommunication::kParameters)
    {
        const int n = nID - kFirstParameter;
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadString(IDS_SET_NETWORK_PARAMETER);
        constexpr unsigned kParameter1Label = 45450; // the ten parameters' labels follow in the string table
        // The third parameter, n = 2, takes string 45452, so the labels must stay consecutive and
        // in record order.
        dlg.m_strLabel = LoadString(kParameter1Label + static_cast<unsigned>(n));
        dlg.m_bListMode = 0;
        dlg.m_Range = m_doc.GetRangeTable().GetSettingRange(CCommunication::kRangeRow);
        dlg.m_nValue = communication.m_anParameter[n];
        if (dlg.DoModal() == 1)
        {
            communication.m_anParameter[n] = dlg.m_nValue;
            SetDlgItemText(nID, dlg.m_strValue);
            MarkModified();
        }
    }
    else if (nID == kIrigValue)
    {
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadString(IDS_ENABLE_REAR_IRIG);
        dlg.m_strLabel = LoadString(IDS_REAR_IRIG_LABEL);
        // List mode offers the record's three choice texts instead of a number range.
        dlg.m_bListMode = 1;
        dlg.m_pChoices = communication.m_astrModeChoice;
        dlg.m_nChoiceCount = 3;
        // A stored mode outside 0 to 2 opens on the first choice, since it has no entry to select.
        // The record keeps the odd value unless the dialog is confirmed: a stored 7 shows choice 0
        // and is still 7 after Cancel.
        dlg.m_nSelected =
            communication.m_nIrigMode >= 0 && communication.m_nIrigMode < 3 ? communication.m_nIrigMode : 0;
        if (dlg.DoModal() == 1)
        {
            communication.m_nIrigMode = dlg.m_nSelected;
            SetDlgItemText(nID, dlg.m_strSelected);
            MarkModified();
        }
    }
    else if (nID >= kFirstModeValue && nID < kFirstModeValue + CCommunication::kModeParameters)
    {
        // A mode value has no editor: each click toggles it, and the returned text is shown at
        // once.
        SetDlgItemText(nID, ToggleMode(communication, nID - kFirstModeValue));
        MarkModified();
    }
    GotoDlgCtrl(nID);
}

bool CCommunicationPage::OnCommand(int nID, int nCode)
{
    // The comma operator calls the handler, which returns nothing, and then yields true to mark
    // the command as handled.
    if (nID == kUnitAddressEdit && nCode == EN_CHANGE)
        return OnChangeUnitAddress(), true;
    if (nCode == BN_CLICKED && FindPort(nID))
        return OnSetupPort(nID), true;
    // One span covers all clickable values, which holds only while kIrigValue is the lowest of
    // their ids and the mode values are the highest. Ids inside the span that are no value are
    // sorted out by OnValueClick.
    if (nCode == STN_CLICKED && nID >= kIrigValue && nID < kFirstModeValue + CCommunication::kModeParameters)
        return OnValueClick(nID), true;
    return CSettingsPage::OnCommand(nID, nCode);
}
