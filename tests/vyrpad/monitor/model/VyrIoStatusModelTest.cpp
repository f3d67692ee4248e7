/*
 * Checks the models behind the input/output status windows, which turn a relay's names and flags
 * into entries and report the indexes that changed, so a caller need redraw just those rows. The
 * screens keep their last good state between reads, and the tests use this by calling Read or
 * Refresh repeatedly on one object while altering the fake relay. A failed read and a relay off
 * line both leave that state alone, but off line the relay is not called at all.
 */
#include "vyrpad/monitor/model/VyrLogicalStatusScreen.h"
#include "vyrpad/monitor/model/VyrPhysicalIoScreen.h"

#include "tests/support/FakeVyrMonitorRelay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

// The rules of the input/output status windows, on a fake relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(VyrPhysicalIoRules, IN9AndOUT7AreUnavailableOnEveryModelButTheVyr6100)
{
    for (int nRelayType : {-1, 0, 2, 3, 4, 5})
    {
        CVyrPhysicalIoScreen screen(nRelayType);
        EXPECT_EQ(screen.Inputs().Entries(), 9);
        EXPECT_EQ(screen.Outputs().Entries(), 8);
        // Indexes count from zero, so input 8 is IN9. Among the outputs TRIP takes index 0, which
        // puts OUT7 at index 7.
        EXPECT_EQ(screen.Inputs().IsUnavailable(8), nRelayType != 0) << nRelayType;
        EXPECT_EQ(screen.Outputs().IsUnavailable(7), nRelayType != 0) << nRelayType;
        EXPECT_FALSE(screen.Inputs().IsUnavailable(7));
        EXPECT_FALSE(screen.Outputs().IsUnavailable(6));
    }
    CVyrPhysicalIoScreen screen(0);
    EXPECT_EQ(screen.Inputs().Name(0), "IN1  :         ");
    EXPECT_EQ(screen.Outputs().Name(0), "TRIP");
    EXPECT_EQ(screen.Outputs().Name(7), "OUT7 :         ");
}

TEST(VyrPhysicalIoRules, AReadChangesOnlyTheEntriesWhoseNameOrStateChanged)
{
    CFakeVyrMonitorRelay relay;
    std::strcpy(relay.m_inNames.m_aszName[0], "52A");
    relay.m_outNames.Initialize();
    // Bit n belongs to entry n: 0x101 sets bits 0 and 8, and 0x05 sets bits 0 and 2, hence the
    // changed outputs 0 and 2.
    relay.m_contacts.m_nInputStatus = 0x101; // IN1 and IN9
    relay.m_contacts.m_nOutputStatus = 0x05; // TRIP and OUT2
    CVyrPhysicalIoScreen screen(0);
    CVyrPhysicalIoScreen::CChanges changes = screen.Read(relay);
    EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrInUserNames", "GetVyrUserNames", "GetVyrContactInputs"));
    EXPECT_EQ(screen.Inputs().Name(0), "IN1  : 52A");
    EXPECT_TRUE(screen.Inputs().IsOn(8));
    EXPECT_TRUE(screen.Outputs().IsOn(2));
    EXPECT_THAT(changes.m_outputs, ElementsAre(0, 2));

    // A renamed input: only its row.
    std::strcpy(relay.m_inNames.m_aszName[3], "TEMP");
    // The contacts are as before, so the new name at index 3 is the single difference from the
    // stored state.
    changes = screen.Read(relay);
    EXPECT_THAT(changes.m_inputs, ElementsAre(3));
    EXPECT_THAT(changes.m_outputs, IsEmpty());

    // A failed read keeps what is shown; off line nothing is read.
    relay.m_nResult = 0;
    changes = screen.Read(relay);
    EXPECT_THAT(changes.m_inputs, IsEmpty());
    EXPECT_EQ(screen.Inputs().Name(0), "IN1  : 52A");
    EXPECT_TRUE(screen.Inputs().IsOn(0));
    // The failed read above logged its calls too, so the log is emptied before checking that off
    // line adds none.
    relay.m_calls.clear();
    relay.m_bConnected = false;
    screen.Read(relay);
    EXPECT_THAT(relay.m_calls, IsEmpty());
}

TEST(VyrLogicalStatusRules, EntriesNamesAndTheThreeWindingFlags)
{
    struct CStatusEntries
    {
        CVyrLogicalStatusScreen::EKind m_kind;
        int m_nRelayType;
        int m_nEntries, m_nNameWidth, m_nStatusWidth;
    };
    // Three windings add 10 inputs (35 to 45) and 36 outputs (99 to 135), and the column widths
    // change with the outputs' count.
    const CStatusEntries rows[] = {
        {CVyrLogicalStatusScreen::kInputs, 2, 35, 64, 30},
        {CVyrLogicalStatusScreen::kInputs, 3, 45, 64, 30},
        {CVyrLogicalStatusScreen::kOutputs, 4, 99, 85, 35},
        {CVyrLogicalStatusScreen::kOutputs, 5, 135, 64, 30},
    };
    for (const CStatusEntries& row : rows)
    {
        const CVyrLogicalStatusScreen screen(row.m_kind, row.m_nRelayType, 3.3f);
        EXPECT_EQ(screen.Entries(), row.m_nEntries) << row.m_nRelayType;
        EXPECT_EQ(screen.NameWidth(), row.m_nNameWidth) << row.m_nRelayType;
        EXPECT_EQ(screen.StatusWidth(), row.m_nStatusWidth) << row.m_nRelayType;
        // The last entry must have a name, which catches a name table shorter than the entry
        // count.
        EXPECT_FALSE(screen.States().Name(row.m_nEntries - 1).empty()) << row.m_nRelayType;
    }

    // Extra input n of a three-winding relay is entry 35 + n; extra output n entry 99 + n.
    CFakeVyrMonitorRelay relay;
    relay.m_nRelayType = 3;
    relay.m_logIo.m_anInputFlag[0] = 1;
    // Extra input 4 is entry 35 + 4 = 39. Extra output 35 on the next line is entry 99 + 35 = 134,
    // the last of the 135.
    relay.m_logIo.m_anInputFlag3W[4] = 1;
    relay.m_logIo.m_anOutputFlag3W[35] = 1;
    CVyrLogicalStatusScreen inputs(CVyrLogicalStatusScreen::kInputs, 3, 3.3f);
    std::vector<int> changed;
    EXPECT_EQ(inputs.Refresh(relay, changed), CVyrLogicalStatusScreen::kRead);
    EXPECT_EQ(relay.m_nLogIoThreeWinding, 1);
    EXPECT_THAT(changed, ElementsAre(0, 39));
    CVyrLogicalStatusScreen outputs(CVyrLogicalStatusScreen::kOutputs, 3, 3.3f);
    // The same vector is passed again: Refresh replaces its contents, so 0 and 39 from the inputs
    // are gone.
    EXPECT_EQ(outputs.Refresh(relay, changed), CVyrLogicalStatusScreen::kRead);
    EXPECT_THAT(changed, ElementsAre(134));

    // Unchanged: nothing to draw. Failed: nothing changes. Off line: nothing read.
    EXPECT_EQ(inputs.Refresh(relay, changed), CVyrLogicalStatusScreen::kRead);
    EXPECT_THAT(changed, IsEmpty());
    relay.m_nResult = 0;
    EXPECT_EQ(inputs.Refresh(relay, changed), CVyrLogicalStatusScreen::kFailed);
    EXPECT_TRUE(inputs.States().IsOn(39));
    relay.m_bConnected = false;
    // Reads are still set to fail, yet the answer is kOffLine: the connection is tested before a
    // read is tried.
    EXPECT_EQ(inputs.Refresh(relay, changed), CVyrLogicalStatusScreen::kOffLine);
}
} // namespace
