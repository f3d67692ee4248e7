/*
 * Checks the rules for relay passwords and the memory that keeps them, without opening a window. A
 * text goes through the entry check, and an accepted one lands in the memory, which from then on
 * no longer asks.
 */
#include "vyrpad/connect/model/VyrPasswordEntry.h"
#include "vyrpad/control/model/VyrClockEntry.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/model/Vyr6100CatalogBuilder.h"
#include "vyrpad/start/model/Vyr6100XCatalogBuilder.h"
#include "vyrpad/start/model/VyrCatalogPositions.h"
#include "vyrpad/start/model/VyrFirmwareVersionChoice.h"

#include "quorel/records/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using namespace vyr;
TEST(VyrPasswordEntry, OnlyFourBlanksDigitsOrCapitalsArePasswords)
{
    const std::pair<const char*, bool> cases[] = {
        {"AB 1", true}, {"    ", true}, {"ab12", false}, {"ABC", false}, {"ABCDE", false}, {"AB-1", false},
    };
    for (const auto& [text, bPassword] : cases)
    {
        SCOPED_TRACE(text);
        // A new memory for each row keeps a password accepted in one from showing up in the next.
        CVyrPasswordMemory memory;
        EXPECT_EQ(CVyrPasswordEntry::Accept(memory, text, true), bPassword);
        EXPECT_EQ(memory.MustAsk(), !bPassword);
        // The member is a std::string, so the characters are compared and not the pointers; a
        // refused text leaves it empty.
        EXPECT_EQ(memory.m_strPassword, bPassword ? text : "");
    }

    // "none" could not be a password itself, being in small letters, so finding it unchanged shows
    // that refused calls do not touch the output.
    std::string newPassword = "none";
    EXPECT_FALSE(CVyrPasswordEntry::AcceptNewPassword(CVyrPasswordEntry::kPrefilledFirst,
                                                      CVyrPasswordEntry::kPrefilledSecond, newPassword));
    // Being equal is not enough: the pair must also pass the character rule.
    EXPECT_FALSE(CVyrPasswordEntry::AcceptNewPassword("wxyz", "wxyz", newPassword));
    EXPECT_EQ(newPassword, "none");
    EXPECT_TRUE(CVyrPasswordEntry::AcceptNewPassword("WXY9", "WXY9", newPassword));
    EXPECT_EQ(newPassword, "WXY9");
}

// Going off line and unloading the plug-in forget the remembered password; one not to be remembered is not kept.
TEST(VyrPasswordMemory, ARememberedPasswordIsForgottenAndAnotherNeverKept)
{
    CVyrPasswordMemory memory;
    memory.Store("AB12", true);
    EXPECT_FALSE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "AB12");
    memory.Forget();
    EXPECT_TRUE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "");

    memory.Store("AB12", true);
    // Storing with false also drops the earlier "AB12", so neither password is left.
    memory.Store("CD34", false);
    EXPECT_TRUE(memory.MustAsk());
    EXPECT_EQ(memory.m_strPassword, "");
}
} // namespace
