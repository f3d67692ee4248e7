/*
 * Picks one logical-output function from a drop-down whose entries and current choice live in a
 * CLogicalChooser. Opening the dialog rebuilds the chooser for the relay's profile, fills the
 * combo and selects the entry for m_strSelection; each change of selection is sent back by index.
 * The caller sets m_strSelection beforehand and uses it afterwards only when DoModal gives 1.
 */
#include "OutputFunctionDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

COutputFunctionDlg::COutputFunctionDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_OUTPUT_FUNCTION, pParentWnd), m_doc(doc),
      m_chooser(CLogicalFunctionList::Outputs(LogicalProfileOf(doc)))
{
}

void COutputFunctionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable Outputs").DialogSize(223, 93);
    t.Row().Text(IDC_STATIC, "Logical Outputs");
    t.Row().Combo(IDC_OUTPUT_FUNCTION_LIST, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP).Size(207, 0);
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* COutputFunctionDlg::GetCommandMap() const
{
    using Map = CCommandMap<COutputFunctionDlg>;
    static const Map map(CDialog::GetCommandMap(), {Map::Control(CBN_SELCHANGE, IDC_OUTPUT_FUNCTION_LIST,
                                                                 &COutputFunctionDlg::OnSelchangeFunction)});
    return &map;
}

bool COutputFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The relay's list, in the drop-down's own order; the caption stays "Programmable Outputs".
    m_chooser = CLogicalChooser(CLogicalFunctionList::Outputs(LogicalProfileOf(m_doc)));
    auto* list = GetDlgItemAs<QComboBox>(IDC_OUTPUT_FUNCTION_LIST);
    list->clear();
    // Entries are added in the order of Choices(), because both directions of the exchange rely on
    // equal indexes.
    for (const CLogicalChoice& choice : m_chooser.List().Choices())
        list->addItem(QString::fromStdString(choice.m_strText));
    UpdateData(false);
    // Read after UpdateData, whose exchange opens the chooser on m_strSelection and so settles the
    // initial entry.
    m_nInitialIndex = m_chooser.Initial();
    // Narrowing to 16 bits leaves -1 and indexes up to 32767 unchanged.
    m_nCurrentIndex = static_cast<int16_t>(m_nInitialIndex);
    return true;
}

void COutputFunctionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    auto* list = GetDlgItemAs<QComboBox>(IDC_OUTPUT_FUNCTION_LIST);
    if (pDX->m_bSaveAndValidate)
    {
        // The text comes from the chooser, not the combo, so OnSelchangeFunction must have passed
        // on the latest selection.
        m_strSelection = m_chooser.SelectedText();
        return;
    }
    m_chooser.Open(m_strSelection);
    list->setCurrentIndex(m_chooser.Current());
}

void COutputFunctionDlg::OnSelchangeFunction()
{
    m_chooser.Select(GetDlgItemAs<QComboBox>(IDC_OUTPUT_FUNCTION_LIST)->currentIndex());
    m_nCurrentIndex = static_cast<int16_t>(m_chooser.Current());
}

int COutputFunctionDlg::DoModal()
{
    // ResultOfOk is asked only once OK has closed the dialog. Cancel and an OK that the chooser
    // does not report as 1 both end in 2.
    if (CDialog::DoModal() != IDOK || m_chooser.ResultOfOk() != 1)
        return 2;
    m_strSelection = m_chooser.SelectedText();
    return 1;
}
