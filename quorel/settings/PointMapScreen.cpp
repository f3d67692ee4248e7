/*
 * Lets the user build the point lists of the DNP types through m_pEditor, which holds the working
 * copy. A command changes the editor first, and then the widgets are filled again from it, so they
 * hold little more than the selection and the current row. OnInitDialog creates the editor, and
 * the handlers and Editor() need it to exist. The static CDNPdata::m_nShownType is kept in step
 * with the type list. OnOK and OnCloseOk commit the copy to m_dnp, while OnCancel leaves m_dnp
 * alone.
 */
#include "PointMapScreen.h"

#include "ChangeClassDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/DnpConverterRun.h"
#include "quorel/settings/model/DnpPointFiles.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"

#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

namespace
{
// Makes a read-only table in which a click selects one whole row. The widths add up to 370 pixels;
// if the table is wider than that, the last column takes the rest.
QTableWidget* MakePointTable(QWidget* pParent)
{
    auto* table = new QTableWidget(0, 4, pParent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    table->verticalHeader()->hide();
    table->setHorizontalHeaderLabels({"Record # ", "Point#", "Variable", "Class"});
    // Wide enough for their headings in the program's font; the variable column takes what is left.
    const int widths[] = {70, 56, 170, 74};
    for (int nColumn = 0; nColumn < 4; ++nColumn)
    {
        table->setColumnWidth(nColumn, widths[nColumn]);
        table->horizontalHeaderItem(nColumn)->setTextAlignment(Qt::AlignCenter);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}
} // namespace

CPointMapScreen::CPointMapScreen(CDNPParameters& dnp, QWidget* pParentWnd)
    : CDialog(IDD_POINT_MAP, pParentWnd), m_dnp(dnp)
{
}

CPointMapScreen::~CPointMapScreen()
{
    m_tips.HideTip();
}

QTableWidget* CPointMapScreen::PointTable() const
{
    return GetDlgItemAs<QTableWidget>(IDC_POINT_TABLE);
}

void CPointMapScreen::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("DNP Points Map").DialogSize(531, 262);
    t.Text(IDC_STATIC, "Point Map file name:").At(7, 6, 90, 10);
    t.Text(IDC_STATIC, "mapxbin ver#").At(291, 6, 56, 10);
    t.Text(IDC_MAPXBIN_VERSION, "MAPXBIN", SS_SUNKEN).At(349, 5, 58, 11);
    t.Text(IDC_STATIC, "mapxdnp ver#").At(413, 6, 56, 10);
    t.Text(IDC_MAPXDNP_VERSION, "MAPXDNP ", SS_SUNKEN).At(471, 5, 53, 11);
    t.Text(IDC_STATIC, "DNP Type").At(7, 22, 100, 10);
    t.Text(IDC_STATIC, "Master File").At(115, 22, 60, 10);
    t.Text(IDC_STATIC, "Variable List").At(178, 22, 62, 10);
    t.List(IDC_TYPE_LIST, LBS_NOTIFY | WS_TABSTOP).At(7, 34, 100, 200);
    t.List(IDC_VARIABLE_LIST, LBS_NOTIFY | LBS_MULTIPLESEL | WS_TABSTOP).At(115, 34, 125, 200);
    t.Button(IDC_POINT_INSERT, "Insert ->", WS_TABSTOP).At(246, 60, 72, 14);
    t.Button(IDC_POINT_REPLACE, "<- Replace ->", WS_TABSTOP).At(246, 80, 72, 14);
    t.Button(IDC_POINT_REMOVE, "<- Remove", WS_TABSTOP).At(246, 100, 72, 14);
    t.Button(IDC_POINT_CLEAR_TYPE, "Clear one scren ->", WS_TABSTOP).At(246, 130, 72, 14);
    t.Button(IDC_POINT_CLEAR_ALL, "Clear All screens ->", WS_TABSTOP).At(246, 150, 72, 14);
    // The table scrolls across; it is narrower than its columns so that the window fits a small screen.
    t.Custom(
         IDC_POINT_TABLE, [](QWidget* pParent) { return MakePointTable(pParent); }, WS_TABSTOP)
        .At(324, 22, 200, 212);
    // IDOK belongs to Save, so the OK button needs an id of its own, which OnCommand sends to
    // OnCloseOk.
    t.Button(IDOK, "Save", BS_DEFPUSHBUTTON | WS_TABSTOP).At(354, 242, 52, 14);
    t.Button(IDC_POINT_OK, "OK", WS_TABSTOP).At(413, 242, 52, 14);
    t.Button(IDCANCEL, "Cancel", WS_TABSTOP).At(472, 242, 52, 14);
}

bool CPointMapScreen::OnInitDialog()
{
    CDialog::OnInitDialog();
    QTableWidget* table = PointTable();
    // Connected once, because connecting the same table again in a second run would make one click
    // run its handler twice. The lambdas look up m_pEditor when they fire, so they work with the
    // editor created further down.
    if (!m_bTableConnected)
    {
        QObject::connect(table, &QTableWidget::cellClicked, this, [this](int nRow, int) { m_pEditor->ClickRow(nRow); });
        QObject::connect(table, &QTableWidget::cellDoubleClicked, this,
                         [this](int nRow, int) { OnDblclkPointTable(nRow); });
        m_bTableConnected = true;
    }

    auto* types = GetDlgItemAs<QListWidget>(IDC_TYPE_LIST);
    types->clear();
    for (int nType = 0; nType < CDNPdata::kPointTypes; ++nType)
        types->addItem(QString::fromUtf8(CDNPdata::TypeName(nType)));
    CDNPdata::m_nShownType = 0;

    auto* variables = GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST);
    m_tips.Init(variables);
    // Without tracking, Qt sends move events just while a button is held, and mouseMoveEvent could
    // not hide the tip on a plain move.
    setMouseTracking(true);

    // Starts from m_dnp again and drops what an earlier run left uncommitted. It has to precede
    // ChangeVariableList and FillPointTable, which read from the editor.
    m_pEditor.emplace(m_dnp);
    {
        // Blocked so that setting the row does not raise a type change; the lists are filled
        // directly below.
        const QSignalBlocker block(types);
        types->setCurrentRow(0);
    }
    ChangeVariableList(0);
    FillPointTable();
    if (table->rowCount() > 0)
        table->selectRow(0);
    // The version line keeps its line feed in the record; the field shows the text.
    std::string version = m_dnp.m_strMapxbinVersion;
    // Strips all line ends from the tail, so a text ending in CR LF loses both. The empty test
    // comes first because back() needs a character.
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r'))
        version.pop_back();
    SetDlgItemText(IDC_MAPXBIN_VERSION, version);
    SetDlgItemText(IDC_MAPXDNP_VERSION, m_dnp.m_strMapxdnpVersion);
    return true;
}

// Rebuilds the list for the editor's current type; nType is not used, so the editor must be on the
// right type before the call. Signals are blocked so that clearing and filling do not count as
// picking a variable. The rebuild also drops the selection.
void CPointMapScreen::ChangeVariableList(int nType)
{
    auto* variables = GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST);
    const QSignalBlocker block(variables);
    variables->clear();
    for (const std::string& text : m_pEditor->Variables())
        variables->addItem(QString::fromStdString(text));
    // The tip function holds a pointer into m_pEditor, which is valid as long as the optional
    // holds an editor.
    const CPointMapEditor* pEditor = &*m_pEditor;
    m_tips.SetTipList([pEditor](const std::string& strItem) { return pEditor->TipText(strItem); });
    (void)nType;
}

// Setting the row count deletes surplus rows and adds new ones without items, so items are made
// just where none exist: going from 3 to 5 rows makes 8 new items, while the 12 old ones get new
// text. The table owns its items.
void CPointMapScreen::FillPointTable()
{
    QTableWidget* table = PointTable();
    const int nRows = m_pEditor->RowCount();
    table->setRowCount(nRows);
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        const std::array<std::string, 4> texts = m_pEditor->RowTexts(nRow);
        for (int nColumn = 0; nColumn < 4; ++nColumn)
        {
            QTableWidgetItem* item = table->item(nRow, nColumn);
            if (!item)
            {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                table->setItem(nRow, nColumn, item);
            }
            item->setText(QString::fromStdString(texts[nColumn]));
        }
    }
}

std::vector<int> CPointMapScreen::SelectedVariables() const
{
    std::vector<int> selected;
    auto* variables = GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST);
    for (int nItem = 0; nItem < variables->count(); ++nItem)
        if (variables->item(nItem)->isSelected())
            selected.push_back(nItem);
    return selected;
}

int CPointMapScreen::FocusedRow() const
{
    // This is -1 when the table has no current row; Remove and Replace get that value as it is.
    return PointTable()->currentRow();
}

bool CPointMapScreen::OnCommand(int nID, int nCode)
{
    switch (nID)
    {
    case IDC_TYPE_LIST:
        if (nCode == LBN_SELCHANGE)
            OnTypeChange();
        return true;
    case IDC_VARIABLE_LIST:
        if (nCode == LBN_SELCHANGE)
            OnPickVariable();
        else if (nCode == LBN_DBLCLK)
        {
            PointTable()->setFocus();
            OnInsert();
        }
        return true;
    case IDC_POINT_INSERT:
        OnInsert();
        return true;
    case IDC_POINT_REPLACE:
        OnReplace();
        return true;
    case IDC_POINT_REMOVE:
        OnRemove();
        return true;
    case IDC_POINT_CLEAR_TYPE:
        m_pEditor->ClearType();
        ChangeVariableList(m_pEditor->GetType());
        FillPointTable();
        return true;
    case IDC_POINT_CLEAR_ALL:
    {
        m_pEditor->ClearAllTypes();
        auto* types = GetDlgItemAs<QListWidget>(IDC_TYPE_LIST);
        // The row is set silently, so the shown type and both lists are reset by hand here.
        const QSignalBlocker block(types);
        types->setCurrentRow(0);
        CDNPdata::m_nShownType = 0;
        ChangeVariableList(0);
        FillPointTable();
        return true;
    }
    case IDC_POINT_OK:
        OnCloseOk();
        return true;
    default:
        return CDialog::OnCommand(nID, nCode);
    }
}

void CPointMapScreen::OnTypeChange()
{
    const int nType = GetDlgItemAs<QListWidget>(IDC_TYPE_LIST)->currentRow();
    if (nType < 0)
        return;
    CDNPdata::m_nShownType = nType;
    // The editor must change type before the lists are filled, since both fills ask the editor and
    // not the type list.
    m_pEditor->SetType(nType);
    ChangeVariableList(nType);
    FillPointTable();
}

void CPointMapScreen::OnPickVariable()
{
    m_pEditor->PickVariable(GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST)->currentRow());
    // The insert position is checked against the table because it need not be an existing row;
    // when it is not, the table selection stays.
    const int nRow = m_pEditor->GetInsertRow();
    if (nRow >= 0 && nRow < PointTable()->rowCount())
        PointTable()->selectRow(nRow);
}

void CPointMapScreen::OnInsert()
{
    if (!m_pEditor->CanInsert())
        return;
    if (m_pEditor->AsksMax() && MessageBox(CPointMapEditor::kMaxQuestion, {}, MB_YESNO | MB_ICONWARNING, this) != IDYES)
        return;
    m_pEditor->Insert(SelectedVariables());
    ChangeVariableList(m_pEditor->GetType());
    FillPointTable();
}

void CPointMapScreen::OnReplace()
{
    // Replaces one for one: the variable list's current item, whatever else is selected there,
    // goes against the table's current row.
    if (m_pEditor->Replace(GetDlgItemAs<QListWidget>(IDC_VARIABLE_LIST)->currentRow(), FocusedRow()))
    {
        ChangeVariableList(m_pEditor->GetType());
        FillPointTable();
    }
}

void CPointMapScreen::OnRemove()
{
    switch (m_pEditor->Remove(FocusedRow()))
    {
    case CPointMapEditor::kNoRecord:
        MessageBox(CPointMapEditor::kNoRecordText, {}, MB_OK, this);
        return;
    case CPointMapEditor::kSelectRecord:
        MessageBox(CPointMapEditor::kSelectRecordText, {}, MB_OK, this);
        return;
    case CPointMapEditor::kRemoved:
        ChangeVariableList(m_pEditor->GetType());
        FillPointTable();
        return;
    }
}

void CPointMapScreen::OnDblclkPointTable(int nRow)
{
    const std::optional<CPointMapEditor::CClassFlags> flags = m_pEditor->ClassFlagsOf(nRow);
    if (!flags)
        return;
    CChangeClassDlg dlg(this);
    dlg.m_bNone = flags->m_bNone;
    dlg.m_bClass0 = flags->m_bClass[0];
    dlg.m_bClass1 = flags->m_bClass[1];
    dlg.m_bClass2 = flags->m_bClass[2];
    dlg.m_bClass3 = flags->m_bClass[3];
    if (dlg.DoModal() != IDOK)
        return;
    CPointMapEditor::CClassFlags chosen;
    chosen.m_bNone = dlg.m_bNone != 0;
    chosen.m_bClass[0] = dlg.m_bClass0 != 0;
    chosen.m_bClass[1] = dlg.m_bClass1 != 0;
    chosen.m_bClass[2] = dlg.m_bClass2 != 0;
    chosen.m_bClass[3] = dlg.m_bClass3 != 0;
    m_pEditor->SetClass(nRow, chosen);
    // Just the table is refilled, so the variable list keeps its selection.
    FillPointTable();
}

void CPointMapScreen::OnOK()
{
    // The commit comes before the file choice because the writer reads m_dnp, not the editor. The
    // lists therefore stay in m_dnp even if the choice is cancelled or the dialog is later left
    // with Cancel.
    m_pEditor->Commit(m_dnp);
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = LoadString(kConverterFilter);
    choice.m_strDefExt = "dnp";
    choice.m_strFileName = "Untitled";
    choice.m_strFolder = m_dnp.m_strDataFolder;
    // A cancelled choice writes nothing: the lists are in the document, no file is made behind the user's back.
    const std::optional<std::string> path = ChooseFile(choice, this);
    if (path)
        WritePointMapFile(*path);
}

void CPointMapScreen::WritePointMapFile(const std::string& strPath)
{
    // The scope operator picks the free function; inside the class the plain name would find this
    // member. It is given m_dnp, so edits made since the last commit are not in the file.
    const CPointMapWrite write = ::WritePointMapFile(m_dnp, strPath);
    if (!write.m_bWritten)
        MessageBox(write.m_strMessage, {}, MB_OK, this);
}

void CPointMapScreen::OnCloseOk()
{
    m_pEditor->Commit(m_dnp);
    m_tips.HideTip();
    // Ends the dialog directly, since OnOK here means Save and would ask for a file.
    EndDialog(IDOK);
}

void CPointMapScreen::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_tips.HideTip();
    CDialog::mouseMoveEvent(pEvent);
}

void CPointMapScreen::OnCancel()
{
    m_tips.HideTip();
    CDialog::OnCancel();
}
