/*
 * Keeps a catalog number's edit box and drop-down lists in step with a CCatalogBuilder, which
 * holds the number, the lists and the rules. User input arrives in OnCommand, goes to the builder
 * as text or as a list choice, and comes back through ShowValidation, which refreshes the controls
 * before reporting an error. Two flags, m_bUpdating and m_bValidating, mark changes the dialog
 * makes itself so that they do not start another validation. BuildRows must lay out the controls
 * before the other methods can find them by id.
 */
#include "CatalogBuilderDlg.h"

#include "quorel/common/CatalogBuilder.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

CCatalogBuilderDlg::CCatalogBuilderDlg(CCatalogBuilder& builder, CQuorelDoc& doc, const CIds& ids, QWidget* pParentWnd)
    : CDialog(ids.m_nTemplate, pParentWnd), m_builder(builder), m_doc(doc), m_ids(ids)
{
}

void CCatalogBuilderDlg::SetCatalogNumber(const std::string& catalog)
{
    m_builder.SetCatalogNumber(catalog);
}

const std::string& CCatalogBuilderDlg::GetCatalogNumber() const
{
    return m_builder.GetCatalogNumber();
}

void CCatalogBuilderDlg::BuildRows(CDialogTemplate& t, const std::string& caption, const std::string& editLabel,
                                   const std::string& advancedText, bool bAdvancedShown)
{
    t.Caption(caption);
    t.Row().Text(IDC_STATIC, editLabel);
    t.Row().Edit(m_ids.m_nEdit, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(90, 0);
    t.BeginGrid();
    for (int pos = 0; pos < CCatalogBuilder::kLength; ++pos)
    {
        const CCatalogList* list = m_builder.GetList(pos);
        if (!list)
            continue;
        // The label goes directly before its list because ShowList finds it by that position.
        t.Row().Text(IDC_STATIC, list->m_pszLabel).Combo(list->m_nId, CBS_DROPDOWNLIST | WS_TABSTOP);
        t.Size(190, 0);
    }
    t.EndGrid();
    t.Row().Button(m_ids.m_nAdvanced, advancedText);
    if (!bAdvancedShown)
        t.Hidden();
    t.Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel");
}

bool CCatalogBuilderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitEditText(GetDlgItem(m_ids.m_nEdit), CCatalogBuilder::kEditLimit);
    // The builder is started first, so the controls are filled from its starting state.
    m_builder.Start();
    UpdateControls();
    return true;
}

void CCatalogBuilderDlg::UpdateControls()
{
    m_bUpdating = true;
    for (int pos = 0; pos < CCatalogBuilder::kLength; ++pos)
    {
        const CCatalogList* list = m_builder.GetList(pos);
        auto* combo = list ? GetDlgItemAs<QComboBox>(list->m_nId) : nullptr;
        if (!combo)
            continue;
        // Comparing the counts first keeps the index into m_items in range. A list with the same
        // texts is not refilled; one differing text is enough to rebuild it.
        bool bSame = combo->count() == static_cast<int>(list->m_items.size());
        for (int n = 0; bSame && n < combo->count(); ++n)
            bSame = combo->itemText(n) == QString::fromUtf8(list->m_items[size_t(n)].m_strText);
        if (!bSame)
        {
            combo->clear();
            for (const CCatalogItem& item : list->m_items)
                combo->addItem(QString::fromUtf8(item.m_strText));
        }
        // Set after any refill, since clearing a combo box drops its selection; -1 shows none.
        combo->setCurrentIndex(list->m_nCurSel);
    }
    // Text that already matches is not written again, so typing in progress keeps its cursor and
    // selection.
    if (GetDlgItemText(m_ids.m_nEdit) != m_builder.GetCatalogNumber())
        SetDlgItemText(m_ids.m_nEdit, m_builder.GetCatalogNumber());
    m_bUpdating = false;
}

bool CCatalogBuilderDlg::OnCommand(int nID, int nCode)
{
    // Edit box notifications end here even when ignored, and never reach the list handling or the
    // base class.
    if (nID == m_ids.m_nEdit)
    {
        if (nCode == EN_KILLFOCUS)
            OnKillFocusCatalogNumber();
        else if (nCode == EN_CHANGE && !m_bUpdating)
            OnChangeCatalogNumber();
        return true;
    }
    if (nID == m_ids.m_nAdvanced && nCode == BN_CLICKED)
    {
        OnAdvanced();
        return true;
    }
    if (nCode == CBN_SELCHANGE)
    {
        const int nPosition = m_builder.FindListPosition(nID);
        auto* combo = GetDlgItemAs<QComboBox>(nID);
        // A control that is no position's list falls through to the base class.
        if (nPosition >= 0 && combo)
        {
            const CCatalogValidation validation = m_builder.ChooseItem(nPosition, combo->currentIndex());
            ShowValidation(validation);
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

// m_bValidating matters when the message box or a focus move takes the focus from the edit box:
// without it, one wrong number would be validated again while being reported.
void CCatalogBuilderDlg::OnKillFocusCatalogNumber()
{
    // Going to Cancel, or after Cancel, nothing is validated: Cancel closes without a word.
    if (m_bValidating || m_bUpdating || m_builder.m_bCancel || focusWidget() == GetDlgItem(IDCANCEL))
        return;
    ValidateCatalogNumber();
}

int CCatalogBuilderDlg::ValidateCatalogNumber()
{
    const CCatalogValidation validation = m_builder.ValidateCatalogNumber(GetDlgItemText(m_ids.m_nEdit));
    ShowValidation(validation);
    return validation.m_nResult;
}

void CCatalogBuilderDlg::ShowValidation(const CCatalogValidation& validation)
{
    // Runs even on success, and before the message, so the user sees the builder's number behind
    // it and the selection below counts in that text.
    UpdateControls();
    if (validation.m_nResult == 0)
        return;
    m_bValidating = true;
    // The string table's text; the correction message takes the position where it asks for one.
    std::string text = LoadString(unsigned(validation.m_nStringId));
    // Only the first %d is replaced: with a result of 5 it becomes "5". Text without one is shown
    // unchanged.
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(validation.m_nResult));
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION, this);
    GotoDlgCtrl(m_ids.m_nEdit);
    // Selects the one character at the zero-based index, after the focus move so that the move
    // cannot undo it. A negative index selects nothing here.
    if (validation.m_nSelect >= 0)
        if (auto* edit = GetDlgItemAs<QLineEdit>(m_ids.m_nEdit))
            edit->setSelection(validation.m_nSelect, 1);
    m_bValidating = false;
}

void CCatalogBuilderDlg::OnOK()
{
    QWidget* edit = GetDlgItem(m_ids.m_nEdit);
    if (edit && focusWidget() == edit)
    {
        // Enter in the edit box: the number is validated as leaving the box validates it, and the dialog stays.
        // A list the model hides cannot take the focus: it goes to the first list shown.
        m_bValidating = true;
        // Moving the focus makes the edit box report its loss; the flag silences that, so the
        // explicit call below is the only validation.
        GotoDlgCtrl(FirstShownList());
        m_bValidating = false;
        ValidateCatalogNumber();
        return;
    }
    m_builder.m_fFirmware = m_builder.FirmwareAtOk();
    m_doc.SetFirmware(m_builder.m_fFirmware);
    // Stored before the dialog ends, because the caller reads the number from the builder
    // afterwards.
    m_builder.SetCatalogNumber(GetDlgItemText(m_ids.m_nEdit));
    EndDialog(IDOK);
}

int CCatalogBuilderDlg::FirstShownList() const
{
    bool bFrom = false;
    for (const CControl& control : GetControls())
    {
        // Once the first list is met, bFrom stays true, so combo boxes placed earlier are skipped
        // and later ones qualify in control order.
        bFrom = bFrom || control.m_nID == m_ids.m_nFirstList;
        if (bFrom && control.m_pWnd && qobject_cast<QComboBox*>(control.m_pWnd.data()) &&
            control.m_pWnd->isVisibleTo(this) && control.m_pWnd->isEnabled())
            return control.m_nID;
    }
    // With no usable list, the first list's id is returned all the same, so the caller always gets
    // an id.
    return m_ids.m_nFirstList;
}

void CCatalogBuilderDlg::ShowList(int nList, bool bShow)
{
    // A list's label is the control before it in its row.
    const std::vector<CControl>& controls = GetControls();
    for (size_t n = 0; n < controls.size(); ++n)
        if (controls[n].m_nID == nList)
        {
            // The label is touched only if the preceding control really is a QLabel; otherwise
            // just the list changes.
            if (n > 0 && controls[n - 1].m_pWnd && qobject_cast<QLabel*>(controls[n - 1].m_pWnd.data()))
                controls[n - 1].m_pWnd->setVisible(bShow);
            ShowDlgItem(nList, bShow);
            return;
        }
}

void CCatalogBuilderDlg::OnCancel()
{
    // Set before closing, so a focus loss during the close finds it and validates nothing.
    m_builder.m_bCancel = 1;
    EndDialog(IDCANCEL);
}
