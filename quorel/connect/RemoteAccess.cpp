/*
 * Shows the modem phone book, lets the user maintain it and dials the chosen site until a relay is
 * on line. List clicks and the book commands load an entry into the edit fields, and Dial works
 * from those fields, not from the stored entry. OnDial checks the input, then posts DialModem,
 * which starts the dial; timer ticks drive it on, and each step's outcome goes through HandleStep.
 * While a dial runs, m_link and m_pWait are held and the Dial button is disabled; EndWaiting
 * undoes all three.
 */
#include "RemoteAccess.h"

#include "quorel/connect/ModemInitDlg.h"
#include "quorel/connect/PhoneEntryDlg.h"
#include "quorel/connect/SwitchConnection.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DataFolder.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ProgramLauncher.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace
{
const std::vector<std::string> kRemotePorts = {"COM1", "COM2", "COM3", "COM4"};
constexpr unsigned kRemoteEditStyle = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;

struct CColumn
{
    const char* m_pszTitle;
    Qt::Alignment m_alignment;
    int m_nWidth; // dialog units
};
// The position in this table is the column number passed to CellText and SortByColumn, so
// reordering it means reordering the phone book's columns as well.
constexpr CColumn kColumns[CPhoneBook::kColumnCount] = {
    {"Rec.", Qt::AlignRight, 25},       {"Phone Number.", Qt::AlignRight, 70}, {"Description", Qt::AlignCenter, 100},
    {"Unit Addr", Qt::AlignCenter, 45}, {"Baud", Qt::AlignCenter, 45},         {"Frame", Qt::AlignCenter, 50},
    {"COS", Qt::AlignCenter, 45},       {"Port", Qt::AlignCenter, 45},
};

void ShowWarning(const std::string& text)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(text, {}, MB_ICONEXCLAMATION);
}
} // namespace

// Used when the constructor is given an empty path; otherwise the caller's file is loaded and
// saved.
std::string CRemoteAccess::PhoneBookPath()
{
    return JoinFolder(DataFolder(), CPhoneBook::kFileName);
}

// A line passed in stays the caller's; without one the dialog creates and owns a serial line.
// m_dial is built from a reference to whichever is used, so m_pOwnLine must be declared before
// m_dial in the class: members are initialised in declaration order, not in the order written
// here.
CRemoteAccess::CRemoteAccess(CQuorelDoc& doc, QWidget* pParentWnd, const std::string& phoneBookPath, IModemLine* line)
    : CDialog(IDD_REMOTE_ACCESS, pParentWnd), m_doc(doc),
      m_strPath(phoneBookPath.empty() ? PhoneBookPath() : phoneBookPath),
      m_pOwnLine(line ? nullptr : std::make_unique<CSerialModemLine>()), m_dial(doc, line ? *line : *m_pOwnLine, *this)
{
    // A non-empty result is a message for the user. The dialog still opens after it, so entries
    // can be added and saved.
    const std::string message = m_book.Load(m_strPath);
    if (!message.empty())
        MessageBox(message);
}

CRemoteAccess::~CRemoteAccess() = default;

// Builds the table at its full size; the cells stay without items until FillPhoneList runs.
// Editing in place is switched off because changes go through the entry dialog.
QTableWidget* CRemoteAccess::MakePhoneList(QWidget* parent)
{
    auto* list = new QTableWidget(CPhoneBook::kRowCount, CPhoneBook::kColumnCount, parent);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->horizontalHeader()->setSectionsClickable(true);
    list->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < CPhoneBook::kColumnCount; ++c)
    {
        auto* header = new QTableWidgetItem(QString::fromLatin1(kColumns[c].m_pszTitle));
        header->setTextAlignment(kColumns[c].m_alignment | Qt::AlignVCenter);
        list->setHorizontalHeaderItem(c, header);
        list->setColumnWidth(c, DialogUnitsToPixelsX(kColumns[c].m_nWidth, list->font()));
    }
    // cellClicked comes from the mouse, not from setCurrentCell. Code that moves the current row
    // therefore has to call LoadRow itself when the fields should follow.
    connect(list, &QTableWidget::cellClicked, this, [this](int nRow, int) { OnSelectEntry(nRow); });
    connect(list, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OnEditData(); });
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { OnColumnClick(c); });
    // Set while the dialog's controls are being created, so PhoneList() can be used from
    // OnInitDialog onwards but not in the constructor.
    m_pList = list;
    return list;
}

QTableWidget* CRemoteAccess::PhoneList() const
{
    return m_pList;
}

void CRemoteAccess::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Modem Location").DialogSize(498, 346);
    t.Row()
        .Custom(
            IDC_REMOTE_PHONE_LIST, [this](QWidget* parent) { return MakePhoneList(parent); }, WS_TABSTOP)
        .Size(484, 190);
    t.Row()
        .Button(IDC_REMOTE_ADD, "Add", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .Button(IDC_REMOTE_EDIT, "Edit", WS_TABSTOP)
        .Button(IDC_REMOTE_DELETE, "Delete ", WS_TABSTOP)
        .Button(IDC_REMOTE_SAVE, "Save", WS_TABSTOP)
        .Stretch();
    t.BeginFrame();
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Dialing string:").Edit(IDC_REMOTE_DIAL_STRING, kRemoteEditStyle).Size(150, 12);
    t.Row().Text(IDC_STATIC, "Baud Rate:").Edit(IDC_REMOTE_BAUD, kRemoteEditStyle).Size(60, 12);
    t.Row().Text(IDC_STATIC, "Frame:").Edit(IDC_REMOTE_FRAME, kRemoteEditStyle).Size(80, 12);
    t.Row().Text(IDC_STATIC, "Unit Address:").Edit(IDC_REMOTE_UNIT_ADDRESS, kRemoteEditStyle).Size(40, 12);
    t.EndGrid();
    t.EndFrame();
    t.BeginGroup(IDC_REMOTE_DIAL_MODE, "Dial Mode");
    t.Row().Radio(IDC_REMOTE_TONE_DIAL, "Tone Dial", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    t.Row().Radio(IDC_REMOTE_PULSE_DIAL, "Pulse Dial", BS_AUTORADIOBUTTON);
    // WS_GROUP here ends the group begun by Tone Dial, so the radio exchange covers just the two
    // dial modes.
    t.Row().Check(IDC_REMOTE_COS, "Code Operated Switch (COS)", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP);
    t.Row()
        .Text(IDC_STATIC, "Comm Port")
        .Combo(IDC_REMOTE_PORT, CBS_DROPDOWNLIST | WS_TABSTOP, kRemotePorts)
        .Size(60, 0);
    t.EndGroup();
    t.Row().Stretch();
    t.Row()
        .Stretch()
        .Button(IDC_REMOTE_DIAL, "Dial", WS_TABSTOP)
        .Button(IDC_REMOTE_ADVANCED, "Advanced", WS_TABSTOP)
        .Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CRemoteAccess::GetCommandMap() const
{
    using Map = CCommandMap<CRemoteAccess>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_REMOTE_ADD, &CRemoteAccess::OnAddData),
                          Map::Control(BN_CLICKED, IDC_REMOTE_EDIT, &CRemoteAccess::OnEditData),
                          Map::Control(BN_CLICKED, IDC_REMOTE_DELETE, &CRemoteAccess::OnDeleteData),
                          Map::Control(BN_CLICKED, IDC_REMOTE_SAVE, &CRemoteAccess::OnSaveData),
                          Map::Control(BN_CLICKED, IDC_REMOTE_DIAL, &CRemoteAccess::OnDial),
                          Map::Control(BN_CLICKED, IDC_REMOTE_ADVANCED, &CRemoteAccess::OnAdvanced),
                          Map::Control(CBN_SELCHANGE, IDC_REMOTE_PORT, &CRemoteAccess::OnSelChangePort)});
    return &map;
}

void CRemoteAccess::DoDataExchange(CDataExchange* pDX)
{
    // The member holds the position in the radio group: 0 for Tone Dial, 1 for Pulse Dial. The
    // port combo is not exchanged here; SelectPort sets it and DialModem reads it.
    DDX_Radio(pDX, IDC_REMOTE_TONE_DIAL, m_nDialMode);
    DDX_Check(pDX, IDC_REMOTE_COS, m_bCos);
    DDX_Text(pDX, IDC_REMOTE_DIAL_STRING, m_strDialString);
    DDX_Text(pDX, IDC_REMOTE_BAUD, m_strBaud);
    DDX_Text(pDX, IDC_REMOTE_FRAME, m_strFrame);
    DDX_Text(pDX, IDC_REMOTE_UNIT_ADDRESS, m_strUnitAddress);
}

bool CRemoteAccess::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The row order is set before the table is filled, because CellText is asked by displayed row.
    m_book.ShowStoredOrder();
    FillPhoneList();
    PhoneList()->setCurrentCell(0, 0);
    LoadRow(m_book.GetCurrentRow());
    return true;
}

void CRemoteAccess::FillPhoneList()
{
    QTableWidget* list = PhoneList();
    // Covers every row of the table, not just those with entries, so texts left over from a
    // deleted entry are overwritten.
    for (int r = 0; r < CPhoneBook::kRowCount; ++r)
        for (int c = 0; c < CPhoneBook::kColumnCount; ++c)
        {
            auto* item = new QTableWidgetItem(QString::fromStdString(m_book.CellText(r, c)));
            item->setTextAlignment(kColumns[c].m_alignment | Qt::AlignVCenter);
            // setItem gives the item to the table, which deletes the one it replaces; repeated
            // filling does not pile up items.
            list->setItem(r, c, item);
        }
}

int CRemoteAccess::FocusedRow() const
{
    // Qt returns -1 when no cell is current, so callers leave it to the phone book to turn down
    // such a row.
    return PhoneList()->currentRow();
}

// Replaces whatever the user typed in the fields with the row's entry. The members are set first
// and then moved to the controls by UpdateData(false); the port goes through SelectPort instead.
void CRemoteAccess::LoadRow(int nRow)
{
    const CModemData entry = m_book.RowEntry(nRow);
    m_strDialString = entry.m_strPhoneNumber;
    m_strUnitAddress = entry.m_strUnitAddress;
    m_strBaud = entry.m_strBaud;
    m_strFrame = entry.m_strFrame;
    m_bCos = entry.m_nCos ? 1 : 0;
    m_strPortName = entry.m_strPort;
    SelectPort();
    UpdateData(false);
}

void CRemoteAccess::SelectPort()
{
    auto* ports = GetDlgItemAs<QComboBox>(IDC_REMOTE_PORT);
    // Stays -1, which shows no port, when the name is empty or not in the list. The test for an
    // empty name is needed because every text starts with an empty one, and COM1 would be picked.
    int nIndex = -1;
    // The stored name has to be the beginning of a list text, in upper or lower case: "com2"
    // selects index 1, and a bare "COM" stops at the first match, index 0.
    for (int i = 0; i < ports->count() && !m_strPortName.empty(); ++i)
        if (ports->itemText(i).startsWith(QString::fromStdString(m_strPortName), Qt::CaseInsensitive))
        {
            nIndex = i;
            break;
        }
    ports->setCurrentIndex(nIndex);
}

void CRemoteAccess::OnSelectEntry(int nRow)
{
    LoadRow(nRow);
}

void CRemoteAccess::OnColumnClick(int nColumn)
{
    // The entry number is taken before sorting, since the row number means another entry
    // afterwards. It is negative on a row without an entry, and the loop below then does nothing.
    // The edit fields are not reloaded, so typed changes survive a sort.
    const int nFocusedEntry = m_book.EntryOfRow(FocusedRow());
    m_book.SortByColumn(nColumn);
    FillPhoneList();
    // The focus stays on the entry it was on, wherever the sort put its row.
    for (int r = 0; r < CPhoneBook::kRowCount && nFocusedEntry >= 0; ++r)
        if (m_book.EntryOfRow(r) == nFocusedEntry)
            PhoneList()->setCurrentCell(r, 0);
}

// The common end of Add, Edit and Delete. It drops a column sort, redraws the list and then makes
// the book's current row current in the table and in the fields; the order matters because that
// row is counted in the stored order.
void CRemoteAccess::RefreshAfterCommand(bool bFocusDialString)
{
    m_book.ShowStoredOrder();
    FillPhoneList();
    PhoneList()->setCurrentCell(m_book.GetCurrentRow(), 0);
    LoadRow(m_book.GetCurrentRow());
    if (bFocusDialString)
        GotoDlgCtrl(IDC_REMOTE_DIAL_STRING);
}

void CRemoteAccess::OnAddData()
{
    // Tested before the entry dialog opens, so the user does not fill in a site that cannot be
    // taken.
    if (m_book.GetCount() >= CPhoneBook::kMaxEntries)
    {
        MessageBox(CPhoneBook::kFullText);
        return;
    }
    CPhoneEntryDlg dlg(this);
    // Starting values for a new site; the phone number and description start empty, and the entry
    // dialog insists on the number.
    dlg.m_strBaud = "9600";
    dlg.m_strFrame = "None - 8 - 1";
    dlg.m_strUnitAddress = "1";
    dlg.m_strPort = "COM1";
    if (dlg.DoModal() != IDOK)
        return;
    CModemData entry;
    entry.m_strPhoneNumber = dlg.m_strPhoneNumber;
    entry.m_strDescription = dlg.m_strDescription;
    entry.m_strUnitAddress = dlg.m_strUnitAddress;
    entry.m_strBaud = dlg.m_strBaud;
    entry.m_strFrame = dlg.m_strFrame;
    entry.m_nCos = dlg.m_bCos ? 1 : 0;
    entry.m_strPort = dlg.m_strPort;
    // The focused row tells the book where the user stands in the list; it may be -1 when no row
    // is current.
    m_book.Add(FocusedRow(), std::move(entry));
    RefreshAfterCommand(true);
}

void CRemoteAccess::OnEditData()
{
    const int nRow = FocusedRow();
    // With a column sort active, row and entry numbers differ. The entry number finds the data to
    // show, while the row is what Edit takes below.
    const int nEntry = m_book.EntryOfRow(nRow);
    if (nEntry < 0)
    {
        MessageBox(kEditWithoutRowText);
        return;
    }
    // A reference into the book, used just to fill the dialog; the book is not changed until the
    // dialog has closed.
    const CModemData& old = m_book.Entry(nEntry);
    CPhoneEntryDlg dlg(this);
    dlg.m_strPhoneNumber = old.m_strPhoneNumber;
    dlg.m_strDescription = old.m_strDescription;
    dlg.m_strUnitAddress = old.m_strUnitAddress;
    dlg.m_strBaud = old.m_strBaud;
    dlg.m_strFrame = old.m_strFrame;
    dlg.m_bCos = old.m_nCos ? 1 : 0;
    dlg.m_strPort = old.m_strPort;
    if (dlg.DoModal() == IDOK)
    {
        // All seven fields are carried over, because Edit receives a whole new entry; a field
        // added to CModemData has to be copied here, in OnAddData and in the filling above.
        CModemData entry;
        entry.m_strPhoneNumber = dlg.m_strPhoneNumber;
        entry.m_strDescription = dlg.m_strDescription;
        entry.m_strUnitAddress = dlg.m_strUnitAddress;
        entry.m_strBaud = dlg.m_strBaud;
        entry.m_strFrame = dlg.m_strFrame;
        entry.m_nCos = dlg.m_bCos ? 1 : 0;
        entry.m_strPort = dlg.m_strPort;
        m_book.Edit(nRow, std::move(entry));
    }
    else
        m_book.SetCurrentRow(nEntry);
    // The refresh also follows a cancel. In that case the entry number was set as current row, not
    // the sorted row, because the refresh returns to the stored order.
    RefreshAfterCommand(true);
}

void CRemoteAccess::OnDeleteData()
{
    // An empty book gets its own message; a failed Delete below means the focused row holds no
    // entry.
    if (m_book.GetCount() == 0)
    {
        MessageBox(kDeleteEmptyText);
        return;
    }
    if (!m_book.Delete(FocusedRow()))
    {
        MessageBox(kDeleteWithoutRowText);
        return;
    }
    RefreshAfterCommand(true);
}

void CRemoteAccess::OnSaveData()
{
    // The other handlers here change the book in memory and do not call Save, so closing the
    // dialog without this command leaves their changes unsaved by it. An empty result means there
    // is nothing to report.
    const std::string message = m_book.Save(m_strPath);
    if (!message.empty())
        MessageBox(message);
}

void CRemoteAccess::OnSelChangePort()
{
    // Returns the keyboard to the list after a choice. The chosen port is not stored here;
    // DialModem reads it from the combo.
    PhoneList()->setFocus();
}

// First half of dialing: validates while the dialog is still idle, then schedules DialModem.
// Nothing is acquired before the check passes, so a refusal can return without any clean-up.
void CRemoteAccess::OnDial()
{
    if (!UpdateData(true))
        return;
    // Holds just the fields the check is given. Baud, frame, port and dial mode are added when
    // DialModem builds its own request.
    CDialRequest request;
    request.m_strUnitAddress = m_strUnitAddress;
    request.m_strDialString = m_strDialString;
    request.m_strInitString = CProfile::App().Get(ProfileKeys::kModemInitialString);
    const CModemDial::CStep check = m_dial.Check(request);
    // kWaiting is the pass result here: the dial may go on. Any other value ends the attempt with
    // an optional message and focus.
    if (check.m_eEnd != CModemDial::kWaiting)
    {
        if (check.m_eFocus == CModemDial::kFocusDialString)
            GotoDlgCtrl(IDC_REMOTE_DIAL_STRING);
        if (!check.m_strMessage.empty())
        {
            if (check.m_bWarning)
                ShowWarning(check.m_strMessage);
            else
                MessageBox(check.m_strMessage);
        }
        // Unlike the dialing string, the address gets its focus after the message has closed,
        // followed by the selection of the wrong character.
        if (check.m_eFocus == CModemDial::kFocusUnitAddress)
        {
            GotoDlgCtrl(IDC_REMOTE_UNIT_ADDRESS);
            // The position counts from 1 and Qt's from 0: a bad third character gives
            // setSelection(2, 1). Zero means no particular character, and nothing is selected.
            if (auto* edit = GetDlgItemAs<QLineEdit>(IDC_REMOTE_UNIT_ADDRESS); edit && check.m_nBadPosition > 0)
                edit->setSelection(check.m_nBadPosition - 1, 1);
        }
        return;
    }
    // Dial stays disabled while a dial runs: a second one would overwrite the port record kept for the first.
    EnableDlgItem(IDC_REMOTE_DIAL, false);
    // Dialing starts once the click has been handled.
    PostToEventLoop(*this, [this] { DialModem(); });
}

void CRemoteAccess::DialModem()
{
    // Cancelled before the dial began: nothing to dial.
    if (!isVisible())
        return;
    // The port is read from the combo because the data exchange leaves it out. The other fields
    // were brought into the members by OnDial's UpdateData, so the request uses the values that
    // were checked.
    m_strPortName = GetDlgItemAs<QComboBox>(IDC_REMOTE_PORT)->currentText().toStdString();
    CDialRequest request;
    request.m_nDialMode = m_nDialMode;
    request.m_bCos = m_bCos;
    request.m_strDialString = m_strDialString;
    request.m_strBaud = m_strBaud;
    request.m_strFrame = m_strFrame;
    request.m_strUnitAddress = m_strUnitAddress;
    request.m_strPortName = m_strPortName;
    // Read from the profile, where OnAdvanced writes it, so a string changed since the dialog
    // opened takes effect.
    m_strInitString = CProfile::App().Get(ProfileKeys::kModemInitialString);
    request.m_strInitString = m_strInitString;
    // Both are taken before Dial, since Dial may already return a final step; HandleStep then
    // releases them through EndWaiting.
    m_link.emplace();
    m_pWait = std::make_unique<CWaitCursor>();
    HandleStep(m_dial.Dial(request));
}

// Creates the timer on first use and connects it once, so that later starts do not deliver each
// tick twice. Starting a running timer restarts it with the new period. The dialog is its parent
// and deletes it.
void CRemoteAccess::StartTimer(unsigned nPeriodMs)
{
    if (!m_pPoll)
    {
        m_pPoll = new QTimer(this);
        connect(m_pPoll, &QTimer::timeout, this, &CRemoteAccess::OnTimer);
    }
    m_pPoll->start(int(nPeriodMs));
}

void CRemoteAccess::StopTimer()
{
    if (m_pPoll)
        m_pPoll->stop();
}

void CRemoteAccess::OnTimer()
{
    // A tick is handled like the first step of the dial, so the result is acted on in one place
    // whether it comes at once or after many ticks.
    HandleStep(m_dial.Tick());
}

// Gives up what DialModem and OnDial took for a dial. An empty m_pWait afterwards tells OnCancel
// that no dial is waiting.
void CRemoteAccess::EndWaiting()
{
    m_pWait.reset();
    m_link.reset();
    EnableDlgItem(IDC_REMOTE_DIAL, true);
}

// Acts on the outcome of a dial step. Each final outcome calls EndWaiting before a message or
// window appears, so that the wait cursor does not lie over it and a new dial is possible.
void CRemoteAccess::HandleStep(const CModemDial::CStep& step)
{
    switch (step.m_eEnd)
    {
    case CModemDial::kWaiting:
        return;
    // The attempt is over but the dialog stays open for another. Both messages may be present; the
    // loader's is shown first.
    case CModemDial::kIdle:
        EndWaiting();
        if (!step.m_strLoaderMessage.empty())
            MessageBox(step.m_strLoaderMessage, {}, MB_ICONEXCLAMATION);
        if (!step.m_strMessage.empty())
            ShowWarning(step.m_strMessage);
        return;
    // The call is up and the user now has to work the switch, which closes this dialog with either
    // result.
    case CModemDial::kSwitch:
        EndWaiting();
        ConnectThroughSwitch();
        return;
    case CModemDial::kConnected:
        EndWaiting();
        EndDialog(IDOK);
        return;
    }
}

void CRemoteAccess::ConnectThroughSwitch()
{
    // Leaving the switch without a relay ends the call and puts the port record back as it was before the dial.
    CConnectSequence attempt(m_doc, m_dial.GetSavedPort());
    // The leading :: picks the free function; without it the name would mean this member function,
    // which takes no arguments.
    EndDialog(::ConnectThroughSwitch(*this, m_doc, attempt) ? IDOK : IDCANCEL);
}

// The dial is cancelled before its cursor and link are released and the dialog closes. If Dial was
// clicked but DialModem has not run yet, m_pWait is still empty and the posted call finds the
// dialog hidden and returns.
void CRemoteAccess::OnCancel()
{
    m_dial.Cancel();
    if (m_pWait)
        EndWaiting();
    CDialog::OnCancel();
}

// Edits the string kept in the profile, not a setting of this dialog alone. It is written as soon
// as the user accepts, so it stays changed even if Modem Location is then cancelled.
void CRemoteAccess::OnAdvanced()
{
    CModemInitDlg dlg(this);
    dlg.m_strInitString = CProfile::App().Get(ProfileKeys::kModemInitialString);
    if (dlg.DoModal() != IDOK)
        return;
    m_strInitString = dlg.m_strInitString;
    // Dialing reads the string from the profile, so this write is what makes the change effective;
    // setting the member would not be enough.
    CProfile::App().Write(ProfileKeys::kModemInitialString, m_strInitString);
}
