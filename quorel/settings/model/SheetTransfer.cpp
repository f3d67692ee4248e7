#include "SheetTransfer.h"

#include "CommunicationRules.h"
#include "InitSettingsSelection.h"

#include "quorel/link/LinkInUse.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

std::string SheetTransferTexts::ContinueQuestion()
{
    return LoadString(IDS_CONTINUE_QUESTION);
}

std::string SheetTransferTexts::DownloadFailed()
{
    return LoadString(IDS_DOWNLOAD_FAILED);
}

std::string SheetTransferTexts::DownloadPartial()
{
    return LoadString(IDS_DOWNLOAD_PARTIAL);
}

std::string SheetTransferTexts::PasswordError()
{
    return LoadString(IDS_WRONG_PASSWORD);
}

std::string SheetTransferTexts::WaveCaptureOverwrite()
{
    return LoadString(IDS_CAPTURE_OVERWRITE);
}

std::string SheetTransferTexts::DfrOverwrite()
{
    return LoadString(IDS_DFR_OVERWRITE);
}

std::string SheetTransferTexts::RecorderRestartFailed()
{
    return LoadString(IDS_WCAP_START_FAILED);
}

std::string SheetTransferTexts::DownloadSucceeded()
{
    return LoadString(IDS_DOWNLOAD_SUCCESSFUL);
}

std::string SheetTransferTexts::UploadSucceeded()
{
    return LoadString(IDS_UPLOAD_SUCCESSFUL);
}

std::string SheetTransferTexts::GoOnlineFailed()
{
    return LoadString(IDS_GO_ONLINE_FAILED);
}

namespace
{
using namespace SheetTransferTexts;

// OpenRelayLink's results that leave the link usable: 0 opened, 1 open already.
bool LinkUsable(int nResult)
{
    return nResult == 0 || nResult == 1;
}

CSettingsSheetRelay RelayOf(const CQuorelDoc& doc)
{
    return {doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0,
            doc.m_model.m_flags.m_bUcaOption != 0, doc.m_model.m_flags.m_bDnpLevel2 != 0};
}

// The state of one transfer.
struct CRun
{
    CRun(CQuorelDoc& doc, ISheetTransferSite& site, ESettingsPage nPage)
        : m_doc(doc), m_site(site), m_bFirstPage(nPage == kPageInitSettings), m_nPage(nPage)
    {
    }

    CQuorelDoc& m_doc;
    ISheetTransferSite& m_site;
    bool m_bFirstPage;
    ESettingsPage m_nPage;  // the active page (the group of a one-page transfer)
    int m_nResult = 0;      // the link-open result, then the result of the latest call
    bool m_bFailed = false; // a call failed
    bool m_bNothingSent = true;
    bool m_bStopped = false; // the user stopped the download
    std::string m_strPassword;
    std::string m_strNewPassword;

    void SetState(ESettingsPage nPage)
    {
        const int nState = SettingsPageRow(nPage).m_nState;
        if (nState >= 0)
            m_doc.m_model.m_anTabState[static_cast<size_t>(nState)] = kDataFromRelay;
    }
    bool IsUnavailable(ESettingsPage nPage) const
    {
        const int nState = SettingsPageRow(nPage).m_nState;
        return nState >= 0 && m_doc.m_model.m_anTabState[static_cast<size_t>(nState)] == kDataNotAvailable;
    }
    void Refresh(ESettingsPage nPage)
    {
        if (!m_bFirstPage)
            m_site.RefreshPage(nPage);
    }
    // The capture page whose group the capture box moves: the page the transfer runs on when it is one of the two,
    // else the one this relay's sheet holds (the recorder's from firmware 5.2 on the later models).
    ESettingsPage CapturePage() const
    {
        if (m_nPage == kPageDfrCapture || m_nPage == kPageWaveformCapture)
            return m_nPage;
        return HasDfrCapture(RelayOf(m_doc)) ? kPageDfrCapture : kPageWaveformCapture;
    }
    // An upload call's end: its message when it failed.
    bool Took(int nOk, unsigned nFailure)
    {
        m_nResult = nOk;
        if (!nOk)
        {
            m_bFailed = true;
            m_site.Tell(LoadString(nFailure));
        }
        return nOk != 0;
    }
    // A download call's end: on a failure its message, and on the first page the question whether to go on.
    bool Sent(int nOk, unsigned nFailure)
    {
        m_nResult = nOk;
        if (nOk)
            return true;
        Failure(nFailure, m_bFirstPage);
        return false;
    }
    void Failure(unsigned nFailure, bool bAsk)
    {
        m_bFailed = true;
        if (nFailure)
            m_site.Tell(LoadString(nFailure));
        if (bAsk && !m_site.AskYesNo(ContinueQuestion()))
            m_bStopped = true;
    }
    void Written(ESettingsPage nPage)
    {
        SetState(nPage);
        if (m_bFirstPage)
            m_bNothingSent = false;
    }
};

// A read into a copy of the record: the document's record takes it only when the whole read succeeded.
template <class TRecord, class TCall> bool Read(CRun& run, TRecord& record, TCall call, unsigned nFailure)
{
    TRecord copy = record;
    const int nOk = call(&copy);
    if (nOk)
        record = copy;
    return run.Took(nOk, nFailure);
}

// A write of a record with the relay password in its own field.
template <class TRecord, class TCall> bool Write(CRun& run, TRecord& record, TCall call, unsigned nFailure)
{
    record.m_strPassword = run.m_strPassword;
    return run.Sent(call(&record), nFailure);
}

int32_t* UcaValues(CUCACommunication& record)
{
    return reinterpret_cast<int32_t*>(&record.m_data);
}

bool HasNameTransfer(const CQuorelDoc& doc)
{
    return doc.m_model.m_nRelayType >= 1 && doc.m_model.m_nRelayType <= 5;
}

// One group of a transfer: its page, its selection box on the first page, whether a page state of 24 skips it
// there, and what moves it.
struct CGroupStep
{
    ESettingsPage m_nPage;
    int m_nBox;
    bool m_bSkipUnavailable;
    void (*m_fnMove)(CRun& run);
};

// ---- Upload ------------------------------------------------------------------------------------------------

template <int nGroup> void UploadGroup(CRun& run)
{
    static constexpr ESettingsPage kPages[] = {kPagePrimary, kPageAlternate1, kPageAlternate2};
    static constexpr unsigned kFailures[] = {
        IDS_UPLOAD_PRIMARY_FAILED,
        IDS_UPLOAD_ALT1_FAILED,
        IDS_UPLOAD_ALT2_FAILED,
    };
    CSettings& group = run.m_doc.m_aGroups[nGroup];
    if (!Read(run, group, ProtoGetSettings, kFailures[nGroup]))
        return;
    run.SetState(kPages[nGroup]);
    run.m_site.ResetGroupTitles(static_cast<unsigned char>(group.m_nReplyHeader));
    run.Refresh(kPages[nGroup]);
}

void UploadConfiguration(CRun& run)
{
    CConfig& config = run.m_doc.m_config;
    config.m_fFirmware = run.m_doc.m_model.m_fFirmware;
    if (!Read(run, config, ProtoGetConfig, IDS_UPLOAD_CONFIG_FAILED))
        return;
    run.SetState(kPageConfiguration);
    run.m_doc.TakeUnitName(config);
    run.Refresh(kPageConfiguration);
    run.m_site.ResetGroupTitles(static_cast<unsigned char>(config.m_nReplyHeader));
}

void UploadProgrammableIO(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    if (Read(run, doc.m_pgmInputs, ProtoReceivePgmInputs, IDS_UPLOAD_PGM_INPUTS_FAILED))
        run.SetState(kPageProgrammableIO);
    doc.m_pgmOutputs.m_nRelayType = doc.m_model.m_nRelayType;
    if (Read(run, doc.m_pgmOutputs, ProtoReceivePgmOutputs, IDS_UPLOAD_PGM_OUTPUTS_FAILED))
    {
        run.SetState(kPageProgrammableIO);
        run.Refresh(kPageProgrammableIO);
    }
}

void UploadFli(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    if (!Read(run, doc.m_fli, ProtoGetFliIndices, IDS_UPLOAD_FLI_INDEX_FAILED) ||
        !Read(run, doc.m_fli, ProtoGetFliUsrNames, IDS_UPLOAD_FLI_NAMES_FAILED))
        return;
    if (HasNameTransfer(doc))
        Read(run, doc.m_userLogicalIO, ProtoGetUlInputNames, IDS_UPLOAD_ULI_NAMES_FAILED);
    run.SetState(kPageFliIndexNames);
    run.Refresh(kPageFliIndexNames);
}

// The groups read by one call whose success sets the page state.
template <ESettingsPage nPage, auto pRecord, auto fnCall> void UploadSimple(CRun& run, unsigned nFailure)
{
    if (!Read(run, run.m_doc.*pRecord, fnCall, nFailure))
        return;
    run.SetState(nPage);
    run.Refresh(nPage);
}

void UploadAlarm(CRun& run)
{
    UploadSimple<kPageAlarm, &CQuorelDoc::m_alarm, ProtoGetAlarm>(run, IDS_UPLOAD_ALARM_FAILED);
}
void UploadGlobalRegisters(CRun& run)
{
    UploadSimple<kPageGlobalRegisters, &CQuorelDoc::m_globRegMapping, ProtoGetGlobReg>(
        run, IDS_UPLOAD_GLOBAL_REGISTERS_FAILED);
}
void UploadMiscellaneous(CRun& run)
{
    UploadSimple<kPageMiscellaneous, &CQuorelDoc::m_userDisplayMsgs, ProtoGetUsrMsg>(run, IDS_UPLOAD_MESSAGES_FAILED);
}
void UploadBreakerFail(CRun& run)
{
    UploadSimple<kPageBreakerFail, &CQuorelDoc::m_bftData, ProtoGetBrkrFail>(run, IDS_UPLOAD_BREAKER_FAIL_FAILED);
}
void UploadUloNames(CRun& run)
{
    run.m_doc.m_userLogicalIO.m_fFirmware = run.m_doc.m_model.m_fFirmware;
    UploadSimple<kPageUloNames, &CQuorelDoc::m_userLogicalIO, ProtoGetUlOutputNames>(run, IDS_UPLOAD_ULO_NAMES_FAILED);
}
void UploadUliUloConfig(CRun& run)
{
    constexpr unsigned kFailure = IDS_UPLOAD_ULIO_CONFIG_FAILED;
    CQuorelDoc& doc = run.m_doc;
    if (!Read(run, doc.m_userLogicalIO, ProtoGetUlInputNames, kFailure))
        return;
    doc.m_userLogicalIO.m_fFirmware = doc.m_model.m_fFirmware;
    UploadSimple<kPageUliUloConfig, &CQuorelDoc::m_userLogicalIO, ProtoGetUlOutputNames>(run, kFailure);
}
void UploadMasterTrip(CRun& run)
{
    UploadSimple<kPageMasterTrip, &CQuorelDoc::m_masterTrip, ProtoGetMtripOutputs>(run, IDS_UPLOAD_MASTER_TRIP_FAILED);
}
void UploadUca(CRun& run)
{
    CUCACommunication copy = run.m_doc.m_ucaCommunication;
    if (!run.Took(ProtoGetUCASettings(UcaValues(copy)), IDS_UPLOAD_COMMUNICATION_FAILED))
        return;
    run.m_doc.m_ucaCommunication = copy;
    run.SetState(kPageUcaCommunication);
    run.Refresh(kPageUcaCommunication);
}
void UploadCommunication(CRun& run)
{
    UploadSimple<kPageCommunication, &CQuorelDoc::m_communication, ProtoGetComm>(run, IDS_UPLOAD_COMMUNICATION_FAILED);
}
void UploadCounters(CRun& run)
{
    UploadSimple<kPageCounters, &CQuorelDoc::m_counter, ProtoGetCount>(run, IDS_UPLOAD_COUNTERS_FAILED);
}
void UploadUserRegisters(CRun& run)
{
    if (!Read(run, run.m_doc.m_userReg, ProtoGetConfigReg, IDS_UPLOAD_USER_REGISTERS_FAILED))
        return;
    run.SetState(kPageUserDefRegs);
    if (run.m_bFirstPage)
        run.m_doc.TakeUnitName(run.m_doc.m_config);
    run.Refresh(kPageUserDefRegs);
}
void UploadCapture(CRun& run)
{
    constexpr unsigned kFailure = IDS_WCAP_SETTINGS_UPLOAD_FAILED;
    if (run.CapturePage() == kPageDfrCapture)
        UploadSimple<kPageDfrCapture, &CQuorelDoc::m_dfrWaveCapture, ProtoGetDfrWcapStat>(run, kFailure);
    else
        UploadSimple<kPageWaveformCapture, &CQuorelDoc::m_waveCapture, ProtoGetWcapSet>(run, kFailure);
}
void UploadDnp(CRun& run)
{
    IDnpPageHooks* dnp = run.m_site.DnpPage();
    if (!dnp)
        return;
    const int nResult = dnp->UploadFromRelay();
    // The DNP page reports its own failures; on the first page its result does not decide the summary.
    if (!run.m_bFirstPage)
        run.m_nResult = nResult;
    if (nResult)
    {
        run.SetState(kPageDnpParameters);
        run.Refresh(kPageDnpParameters);
    }
}

// The groups of an upload, in the order they are read.
constexpr CGroupStep kUploadSteps[] = {
    {kPagePrimary, 1097, false, UploadGroup<0>},
    {kPageAlternate1, 1086, false, UploadGroup<1>},
    {kPageAlternate2, 1087, false, UploadGroup<2>},
    {kPageConfiguration, 1098, false, UploadConfiguration},
    {kPageProgrammableIO, 1099, false, UploadProgrammableIO},
    {kPageFliIndexNames, 1085, false, UploadFli},
    {kPageAlarm, 1082, false, UploadAlarm},
    {kPageGlobalRegisters, 1090, true, UploadGlobalRegisters},
    {kPageMiscellaneous, 1096, true, UploadMiscellaneous},
    {kPageBreakerFail, 1084, true, UploadBreakerFail},
    {kPageUloNames, 1089, true, UploadUloNames},
    {kPageUliUloConfig, 1088, true, UploadUliUloConfig},
    {kPageMasterTrip, 1093, true, UploadMasterTrip},
    {kPageUcaCommunication, 3914, false, UploadUca},
    {kPageCommunication, 1091, false, UploadCommunication},
    {kPageCounters, 1095, false, UploadCounters},
    {kPageUserDefRegs, 1083, false, UploadUserRegisters},
    {kPageWaveformCapture, 1092, false, UploadCapture},
    {kPageDnpParameters, 3933, false, UploadDnp},
};

// ---- Download ----------------------------------------------------------------------------------------------

template <int nGroup> void DownloadGroup(CRun& run)
{
    static constexpr ESettingsPage kPages[] = {kPagePrimary, kPageAlternate1, kPageAlternate2};
    static constexpr unsigned kFailures[] = {
        IDS_DOWNLOAD_PRIMARY_FAILED,
        IDS_DOWNLOAD_ALT1_FAILED,
        IDS_DOWNLOAD_ALT2_FAILED,
    };
    if (Write(run, run.m_doc.m_aGroups[nGroup], ProtoSendSettings, kFailures[nGroup]))
        run.Written(kPages[nGroup]);
}

void DownloadProgrammableIO(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    doc.m_pgmInputs.m_strPassword = run.m_strPassword;
    if (!ProtoSendPgmInputs(&doc.m_pgmInputs))
    {
        // The outputs follow only when the user goes on, on the group's own page as well.
        run.m_nResult = 0;
        run.Failure(IDS_DOWNLOAD_PGM_INPUTS_FAILED, true);
        if (run.m_bStopped)
            return;
    }
    doc.m_pgmOutputs.m_nRelayType = doc.m_model.m_nRelayType;
    if (!Write(run, doc.m_pgmOutputs, ProtoSendPgmOutputs, IDS_DOWNLOAD_PGM_OUTPUTS_FAILED))
        return;
    run.Written(kPageProgrammableIO);
    run.Refresh(kPageProgrammableIO);
}

void DownloadFli(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    doc.m_userLogicalIO.m_strPassword = run.m_strPassword;
    if (!Write(run, doc.m_fli, ProtoSendFliIndices, IDS_DOWNLOAD_FLI_INDEX_FAILED) ||
        !Write(run, doc.m_fli, ProtoSendFliUsrNames, IDS_DOWNLOAD_FLI_NAMES_FAILED))
        return;
    if (HasNameTransfer(doc))
    {
        // The names of ULI 1 to 9 follow the FLI entries whose function is ULI 1 to 9 (codes 23 to 31).
        for (int nEntry = 0; nEntry < CFli::kEntries; ++nEntry)
        {
            const int32_t nCode = doc.m_fli.m_alIndex[nEntry];
            if (nCode < 23 || nCode > 31)
                continue;
            char(&name)[CUserLogicalIO::kUliNameSize] = doc.m_userLogicalIO.m_aszUliName[nCode - 23];
            std::memset(name, 0, sizeof(name));
            std::strncpy(name, doc.m_fli.m_aszName[nEntry], sizeof(name) - 1);
        }
        if (!Write(run, doc.m_userLogicalIO, ProtoSendUlInputNames, IDS_DOWNLOAD_ULI_NAMES_FAILED))
            return;
    }
    run.Written(kPageFliIndexNames);
    run.Refresh(kPageFliIndexNames);
}

template <ESettingsPage nPage, auto pRecord, auto fnCall> void DownloadSimple(CRun& run, unsigned nFailure)
{
    if (!Write(run, run.m_doc.*pRecord, fnCall, nFailure))
        return;
    run.Written(nPage);
    run.Refresh(nPage);
}

void DownloadAlarm(CRun& run)
{
    DownloadSimple<kPageAlarm, &CQuorelDoc::m_alarm, ProtoSendAlarm>(run, IDS_DOWNLOAD_ALARM_FAILED);
}
void DownloadGlobalRegisters(CRun& run)
{
    // The security mask of the 4xxxx control block is kept in both records; the Miscellaneous page's copy (the
    // user display messages' first value) is the one the relay gets with the register mapping.
    run.m_doc.m_globRegMapping.m_nMapHeader1 = run.m_doc.m_userDisplayMsgs.m_nMessageCount;
    DownloadSimple<kPageGlobalRegisters, &CQuorelDoc::m_globRegMapping, ProtoSendGlobReg>(
        run, IDS_DOWNLOAD_GLOBAL_REGISTERS_FAILED);
}
void DownloadMiscellaneous(CRun& run)
{
    DownloadSimple<kPageMiscellaneous, &CQuorelDoc::m_userDisplayMsgs, ProtoSendUsrMsg>(run,
                                                                                        IDS_DOWNLOAD_MESSAGES_FAILED);
}
void DownloadBreakerFail(CRun& run)
{
    DownloadSimple<kPageBreakerFail, &CQuorelDoc::m_bftData, ProtoSendBrkrFail>(run, IDS_DOWNLOAD_BREAKER_FAIL_FAILED);
}
void DownloadUloNames(CRun& run)
{
    run.m_doc.m_userLogicalIO.m_fFirmware = run.m_doc.m_model.m_fFirmware;
    DownloadSimple<kPageUloNames, &CQuorelDoc::m_userLogicalIO, ProtoSendUlOutputNames>(run,
                                                                                        IDS_DOWNLOAD_ULO_NAMES_FAILED);
}
void DownloadUliUloConfig(CRun& run)
{
    DownloadSimple<kPageUliUloConfig, &CQuorelDoc::m_userLogicalIO, ProtoSendUlioCfg>(run,
                                                                                      IDS_DOWNLOAD_ULIO_CONFIG_FAILED);
}
void DownloadMasterTrip(CRun& run)
{
    DownloadSimple<kPageMasterTrip, &CQuorelDoc::m_masterTrip, ProtoSendMtripOutputs>(run,
                                                                                      IDS_DOWNLOAD_MASTER_TRIP_FAILED);
}
void DownloadCommunication(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    ICommunicationPageHooks* page = run.m_site.CommunicationPage();
    if (!run.m_bFirstPage && page && !page->ValidateUnitAddress())
    {
        run.m_bFailed = true; // the page has said why; nothing is sent
        return;
    }
    if (!Write(run, doc.m_communication, ProtoSendComm, IDS_DOWNLOAD_COMMUNICATION_FAILED))
        return;
    run.Written(kPageCommunication);
    run.Refresh(kPageCommunication);
    // The relay answers at the address it was just given: the link and every later operation use it.
    const int nAddress = page ? page->GetUnitAddress() : doc.m_communication.m_nUnitAddress;
    doc.m_commPort.m_nUnitAddress = nAddress;
    doc.m_strUnitAddress = CommunicationRules::FormatHex3(nAddress);
    ProtoSetUnitAddress(nAddress);
}
void DownloadUca(CRun& run)
{
    CUCACommunication& uca = run.m_doc.m_ucaCommunication;
    uca.m_strPassword = run.m_strPassword;
    if (!run.Sent(ProtoSendUCASettings(UcaValues(uca), run.m_strPassword.c_str()), IDS_DOWNLOAD_COMMUNICATION_FAILED))
        return;
    // The unit address stays: the UCA settings do not carry it.
    run.Written(kPageUcaCommunication);
    run.Refresh(kPageUcaCommunication);
}
void DownloadCounters(CRun& run)
{
    DownloadSimple<kPageCounters, &CQuorelDoc::m_counter, ProtoSendCount>(run, IDS_DOWNLOAD_COUNTERS_FAILED);
}
void DownloadUserRegisters(CRun& run)
{
    DownloadSimple<kPageUserDefRegs, &CQuorelDoc::m_userReg, ProtoSendConfigReg>(run,
                                                                                 IDS_DOWNLOAD_USER_REGISTERS_FAILED);
}
void DownloadCapture(CRun& run)
{
    constexpr unsigned kFailure = IDS_DOWNLOAD_CAPTURE_FAILED;
    CQuorelDoc& doc = run.m_doc;
    if (run.CapturePage() != kPageDfrCapture)
    {
        DownloadSimple<kPageWaveformCapture, &CQuorelDoc::m_waveCapture, ProtoSendWcapSet>(run, kFailure);
        return;
    }
    CDfrWaveCapture& recorder = doc.m_dfrWaveCapture;
    recorder.m_strPassword = run.m_strPassword;
    if (!run.m_site.AskOkCancel(run.m_bFirstPage ? WaveCaptureOverwrite() : DfrOverwrite()))
    {
        run.m_bStopped = true;
        return;
    }
    if (recorder.m_control.m_dwElementTriggers == 0 && recorder.m_control.m_dwMiscTriggers == 0)
    {
        run.m_site.Tell(kNoTriggerSource);
        run.m_bStopped = true;
        return;
    }
    if (recorder.m_control.m_wAnalogChannels == 0)
    {
        run.m_site.Tell(kNoChannel);
        run.m_bStopped = true;
        return;
    }
    // A recorder that runs is started again once its settings are in; a failed status read is not reported.
    uint16_t nRunning = 0;
    uint16_t anControl[3] = {};
    uint16_t nStatus = 0;
    float fFirmware = doc.m_model.m_fFirmware;
    if (ProtoGetControlAndRecordStat(anControl, &nStatus, &fFirmware, 0))
        nRunning = anControl[0];
    if (!run.Sent(ProtoSendDfrWCWcapStat(&recorder), kFailure))
        return;
    run.Written(kPageDfrCapture);
    run.Refresh(kPageDfrCapture);
    // The settings write stops the recorder; a recorder that does not start again records nothing, so a failed
    // restart is told rather than passed over.
    if (nRunning && !ProtoDfrWcapStartStopWOPasswd(doc.m_strPassword.c_str(), 1))
        run.m_site.Tell(RecorderRestartFailed());
}
void DownloadConfiguration(CRun& run)
{
    CQuorelDoc& doc = run.m_doc;
    CConfig& config = doc.m_config;
    const bool bNewPassword = !run.m_strNewPassword.empty();
    if (bNewPassword)
    {
        std::memset(config.m_szPassword2, 0, sizeof(config.m_szPassword2));
        std::strncpy(config.m_szPassword2, run.m_strNewPassword.c_str(), sizeof(config.m_szPassword2) - 1);
        config.m_bSendNewPassword = 1;
    }
    config.m_fFirmware = doc.m_model.m_fFirmware;
    if (!Write(run, config, ProtoSendConfig, IDS_DOWNLOAD_CONFIG_FAILED))
        return;
    run.Written(kPageConfiguration);
    doc.TakeUnitName(config);
    run.Refresh(kPageConfiguration);
    if (bNewPassword && config.m_bSendNewPassword)
    {
        // The relay now wants the new password: later writes of this connection send it.
        doc.m_strPassword = run.m_strNewPassword;
        config.m_bSendNewPassword = 0;
    }
}
void DownloadDnp(CRun& run)
{
    IDnpPageHooks* dnp = run.m_site.DnpPage();
    if (!dnp)
        return;
    if (!dnp->DownloadToRelay(run.m_strPassword))
    {
        // The DNP page has told why (or the user cancelled its choice); its result does not decide the summary.
        run.Failure(0, run.m_bFirstPage);
        return;
    }
    run.Written(kPageDnpParameters);
    if (!run.m_bFirstPage)
    {
        run.m_nResult = 1;
        run.Refresh(kPageDnpParameters);
    }
}

// The groups of a download, in the order they are written: the configuration last but for DNP, as it can change
// the relay password.
constexpr CGroupStep kDownloadSteps[] = {
    {kPagePrimary, 1097, false, DownloadGroup<0>},
    {kPageAlternate1, 1086, false, DownloadGroup<1>},
    {kPageAlternate2, 1087, false, DownloadGroup<2>},
    {kPageProgrammableIO, 1099, false, DownloadProgrammableIO},
    {kPageAlarm, 1082, false, DownloadAlarm},
    {kPageFliIndexNames, 1085, false, DownloadFli},
    {kPageGlobalRegisters, 1090, true, DownloadGlobalRegisters},
    {kPageMiscellaneous, 1096, true, DownloadMiscellaneous},
    {kPageBreakerFail, 1084, true, DownloadBreakerFail},
    {kPageUloNames, 1089, true, DownloadUloNames},
    {kPageUliUloConfig, 1088, true, DownloadUliUloConfig},
    {kPageMasterTrip, 1093, true, DownloadMasterTrip},
    {kPageCommunication, 1091, false, DownloadCommunication},
    {kPageUcaCommunication, 3914, false, DownloadUca},
    {kPageCounters, 1095, false, DownloadCounters},
    {kPageUserDefRegs, 1083, false, DownloadUserRegisters},
    {kPageWaveformCapture, 1092, false, DownloadCapture},
    {kPageConfiguration, 1098, false, DownloadConfiguration},
    {kPageDnpParameters, 3933, false, DownloadDnp},
};

// Every table names each selection box once, and the recorder's page shares the capture box.
constexpr bool BoxesUnique(std::span<const CGroupStep> steps)
{
    for (size_t i = 0; i < steps.size(); ++i)
        for (size_t j = i + 1; j < steps.size(); ++j)
            if (steps[i].m_nBox == steps[j].m_nBox || steps[i].m_nPage == steps[j].m_nPage)
                return false;
    return true;
}
static_assert(BoxesUnique(kUploadSteps) && BoxesUnique(kDownloadSteps));
static_assert(std::size(kUploadSteps) == std::size(kDownloadSteps));

ESettingsPage StepPageOf(ESettingsPage nPage)
{
    return nPage == kPageDfrCapture ? kPageWaveformCapture : nPage;
}

// Whether a transfer moves a step's group: on the first page a ticked group (not one the relay lacks where the
// table says so), else the active page's.
bool Moves(const CRun& run, const CGroupStep& step, const CSheetTransferRequest& request)
{
    if (!run.m_bFirstPage)
        return step.m_nPage == StepPageOf(run.m_nPage);
    const bool bTicked = request.m_pSelection && request.m_pSelection->IsSelected(step.m_nBox);
    return bTicked && !(step.m_bSkipUnavailable && run.IsUnavailable(step.m_nPage));
}

// Runs the requested groups of a table, telling the site each group before it moves; ends early when the user
// stopped.
void RunSteps(CRun& run, std::span<const CGroupStep> steps, const CSheetTransferRequest& request)
{
    const int nSteps = static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [&](const CGroupStep& step) { return Moves(run, step, request); }));
    int nStep = 0;
    for (const CGroupStep& step : steps)
    {
        if (!Moves(run, step, request))
            continue;
        // The capture box's group is named as this relay's tab names it, from the first page as from its own.
        run.m_site.Progress(step.m_nPage == kPageWaveformCapture ? run.CapturePage() : step.m_nPage, nStep++, nSteps);
        step.m_fnMove(run);
        if (run.m_bStopped)
            return;
    }
}
} // namespace

CSheetTransferResult UploadFromRelay(CQuorelDoc& doc, const CSheetTransferRequest& request, ISheetTransferSite& site)
{
    CLinkInUse hold;
    CSheetTransferResult result;
    CRun run(doc, site, request.m_nActivePage);
    run.m_nResult = site.OpenLink();
    if (!LinkUsable(run.m_nResult))
    {
        site.Tell(GoOnlineFailed());
        result.m_nEnd = CSheetTransferResult::kLinkFailed;
        result.m_strSummary = GoOnlineFailed();
        return result;
    }
    RunSteps(run, kUploadSteps, request);
    site.UpdateTabStates();
    doc.SetModifiedFlag(true);
    // Success only when every call made succeeded; each failed group has shown its own message.
    if (run.m_bFailed)
        result.m_nEnd = CSheetTransferResult::kPartlyFailed;
    else if (run.m_nResult)
    {
        result.m_nEnd = CSheetTransferResult::kSucceeded;
        result.m_strSummary = UploadSucceeded();
        site.Inform(result.m_strSummary);
    }
    site.CloseLink();
    return result;
}

CSheetTransferResult DownloadToRelay(CQuorelDoc& doc, const CSheetTransferRequest& request, ISheetTransferSite& site)
{
    CLinkInUse hold;
    CSheetTransferResult result;
    CRun run(doc, site, request.m_nActivePage);
    const bool bAllowChange = request.m_nActivePage == kPageConfiguration ||
                              (run.m_bFirstPage && request.m_pSelection && request.m_pSelection->IsSelected(1098));
    if (!site.AskPassword(bAllowChange, run.m_strNewPassword))
    {
        result.m_nEnd = CSheetTransferResult::kCancelled;
        return result;
    }
    run.m_strPassword = doc.m_strPassword;
    // Relays take exactly four characters; anything else would be sent padded or cut.
    if (run.m_strPassword.size() != 4)
    {
        site.Tell(PasswordError());
        result.m_nEnd = CSheetTransferResult::kCancelled;
        return result;
    }
    run.m_nResult = site.OpenLink();
    if (!LinkUsable(run.m_nResult))
    {
        site.Tell(GoOnlineFailed());
        result.m_nEnd = CSheetTransferResult::kLinkFailed;
        result.m_strSummary = GoOnlineFailed();
        return result;
    }
    RunSteps(run, kDownloadSteps, request);
    if (run.m_bStopped)
        result.m_nEnd = CSheetTransferResult::kStopped;
    else
    {
        site.UpdateTabStates();
        if (run.m_bFailed)
        {
            const bool bNothing = run.m_bNothingSent;
            result.m_nEnd = bNothing ? CSheetTransferResult::kFailed : CSheetTransferResult::kPartlyFailed;
            result.m_strSummary = bNothing ? DownloadFailed() : DownloadPartial();
        }
        else if (run.m_nResult)
        {
            result.m_nEnd = CSheetTransferResult::kSucceeded;
            result.m_strSummary = DownloadSucceeded();
        }
        if (result.m_nEnd == CSheetTransferResult::kSucceeded)
            site.Inform(result.m_strSummary);
        else if (!result.m_strSummary.empty())
            site.Tell(result.m_strSummary);
    }
    site.CloseLink();
    return result;
}
