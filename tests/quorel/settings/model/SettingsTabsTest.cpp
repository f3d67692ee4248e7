/*
 * Checks the rules behind the settings sheet without opening a window: which tabs a relay gets and
 * in what order, which pages start disabled, what image and title a tab carries, where the
 * selection lands when a tab is disabled, and which boxes Select All ticks. The tests pass plain
 * values in and compare what comes back, so they share no state. Tab titles take two steps:
 * SettingsTabList gives the pages and SettingsPageRow the text for a page.
 */
#include "quorel/settings/model/SettingsTabs.h"
#include "quorel/controls/model/IconTabRules.h"
#include "quorel/settings/model/InitSettingsSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::string>;

// Keeps the order SettingsTabList gives, so comparing the result checks order and count as well as
// wording.
Texts Titles(const CSettingsSheetRelay& relay)
{
    Texts titles;
    for (ESettingsPage nPage : SettingsTabList(relay))
        titles.push_back(SettingsPageRow(nPage).m_szTitle);
    return titles;
}

TEST(SettingsTabsTest, TheTabsFollowTheRelayTypeAndItsOptions)
{
    CSettingsSheetRelay relay{3, 5.41f, false, true, true};
    EXPECT_EQ(Titles(relay), (Texts{"Settings",
                                    "Primary",
                                    "Configuration",
                                    "Programmable I/O",
                                    "Master Trip Output",
                                    "Digital Fault Recorder",
                                    "Alternate 1",
                                    "Counters",
                                    "Alarm Thresholds",
                                    "FLI Index && User Names",
                                    "UCA Communications",
                                    "DNP Level-2 Parameters",
                                    "Communications",
                                    "Alternate 2",
                                    "ULI/ULO Configuration",
                                    "ULO Names",
                                    "Breaker Fail",
                                    "Global Register Mapping",
                                    "User Definable Registers",
                                    "Miscellaneous"}));
    // With both page flags off, the 20 tabs above lose UCA and DNP, which leaves 18. Type 1 has
    // another title on its capture tab, but the tab still takes one place.
    for (int nType = 1; nType <= 5; ++nType)
        EXPECT_EQ(Titles({nType, 5.41f, false, false, false}).size(), 18u) << "type " << nType;

    for (int nType = 6; nType <= 8; ++nType)
    {
        // The KZR4300X family has no UCA or DNP pages, whatever the flags say.
        const Texts titles = Titles({nType, 5.41f, false, true, true});
        // The 20 tabs lose UCA, DNP, ULI/ULO Configuration, ULO Names and Breaker Fail, which
        // leaves 15. With two of these gone from before it, Communications moves up from index 12
        // to 10.
        EXPECT_EQ(titles.size(), 15u) << "type " << nType;
        EXPECT_EQ(titles[10], "Communications");
        EXPECT_EQ(titles[11], "Alternate 2");
        EXPECT_EQ(titles[12], "Global Register Mapping");
    }
}

TEST(SettingsTabsTest, TheCaptureTabIsTheFaultRecorderFromFirmware52OnLaterModels)
{
    struct CRow
    {
        int m_nType;
        float m_fFirmware;
        bool m_bSpecial;
        const char* m_szTab;
    };
    // The firmware limit is inclusive: 5.2 is enough and 5.19 is not. Type 1 stays with Waveform
    // Capture at 5.41, and the special flag keeps it even with a firmware number of 101.92.
    const CRow rows[] = {
        {3, 5.2f, false, "Digital Fault Recorder"},  {3, 5.19f, false, "Waveform Capture"},
        {1, 5.41f, false, "Waveform Capture"},       {3, 101.92f, true, "Waveform Capture"},
        {7, 5.41f, false, "Digital Fault Recorder"},
    };
    for (const CRow& row : rows)
        EXPECT_EQ(Titles({row.m_nType, row.m_fFirmware, row.m_bSpecial, false, false})[5], row.m_szTab)
            << row.m_nType << " " << row.m_fFirmware;
}

TEST(SettingsTabsTest, PageStatesChooseTheTabImage)
{
    EXPECT_EQ(TabImageOfState(kDataDefault), kImageBlank);
    EXPECT_EQ(TabImageOfState(kDataEdited), kImagePencil);
    EXPECT_EQ(TabImageOfState(kDataFromFile), kImageOpenFolder);
    EXPECT_EQ(TabImageOfState(kDataFromRelay), kImageRelay);
    EXPECT_EQ(TabImageOfState(kDataNotAvailable), kImageBlank);
    // These numbers run against the tab order, where ULI/ULO Configuration comes before ULO Names,
    // so m_nState cannot be worked out from a tab's position.
    EXPECT_EQ(SettingsPageRow(kPageUloNames).m_nState, 8);
    EXPECT_EQ(SettingsPageRow(kPageUliUloConfig).m_nState, 9);
}

TEST(SettingsTabsTest, OpeningDisablesTheGroupsTheRelayLacks)
{
    std::array<int, kSettingsTabCount> states{};
    states.fill(kDataDefault);
    states[kTabMasterTrip] = kDataNotAvailable;
    // The call returns the pages to disable and also writes kDataNotAvailable into the states it
    // was given, so the array differs afterwards.
    const std::vector<ESettingsPage> pages =
        PagesDisabledAtOpening({7, 5.41f, false, false, false}, "830R0412-6011", states);
    for (ESettingsPage nPage : {kPageMasterTrip, kPageUliUloConfig, kPageUloNames, kPageBreakerFail,
                                kPageWaveformCapture, kPageDfrCapture, kPageUcaCommunication, kPageDnpParameters})
        EXPECT_NE(std::find(pages.begin(), pages.end(), nPage), pages.end()) << SettingsPageRow(nPage).m_szTitle;
    EXPECT_EQ(std::find(pages.begin(), pages.end(), kPageAlarm), pages.end());
    // Characters count from 0: in 830R0412-6011 the one at 10 is the 0 after the 6, while counting
    // from 1 would find the 6.
    EXPECT_EQ(states[kTabWaveCapture], kDataNotAvailable) << "catalog character 10 is '0'";
    EXPECT_EQ(states[kTabDfrWaveCapture], kDataNotAvailable);
    EXPECT_EQ(states[kTabUcaCommunication], kDataNotAvailable);
    EXPECT_EQ(states[kTabAlarms], kDataDefault);
}

TEST(SettingsTabsTest, TheActiveGroupCarriesTheStar)
{
    EXPECT_EQ(ActiveGroupTitle(kPagePrimary, 25), "Primary *");
    EXPECT_EQ(ActiveGroupTitle(kPageAlternate1, 26), "Alternate1 *");
    EXPECT_EQ(ActiveGroupTitle(kPageAlternate2, 27), "Alternate2 *");
    EXPECT_EQ(ActiveGroupTitle(kPagePrimary, 26), "");
    EXPECT_EQ(ActiveGroupTitle(kPageAlarm, 25), "");
    // Either bit alone selects an alternate group. With both bits set, or neither, the answer
    // falls back to Primary, 25.
    EXPECT_EQ(ActiveGroupOfStatus(0x10), 26);
    EXPECT_EQ(ActiveGroupOfStatus(0x20), 27);
    EXPECT_EQ(ActiveGroupOfStatus(0x30), 25);
    EXPECT_EQ(ActiveGroupOfStatus(0x00), 25);
}

TEST(IconTabRulesTest, ArrowsWrapAndSkipDisabledTabs)
{
    const std::vector<bool> enabled = {true, true, false, true, true};
    // An arrow takes two steps: ArrowTarget picks the neighbour, wrapping at the ends, and
    // RedirectSelection moves on if that tab is disabled. From 1 forwards the target is 2, which
    // is disabled, so the selection ends on 3.
    auto arrow = [&enabled](int nCurrent, bool bForward)
    {
        return IconTabRules::RedirectSelection(
            enabled, nCurrent, IconTabRules::ArrowTarget(nCurrent, static_cast<int>(enabled.size()), bForward));
    };
    EXPECT_EQ(arrow(1, true), 3);
    EXPECT_EQ(arrow(3, false), 1);
    EXPECT_EQ(arrow(4, true), 0);
    EXPECT_EQ(arrow(0, false), 4);
    const std::vector<bool> lastDisabled = {true, true, true, true, false};
    EXPECT_EQ(IconTabRules::RedirectSelection(lastDisabled, 0, 4), 3) << "a wrap backwards from tab 0";
    EXPECT_EQ(IconTabRules::RedirectSelection(lastDisabled, 3, 4), 0) << "a step forward wraps to tab 0";
}

TEST(IconTabRulesTest, AProgramRequestForADisabledTabFarAwayIsRefused)
{
    const std::vector<bool> enabled = {true, true, true, false, true, true};
    // Tab 3 is at least two places from 0 and from 5, so there is no direction to continue in and
    // the answer is -1. From 2 or 4 it is a neighbour, and the search goes on the same way.
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 0, 3), -1);
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 5, 3), -1);
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 2, 3), 4) << "a neighbour: the next enabled tab onwards";
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 4, 3), 2);
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 0, 5), 5) << "an enabled tab is selected as asked";
    EXPECT_EQ(IconTabRules::RedirectSelection(enabled, 0, 9), -1);
}

TEST(IconTabRulesTest, NextEnabledTabWrapsRound)
{
    const std::vector<bool> enabled = {false, true, false, false};
    // Forwards from 2 the search passes 3 and 0 and stops at 1. With nothing enabled it has to end
    // with -1 instead of circling for ever.
    EXPECT_EQ(IconTabRules::NextEnabledTab(enabled, 2, true), 1);
    EXPECT_EQ(IconTabRules::NextEnabledTab(enabled, 0, false), 1);
    EXPECT_EQ(IconTabRules::NextEnabledTab({false, false}, 0, true), -1);
}

TEST(InitSettingsSelectionTest, SelectAllSkipsUnavailableGroupsAndRemoveAllClearsEveryBox)
{
    std::array<int, kSettingsTabCount> states{};
    states.fill(kDataDefault);
    states[kTabUserLogicalIoConfig] = states[kTabUserLogicalIoNames] = states[kTabBreakerFailure] = kDataNotAvailable;
    states[kTabDfrWaveCapture] = kDataNotAvailable;
    CInitSettingsSelection selection;
    EXPECT_FALSE(selection.AnySelected());
    selection.SelectAll(states);
    EXPECT_EQ(selection.m_bSelectAll, 1);
    // Four states are marked unavailable but five boxes must stay clear, so boxes and states do
    // not pair one to one.
    for (int nBox : {1088, 1089, 1084, 1092, 3756})
        EXPECT_EQ(selection.IsSelected(nBox), 0) << nBox;
    for (int nBox : {1082, 1086, 1087, 1091, 1098, 1095, 1085, 1090, 1093, 1096, 1097, 1099, 1083, 3914, 3933})
        EXPECT_EQ(selection.IsSelected(nBox), 1) << nBox;
    selection.RemoveAll();
    EXPECT_FALSE(selection.AnySelected());
    EXPECT_EQ(selection.m_bSelectAll, 0);
}

TEST(InitSettingsSelectionTest, TheButtonsNeedATickOnlyOnTheFirstPage)
{
    EXPECT_FALSE(CInitSettingsSelection::ButtonsUsable(false, true, false));
    EXPECT_TRUE(CInitSettingsSelection::ButtonsUsable(false, true, true));
    EXPECT_TRUE(CInitSettingsSelection::ButtonsUsable(false, false, false));
    EXPECT_TRUE(CInitSettingsSelection::ButtonsUsable(true, true, false));
}
} // namespace
