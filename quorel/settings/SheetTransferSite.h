#pragma once

#include "quorel/settings/model/SheetTransfer.h"

#include <memory>

class CProgressWnd;
class CSettingsSheet;

// The settings sheet's side of its relay transfers: the relay link of the document, message boxes over the
// sheet, the relay password dialog, the sheet's tabs and pages, and the hooks of the Communications and DNP
// pages when they are tabs. While the groups move, the progress window names the group on its way and how far
// the transfer has come; it keeps the main window disabled, so it goes before every message and question (they
// stay usable) and comes back with the next group.
class CSheetTransferSite : public ISheetTransferSite
{
public:
    static constexpr const char* kProgressTitle = "Progress";

    explicit CSheetTransferSite(CSettingsSheet& sheet);
    ~CSheetTransferSite() override;
    CSheetTransferSite(const CSheetTransferSite&) = delete;
    CSheetTransferSite& operator=(const CSheetTransferSite&) = delete;

    int OpenLink() override;
    void CloseLink() override;
    void Tell(const std::string& strText) override;
    void Inform(const std::string& strText) override;
    bool AskYesNo(const std::string& strText) override;
    bool AskOkCancel(const std::string& strText) override;
    bool AskPassword(bool bAllowChange, std::string& strNewPassword) override;
    void ResetGroupTitles(unsigned char nStatus) override;
    void UpdateTabStates() override;
    void RefreshPage(ESettingsPage nPage) override;
    void Progress(ESettingsPage nPage, int nStep, int nSteps) override;
    ICommunicationPageHooks* CommunicationPage() override;
    IDnpPageHooks* DnpPage() override;

    // The progress window while one is up (tests look at it), else nullptr.
    CProgressWnd* GetProgressWnd() const { return m_pProgress.get(); }

private:
    void CloseProgress();

    CSettingsSheet& m_sheet;
    std::unique_ptr<CProgressWnd> m_pProgress;
};

// The operations of the sheet's "Upload From Relay" and "DOWNLOAD To Relay" buttons (SetSheetOperation): the
// transfer of the ticked groups, or of the active page's, with the wait cursor and the progress window; the focus
// goes back to the button. An upload first hides the first page's "Data from a File: " line: what it reads no
// longer comes from that file.
void UploadSheetFromRelay(CSettingsSheet& sheet);
void DownloadSheetToRelay(CSettingsSheet& sheet);
