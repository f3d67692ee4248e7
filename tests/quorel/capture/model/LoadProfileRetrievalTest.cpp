/*
 * Runs the load profile retrieval against a simulated relay and checks the text written, the
 * events raised, the commands sent and the final message. A retrieval freezes the relay's profile,
 * reads a header, reads blocks until one brings no data, and then sends accumulate so that the
 * relay records again. The central rule is that a freeze is followed by that accumulate on each
 * way out tested here: success, bad header, bad block or cancel. The simulator's command counters
 * prove it, and the fixture gathers what the events report.
 */
#include "CurveProfileRelay.h"

#include "quorel/capture/model/LoadProfileRetrieval.h"
#include "tests/support/FrameText.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoadProfileRetrievalTest : public CCurveProfileRelayTest
{
protected:
    // Mode 0 asks for all records and mode 1 for the last ones. The poll counter is raised before
    // it is compared, so its first value is 1 and the default 0 does not cancel. The counter and
    // the gathered events carry over when a test calls this more than once.
    CLoadProfileRetrieval::COutcome Run(int nMode, int nCancelAtPoll = 0)
    {
        CLoadProfileRetrieval retrieval(doc);
        CLoadProfileRetrieval::CEvents events;
        events.m_status = [this](const std::string& text) { m_status.push_back(text); };
        events.m_firstBlock = [this](const std::string& time) { m_strFirst = time; };
        events.m_nextBlock = [this](const std::string& time) { m_next.push_back(time); };
        events.m_poll = [this, nCancelAtPoll] { return ++m_nPolls == nCancelAtPoll; };
        return retrieval.Run(nMode, m_strText, events);
    }

    std::string m_strText;
    std::vector<std::string> m_status;
    std::string m_strFirst;
    std::vector<std::string> m_next;
    int m_nPolls = 0;
};

TEST_F(LoadProfileRetrievalTest, TheWorkedExampleWritesItsHeaderAndOneRecordLine)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    profile.m_aBlocks = {kExampleBlock};
    m_history->SetLoadProfile(profile);

    const CLoadProfileRetrieval::COutcome outcome = Run(1);
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kDone);
    EXPECT_FALSE(outcome.m_bAccumFailed);
    // The profile starts at 14:30 and its first record is stamped 14:45, so the first-block event
    // gives the header's time and the next-block event the record's. The same 0303051445 appears
    // in the line and in the event.
    EXPECT_EQ(m_strText, std::string(kExampleHeader) + "1,0303051445,100,20,-5,-6,0,0,0,0,0\r\n");
    EXPECT_EQ(m_strFirst, "0303051430");
    EXPECT_THAT(m_next, ElementsAre("0303051445"));
    // The closing message goes out as a status event too, with the same text that ResultText
    // gives, leading space included.
    EXPECT_THAT(m_status, ElementsAre("Retrieving the Load Profile LAST ", " Data Successfully Transfered to a File"));
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), " Data Successfully Transfered to a File");
    // Freeze first, the latest records' header, the blocks, and accumulate again at the end.
    std::vector<std::string> commands;
    for (const CHostExchange& x : HostExchanges(*m_sim))
        commands.push_back(x.m_strCommand);
    // One stored block takes two {6, 4} reads, because the retrieval goes on asking until an
    // answer brings no more data.
    EXPECT_THAT(commands, ElementsAre(CommandFrame({6, 2}), CommandFrame({6, 6}), CommandFrame({6, 4}),
                                      CommandFrame({6, 4}), CommandFrame({6, 1})));
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(LoadProfileRetrievalTest, AllRecordsAskForTheOtherHeaderAndSayALL)
{
    m_history->SetLoadProfile(ExampleProfile());
    EXPECT_EQ(Run(0).m_eResult, CLoadProfileRetrieval::kDone);
    EXPECT_EQ(m_status.front(), "Retrieving the Load Profile ALL ");
    // Index 1 is the command after the freeze, the header read. Only this command tells the modes
    // apart here: {6, 3} for all records against {6, 6} for the last ones.
    EXPECT_EQ(HostExchanges(*m_sim)[1].m_strCommand, CommandFrame({6, 3}));
}

TEST_F(LoadProfileRetrievalTest, HowBlocksEndTheRetrieval)
{
    std::vector<uint8_t> tooLong = kExampleBlock;
    // Byte 3 of a block is its count of data bytes. 127 is refused as an error, while 20 is
    // accepted and yields one record line.
    tooLong[3] = 127;
    std::vector<uint8_t> twentyBytes = kExampleBlock;
    twentyBytes[3] = 20;
    struct CRow
    {
        const char* m_pszName;
        std::vector<std::vector<uint8_t>> m_aBlocks;
        CLoadProfileRetrieval::EResult m_eResult;
        std::string m_strLines; // after the header
        std::string m_strMessage;
    };
    // An error in a later block does not take back the lines already written, and the result is
    // still a file worth keeping.
    const CRow rows[] = {
        {"no data: the six header lines",
         {},
         CLoadProfileRetrieval::kDone,
         "",
         " Data Successfully Transfered to a File"},
        {"127 data bytes", {tooLong}, CLoadProfileRetrieval::kBlockFailed, "", " ERROR in Retrieving Data from a Unit"},
        {"an error after a block keeps its line",
         {kExampleBlock, tooLong},
         CLoadProfileRetrieval::kBlockFailed,
         "1,0303051445,100,20,-5,-6,0,0,0,0,0\r\n",
         " ERROR in Retrieving Data from a Unit"},
        {"20 data bytes: one whole record",
         {twentyBytes},
         CLoadProfileRetrieval::kDone,
         "1,0303051445,100,20,-5,-6,0,0,0,0,0\r\n",
         " Data Successfully Transfered to a File"},
    };
    for (const CRow& row : rows)
    {
        CHistoryDataSets::CLoadProfile profile = ExampleProfile();
        profile.m_aBlocks = row.m_aBlocks;
        // A row without blocks gets one block whose data count is 0, so the relay answers the read
        // with an explicit end instead of having nothing set.
        if (profile.m_aBlocks.empty())
            profile.m_aBlocks = {{0x0F, 0x00, 0x01, 0x00}};
        m_history->SetLoadProfile(profile);
        // The simulator's counters run on from row to row, so each row compares with the value
        // before its own run.
        const int nAccumBefore = m_history->Commands().m_nAccumulate;

        const CLoadProfileRetrieval::COutcome outcome = Run(1);
        EXPECT_EQ(outcome.m_eResult, row.m_eResult) << row.m_pszName;
        // The text is not cleared between rows, so this equality also shows that a run replaces
        // the old text instead of adding to it.
        EXPECT_EQ(m_strText, kExampleHeader + row.m_strLines) << row.m_pszName;
        EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), row.m_strMessage) << row.m_pszName;
        EXPECT_EQ(m_status.back(), row.m_strMessage) << row.m_pszName;
        // Holds for the block failures too: once the header is written, the file is kept.
        EXPECT_TRUE(CLoadProfileRetrieval::KeepsFile(outcome.m_eResult)) << row.m_pszName;
        EXPECT_EQ(m_history->Commands().m_nAccumulate, nAccumBefore + 1) << row.m_pszName;
        // Leaves the next row's last status text to come from its own run.
        m_status.clear();
    }
}

TEST_F(LoadProfileRetrievalTest, AFailedHeaderStillResumesTheFrozenProfile)
{
    // Mended: the link used to be closed before the accumulate, leaving the relay's profile frozen.
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    // Hours run from 0 to 23, so 24 is the first value past the range.
    profile.m_nHour = 24; // no time of day: the header is refused
    m_history->SetLoadProfile(profile);

    const CLoadProfileRetrieval::COutcome outcome = Run(1);
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kHeaderFailed);
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), "No Data collected of Profile Data");
    EXPECT_THAT(m_strText, IsEmpty());
    // A refused header leaves no text at all, so there is no file to keep, unlike a failure among
    // the blocks.
    EXPECT_FALSE(CLoadProfileRetrieval::KeepsFile(outcome.m_eResult));
    // One freeze matched by one accumulate shows that the profile was resumed although nothing was
    // retrieved.
    EXPECT_EQ(m_history->Commands().m_nFreeze, 1);
    EXPECT_EQ(m_history->Commands().m_nAccumulate, 1);
    EXPECT_FALSE(LinkLeftOpen());
}

TEST_F(LoadProfileRetrievalTest, ARefusedResumeAfterTheFreezeIsTold)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    profile.m_bRefuseAccumulate = true;
    m_history->SetLoadProfile(profile);

    const CLoadProfileRetrieval::COutcome outcome = Run(1);
    // The data arrived whole, so the result stays kDone. The refused accumulate is told apart by
    // its own flag, and ResultText adds the warning after a blank line.
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kDone);
    EXPECT_TRUE(outcome.m_bAccumFailed);
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome),
              " Data Successfully Transfered to a File\n\n"
              "The relay did not confirm that it records its load profile again.");
}

TEST_F(LoadProfileRetrievalTest, ARefusedFreezeFallsBackToAccumulate)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    profile.m_bRefuseFreeze = true;
    m_history->SetLoadProfile(profile);
    // When the freeze is refused the retrieval tries an accumulate, and a confirmed one is enough
    // to go on and read the profile.
    EXPECT_EQ(Run(1).m_eResult, CLoadProfileRetrieval::kDone) << "the accumulate confirmed the relay";

    // The freeze is still refused from the first run, so now both commands fail and the run ends
    // before the header.
    profile.m_bRefuseAccumulate = true;
    m_history->SetLoadProfile(profile);
    const CLoadProfileRetrieval::COutcome outcome = Run(1);
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kFreezeFailed);
    EXPECT_FALSE(outcome.m_bAccumFailed) << "nothing was frozen";
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), " ERROR in Retrieving Data from a Unit");
    // The counter survives the second SetLoadProfile, so 1 covers both runs.
    EXPECT_EQ(m_history->Commands().m_nHeaderReads, 1) << "only the first run read the header";
}

TEST_F(LoadProfileRetrievalTest, AProfileStartingJustAfterMidnightIsRetrieved)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    // Hour 0 is valid and must not be taken for a missing time. The expected text ends in 0005,
    // with hour and minute padded to two digits each.
    profile.m_nHour = 0;
    profile.m_nMinute = 5;
    m_history->SetLoadProfile(profile);
    EXPECT_EQ(Run(1).m_eResult, CLoadProfileRetrieval::kDone);
    EXPECT_EQ(m_strFirst, "0303050005");
}

TEST_F(LoadProfileRetrievalTest, ACancelBetweenBlocksKeepsWhatWasWrittenAndResumesTheProfile)
{
    CHistoryDataSets::CLoadProfile profile = ExampleProfile();
    profile.m_aBlocks = {kExampleBlock, kExampleBlock};
    m_history->SetLoadProfile(profile);

    // The first poll lets one block through and the second stops the run, so the second block is
    // not read. The line already written stays, and the accumulate is still sent.
    const CLoadProfileRetrieval::COutcome outcome = Run(1, 2);
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kCancelled);
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), "Load Profile Cancelled");
    EXPECT_EQ(m_strText, std::string(kExampleHeader) + "1,0303051445,100,20,-5,-6,0,0,0,0,0\r\n");
    EXPECT_EQ(m_history->Commands().m_nBlockReads, 1);
    EXPECT_EQ(m_history->Commands().m_nAccumulate, 1);
}

TEST_F(LoadProfileRetrievalTest, ALinkThatCannotOpenSendsNothing)
{
    doc.m_commPort.m_strPortName = "COM2";
    const CLoadProfileRetrieval::COutcome outcome = Run(1);
    EXPECT_EQ(outcome.m_eResult, CLoadProfileRetrieval::kLinkFailed);
    EXPECT_EQ(CLoadProfileRetrieval::ResultText(outcome), "Go Online Failed !");
    // An empty log means that not even the freeze went out, so there is nothing to resume.
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}
} // namespace
