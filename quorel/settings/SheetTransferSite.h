#pragma once

#include "quorel/settings/model/SheetTransfer.h"

class CSettingsSheet;

// The settings sheet's side of its relay transfers: the relay link of the document, message boxes over the
// sheet, the relay password dialog, the sheet's tabs and pages, and the hooks of the Communications and DNP
// pages when they are tabs.
class CSheetTransferSite : public ISheetTransferSite
{
public:
    explicit CSheetTransferSite(CSettingsSheet& sheet) : m_sheet(sheet) {}

    int OpenLink() override;
    void CloseLink() override;
    void Tell(const std::string& strText) override;
    bool AskYesNo(const std::string& strText) override;
    bool AskOkCancel(const std::string& strText) override;
    bool AskPassword(bool bAllowChange, std::string& strNewPassword) override;
    void ResetGroupTitles(unsigned char nStatus) override;
    void UpdateTabStates() override;
    void RefreshPage(ESettingsPage nPage) override;
    ICommunicationPageHooks* CommunicationPage() override;
    IDnpPageHooks* DnpPage() override;

private:
    CSettingsSheet& m_sheet;
};

// The operations of the sheet's "Upload From Relay" and "DOWNLOAD To Relay" buttons (SetSheetOperation): the
// transfer of the ticked groups, or of the active page's, with the wait cursor; the focus goes back to the button.
void UploadSheetFromRelay(CSettingsSheet& sheet);
void DownloadSheetToRelay(CSettingsSheet& sheet);
