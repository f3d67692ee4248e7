/*
 * Lists the records of the relay's fault recorder and exports the focused one as a COMTRADE pair.
 * OnInitDialog only prepares an empty grid and posts the reading to the event loop; ListRecords
 * then opens the link, asks for the password and reads the count before the headers. Listing and
 * saving both pass through RunTransfer, whose flags make OnCancel hold a close until the transfer
 * has returned. m_bLinked carries the state of the link from either of them to OnCancel, which
 * ends it through m_records.
 */
#include "WaveformDFRCaptureRecords.h"

#include "quorel/capture/model/CaptureIds.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/controls/ControlListCtrl.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/progress/ProgressWnd.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataFolder.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

#include <QTableWidgetItem>

#include <filesystem>
#include <utility>

namespace
{
struct CDfrListColumn
{
    const char* m_pszTitle;
    int m_nWidth; // dialog units
};
constexpr CDfrListColumn kDfrListColumns[] = {
    {"Sr.No", 28}, {"Record No", 45}, {"Date", 61}, {"Time", 64}, {"Trigger Source", 69},
};

std::string DfrFileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}
} // namespace

WaveformDFRCaptureRecords::WaveformDFRCaptureRecords(CQuorelDoc& doc, ICaptureRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_DFR_CAPTURE_RECORDS, pParentWnd), m_doc(doc), m_records(relay)
{
    RegisterSharedControls();
}

void WaveformDFRCaptureRecords::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Digital Fault Records").DialogSize(302, 200);
    t.Row()
        .Text(IDC_STATIC, "Number of Records Stored")
        .Edit(IDC_DFR_RECORDS_STORED, ES_LEFT | ES_READONLY)
        .Size(40, 12)
        .Edit(IDC_DFR_HIDDEN)
        .Size(20, 12)
        .Hidden()
        .Stretch();
    t.Row().Control(kControlListKind, IDC_DFR_LIST, {}, WS_TABSTOP).Size(288, 140);
    t.Row()
        .Text(IDC_STATIC, "Select record to be saved.")
        .Stretch()
        .Button(IDC_DFR_SAVE, "Save to File", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP);
}

CControlListCtrl* WaveformDFRCaptureRecords::GetList() const
{
    return GetDlgItemAs<CControlListCtrl>(IDC_DFR_LIST);
}

void WaveformDFRCaptureRecords::Tell(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        MessageBox(message, {}, MB_OK, this);
}

bool WaveformDFRCaptureRecords::OnInitDialog()
{
    CDialog::OnInitDialog();
    CControlListCtrl* list = GetList();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    // The widths are dialog units and are turned into pixels with the dialog's font, so the
    // columns grow with the text.
    for (size_t c = 0; c < std::size(kDfrListColumns); ++c)
        list->InsertColumn(int(c), kDfrListColumns[c].m_pszTitle,
                           DialogUnitsToPixelsX(kDfrListColumns[c].m_nWidth, font()), Qt::AlignCenter);
    // Blank rows fill the grid from the start. ShowRows later overwrites them from the top, and
    // OnSaveToFile refuses those left over.
    for (int i = 0; i < CDfrRecords::kListRows; ++i)
        list->InsertItem(i, "  ");
    // Offline there is nothing to read: the count shows 0, the list counts as read, and neither
    // link nor password is asked for.
    if (m_doc.m_model.m_bOnLine == 0)
    {
        SetDlgItemText(IDC_DFR_RECORDS_STORED, "0");
        m_bListed = true;
        return true;
    }
    // The records are read once the dialog is up, so that it stands behind the progress window and its password
    // question; a dialog ended before that reads nothing.
    PostToEventLoop(*this,
                    [this]
                    {
                        if (isVisible())
                            RunTransfer([this] { ListRecords(); });
                        m_bListed = true;
                    });
    return true;
}

// The flag is set for the whole transfer, because its progress window and message boxes may let a
// close of this dialog through while the relay is still being asked. It must be cleared before
// OnCancel is called, which would otherwise hold the close again. std::exchange resets the held
// close in the same step, so that it is carried out once; a dialog that has ended meanwhile is no
// longer visible and is left alone.
void WaveformDFRCaptureRecords::RunTransfer(const std::function<void()>& fnTransfer)
{
    m_bTransferring = true;
    fnTransfer();
    m_bTransferring = false;
    // The close the user asked for meanwhile, now that the relay has said all it was asked.
    if (std::exchange(m_bCloseHeld, false) && isVisible())
        OnCancel();
}

// Runs in a fixed order: link, password, run state of the recorder, record count, headers. A link
// that fails ends it after the messages, and a refused password ends the dialog. Each step's wait
// cursor has its own block, so that it is gone before a question or message appears.
void WaveformDFRCaptureRecords::ListRecords()
{
    std::vector<std::string> messages;
    {
        CWaitCursor wait;
        m_bLinked = m_records.Begin(m_doc.m_model.m_fFirmware, messages);
    }
    Tell(messages);
    if (!m_bLinked)
        return;
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
    {
        EndDialog(IDCANCEL);
        return;
    }
    m_records.SetPassword(m_doc.m_strPassword);
    {
        CWaitCursor wait;
        m_records.CheckRunning();
    }

    messages.clear();
    {
        // Owned by this dialog, which as the modal window keeps the user's clicks from every other window.
        CProgressWnd progress(this, CDfrRecords::kListTitle);
        progress.BeginModal("Progress");
        progress.SetStatusText("%s", CDfrRecords::kChecking);
        progress.SetProgressRange(0, 1, 1);
        progress.ReportStep();
        // The count is shown whether or not there are records; the headers are read only when
        // ReadRecordCount reports some. Messages of both reads gather in one list, shown after the
        // progress window has closed.
        const bool bAny = m_records.ReadRecordCount(messages);
        SetDlgItemText(IDC_DFR_RECORDS_STORED, m_records.RecordsStoredText());
        if (bAny)
        {
            progress.SetStatusText("%s", CDfrRecords::kUploadingHeaders);
            m_records.ReadHeaders(progress, messages);
        }
    }
    ShowRows();
    Tell(messages);
}

// Adds rows when there are more records than the grid has, and removes none: with 12 records and
// 10 rows two are added, with 3 records the other 7 stay blank.
void WaveformDFRCaptureRecords::ShowRows()
{
    CControlListCtrl* list = GetList();
    const std::vector<CDfrRecordRow>& rows = m_records.Rows();
    for (int i = list->rowCount(); i < int(rows.size()); ++i)
        list->InsertItem(i, "  ");
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const std::string* cells[] = {&rows[i].m_strSrNo, &rows[i].m_strRecordNo, &rows[i].m_strDate,
                                      &rows[i].m_strTime, &rows[i].m_strTriggerSource};
        for (size_t c = 0; c < std::size(cells); ++c)
        {
            list->SetItemText(int(i), int(c), *cells[c]);
            // item() returns null for a cell that holds no item, so the alignment is set only
            // where there is one.
            if (QTableWidgetItem* item = list->item(int(i), int(c)))
                item->setTextAlignment(Qt::AlignCenter);
        }
    }
}

bool WaveformDFRCaptureRecords::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == IDC_DFR_SAVE)
    {
        RunTransfer([this] { OnSaveToFile(); });
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

void WaveformDFRCaptureRecords::OnSaveToFile()
{
    // The current row is -1 when none is focused. Blank filler rows can be focused too, so the row
    // is also held against the number of records: with 3 stored, rows 0 to 2 can be saved.
    const int nRow = GetList()->currentRow();
    if (nRow < 0 || nRow >= m_records.RecordsStored())
    {
        Tell({LoadString(CDfrRecords::kNoRecordSelected)});
        return;
    }
    if (m_doc.m_model.m_bOnLine == 0)
        return;
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = LoadString(CDfrRecords::kFilter);
    choice.m_strDefExt = "cfg";
    choice.m_strFileName = "Untitled";
    choice.m_strFolder = DataFolder();
    const std::optional<std::string> chosen = ChooseFile(choice, nullptr);
    if (!chosen)
        return;
    const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(*chosen);
    // The chooser asked about the name it returned; a name the program made up is asked about here.
    for (const std::string* path : {&paths.m_strConfiguration, &paths.m_strData})
        if (*path != *chosen && CaptureFileTarget::Exists(*path) &&
            MessageBox(DfrFileName(*path) + " already exists.\nDo you want to replace it?", {},
                       MB_YESNO | MB_ICONWARNING, this) != IDYES)
            return;
    // Kept only after every question about replacing a file was answered with Yes; a declined
    // export leaves the paths of the one before.
    m_strConfigurationPath = paths.m_strConfiguration;
    m_strDataPath = paths.m_strData;

    std::vector<std::string> messages;
    {
        CWaitCursor wait;
        CProgressWnd progress(this, CDfrRecords::kSaveTitle);
        progress.BeginModal("Progress");
        progress.SetStatusText("%s%s", CDfrRecords::kUploadingData, m_strDataPath.c_str());
        // Set before the save, so that OnCancel calls End afterwards even when the link could not
        // be opened for the list.
        m_bLinked = true;
        m_records.SaveRecord(nRow, paths, m_doc.m_commPort.m_nUnitAddress, progress, messages);
    }
    Tell(messages);
}

// During a transfer the close is only noted, and RunTransfer calls this method again when the
// transfer is over. Otherwise the link is ended first, while the dialog still stands to own the
// message boxes, and the base class closes it last.
void WaveformDFRCaptureRecords::OnCancel()
{
    if (m_bTransferring)
    {
        m_bCloseHeld = true;
        return;
    }
    if (m_bLinked)
    {
        std::vector<std::string> messages;
        {
            CWaitCursor wait;
            m_records.End(messages);
        }
        // Cleared once End has run, so that a second close does not end the link again.
        m_bLinked = false;
        Tell(messages);
    }
    CDialog::OnCancel();
}
