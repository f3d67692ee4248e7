/*
 * Uploads history records over a pseudo-terminal from a simulated relay, so the operations, the
 * proxy link and the protocol library are exercised together. Each test fills the simulator's data
 * sets, or leaves them unfilled, and runs an upload through a CVyrProxyHistoryLink. It then checks
 * the records, the messages and the tab states, and in the batch test also that the link and the
 * port are given up afterwards.
 */
#include "vyrpad/history/model/VyrHistoryOperations.h"
#include "vyrpad/link/CommPort.h"
#include "vyrpad/link/VyrLinkInUse.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/link/VyrProxyHistoryLink.h"

#include "vyrpad/records/VyrModel.h"

#include "quorel/records/CommPortInfo.h"

#include "tests/support/FakeVyrRecordContext.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/VyrHistoryDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The history uploads through the plug-in's protocol proxy and the real VYR protocol library, on a
// pseudo-terminal to the simulated VYR relay.

namespace
{
using namespace vyr;
using EKind = CVyrHistoryDataSets::EKind;
using testing::ElementsAre;
using testing::IsEmpty;

// n records of the kind, each with the parts the relay sends for it (their values are not what is checked here).
std::vector<CVyrHistoryDataSets::CRecord> Records(EKind kind, int n)
{
    // Differential records take three parts, operation records one, and the fault and restraint
    // kinds two.
    const size_t parts = kind == EKind::Operation ? 1 : kind == EKind::Differential ? 3 : 2;
    return std::vector<CVyrHistoryDataSets::CRecord>(size_t(n), CVyrHistoryDataSets::CRecord(parts));
}

class VyrHistoryUploadPtyTest : public CPtyFixture
{
protected:
    VyrHistoryUploadPtyTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        // Has to come first, because the steps below use the simulator and the port handle.
        CPtyFixture::SetUp();
        m_history = CVyrHistoryDataSets::Install(*m_sim);
        // Direct access: the plug-in opens the port itself.
        PortClose(m_hPort);
        // The handle must not go on naming a port that is already closed.
        m_hPort = kInvalidPortHandle;
        // The proxy opens the terminal's slave side by this name, in place of a serial port.
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        m_port.m_strFrame = "None, 8, 1";
        m_port.m_nUnitAddress = 1;
        m_proxy.SetRecordContext(&m_context);
        // An ASSERT, so that a connection that was not accepted stops the setup here instead of
        // showing up later as a failed upload.
        ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
        m_prompts.m_fnShow = [this](const std::string& text) { m_shown.push_back(text); };
    }

    std::shared_ptr<CVyrHistoryDataSets> m_history;
    CFakeVyrRecordContext m_context{3, 2.4f, "831T0402-61110"};
    CCommPortInfo m_port;
    CVyrProtocolProxy m_proxy;
    std::unique_ptr<CVyrHistoryRecords> m_pRecords = std::make_unique<CVyrHistoryRecords>();
    std::array<int, CVyrHistoryOperations::kTabs> m_states{20, 20, 20, 20, 20, 20};
    CVyrHistoryPrompts m_prompts;
    std::vector<std::string> m_shown;
};

TEST_F(VyrHistoryUploadPtyTest, RecordsComeUntilTheRelaysListEndsOrTheLimitIsReached)
{
    // Two lists end by themselves, at 5 and 2 records. The other two pass the limits, 40 against
    // 32 and 130 against 128, so both ways of ending are met in one batch.
    m_history->SetRecords(EKind::Differential, Records(EKind::Differential, 5));
    m_history->SetRecords(EKind::Fault, Records(EKind::Fault, 40));
    m_history->SetRecords(EKind::Restraint, Records(EKind::Restraint, 2));
    m_history->SetRecords(EKind::Operation, Records(EKind::Operation, 130));
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    {
        // The link lives in a block of its own because the in-use mark lasts as long as it does;
        // the check after the block needs it destroyed.
        CVyrProxyHistoryLink link(m_proxy);
        EXPECT_TRUE(CVyrLinkInUse::IsHeld()) << "the poll keeps off the port during the upload";
        // Entries 1 to 4 select the four record lists; the counters at 5 stay out, so their tab
        // keeps state 20.
        const std::array<int, CVyrHistoryOperations::kTabs> selected{0, 1, 1, 1, 1, 0};
        EXPECT_TRUE(operations.Upload(link, 0, selected, kModel6100XThreeWindings));
    }
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
    EXPECT_THAT(m_shown, ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(m_pRecords->CountValid(kHistoryDiff), 5);
    EXPECT_EQ(m_pRecords->CountValid(kHistoryThroughFault), 32);
    EXPECT_EQ(m_pRecords->CountValid(kHistoryRestraint), 2);
    EXPECT_EQ(m_pRecords->CountValid(kHistoryOperation), 128);
    EXPECT_THAT(m_states, ElementsAre(20, 23, 23, 23, 23, 20));
    EXPECT_FALSE(m_proxy.GetPort().IsOpen()) << "released after the batch";
}

TEST_F(VyrHistoryUploadPtyTest, ARelayWithoutRecordsOfATypeSaysSo)
{
    // No records are set in this test, so the simulated relay has none to offer and the upload
    // must report that instead of success.
    CVyrHistoryOperations operations(*m_pRecords, m_states, m_prompts);
    CVyrProxyHistoryLink link(m_proxy);
    EXPECT_FALSE(operations.Upload(link, kHistoryDiff, {}, kModel6100XThreeWindings));
    EXPECT_THAT(m_shown, ElementsAre("There are no Differential Fault Records available to upload."));
    EXPECT_EQ(m_states[kHistoryDiff], 20);
}
} // namespace
