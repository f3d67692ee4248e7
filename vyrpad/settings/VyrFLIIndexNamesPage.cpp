/*
 * Edits, for each forced logical input, the element it forces and its user name, both held in the
 * record behind m_pFli. Rows and controls are matched by arithmetic on consecutive control IDs, so
 * one pair of handlers serves the whole grid. Typing a name stores it at once, while an element is
 * picked in a modal chooser and stored as an index. RefreshDisplay goes the other way, from record
 * to controls, with m_bFilling raised so that its own writes are not taken for typing.
 */
#include "VyrFLIIndexNamesPage.h"

#include "SettingsManager.h"
#include "VyrFunctionDlg.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrFliRules.h"
#include "vyrpad/settings/model/VyrFunctionChoices.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "vyrpad/records/VyrFli.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DialogTemplate.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vyr
{
namespace
{
constexpr int kFliRowsPerColumn = 16;

// The row labels: FLI1 is 3642, FLI2 to FLI8 are 3644 to 3650, FLI9 to FLI32 are 3652 to 3675.
constexpr int FliRowLabelId(int nRow)
{
    if (nRow == 0)
        return 3642;
    // The offset grows by one at row 8 because 3651 is left out: row 7 gives 3650 and row 8 gives
    // 3652.
    return nRow < 8 ? 3643 + nRow : 3644 + nRow;
}

// Turns a control ID back into its row, which relies on the name edits having consecutive IDs. -1
// stands for a control outside the block, and OnCommand then tries its next case.
int FliNameRow(int nID)
{
    const int nRow = nID - IDC_VYR_FLI_NAME_FIRST;
    return nRow >= 0 && nRow < kFliRows ? nRow : -1;
}

int FliElementRow(int nID)
{
    const int nRow = nID - IDC_VYR_FLI_ELEMENT_FIRST;
    return nRow >= 0 && nRow < kFliRows ? nRow : -1;
}
} // namespace

CVyrFLIIndexNamesPage::CVyrFLIIndexNamesPage(CSettingsManager& manager, CVyrFli* pFli)
    : CBasePropertyPage(manager, kTabFli), m_pFli(pFli)
{
}

void CVyrFLIIndexNamesPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabFli).m_szCaption).DialogSize(491, 213);
    // Two columns of 16 rows: the row label, the element field and the name edit.
    constexpr int kColumnX[] = {20, 262};
    for (int x : kColumnX)
    {
        t.Text(IDC_STATIC, "Logical Input", SS_CENTER).At(x + 34, 4, 80, 9);
        t.Text(IDC_STATIC, "User Name", SS_CENTER).At(x + 126, 4, 70, 9);
    }
    for (int nRow = 0; nRow < kFliRows; ++nRow)
    {
        const int x = kColumnX[nRow / kFliRowsPerColumn];
        // Row 17 (FLI18), for example, falls in the second column: 17 / 16 = 1 gives x = 262, and
        // 17 % 16 = 1 gives y = 15 + 11 = 26.
        const int y = 15 + 11 * (nRow % kFliRowsPerColumn);
        t.Text(FliRowLabelId(nRow), "FLI" + std::to_string(nRow + 1)).At(x, y + 1, 28, 9);
        t.Text(IDC_VYR_FLI_ELEMENT_FIRST + nRow, "", SS_CENTER | SS_NOTIFY | SS_SUNKEN).At(x + 34, y, 80, 10);
        t.Edit(IDC_VYR_FLI_NAME_FIRST + nRow, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).At(x + 126, y, 70, 10);
    }
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrFLIIndexNamesPage::OnInitDialog()
{
    CBasePropertyPage::OnInitDialog();
    RefreshDisplay();
    return true;
}

bool CVyrFLIIndexNamesPage::OnSetActive()
{
    for (int nRow = 0; nRow < kFliRows; ++nRow)
        LimitEditText(GetDlgItem(IDC_VYR_FLI_NAME_FIRST + nRow), kFliTypedNameLength);
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrFLIIndexNamesPage::RefreshDisplay()
{
    if (!IsInitialized())
        return;
    ShowFileSource();
    const int relayType = m_manager.State().GetRelayType();
    // Without the flag, OnCommand would answer the writes to the name edits by storing the texts
    // back and marking the page modified.
    m_bFilling = true;
    for (int nRow = 0; nRow < kFliRows; ++nRow)
    {
        SetDlgItemText(IDC_VYR_FLI_ELEMENT_FIRST + nRow, FliElementText(relayType, m_pFli->m_anIndex[nRow]));
        SetDlgItemText(IDC_VYR_FLI_NAME_FIRST + nRow, FliUserNameText(*m_pFli, nRow));
    }
    m_bFilling = false;
}

bool CVyrFLIIndexNamesPage::OnCommand(int nID, int nCode)
{
    if (const int nRow = FliNameRow(nID); nRow >= 0 && nCode == EN_CHANGE)
    {
        if (!m_bFilling)
            OnChangeUserName(nRow);
        return true;
    }
    if (const int nRow = FliElementRow(nID); nRow >= 0 && nCode == STN_CLICKED)
    {
        ChooseElement(nRow);
        return true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

// Runs at each change of the edit, so the record is current while the user is still typing and a
// download has nothing to collect from the controls.
void CVyrFLIIndexNamesPage::OnChangeUserName(int nRow)
{
    StoreFliUserName(*m_pFli, nRow, GetDlgItemText(IDC_VYR_FLI_NAME_FIRST + nRow));
    SetPageModified(true);
}

void CVyrFLIIndexNamesPage::ChooseElement(int nRow)
{
    const int nID = IDC_VYR_FLI_ELEMENT_FIRST + nRow;
    QPointer<QWidget> focus = QApplication::focusWidget();
    {
        // The inner block ends the chooser and the resource switch before the focus is handed
        // back.
        CResourceSwitch resources;
        const int relayType = m_manager.State().GetRelayType();
        CVyrInputFunctionDlg dlg(relayType, this);
        dlg.m_strTitle = LoadVyrString(IDS_FLI_CHOOSER_CAPTION);
        dlg.m_strSelection = GetDlgItemText(nID);
        // A result of 1 means that another entry was chosen; OK on the entry already selected
        // leaves the record and the modified state alone.
        if (dlg.DoModal() == 1)
        {
            // The chooser returns the whole entry, short name, colon and description, but the
            // index is looked up by the short name.
            const std::string shortName = ChoiceShortName(dlg.m_strSelection);
            m_pFli->m_anIndex[nRow] = FliIndexOfChoice(relayType, shortName);
            // The text is made from the stored index, as in RefreshDisplay, so the field shows
            // what the record now holds.
            SetDlgItemText(nID, FliElementText(relayType, m_pFli->m_anIndex[nRow]));
            SetPageModified(true);
        }
    }
    if (focus)
        focus->setFocus();
}

int CVyrFLIIndexNamesPage::DownloadToRelay(const std::string& password, const std::string& newPassword,
                                           bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrFLIIndexNamesPage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}
} // namespace vyr
