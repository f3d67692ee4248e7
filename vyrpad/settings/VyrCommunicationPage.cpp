/*
 * Edits the sheet's communication record in place: a typed address, a port setup or a clicked
 * value goes into the record at once and marks the page modified. OnCommand sorts the events of
 * the controls to their handlers, and RefreshDisplay copies the record back to the controls. The
 * page also keeps the last accepted address in m_nUnitAddress, apart from the record's. While that
 * is 0, the port and value handlers refuse to go on.
 */
#include "VyrCommunicationPage.h"

#include "SettingsManager.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/settings/VyrBaudFrameDlg.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrCommunicationRules.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/ResourceSwitch.h"

#include "quorel/records/Communication.h"

#include "platform/ui/CommunicationsTemplate.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace vyr
{
CVyrCommunicationPage::CVyrCommunicationPage(CSettingsManager& manager, CCommunication* pCommunication)
    : CBasePropertyPage(manager, kTabCommunications), m_pCommunication(pCommunication),
      m_ranges([](const std::string& text) { MessageBox(text, {}, MB_OK); })
{
}

void CVyrCommunicationPage::BuildTemplate(CDialogTemplate& t)
{
    using namespace VyrCommunicationRules;
    t.Caption(SheetPageRow(kTabCommunications).m_szCaption).DialogSize(490, 209);
    const auto& ports = PortRows();
    CCommunicationsControls controls{kUnitAddressEdit,
                                     ES_CENTER | WS_TABSTOP,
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
    // The ports are passed on by position, so they keep the order of PortRows.
    for (size_t n = 0; n < ports.size(); ++n)
        controls.m_ports[n] = {ports[n].m_nGroup, ports[n].m_szTitle, ports[n].m_nButton};
    AddCommunicationsControls(t, controls);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrCommunicationPage::OnInitDialog()
{
    using namespace VyrCommunicationRules;
    CBasePropertyPage::OnInitDialog();
    RefreshDisplay();
    return true;
}

bool CVyrCommunicationPage::OnSetActive()
{
    using namespace VyrCommunicationRules;
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

// Disables what the relay lacks and then writes the record's values into the controls. Nothing is
// enabled again here, so a control once disabled stays so through later calls.
void CVyrCommunicationPage::RefreshDisplay()
{
    using namespace VyrCommunicationRules;
    if (!IsInitialized())
        return;
    ShowFileSource();
    CVyrRelayState& mode = m_manager.State();
    const CommunicationSettings::CPortEnables enables = PortEnablesOf(mode.GetCatalogNumber(), mode.GetModelCode());
    const auto& ports = PortRows();
    // Matched to PortRows by index, so a change in the order of those rows needs the same change
    // here. The first port is taken as present on every relay.
    const bool abPort[kPortRows] = {
        true, enables.m_bCom2, enables.m_bCom3, enables.m_bRs485Com3, enables.m_bIncom, enables.m_bRs485Aux};
    for (size_t i = 0; i < ports.size(); ++i)
        if (!abPort[i])
        {
            EnableDlgItem(ports[i].m_nGroup, false);
            EnableDlgItem(ports[i].m_nButton, false);
        }
    if (!enables.m_bIrig)
        for (int nID : {int(kIrigGroup), int(kIrigValue), int(kIrigLabel)})
            EnableDlgItem(nID, false);
    if (!enables.m_bNetwork)
    {
        EnableDlgItem(kParameterGroup, false);
        EnableDlgItem(kModeGroup, false);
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

    const CCommunication& communication = *m_pCommunication;
    // All the parameters are formatted by the one range row m_anRow[0], the same row that
    // OnValueClick gives the edit dialog.
    for (int n = 0; n < CCommunication::kParameters; ++n)
        SetDlgItemText(kFirstParameter + n,
                       m_ranges.FormatSettingValue(communication.m_anParameter[n], communication.m_index.m_anRow[0]));
    for (int n = 0; n < CCommunication::kModeParameters; ++n)
        SetDlgItemText(kFirstModeValue + n, CommunicationSettings::ModeText(communication, n));
    SetDlgItemText(kIrigValue, CommunicationSettings::IrigText(communication));
    // The record's address is shown; the page's accepted address changes only through typing.
    m_bFilling = true;
    // Writing the edit can raise EN_CHANGE like typing does; without m_bFilling the shown address
    // would be checked and taken as the user's entry.
    SetDlgItemText(kUnitAddressEdit, FormatUnitAddressHex(communication.m_nUnitAddress));
    m_bFilling = false;
}

// Returns true only when the typed address was taken into m_nUnitAddress. A text that is too long
// is refused without a beep or a box. After that or a bad character the last accepted address
// stays in force, while zero clears it.
bool CVyrCommunicationPage::ValidateUnitAddress()
{
    using namespace VyrCommunicationRules;
    const CVyrUnitAddressEntry entry = CheckUnitAddress(GetDlgItemText(kUnitAddressEdit));
    switch (entry.m_eResult)
    {
    case CVyrUnitAddressEntry::kValid:
        m_nUnitAddress = entry.m_nAddress;
        return true;
    case CVyrUnitAddressEntry::kTooLong:
        return false;
    case CVyrUnitAddressEntry::kZero:
        // Zero is never taken: the page keeps no address until a good one is typed.
        m_nUnitAddress = 0;
        break;
    default:
        break;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(entry.Message(), {}, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(kUnitAddressEdit);
    if (auto* edit = GetDlgItemAs<QLineEdit>(kUnitAddressEdit))
    {
        // m_nPosition counts from 1 and setSelection from 0: a bad third character has position 3
        // and is selected from 2, ready to be typed over.
        if (entry.m_eResult == CVyrUnitAddressEntry::kBadCharacter)
            edit->setSelection(entry.m_nPosition - 1, 1);
        else if (entry.m_eResult == CVyrUnitAddressEntry::kZero)
            edit->setSelection(0, 3);
    }
    return false;
}

void CVyrCommunicationPage::OnChangeUnitAddress()
{
    using namespace VyrCommunicationRules;
    // m_bFilling is tested first, so that a write by the page itself is not validated and can't
    // bring up a box.
    if (m_bFilling || !ValidateUnitAddress())
        return;
    // An entry that gives the number already in the record doesn't mark the page modified.
    if (m_pCommunication->m_nUnitAddress == m_nUnitAddress)
        return;
    m_pCommunication->m_nUnitAddress = m_nUnitAddress;
    SetPageModified(true);
}

// Returns true when the address is zero, after telling the user; callers must then stop. It tests
// the address the page has accepted, not the record's.
bool CVyrCommunicationPage::CheckUnitAddressNotZero()
{
    using namespace VyrCommunicationRules;
    if (m_nUnitAddress != 0)
        return false;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadVyrString(IDS_ZERO_ADDRESS), {}, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(kUnitAddressEdit);
    if (auto* edit = GetDlgItemAs<QLineEdit>(kUnitAddressEdit))
        edit->setSelection(0, 3);
    return true;
}

void CVyrCommunicationPage::OnSetupPort(int nButton)
{
    using namespace VyrCommunicationRules;
    const CVyrPortRow* port = FindPortRow(nButton);
    if (!port || CheckUnitAddressNotZero())
        return;
    CResourceSwitch resources;
    CVyrBaudFrameDlg dlg(this);
    dlg.m_strPortTitle = LoadVyrString(port->m_nDialogTitle);
    dlg.m_strCaption = LoadVyrString(IDS_SETUP_CAPTION);
    dlg.m_choice.m_bTwoFrames = port->m_bFrontPort;
    // The port row holds a pointer to a member, so this reference is the chosen port's own field
    // in the record, and the assignment after the dialog writes straight into it.
    int32_t& lSetting = m_pCommunication->*(port->m_pSetting);
    const CPortIndexes indexes = DecodePortSetting(lSetting, m_nFrame);
    m_nBaud = indexes.m_nBaud;
    m_nFrame = indexes.m_nFrame;
    dlg.m_nBaud = m_nBaud;
    dlg.m_nFrame = m_nFrame;
    // Cancel and an OK without a change both give 2, so the record and the modified mark stay as
    // they were.
    if (dlg.DoModal() == 1)
    {
        lSetting = EncodePortSetting(dlg.m_nFrame, dlg.m_nBaud);
        SetPageModified(true);
    }
    if (nButton != kSetupIncom)
        GotoDlgCtrl(nButton);
}

// The id decides the kind of value: the IRIG mode and the network parameters open a dialog, while
// a mode parameter changes on the click itself. The page is marked modified once at the end, and
// only if something was changed.
void CVyrCommunicationPage::OnValueClick(int nID)
{
    using namespace VyrCommunicationRules;
    if (CheckUnitAddressNotZero())
        return;
    CResourceSwitch resources;
    CCommunication& communication = *m_pCommunication;
    bool bChanged = false;
    if (nID == kIrigValue)
    {
        CVyrSettingValueDlg dlg(this);
        dlg.m_strLabel = LoadVyrString(IDS_IRIG_LABEL);
        dlg.m_strCaption = LoadVyrString(IDS_IRIG_CAPTION);
        dlg.m_bChoice = 1;
        // The dialog is told to offer three texts from this array; the choice it returns is stored
        // as the IRIG mode.
        dlg.m_pChoiceTexts = communication.m_astrModeChoice;
        dlg.m_nChoiceCount = 3;
        dlg.m_nChoice = communication.m_nIrigMode;
        if (dlg.DoModal() == 1)
        {
            communication.m_nIrigMode = dlg.m_nChoice;
            SetDlgItemText(nID, dlg.m_strChoice);
            bChanged = true;
        }
    }
    else if (nID >= kFirstParameter && nID < kFirstParameter + CCommunication::kParameters)
    {
        // The offset from the first id is the parameter's index, so the ids must be consecutive.
        // The label strings count from 1: the control kFirstParameter + 2 edits parameter 2 and
        // asks for string 3.
        const int n = nID - kFirstParameter;
        CVyrSettingValueDlg dlg(this);
        dlg.m_strLabel = LoadVyrString(NetworkParameterString(n + 1));
        dlg.m_strCaption = LoadVyrString(IDS_PARAMETER_CAPTION);
        m_ranges.GetSettingRange(dlg.m_entry.m_row, communication.m_index.m_anRow[0]);
        dlg.m_entry.m_lValue = communication.m_anParameter[n];
        if (dlg.DoModal() == 1)
        {
            communication.m_anParameter[n] = dlg.m_entry.m_lValue;
            SetDlgItemText(nID, dlg.m_strValue);
            bChanged = true;
        }
    }
    else if (nID >= kFirstModeValue && nID < kFirstModeValue + CCommunication::kModeParameters)
    {
        // The helper returns the text to show, and there is nothing to cancel, so each click
        // counts as a change.
        SetDlgItemText(nID, ToggleModeParameter(communication, nID - kFirstModeValue));
        bChanged = true;
    }
    if (bChanged)
        SetPageModified(true);
}

bool CVyrCommunicationPage::OnCommand(int nID, int nCode)
{
    using namespace VyrCommunicationRules;
    if (nID == kUnitAddressEdit && nCode == EN_CHANGE)
        return OnChangeUnitAddress(), true;
    if (nCode == BN_CLICKED && FindPortRow(nID))
        return OnSetupPort(nID), true;
    // One test spans all the value ids, which relies on kIrigValue being the lowest of them. An id
    // in the span that is no value matches no branch in OnValueClick and changes nothing.
    if (nCode == STN_CLICKED && nID >= kIrigValue && nID < kFirstModeValue + CCommunication::kModeParameters)
    {
        // A click on a value label shouldn't cost the user's place, so the focus is put back
        // afterwards. The QPointer becomes null if that widget is destroyed in the meantime.
        QPointer<QWidget> focus = QApplication::focusWidget();
        OnValueClick(nID);
        if (focus)
            focus->setFocus();
        return true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

// An address that can't be sent is refused with a message before any transfer starts, and the
// result stays 0. It is also 0 when the transfer fails.
int CVyrCommunicationPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                           bool bSinglePage)
{
    using namespace VyrCommunicationRules;
    int nResult = 0;
    const std::string refusal = UnsendableAddressMessage(m_pCommunication->m_nUnitAddress);
    if (refusal.empty())
        nResult = m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
    else
        MessageBox(refusal, {}, MB_OK | MB_ICONEXCLAMATION);
    // Runs after a refusal or a failure too. The edit may hold typed text that was never accepted,
    // so it is set back to the address in the record, and the relay state gets the same text.
    const std::string address = FormatUnitAddressHex(m_pCommunication->m_nUnitAddress);
    if (IsInitialized())
    {
        m_bFilling = true;
        SetDlgItemText(kUnitAddressEdit, address);
        m_bFilling = false;
    }
    m_manager.State().m_strUnitAddress = address;
    return nResult;
}

// Only a successful single-page upload updates the controls and the relay state's address here;
// otherwise both are left alone.
int CVyrCommunicationPage::UploadFromRelay(bool bSinglePage)
{
    using namespace VyrCommunicationRules;
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    if (bSinglePage && IsInitialized())
    {
        RefreshDisplay();
        // Read after RefreshDisplay, which has just put the uploaded address into the edit; read
        // earlier, it would be the old one.
        m_manager.State().m_strUnitAddress = GetDlgItemText(kUnitAddressEdit);
    }
    return 1;
}
} // namespace vyr
