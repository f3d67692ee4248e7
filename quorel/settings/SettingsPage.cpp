/*
 * Supplies what the settings pages share: activation, leaving, edit marking and the file-source
 * row. Activation redraws from the document, and leaving commits to it, so the document carries
 * the data between pages. The per-group state in m_anTabState decides whether a file name is
 * shown, and MarkModified overwrites that state.
 */
#include "SettingsPage.h"

#include "SettingsSheet.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogTemplate.h"

CSettingsPage::CSettingsPage(CQuorelDoc& doc, ESettingsPage nPage)
    : CPropertyPage(SettingsPageRow(nPage).m_nTemplate), m_doc(doc), m_nPage(nPage)
{
}

CSettingsSheet* CSettingsPage::GetSettingsSheet() const
{
    // The cast gives nullptr both for a page without a sheet and for one in another kind of sheet.
    return dynamic_cast<CSettingsSheet*>(GetSheet());
}

void CSettingsPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(GetRow().m_szTitle).DialogSize(491, 221);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CSettingsPage::AddFileSourceRow(CDialogTemplate& t, const char* pszLabel)
{
    t.Row().Text(IDC_PAGE_FILE_LABEL, pszLabel).Text(IDC_PAGE_FILE_NAME, "", SS_LEFT).Size(256, 21).Stretch();
}

std::string PageFileName(CQuorelDoc& doc, const CSettingsPageRow& row)
{
    const int nState = row.m_nState;
    // The sign test must come first: a state of -1 cast to size_t would index far outside the
    // array.
    if (nState < 0 || doc.m_model.m_anTabState[static_cast<size_t>(nState)] != kDataFromFile)
        return {};
    // Taken by reference so that the assignment below is stored in the document.
    std::string& fileName = doc.m_astrPath[static_cast<size_t>(row.m_nFileSlot)];
    // The document's reset empties the text, so what the group names at start-up is the file of this session.
    if (fileName.empty() && doc.m_bOpenedFromFile)
        fileName = doc.m_astrPath[0];
    return fileName;
}

void CSettingsPage::ShowFileSource()
{
    const int nState = GetRow().m_nState;
    const bool bFromFile = nState >= 0 && m_doc.m_model.m_anTabState[static_cast<size_t>(nState)] == kDataFromFile;
    ShowDlgItem(IDC_PAGE_FILE_LABEL, bFromFile);
    ShowDlgItem(IDC_PAGE_FILE_NAME, bFromFile);
    SetDlgItemText(IDC_PAGE_FILE_NAME, PageFileName(m_doc, GetRow()));
}

void CSettingsPage::UpdateDisplay()
{
    ShowFileSource();
}

void CSettingsPage::MarkModified()
{
    const int nState = GetRow().m_nState;
    if (nState >= 0)
        m_doc.m_model.m_anTabState[static_cast<size_t>(nState)] = kDataEdited;
    m_doc.SetModifiedFlag(true);
    // The document is marked even when no sheet holds the page; only the tab refresh is skipped.
    if (CSettingsSheet* sheet = GetSettingsSheet())
        sheet->UpdateTabStates(1);
}

bool CSettingsPage::OnSetActive()
{
    UpdateDisplay();
    return CPropertyPage::OnSetActive();
}

bool CSettingsPage::OnKillActive()
{
    // The base class is asked first; if it refuses, CommitEdits does not run and the document
    // keeps its old values.
    return CPropertyPage::OnKillActive() && CommitEdits();
}
