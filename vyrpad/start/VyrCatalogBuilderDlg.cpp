/*
 * Keeps a set of drop-down lists and an edit box in step with a CCatalogBuilder. A list choice
 * goes through OnCommand to ChooseItem, the edit text through CheckCatalogNumber to
 * ValidateCatalogNumber; both results end in ShowValidation, which repaints the controls from the
 * model and then reports. The controls are not set from one another: the model stands between
 * them. The flags m_bUpdating and m_bValidating hold back the notifications that this work causes
 * itself. The number, the firmware and the version index live in the model, which is held by
 * reference and must outlive the dialog's use of it.
 */
#include "VyrCatalogBuilderDlg.h"

#include "VyrFirmwareVersionDlg.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "quorel/common/CatalogBuilder.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdio>

namespace vyr
{
namespace
{
// The plug-in's text of a finding of the catalog check.
unsigned FindingStringId(int nResult)
{
    // Results other than the three named codes share the corrected text; ShowValidation puts the
    // result itself in place of a "%d" there.
    switch (nResult)
    {
    case CCatalogBuilder::kTooManyCharacters:
        return IDS_CATALOG_TOO_MANY;
    case CCatalogBuilder::kNotCompleted:
        return IDS_CATALOG_NOT_COMPLETED;
    case CCatalogBuilder::kNoSeparator:
        return IDS_CATALOG_NOT_VALID;
    default:
        return IDS_CATALOG_CORRECTED;
    }
}
} // namespace

// Only binds the reference. A derived class that passes a member of its own hands over an object
// not yet constructed, so the builder must not be called here.
CVyrCatalogBuilderDlg::CVyrCatalogBuilderDlg(CCatalogBuilder& builder, int nModel, const CIds& ids, QWidget* pParentWnd)
    : CDialog(ids.m_nTemplate, pParentWnd), m_builder(builder), m_nModel(nModel), m_ids(ids)
{
}

void CVyrCatalogBuilderDlg::SetCatalogNumber(const std::string& catalog)
{
    m_builder.SetCatalogNumber(catalog);
}

const std::string& CVyrCatalogBuilderDlg::GetCatalogNumber() const
{
    return m_builder.GetCatalogNumber();
}

void CVyrCatalogBuilderDlg::BuildRows(CDialogTemplate& t, const std::string& caption, const std::string& editLabel)
{
    t.Caption(caption);
    t.Row().Text(IDC_STATIC, editLabel);
    t.Row().Edit(m_ids.m_nEdit, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(90, 0);
    t.BeginGrid();
    for (int pos = 0; pos < CCatalogBuilder::kLength; ++pos)
    {
        // A position for which the model has no list gets no row.
        const CCatalogList* list = m_builder.GetList(pos);
        if (!list)
            continue;
        t.Row().Text(IDC_STATIC, list->m_pszLabel).Combo(list->m_nId, CBS_DROPDOWNLIST | WS_TABSTOP);
        t.Size(200, 0);
        // The second list's label must be added directly before its combo, because ShowList finds
        // a label by that neighbourhood.
        if (const CCatalogList* second = SecondListAt(pos))
        {
            t.Row().Text(IDC_STATIC, second->m_pszLabel).Hidden();
            t.Combo(second->m_nId, CBS_DROPDOWNLIST | WS_TABSTOP).Size(200, 0).Hidden();
        }
    }
    t.EndGrid();
    t.Row().Button(m_ids.m_nAdvanced, "Advanced");
    t.Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel");
}

bool CVyrCatalogBuilderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitEditText(GetDlgItem(m_ids.m_nEdit), CCatalogBuilder::kEditLimit);
    // The model starts before the first UpdateControls, which copies its lists and its number into
    // the controls.
    m_builder.Start();
    UpdateControls();
    return true;
}

void CVyrCatalogBuilderDlg::FillList(int nId, const CCatalogList& list)
{
    auto* combo = GetDlgItemAs<QComboBox>(nId);
    if (!combo)
        return;
    // The counts are compared first, so the loop can index m_items by the combo's own count. An
    // unchanged list is not rebuilt; a protocol list that grows from one entry to five is.
    bool bSame = combo->count() == static_cast<int>(list.m_items.size());
    for (int n = 0; bSame && n < combo->count(); ++n)
        bSame = combo->itemText(n) == QString::fromUtf8(list.m_items[size_t(n)].m_strText);
    if (!bSame)
    {
        combo->clear();
        for (const CCatalogItem& item : list.m_items)
            combo->addItem(QString::fromUtf8(item.m_strText));
    }
    // Set even when the items stayed, since the selection can change without them.
    combo->setCurrentIndex(list.m_nCurSel);
}

void CVyrCatalogBuilderDlg::UpdateControls()
{
    // Filling a combo can send the same CBN_SELCHANGE as a user's choice; the flag makes OnCommand
    // pass over it. It is a plain bool, so a nested UpdateControls would clear it too early.
    m_bUpdating = true;
    for (int pos = 0; pos < CCatalogBuilder::kLength; ++pos)
        if (const CCatalogList* list = m_builder.GetList(pos))
            FillList(list->m_nId, *list);
    UpdateOtherControls();
    // Text that is already right is left alone, which keeps the cursor and selection in the edit
    // box.
    if (GetDlgItemText(m_ids.m_nEdit) != m_builder.GetCatalogNumber())
        SetDlgItemText(m_ids.m_nEdit, m_builder.GetCatalogNumber());
    m_bUpdating = false;
}

bool CVyrCatalogBuilderDlg::OnCommand(int nID, int nCode)
{
    if (nID == m_ids.m_nEdit)
    {
        if (nCode == EN_KILLFOCUS)
            OnKillFocusCatalogNumber();
        return true;
    }
    if (nID == m_ids.m_nAdvanced && nCode == BN_CLICKED)
    {
        OnAdvanced();
        return true;
    }
    if (nCode == CBN_SELCHANGE && !m_bUpdating)
    {
        // An id that belongs to no list of the model falls through to the base class.
        const int nPosition = m_builder.FindListPosition(nID);
        auto* combo = GetDlgItemAs<QComboBox>(nID);
        if (nPosition >= 0 && combo)
        {
            ShowValidation(m_builder.ChooseItem(nPosition, combo->currentIndex()));
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

void CVyrCatalogBuilderDlg::OnKillFocusCatalogNumber()
{
    // Going to Cancel, or after Cancel, nothing is checked: Cancel closes without a word.
    if (m_bValidating || m_bUpdating || m_builder.m_bCancel || focusWidget() == GetDlgItem(IDCANCEL))
        return;
    CheckCatalogNumber();
}

int CVyrCatalogBuilderDlg::CheckCatalogNumber()
{
    const CCatalogValidation validation = m_builder.ValidateCatalogNumber(GetDlgItemText(m_ids.m_nEdit));
    ShowValidation(validation);
    return validation.m_nResult;
}

void CVyrCatalogBuilderDlg::ShowValidation(const CCatalogValidation& validation)
{
    // The controls follow the model before anything is reported, also on result 0, where a list
    // choice may have changed the number or other lists.
    UpdateControls();
    if (validation.m_nResult == 0)
        return;
    // The message box takes the focus and GotoDlgCtrl gives it back; without the flag a focus loss
    // in between would start another check and another message.
    m_bValidating = true;
    std::string text = LoadVyrString(FindingStringId(validation.m_nResult));
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(validation.m_nResult));
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION, this);
    GotoDlgCtrl(m_ids.m_nEdit);
    // A negative m_nSelect means there is no character to mark. The mark is set after the focus
    // move, which can itself change the selection.
    if (validation.m_nSelect >= 0)
        if (auto* edit = GetDlgItemAs<QLineEdit>(m_ids.m_nEdit))
            edit->setSelection(validation.m_nSelect, 1);
    m_bValidating = false;
}

void CVyrCatalogBuilderDlg::OnAdvanced()
{
    // The versions offered depend on the number, so the dialog opens only on one accepted
    // unchanged; after a correction the user has to press Advanced again.
    if (CheckCatalogNumber() != 0)
        return;
    CVyrFirmwareVersionDlg dlg(this);
    dlg.m_choice.m_nModel = m_nModel;
    dlg.m_choice.m_strCatalog = m_builder.GetCatalogNumber();
    dlg.m_choice.m_nRememberedIndex = m_builder.m_nVersionIndex;
    dlg.m_choice.m_fVersion = m_builder.m_fFirmware;
    // Until OK the choice lives in the dialog's own copy, so Cancel leaves the model's version and
    // index as they were.
    if (dlg.DoModal() != IDOK)
        return;
    m_builder.m_fFirmware = dlg.m_choice.m_fVersion;
    m_builder.m_nVersionIndex = dlg.m_choice.m_nRememberedIndex;
}

void CVyrCatalogBuilderDlg::OnOK()
{
    QWidget* edit = GetDlgItem(m_ids.m_nEdit);
    // Enter in the edit box sets off the default button while the focus stays in the box; the
    // focus tells this from OK itself.
    if (edit && focusWidget() == edit)
    {
        OnEnterInCatalogNumber();
        return;
    }
    // The model may replace the chosen version here, so this comes before the text is made. A
    // result of 2.42 becomes "V2.42".
    m_builder.m_fFirmware = m_builder.FirmwareAtOk();
    char text[32];
    std::snprintf(text, sizeof text, "V%.2f", static_cast<double>(m_builder.m_fFirmware));
    // The sink is optional, and calling an empty std::function would throw.
    if (m_fnSetFirmware)
        m_fnSetFirmware(m_builder.m_fFirmware, text);
    m_builder.SetCatalogNumber(GetDlgItemText(m_ids.m_nEdit));
    EndDialog(IDOK);
}

void CVyrCatalogBuilderDlg::ShowList(int nList, bool bShow)
{
    // A list's label is the control before it in its row.
    const std::vector<CControl>& controls = GetControls();
    // Labels share the id IDC_STATIC and cannot be looked up by it, so the list is searched for
    // and the control before it taken.
    for (size_t n = 0; n < controls.size(); ++n)
        if (controls[n].m_nID == nList)
        {
            if (n > 0 && controls[n - 1].m_nID == IDC_STATIC && controls[n - 1].m_pWnd)
                controls[n - 1].m_pWnd->setVisible(bShow);
            ShowDlgItem(nList, bShow);
            EnableDlgItem(nList, bShow);
            return;
        }
}

void CVyrCatalogBuilderDlg::OnCancel()
{
    // Set before closing, so that a focus loss during EndDialog finds it.
    m_builder.m_bCancel = 1;
    EndDialog(IDCANCEL);
}
} // namespace vyr
