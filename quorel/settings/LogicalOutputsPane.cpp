/*
 * A column of sunken labels shows the function of each output row, with as many rows as the
 * relay's profile gives. Create selects the record and builds the window, OnInitDialog loads the
 * column from that record, and a click on a changeable row runs COutputFunctionDlg. Choices are
 * kept in m_column, not written to the record.
 */
#include "LogicalOutputsPane.h"

#include "quorel/settings/OutputFunctionDlg.h"
#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

CLogicalOutputsPane::CLogicalOutputsPane(CQuorelDoc& doc, QWidget* pParentWnd)
    : CDialog(IDD_LOGICAL_OUTPUTS, pParentWnd), m_doc(doc), m_pRecord(&doc.m_pgmOutputs),
      m_column(LogicalProfileOf(doc))
{
    setWindowFlags(Qt::Widget);
}

void CLogicalOutputsPane::Create(QWidget* parent, const CPgmOutputs* pRecord)
{
    // Null keeps the document's record set by the constructor. A record passed in is not copied
    // here, so it must still exist when InitDialog runs.
    if (pRecord != nullptr)
        m_pRecord = pRecord;
    setParent(parent, Qt::Widget);
    CreateControls();
    InitDialog();
    show();
}

void CLogicalOutputsPane::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(66, 475);
    // The sample only lends the rows its font.
    t.Text(IDC_LOGICAL_OUTPUT_SAMPLE, "Sample").At(4, 460, 44, 10).Hidden();
    // A temporary column supplies the row count from the same profile that OnInitDialog uses, so
    // the labels and the rows filled later agree. Row 3, for example, sits at y = 5 + 14 * 3 = 47.
    const CLogicalOutputsColumn column(LogicalProfileOf(m_doc));
    for (int nRow = 0; nRow < column.RowCount(); ++nRow)
        t.Text(IDC_LOGICAL_OUTPUT_FIRST + nRow, "", SS_LEFT | SS_NOTIFY | SS_SUNKEN).At(4, 5 + 14 * nRow, 60, 10);
}

bool CLogicalOutputsPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_column = CLogicalOutputsColumn(LogicalProfileOf(m_doc));
    m_column.Open(*m_pRecord);
    for (int nRow = 0; nRow < m_column.RowCount(); ++nRow)
        SetDlgItemText(IDC_LOGICAL_OUTPUT_FIRST + nRow, m_column.NameText(nRow));
    return true;
}

bool CLogicalOutputsPane::OnCommand(int nID, int nCode)
{
    const int nRow = nID - IDC_LOGICAL_OUTPUT_FIRST;
    // The range test comes first, so IsClickable is asked only about rows that exist.
    if (nCode == STN_CLICKED && nRow >= 0 && nRow < m_column.RowCount() && m_column.IsClickable(nRow))
    {
        COutputFunctionDlg dlg(m_doc);
        dlg.m_strSelection = GetDlgItemText(nID);
        if (dlg.DoModal() == 1)
        {
            m_column.Choose(nRow, dlg.m_strSelection);
            SetDlgItemText(nID, m_column.NameText(nRow));
        }
    }
    return CDialog::OnCommand(nID, nCode);
}
