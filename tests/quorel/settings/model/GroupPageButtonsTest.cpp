/*
 * Checks which buttons a settings page shows, enables and stacks for a given relay, and how
 * buttons map to dialogs and control ids. The state tests build a profile from catalog text, relay
 * type, firmware and special flag, pass it with a predicate telling which dialogs are connected,
 * and index the returned array by button. The id and placement lookups are called directly,
 * without a profile. No state is shared between tests, so their order does not matter.
 */
#include "quorel/settings/model/GroupPageButtons.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Reports each dialog as connected, so a button found disabled with this predicate was disabled by
// the relay rules.
bool AllConnected(EElementDialog)
{
    return true;
}

// Takes the flag as a member pointer and returns the buttons in enumerator order, so a comparison
// with a vector checks both the set and its order.
std::vector<EGroupButton> Where(const std::array<CGroupButtonState, kGroupButtonCount>& states,
                                bool CGroupButtonState::*pFlag)
{
    std::vector<EGroupButton> buttons;
    for (int n = 0; n < kGroupButtonCount; ++n)
        if (states[static_cast<size_t>(n)].*pFlag)
            buttons.push_back(static_cast<EGroupButton>(n));
    return buttons;
}

TEST(GroupPageButtons, SynchronismCheckNeedsTheCatalogOptionAndItsFirmware)
{
    // The enabled firmware is not one unbroken range: 2.01 passes, 2.50 fails and 3.05 passes
    // again. At the lower end 1.949 passes while 1.94 does not. The last two rows fail by catalog
    // alone, one of them with a text of only three characters.
    const struct
    {
        const char* m_szCatalog;
        float m_fFirmware;
        bool m_bEnabled;
    } cases[] = {
        {"830C0412-61110", 2.00f, true},  {"830C0412-61110", 1.949f, true},
        {"830C0412-61110", 2.01f, true},  {"830C0412-61110", 2.50f, false},
        {"830C0412-61110", 1.94f, false}, {"830C0412-61110", 3.05f, true},
        {"830R0412-61110", 3.05f, false}, {"830", 5.0f, false},
    };
    for (const auto& c : cases)
    {
        const auto states = GroupButtonStates({c.m_szCatalog, 2, c.m_fFirmware, false}, AllConnected);
        EXPECT_EQ(states[kButtonSyncCheck].m_bEnabled, c.m_bEnabled) << c.m_szCatalog << " " << c.m_fFirmware;
    }
}

TEST(GroupPageButtons, DistanceNeedsFirmwareFiveOnALaterModelWithoutTheSpecialFirmware)
{
    // 4.99 must not be rounded up to 5. Type 1 fails in spite of its 5.2, and the special firmware
    // fails although 101.92 is above 5.
    const struct
    {
        int m_nRelayType;
        float m_fFirmware;
        bool m_bSpecial;
        bool m_bEnabled;
    } cases[] = {
        {2, 5.0f, false, true},  {2, 4.99f, false, false},  {2, 4.90f, false, false},
        {1, 5.2f, false, false}, {3, 101.92f, true, false},
    };
    for (const auto& c : cases)
    {
        const auto states = GroupButtonStates({"830R", c.m_nRelayType, c.m_fFirmware, c.m_bSpecial}, AllConnected);
        EXPECT_EQ(states[kButtonDistance].m_bEnabled, c.m_bEnabled) << c.m_nRelayType << " " << c.m_fFirmware;
        EXPECT_TRUE(states[kButtonOvercurrent].m_bEnabled);
    }
}

TEST(GroupPageButtons, TheKzr4300XFamilyShowsThreeButtonsInOneColumnAndTheTwentySevenOnlyVoltage)
{
    for (int nRelayType : {6, 7, 8})
    {
        const auto states = GroupButtonStates({"830C", nRelayType, 5.2f, false}, AllConnected);
        EXPECT_EQ(Where(states, &CGroupButtonState::m_bVisible),
                  (std::vector<EGroupButton>{kButtonOvercurrent, kButtonVoltage, kButtonRecloser}));
        EXPECT_EQ(states[kButtonOvercurrent].m_nStackRow, 0);
        EXPECT_EQ(states[kButtonRecloser].m_nStackRow, 2);
        EXPECT_EQ(DialogOfButton(kButtonVoltage, nRelayType), kDlgVoltageAlt);
    }
    // Type 5 is the neighbour just outside the family: it shows the full set, and a stack row of
    // -1 means the button is not placed in the column.
    const auto states = GroupButtonStates({"830C", 5, 5.2f, false}, AllConnected);
    EXPECT_EQ(Where(states, &CGroupButtonState::m_bVisible).size(), static_cast<size_t>(kGroupButtonCount));
    EXPECT_EQ(states[kButtonVoltage].m_nStackRow, -1);
    EXPECT_EQ(DialogOfButton(kButtonVoltage, 5), kDlgVoltage);

    // 3.2 widths across; 4.5, 6.5 and 8.5 heights down, truncated.
    EXPECT_EQ(StackedButtonPlace(0, 101, 23).m_x, 323);
    // With a height of 23 the products are 103.5, 149.5 and 195.5, so rounding instead of
    // truncating would give one more each time.
    EXPECT_EQ(StackedButtonPlace(0, 101, 23).m_y, 103);
    EXPECT_EQ(StackedButtonPlace(1, 101, 23).m_y, 149);
    EXPECT_EQ(StackedButtonPlace(2, 101, 23).m_y, 195);
}

TEST(GroupPageButtons, AButtonWhoseDialogIsNotConnectedStaysDisabled)
{
    const auto states =
        GroupButtonStates({"830C", 5, 5.2f, false}, [](EElementDialog nDialog) { return nDialog != kDlgDirectional; });
    // A missing dialog disables its button but does not hide it, and the connected frequency
    // dialog is unaffected.
    EXPECT_FALSE(states[kButtonDirectional].m_bEnabled);
    EXPECT_TRUE(states[kButtonDirectional].m_bVisible);
    EXPECT_TRUE(states[kButtonFrequency].m_bEnabled);
}

TEST(GroupPageButtons, EachPageHasItsOwnIds)
{
    EXPECT_EQ(GroupButtonOfId(0, 1149), kButtonSyncCheck);
    EXPECT_EQ(GroupButtonOfId(1, 3695), kButtonDistance);
    EXPECT_EQ(GroupButtonOfId(2, 2067), kButtonOvercurrent);
    // 2067 is an id of page 2, so page 0 does not know it. kGroupButtonCount is the answer for no
    // button, also for page 3.
    EXPECT_EQ(GroupButtonOfId(0, 2067), kGroupButtonCount);
    EXPECT_EQ(GroupButtonOfId(3, 1144), kGroupButtonCount);
}
} // namespace
