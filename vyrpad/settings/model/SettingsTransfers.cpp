/*
 * Moves the settings records to and from the relay, one page at a time or as a batch. The Run
 * functions choose the pages, call DownloadToRelay or UploadFromRelay through the page interface,
 * and put each success into the model as state 23, while the prompts carry the messages to the
 * user. CSettingsRecordTransfers maps a page number to its record and link calls and keeps the
 * failure detail of its latest transfer only. That detail therefore has to be read before the next
 * transfer starts, as the Run functions do.
 */
#include "SettingsTransfers.h"

#include "SettingsSheetModel.h"
#include "VyrCommunicationRules.h"
#include "VyrFliRules.h"
#include "VyrPgmIoTransfers.h"
#include "VyrSettingsRecords.h"
#include "vyrpad/link/VyrSettingsLink.h"
#include "vyrpad/records/VyrRecordContext.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
namespace
{
// Reads into a copy of the record and keeps the copy only when every read succeeded.
template <class TRecord, class... TReads> bool ReadInto(TRecord& record, TReads... reads)
{
    // The fold stops at the first read that returns zero, so later reads are not tried and the
    // partly filled copy is dropped. Starting from the present record means that fields a read
    // leaves alone keep their values.
    TRecord copy = record;
    if (!(static_cast<bool>(reads(&copy)) && ...))
        return false;
    record = copy;
    return true;
}

// The security mask of the 4xxxx control block is held by both records (the display messages keep it as their
// first value); after either page is sent the two are made equal again.
void CopySecurityMask(CVyrSettingsRecords& records, int nSentPage)
{
    if (nSentPage == kTabMiscellaneous)
        records.m_displayMsgs.m_nMessageCount = records.m_globReg.m_nMapHeader1;
    else if (nSentPage == kTabGlobalRegisters)
        records.m_globReg.m_nMapHeader1 = records.m_displayMsgs.m_nMessageCount;
}

// A page's failure message, with the part that failed when the page names it.
std::string TransferFailureWithDetail(const char* szText, const ISettingsPageTransfers& pages, int nPage)
{
    const std::string detail = pages.FailureDetail(nPage);
    return detail.empty() ? std::string(szText) : std::string(szText) + "\n" + detail;
}

std::string DownloadFailedText(const ISettingsPageTransfers& pages, int nPage)
{
    return TransferFailureWithDetail(SheetPageRow(nPage).m_szDownloadFailed, pages, nPage);
}

std::string PageUploadFailedText(const ISettingsPageTransfers& pages, int nPage)
{
    return TransferFailureWithDetail(SheetPageRow(nPage).m_szUploadFailed, pages, nPage);
}

// Adds one failed part to the detail.
void AddTransferFailedPart(std::string& detail, const char* szPart)
{
    // The break goes in only between parts, so two failures give two lines with no empty line at
    // either end.
    if (!detail.empty())
        detail += "\n";
    detail += szPart;
}
} // namespace

std::string CSettingsRecordTransfers::FailureDetail(int nPage) const
{
    // A detail belongs to the page that set it. For another page, or while the number is -1, the
    // answer is empty and the page's own message stands alone.
    return nPage == m_nFailedPage ? m_strFailureDetail : std::string();
}

bool CSettingsRecordTransfers::DownloadToRelay(int nPage, const std::string& password, const std::string& newPassword,
                                               bool)
{
    CVyrSettingsRecords& r = m_records;
    IVyrSettingsLink& link = m_link;
    // Cleared before the switch, so an early return cannot leave the detail of an earlier transfer
    // behind.
    m_nFailedPage = -1;
    m_strFailureDetail.clear();
    switch (nPage)
    {
    case kTabPrimary:
    case kTabAlternate1:
    case kTabAlternate2:
    {
        // The password is written into the live record before the send, so it stays there whether
        // or not the relay takes the group.
        CVyrSettings& group = r.Group(nPage);
        group.m_strPassword = password;
        return link.SendVyrSettings(&group) != 0;
    }
    case kTabConfiguration:
    {
        r.m_config.m_strPassword = password;
        const bool bChange = !newPassword.empty();
        if (bChange)
        {
            // Zeroing the whole field and copying at most its size less one keeps a terminating
            // zero, and a short password leaves no tail of an earlier, longer one.
            std::memset(r.m_config.m_szNewPassword, 0, sizeof r.m_config.m_szNewPassword);
            std::memcpy(r.m_config.m_szNewPassword, newPassword.data(),
                        std::min(newPassword.size(), sizeof r.m_config.m_szNewPassword - 1));
            r.m_config.m_nPasswordChangeState = CVyrConfig::kChangeRelayPassword;
        }
        // The result is held in a variable because the change state has to be reset after the send
        // whether it succeeded or not.
        const bool bSent = link.SendVyrConfig(&r.m_config) != 0;
        // The change goes with this one send only: a later send keeps the relay's password as it is then.
        r.m_config.m_nPasswordChangeState = 0;
        return bSent;
    }
    case kTabProgrammableIO:
        return SendPgmInputsOutputs(link, r.m_pgmInputs, r.m_pgmOutputs, password, r.m_context.GetRelayType());
    case kTabWaveCapture:
        r.m_waveCapture.m_strPassword = password;
        return link.SendVyrWcapSet(&r.m_waveCapture) != 0;
    case kTabCounters:
        r.m_counter.m_strPassword = password;
        return link.SendVyrCount(&r.m_counter) != 0;
    case kTabAlarmThresholds:
        r.m_alarm.m_strPassword = password;
        return link.SendVyrAlarm(&r.m_alarm) != 0;
    case kTabFli:
        return SendFliPage(link, r.m_fli, r.m_userLogicalIO, password);
    case kTabCommunications:
        // No relay answers to address 0 or one above FFF: such a record is never sent.
        if (!VyrCommunicationRules::IsSendableUnitAddress(r.m_communication.m_nUnitAddress))
            return false;
        r.m_communication.m_strPassword = password;
        return link.SendComm(&r.m_communication) != 0;
    case kTabUlioConfig:
    {
        // Both parts are sent even when the first fails; the page succeeds only when the relay took both.
        r.m_userLogicalIO.m_strPassword = password;
        const bool bConnections = link.SendUlioCfg(&r.m_userLogicalIO) != 0;
        const bool bNames = link.SendUlInputNames(&r.m_userLogicalIO) != 0;
        // Set on success as well; the detail is then empty and FailureDetail adds nothing.
        m_nFailedPage = nPage;
        if (!bConnections)
            AddTransferFailedPart(m_strFailureDetail, kUlioConnectionsNotSent);
        if (!bNames)
            AddTransferFailedPart(m_strFailureDetail, kUliNamesNotSent);
        return bConnections && bNames;
    }
    case kTabUloNames:
        r.m_userLogicalIO.m_strPassword = password;
        return link.SendUlOutputNames(&r.m_userLogicalIO) != 0;
    case kTabGlobalRegisters:
        r.m_globReg.m_strPassword = password;
        return link.SendGlobReg(&r.m_globReg) != 0;
    case kTabUserRegisters:
        r.m_userReg.m_strPassword = password;
        return link.SendConfigReg(&r.m_userReg) != 0;
    case kTabMiscellaneous:
        r.m_displayMsgs.m_strPassword = password;
        return link.SendUsrMsg(&r.m_displayMsgs) != 0;
    default:
        return false;
    }
}

bool CSettingsRecordTransfers::UploadFromRelay(int nPage, bool)
{
    CVyrSettingsRecords& r = m_records;
    IVyrSettingsLink& l = m_link;
    m_nFailedPage = -1;
    m_strFailureDetail.clear();
    switch (nPage)
    {
    case kTabPrimary:
    case kTabAlternate1:
    case kTabAlternate2:
        return ReadInto(r.Group(nPage), [&l](CVyrSettings* p) { return l.GetVyrSettings(p); });
    case kTabConfiguration:
        return ReadInto(r.m_config, [&l](CVyrConfig* p) { return l.GetVyrConfig(p); });
    case kTabProgrammableIO:
        return ReceivePgmInputsOutputs(l, r.m_pgmInputs, r.m_pgmOutputs);
    case kTabWaveCapture:
        return ReadInto(r.m_waveCapture, [&l](CVyrWaveCapture* p) { return l.GetVyrWcapSet(p); });
    case kTabCounters:
        return ReadInto(r.m_counter, [&l](CVyrCounter* p) { return l.GetVyrCount(p); });
    case kTabAlarmThresholds:
        return ReadInto(r.m_alarm, [&l](CVyrAlarm* p) { return l.GetVyrAlarm(p); });
    case kTabFli:
        return ReceiveFliPage(l, r.m_fli, r.m_userLogicalIO);
    case kTabCommunications:
        return ReadInto(r.m_communication, [&l](CCommunication* p) { return l.GetComm(p); });
    case kTabUlioConfig:
    {
        // Both parts are read into one copy, the ULI names first; the record takes it only when both were read.
        CUserLogicalIO copy = r.m_userLogicalIO;
        // ReadInto is not used here, because its fold would skip the output names after a failed
        // first read and the detail could then name only one part.
        const bool bInputs = l.GetUlInputNames(&copy) != 0;
        const bool bOutputs = l.GetUlOutputNames(&copy) != 0;
        m_nFailedPage = nPage;
        if (!bInputs)
            AddTransferFailedPart(m_strFailureDetail, kUliNamesNotRead);
        if (!bOutputs)
            AddTransferFailedPart(m_strFailureDetail, kUloNamesNotRead);
        if (!bInputs || !bOutputs)
            return false;
        r.m_userLogicalIO = copy;
        return true;
    }
    // This page shares m_userLogicalIO with the ULI/ULO configuration and the FLI page, so a read
    // here replaces the record behind those tabs too.
    case kTabUloNames:
        return ReadInto(r.m_userLogicalIO, [&l](CUserLogicalIO* p) { return l.GetUlOutputNames(p); });
    case kTabGlobalRegisters:
        return ReadInto(r.m_globReg, [&l](CGlobRegMapping* p) { return l.GetGlobReg(p); });
    case kTabUserRegisters:
        return ReadInto(r.m_userReg, [&l](CUserReg* p) { return l.GetVyrConfigReg(p); });
    case kTabMiscellaneous:
        return ReadInto(r.m_displayMsgs, [&l](CUserDisplayMsgs* p) { return l.GetUsrMsg(p); });
    default:
        return false;
    }
}

void RunBatchDownload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, IVyrSettingsLink& link,
                      const CTransferPrompts& prompts, const std::string& password, const std::string& newPassword)
{
    // Held from before the first page until just before the summary box, also while a failure
    // question waits for its answer.
    link.KeepPortOpen(true);
    bool bNothingSucceeded = true;
    bool bSomeFailed = false;
    bool bStopped = false;
    std::string currentPassword = password;
    std::string pendingNewPassword = newPassword;
    auto send = [&](int nPage)
    {
        // The password is taken afresh for each page. With old password A and new password B,
        // Primary (1) goes with A, Configuration (2) with A and the change to B, and Programmable
        // I/O (3) with B. If the configuration fails and the user goes on, page 3 still goes with
        // A.
        const bool bSent = pages.DownloadToRelay(
            nPage, currentPassword, nPage == kTabConfiguration ? pendingNewPassword : std::string(), false);
        CopySecurityMask(model.Records(), nPage);
        if (bSent)
        {
            bNothingSucceeded = false;
            model.SetPageStateByIndex(nPage, kStateFromRelay);
            // The relay answers to its new password from now on.
            if (nPage == kTabConfiguration && !pendingNewPassword.empty())
            {
                currentPassword = pendingNewPassword;
                pendingNewPassword.clear();
            }
            return;
        }
        bSomeFailed = true;
        prompts.m_fnShow(DownloadFailedText(pages, nPage));
        // Waveform Capture comes last, so after its failure there is nothing left to continue
        // with.
        if (nPage != kTabWaveCapture && !prompts.m_fnAskYes(kAskContinueText))
            bStopped = true;
    };
    // A No sets bStopped, which ends this loop and also keeps the Waveform Capture step below from
    // running.
    for (int nPage = 1; nPage < kSheetTabCount && !bStopped; ++nPage)
        if (nPage != kTabWaveCapture && model.TakesPart(nPage))
            send(nPage);
    if (!bStopped && model.TakesPart(kTabWaveCapture))
        send(kTabWaveCapture);
    link.KeepPortOpen(false);
    // The order of the tests matters: when no page was taken the download failed as a whole, so
    // that is asked before bSomeFailed. Primary taken, Configuration refused and No answered gives
    // the partial text; a batch in which no page took part gives the failed text.
    prompts.m_fnShow(bNothingSucceeded ? kDownloadFailedText
                     : bSomeFailed     ? kDownloadPartialText
                                       : prompts.m_fnText(kDownloadDoneString));
}

void RunBatchUpload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, IVyrSettingsLink& link,
                    const CTransferPrompts& prompts)
{
    link.KeepPortOpen(true);
    bool bSomeFailed = false;
    bool bSomeRead = false;
    for (int nPage = 1; nPage < kSheetTabCount; ++nPage)
    {
        if (!model.TakesPart(nPage))
            continue;
        if (pages.UploadFromRelay(nPage, false))
        {
            bSomeRead = true;
            model.SetPageStateByIndex(nPage, kStateFromRelay);
        }
        else
        {
            // A failed read leaves the page's state as it was, so its tab does not claim relay
            // data.
            bSomeFailed = true;
            prompts.m_fnShow(PageUploadFailedText(pages, nPage));
        }
    }
    link.KeepPortOpen(false);
    // No summary follows a batch with a failure, since each failed page has shown its own message,
    // nor a batch in which no page took part.
    if (bSomeRead && !bSomeFailed)
        prompts.m_fnShow(prompts.m_fnText(kUploadDoneString));
}

// A single page does not hold the port open, so no link is passed. The true argument tells the
// page handler that this is no batch; CSettingsRecordTransfers makes no difference between the
// two.
bool RunSingleDownload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, const CTransferPrompts& prompts,
                       int nPage, const std::string& password, const std::string& newPassword)
{
    if (!pages.DownloadToRelay(nPage, password, nPage == kTabConfiguration ? newPassword : std::string(), true))
    {
        prompts.m_fnShow(DownloadFailedText(pages, nPage));
        return false;
    }
    model.SetPageStateByIndex(nPage, kStateFromRelay);
    prompts.m_fnShow(prompts.m_fnText(kDownloadDoneString));
    return true;
}

bool RunSingleUpload(CSettingsSheetModel& model, ISettingsPageTransfers& pages, const CTransferPrompts& prompts,
                     int nPage)
{
    // On failure the function returns before the state is set, so the tab keeps the image it had.
    if (!pages.UploadFromRelay(nPage, true))
    {
        prompts.m_fnShow(PageUploadFailedText(pages, nPage));
        return false;
    }
    model.SetPageStateByIndex(nPage, kStateFromRelay);
    prompts.m_fnShow(prompts.m_fnText(kUploadDoneString));
    return true;
}
} // namespace vyr
