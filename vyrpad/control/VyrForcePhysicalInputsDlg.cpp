/*
 * Shows one drop-down per contact and sends the chosen forcing to the relay. The mode given at
 * construction picks the template, and a short-lived CVyrPhysicalForcing, built from that mode and
 * the relay type, supplies the wording, the rows in use, the choices and the relay traffic.
 * Opening clears m_record, fills the lists, then loads labels and choices through the record. A
 * download hands over the same record together with the texts now selected.
 */
#include "VyrForcePhysicalInputsDlg.h"

#include "VyrControlPassword.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>

namespace vyr
{
CVyrForcePhysicalInputsDlg::CVyrForcePhysicalInputsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, int nMode,
                                                       QWidget* pParentWnd)
    : CDialog(nMode ? IDD_VYR_FORCE_PHYSICAL_OUTPUTS : IDD_VYR_FORCE_PHYSICAL_INPUTS, pParentWnd), m_state(state),
      m_relay(relay), m_nMode(nMode)
{
    // Type 0 stands in because the relay is first asked for its type in OnInitDialog, which clears
    // the record again with the real one.
    CVyrPhysicalForcing(m_nMode, 0).Clear(m_record);
}

void CVyrForcePhysicalInputsDlg::BuildTemplate(CDialogTemplate& t)
{
    // Both templates carry the same controls; the outputs' is shorter, its rows 8 and 9 hidden.
    t.Caption("Force Physical Inputs").DialogSize(200, m_nMode ? 150 : 176);
    // The input wording also goes into the outputs' template; OnInitDialog sets caption and group
    // text for the mode, and the load supplies the labels of the shown rows.
    t.BeginGroup(IDC_VYR_FORCE_GROUP, "Physical Inputs");
    for (int nRow = 0; nRow < CVyrPhysicalForcing::kRows; ++nRow)
        t.Row().Text(kVyrForceLabelIds[nRow], "IN" + std::to_string(nRow + 1) + ":  XXXXXXXX").Size(71, 10);
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "Control");
    for (int nRow = 0; nRow < CVyrPhysicalForcing::kRows; ++nRow)
        t.Row().Combo(kVyrForceComboIds[nRow], CBS_DROPDOWNLIST | WS_TABSTOP).Size(65, 0);
    t.EndGroup();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_FORCE_DOWNLOAD, "Download To Relay", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch();
}

const CCommandMapBase* CVyrForcePhysicalInputsDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrForcePhysicalInputsDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_FORCE_DOWNLOAD, &CVyrForcePhysicalInputsDlg::OnDownload)});
    return &map;
}

bool CVyrForcePhysicalInputsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CVyrPhysicalForcing forcing(m_nMode, m_relay.GetRelayType());
    forcing.Clear(m_record);
    // Off line only the download is barred; the load below is still attempted and its messages
    // shown.
    EnableDlgItem(IDC_VYR_FORCE_DOWNLOAD, m_relay.IsConnected());
    SetWindowText(forcing.Caption());
    SetDlgItemText(IDC_VYR_FORCE_GROUP, forcing.GroupText());
    for (int nRow = 0; nRow < CVyrPhysicalForcing::kRows; ++nRow)
    {
        const bool bShown = forcing.IsRowShown(nRow);
        ShowDlgItem(kVyrForceLabelIds[nRow], bShown);
        ShowDlgItem(kVyrForceComboIds[nRow], bShown);
        EnableDlgItem(kVyrForceLabelIds[nRow], forcing.IsRowEnabled(nRow));
        EnableDlgItem(kVyrForceComboIds[nRow], forcing.IsRowEnabled(nRow));
        auto* combo = GetDlgItemAs<QComboBox>(kVyrForceComboIds[nRow]);
        // Order and wording both matter: the load's m_choices are indexes into this list, while
        // RowTexts sends back the selected text.
        combo->clear();
        for (unsigned nID : forcing.ChoiceIds())
            combo->addItem(QString::fromStdString(LoadVyrString(nID)));
        combo->setCurrentIndex(0);
    }
    CMonitorLinkHold hold(m_relay);
    CVyrPhysicalForcing::CLoad load;
    {
        // The block ends the wait cursor before any message box opens; the link hold outside it
        // lasts to the end of the method.
        CWaitCursor wait;
        load = forcing.Load(m_relay, m_record);
    }
    for (int nRow = 0; nRow < CVyrPhysicalForcing::kRows; ++nRow)
    {
        // Hidden rows keep their template label, but their choice is still set, since RowTexts
        // reads hidden rows too.
        if (forcing.IsRowShown(nRow))
            SetDlgItemText(kVyrForceLabelIds[nRow], load.m_labels[static_cast<size_t>(nRow)]);
        GetDlgItemAs<QComboBox>(kVyrForceComboIds[nRow])->setCurrentIndex(load.m_choices[static_cast<size_t>(nRow)]);
    }
    for (const std::string& message : load.m_messages)
        MessageBox(message, {}, MB_OK);
    return true;
}

// Gives one text per row in row order, hidden and disabled rows included, so element 0 belongs to
// row 1. A list with nothing selected gives an empty string.
std::vector<std::string> CVyrForcePhysicalInputsDlg::RowTexts() const
{
    std::vector<std::string> texts;
    for (int nRow = 0; nRow < CVyrPhysicalForcing::kRows; ++nRow)
        texts.push_back(GetDlgItemAs<QComboBox>(kVyrForceComboIds[nRow])->currentText().toStdString());
    return texts;
}

void CVyrForcePhysicalInputsDlg::OnDownload()
{
    const CVyrPhysicalForcing forcing(m_nMode, m_relay.GetRelayType());
    CMonitorLinkHold hold(m_relay);
    std::optional<std::string> message;
    {
        // Starts empty and goes to the password step by reference, so no wait cursor exists until
        // one is put in it; leaving the block removes it before the message box.
        std::optional<CWaitCursor> wait;
        message =
            forcing.Download(m_relay, m_record, RowTexts(), VyrSendingPasswordStep(m_state, wait), &LoadVyrString);
    }
    if (message)
        MessageBox(*message, {}, MB_OK);
}
} // namespace vyr
