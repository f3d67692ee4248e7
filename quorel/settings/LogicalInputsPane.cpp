/*
 * Each row of this embedded child dialog pairs a function name with an AND/OR text, both drawn
 * from a CLogicalInputsColumn. Create picks the record, builds the controls and has OnInitDialog
 * load the column; clicks then change the column first, and the label is rewritten from it. The
 * record itself is only read here, so the owner has to fetch the edits from the column.
 */
#include "LogicalInputsPane.h"

#include "quorel/settings/InputFunctionDlg.h"
#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CLogicalInputsPane::CLogicalInputsPane(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_LOGICAL_INPUTS, pParentWnd), m_doc(doc), m_pRecord(&doc.m_pgmInputs), m_column(LogicalProfileOf(doc))
{
    setWindowFlags(Qt::Widget);
}

void CLogicalInputsPane::Create(QWidget* parent, const CPgmInputs* pRecord)
{
    // The record must be chosen before InitDialog, which leads to OnInitDialog reading it. Only
    // the pointer is kept; with null the document's record stays in use.
    if (pRecord != nullptr)
        m_pRecord = pRecord;
    setParent(parent, Qt::Widget);
    CreateControls();
    InitDialog();
    // Qt hides a widget when its parent is set, so it has to be shown again.
    show();
}

void CLogicalInputsPane::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(83, 434);
    for (int nRow = 0; nRow < CLogicalInputsColumn::kRows; ++nRow)
    {
        const int y = 6 + 14 * nRow;
        t.Text(IDC_LOGICAL_INPUT_NAME + nRow, "Input", SS_LEFT | SS_NOTIFY).At(5, y, 44, 10);
        t.Text(IDC_LOGICAL_INPUT_LOGIC + nRow, "OR", SS_CENTER | SS_NOTIFY).At(57, y, 20, 10);
    }
}

bool CLogicalInputsPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_column = CLogicalInputsColumn(LogicalProfileOf(m_doc));
    m_column.Open(*m_pRecord);
    for (int nRow = 0; nRow < CLogicalInputsColumn::kRows; ++nRow)
    {
        SetDlgItemText(IDC_LOGICAL_INPUT_LOGIC + nRow, m_column.LogicText(nRow));
        SetDlgItemText(IDC_LOGICAL_INPUT_NAME + nRow, m_column.NameText(nRow));
    }
    return true;
}

bool CLogicalInputsPane::OnCommand(int nID, int nCode)
{
    if (!m_bEditable || nCode != STN_CLICKED)
        return CDialog::OnCommand(nID, nCode);
    // Control numbers run on from each base, so the difference is the row: base + 4 is row 4. A
    // click elsewhere fits neither range and goes on to the base class.
    const int nLogicRow = nID - IDC_LOGICAL_INPUT_LOGIC;
    const int nNameRow = nID - IDC_LOGICAL_INPUT_NAME;
    if (nLogicRow >= 0 && nLogicRow < CLogicalInputsColumn::kRows)
    {
        m_column.ToggleLogic(nLogicRow);
        SetDlgItemText(nID, m_column.LogicText(nLogicRow));
    }
    else if (nNameRow >= 0 && nNameRow < CLogicalInputsColumn::kRows)
    {
        CInputFunctionDlg dlg(m_doc);
        dlg.m_strTitle = LoadString(IDS_PROGRAMMABLE_INPUTS);
        // The use has to be set before DoModal, since the chooser's list is built from it as the
        // dialog opens.
        dlg.m_use = ELogicalInputUse::kInputMap;
        dlg.m_strSelection = GetDlgItemText(nID);
        if (dlg.DoModal() == 1)
        {
            m_column.Choose(nNameRow, dlg.m_strSelection);
            SetDlgItemText(nID, m_column.NameText(nNameRow));
        }
    }
    return CDialog::OnCommand(nID, nCode);
}
