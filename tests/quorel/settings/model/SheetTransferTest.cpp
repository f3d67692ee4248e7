/*
 * Runs whole uploads and downloads between the document and a scripted relay, then checks the
 * protocol calls, the messages shown and the state left behind. The fixture points the protocol's
 * function pointers at functions that log into one CScript through g_script, while CScriptedSite
 * plays the sheet and answers its questions. A test prepares the document, the ticks and the
 * scripted results, calls Upload or Download, and reads the logs. The logs keep growing during a
 * test, so one that makes several transfers clears those it compares exactly.
 */
#include "quorel/settings/model/SheetTransfer.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/settings/model/InitSettingsSelection.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

// The transfers' messages are the program's string table's.
[[maybe_unused]] static const CResourceModule& g_resources = QuorelResources();

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The scripted protocol: every bound export records its name and answers as scripted (1 unless told).
struct CScript
{
    Texts m_calls;
    // Keyed by the logged name. An export without an entry answers 1, which the transfers take as
    // success, so a test lists just the failures it wants.
    std::map<std::string, int> m_results;
    std::vector<int> m_addresses; // what SetUnitAddress was given
    uint16_t m_nRecorderRunning = 0;
    std::string m_strStartPassword;
    // Sticky: one call made while the link is not held turns it false for the rest of the test. It
    // starts true, so it proves something only when calls were logged.
    bool m_bHeldDuringCalls = true;

    int Call(const std::string& name)
    {
        m_calls.push_back(name);
        m_bHeldDuringCalls = m_bHeldDuringCalls && CLinkInUse::IsHeld();
        auto found = m_results.find(name);
        return found == m_results.end() ? 1 : found->second;
    }
};
// The exports are plain function pointers and carry no context, so the scripted functions find the
// current test's script here. SetUp sets it and TearDown clears it.
CScript* g_script = nullptr;

// The name is a template argument, so each export gets a function of its own with the right
// signature that still knows what to log. The arguments are ignored: a scripted read fills nothing
// into the record it is given.
template <const char* szName, class TResult, class... TArgs> TResult Scripted(TArgs...)
{
    return static_cast<TResult>(g_script->Call(szName));
}
// Result and argument types are deduced from the pointer itself, so one line binds an export of
// whatever signature.
template <const char* szName, class TResult, class... TArgs> void Bind(TResult (*&pExport)(TArgs...))
{
    pExport = &Scripted<szName, TResult, TArgs...>;
}
// SCRIPTED_EXPORTS is expanded twice with these macros. For GetAlarm the first gives the array
// kGetAlarm holding "GetAlarm", the second gives Bind<kGetAlarm>(pGetAlarm). The names are arrays
// at namespace scope because a string literal cannot be a template argument.
#define SCRIPT_NAME(name) constexpr char k##name[] = #name;
#define SCRIPT_BIND(name) Bind<k##name>(p##name);
// clang-format off
#define SCRIPTED_EXPORTS(X)                                                                                            \
    X(GetSettings)                                                                                                     \
    X(SendSettings)                                                                                                    \
    X(GetConfig)                                                                                                       \
    X(SendConfig) X(ReceivePgmInputs) X(SendPgmInputs) X(ReceivePgmOutputs) X(SendPgmOutputs) X(GetFliIndices)         \
        X(SendFliIndices) X(GetFliUsrNames) X(SendFliUsrNames) X(GetUlInputNames) X(SendUlInputNames)                  \
            X(GetUlOutputNames) X(SendUlOutputNames) X(SendUlioCfg) X(GetAlarm) X(SendAlarm) X(GetGlobReg)             \
                X(SendGlobReg) X(GetUsrMsg) X(SendUsrMsg) X(GetBrkrFail) X(SendBrkrFail) X(GetMtripOutputs)            \
                    X(SendMtripOutputs) X(GetUCASettings) X(SendUCASettings) X(GetComm) X(SendComm) X(GetCount)        \
                        X(SendCount) X(GetConfigReg) X(SendConfigReg) X(GetWcapSet) X(SendWcapSet) X(GetDfrWcapStat)   \
                            X(SendDfrWCWcapStat)
// clang-format on
SCRIPTED_EXPORTS(SCRIPT_NAME)

int RecorderStatus(uint16_t* values, uint16_t*, float*, int)
{
    // The first word tells whether the recorder runs. A nonzero value makes the download start the
    // recorder again after sending its settings.
    values[0] = g_script->m_nRecorderRunning;
    return g_script->Call("GetControlAndRecordStat");
}
int StartRecorder(const char* password, int start)
{
    g_script->m_strStartPassword = password;
    // Start and stop are logged under different names, so a test can tell them apart. A scripted
    // failure must use the full name, including "(start)".
    return g_script->Call(start ? "DfrWcapStartStopWOPasswd(start)" : "DfrWcapStartStopWOPasswd(stop)");
}
int SetAddress(int address)
{
    // Goes into its own list and not through Call, so an address change does not show up in
    // m_calls.
    g_script->m_addresses.push_back(address);
    return address;
}

// The sheet as the transfers see it: scripted answers, everything shown recorded.
class CScriptedSite : public ISheetTransferSite
{
public:
    int OpenLink() override
    {
        m_events.push_back("open");
        return m_nLinkResult;
    }
    void CloseLink() override { m_events.push_back("close"); }
    void Tell(const std::string& text) override { m_shown.push_back(text); }
    bool AskYesNo(const std::string& text) override
    {
        // The "? " prefix marks a question in the log, so a test can tell it from a plain message
        // with the same text.
        m_shown.push_back("? " + text);
        return m_bContinue;
    }
    bool AskOkCancel(const std::string& text) override
    {
        m_shown.push_back("? " + text);
        return m_bConfirmRecorder;
    }
    bool AskPassword(bool bAllowChange, std::string& strNewPassword) override
    {
        m_bChangeOffered = bAllowChange;
        // The new password is handed over even when the dialog is answered with Cancel, so the
        // transfer has to go by the return value.
        strNewPassword = m_strNewPassword;
        return m_bPasswordGiven;
    }
    void ResetGroupTitles(unsigned char nStatus) override { m_statuses.push_back(nStatus); }
    // Logged together with open and close, which lets a test check that the tabs are updated
    // before the link is closed.
    void UpdateTabStates() override { m_events.push_back("tabs"); }
    void RefreshPage(ESettingsPage nPage) override { m_refreshed.push_back(nPage); }
    // Recorded among the protocol calls when asked, so that a test sees which group was announced before which call.
    void Progress(ESettingsPage nPage, int nStep, int nSteps) override
    {
        if (m_bRecordProgress)
            g_script->m_calls.push_back("progress " + std::to_string(nPage) + " " + std::to_string(nStep) + "/" +
                                        std::to_string(nSteps));
    }

    // Off by default, because progress entries would otherwise break the exact call lists of the
    // other tests.
    bool m_bRecordProgress = false;
    // 0 means the link was opened for this transfer, 1 that it was open already, and 2 that
    // opening failed.
    int m_nLinkResult = 0;
    bool m_bContinue = true;
    bool m_bConfirmRecorder = true;
    bool m_bPasswordGiven = true;
    bool m_bChangeOffered = false;
    std::string m_strNewPassword;
    Texts m_events;
    Texts m_shown;
    std::vector<int> m_statuses;
    std::vector<ESettingsPage> m_refreshed;
};

// Gives each test a fresh document, script and sheet, set up so that a transfer succeeds unless
// the test changes something: a type 3 relay with firmware 5.41, on line, with a four-character
// password.
class SheetTransferTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_script = &m_script;
        // Clearing has to come before the binding below, or it would undo it. The three exports
        // bound by hand afterwards need more than a logged name: they fill a value or keep an
        // argument.
        ClearProtocolPointers();
        SCRIPTED_EXPORTS(SCRIPT_BIND)
        pGetControlAndRecordStat = RecorderStatus;
        pDfrWcapStartStopWOPasswd = StartRecorder;
        pSetUnitAddress = SetAddress;
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_doc.m_model.m_bOnLine = 1;
        m_doc.m_strPassword = "1234";
        m_doc.m_bRememberPassword = 1;
        m_doc.m_commPort.m_nUnitAddress = 1;
    }
    void TearDown() override
    {
        ClearProtocolPointers();
        g_script = nullptr;
    }

    // Adds to the boxes already ticked. A test that wants a smaller set calls RemoveAll first.
    void Tick(std::initializer_list<int> boxes)
    {
        for (int nBox : boxes)
            *m_selection.Flag(nBox) = 1;
    }
    // On the default first page the ticks choose the groups. With another page given, that page's
    // group moves and the ticks do not count.
    CSheetTransferResult Upload(ESettingsPage nPage = kPageInitSettings)
    {
        return UploadFromRelay(m_doc, {nPage, &m_selection}, m_site);
    }
    CSheetTransferResult Download(ESettingsPage nPage = kPageInitSettings)
    {
        return DownloadToRelay(m_doc, {nPage, &m_selection}, m_site);
    }
    int State(ESettingsTab nTab) const { return m_doc.m_model.m_anTabState[nTab]; }

    CScript m_script;
    CScriptedSite m_site;
    CInitSettingsSelection m_selection;
    CQuorelDoc m_doc;
};

constexpr int kEveryBox[] = {1082, 1086, 1087, 1084, 1091, 1098, 1095, 1085, 1090, 1093,
                             1096, 1097, 1099, 1083, 1088, 1089, 1092, 3914, 3933};

TEST_F(SheetTransferTest, DownloadWritesEveryTickedGroupWithTheConfigurationLast)
{
    for (int nBox : kEveryBox)
        *m_selection.Flag(nBox) = 1;
    const CSheetTransferResult result = Download();
    // The order is the transfer's own, not that of the boxes. SendConfig can carry a new password,
    // so at the end of the list it leaves the groups before it to go with the old one. The
    // recorder's state is asked for before its settings are sent, because a running recorder is
    // started again afterwards.
    EXPECT_THAT(m_script.m_calls,
                ElementsAre("SendSettings", "SendSettings", "SendSettings", "SendPgmInputs", "SendPgmOutputs",
                            "SendAlarm", "SendFliIndices", "SendFliUsrNames", "SendUlInputNames", "SendGlobReg",
                            "SendUsrMsg", "SendBrkrFail", "SendUlOutputNames", "SendUlioCfg", "SendMtripOutputs",
                            "SendComm", "SendUCASettings", "SendCount", "SendConfigReg", "GetControlAndRecordStat",
                            "SendDfrWCWcapStat", "SendConfig"));
    EXPECT_TRUE(m_script.m_bHeldDuringCalls) << "the link is held for the whole transfer";
    EXPECT_FALSE(CLinkInUse::IsHeld());
    EXPECT_TRUE(m_site.m_bChangeOffered) << "Configuration ticked: the dialog offers Change Password";
    EXPECT_EQ(result.m_nEnd, CSheetTransferResult::kSucceeded);
    EXPECT_THAT(m_site.m_shown, ElementsAre("? WARNING!!!\n All Present WC Records will be overwritten!!",
                                            "Download to the relay was successful."));
    EXPECT_EQ(m_site.m_events, (Texts{"open", "tabs", "close"}));
    EXPECT_EQ(m_doc.m_alarm.m_strPassword, "1234") << "the password travels in each record";
    EXPECT_EQ(m_doc.m_counter.m_strPassword, "1234");
    for (ESettingsTab nTab : {kTabPrimary, kTabAlternate2, kTabAlarms, kTabCounters, kTabConfiguration,
                              kTabDfrWaveCapture, kTabCommunication, kTabPgmInputsOutputs})
        EXPECT_EQ(State(nTab), kDataFromRelay) << nTab;
    EXPECT_FALSE(m_doc.IsModified()) << "a download does not modify the document";
}

TEST_F(SheetTransferTest, UploadReadsTheTickedGroupsIntoCopiesAndSetsTheirStates)
{
    for (int nBox : kEveryBox)
        *m_selection.Flag(nBox) = 1;
    m_script.m_results["GetCount"] = 0;
    // A marker in the document's own record. It would be lost if the copy used for the failed read
    // were stored anyway.
    m_doc.m_counter.m_alCounter[0] = 42;
    const CSheetTransferResult result = Upload();
    // Unlike in a download, the configuration is read early. The calls after GetCount show that an
    // upload carries on past a failure without asking, and both UL name reads are expected twice.
    EXPECT_THAT(m_script.m_calls,
                ElementsAre("GetSettings", "GetSettings", "GetSettings", "GetConfig", "ReceivePgmInputs",
                            "ReceivePgmOutputs", "GetFliIndices", "GetFliUsrNames", "GetUlInputNames", "GetAlarm",
                            "GetGlobReg", "GetUsrMsg", "GetBrkrFail", "GetUlOutputNames", "GetUlInputNames",
                            "GetUlOutputNames", "GetMtripOutputs", "GetUCASettings", "GetComm", "GetCount",
                            "GetConfigReg", "GetDfrWcapStat"));
    EXPECT_EQ(State(kTabAlarms), kDataFromRelay);
    EXPECT_EQ(State(kTabCounters), kDataDefault) << "a failed group keeps its state";
    EXPECT_EQ(m_doc.m_counter.m_alCounter[0], 42);
    // A failure anywhere means no "successful", even when a later call succeeded.
    EXPECT_EQ(result.m_nEnd, CSheetTransferResult::kPartlyFailed);
    EXPECT_THAT(m_site.m_shown, ElementsAre("Failed to Upload the Counters Settings!"));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_THAT(m_site.m_refreshed, IsEmpty()) << "the first page refreshes no page";
}

TEST_F(SheetTransferTest, UploadOfOnePageRefreshesItAndTakesTheActiveGroupFromTheStatusByte)
{
    m_site.m_nLinkResult = 1; // the link was open already
    struct Row
    {
        ESettingsPage m_nPage;
        Texts m_calls;
    } rows[] = {
        {kPageAlternate2, {"GetSettings"}},     {kPageAlarm, {"GetAlarm"}},
        {kPageCounters, {"GetCount"}},          {kPageDfrCapture, {"GetDfrWcapStat"}},
        {kPageWaveformCapture, {"GetWcapSet"}},
    };
    for (const Row& row : rows)
    {
        m_script.m_calls.clear();
        m_site.m_refreshed.clear();
        m_site.m_shown.clear();
        EXPECT_EQ(Upload(row.m_nPage).m_nEnd, CSheetTransferResult::kSucceeded) << row.m_nPage;
        EXPECT_EQ(m_script.m_calls, row.m_calls) << row.m_nPage;
        EXPECT_THAT(m_site.m_refreshed, ElementsAre(row.m_nPage));
        EXPECT_THAT(m_site.m_shown, ElementsAre("Upload from the relay was successful."));
    }
    // Five uploads give one status, because among these pages just Alternate 2 reads a settings
    // group. The list is left out of the clearing above for this reason. The value is 0 as the
    // scripted read fills nothing in.
    EXPECT_THAT(m_site.m_statuses, ElementsAre(0));
}

TEST_F(SheetTransferTest, AFailureAsksWhetherToGoOnAndTheSummaryTellsWhatArrived)
{
    // These are Primary and Counters. Primary goes first and fails, Counters then succeeds, and
    // one success among the failures makes the result partial.
    Tick({1097, 1095});
    m_script.m_results["SendSettings"] = 0;
    EXPECT_EQ(Download().m_strSummary, "Download to the Relay partially complete.");
    EXPECT_THAT(m_site.m_shown,
                ElementsAre("Failed to Download the Primary Settings!", "? " + SheetTransferTexts::ContinueQuestion(),
                            "Download to the Relay partially complete."));

    m_site.m_shown.clear();
    m_script.m_calls.clear();
    m_site.m_bContinue = false;
    EXPECT_EQ(Download().m_nEnd, CSheetTransferResult::kStopped);
    EXPECT_THAT(m_script.m_calls, ElementsAre("SendSettings")) << "No stops before Counters";
    // The two texts are the failure and the question.
    EXPECT_EQ(m_site.m_shown.size(), 2u) << "no summary after a stop";
    EXPECT_EQ(m_site.m_events.back(), "close");

    m_selection.RemoveAll();
    Tick({1097});
    m_site.m_shown.clear();
    m_site.m_bContinue = true;
    // The user agrees to go on, but the one ticked group failed and nothing arrived, so the
    // summary speaks of failure and not of a partial download.
    EXPECT_EQ(Download().m_strSummary, "Download Failed!");
}

std::string ProgressOf(ESettingsPage nPage, int nStep, int nSteps)
{
    // Must build the same text as CScriptedSite::Progress, since the tests compare the two as
    // strings.
    return "progress " + std::to_string(nPage) + " " + std::to_string(nStep) + "/" + std::to_string(nSteps);
}

TEST_F(SheetTransferTest, EachGroupIsAnnouncedToTheProgressBeforeItMovesWithItsPlaceAmongTheMovedGroups)
{
    // Global Register Mapping is ticked but the relay lacks it: it is not counted.
    m_site.m_bRecordProgress = true;
    // Four boxes are ticked and one group is unavailable, so the total is 3. Steps count from 0:
    // Alarm is 0/3, Counters 1/3 and Configuration 2/3, although the configuration's box is named
    // first.
    Tick({1098, 1082, 1095, 1090});
    m_doc.m_model.m_anTabState[kTabGlobalRegisterMap] = kDataNotAvailable;
    Download();
    EXPECT_THAT(m_script.m_calls,
                ElementsAre(ProgressOf(kPageAlarm, 0, 3), "SendAlarm", ProgressOf(kPageCounters, 1, 3), "SendCount",
                            ProgressOf(kPageConfiguration, 2, 3), "SendConfig"));

    m_script.m_calls.clear();
    // The ticks from above are still set, so this also shows that a single page ignores them.
    Upload(kPageCounters);
    EXPECT_THAT(m_script.m_calls, ElementsAre(ProgressOf(kPageCounters, 0, 1), "GetCount")) << "one page: one group";

    m_script.m_calls.clear();
    m_script.m_results["SendAlarm"] = 0;
    m_site.m_bContinue = false;
    Download();
    EXPECT_THAT(m_script.m_calls, ElementsAre(ProgressOf(kPageAlarm, 0, 3), "SendAlarm"))
        << "nothing is announced after the user stopped";
}

// Starts at -1, which differs from the expected mask, so the test cannot pass if nothing is sent.
int g_nSentSecurityMask = -1;
int CaptureGlobReg(CGlobRegMapping* record)
{
    g_nSentSecurityMask = record->m_nMapHeader1;
    return 1;
}

TEST_F(SheetTransferTest, TheRegisterMappingGoesWithTheMiscellaneousPagesSecurityMask)
{
    // Replaces the binding made by SetUp for this test; the next SetUp binds the scripted one
    // again. The call does not reach m_calls.
    pSendGlobReg = CaptureGlobReg;
    // The mask is taken from m_nMessageCount and replaces the record's own value. With 0x0005 and
    // 0x0100, merging the two would give 0x0105, which the check below would catch.
    m_doc.m_userDisplayMsgs.m_nMessageCount = 0x0005;
    m_doc.m_globRegMapping.m_nMapHeader1 = 0x0100;
    const CSheetTransferResult result = Download(kPageGlobalRegisters);
    EXPECT_EQ(g_nSentSecurityMask, 0x0005);
    EXPECT_EQ(result.m_strSummary, "Download to the relay was successful.");
}

TEST_F(SheetTransferTest, AFailedGroupOnItsOwnPageEndsInDownloadFailed)
{
    m_script.m_results["SendAlarm"] = 0;
    const CSheetTransferResult result = Download(kPageAlarm);
    EXPECT_EQ(result.m_strSummary, "Download Failed!");
    EXPECT_THAT(m_site.m_shown, ElementsAre("Failed to Download the Alarm Thresholds Settings!", "Download Failed!"))
        << "no question on a group's own page";
}

TEST_F(SheetTransferTest, TheRecorderIsGuardedAndARunningOneStartedAgain)
{
    m_doc.m_model.m_nRelayType = 3; // fault recorder: firmware 5.2 or more, type above 1
    CDfrControl& control = m_doc.m_dfrWaveCapture.m_control;
    control.m_dwMiscTriggers = 1;
    control.m_wAnalogChannels = 0x7F;
    m_script.m_nRecorderRunning = 1;
    EXPECT_EQ(Download(kPageDfrCapture).m_nEnd, CSheetTransferResult::kSucceeded);
    EXPECT_THAT(m_script.m_calls,
                ElementsAre("GetControlAndRecordStat", "SendDfrWCWcapStat", "DfrWcapStartStopWOPasswd(start)"));
    EXPECT_EQ(m_script.m_strStartPassword, "1234");
    // On the recorder's own page the warning has a different text from the one shown when its box
    // is ticked on the first page.
    EXPECT_EQ(m_site.m_shown.front(), "? WARNING!!!\n All PresentDigital Fault  Records\n will be overwritten!!");
    EXPECT_EQ(State(kTabDfrWaveCapture), kDataFromRelay);

    struct Row
    {
        const char* m_szWhy;
        bool m_bConfirm;
        uint32_t m_dwTriggers;
        uint16_t m_wChannels;
        Texts m_shown;
    } rows[] = {
        {"Cancel of the warning", false, 1, 0x7F, {"? WARNING!!!\n All Present WC Records will be overwritten!!"}},
        {"no trigger",
         true,
         0,
         0x7F,
         {"? WARNING!!!\n All Present WC Records will be overwritten!!", "Please select at least one Trigger Source"}},
        {"no channel",
         true,
         1,
         0,
         {"? WARNING!!!\n All Present WC Records will be overwritten!!", "Please select at least one channel"}},
    };
    for (const Row& row : rows)
    {
        m_selection.RemoveAll();
        // The configuration is ticked along with the recorder because it goes last: if it were
        // sent, the stop would not have ended the whole transfer.
        Tick({1092, 1098});
        m_script.m_calls.clear();
        m_site.m_shown.clear();
        m_site.m_bConfirmRecorder = row.m_bConfirm;
        control.m_dwMiscTriggers = row.m_dwTriggers;
        control.m_wAnalogChannels = row.m_wChannels;
        EXPECT_EQ(Download().m_nEnd, CSheetTransferResult::kStopped) << row.m_szWhy;
        // Not even the recorder's state is asked for, so the warning and the checks for a trigger
        // and a channel come before the first call.
        EXPECT_THAT(m_script.m_calls, IsEmpty()) << row.m_szWhy << ": nothing after it, not the configuration";
        EXPECT_EQ(m_site.m_shown, row.m_shown) << row.m_szWhy;
    }
}

// A recorder that does not start again after its settings went in was passed over in silence: it is told.
TEST_F(SheetTransferTest, AFailedRestartOfTheRecorderIsTold)
{
    m_doc.m_model.m_nRelayType = 3;
    CDfrControl& control = m_doc.m_dfrWaveCapture.m_control;
    control.m_dwMiscTriggers = 1;
    control.m_wAnalogChannels = 0x7F;
    m_script.m_nRecorderRunning = 1;
    m_script.m_results["DfrWcapStartStopWOPasswd(start)"] = 0;
    Download(kPageDfrCapture);
    EXPECT_THAT(m_script.m_calls,
                ElementsAre("GetControlAndRecordStat", "SendDfrWCWcapStat", "DfrWcapStartStopWOPasswd(start)"));
    // Entry 0 is the question about overwriting the records, so the failure is the second text.
    EXPECT_EQ(m_site.m_shown.at(1), "Waveform Capture Start Failed!");
    EXPECT_EQ(State(kTabDfrWaveCapture), kDataFromRelay) << "the settings are in the relay";
}

TEST_F(SheetTransferTest, TheLinkTakesTheNewUnitAddressOnlyAfterASuccessfulSendComm)
{
    m_doc.m_communication.m_nUnitAddress = 0x1A;
    m_script.m_results["SendComm"] = 0;
    Download(kPageCommunication);
    EXPECT_EQ(m_doc.m_commPort.m_nUnitAddress, 1);
    EXPECT_THAT(m_script.m_addresses, IsEmpty());

    m_script.m_results["SendComm"] = 1;
    Download(kPageUcaCommunication);
    EXPECT_EQ(m_doc.m_commPort.m_nUnitAddress, 1) << "the UCA settings do not carry the unit address";

    Download(kPageCommunication);
    EXPECT_EQ(m_doc.m_commPort.m_nUnitAddress, 0x1A);
    // The text form has three hexadecimal digits, so 0x1A becomes "01A".
    EXPECT_EQ(m_doc.m_strUnitAddress, "01A");
    EXPECT_THAT(m_script.m_addresses, ElementsAre(0x1A));
}

TEST_F(SheetTransferTest, ANewPasswordIsKeptOnlyAfterTheConfigurationCarriedIt)
{
    m_doc.m_bRememberPassword = 0;
    m_site.m_strNewPassword = "AB12";
    m_script.m_results["SendConfig"] = 0;
    Download(kPageConfiguration);
    EXPECT_TRUE(m_site.m_bChangeOffered);
    EXPECT_EQ(m_doc.m_strPassword, "1234");
    // After the failure the new password stays in the configuration record, marked for sending,
    // while the document goes on using the old one that the relay still expects.
    EXPECT_STREQ(m_doc.m_config.m_szPassword2, "AB12");
    EXPECT_EQ(m_doc.m_config.m_bSendNewPassword, 1);

    m_script.m_results["SendConfig"] = 1;
    Download(kPageConfiguration);
    EXPECT_EQ(m_doc.m_strPassword, "AB12");
}

TEST_F(SheetTransferTest, NothingIsSentWithoutAFourCharacterPasswordOrWithoutTheLink)
{
    Tick({1082});
    m_site.m_bPasswordGiven = false;
    // A cancelled dialog ends the transfer without a message, so the single "Password Error !"
    // below comes from the two-character password.
    EXPECT_EQ(Download().m_nEnd, CSheetTransferResult::kCancelled);
    m_site.m_bPasswordGiven = true;
    m_doc.m_strPassword = "12";
    EXPECT_EQ(Download().m_nEnd, CSheetTransferResult::kCancelled);
    EXPECT_THAT(m_site.m_shown, ElementsAre("Password Error !"));
    EXPECT_THAT(m_site.m_events, IsEmpty()) << "the link is not even opened";

    m_doc.m_strPassword = "1234";
    m_site.m_nLinkResult = 2;
    m_site.m_shown.clear();
    EXPECT_EQ(Download().m_nEnd, CSheetTransferResult::kLinkFailed);
    EXPECT_EQ(Upload().m_nEnd, CSheetTransferResult::kLinkFailed);
    EXPECT_THAT(m_site.m_shown, ElementsAre("Go Online Failed !", "Go Online Failed !"));
    EXPECT_THAT(m_script.m_calls, IsEmpty());
    EXPECT_THAT(m_site.m_events, ElementsAre("open", "open")) << "a link never opened is not closed";
}

TEST_F(SheetTransferTest, FliNamesGiveTheUliNamesTheirEntriesNames)
{
    for (int32_t& code : m_doc.m_fli.m_alIndex)
        code = 255;
    // The code decides, not the slot: the name in slot 4 goes to ULI entry 2 because its code is
    // 25. Code 22 belongs to no ULI entry, so its name must not appear anywhere in the list.
    m_doc.m_fli.m_alIndex[4] = 25;
    std::strcpy(m_doc.m_fli.m_aszName[4], "BKR AUX");
    m_doc.m_fli.m_alIndex[5] = 22;
    std::strcpy(m_doc.m_fli.m_aszName[5], "NOT ULI");
    Download(kPageFliIndexNames);
    EXPECT_STREQ(m_doc.m_userLogicalIO.m_aszUliName[2], "BKR AUX");
    for (const auto& name : m_doc.m_userLogicalIO.m_aszUliName)
        EXPECT_STRNE(name, "NOT ULI");
    EXPECT_EQ(State(kTabFliNames), kDataFromRelay);
}
} // namespace
