/*
 * Drives the transfers of settings pages to and from a relay, in batches and one page at a time,
 * against a scripted link. The link writes down its calls and fails those named in m_failing,
 * while the prompts write their texts to m_shown. A test selects pages, sets failures and answers,
 * runs a transfer, and then compares calls, texts, page states and records. The order of the calls
 * is part of what is checked, since page order, the password in use and the holding of the port
 * show there.
 */
#include "vyrpad/settings/model/SettingsTransfers.h"
#include "vyrpad/settings/model/SettingsSheetModel.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "tests/support/FakeVyrRecordContext.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace vyr;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// The batch walks over the record transfers and a scripted relay; the message boxes are written down, and every
// question is answered from m_answers (Yes when the list runs out).
class SettingsTransfersTest : public testing::Test
{
protected:
    // Model 5 at 3.0 with this catalog number has every page, so a page left out of a batch is
    // left out for a reason the test itself sets.
    SettingsTransfersTest()
    {
        m_model.MarkUnavailablePages(5, 3.0f, "831Q0407-61110");
        m_prompts.m_fnText = &LoadVyrString;
        m_prompts.m_fnShow = [this](const std::string& text) { m_shown.push_back(text); };
        m_prompts.m_fnAskYes = [this](const std::string& text)
        {
            m_shown.push_back(text);
            // The answer is read before it is erased, so a list of one answers the first question
            // and later ones fall back to Yes.
            const bool bYes = m_answers.empty() || m_answers.front();
            if (!m_answers.empty())
                m_answers.erase(m_answers.begin());
            return bYes;
        };
    }

    // Flags are set by tab, so the order of the list has no effect on the order of sending.
    void Select(std::initializer_list<int> tabs)
    {
        for (int nTab : tabs)
            m_model.m_anSelected[nTab] = 1;
    }
    void Download(const std::string& password = "ABCD", const std::string& newPassword = {})
    {
        RunBatchDownload(m_model, m_transfers, m_link, m_prompts, password, newPassword);
    }

    CFakeVyrRecordContext m_context{5, 3.0f, "831Q0407-61110"};
    CVyrPgmOutputs m_outputs;
    CSettingsSheetModel m_model{m_context, m_outputs};
    CScriptedSettingsLink m_link;
    // Works on the records inside m_model and on m_link, and so has to be declared after both.
    CSettingsRecordTransfers m_transfers{m_model.Records(), m_link};
    CTransferPrompts m_prompts;
    Texts m_shown;
    std::vector<bool> m_answers;
};

TEST_F(SettingsTransfersTest, DeclinedQuestionAfterAFailedPageEndsTheBatchPartiallyComplete)
{
    Select({kTabPrimary, kTabProgrammableIO, kTabWaveCapture, kTabCounters});
    // No call for the outputs follows the failed one for the inputs: this page stops at its first
    // failure, unlike the ULI/ULO Configuration page, which makes both of its calls.
    m_link.m_failing = {"SendVyrPgmInputs"};
    m_answers = {false};
    Download();
    EXPECT_THAT(m_shown, ElementsAre("Failed to Download the Programmable Inputs/Outputs Settings!",
                                     "Check Password or Communication ERROR.\nWant to Continue?",
                                     "Download to the Relay partially complete."));
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("KeepPortOpen(1)", "SendVyrSettings ABCD", "SendVyrPgmInputs ABCD", "KeepPortOpen(0)"))
        << "the later pages, Waveform Capture included, are not sent";
    // Primary went through before the failure, which also makes the summary partially complete.
    // The failed page and the one not reached keep the state they had.
    EXPECT_EQ(m_model.GetPageState(kTabPrimary), kStateFromRelay);
    EXPECT_EQ(m_model.GetPageState(kTabProgrammableIO), kStateDefault);
    EXPECT_EQ(m_model.GetPageState(kTabCounters), kStateDefault);
}

TEST_F(SettingsTransfersTest, WaveformCaptureGoesLastAndPagesTheRelayLacksAreSkipped)
{
    m_model.MarkUnavailablePages(5, 2.2f, "831Q0407-61110");
    Select({kTabWaveCapture, kTabPrimary, kTabMiscellaneous});
    Download();
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("KeepPortOpen(1)", "SendVyrSettings ABCD", "SendVyrWcapSet ABCD", "KeepPortOpen(0)"));
    // A selected page that is skipped does not count as a failure, so the summary is still the
    // full success.
    EXPECT_THAT(m_shown, ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_model.GetPageState(kTabWaveCapture), kStateFromRelay);
    EXPECT_EQ(m_model.GetPageState(kTabMiscellaneous), kStateUnavailable);
}

TEST_F(SettingsTransfersTest, DownloadSummaries)
{
    struct CCase
    {
        const char* m_szName;
        std::vector<int> m_anSelected;
        std::set<std::string> m_failing;
        Texts m_shown;
    };
    // m_answers stays empty, so the questions are answered Yes. A failed Waveform Capture page
    // raises no question: it goes last, and no page is left to continue with.
    const CCase cases[] = {
        {"nothing selected", {}, {}, {"Download Failed!"}},
        {"every page failed",
         {kTabCounters},
         {"SendVyrCount"},
         {"Failed to Download the Counters Settings!", kAskContinueText, "Download Failed!"}},
        {"Waveform Capture failing asks nothing",
         {kTabCounters, kTabWaveCapture},
         {"SendVyrWcapSet"},
         {"Failed to Download the Waveform Capture Settings!", "Download to the Relay partially complete."}},
        {"a page of two calls fails when its second does",
         {kTabFli},
         {"SendVyrFliUsrNames"},
         {"Failed to Download the FLI Index and User Names Settings!", kAskContinueText, "Download Failed!"}},
    };
    for (const CCase& c : cases)
    {
        // Model, link and transfers are new for each case, since selection flags and failures
        // would otherwise carry over. The prompts stay shared and write to the fixture's m_shown,
        // which is why that is cleared.
        CSettingsSheetModel model{m_context, m_outputs};
        CScriptedSettingsLink link;
        CSettingsRecordTransfers transfers{model.Records(), link};
        for (int nTab : c.m_anSelected)
            model.m_anSelected[nTab] = 1;
        link.m_failing = c.m_failing;
        m_shown.clear();
        RunBatchDownload(model, transfers, link, m_prompts, "ABCD", {});
        EXPECT_EQ(m_shown, c.m_shown) << c.m_szName;
    }
}

TEST_F(SettingsTransfersTest, PagesAfterAPasswordChangeCarryTheNewPassword)
{
    // The relay takes the new password with the configuration and refuses the old one from then on.
    m_model.m_anSelected[0] = 1;
    Select({kTabPrimary, kTabConfiguration, kTabCounters});
    Download("ABCD", "WXYZ");
    // Primary goes out before the change with ABCD, Counters after it with WXYZ, and the
    // configuration itself carries both. The flag set at index 0 adds no call.
    EXPECT_THAT(m_link.m_calls, ElementsAre("KeepPortOpen(1)", "SendVyrSettings ABCD", "SendVyrConfig ABCD new WXYZ",
                                            "SendVyrCount WXYZ", "KeepPortOpen(0)"));
}

TEST_F(SettingsTransfersTest, AFailedPasswordChangeKeepsTheOldPassword)
{
    Select({kTabConfiguration, kTabCounters});
    // The question after the failed page is answered Yes by the empty answer list, so Counters is
    // still sent. The new password was not taken over, so ABCD has to remain in use.
    m_link.m_failing = {"SendVyrConfig"};
    Download("ABCD", "WXYZ");
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("KeepPortOpen(1)", "SendVyrConfig ABCD new WXYZ", "SendVyrCount ABCD", "KeepPortOpen(0)"));
}

TEST_F(SettingsTransfersTest, TheSecurityMaskFollowsTheRecordsAsTheyAreSent)
{
    CVyrSettingsRecords& records = m_model.Records();
    // Two different values make the result telling: the global registers end with 0x00F0, the
    // value from the display messages. Had the two been merged, the word would be 0x00F3; had
    // nothing been passed on, 0x0003.
    records.m_globReg.m_nMapHeader1 = 0x0003;
    records.m_displayMsgs.m_nMessageCount = 0x00F0;
    Select({kTabGlobalRegisters, kTabMiscellaneous});
    Download();
    EXPECT_EQ(records.m_globReg.m_nMapHeader1, 0x00F0);
    EXPECT_EQ(records.m_displayMsgs.m_nMessageCount, 0x00F0);
}

TEST_F(SettingsTransfersTest, AFailedUploadLeavesTheRecordAndTheBatchGoesOn)
{
    Select({kTabPrimary, kTabCommunications, kTabCounters});
    m_model.Records().m_communication.m_strPassword = "kept";
    m_link.m_failing = {"GetComm"};
    // The link hands over the record as an untyped pointer, so the cast is valid only behind the
    // check of the call name.
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        if (name == "GetVyrSettings")
            static_cast<CVyrSettings*>(pRecord)->m_l87HIOperate = 4321;
    };
    RunBatchUpload(m_model, m_transfers, m_link, m_prompts);
    EXPECT_THAT(m_shown, ElementsAre("Failed to Upload the Communications Settings!")) << "no summary after a failure";
    // Reading follows the batch's own page order, with Counters before Communications, not the
    // order given to Select. The port is let go at the end although a page failed.
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("KeepPortOpen(1)", "GetVyrSettings", "GetVyrCount", "GetComm", "KeepPortOpen(0)"));
    EXPECT_EQ(m_model.Records().m_primary.m_l87HIOperate, 4321);
    EXPECT_EQ(m_model.GetPageState(kTabCommunications), kStateDefault);
    EXPECT_EQ(m_model.GetPageState(kTabCounters), kStateFromRelay);
}

TEST_F(SettingsTransfersTest, APageOfTwoReadsKeepsItsRecordUnlessBothSucceed)
{
    m_model.m_anSelected[kTabProgrammableIO] = 1;
    m_link.m_failing = {"ReceiveVyrPgmOutputs"};
    // The inputs read leaves a mark in whatever record it is given, and the outputs read fails. If
    // the inputs went straight into the model's record, the mark would remain there.
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        if (name == "ReceiveVyrPgmInputs")
            static_cast<CVyrPgmInputs*>(pRecord)->m_strPassword = "read";
    };
    RunBatchUpload(m_model, m_transfers, m_link, m_prompts);
    EXPECT_EQ(m_model.Records().m_pgmInputs.m_strPassword, "") << "the inputs read are not kept alone";
    EXPECT_THAT(m_shown, ElementsAre("Failed to Upload the Programmable Inputs and Outputs Settings!"));
}

TEST_F(SettingsTransfersTest, SinglePageTransfersReportTheirOwnResult)
{
    EXPECT_TRUE(RunSingleUpload(m_model, m_transfers, m_prompts, kTabAlarmThresholds));
    // Set after the upload, so just the send fails. The state the upload gave the page must
    // survive that failure.
    m_link.m_failing = {"SendVyrAlarm"};
    EXPECT_FALSE(RunSingleDownload(m_model, m_transfers, m_prompts, kTabAlarmThresholds, "ABCD", {}));
    EXPECT_THAT(m_shown, ElementsAre("Upload from the relay was successful.",
                                     "Failed to Download the Alarm Thresholds Settings!"));
    EXPECT_EQ(m_model.GetPageState(kTabAlarmThresholds), kStateFromRelay);
    EXPECT_THAT(m_link.m_calls, ElementsAre("GetVyrAlarm", "SendVyrAlarm ABCD")) << "no batch: no port held";
}
} // namespace

namespace
{
// The ULI/ULO Configuration page moves its record in two calls each way: it succeeds only when both did, makes both
// calls either way and names the one that failed; a read keeps the record unless both parts came.
TEST_F(SettingsTransfersTest, TheUlioConfigurationNeedsBothOfItsCallsAndNamesTheOneThatFailed)
{
    struct CCase
    {
        std::set<std::string> m_failing;
        bool m_bDownload;
        bool m_bSucceeds;
        // One text holds the whole message: the page's own line, then a further line for each
        // failed part, in the order of the calls.
        std::string m_shown;
    };
    const std::string kDownloadFailed = "Failed to Download the ULI/ULO Configuration Settings!";
    const std::string kUploadFailed = "Failed to Upload the ULI/ULO Configuration Settings!";
    const CCase cases[] = {
        {{}, true, true, "Download to the relay was successful."},
        {{"SendUlioCfg"}, true, false, kDownloadFailed + "\nThe ULI/ULO connections were not sent."},
        {{"SendUlInputNames"}, true, false, kDownloadFailed + "\nThe ULI names were not sent."},
        {{"SendUlioCfg", "SendUlInputNames"},
         true,
         false,
         kDownloadFailed + "\nThe ULI/ULO connections were not sent.\nThe ULI names were not sent."},
        {{}, false, true, "Upload from the relay was successful."},
        {{"GetUlInputNames"}, false, false, kUploadFailed + "\nThe ULI names could not be read."},
        {{"GetUlOutputNames"}, false, false, kUploadFailed + "\nThe ULO names and connections could not be read."},
    };
    for (const CCase& c : cases)
    {
        m_shown.clear();
        m_link.m_calls.clear();
        m_link.m_failing = c.m_failing;
        // Set anew for each case, as a successful upload leaves 0x0100 here. If 0x0005 survives a
        // half-failed upload, the part that did arrive was not kept.
        m_model.Records().m_userLogicalIO.m_nConfigWord = 0x0005;
        m_link.m_fnOnRead = [](const std::string&, void* pRecord)
        { static_cast<CUserLogicalIO*>(pRecord)->m_nConfigWord = 0x0100; };
        const bool bDone = c.m_bDownload
                               ? RunSingleDownload(m_model, m_transfers, m_prompts, kTabUlioConfig, "ABCD", {})
                               : RunSingleUpload(m_model, m_transfers, m_prompts, kTabUlioConfig);
        EXPECT_EQ(bDone, c.m_bSucceeds) << c.m_shown;
        EXPECT_THAT(m_shown, ElementsAre(c.m_shown));
        if (c.m_bDownload)
            EXPECT_THAT(m_link.m_calls, ElementsAre("SendUlioCfg ABCD", "SendUlInputNames ABCD"))
                << "both parts are sent, the second also after the first failed";
        else
        {
            // GetUlOutputNames is called even when GetUlInputNames has failed, as with the two
            // sends.
            EXPECT_THAT(m_link.m_calls, ElementsAre("GetUlInputNames", "GetUlOutputNames"));
            EXPECT_EQ(m_model.Records().m_userLogicalIO.m_nConfigWord, c.m_bSucceeds ? 0x0100 : 0x0005)
                << "a part read alone is not kept";
        }
    }
    // Another page's failure says nothing more than its own message.
    m_shown.clear();
    m_link.m_failing = {"SendUlOutputNames"};
    EXPECT_FALSE(RunSingleDownload(m_model, m_transfers, m_prompts, kTabUloNames, "ABCD", {}));
    EXPECT_THAT(m_shown, ElementsAre("Failed to Download the User Logical Output Names Settings!"));
}
} // namespace
