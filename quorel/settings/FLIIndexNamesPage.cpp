/*
 * Shows the forced logical inputs of m_doc.m_fli in two columns and writes edits straight back to
 * it. UpdateDisplay fills the function fields and name edits from the record. A click on a
 * function field or a change in a name edit arrives in OnCommand, which turns the control id into
 * a zero-based row, stores that row and calls MarkModified. m_bFilling separates the page's own
 * writes from typing.
 */
#include "FLIIndexNamesPage.h"

#include "InputFunctionDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/settings/model/FliIndexNames.h"
#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace
{
constexpr int kRows = CFliIndexNames::kRows;
constexpr int kRowsPerColumn = 16;

// The row labels FLI1 to FLI32.
constexpr int RowLabelId(int nRow)
{
    // The label ids have gaps: row 0 is 3642, rows 1 to 7 are 3644 to 3650, and row 8 goes on at
    // 3652.
    if (nRow == 0)
        return 3642;
    if (nRow < 8)
        return 3643 + nRow;
    if (nRow < 16)
        return 3644 + nRow;
    return 3644 + nRow;
}

constexpr int NameId(int nRow)
{
    return IDC_FLI_NAME_FIRST + nRow;
}
constexpr int FunctionId(int nRow)
{
    return IDC_FLI_FUNCTION_FIRST + nRow;
}

int FunctionRow(int nID)
{
    // An id outside the run gives -1; row 0 is a valid result, so callers must compare with 0 and
    // not test for truth.
    return nID >= FunctionId(0) && nID < FunctionId(kRows) ? nID - FunctionId(0) : -1;
}
int NameRow(int nID)
{
    return nID >= NameId(0) && nID < NameId(kRows) ? nID - NameId(0) : -1;
}
} // namespace

CFLIIndexNamesPage::CFLIIndexNamesPage(CQuorelDoc& doc) : CSettingsPage(doc, kPageFliIndexNames) {}

void CFLIIndexNamesPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("FLI Index && User Names").DialogSize(491, 223);
    // Two columns of 16 rows: the row label, the function field and the name edit.
    constexpr int kColumnX[] = {12, 252};
    for (int x : kColumnX)
    {
        t.Text(IDC_STATIC, "Logical Input", SS_CENTER).At(x + 30, 5, 80, 9);
        t.Text(IDC_STATIC, "User Name").At(x + 116, 5, 60, 9);
    }
    for (int nIndex = 0; nIndex < kRows; ++nIndex)
    {
        const int x = kColumnX[nIndex / kRowsPerColumn];
        const int y = 16 + 11 * (nIndex % kRowsPerColumn);
        t.Text(RowLabelId(nIndex), "FLI" + std::to_string(nIndex + 1)).At(x, y + 1, 26, 9);
        t.Text(FunctionId(nIndex), "", SS_CENTER | SS_NOTIFY | SS_SUNKEN).At(x + 30, y, 80, 10);
        t.Edit(NameId(nIndex), ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).At(x + 116, y, 60, 10);
    }
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CFLIIndexNamesPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    for (int nRow = 0; nRow < kRows; ++nRow)
        DDX_Text(pDX, NameId(nRow), m_astrName[static_cast<size_t>(nRow)]);
}

bool CFLIIndexNamesPage::OnSetActive()
{
    // The edits must exist before their length limit and visibility can be set below.
    CreateControls();
    const CFliIndexNames rules(LogicalProfileOf(m_doc));
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(NameId(nRow)))
            edit->setMaxLength(CFliIndexNames::kTypedNameLength);
        // The KZR4300X family has 29 forced logical inputs: the last rows keep only their labels.
        ShowDlgItem(NameId(nRow), rules.HasRow(nRow));
    }
    return CSettingsPage::OnSetActive();
}

void CFLIIndexNamesPage::UpdateDisplay()
{
    CSettingsPage::UpdateDisplay();
    const CFliIndexNames rules(LogicalProfileOf(m_doc));
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        SetDlgItemText(FunctionId(nRow), rules.FunctionText(m_doc.m_fli, nRow));
        ShowDlgItem(FunctionId(nRow), rules.HasRow(nRow));
        m_astrName[static_cast<size_t>(nRow)] = CFliIndexNames::NameText(m_doc.m_fli, nRow);
    }
    // Writing the edits raises EN_CHANGE; without the flag, a mere refresh would store the names
    // again and mark the document modified.
    m_bFilling = true;
    UpdateData(false);
    m_bFilling = false;
}

bool CFLIIndexNamesPage::OnCommand(int nID, int nCode)
{
    if (nCode == EN_CHANGE && NameRow(nID) >= 0)
    {
        if (!m_bFilling)
            OnChangeUserName(NameRow(nID));
        return true;
    }
    const int nRow = FunctionRow(nID);
    if (nCode != STN_CLICKED || nRow < 0)
        return CSettingsPage::OnCommand(nID, nCode);

    // The QPointer turns null if the focused widget is destroyed while the chooser is open, so the
    // focus is not given to a dead widget.
    QPointer<QWidget> focus = QApplication::focusWidget();
    const CFliIndexNames rules(LogicalProfileOf(m_doc));
    CInputFunctionDlg dlg(m_doc, this);
    dlg.m_strTitle = LoadString(IDS_FLI_INDEX_NAMES);
    dlg.m_use = ELogicalInputUse::kForcedInputs;
    dlg.m_strSelection = GetDlgItemText(nID);
    if (dlg.DoModal() == 1)
    {
        // The field text and the stored code both come from this one name, which keeps the display
        // and the record in step.
        const std::string name = CLogicalFunctionList::NameOfChoice(dlg.m_strSelection);
        SetDlgItemText(nID, name);
        m_doc.m_fli.m_alIndex[nRow] = rules.CodeOfChoice(name);
        MarkModified();
    }
    if (focus)
        focus->setFocus();
    return true;
}

void CFLIIndexNamesPage::OnChangeUserName(int nRow)
{
    // This reads all the name edits into m_astrName, but just the changed row goes on to the
    // document.
    UpdateData(true);
    CFliIndexNames::StoreName(m_doc.m_fli, nRow, m_astrName[static_cast<size_t>(nRow)]);
    MarkModified();
}
