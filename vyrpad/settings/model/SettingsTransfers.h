#pragma once

#include <functional>
#include <string>

namespace vyr
{
class CSettingsSheetModel;
class IVyrSettingsLink;
struct CVyrSettingsRecords;

// One page's transfer: its record to or from the relay. The settings pages answer through these; a page that
// moves nothing fails.
class ISettingsPageTransfers
{
public:
    virtual ~ISettingsPageTransfers() = default;
    // Sends the page's record with the relay password (and, for the configuration, the new relay password when
    // not empty); true when the relay took it.
    virtual bool DownloadToRelay(int nPage, const std::string& password, const std::string& newPassword,
                                 bool bSinglePage) = 0;
    // Reads the page's record; true when read, the record then holds the relay's values.
    virtual bool UploadFromRelay(int nPage, bool bSinglePage) = 0;
    // After a failed transfer of a page that moves its record in parts: which part failed, one line a part;
    // empty when the page's own failure message says it all.
    virtual std::string FailureDetail(int nPage) const { return (void)nPage, std::string(); }
};

// The records of the sheet to and from the relay over the link, one page at a time. Reads go into a copy that
// replaces the record only when every call of the page succeeded; a page of two calls (programmable I/O,
// ULI/ULO configuration) succeeds only when both did, the FLI page (indexes, user names and ULI names) only when all
// three did. The ULI/ULO configuration makes both of its calls either way
// and tells which of them failed.
class CSettingsRecordTransfers : public ISettingsPageTransfers
{
public:
    CSettingsRecordTransfers(CVyrSettingsRecords& records, IVyrSettingsLink& link) : m_records(records), m_link(link) {}

    bool DownloadToRelay(int nPage, const std::string& password, const std::string& newPassword,
                         bool bSinglePage) override;
    bool UploadFromRelay(int nPage, bool bSinglePage) override;
    std::string FailureDetail(int nPage) const override;

private:
    CVyrSettingsRecords& m_records;
    IVyrSettingsLink& m_link;
    int m_nFailedPage = -1;
    std::string m_strFailureDetail;
};

// The parts of the ULI/ULO configuration's transfers, named when they fail.
inline constexpr const char* kUlioConnectionsNotSent = "The ULI/ULO connections were not sent.";
inline constexpr const char* kUliNamesNotSent = "The ULI names were not sent.";
inline constexpr const char* kUliNamesNotRead = "The ULI names could not be read.";
inline constexpr const char* kUloNamesNotRead = "The ULO names and connections could not be read.";

// What a transfer shows the user: an OK box and a Yes/No question (true: Yes), and the texts of the plug-in's
// string table it shows (LoadVyrString).
struct CTransferPrompts
{
    std::function<void(const std::string&)> m_fnShow;
    std::function<bool(const std::string&)> m_fnAskYes;
    std::function<std::string(unsigned)> m_fnText;
};

inline constexpr const char* kAskContinueText = "Check Password or Communication ERROR.\nWant to Continue?";
inline constexpr const char* kDownloadFailedText = "Download Failed!";
inline constexpr const char* kDownloadPartialText = "Download to the Relay partially complete.";
// The string numbers of the summaries of a download and of an upload that succeeded.
inline constexpr unsigned kDownloadDoneString = 45327;
inline constexpr unsigned kUploadDoneString = 45328;

// The first page's Download: the selected available pages 1 to 15 in tab order, Waveform Capture last, the port
// held open for the whole batch. A failed page shows its message and asks whether to go on (No ends the batch;
// Waveform Capture asks nothing). After the global register mapping or the display messages the two records'
// security masks are made equal. A configuration sent with a new relay password
// makes the pages after it carry the new password. Ends with one summary, "successful" only when every page
// attempted was taken.
void RunBatchDownload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, IVyrSettingsLink& link,
                      const CTransferPrompts& prompts, const std::string& password, const std::string& newPassword);
// The first page's Upload: every selected available page in tab order, the port held for the batch; a failed page
// shows its message and the batch goes on; "successful" only when pages were read and none failed.
void RunBatchUpload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, IVyrSettingsLink& link,
                    const CTransferPrompts& prompts);
// One page's Download or Upload from its own tab; true when it succeeded (its state is then 23).
bool RunSingleDownload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, const CTransferPrompts& prompts,
                       int nPage, const std::string& password, const std::string& newPassword);
bool RunSingleUpload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, const CTransferPrompts& prompts,
                     int nPage);
} // namespace vyr
