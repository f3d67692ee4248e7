#pragma once

#include "SettingsManagerWnd.h"
#include "SheetDocumentShell.h"

#include "vyrpad/settings/model/SettingsFileOwner.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/SettingsTransfers.h"
#include "vyrpad/shell/SettingRangeTable.h"
#include "vyrpad/shell/VyrSettingsSheet.h"

#include <QPointer>

#include <memory>
#include <string>

namespace vyr
{
class CVYRDocument;
class CVyrProtocolProxy;
class CVyrRelayState;
class IVyrSettingsLink;

// The VYR settings sheet: the one editor of every settings record of a VYR relay, shown as a child window that
// fills the program's view. It owns the records, their page states and the first page's selection, and outlives
// its window: Close destroys only the window, the next Show makes a new one over the same data (the pages the
// relay lacks are decided again then, and whenever the connection changes). Download and Upload move the active
// page, or from the first page every selected page in one batch; Copy and Paste move a settings group.
class CSettingsManager : public CVyrSettingsSheet, private ISettingsPageTransfers
{
public:
    // state: the relay or file the sheet works on; proxy: the relay's identity for Unit Information and, unless pLink
    // names other relay calls, the sheet's transfers.
    CSettingsManager(CVyrRelayState& state, CVyrProtocolProxy& proxy, QWidget* pParent,
                     IVyrSettingsLink* pLink = nullptr);
    ~CSettingsManager() override;

    // Brings the window to the top, or creates it as a child of the parent window filling its client area.
    void Show() override;
    void UpdateButtonStates() override;
    void CopySettingsGroup() override;
    void PasteSettingsGroup() override;
    bool IsSettingsGroupPageActive() const override;
    bool CanPasteSettingsGroup() const override;
    // Reads the unit's identity and shows it (dialog 151), or warns "Invalid Unit Address.".
    void ShowUnitInformation() override;
    // Before the plug-in unloads: offers to save changes not saved to a file.
    void PromptSaveOnClose() override;
    // The program opened a settings file: every group it holds is read (state 22, shown when the window is next
    // made), without comparing it with a relay, and the settings document is that file (its path and title).
    void OpenSettingsFile(const std::string& path) override;
    std::string GetDocTitle() const override;

    CSettingsSheetModel& Model() { return m_model; }
    CVyrRelayState& State() { return m_state; }
    // The scale rows the pages show and edit their numbers through.
    const CSettingRangeTable& RangeTable() const { return m_rangeTable; }
    CVYRDocument& Document() { return *m_pDocument; }
    // The records of the settings file's streams and the pages they mark.
    IVyrSettingsFileOwner& FileOwner() { return m_fileOwner; }
    // The records to and from the relay page by page, as the pages not built yet move them.
    ISettingsPageTransfers& RecordTransfers() { return m_transfers; }
    // The window, or null while the sheet is closed.
    CSettingsManagerWnd* GetWindow() const { return m_pWnd.data(); }
    // The active tab (the first page while there is no window).
    int GetActiveTab() const;

    // A page's edit report: a real change of a page 1 to 15 sets the changed flag and the tab's image; in every
    // case the buttons follow bEnableButtons. Nothing before the window's buttons exist.
    void SetPageState(int nTab, int nState, bool bEnableButtons);
    void SetPageStateByIndex(int nTab, int nState);
    // Download and Upload only with the argument and a connected relay; Print, Save File and Read File with the
    // argument; Close always.
    void EnableTransferButtons(bool bEnable);
    // A group page or the configuration read from the relay: the relay's status names the active group.
    void OnPageUploaded(int nTab);
    // Decides again which pages the relay lacks and shows it on the tabs and the first page's boxes.
    void DisableUnavailablePages();

    void OnDownloadToRelay();
    void OnUploadFromRelay();
    // Print: the settings report of the active page (on the first page: of every ticked page), on a printer the
    // user picks, or while the report output mode is 1 into a text file the user picks.
    void OnPrint();
    void OnSaveFile();
    void OnReadFile();
    void OnCloseSheet();

    // Where Print sends the settings report: 0 the printer, 1 a text file (only while Save File runs it).
    int32_t m_nReportMode = 0;

private:
    // The pages' transfers, through the window's page objects.
    bool DownloadToRelay(int nTab, const std::string& password, const std::string& newPassword,
                         bool bSinglePage) override;
    bool UploadFromRelay(int nTab, bool bSinglePage) override;
    std::string FailureDetail(int nTab) const override { return m_transfers.FailureDetail(nTab); }
    CTransferPrompts Prompts() const;
    // Every tab's image and title from the model.
    void RefreshTabs();

    CVyrRelayState& m_state;
    CVyrProtocolProxy& m_proxy;
    CSettingsSheetModel m_model;
    std::unique_ptr<IVyrSettingsLink> m_pOwnLink;
    IVyrSettingsLink& m_link;
    CSettingsRecordTransfers m_transfers;
    CSettingRangeTable m_rangeTable;
    CSettingsFileOwner m_fileOwner;
    CSheetDocumentShell m_documentShell;
    std::unique_ptr<CVYRDocument> m_pDocument;
    QPointer<CSettingsManagerWnd> m_pWnd;
};

// The mode object's settings sheet over the program's view.
std::unique_ptr<CVyrSettingsSheet> MakeVyrSettingsSheet(CVyrRelayState& state, CVyrProtocolProxy& proxy,
                                                        QWidget* pParent);
} // namespace vyr
