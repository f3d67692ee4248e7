/*
 * A drop-down of logical-input functions runs here on top of a CLogicalChooser, which holds the
 * entries and the current choice while the combo box only shows them by index. OnInitDialog builds
 * the chooser and fills the combo, DoDataExchange opens the chooser on m_strSelection, and
 * OnSelchangeFunction passes each new index back. DoModal then turns the chooser's verdict into a
 * result of 1 or 2. Callers set m_use, m_strTitle and m_strSelection before DoModal, because they
 * are read while the dialog opens.
 */
#include "InputFunctionDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <QAbstractItemView>
#include <QComboBox>

CInputFunctionDlg::CInputFunctionDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_INPUT_FUNCTION, pParentWnd), m_doc(doc),
      m_chooser(CLogicalFunctionList::Inputs(LogicalProfileOf(doc), m_use))
{
}

void CInputFunctionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable Inputs").DialogSize(186, 93);
    t.Row().Text(IDC_STATIC, "Logical Inputs");
    t.Row().Combo(IDC_INPUT_FUNCTION_LIST, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP).Size(170, 0);
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CInputFunctionDlg::GetCommandMap() const
{
    using Map = CCommandMap<CInputFunctionDlg>;
    static const Map map(CDialog::GetCommandMap(), {Map::Control(CBN_SELCHANGE, IDC_INPUT_FUNCTION_LIST,
                                                                 &CInputFunctionDlg::OnSelchangeFunction)});
    return &map;
}

bool CInputFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // m_strTitle replaces the template's caption, so a caller that sets none gets "No Title".
    SetWindowText(m_strTitle);
    // The list of the relay and of where the function is stored, in the drop-down's own order.
    m_chooser = CLogicalChooser(CLogicalFunctionList::Inputs(LogicalProfileOf(m_doc), m_use));
    auto* list = GetDlgItemAs<QComboBox>(IDC_INPUT_FUNCTION_LIST);
    list->clear();
    for (const CLogicalChoice& choice : m_chooser.List().Choices())
        list->addItem(QString::fromStdString(choice.m_strText));
    // The box keeps the template's width; the dropped list is as wide as its longest function instead.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 2 * list->view()->frameWidth());
    // The entries must be in the combo by now: this call runs DoDataExchange, which selects one of
    // them by index, and Initial() is read only after that has opened the chooser.
    UpdateData(false);
    m_nCurrentIndex = m_nInitialIndex = m_chooser.Initial();
    return true;
}

void CInputFunctionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    auto* list = GetDlgItemAs<QComboBox>(IDC_INPUT_FUNCTION_LIST);
    if (pDX->m_bSaveAndValidate)
    {
        m_strSelection = m_chooser.SelectedText();
        return;
    }
    m_chooser.Open(m_strSelection);
    list->setCurrentIndex(m_chooser.Current());
}

void CInputFunctionDlg::OnSelchangeFunction()
{
    // The index goes over untranslated, so the combo must keep exactly the order of Choices().
    m_chooser.Select(GetDlgItemAs<QComboBox>(IDC_INPUT_FUNCTION_LIST)->currentIndex());
    m_nCurrentIndex = m_chooser.Current();
}

int CInputFunctionDlg::DoModal()
{
    if (CDialog::DoModal() != IDOK || m_chooser.ResultOfOk() != 1)
        return 2;
    m_strSelection = m_chooser.SelectedText();
    return 1;
}
