/*
 * Moves one settings group between the relay and a flat array of values: a main block packed by
 * byte, then up to five optional memory blocks of 16-bit words. A layout derived from firmware,
 * relay type and catalog number picks the optional blocks, and read and write follow it in the
 * same order. The main block goes through one field table in both directions, with special rules
 * for fields that depend on other values. Each optional block written gets its own commit, and the
 * first failed exchange ends the transfer without undoing what went before.
 */
#include "SettingsTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "quorel/records/Settings.h"

#include <algorithm>
#include <vector>

namespace
{
using V = CSettings::EValue;

static_assert(kSettingsValues == CSettings::kValues);
// The value positions follow the relay's slot numbers.
constexpr int SlotOf(int value)
{
    return CSettings::kFirstValueSlot + value;
}
// Spot checks that tie the enumeration to the slot numbers: an entry inserted or removed ahead of
// one of these positions stops the build instead of silently shifting settings.
static_assert(SlotOf(V::k50P1Pickup) == 107 && SlotOf(V::k79Shot1Elements) == 137 && SlotOf(V::k59GSelect) == 177 &&
              SlotOf(V::k47Select) == 180 && SlotOf(V::kCatalogOptionBits) == 205 &&
              SlotOf(V::k51PMinResponse) == 214 && SlotOf(V::k32P2Select) == 222 && SlotOf(V::k25Select) == 226 &&
              SlotOf(V::k79_25SupervisionFailTime) == 236);

static_assert(SettingReadUnits(kSettingsMainBlockBytes) == kSettingsReadUnits &&
              SettingWriteUnits(kSettingsMainBlockBytes) == kSettingsWriteUnits);

// ---------------------------------------------------------------------------------------------------------
// The main block

// Time-dial/time-delay pairs: the relay carries one time value for both, chosen by the element's curve or
// select value.
enum class EPairRule
{
    A, // 51P
    B, // 50P-1
    C, // 46
    D, // 51N
    E, // 50N-1
    G, // 67P and 67N
};
// The members are positions in the value array, not byte offsets. The selector decides which of
// the two times the single relay value stands for.
struct CPair
{
    EPairRule m_eRule;
    int m_nDial;  // the first member: the time dial
    int m_nDelay; // the second member: the definite time delay
    // Must be decoded before the pair itself, because DecodePair reads it from the values already
    // stored.
    int m_nSelector;
};

enum class EFieldRule
{
    Plain,
    Pair,           // m_pair
    PickupLimit,    // with the pickup words the byte carries at most 200
    Delay50N2,      // the 50N-2 time delay and its second (SEF) delay share one word
    FrequencyClamp, // read: clamped by the catalog's frequency character
};
// One field of the main block: where its bytes lie, which value they belong to and the rule that
// converts them. m_pair has a meaning just for the Pair rule.
struct CField
{
    int m_nOffset;
    int m_nWidth; // 1 or 2 bytes
    int m_nValue;
    EFieldRule m_eRule = EFieldRule::Plain;
    CPair m_pair = {};
};

constexpr CField PairField(int offset, int width, EPairRule rule, int dial, int delay, int selector)
{
    // The dial also becomes the field's own value, so encoding sends the dial unless the delay is
    // chosen.
    return {offset, width, dial, EFieldRule::Pair, {rule, dial, delay, selector}};
}

using enum EFieldRule;
// Order matters twice: the offsets must run on without a gap, and a pair must come after its
// selector, as the 51P curve at byte 0 comes ahead of the pair at byte 2.
constexpr CField kMainBlock[] = {
    {0, 1, V::k51PCurve},
    {1, 1, V::k51PPickup},
    PairField(2, 1, EPairRule::A, V::k51PTimeDial, V::k51PTimeDelay, V::k51PCurve),
    {3, 1, V::k50P1Curve},
    {4, 1, V::k50P1Pickup, PickupLimit},
    PairField(5, 2, EPairRule::B, V::k50P1TimeDial, V::k50P1TimeDelay, V::k50P1Curve),
    {7, 1, V::k50P2Select},
    {8, 1, V::k50P2Pickup, PickupLimit},
    {9, 2, V::k50P2TimeDelay},
    {11, 1, V::k50P3Select},
    {12, 1, V::k50P3Pickup, PickupLimit},
    {13, 1, V::k46Curve},
    {14, 1, V::k46Pickup},
    PairField(15, 1, EPairRule::C, V::k46TimeDial, V::k46TimeDelay, V::k46Curve),
    {16, 1, V::k51NCurve},
    {17, 1, V::k51NPickup},
    PairField(18, 1, EPairRule::D, V::k51NTimeDial, V::k51NTimeDelay, V::k51NCurve),
    {19, 1, V::k50N1Curve},
    {20, 1, V::k50N1Pickup, PickupLimit},
    PairField(21, 2, EPairRule::E, V::k50N1TimeDial, V::k50N1TimeDelay, V::k50N1Curve),
    {23, 1, V::k50N2Select},
    {24, 1, V::k50N2Pickup, PickupLimit},
    {25, 2, V::k50N2TimeDelay, Delay50N2},
    {27, 1, V::k50N3Select},
    {28, 1, V::k50N3Pickup, PickupLimit},
    {29, 1, V::k79ResetTime},
    {30, 2, V::k79Shot1Elements},
    {32, 2, V::k79Shot1OpenTime},
    {34, 2, V::k79Shot2Elements},
    {36, 2, V::k79Shot2OpenTime},
    {38, 2, V::k79Shot3Elements},
    {40, 2, V::k79Shot3OpenTime},
    {42, 2, V::k79Shot4Elements},
    {44, 2, V::k79Shot4OpenTime},
    {46, 2, V::k79Shot5Elements},
    {48, 2, V::k79Shot5OpenTime},
    {50, 1, V::k79CutoutTime},
    {51, 1, V::kColdLoadTime},
    {52, 1, V::k2Phase50PSelect},
    {53, 1, V::k67PSelect},
    {54, 1, V::k67PCurve},
    {55, 1, V::k67PPickup},
    PairField(56, 1, EPairRule::G, V::k67PTimeDial, V::k67PTimeDelay, V::k67PCurve),
    {57, 1, V::k67PTorqueAngle},
    {58, 1, V::k67NSelect},
    {59, 1, V::k67NCurve},
    {60, 1, V::k67NPickup},
    PairField(61, 1, EPairRule::G, V::k67NTimeDial, V::k67NTimeDelay, V::k67NCurve),
    {62, 1, V::k67NTorqueAngle},
    {63, 1, V::k81Select},
    {64, 2, V::k81S1Pickup, FrequencyClamp},
    {66, 2, V::k81S1TimeDelay},
    {68, 2, V::k81R1Pickup, FrequencyClamp},
    {70, 2, V::k81R1TimeDelay},
    {72, 2, V::k81VPickup},
    {74, 1, V::k27Select},
    {75, 2, V::k27Pickup},
    {77, 1, V::k27TimeDelay},
    {78, 1, V::k79VSelect},
    {79, 2, V::k79VPickup},
    {81, 1, V::k79VTimeDelay},
    {82, 1, V::k59Select},
    {83, 2, V::k59Pickup},
    {85, 1, V::k59TimeDelay},
    {86, 1, V::k51PMinResponse},
    {87, 1, V::k51NMinResponse},
    {88, 1, V::k50P1MinResponse},
    {89, 1, V::k50N1MinResponse},
    {90, 1, V::kCatalogOptionBits},
    {91, 2, V::k81S2Pickup, FrequencyClamp},
    {93, 2, V::k81S2TimeDelay},
    {95, 2, V::k81R2Pickup, FrequencyClamp},
    {97, 2, V::k81R2TimeDelay},
    {99, 1, V::k50N2TorqueAngle},
    {100, 2, V::k50N2SefPickup},
    {102, 1, V::kNeutralColdLoadTime},
};
// The fields cover the block's bytes one after another.
constexpr bool FieldsCoverTheBlock()
{
    int offset = 0;
    for (const CField& field : kMainBlock)
    {
        if (field.m_nOffset != offset)
            return false;
        offset += field.m_nWidth;
    }
    return offset == kSettingsMainBlockBytes;
}
// The last field is one byte at offset 102, so the block must be 103 bytes long; a gap, an overlap
// or a wrong width stops the build.
static_assert(FieldsCoverTheBlock());

// With the pickup words present, a pickup of 350 travels as 200 in the byte and as 350 in its own
// word.
constexpr int32_t kPickupByteLimit = 200;
constexpr int32_t kPairDefaultDial = 10; // the dial a pair keeps when the relay's value is the delay

// 50N-2 delay rule on read: the time delay takes the word up to 999, else 0; the second delay takes it from 50
// to 18000 in steps of 10, else 50.
constexpr int32_t kMax50N2Delay = 999;
constexpr int32_t kMin50N2SecondDelay = 50, kMax50N2SecondDelay = 18000, kStep50N2SecondDelay = 10;

// The catalog's frequency character (position 9) bounds the four frequency pickups on read.
constexpr size_t kCatalogFrequency = 9;
constexpr int32_t k50HzPickupLimit = 5401;
// Below the floor a pickup becomes 6401, not 5600: 5500 reads as 6401, while 5600 stays.
constexpr int32_t k60HzPickupFloor = 5600, k60HzPickupRaised = 6401;
constexpr int kFrequencyPickups[] = {V::k81S1Pickup, V::k81R1Pickup, V::k81S2Pickup, V::k81R2Pickup};

char CatalogChar(const CSettingsGroupFacts& facts, size_t position)
{
    // Positions count from 0. A catalog number too short for the position yields a zero character,
    // which matches none of the options tested here.
    return position < facts.m_strCatalog.size() ? facts.m_strCatalog[position] : '\0';
}

bool InRange(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// Special firmware, read: whether the relay's value is the delay (the dial then becomes 10).
bool DelayChosenOnRead(EPairRule rule, int32_t selector, bool iec)
{
    // Rule C looks at the low six bits alone, so a selector of 0x45 counts as 5. Apart from A and
    // G, the rules yield the delay only with the IEC table.
    switch (rule)
    {
    case EPairRule::A:
    case EPairRule::G:
        return selector == 4;
    case EPairRule::B:
    case EPairRule::E:
        return iec && selector == 2;
    case EPairRule::C:
        return iec && (selector & 0x3F) == 5;
    case EPairRule::D:
        return iec && selector == 5;
    }
    return false;
}

void DecodePair(const CPair& pair, int32_t value, const CSettingsGroupFacts& facts,
                std::span<int32_t, kSettingsValues> values)
{
    const int32_t selector = values[size_t(pair.m_nSelector)];
    int32_t& dial = values[size_t(pair.m_nDial)];
    int32_t& delay = values[size_t(pair.m_nDelay)];
    // On special firmware one member holds the relay's value and the other gets a fixed one: 10
    // for the dial or 0 for the delay.
    if (facts.m_bSpecialFirmware)
    {
        if (DelayChosenOnRead(pair.m_eRule, selector, facts.m_bIecTable))
        {
            delay = value;
            dial = kPairDefaultDial;
        }
        else
        {
            dial = value;
            delay = 0;
        }
        return;
    }
    // Both members take the value; a dial out of its range falls back to its lowest setting.
    dial = delay = value;
    // Just the dial is corrected; the delay keeps the raw value. Under rule A a value of 15 gives
    // dial 20 with selector 1 but stays 15 with selector 10. Under rule B a value of 150 gives
    // dial 10 and delay 150.
    switch (pair.m_eRule)
    {
    case EPairRule::A:
        if (value < 20 && !InRange(selector, 9, 12))
            dial = 20;
        break;
    case EPairRule::B:
    case EPairRule::E:
        if (value < 10 || value > 100)
            dial = 10;
        break;
    case EPairRule::C:
    case EPairRule::D:
        if (value < 20 && !InRange(selector, 10, 13))
            dial = 20;
        break;
    case EPairRule::G:
        break;
    }
}

// Write: whether the wire value comes from the delay rather than the dial. optionB is catalog bit R (0x20).
bool DelayChosenOnWrite(EPairRule rule, int32_t selector, bool iec, bool special, bool optionB)
{
    // Not a mirror of the read test: ordinary firmware, whose read fills both members, must also
    // choose here, and optionB can turn the choice back to the dial. Under rule A, selector 4 with
    // optionB set sends the delay on special firmware and the dial otherwise.
    switch (rule)
    {
    case EPairRule::A:
        return selector == 4 && (special || !optionB);
    case EPairRule::B:
        return (iec && selector == 2) || (selector == 3 && !optionB);
    case EPairRule::C:
        // The conditional binds loosest: special firmware tests the masked selector and needs the
        // IEC table, while other firmware accepts 4 with either table and 5 with the IEC table.
        return special ? iec && (selector & 0x3F) == 5 : selector == 4 || (iec && selector == 5);
    case EPairRule::D:
        return ((iec && selector == 5) || (!iec && selector == 4)) && (special || !optionB);
    case EPairRule::E:
        return ((iec && selector == 2) || (!iec && selector == 3)) && (special || !optionB);
    case EPairRule::G:
        return selector == 4;
    }
    return false;
}

uint32_t GetField(const uint8_t* data, const CField& field)
{
    return field.m_nWidth == 2 ? GetBE16(data + field.m_nOffset) : data[field.m_nOffset];
}

void PutField(uint8_t* data, const CField& field, int32_t value)
{
    // High bits that do not fit are dropped without an error: 300 in a one-byte field goes out as
    // 44.
    if (field.m_nWidth == 2)
        PutBE16(data + field.m_nOffset, uint32_t(value));
    else
        data[field.m_nOffset] = uint8_t(value);
}

// ---------------------------------------------------------------------------------------------------------
// The memory blocks

constexpr uint16_t kCommitOffset = 0x01;
// The offsets count words from the group's base address: pickup word 14 of the primary group lies
// at 0x0400 + 0x09 + 14 = 0x0417.
constexpr uint16_t kPickupWordsOffset = 0x09;
constexpr uint16_t k32ElementsOffset = 0x51;
constexpr uint16_t kSyncCheckOffset = 0x55;
constexpr uint16_t k59GOffset = 0x61;
// The longest form, 26 words from 0x64, ends at 0x7D and so stays inside the 0x80 addresses
// between one group's base and the next.
constexpr uint16_t kDistanceOffset = 0x64;

// Block A: 22 words, of which six are the pickups.
constexpr int kPickupWordsRead = 22;
// Ties a word's index within block A to the value it feeds. The read uses the index to pick from
// the reply, the write adds it to the address.
struct CPickupWord
{
    int m_nWord;
    int m_nValue;
};
constexpr CPickupWord kPickupWords[] = {
    {0, V::k50P1Pickup},  {3, V::k50P2Pickup},  {6, V::k50P3Pickup},
    {14, V::k50N1Pickup}, {17, V::k50N2Pickup}, {20, V::k50N3Pickup},
};

constexpr int k32ElementWords = 4;
constexpr int k59GWords = 3;
constexpr int kDistanceWords = 23;
constexpr int kDistanceWords46A = 26;
constexpr int kSyncCheckWords = 11;
// Index of the breaker close time within its block, derived from the value positions because the
// block's words follow them one for one.
constexpr int kSyncCloseTimeWord = V::k25BreakerCloseTime - V::k25Select;
constexpr int32_t kSyncCloseTimeScale = 5;
constexpr int32_t kZoneI1Scale = 2, kZoneReachScale = 5;
// From 5.2 block D ends with the 46A curve, pickup and time value (the delay for curve 5, else the dial).
constexpr int k46ACurveWord = 23, k46APickupWord = 24, k46ATimeWord = 25;
constexpr int32_t k46ADelayCurve = 5;
// The 59G and distance values sit side by side in the array, in wire order; the bulk copies and
// the k47Select + i indexing rely on that.
static_assert(V::k21PZone4End - V::k47Select == kDistanceWords && V::k59GSelect + k59GWords == V::k47Select);

// The catalog's current-range character (position 4): these ranges carry the zone reaches and supervisions
// scaled in block D.
constexpr size_t kCatalogRange = 4;
bool DistanceScaled(const CSettingsGroupFacts& facts)
{
    const char range = CatalogChar(facts, kCatalogRange);
    // Other ranges, and a catalog number too short to have one, leave the words unscaled.
    return range == '0' || range == '1' || range == '4' || range == '5';
}

// The factor between a block D value and its relay word.
int32_t DistanceScale(int value, bool scaled)
{
    // A factor of 1 lets the callers divide on read and multiply on write without a separate
    // unscaled path.
    if (!scaled)
        return 1;
    // The argument is a position in the value array, not the value held there. With scaling, a
    // zone reach of 10 travels as 50 and a zone I1 supervision of 10 as 20.
    for (int zone = 0; zone < CSettings::kZones; ++zone)
    {
        if (value == CSettings::ZoneValue(zone, CSettings::kZoneI1Supervision))
            return kZoneI1Scale;
        if (value == CSettings::ZoneValue(zone, CSettings::kZoneReach))
            return kZoneReachScale;
    }
    return 1;
}

// Reads count words at base + offset; words[i] is the i-th word.
CTransferResult ReadGroupWords(CMessObj& link, int& transaction, uint16_t address, int count,
                               std::vector<uint32_t>& words)
{
    BlockBytes reply;
    // Counted up before the call, so this exchange gets its own number, the main block being
    // number 1.
    CTransferResult result = ReadMemoryWords(link, ++transaction, address, count, reply);
    if (result.Succeeded())
    {
        // Sized to exactly count, since the caller shares one vector between blocks and copies it
        // from begin to end; leftovers of a longer block would spill into neighbouring values.
        words.resize(size_t(count));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = GetBE16(&reply[kReplyDataAt + 2 * i]);
    }
    return result;
}

// Writes the low 16 bits of each value to consecutive words from address.
CTransferResult WriteGroupWords(CMessObj& link, int& transaction, uint16_t address, std::span<const int32_t> values)
{
    BlockBytes units = MemoryWriteBuffer(address, int(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        PutBE16(&units[kMemoryDataAt + 2 * i], uint32_t(values[i]));
    return WriteMemoryWords(link, ++transaction, units);
}

bool IsGroup(int32_t groupId)
{
    // Must hold before SettingsGroupBase is used: that function answers 0 for an unknown group,
    // and the block offsets would then count from address 0.
    return groupId == CSettings::kGroupPrimary || groupId == CSettings::kGroupAlternate1 ||
           groupId == CSettings::kGroupAlternate2;
}

CRelayCommand MainBlockCommand(bool write, int32_t groupId)
{
    // The first number picks the direction, 11 to write and 4 to read; the group id follows as it
    // is.
    return CRelayCommand(write ? 11 : 4, groupId);
}
} // namespace

uint16_t SettingsGroupBase(int32_t groupId)
{
    switch (groupId)
    {
    case CSettings::kGroupPrimary:
        return 0x0400;
    case CSettings::kGroupAlternate1:
        return 0x0480;
    case CSettings::kGroupAlternate2:
        return 0x0500;
    default:
        return 0;
    }
}

CSettingsLayout SettingsLayoutOf(const CSettingsGroupFacts& facts)
{
    // Read and write both take their blocks from here, so the same facts yield the same blocks in
    // either direction.
    const float firmware = facts.m_fFirmware;
    const bool special = facts.m_bSpecialFirmware;
    CSettingsLayout layout;
    layout.m_bPickupWords = SettingsHavePickupWords(firmware, special);
    layout.m_b32Elements = SettingsHave32Elements(firmware);
    layout.m_b59G = SettingsHave59G(facts.m_nRelayType, firmware, special);
    // The 46A words extend the distance block: a relay without that block gets none of them,
    // whatever its firmware.
    if (SettingsHaveDistance(facts.m_nRelayType, firmware, special))
        layout.m_nDistanceWords = SettingsHave46A(firmware) ? kDistanceWords46A : kDistanceWords;
    // The synchronism-check option: catalog character 3.
    layout.m_bSyncCheck = CatalogChar(facts, 3) == 'C' && SettingsHaveSyncCheck(firmware);
    return layout;
}

void EncodeSettingsMainBlock(const CSettingsGroupFacts& facts, std::span<const int32_t, kSettingsValues> values,
                             uint8_t data[kSettingsMainBlockBytes])
{
    const bool pickupWords = SettingsLayoutOf(facts).m_bPickupWords;
    // Taken from the values being written, not from the catalog text in facts, so the option bits
    // must be filled in before encoding.
    const bool optionB = (values[V::kCatalogOptionBits] & CSettings::kOption11B) != 0;
    std::fill_n(data, kSettingsMainBlockBytes, 0);
    for (const CField& field : kMainBlock)
    {
        // For a pair this is the time dial, replaced below only when the delay is chosen.
        int32_t value = values[size_t(field.m_nValue)];
        switch (field.m_eRule)
        {
        case Pair:
        {
            const CPair& pair = field.m_pair;
            if (DelayChosenOnWrite(pair.m_eRule, values[size_t(pair.m_nSelector)], facts.m_bIecTable,
                                   facts.m_bSpecialFirmware, optionB))
                value = values[size_t(pair.m_nDelay)];
            break;
        }
        case PickupLimit:
            if (pickupWords)
                value = std::min(value, kPickupByteLimit);
            break;
        case Delay50N2:
        {
            // Both delays share the word at byte 25. An SE model with select 2 or 3 sends the
            // second delay; other combinations send the ordinary one.
            const int32_t select = values[V::k50N2Select];
            if (IsSeModel(facts.m_nRelayType) && (select == 2 || select == 3))
                value = values[V::k50N2SefTimeDelay];
            break;
        }
        case Plain:
        // The frequency limits apply on reading alone; a write sends the value as it stands.
        case FrequencyClamp:
            break;
        }
        PutField(data, field, value);
    }
}

// Values that belong to the optional blocks alone keep what the caller had in them.
void DecodeSettingsMainBlock(const CSettingsGroupFacts& facts, const uint8_t data[kSettingsMainBlockBytes],
                             std::span<int32_t, kSettingsValues> values)
{
    for (const CField& field : kMainBlock)
    {
        const auto value = int32_t(GetField(data, field));
        switch (field.m_eRule)
        {
        case Pair:
            DecodePair(field.m_pair, value, facts, values);
            break;
        case Delay50N2:
            // The two members are judged independently: 120 sets both to 120, 1000 gives 0 and
            // 1000, and 55 gives 55 and 50.
            values[V::k50N2TimeDelay] = value > kMax50N2Delay ? 0 : value;
            values[V::k50N2SefTimeDelay] =
                value < kMin50N2SecondDelay || value > kMax50N2SecondDelay || value % kStep50N2SecondDelay != 0
                    ? kMin50N2SecondDelay
                    : value;
            break;
        case Plain:
        // The byte is taken as it comes; ReadSettingsGroup replaces it from the pickup words when
        // the layout has them.
        case PickupLimit:
        case FrequencyClamp:
            values[size_t(field.m_nValue)] = value;
            break;
        }
    }
    const char frequency = CatalogChar(facts, kCatalogFrequency);
    // With a frequency character other than '5' or '6' the four pickups stay as read.
    for (int pickup : kFrequencyPickups)
    {
        int32_t& value = values[size_t(pickup)];
        if (frequency == '5' && value > k50HzPickupLimit)
            value = k50HzPickupLimit;
        else if (frequency == '6' && value < k60HzPickupFloor)
            value = k60HzPickupRaised;
    }
}

// The values change block by block, so a failure in a later block leaves those of the earlier
// blocks already updated. A caller that needs all or nothing must pass a copy.
CTransferResult ReadSettingsGroup(CMessObj& link, const CSettingsGroupFacts& facts,
                                  std::span<int32_t, kSettingsValues> values, int32_t& replyHeader)
{
    if (!IsGroup(facts.m_nGroupId))
        return CTransferResult::RequestRefused();
    const uint16_t base = SettingsGroupBase(facts.m_nGroupId);
    const CSettingsLayout layout = SettingsLayoutOf(facts);
    // Each further exchange takes the next number, so the numbers depend on the layout: with just
    // the 32 and synchronism-check blocks present, those are 2 and 3.
    int transaction = 1;

    BlockBytes reply = UnitBuffer(kSettingsReadUnits);
    if (CTransferResult r = ReadSettingBlock(link, transaction, MainBlockCommand(false, facts.m_nGroupId), reply);
        !r.Succeeded())
        return r;
    // Set once the main block has arrived; an earlier return leaves the caller's variable
    // untouched.
    replyHeader = reply[0];
    DecodeSettingsMainBlock(facts, &reply[kReplyDataAt], values);

    std::vector<uint32_t> words;
    auto read = [&](uint16_t offset, int count)
    { return ReadGroupWords(link, transaction, uint16_t(base + offset), count, words); };
    // Must follow the main block, so that the full words replace the pickup bytes, which a write
    // limits to 200. One exchange fetches all 22 words, though six are used.
    if (layout.m_bPickupWords)
    {
        if (CTransferResult r = read(kPickupWordsOffset, kPickupWordsRead); !r.Succeeded())
            return r;
        for (const CPickupWord& pickup : kPickupWords)
            values[size_t(pickup.m_nValue)] = int32_t(words[size_t(pickup.m_nWord)]);
    }
    if (layout.m_b32Elements)
    {
        if (CTransferResult r = read(k32ElementsOffset, k32ElementWords); !r.Succeeded())
            return r;
        std::copy(words.begin(), words.end(), values.begin() + V::k32P2Select);
    }
    if (layout.m_b59G)
    {
        if (CTransferResult r = read(k59GOffset, k59GWords); !r.Succeeded())
            return r;
        std::copy(words.begin(), words.end(), values.begin() + V::k59GSelect);
    }
    if (layout.m_nDistanceWords > 0)
    {
        if (CTransferResult r = read(kDistanceOffset, layout.m_nDistanceWords); !r.Succeeded())
            return r;
        const bool scaled = DistanceScaled(facts);
        // Integer division drops a remainder: a scaled reach word of 52 becomes 10.
        for (int i = 0; i < kDistanceWords; ++i)
            values[size_t(V::k47Select + i)] = int32_t(words[size_t(i)]) / DistanceScale(V::k47Select + i, scaled);
        if (layout.m_nDistanceWords == kDistanceWords46A)
        {
            values[V::k46ACurve] = int32_t(words[k46ACurveWord]);
            values[V::k46APickup] = int32_t(words[k46APickupWord]);
            // The block has one word for both members, so each gets it; a write later picks one of
            // them by the curve.
            values[V::k46ATimeDial] = values[V::k46ATimeDelay] = int32_t(words[k46ATimeWord]);
        }
    }
    if (layout.m_bSyncCheck)
    {
        if (CTransferResult r = read(kSyncCheckOffset, kSyncCheckWords); !r.Succeeded())
            return r;
        std::copy(words.begin(), words.end(), values.begin() + V::k25Select);
        // Replaces the raw word that the copy has just stored: 3 becomes 15.
        values[V::k25BreakerCloseTime] = int32_t(words[kSyncCloseTimeWord]) * kSyncCloseTimeScale;
    }
    return {};
}

CTransferResult WriteSettingsGroup(CMessObj& link, const CSettingsGroupFacts& facts, std::string_view password,
                                   std::span<const int32_t, kSettingsValues> values)
{
    // Both checks come before the first exchange, so a refused call leaves the relay as it was.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    if (!IsGroup(facts.m_nGroupId))
        return CTransferResult::RequestRefused();
    const uint16_t base = SettingsGroupBase(facts.m_nGroupId);
    const CSettingsLayout layout = SettingsLayoutOf(facts);
    int transaction = 1;

    // The setting-block command carries the password itself: no commit follows it.
    BlockBytes units = UnitBuffer(kSettingsWriteUnits);
    EncodeSettingsMainBlock(facts, values, &units[kWriteHeadSize]);
    if (CTransferResult r = WriteSettingBlock(link, transaction, MainBlockCommand(true, facts.m_nGroupId), password,
                                              kSettingsHeadByte, units);
        !r.Succeeded())
        return r;

    auto write = [&](uint16_t offset, std::span<const int32_t> words)
    { return WriteGroupWords(link, transaction, uint16_t(base + offset), words); };
    // The running number is captured by reference, so a commit counts as an exchange of its own:
    // the six pickup writes are 2 to 7 and their commit is 8.
    auto commit = [&] { return CommitArea(link, ++transaction, uint16_t(base + kCommitOffset), password, true); };
    // The other 16 words of block A are not sent, so this step does not overwrite them with stale
    // data. A failed write returns before the commit.
    if (layout.m_bPickupWords)
    {
        // One single-word write per pickup, then one commit for the six.
        for (const CPickupWord& pickup : kPickupWords)
            if (CTransferResult r =
                    write(uint16_t(kPickupWordsOffset + pickup.m_nWord), values.subspan(size_t(pickup.m_nValue), 1));
                !r.Succeeded())
                return r;
        if (CTransferResult r = commit(); !r.Succeeded())
            return r;
    }
    // From here on a block goes out in one write with a commit of its own; a failure does not roll
    // back the blocks committed earlier.
    if (layout.m_b32Elements)
    {
        if (CTransferResult r = write(k32ElementsOffset, values.subspan(V::k32P2Select, k32ElementWords));
            !r.Succeeded())
            return r;
        if (CTransferResult r = commit(); !r.Succeeded())
            return r;
    }
    if (layout.m_b59G)
    {
        if (CTransferResult r = write(k59GOffset, values.subspan(V::k59GSelect, k59GWords)); !r.Succeeded())
            return r;
        if (CTransferResult r = commit(); !r.Succeeded())
            return r;
    }
    if (layout.m_nDistanceWords > 0)
    {
        // The scaled words are for the wire only: the values stay as they are.
        std::vector<int32_t> words(size_t(layout.m_nDistanceWords));
        const bool scaled = DistanceScaled(facts);
        // Reverses the division done on read: a scaled reach of 10 goes out as 50. The loop covers
        // the 23 words common to both forms; the 46A words are added below.
        for (int i = 0; i < kDistanceWords; ++i)
            words[size_t(i)] = values[size_t(V::k47Select + i)] * DistanceScale(V::k47Select + i, scaled);
        if (layout.m_nDistanceWords == kDistanceWords46A)
        {
            words[k46ACurveWord] = values[V::k46ACurve];
            words[k46APickupWord] = values[V::k46APickup];
            // With delay 30 and dial 10, curve 5 sends 30 and another curve sends 10.
            words[k46ATimeWord] =
                values[V::k46ACurve] == k46ADelayCurve ? values[V::k46ATimeDelay] : values[V::k46ATimeDial];
        }
        if (CTransferResult r = write(kDistanceOffset, words); !r.Succeeded())
            return r;
        if (CTransferResult r = commit(); !r.Succeeded())
            return r;
    }
    if (layout.m_bSyncCheck)
    {
        int32_t words[kSyncCheckWords];
        // A local copy, because the division below must not reach the caller's values, which are
        // read-only here.
        std::copy_n(values.begin() + V::k25Select, kSyncCheckWords, words);
        // A close time of 17 goes out as 3 and reads back as 15.
        words[kSyncCloseTimeWord] /= kSyncCloseTimeScale; // toward zero
        if (CTransferResult r = write(kSyncCheckOffset, words); !r.Succeeded())
            return r;
        if (CTransferResult r = commit(); !r.Succeeded())
            return r;
    }
    return {};
}
