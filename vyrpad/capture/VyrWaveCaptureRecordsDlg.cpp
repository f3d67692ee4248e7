/*
 * Shows the relay's waveform capture records as radio buttons with a text each and saves the
 * chosen one to a file. OnInitDialog lets m_records read the headers from the relay and fills the
 * rows; OnCommand keeps the clicked row in m_nSelected, which SaveSelectedRecord later uses. The
 * dialog does the asking and telling, while m_records does the record exchanges with the relay and
 * returns its messages, shown one by one through Tell.
 */
#include "VyrWaveCaptureRecordsDlg.h"

#include "vyrpad/capture/model/VyrCaptureIds.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/common/WaveCaptureRecordText.h"

#include "platform/ReplacingFile.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
namespace
{
// Label and pattern alternate between bars, and a double bar ends the list.
constexpr const char* kCaptureFilter = "Capture Files (*.cap)|*.cap|All Files (*.*)|*.*||";
} // namespace

CVyrWaveCaptureRecordsDlg::CVyrWaveCaptureRecordsDlg(IVyrRecordsRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_VYR_WAVE_CAPTURE_RECORDS, pParentWnd), m_relay(relay), m_records(relay, &LoadVyrString)
{
}

void CVyrWaveCaptureRecordsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Waveform Capture Records").DialogSize(330, 170);
    t.BeginGroup(IDC_STATIC, "");
    t.BeginGrid();
    // Control ids count up with the record: k = 2 gives radio button 2127 and text 3569, labelled
    // Record3. Only the first button carries WS_GROUP, so the others join its group and one choice
    // holds for all.
    for (int k = 0; k < CVyrWaveCaptureRecords::kRecords; ++k)
        t.Row()
            .Radio(IDC_VYR_WCAP_RECORD1 + k, "Record" + std::to_string(k + 1) + ":",
                   BS_AUTORADIOBUTTON | (k == 0 ? WS_GROUP | WS_TABSTOP : 0))
            .Text(IDC_VYR_WCAP_TEXT1 + k, "", SS_LEFTNOWORDWRAP)
            .Size(260, 10);
    t.EndGrid();
    t.EndGroup();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_WCAP_SAVE, "Save to File", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDOK, "Close", BS_DEFPUSHBUTTON | WS_TABSTOP);
}

bool CVyrWaveCaptureRecordsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    std::vector<std::string> messages;
    {
        CWaitCursor wait;
        messages = m_records.Open();
    }
    // Rows are adjusted only when the headers came. With record type 1, for instance, rows 0 to 3
    // are shown and 4 to 7 hidden.
    if (m_records.IsListed())
        for (int k = 0; k < CVyrWaveCaptureRecords::kRecords; ++k)
        {
            const bool bShown = m_records.IsRecordShown(k);
            ShowDlgItem(IDC_VYR_WCAP_RECORD1 + k, bShown);
            ShowDlgItem(IDC_VYR_WCAP_TEXT1 + k, bShown);
            SetDlgItemText(IDC_VYR_WCAP_TEXT1 + k, m_records.RecordText(k));
        }
    Tell(messages);
    return true;
}

void CVyrWaveCaptureRecordsDlg::Tell(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        MessageBox(message, {}, MB_OK, this);
}

bool CVyrWaveCaptureRecordsDlg::OnCommand(int nID, int nCode)
{
    // The ids of the radio buttons must stay consecutive: 2127 - 2125 stores 2, the zero-based
    // index that m_records expects.
    if (nCode == BN_CLICKED && nID >= IDC_VYR_WCAP_RECORD1 && nID <= IDC_VYR_WCAP_RECORD8)
        m_nSelected = nID - IDC_VYR_WCAP_RECORD1;
    else if (nCode == BN_CLICKED && nID == IDC_VYR_WCAP_SAVE)
        SaveSelectedRecord();
    return CDialog::OnCommand(nID, nCode);
}

void CVyrWaveCaptureRecordsDlg::SaveSelectedRecord()
{
    if (m_nSelected < 0)
    {
        MessageBox(CVyrWaveCaptureRecords::kNoRecordSelected, {}, MB_OK, this);
        return;
    }
    if (!m_relay.IsConnected())
    {
        MessageBox(LoadVyrString(IDS_NOT_ONLINE), {}, MB_OK, this);
        return;
    }
    // Without the headers no file can be written: the user is told so before being asked for a name.
    if (!m_records.IsListed())
    {
        MessageBox(WaveCaptureRecordText::kHeadersNotRead, {}, MB_OK, this);
        return;
    }
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = kCaptureFilter;
    choice.m_strDefExt = "cap";
    choice.m_strFileName = m_records.FileName(m_nSelected);
    const std::optional<std::string> path = ChooseFile(choice, this);
    if (!path)
        return;

    // The file comes first: a FIFO, a device or a folder under the name is refused before the record is read,
    // and a record read from the relay always has somewhere to go.
    CReplacingFile file;
    auto fileFailed = [&]
    {
        MessageBox(file.RefusedKind().empty() ? LoadVyrString(IDS_WCAP_FILE_OPEN_FAILED) : file.ErrorText(), {}, MB_OK,
                   this);
    };
    if (!file.Create(*path))
    {
        fileFailed();
        return;
    }
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    std::vector<std::string> messages;
    std::string text;
    bool bRead = false;
    {
        // The inner scope ends the wait cursor before Tell can open a message box.
        CWaitCursor wait;
        bRead = m_records.ReadRecord(m_nSelected, text, messages);
    }
    Tell(messages);
    // ReadRecord has put its reason into messages, so a failed read ends without a further box and
    // without Commit.
    if (!bRead)
        return;
    // Commit runs only after a successful Write; a failure of either step is told in the same way
    // as a failed Create.
    if (!file.Write(text.data(), text.size()) || !file.Commit())
    {
        fileFailed();
        return;
    }
    MessageBox(LoadVyrString(IDS_WCAP_FILE_WRITTEN), {}, MB_OK, this);
}
} // namespace vyr
