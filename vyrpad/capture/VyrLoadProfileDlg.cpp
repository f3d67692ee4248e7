/*
 * Lets the user choose a load-profile file, then runs the retrieval and shows its progress in the
 * window. SelectOutputFile has to succeed first, because it prepares the file object that
 * StartRetrieval later hands over. The transfer reports through callbacks that write to the
 * controls and gathers its text in a string, which goes to the file handling only after the run
 * has ended.
 */
#include "VyrLoadProfileDlg.h"

#include "vyrpad/capture/model/VyrCaptureIds.h"

#include "vyrpad/capture/model/VyrLoadProfileTransfer.h"
#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

namespace vyr
{
CVyrLoadProfileDlg::CVyrLoadProfileDlg(IVyrRecordsRelay& relay) : CVyrTransferDlg(IDD_VYR_LOAD_PROFILE), m_relay(relay)
{
}

void CVyrLoadProfileDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Load Profile").DialogSize(200, 90);
    t.Row().Text(IDC_VYR_PROFILE_HEADLINE, "", SS_CENTER).Size(186, 12);
    t.BeginGrid();
    t.Row()
        .Text(IDC_VYR_PROFILE_FIRST_LABEL, "First Data Block Starts on")
        .Text(IDC_VYR_PROFILE_FIRST_TIME, "")
        .Size(60, 10);
    t.Row()
        .Text(IDC_VYR_PROFILE_NEXT_LABEL, "Next Data Block Starts on")
        .Text(IDC_VYR_PROFILE_NEXT_TIME, "")
        .Size(60, 10);
    t.EndGrid();
    t.Row().Stretch().Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).Size(50, 14).Stretch();
}

bool CVyrLoadProfileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_VYR_PROFILE_HEADLINE, m_strHeadline);
    // The block times stay hidden until the first one arrives, so a retrieval that ends earlier
    // shows just the headline and Cancel.
    for (int nID : {IDC_VYR_PROFILE_FIRST_LABEL, IDC_VYR_PROFILE_NEXT_LABEL, IDC_VYR_PROFILE_NEXT_TIME,
                    IDC_VYR_PROFILE_FIRST_TIME})
        ShowDlgItem(nID, false);
    return true;
}

void CVyrLoadProfileDlg::ShowHeadline(const std::string& text)
{
    m_strHeadline = text;
    SetDlgItemText(IDC_VYR_PROFILE_HEADLINE, text);
}

bool CVyrLoadProfileDlg::SelectOutputFile()
{
    const std::optional<std::string> path =
        ChooseTransferFile(false, LoadVyrString(IDS_LOAD_PROFILE_FILTER), LoadVyrString(IDS_LOAD_PROFILE_EXT));
    // No path ends the selection without a message, unlike a file that cannot be created.
    if (!path)
        return false;
    if (!m_outFile.Create(*path))
    {
        MessageBox(m_outFile.RefusedKind().empty() ? kOpenFailed : m_outFile.ErrorText(), {}, MB_OK);
        return false;
    }
    // Stored without touching the control; OnInitDialog copies it there when the window opens.
    m_strHeadline = CVyrLoadProfileTransfer::kSelected;
    return true;
}

void CVyrLoadProfileDlg::StartRetrieval(int nLastOnly)
{
    // The link stays held until the user has read how the retrieval ended.
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    CVyrLoadProfileTransfer transfer(m_relay);
    CVyrLoadProfileTransfer::CEvents events;
    events.m_headline = [this](const std::string& text) { ShowHeadline(text); };
    events.m_firstBlock = [this](const std::string& time)
    {
        // The time is filled in before the four controls appear, so the first block's row is never
        // shown empty.
        SetDlgItemText(IDC_VYR_PROFILE_FIRST_TIME, time);
        for (int nID : {IDC_VYR_PROFILE_FIRST_LABEL, IDC_VYR_PROFILE_NEXT_LABEL, IDC_VYR_PROFILE_NEXT_TIME,
                        IDC_VYR_PROFILE_FIRST_TIME})
            ShowDlgItem(nID, true);
    };
    events.m_nextBlock = [this](const std::string& time) { SetDlgItemText(IDC_VYR_PROFILE_NEXT_TIME, time); };
    events.m_poll = [this] { return PollCancel(); };

    std::string text;
    // The transferring state covers just the Run call and is cleared before the file is settled
    // and the closing message appears.
    SetTransferring(true);
    // Any non-zero nLastOnly, not just 1, asks for the latest records only.
    const CVyrLoadProfileTransfer::EResult eResult = transfer.Run(nLastOnly != 0, text, events);
    SetTransferring(false);

    // A retrieval that got the header leaves its lines; one that read nothing leaves no file.
    if (!KeepReadText(m_outFile, CVyrLoadProfileTransfer::KeepsFile(eResult), text))
        return;
    // Skipped when KeepReadText returns false, so the result text is not shown then.
    MessageBox(CVyrLoadProfileTransfer::ResultText(eResult, &LoadVyrString), {}, MB_OK, this);
}
} // namespace vyr
