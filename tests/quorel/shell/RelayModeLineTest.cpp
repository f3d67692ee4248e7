/*
 * Runs a whole connect sequence against a simulated relay rather than calling the mode code alone.
 * The fixture brings up the shared link state, message object and probe library before the test
 * and takes them down afterwards. The test body opens, identifies, closes and selects in that
 * order, each step leaving in the document what a later one reads. The outcome is read from what
 * the fake plug-in and the scripted shell recorded.
 */
#include "FakePlugIns.h"
#include "ScriptedDocumentShell.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

// Going on line to a VYR relay as the Comm Port Setup dialog does: open the link to the simulated relay, identify
// it through the probe library, close the link and select the VYR mode, which loads the (fake) VYR plug-in and
// hands it the connection.

namespace
{
using testing::ElementsAre;

class RelayModeLineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        ASSERT_EQ(LoadUnitprobe(), 1);
        ProtoInitializeMsgObj();
        doc.ResetToDefaults();
    }
    void TearDown() override
    {
        // A test that passes has closed the link already; this call serves one that stopped at a
        // failed ASSERT. It comes first so that the link is down before the message object and the
        // probe library go.
        CloseRelayLink(false);
        ProtoDeleteMsgObj();
        UnloadUnitprobe();
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        // m_sim is still null when a failed ASSERT ended things before the simulator was made.
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    CFakeTimeService m_time;
    std::unique_ptr<CRelaySim> m_sim;
    CScriptedDocumentShell shell;
    CQuorelDoc doc{&shell};
    CFakePlugIns plugIns{doc};
};

TEST_F(RelayModeLineTest, AVyrAnswerLoadsTheVyrPlugInWithTheConnection)
{
    m_sim = std::make_unique<CRelaySim>(ELinkFamily::Vyr, 5);
    CUnitDataSets::Install(*m_sim);
    std::string error;
    ASSERT_TRUE(m_sim->Start(&error)) << error;
    doc.m_commPort.m_strPortName = m_sim->SlavePath();
    doc.m_commPort.m_strBaud = "19200";
    doc.m_commPort.m_nUnitAddress = 5;
    ASSERT_EQ(OpenRelayLink(doc.m_commPort, false), kPortInfoOpened);
    ASSERT_EQ(IdentifyRelayType(doc.m_unitInfo, doc.m_commPort), kVyrRelay);
    doc.m_model.m_bOnLine = 1;
    doc.m_strConnection = CQuorelDoc::kOnLineText;
    // After the close no port is left, hence handle=-1 in the SetConnection text below. The
    // catalog number in that text is not set by the test: it arrives through the unit record
    // filled by IdentifyRelayType.
    ASSERT_EQ(CloseRelayLink(false), 0);

    plugIns.Vyr().m_nRelayType = 4;
    plugIns.Vyr().m_strReadUnitName = "XFMR 5";
    ASSERT_TRUE(doc.SetRelayMode(kRelayModeVyr6100));
    EXPECT_THAT(plugIns.Vyr().m_calls, ElementsAre("SetConnection 0 handle=-1 address=5 catalog=831V0402-61110",
                                                   "ReadUnitName 0", "GetRelayType"));
    EXPECT_THAT(shell.m_log, testing::Contains("menu 129"));
    EXPECT_EQ(doc.m_strUnitName, "XFMR 5");
    EXPECT_EQ(doc.m_strConnectedUnitName, "XFMR 5");
    EXPECT_EQ(doc.m_model.m_nRelayType, 4);
}
} // namespace
