/*
 * Checks the byte-level rules beneath a relay exchange, with no relay or port: how many units a
 * block fills, how its sum is stored and checked, how a password is placed in it, and how a
 * command is classed. The block helpers write into buffers that the caller sizes and owns. The
 * tests share no state.
 */
#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
TEST(DataUnits, UnitCounts)
{
    // The rows fit 2n + 5 bytes rounded up to units of three: 34 words make 73 bytes and so 25
    // units.
    const int words[][2] = {{0, 2}, {3, 4}, {34, 25}, {64, 45}, {1, 3}, {2, 3}};
    for (auto [n, units] : words)
        EXPECT_EQ(UnitsForWords(n), units) << n << " words";
    // These rows fit n + 3 bytes: 4 bytes become 7 and so 3 units.
    const int bytes[][2] = {{0, 1}, {4, 3}, {8, 4}, {3, 2}, {6, 3}};
    for (auto [n, units] : bytes)
        EXPECT_EQ(UnitsForBytes(n), units) << n << " bytes";
}

TEST(DataUnits, BlockSumIsSixteenBitsHighByteFirst)
{
    std::vector<uint8_t> block(90, 0xFF); // 88 x 0xFF = 0x57A8
    StoreBlockSum(block);
    EXPECT_EQ(block[88], 0x57);
    EXPECT_EQ(block[89], 0xA8);
    EXPECT_TRUE(CheckBlockSum(block));
    block[0] = 0xFE;
    EXPECT_FALSE(CheckBlockSum(block));

    // The sum wraps at 16 bits.
    std::vector<uint8_t> big(3 * 300, 0xFF);
    StoreBlockSum(big);
    // 898 x 255 is 0x37E7E, of which 0x7E7E is kept.
    EXPECT_EQ(GetBE16(&big[big.size() - 2]), (898 * 0xFF) & 0xFFFF);
}

TEST(DataUnits, PasswordCommitBlock)
{
    uint8_t block[12];
    BuildPasswordCommit(CommitAddress::kGlobalRegisterMap, "AB 1", block);
    const uint8_t head[10] = {0x0A, 0x01, 0x03, 0x00, 0x01, 'A', 'B', ' ', '1', 0x00};
    EXPECT_EQ(0, std::memcmp(block, head, 10));
    unsigned sum = 0;
    for (uint8_t b : head)
        sum += b;
    EXPECT_EQ(block[10], sum >> 8);
    EXPECT_EQ(block[11], sum & 0xFF);
}

TEST(DataUnits, WriteHeadCarriesPasswordFixedByteAndCode)
{
    uint8_t head[kWriteHeadSize];
    PutWriteHead(head, "WXYZ", 0x20, CRelayCommand(11, 14));
    const uint8_t expected[] = {'W', 'X', 'Y', 'Z', 0x20, 0xBE};
    EXPECT_EQ(0, std::memcmp(head, expected, sizeof expected));
}

TEST(DataUnits, PasswordMustBeExactlyFourCharacters)
{
    EXPECT_TRUE(IsFourCharacterPassword("AB12"));
    EXPECT_TRUE(IsFourCharacterPassword("    "));
    EXPECT_FALSE(IsFourCharacterPassword("ABC"));
    EXPECT_FALSE(IsFourCharacterPassword("ABCDE"));
    // The explicit length keeps the zero byte inside the view, so this one is refused for its
    // content and not for its length.
    EXPECT_FALSE(IsFourCharacterPassword(std::string_view("AB\0D", 4)));
}

TEST(CommandMapTable, KindsFollowTheLibrary)
{
    // 5-8 and 6-9 swap kinds between the families, so a command alone does not settle its kind.
    EXPECT_EQ(FindCommand({5, 8}, ELinkFamily::Kzr)->m_eKind, ECommandKind::Read);
    EXPECT_EQ(FindCommand({5, 8}, ELinkFamily::Vyr)->m_eKind, ECommandKind::AddressForm);
    EXPECT_EQ(FindCommand({6, 9}, ELinkFamily::Kzr)->m_eKind, ECommandKind::AddressForm);
    EXPECT_EQ(FindCommand({6, 9}, ELinkFamily::Vyr)->m_eKind, ECommandKind::Read);
    EXPECT_EQ(FindCommand({16, 3}, ELinkFamily::Vyr), nullptr);
    EXPECT_EQ(FindCommand({4, 12}, ELinkFamily::Kzr), nullptr);
    for (CRelayCommand c : {CRelayCommand{13, 3}, {14, 6}, {14, 9}, {5, 9}, {5, 11}, {5, 13}, {6, 4}})
        EXPECT_TRUE(IsNeverRetried(c));
    EXPECT_FALSE(IsNeverRetried({6, 5}));
}
} // namespace
