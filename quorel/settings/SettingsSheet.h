#pragma once

#include "SettingsPage.h"
#include "SettingsSheetOperations.h"
#include "quorel/controls/IconTabCtrl.h"

#include "quorel/settings/model/SettingsTabs.h"

#include "platform/ui/PropertySheet.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CInitSettingsPage;
class CQuorelDoc;
class CTabLegendDlg;

// The KZR settings sheet: a child of the view that fills it, with one page per settings group the relay has and
// a first page that chooses the groups of a multi-group operation, six buttons (DOWNLOAD To Relay, Upload From
// Relay, Print, Save File, Read File, Close), the legend of the tab icons and tabs that show each group's page
// state as an icon (20 and 24 blank, 21 the pencil, 22 the folder, 23 the relay; 24 also disables the tab). The
// sheet edits nothing itself: the pages edit the document's records, the buttons run the operations connected
// to them (SettingsSheetOperations.h).
class CSettingsSheet : public CPropertySheet
{
public:
    // The sheet of the document's relay; the pages are made for its tabs.
    CSettingsSheet(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
    ~CSettingsSheet() override;

    CQuorelDoc& GetDocument() const { return m_doc; }

    // Enables the transfer buttons (Download and Upload only on line; a button without its operation stays
    // disabled), puts the star on the active group's tab and sets every tab's icon from its page state.
    void UpdateTabStates(int bEnable);
    // Refreshes the active page from the document.
    void UpdateDisplay();
    // After the relay sent a group or the configuration: the group tabs lose their star and the relay's status
    // byte names the active group.
    void ResetGroupTitles(unsigned char nStatus);

    // The pages in tab order, and where a page is (-1: not a tab of this sheet).
    const std::vector<ESettingsPage>& GetTabPages() const { return m_tabs; }
    int TabOf(ESettingsPage nPage) const;
    CSettingsPage* FindPage(ESettingsPage nPage) const;
    CInitSettingsPage& GetInitPage() const;
    // The active page's group, and whether the first page is active (its ticks then choose the groups).
    ESettingsPage GetActivePageId() const;
    bool IsFirstPageActive() const { return GetActivePageId() == kPageInitSettings; }
    CIconTabCtrl& GetIconTabs() { return m_tabCtrl; }

    // What Close does once the sheet is hidden: the view forgets the sheet and deletes it after the click.
    void SetCloseHandler(std::function<void()> handler) { m_fnClose = std::move(handler); }
    // Writes the active page's index to the profile ("SettingsPage"), as the sheet's window goes.
    void SaveActivePage();

    // 0 prints the settings report, 1 writes it to a file; 0 after the sheet opens and after every report.
    int m_bReportToFile = 0;
    // The permissions of a file read, one a group the read can take; 1 when the sheet opens.
    std::array<int, 12> m_abFileReadAllowed;

    void OnDownloadToRelay() { RunOperation(kSheetDownload); }
    void OnUploadFromRelay() { RunOperation(kSheetUpload); }
    void OnPrint();
    void OnSaveFile() { RunOperation(kSheetSaveFile); }
    void OnReadFile() { RunOperation(kSheetReadFile); }
    void OnCloseSheet();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    // The active page's edits go to the document and the operation runs with the busy flag set.
    void RunOperation(ESheetOperation nOperation);
    void DisableUnavailableGroups();

    CQuorelDoc& m_doc;
    std::vector<ESettingsPage> m_tabs;
    std::vector<std::unique_ptr<CSettingsPage>> m_pages; // in tab order
    CTabLegendDlg* m_pLegend = nullptr;
    std::function<void()> m_fnClose;
    bool m_bPageSaved = false;
    CIconTabCtrl m_tabCtrl;
};
