/*
 * Checks the model behind the settings sheet: which pages a relay offers, what state, image and
 * title a tab has, and how one settings group is pasted over another. Page states are the shared
 * ground. Marking pages by model, firmware and catalog number writes them, and tab images, the
 * transfer buttons and a file's marks depend on them. The marking has to come first whenever a
 * test needs a page to be missing.
 */
#include "vyrpad/settings/model/SettingsSheetModel.h"
#include "vyrpad/settings/model/SettingsFileOwner.h"

#include "tests/support/FakeVyrRecordContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace vyr;

class SettingsSheetModelTest : public testing::Test
{
protected:
    // Tab 0 is left out, and the tabs come back in ascending order, so an expected list has to be
    // written in that order too.
    std::vector<int> Unavailable() const
    {
        std::vector<int> pages;
        for (int nTab = 1; nTab < kSheetTabCount; ++nTab)
            if (!m_model.IsAvailable(nTab))
                pages.push_back(nTab);
        return pages;
    }

    CFakeVyrRecordContext m_context{2, 2.4f, "831V0402-61110"};
    CVyrPgmOutputs m_outputs;
    // Declared after the context and the outputs, because members are constructed in declaration
    // order and the model takes both.
    CSettingsSheetModel m_model{m_context, m_outputs};
};

struct CAvailabilityCase
{
    const char* m_szName;
    int m_nModel;
    float m_fFirmware;
    const char* m_szCatalog;
    std::vector<int> m_anUnavailable;
};

TEST_F(SettingsSheetModelTest, MarksThePagesTheRelayLacks)
{
    // Catalog character 7 is the rear port (6 or 7: register mapping), character 10 the oscillography option.
    const CAvailabilityCase cases[] = {
        {"VYR6100 at 1.02 lacks the user logic pages",
         0,
         1.02f,
         "731V0402-61110",
         {kTabFli, kTabUlioConfig, kTabUloNames, kTabGlobalRegisters, kTabUserRegisters, kTabMiscellaneous}},
        {"VYR6100 at 1.03 has them",
         0,
         1.03f,
         "731V0402-61110",
         {kTabGlobalRegisters, kTabUserRegisters, kTabMiscellaneous}},
        {"no model, rear port 5: only register mapping", -1, 1.0f, "731V0405-61110", {kTabGlobalRegisters}},
        {"no model, rear port 6: register mapping whatever the firmware", -1, 1.0f, "731V0406-61110", {}},
        {"VYR6100X at 2.0 lacks the user logic pages",
         2,
         2.0f,
         "831V0406-61110",
         {kTabFli, kTabUlioConfig, kTabUloNames, kTabGlobalRegisters, kTabUserRegisters, kTabMiscellaneous}},
        {"VYR6100X at 2.2 lacks only the display messages", 3, 2.2f, "831T0407-61110", {kTabMiscellaneous}},
        {"VYR6100X at 2.23 with oscillography has every page", 5, 2.23f, "831Q0407-61110", {}},
        {"no oscillography option: no Waveform Capture", 5, 3.0f, "831Q0407-60110", {kTabWaveCapture}},
    };
    // One model serves the whole table, so a case also proves that the marks of the case before it
    // are lifted: kTabFli is marked by the first case and must be free again in the second.
    for (const CAvailabilityCase& c : cases)
    {
        m_model.MarkUnavailablePages(c.m_nModel, c.m_fFirmware, c.m_szCatalog);
        EXPECT_EQ(Unavailable(), c.m_anUnavailable) << c.m_szName;
    }
}

TEST_F(SettingsSheetModelTest, APageTheRelayHasAgainLeavesStateTwentyFour)
{
    // Marks made for a file's relay must not outlive a connection to a relay that has the pages.
    m_model.MarkUnavailablePages(0, 1.02f, "731V0402-61110");
    ASSERT_EQ(m_model.GetPageState(kTabFli), kStateUnavailable);
    // A state other than unavailable is put on a page both relays have, to show that the second
    // marking resets nothing but earlier marks.
    m_model.SetPageStateByIndex(kTabPrimary, kStateFromFile);
    m_model.MarkUnavailablePages(5, 3.0f, "831Q0407-61110");
    EXPECT_EQ(m_model.GetPageState(kTabFli), kStateDefault);
    EXPECT_EQ(m_model.GetPageState(kTabPrimary), kStateFromFile) << "other states stay";
    EXPECT_TRUE(Unavailable().empty());
}

TEST_F(SettingsSheetModelTest, StatesGiveImagesAndOnlyRealChangesSetTheChangedFlag)
{
    EXPECT_EQ(m_model.GetTabImage(kTabCounters), kImageBlank);
    EXPECT_FALSE(m_model.SetPageState(kTabCounters, kStateDefault));
    EXPECT_EQ(m_model.m_bChanged, 0);
    EXPECT_FALSE(m_model.SetPageState(kTabSelection, kStateModified)) << "the first page keeps no state";

    EXPECT_TRUE(m_model.SetPageState(kTabCounters, kStateModified));
    EXPECT_EQ(m_model.GetTabImage(kTabCounters), kImageModified);
    EXPECT_EQ(m_model.m_bChanged, 1);
    // Cleared by hand so that a flag set by the repeated call below would show.
    m_model.m_bChanged = 0;
    EXPECT_FALSE(m_model.SetPageState(kTabCounters, kStateModified));
    EXPECT_EQ(m_model.m_bChanged, 0);

    const std::pair<int, int> images[] = {
        {kStateFromFile, kImageFromFile}, {kStateFromRelay, kImageFromRelay}, {kStateUnavailable, kImageBlank}};
    for (auto [nState, nImage] : images)
        EXPECT_EQ(TabImageOfState(nState), nImage) << nState;

    // Mended: settings read from the relay or a file, unchanged, were offered for saving on New Session and exit.
    for (int nState : {kStateFromFile, kStateFromRelay, kStateUnavailable})
    {
        m_model.SetPageStateByIndex(kTabAlarmThresholds, nState);
        EXPECT_EQ(m_model.m_bChanged, 0) << nState;
    }
    // The same page went through three states without raising the flag and raises it on
    // kStateModified, so the new state decides, not the mere change.
    m_model.SetPageStateByIndex(kTabAlarmThresholds, kStateModified);
    EXPECT_EQ(m_model.m_bChanged, 1);
}

TEST_F(SettingsSheetModelTest, TheActiveGroupsTabIsStarred)
{
    EXPECT_EQ(m_model.GetTabTitle(kTabAlternate1), "Alternate 1");
    // Rewrites the group tabs' texts, not just the starred one: "Alternate 1" with a blank becomes
    // "Alternate1" without.
    m_model.UpdateGroupTabTexts(kActiveAlternate1);
    EXPECT_EQ(m_model.GetTabTitle(kTabPrimary), "Primary");
    EXPECT_EQ(m_model.GetTabTitle(kTabAlternate1), "Alternate1 *");
    EXPECT_EQ(m_model.GetTabTitle(kTabAlternate2), "Alternate2");
    m_model.UpdateGroupTabTexts(0);
    EXPECT_EQ(m_model.GetTabTitle(kTabAlternate1), "Alternate1") << "no group named: no star";
}

TEST_F(SettingsSheetModelTest, TransferButtonsOnTheFirstPageNeedASelectedAvailablePage)
{
    EXPECT_FALSE(m_model.TransferButtonsUsable(true));
    EXPECT_TRUE(m_model.TransferButtonsUsable(false)) << "any other page: always";
    m_model.MarkUnavailablePages(0, 1.02f, "731V0402-61110");
    // Selection flags are written straight into the array, so a page can be selected and
    // unavailable at once; the button rule has to look at both.
    m_model.m_anSelected[kTabFli] = 1;
    EXPECT_FALSE(m_model.TransferButtonsUsable(true)) << "a page the relay lacks does not count";
    m_model.m_anSelected[kTabCounters] = 1;
    EXPECT_TRUE(m_model.TransferButtonsUsable(true));
}

TEST_F(SettingsSheetModelTest, PasteCopiesTheCopiedGroupIntoTheActivePagesGroup)
{
    CVyrSettingsRecords& records = m_model.Records();
    EXPECT_FALSE(m_model.CanPasteSettingsGroup(kTabAlternate2)) << "nothing copied yet";
    EXPECT_FALSE(m_model.PasteSettingsGroup(kTabAlternate2));

    // Records() hands out a reference to the model's own records, so these values are what
    // CopySettingsGroup picks up next.
    records.m_primary.m_l87TMinIOperate = 77;
    records.m_primary.m_l87HIOperate = 1234;
    m_model.CopySettingsGroup(kTabPrimary);
    EXPECT_FALSE(m_model.CanPasteSettingsGroup(kTabCounters)) << "only onto a group page";
    ASSERT_TRUE(m_model.CanPasteSettingsGroup(kTabAlternate2));
    ASSERT_TRUE(m_model.PasteSettingsGroup(kTabAlternate2));

    EXPECT_EQ(records.m_alternate2.m_l87TMinIOperate, 77);
    EXPECT_EQ(records.m_alternate2.m_l87HIOperate, 1234);
    // A plain copy of the whole record would carry the primary group's number along; the paste has
    // to leave this field as it was.
    EXPECT_EQ(records.m_alternate2.m_nGroup, CVyrSettings::kGroupAlternate2) << "the group keeps its number";
    EXPECT_NE(records.m_alternate1.m_l87HIOperate, 1234);
    EXPECT_EQ(m_model.GetPageState(kTabAlternate2), kStateModified);
    EXPECT_EQ(m_model.GetTabImage(kTabAlternate2), kImageModified);
}

TEST_F(SettingsSheetModelTest, AFileMarksTheSheetsTabsButNotThoseTheRelayLacks)
{
    CSettingsFileOwner owner(
        m_model, [] { return CVyrFileIdentity{}; }, [](const CVyrFileIdentity&) {});
    m_model.MarkUnavailablePages(0, 1.02f, "731V0402-61110");
    // The owner names pages by kPage values and the sheet by kTab values, so this also checks that
    // the owner reaches the right tab.
    owner.SetPageState(kPageAlt2, kStateFromFile);
    owner.SetPageState(kPageFli, kStateFromFile);
    EXPECT_EQ(m_model.GetPageState(kTabAlternate2), kStateFromFile);
    EXPECT_EQ(m_model.GetPageState(kTabFli), kStateUnavailable);
    // Addresses are compared, not contents: a file stream must work on the very record the sheet
    // uses, as a copy would let the two drift apart.
    EXPECT_EQ(&owner.StreamRecord(kStreamAlt2), &m_model.Records().m_alternate2);
    EXPECT_EQ(&owner.StreamRecord(kStreamPgmOutputs), &m_outputs) << "the mode object's outputs";
}
} // namespace
