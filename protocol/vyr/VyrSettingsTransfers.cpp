/*
 * Moves one protection settings group between a CVyrSettings record and the relay. MainBlockMap
 * and ThirdWindingMap describe the wire layout as lists of offsets, widths and pointers into the
 * record; StoreValues walks such a list for a read and PutValues for a write, so a layout change
 * reaches both directions at once. ReadVyrSettings and WriteVyrSettings pick command and addresses
 * by group id, transfer the main block first and go on to relay memory only for a three-winding
 * model. The caller sets group id and relay type in the record beforehand, as nothing here stores
 * them.
 */
#include "VyrSettingsTransfers.h"

#include "VyrBlocks.h"

#include "protocol/link/DataUnits.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrSettings.h"

#include <type_traits>
#include <vector>

namespace vyr
{
namespace
{
constexpr int kReadUnits = 25;
constexpr int kWriteUnits = 26;
constexpr int kMainDataBytes = 70;
// 33 words are 66 bytes, so the last entry of ThirdWindingMap sits at offset 64; a further entry
// needs a higher count here.
constexpr int kThirdWindingWords = 33;
constexpr uint8_t kVyrSettingsHeadByte = 0x20;
constexpr int32_t kDefiniteTimeCurve = 4; // time-overcurrent list: the delay travels
constexpr int32_t kDefiniteTimeMode = 3;  // instantaneous list: the delay travels
constexpr int32_t kLeastTimeDial = 20;
constexpr int32_t kLeastInstantaneousDial = 10;
constexpr int32_t kMostInstantaneousDial = 100;

// Ties a group id to its two relay memory addresses. In each row below the commit address lies 4
// under the block address, as in 0x0C85 and 0x0C81.
struct CGroupAddresses
{
    int32_t m_nGroup;
    uint16_t m_nThirdWinding;
    uint16_t m_nCommit;
};
constexpr CGroupAddresses kGroups[] = {
    {CVyrSettings::kGroupPrimary, 0x0C85, 0x0C81},
    {CVyrSettings::kGroupAlternate1, 0x0D05, 0x0D01},
    {CVyrSettings::kGroupAlternate2, 0x0D85, 0x0D81},
};

const CGroupAddresses* FindGroup(int32_t group)
{
    for (const CGroupAddresses& g : kGroups)
        if (g.m_nGroup == group)
            return &g;
    return nullptr;
}

// Says how the one wire place of a dial and delay pair is filled; Plain values have no partner and
// travel as they are.
enum class ERule
{
    Plain,
    TimeOvercurrent, // rule T: the delay travels with a Definite Time curve
    Instantaneous,   // rule I: the delay travels with a Definite Time mode
};

// One value on the wire: at byte m_nAt of the data, m_nWidth bytes (1 or 2); the value, or for a pair the
// time dial and the delay with the curve or mode that chooses between them.
template <class TValue> struct CWireValue
{
    int m_nAt;
    int m_nWidth;
    TValue* m_pValue;
    TValue* m_pDelay = nullptr;
    ERule m_eRule = ERule::Plain;
    const TValue* m_pSelector = nullptr;
};

// Appends the 21 wire places of one winding, starting at offset at. With width 1 they take 17
// single bytes and 4 words, 25 bytes in all: winding 1 runs from 12 to 36, which is why the second
// tap follows at 37. With width 2 they take 42 bytes, from 2 to 43 in the third-winding block.
template <class TValue> void AddWinding(std::vector<CWireValue<TValue>>& map, int at, int width, TValue* w)
{
    // The main block packs most settings in a byte and some in a word (m_nMainWidth); the memory block
    // (width 2) gives every setting a word.
    using V = CVyrSettings;
    struct CRow
    {
        int m_nValue;
        int m_nDelay; // -1: a plain value
        ERule m_eRule;
        int m_nSelector;
        int m_nMainWidth;
    };
    // The order of the rows is the order on the wire, since offsets are summed up from row to row:
    // moving or inserting a row shifts all settings after it in all three windings.
    static constexpr CRow kRows[] = {
        {V::k51PCurve, -1, ERule::Plain, 0, 1},
        {V::k51PPickup, -1, ERule::Plain, 0, 1},
        {V::k51PTimeDial, V::k51PDelay, ERule::TimeOvercurrent, V::k51PCurve, 1},
        {V::k50PCurve, -1, ERule::Plain, 0, 1},
        {V::k50PPickupX, -1, ERule::Plain, 0, 1},
        {V::k50PTimeDial, V::k50PDelay, ERule::Instantaneous, V::k50PCurve, 2},
        {V::k150PCurve, -1, ERule::Plain, 0, 1},
        {V::k150PPickupX, -1, ERule::Plain, 0, 1},
        {V::k150PTimeDelay, -1, ERule::Plain, 0, 2},
        {V::k46Curve, -1, ERule::Plain, 0, 1},
        {V::k46Pickup, -1, ERule::Plain, 0, 1},
        {V::k46TimeDial, V::k46Delay, ERule::TimeOvercurrent, V::k46Curve, 1},
        {V::k51NCurve, -1, ERule::Plain, 0, 1},
        {V::k51NPickup, -1, ERule::Plain, 0, 1},
        {V::k51NTimeDial, V::k51NDelay, ERule::TimeOvercurrent, V::k51NCurve, 1},
        {V::k50NCurve, -1, ERule::Plain, 0, 1},
        {V::k50NPickupX, -1, ERule::Plain, 0, 1},
        {V::k50NTimeDial, V::k50NDelay, ERule::Instantaneous, V::k50NCurve, 2},
        {V::k150NCurve, -1, ERule::Plain, 0, 1},
        {V::k150NPickupX, -1, ERule::Plain, 0, 1},
        {V::k150NTimeDelay, -1, ERule::Plain, 0, 2},
    };
    for (const CRow& row : kRows)
    {
        const int valueWidth = width == 2 ? 2 : row.m_nMainWidth;
        CWireValue<TValue> v{at, valueWidth, &w[row.m_nValue]};
        // The test is on the delay index, because index 0 in the selector column of a plain row is
        // only a filler.
        if (row.m_nDelay >= 0)
        {
            v.m_pDelay = &w[row.m_nDelay];
            v.m_eRule = row.m_eRule;
            v.m_pSelector = &w[row.m_nSelector];
        }
        map.push_back(v);
        at += valueWidth;
    }
}

// The main block: data offsets 0 to 65; 66 to 69 are zero on write and ignored on read.
template <class TSettings> auto MainBlockMap(TSettings& s)
{
    using TValue = std::remove_reference_t<decltype((s.m_l87TCurve))>;
    // The double parentheses in the decltype above keep the constness of s: a const record gives
    // pointers to const for PutValues, a mutable one gives pointers StoreValues can write through.
    // The map points into the record and must not outlive it.
    std::vector<CWireValue<TValue>> map = {
        {0, 1, &s.m_l87TCurve},         {1, 1, &s.m_l87TMinIOperate}, {2, 1, &s.m_l87TPercentSlope},
        {3, 1, &s.m_l87TRestraintMode}, {4, 2, &s.m_l87T2ndHarmonic}, {6, 2, &s.m_l87T5thHarmonic},
        {8, 2, &s.m_l87TAllHarmonic},   {10, 1, &s.m_l87HIOperate},   {11, 1, &s.m_l87T1Tap},
    };
    AddWinding(map, 12, 1, s.m_alWinding1);
    map.push_back({37, 1, &s.m_l87T2Tap});
    AddWinding(map, 38, 1, s.m_alWinding2);
    map.push_back({63, 1, &s.m_lDisturb2PickupX});
    map.push_back({64, 1, &s.m_lLevelDetect1PickupX});
    map.push_back({65, 1, &s.m_lLevelDetect2PickupX});
    return map;
}

// The third-winding block: word w at data offset 2w.
template <class TSettings> auto ThirdWindingMap(TSettings& s)
{
    using TValue = std::remove_reference_t<decltype((s.m_l87TCurve))>;
    std::vector<CWireValue<TValue>> map = {{0, 2, &s.m_l87T3Tap}};
    AddWinding(map, 2, 2, s.m_alWinding3);
    const std::vector<CWireValue<TValue>> ground = {
        {44, 2, &s.m_l51GCurve},
        {46, 2, &s.m_l51GPickup},
        {48, 2, &s.m_l51GTimeDial, &s.m_l51GDelay, ERule::TimeOvercurrent, &s.m_l51GCurve},
        {50, 2, &s.m_l50GCurve},
        {52, 2, &s.m_l50GPickupX},
        {54, 2, &s.m_l50GTimeDial, &s.m_l50GDelay, ERule::Instantaneous, &s.m_l50GCurve},
        {56, 2, &s.m_l150GCurve},
        {58, 2, &s.m_l150GPickupX},
        {60, 2, &s.m_l150GTimeDelay},
        {62, 2, &s.m_lDisturb3PickupX},
        {64, 2, &s.m_lLevelDetect3PickupX},
    };
    map.insert(map.end(), ground.begin(), ground.end());
    return map;
}

uint32_t WireValue(const uint8_t* p, int width)
{
    return width == 2 ? GetBE16(p) : p[0];
}

// Copies the wire values into the record. A pair always gets both fields, whichever curve is set:
// the delay takes the raw value, the dial takes it only if it is a possible dial.
void StoreValues(const std::vector<CWireValue<int32_t>>& map, const uint8_t* data)
{
    for (const CWireValue<int32_t>& v : map)
    {
        const int32_t value = int32_t(WireValue(data + v.m_nAt, v.m_nWidth));
        if (v.m_eRule == ERule::Plain)
        {
            *v.m_pValue = value;
            continue;
        }
        *v.m_pDelay = value;
        // A time-overcurrent value of 5 gives delay 5 and dial 20, while 35 gives 35 for both. An
        // instantaneous value of 60 gives 60 for both, but 150 gives delay 150 and dial 10:
        // outside 10 to 100 the dial falls back to the lowest, not to the nearest limit.
        if (v.m_eRule == ERule::TimeOvercurrent)
            *v.m_pValue = value >= kLeastTimeDial ? value : kLeastTimeDial;
        else
            *v.m_pValue =
                value >= kLeastInstantaneousDial && value <= kMostInstantaneousDial ? value : kLeastInstantaneousDial;
    }
}

// The reverse of StoreValues: a pair sends its dial unless the selector in the record asks for the
// delay, which is curve 4 under rule T and mode 3 under rule I. No value is checked against a
// range here.
void PutValues(const std::vector<CWireValue<const int32_t>>& map, uint8_t* data)
{
    for (const CWireValue<const int32_t>& v : map)
    {
        int32_t value = *v.m_pValue;
        if (v.m_eRule == ERule::TimeOvercurrent && *v.m_pSelector == kDefiniteTimeCurve)
            value = *v.m_pDelay;
        else if (v.m_eRule == ERule::Instantaneous && *v.m_pSelector == kDefiniteTimeMode)
            value = *v.m_pDelay;
        // A one-byte place carries the low eight bits only, so 300 would travel as 44.
        if (v.m_nWidth == 2)
            PutBE16(data + v.m_nAt, uint32_t(value));
        else
            data[v.m_nAt] = uint8_t(value);
    }
}
} // namespace

CTransferResult ReadVyrSettings(CMessObj& link, CVyrSettings& settings)
{
    const CGroupAddresses* group = FindGroup(settings.m_nGroup);
    if (!group)
        return RefusedBeforeSending();
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, CRelayCommand(4, settings.m_nGroup), kReadUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    settings.m_nRelayStatus = reply[0];
    StoreValues(MainBlockMap(settings), &reply[kReplyDataAt]);
    // The main block is already in the record here, and a two-winding model is finished.
    if (!IsThreeWindingModel(settings.m_nRelayType))
        return {};

    // Reuses the reply buffer, so the main block has to be stored before this call.
    result = ReadMemoryWords(link, 2, group->m_nThirdWinding, kThirdWindingWords, reply);
    if (!result.Succeeded())
        return result;
    StoreValues(ThirdWindingMap(settings), &reply[kReplyDataAt]);
    return {};
}

CTransferResult WriteVyrSettings(CMessObj& link, const CVyrSettings& settings)
{
    if (!IsFourCharacterPassword(settings.m_strPassword))
        return CTransferResult::PasswordRefused();
    const CGroupAddresses* group = FindGroup(settings.m_nGroup);
    if (!group)
        return RefusedBeforeSending();

    const CRelayCommand command(11, settings.m_nGroup);
    Bytes units = UnitBuffer(kWriteUnits);
    PutValues(MainBlockMap(settings), &units[kWriteDataAt]);
    // 26 units of three bytes give 78 bytes, which must hold the write header, the 70 data bytes
    // and two bytes more.
    static_assert(kWriteDataAt + kMainDataBytes + 2 <= kWriteUnits * 3);
    CTransferResult result = WriteSettingBlock(link, 1, command, settings.m_strPassword, kVyrSettingsHeadByte, units);
    // Returns the failure of the main block or, for a two-winding model, its success. A later
    // failure leaves the new main block on the relay beside the old third-winding values.
    if (!result.Succeeded() || !IsThreeWindingModel(settings.m_nRelayType))
        return result;

    units = MemoryWriteBuffer(group->m_nThirdWinding, kThirdWindingWords);
    PutValues(ThirdWindingMap(settings), &units[kMemoryWriteDataAt]);
    result = WriteMemoryWords(link, 2, units);
    if (!result.Succeeded())
        return result;
    // Sent only after the words went over, so that a failed memory write is never followed by its
    // commit.
    return CommitArea(link, 3, group->m_nCommit, settings.m_strPassword, true);
}
} // namespace vyr
