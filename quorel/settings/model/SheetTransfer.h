#pragma once

#include "SettingsTabs.h"

#include <string>

class CInitSettingsSelection;
class CQuorelDoc;

// What the Communications page offers the transfers: the check of its unit-address box (it shows its own message
// when the box is refused) and the unit address it holds. The page implements it once it is built; until then
// the transfers take the document's own unit address.
class ICommunicationPageHooks
{
public:
    virtual ~ICommunicationPageHooks() = default;
    virtual bool ValidateUnitAddress() = 0;
    virtual int GetUnitAddress() const = 0;
};

// What the DNP page offers the transfers: its own upload (it asks which DNP data to read) and download (with the
// relay password); each reports its own failures and returns 0 after one or when the user cancelled its choice.
// Until the page is built the DNP group is not moved.
class IDnpPageHooks
{
public:
    virtual ~IDnpPageHooks() = default;
    virtual int UploadFromRelay() = 0;
    virtual int DownloadToRelay(const std::string& strPassword) = 0;
};

// Everything a transfer of the settings sheet needs beyond the document and the relay: the link, the messages
// and questions, the password dialog, the sheet's tabs and pages, and the pages' hooks. The sheet's windows
// implement it; the tests script it.
class ISheetTransferSite
{
public:
    virtual ~ISheetTransferSite() = default;

    // OpenRelayLink on the document's port record (0 opened, 1 open already, anything else failed), and
    // CloseRelayLink (a modem link stays up).
    virtual int OpenLink() = 0;
    virtual void CloseLink() = 0;
    // A message in an OK box with the warning icon.
    virtual void Tell(const std::string& strText) = 0;
    // A transfer's success, in an OK box without the warning icon.
    virtual void Inform(const std::string& strText) { Tell(strText); }
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& strText) = 0;
    // A warning with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const std::string& strText) = 0;
    // The relay password dialog, unless the document remembers the password: false when the user cancelled.
    // With bAllowChange the dialog offers Change Password; a new password lands in strNewPassword.
    virtual bool AskPassword(bool bAllowChange, std::string& strNewPassword) = 0;
    // The sheet: the group tabs' titles after the relay sent its status byte, the tab icons and buttons, the
    // display of one page.
    virtual void ResetGroupTitles(unsigned char nStatus) = 0;
    virtual void UpdateTabStates() = 0;
    virtual void RefreshPage(ESettingsPage nPage) = 0;
    // Progress: the group about to move, the nStep-th (from 0) of the nSteps groups this transfer moves.
    virtual void Progress(ESettingsPage /*nPage*/, int /*nStep*/, int /*nSteps*/) {}
    // The pages' hooks; nullptr while the page is not built or not a tab.
    virtual ICommunicationPageHooks* CommunicationPage() { return nullptr; }
    virtual IDnpPageHooks* DnpPage() { return nullptr; }
};

// Which groups a transfer moves: every ticked group when the first page is active, else the active page's.
struct CSheetTransferRequest
{
    ESettingsPage m_nActivePage = kPageInitSettings;
    const CInitSettingsSelection* m_pSelection = nullptr; // the first page's ticks
};

// How a transfer ended; the summary text the user saw (empty: none).
struct CSheetTransferResult
{
    enum EEnd : int
    {
        kLinkFailed,    // the link did not open: nothing moved
        kCancelled,     // the password dialog was cancelled: nothing moved
        kStopped,       // the user stopped a download after a failure or at the recorder's warning
        kSucceeded,     // every call that was made succeeded
        kPartlyFailed,  // some groups moved, some failed
        kFailed,        // nothing moved
        kNothingToMove, // no call was made
    };
    EEnd m_nEnd = kNothingToMove;
    std::string m_strSummary;
};

// The messages of the transfers; those with a number are read from the string table.
namespace SheetTransferTexts
{
// The question whether to go on after a failed download call.
std::string ContinueQuestion();
// The recorder's warnings before its settings are written: on the first page, and on the recorder's own page.
std::string WaveCaptureOverwrite();
std::string DfrOverwrite();
constexpr const char* kNoTriggerSource = "Please select at least one Trigger Source";
constexpr const char* kNoChannel = "Please select at least one channel";
std::string RecorderRestartFailed();
// The summaries of a download where nothing, or only some of the groups, went to the relay.
std::string DownloadFailed();
std::string DownloadPartial();
std::string DownloadSucceeded();
std::string UploadSucceeded();
std::string GoOnlineFailed();
// Refused without asking the relay: a remembered password that is not the relay's four characters.
std::string PasswordError();
} // namespace SheetTransferTexts

// "Upload From Relay": reads the requested groups from the relay into copies of the document's records and
// commits each that arrived (page state 23); a failed group shows its message and the next one follows. The
// success message only when every call made succeeded. Holds the link for its whole run.
CSheetTransferResult UploadFromRelay(CQuorelDoc& doc, const CSheetTransferRequest& request, ISheetTransferSite& site);

// "DOWNLOAD To Relay": asks for the relay password once, writes the requested groups (the configuration last, as
// it can change the password) with the password in each record, and ends with the summary. On the first page a
// failure asks whether to go on. The recorder's group is guarded and a running recorder started again. Holds the
// link for its whole run, the password dialog included.
CSheetTransferResult DownloadToRelay(CQuorelDoc& doc, const CSheetTransferRequest& request, ISheetTransferSite& site);
