/*
 * Checks how the settings main block is packed and unpacked, and how firmware, relay type and
 * catalog text decide which further blocks exist. No link or relay is involved: a test builds a
 * set of facts, fills values or block bytes and calls the layout, encode or decode function
 * directly. Values are indexed by value number and the block by byte offset, so a test can change
 * bytes between encoder and decoder. Some rules work one way only: reading corrects dials and
 * frequency pickups, while writing chooses which of two values goes out, so these are tested
 * separately for each direction.
 */
#include "protocol/common/SettingsTransfers.h"
#include "quorel/records/Settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using V = CSettings::EValue;
using Values = std::array<int32_t, kSettingsValues>;
using Block = std::array<uint8_t, kSettingsMainBlockBytes>;

// The defaults describe an ordinary relay of type 2 without the IEC table, so a test names only
// the facts it is about. Two catalog positions matter below: the fourth character, where C brings
// the synchronism-check option, and the first one after the dash, which picks the frequency range.
CSettingsGroupFacts Facts(float firmware, bool special = false, int relayType = 2,
                          const char* catalog = "830R0412-61110", bool iec = false)
{
    CSettingsGroupFacts facts;
    facts.m_nGroupId = CSettings::kGroupPrimary;
    facts.m_strCatalog = catalog;
    facts.m_nRelayType = relayType;
    facts.m_fFirmware = firmware;
    facts.m_bIecTable = iec;
    facts.m_bSpecialFirmware = special;
    return facts;
}

TEST(SettingsLayoutTest, FirmwareRelayTypeAndCatalogChooseTheMemoryBlocks)
{
    // The versions stand on either side of a limit: 5.19 and 5.2 for the pickup words and 26
    // distance words, 4.99 and 5.0 for 23 distance words, 4.09 and 4.1 for 59G, 1.79 and 1.80 for
    // the 32 elements. The synchronism check has gaps as well: with the C catalog 1.949, 2.01 and
    // 3.05 have it, 1.94 and 2.02 do not.
    struct Row
    {
        float m_fFirmware;
        bool m_bSpecial;
        int m_nRelayType;
        const char* m_pszCatalog;
        // Initialised in the order pickup words, 32 elements, 59G, distance words, synchronism
        // check. Special firmware keeps the 32 elements and, with the C catalog, the synchronism
        // check, but loses the other three even at 5.2.
        CSettingsLayout m_layout;
    } rows[] = {
        {5.2f, false, 1, "830R0412-61110", {true, true, true, 26, false}},
        {5.2f, false, 5, "830R0412-61110", {true, true, true, 26, false}},
        {5.2f, false, 6, "820R0412-61110", {true, true, false, 0, false}},   // KZR4300X: no 59G, no distance
        {5.2f, false, 2, "830C0412-61110", {true, true, true, 26, true}},    // synchronism-check option
        {5.2f, true, 2, "830R0412-61110", {false, true, false, 0, false}},   // special firmware
        {5.2f, true, 2, "830C0412-61110", {false, true, false, 0, true}},    //
        {101.92f, true, 2, "830C0412-61110", {false, true, false, 0, true}}, // 100-series special firmware
        {5.19f, false, 2, "830R0412-61110", {false, true, true, 23, false}}, // distance without 46A
        {5.0f, false, 2, "830R0412-61110", {false, true, true, 23, false}},
        {4.99f, false, 2, "830R0412-61110", {false, true, true, 0, false}},
        {4.1f, false, 2, "830R0412-61110", {false, true, true, 0, false}},
        {4.09f, false, 2, "830R0412-61110", {false, true, false, 0, false}},
        {1.79f, false, 2, "830R0412-61110", {false, false, false, 0, false}}, // 1.79 as a float is not above it
        {1.80f, false, 2, "830R0412-61110", {false, true, false, 0, false}},
        {1.949f, false, 2, "830C0412-61110", {false, true, false, 0, true}},
        {1.94f, false, 2, "830C0412-61110", {false, true, false, 0, false}},
        {2.01f, false, 2, "830C0412-61110", {false, true, false, 0, true}},
        {2.02f, false, 2, "830C0412-61110", {false, true, false, 0, false}},
        {3.05f, false, 2, "830C0412-61110", {false, true, false, 0, true}},
        {5.2f, false, 2, "830", {true, true, true, 26, false}}, // a short catalog has no option character
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.m_fFirmware) + " " + row.m_pszCatalog + " type " +
                     std::to_string(row.m_nRelayType) + (row.m_bSpecial ? " special" : ""));
        const CSettingsLayout layout =
            SettingsLayoutOf(Facts(row.m_fFirmware, row.m_bSpecial, row.m_nRelayType, row.m_pszCatalog));
        EXPECT_EQ(layout.m_bPickupWords, row.m_layout.m_bPickupWords);
        EXPECT_EQ(layout.m_b32Elements, row.m_layout.m_b32Elements);
        EXPECT_EQ(layout.m_b59G, row.m_layout.m_b59G);
        EXPECT_EQ(layout.m_nDistanceWords, row.m_layout.m_nDistanceWords);
        EXPECT_EQ(layout.m_bSyncCheck, row.m_layout.m_bSyncCheck);
    }
}

TEST(SettingsLayoutTest, GroupBaseAddresses)
{
    // Groups 8 to 10 lie 0x80 apart, at 0x0400 + (group - 8) * 0x80, so group 10 is at 0x0500. The
    // numbers just outside give 0 instead of an address.
    EXPECT_EQ(SettingsGroupBase(8), 0x0400);
    EXPECT_EQ(SettingsGroupBase(9), 0x0480);
    EXPECT_EQ(SettingsGroupBase(10), 0x0500);
    EXPECT_EQ(SettingsGroupBase(7), 0);
    EXPECT_EQ(SettingsGroupBase(11), 0);
}

// The relay's time value of one pair as the read stores it into the dial and the delay.
struct CPairCase
{
    const char* m_pszName;
    int m_nSelector; // value index of the curve or select value
    int m_nDial;     // value index of the dial
    int m_nDelay;    // value index of the delay
    int m_nOffset;   // data offset of the time value
    int m_nWidth;    // 1 or 2 bytes
    bool m_bSpecial; // flag S
    bool m_bIec;     // flag P
    // The read gives back the whole low byte of this value, even where the pair rule looks at
    // fewer bits, as with 0x45 in pair C.
    int32_t m_nSelect;
    int32_t m_nWire;
    int32_t m_nDialRead;
    int32_t m_nDelayRead;
};

// The selector that means delay depends on the pair and the table: 4 for A, 2 for B and E with the
// IEC table, 5 for D with it. C looks at the low bits only, so 0x45 counts as 5. On ordinary
// firmware the lowest setting is 20 for the one-byte pairs A, C and D and 10 for the two-byte
// pairs B and E: wire value 5 in A gives dial 20 and delay 5. Curve 9 in A and 13 in C lift the
// limit, and G keeps even a 3.
constexpr CPairCase kPairReads[] = {
    // Special firmware: the delay when the selector says so (the dial then 10), else the dial (the delay 0).
    {"A delay", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, 1, true, false, 4, 77, 10, 77},
    {"A dial", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, 1, true, false, 3, 77, 77, 0},
    {"B delay IEC", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, 2, true, true, 2, 300, 10, 300},
    {"B dial ANSI", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, 2, true, false, 2, 300, 300, 0},
    {"C delay masked", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, 1, true, true, 0x45, 60, 10, 60},
    {"D delay IEC", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, 1, true, true, 5, 60, 10, 60},
    {"E delay IEC", V::k50N1Curve, V::k50N1TimeDial, V::k50N1TimeDelay, 21, 2, true, true, 2, 400, 10, 400},
    {"G 67P delay", V::k67PCurve, V::k67PTimeDial, V::k67PTimeDelay, 56, 1, true, false, 4, 90, 10, 90},
    {"G 67N dial", V::k67NCurve, V::k67NTimeDial, V::k67NTimeDelay, 61, 1, true, false, 1, 90, 90, 0},
    // Otherwise both take the value, and a dial out of its range falls back to its lowest setting.
    {"A both", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, 1, false, false, 0, 50, 50, 50},
    {"A low dial", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, 1, false, false, 0, 5, 20, 5},
    {"A recloser curve", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, 1, false, false, 9, 5, 5, 5},
    {"B high dial", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, 2, false, false, 1, 101, 10, 101},
    {"B low dial", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, 2, false, false, 1, 9, 10, 9},
    {"C low dial", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, 1, false, false, 9, 19, 20, 19},
    {"C user curve", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, 1, false, false, 13, 19, 19, 19},
    {"D low dial", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, 1, false, false, 0, 1, 20, 1},
    {"E in range", V::k50N1Curve, V::k50N1TimeDial, V::k50N1TimeDelay, 21, 2, false, false, 1, 100, 100, 100},
    {"G both", V::k67PCurve, V::k67PTimeDial, V::k67PTimeDelay, 56, 1, false, false, 4, 3, 3, 3},
};

TEST(SettingsMainBlockTest, PairRulesOnRead)
{
    for (const CPairCase& row : kPairReads)
    {
        SCOPED_TRACE(row.m_pszName);
        // The selector reaches the block at its own offset through the encoder; the time value is put by hand.
        Block block = {};
        Values values = {};
        values[size_t(row.m_nSelector)] = row.m_nSelect;
        const CSettingsGroupFacts facts = Facts(4.0f, row.m_bSpecial, 2, "830R0412-61110", row.m_bIec);
        // The encoder writes the time bytes of the pair too, so the test's own value must be put
        // in after this call or it would be overwritten.
        EncodeSettingsMainBlock(facts, values, block.data());
        if (row.m_nWidth == 2)
        {
            block[size_t(row.m_nOffset)] = uint8_t(row.m_nWire >> 8);
            block[size_t(row.m_nOffset + 1)] = uint8_t(row.m_nWire);
        }
        else
            block[size_t(row.m_nOffset)] = uint8_t(row.m_nWire);
        Values read = {};
        DecodeSettingsMainBlock(facts, block.data(), read);
        EXPECT_EQ(read[size_t(row.m_nSelector)], row.m_nSelect & 0xFF);
        EXPECT_EQ(read[size_t(row.m_nDial)], row.m_nDialRead);
        EXPECT_EQ(read[size_t(row.m_nDelay)], row.m_nDelayRead);
    }
}

// The wire value of one pair: true when it comes from the delay.
TEST(SettingsMainBlockTest, PairRulesOnWrite)
{
    // The write has room for one of the two values, and the selector decides: 4 for A and the 67P
    // pair, 3 for B and E with the ANSI table and 2 with the IEC table, 5 for C and D with the IEC
    // table. With the ANSI table on ordinary firmware C and D take 4 instead.
    struct Row
    {
        const char* m_pszName;
        int m_nSelector, m_nDial, m_nDelay, m_nOffset;
        // Option B turns the ANSI delay of A, B, D and E back into the dial on ordinary firmware.
        // The special-firmware rows of A and E ignore it, and so do C and 67P.
        bool m_bSpecial, m_bIec, m_bOptionB;
        int32_t m_nSelect;
        bool m_bDelay;
    } rows[] = {
        {"A S sel 4", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, true, false, true, 4, true},
        {"A sel 4", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, false, false, false, 4, true},
        {"A sel 4 R", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, false, false, true, 4, false},
        {"A sel 3", V::k51PCurve, V::k51PTimeDial, V::k51PTimeDelay, 2, false, false, false, 3, false},
        {"B IEC sel 2", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, false, true, true, 2, true},
        {"B ANSI sel 2", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, true, false, false, 2, false},
        {"B sel 3", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, true, false, false, 3, true},
        {"B sel 3 R", V::k50P1Curve, V::k50P1TimeDial, V::k50P1TimeDelay, 5, false, false, true, 3, false},
        {"C S IEC masked 5", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, true, true, false, 0x85, true},
        {"C S sel 4", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, true, false, false, 4, false},
        {"C sel 4", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, false, false, true, 4, true},
        {"C IEC sel 5", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, false, true, false, 5, true},
        {"C ANSI sel 5", V::k46Curve, V::k46TimeDial, V::k46TimeDelay, 15, false, false, false, 5, false},
        {"D IEC sel 5", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, true, true, true, 5, true},
        {"D ANSI sel 4", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, false, false, false, 4, true},
        {"D ANSI sel 4 R", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, false, false, true, 4, false},
        {"D IEC sel 4", V::k51NCurve, V::k51NTimeDial, V::k51NTimeDelay, 18, false, true, false, 4, false},
        {"E IEC sel 2", V::k50N1Curve, V::k50N1TimeDial, V::k50N1TimeDelay, 21, false, true, false, 2, true},
        {"E ANSI sel 3 S R", V::k50N1Curve, V::k50N1TimeDial, V::k50N1TimeDelay, 21, true, false, true, 3, true},
        {"E ANSI sel 3 R", V::k50N1Curve, V::k50N1TimeDial, V::k50N1TimeDelay, 21, false, false, true, 3, false},
        {"G 67P sel 4 R", V::k67PCurve, V::k67PTimeDial, V::k67PTimeDelay, 56, false, false, true, 4, true},
        {"G 67N sel 2", V::k67NCurve, V::k67NTimeDial, V::k67NTimeDelay, 61, true, true, false, 2, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        Values values = {};
        values[size_t(row.m_nSelector)] = row.m_nSelect;
        // Two different numbers tell dial and delay apart on the wire. The dial 0x11 is 17, below
        // the 20 that the read enforces for some pairs, and is still sent as it is.
        values[size_t(row.m_nDial)] = 0x11;
        values[size_t(row.m_nDelay)] = 0x22;
        values[V::kCatalogOptionBits] = row.m_bOptionB ? CSettings::kOption11B : 0;
        Block block = {};
        EncodeSettingsMainBlock(Facts(4.0f, row.m_bSpecial, 2, "830R0412-61110", row.m_bIec), values, block.data());
        // The pairs at offsets 5 and 21 are two bytes wide, high byte first; looking at the first
        // byte alone would give 0 for both numbers.
        const bool word = row.m_nOffset == 5 || row.m_nOffset == 21;
        const int wire =
            word ? block[size_t(row.m_nOffset)] << 8 | block[size_t(row.m_nOffset + 1)] : block[size_t(row.m_nOffset)];
        EXPECT_EQ(wire, row.m_bDelay ? 0x22 : 0x11);
    }
}

TEST(SettingsMainBlockTest, NeutralSecondDelayRule)
{
    // Read: the word goes to the 50N-2 delay up to 999 and to the second delay from 50 to 18000 in steps of 10.
    struct Read
    {
        // The two targets are judged separately. 50 suits both; 999 is no multiple of ten, so the
        // second delay falls back to 50; 1000 is past the first range, which then gives 0; 1005
        // suits neither and gives 0 and 50.
        uint16_t m_nWord;
        int32_t m_nDelay;
        int32_t m_nSecondDelay;
    } reads[] = {{5, 5, 50},        {50, 50, 50},   {999, 999, 50}, {1000, 0, 1000},
                 {18000, 0, 18000}, {18010, 0, 50}, {1005, 0, 50}};
    for (const Read& row : reads)
    {
        SCOPED_TRACE(row.m_nWord);
        Block block = {};
        block[25] = uint8_t(row.m_nWord >> 8);
        block[26] = uint8_t(row.m_nWord);
        Values values = {};
        DecodeSettingsMainBlock(Facts(5.0f), block.data(), values);
        EXPECT_EQ(values[V::k50N2TimeDelay], row.m_nDelay);
        EXPECT_EQ(values[V::k50N2SefTimeDelay], row.m_nSecondDelay);
    }
    // Write: the SE models send the second delay when 50N-2 is set to SEF or directional SEF.
    struct Write
    {
        int m_nRelayType;
        int32_t m_nSelect;
        // The write does not apply the read's step of ten: 1234 goes out whole, though the decoder
        // would answer it with 50. Types 2 and 6 send the plain delay even with select 2 or 3.
        uint16_t m_nWord;
    } writes[] = {{3, 2, 1234}, {4, 3, 1234}, {7, 2, 1234}, {8, 3, 1234}, {3, 1, 77}, {2, 2, 77}, {6, 3, 77}};
    for (const Write& row : writes)
    {
        SCOPED_TRACE(std::to_string(row.m_nRelayType) + "/" + std::to_string(row.m_nSelect));
        Values values = {};
        values[V::k50N2Select] = row.m_nSelect;
        values[V::k50N2TimeDelay] = 77;
        values[V::k50N2SefTimeDelay] = 1234;
        Block block = {};
        EncodeSettingsMainBlock(Facts(5.0f, false, row.m_nRelayType), values, block.data());
        EXPECT_EQ(block[25] << 8 | block[26], row.m_nWord);
    }
}

TEST(SettingsMainBlockTest, PickupsAreLimitedToAByteOnlyBesideTheirWords)
{
    Values values = {};
    // 350 does not fit a byte. Where pickup words exist the byte is held at 200; without them the
    // low byte goes out, 350 - 256 = 94 = 0x5E. 199 lies just under the limit and passes
    // unchanged.
    values[V::k50P1Pickup] = 350;
    values[V::k50N3Pickup] = 199;
    Block block = {};
    EncodeSettingsMainBlock(Facts(5.2f), values, block.data());
    EXPECT_EQ(block[4], 200);
    EXPECT_EQ(block[28], 199);
    EncodeSettingsMainBlock(Facts(4.0f), values, block.data());
    EXPECT_EQ(block[4], 0x5E) << "350 & 0xFF";
    EncodeSettingsMainBlock(Facts(5.2f, true), values, block.data());
    EXPECT_EQ(block[4], 0x5E) << "the special firmware has no pickup words";
}

TEST(SettingsMainBlockTest, FrequencyPickupsAreClampedByTheCatalog)
{
    // The substitute is not the nearest end of the range: with a 6 after the dash, 5599, one below
    // the accepted 5600, becomes 6401. With a 5, 6000 becomes 5401, and with a 0 the word 100
    // passes as it is.
    struct Row
    {
        const char* m_pszCatalog;
        uint16_t m_nWire;
        int32_t m_nRead;
    } rows[] = {
        {"830R0412-51110", 6000, 5401}, {"830R0412-51110", 5401, 5401}, {"830R0412-51110", 4600, 4600},
        {"830R0412-61110", 5599, 6401}, {"830R0412-61110", 5600, 5600}, {"830R0412-01110", 100, 100},
    };
    // Each offset starts a two-byte word, high byte first. All four get the same word, so one
    // expected value per row serves the four pickups.
    constexpr int kOffsets[] = {64, 68, 91, 95};
    constexpr int kPickups[] = {V::k81S1Pickup, V::k81R1Pickup, V::k81S2Pickup, V::k81R2Pickup};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.m_pszCatalog) + " " + std::to_string(row.m_nWire));
        Block block = {};
        for (int offset : kOffsets)
        {
            block[size_t(offset)] = uint8_t(row.m_nWire >> 8);
            block[size_t(offset + 1)] = uint8_t(row.m_nWire);
        }
        block[67] = 0x17; // the 81S stage 1 time delay beside them is no pickup
        Values values = {};
        DecodeSettingsMainBlock(Facts(5.0f, false, 2, row.m_pszCatalog), block.data(), values);
        for (int pickup : kPickups)
            EXPECT_EQ(values[size_t(pickup)], row.m_nRead);
        EXPECT_EQ(values[V::k81S1TimeDelay], 0x17);
    }
}

TEST(SettingsMainBlockTest, EveryOtherValueKeepsItsPlaceBothWays)
{
    // Values outside the rules, each distinct, in the block and back.
    Values values = {};
    const int plain[] = {V::k51PPickup,       V::k50P2TimeDelay,      V::k79ResetTime,     V::k79Shot1Elements,
                         V::k79Shot5OpenTime, V::k79CutoutTime,       V::kColdLoadTime,    V::k67PTorqueAngle,
                         V::k81VPickup,       V::k27Pickup,           V::k27TimeDelay,     V::k59Pickup,
                         V::k59TimeDelay,     V::k51PMinResponse,     V::k50P1MinResponse, V::k51NMinResponse,
                         V::k50N1MinResponse, V::kCatalogOptionBits,  V::k81R2TimeDelay,   V::k50N2TorqueAngle,
                         V::k50N2SefPickup,   V::kNeutralColdLoadTime};
    // Counting from 1 keeps the values apart from the zeros of a cleared block, and up to 22 they
    // fit a one-byte field. The three set afterwards are fuller patterns: 0x1FF and 0x1234 need
    // two bytes, 0x83 uses the top bit of one.
    int32_t next = 1;
    for (int value : plain)
        values[size_t(value)] = next++;
    values[V::k79Shot1Elements] = 0x1FF; // a word keeps its 16 bits
    values[V::k50N2SefPickup] = 0x1234;
    values[V::kCatalogOptionBits] = 0x83;
    Block block = {};
    EncodeSettingsMainBlock(Facts(5.0f), values, block.data());
    // Fixed offsets are checked before the way back, because an encoder and a decoder sharing the
    // same wrong place would still agree with each other.
    EXPECT_EQ(block[1], 1);                           // 51P pickup
    EXPECT_EQ(block[30] << 8 | block[31], 0x1FF);     // shot 1 elements
    EXPECT_EQ(block[86], values[V::k51PMinResponse]); // the minimum response times stand 214, 216, 215, 217
    EXPECT_EQ(block[87], values[V::k51NMinResponse]);
    EXPECT_EQ(block[88], values[V::k50P1MinResponse]);
    EXPECT_EQ(block[89], values[V::k50N1MinResponse]);
    EXPECT_EQ(block[90], 0x83);
    EXPECT_EQ(block[100] << 8 | block[101], 0x1234);
    EXPECT_EQ(block[102], values[V::kNeutralColdLoadTime]);
    Values back = {};
    DecodeSettingsMainBlock(Facts(5.0f), block.data(), back);
    for (int value : plain)
        EXPECT_EQ(back[size_t(value)], values[size_t(value)]) << "value " << value;
}
} // namespace
