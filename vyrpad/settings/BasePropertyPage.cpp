/*
 * Gives the sheet's pages what they share: the link from a tab index to the file path the relay
 * state keeps for it, transfers that do nothing until a page overrides them, and the row that
 * names the file the page's data came from. A page holds its tab index and a reference to the
 * manager; its state is reported to the manager and read back from the manager's model. Each
 * activation through this class refreshes the file row, so a state that changed while another page
 * was in front shows on return.
 */
#include "BasePropertyPage.h"

#include "SettingsManager.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
// The mode object's file path of each tab (index 0, the first page, has none of its own).
constexpr int kPageFileOfTab[] = {
    -1,
    CVyrRelayState::kPageFilePrimary,
    CVyrRelayState::kPageFileConfiguration,
    CVyrRelayState::kPageFileProgrammableIO,
    CVyrRelayState::kPageFileWaveCapture,
    CVyrRelayState::kPageFileAlternate1,
    CVyrRelayState::kPageFileCounters,
    CVyrRelayState::kPageFileAlarms,
    CVyrRelayState::kPageFileForcedLogicalInputs,
    CVyrRelayState::kPageFileCommunications,
    CVyrRelayState::kPageFileAlternate2,
    CVyrRelayState::kPageFileUlioConfig,
    CVyrRelayState::kPageFileUloNames,
    CVyrRelayState::kPageFileGlobalRegisters,
    CVyrRelayState::kPageFileUserRegisters,
    CVyrRelayState::kPageFileMiscellaneous,
};
// The table is indexed by tab, so a new tab needs its entry at the same position; this check
// catches a wrong count, not a wrong order.
static_assert(std::size(kPageFileOfTab) == kSheetTabCount, "one file path a tab");
} // namespace

int PageFileOfTab(int nTab)
{
    // The range test also takes the -1 of a page without a tab, which gets no file path instead of
    // a read before the table.
    return nTab >= 0 && nTab < kSheetTabCount ? kPageFileOfTab[nTab] : -1;
}

CBasePropertyPage::CBasePropertyPage(CSettingsManager& manager, int nTab)
    : CPropertyPage(SheetPageRow(nTab).m_nTemplate), m_manager(manager), m_nTab(nTab)
{
}

CBasePropertyPage::CBasePropertyPage(CSettingsManager& manager, int nTab, int nTemplate)
    : CPropertyPage(nTemplate), m_manager(manager), m_nTab(nTab)
{
}

int CBasePropertyPage::DownloadToRelay(const std::string&, const std::string&, bool)
{
    return 0;
}

int CBasePropertyPage::UploadFromRelay(bool)
{
    return 0;
}

void CBasePropertyPage::SetPageModified(bool bEnableButtons)
{
    m_manager.SetPageState(m_nTab, kStateModified, bEnableButtons);
}

void CBasePropertyPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(m_nTab).m_szCaption).DialogSize(348, 221);
    t.Row().Stretch();
    AddFileSourceRow(t);
}

void CBasePropertyPage::AddFileSourceRow(CDialogTemplate& t)
{
    t.Row()
        .Text(IDC_VYR_PAGE_FILE_LABEL, "Data from a File: ")
        .Text(IDC_VYR_PAGE_FILE_PATH, "", SS_LEFT)
        .Size(256, 21)
        .Stretch();
}

void CBasePropertyPage::ShowFileSource()
{
    const bool bFromFile = m_manager.Model().GetPageState(m_nTab) == kStateFromFile;
    const int nFile = PageFileOfTab(m_nTab);
    if (bFromFile && nFile >= 0)
    {
        CVyrRelayState& mode = m_manager.State();
        // A reference, so the fallback below is stored in the relay state: once filled, the page
        // keeps naming that file even if the program's own file path changes later.
        std::string& path = mode.m_astrPageFile[nFile];
        if (path.empty())
            path = mode.GetFilePath();
        SetDlgItemText(IDC_VYR_PAGE_FILE_PATH, path);
    }
    ShowDlgItem(IDC_VYR_PAGE_FILE_LABEL, bFromFile);
    ShowDlgItem(IDC_VYR_PAGE_FILE_PATH, bFromFile);
    EnableDlgItem(IDC_VYR_PAGE_FILE_LABEL, bFromFile);
    EnableDlgItem(IDC_VYR_PAGE_FILE_PATH, bFromFile);
}

bool CBasePropertyPage::OnSetActive()
{
    ShowFileSource();
    return CPropertyPage::OnSetActive();
}
} // namespace vyr
