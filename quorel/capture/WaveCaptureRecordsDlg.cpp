/*
 * Shows the records of the relay's waveform capture and saves the chosen one to a file.
 * OnInitDialog opens m_records, which decides how many records are shown and supplies their texts,
 * and a click on a radio button then notes the record in m_nSelected. Save to File works from that
 * number: it checks selection, connection and headers in turn, asks for a path and hands both to
 * m_records. Messages are collected during the relay work and shown once it is over.
 */
#include "WaveCaptureRecordsDlg.h"

#include "quorel/capture/model/CaptureIds.h"
#include "quorel/common/WaveCaptureRecordText.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

CWaveCaptureRecordsDlg::CWaveCaptureRecordsDlg(CQuorelDoc& doc, ICaptureRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_WAVE_CAPTURE_RECORDS, pParentWnd), m_doc(doc), m_records(relay)
{
}

void CWaveCaptureRecordsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Waveform Capture Records").DialogSize(330, 170);
    t.BeginGroup(IDC_STATIC, "");
    t.BeginGrid();
    t.Row()
        .Text(IDC_STATIC, "")
        .Size(40, 8)
        .Text(IDC_STATIC, "Trig Position", SS_LEFTNOWORDWRAP)
        .Size(60, 8)
        .Text(IDC_STATIC, "Date", SS_LEFTNOWORDWRAP)
        .Size(90, 8)
        .Text(IDC_STATIC, "Time", SS_LEFTNOWORDWRAP)
        .Size(90, 8);
    for (int k = 0; k < CWaveCaptureRecords::kRecords; ++k)
        t.Row()
            .Radio(IDC_WCAP_RECORD1 + k, "Record" + std::to_string(k + 1) + ":",
                   BS_AUTORADIOBUTTON | (k == 0 ? WS_GROUP | WS_TABSTOP : 0))
            .Text(IDC_WCAP_LINE1 + k, "", SS_LEFTNOWORDWRAP)
            .Size(240, 10);
    t.EndGrid();
    t.EndGroup();
    t.Row()
        .Text(IDC_STATIC, "Select record to be saved.")
        .Stretch()
        .Button(IDC_WCAP_SAVE, "Save to File", BS_DEFPUSHBUTTON | WS_TABSTOP);
}

bool CWaveCaptureRecordsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    std::vector<std::string> messages;
    {
        // The block ends the wait cursor before Tell opens its message boxes.
        CWaitCursor wait;
        messages = m_records.Open(m_doc.m_model.m_bOnLine != 0);
    }
    for (int k = 0; k < CWaveCaptureRecords::kRecords; ++k)
    {
        const bool bShown = m_records.IsRecordShown(k);
        ShowDlgItem(IDC_WCAP_RECORD1 + k, bShown);
        ShowDlgItem(IDC_WCAP_LINE1 + k, bShown);
        SetDlgItemText(IDC_WCAP_LINE1 + k, m_records.RecordText(k));
    }
    Tell(messages);
    return true;
}

void CWaveCaptureRecordsDlg::Tell(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        MessageBox(message, {}, MB_OK, this);
}

bool CWaveCaptureRecordsDlg::OnCommand(int nID, int nCode)
{
    // The radio ids are consecutive, so the distance from the first is the record's index: 2127
    // gives 2. The base class still gets the command afterwards, also after a save.
    if (nCode == BN_CLICKED && nID >= IDC_WCAP_RECORD1 && nID <= IDC_WCAP_RECORD8)
        m_nSelected = nID - IDC_WCAP_RECORD1;
    else if (nCode == BN_CLICKED && nID == IDC_WCAP_SAVE)
        SaveSelectedRecord();
    return CDialog::OnCommand(nID, nCode);
}

void CWaveCaptureRecordsDlg::SaveSelectedRecord()
{
    // No radio button is checked by the code at the start, so m_nSelected stays -1 until the user
    // clicks one.
    if (m_nSelected < 0)
    {
        Tell({LoadString(CWaveCaptureRecords::kNoRecordSelected)});
        return;
    }
    if (m_doc.m_model.m_bOnLine == 0)
    {
        Tell({LoadString(CWaveCaptureRecords::kNotOnline)});
        return;
    }
    // Without the headers no file can be written: the user is told so before being asked for a name.
    if (!m_records.IsListed())
    {
        Tell({WaveCaptureRecordText::kHeadersNotRead});
        return;
    }
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = CWaveCaptureRecords::kFilter;
    choice.m_strDefExt = "cap";
    choice.m_strFileName = CWaveCaptureRecords::FileName(m_nSelected);
    const std::optional<std::string> path = ChooseFile(choice, this);
    if (!path)
        return;
    std::vector<std::string> messages;
    {
        CWaitCursor wait;
        m_records.SaveRecord(m_nSelected, true, *path, m_doc.m_model.m_strCatalog, messages);
    }
    Tell(messages);
}
