/*
 * Reads and changes the trigger words and the mode word of a waveform capture record and makes the
 * texts shown for them. Check boxes find their word and bit through one table, report lines
 * through a second, and the winding count decides which name of a shared bit appears. Changes to
 * the mode word go through the CaptureModeWord rules on a copy that is then stored back. The
 * trigger position's scale row depends on the mode word, so it has to be worked out again after a
 * change of record type.
 */
#include "VyrWaveCaptureRules.h"

#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/common/CaptureModeWord.h"

#include <algorithm>
#include <array>

namespace vyr
{
namespace
{
// These four boxes make two pairs that share a bit each: 51G-2 and 51N-2 are word 1 bit 2, 50G-2
// and 50N-2 word 1 bit 4. ShowsVyrTriggerBox picks one of each pair.
constexpr int kVyrBox51G2 = 2861, kVyrBox50G2 = 2863, kVyrBox51N2 = 2870, kVyrBox50N2 = 2871;

// The 21 boxes cover 19 bits because of the two shared ones. Control numbers do not follow the bit
// order, so a box must be looked up and not computed.
constexpr std::array<CVyrTriggerBox, 21> kVyrTriggerBoxes = {{
    {2850, "87T", 0, 0},    {2851, "87H", 0, 1},          {2852, "51P-1", 0, 2},         {2853, "51N-1", 0, 3},
    {2854, "50P-1", 0, 4},  {2856, "50N-1", 0, 5},        {2857, "150P-1", 0, 6},        {2858, "150N-1", 0, 7},
    {2859, "46-1", 1, 0},   {2860, "51P-2", 1, 1},        {kVyrBox51G2, "51G-2", 1, 2},  {kVyrBox51N2, "51N-2", 1, 2},
    {2862, "50P-2", 1, 3},  {kVyrBox50G2, "50G-2", 1, 4}, {kVyrBox50N2, "50N-2", 1, 4},  {2864, "150P-2", 1, 5},
    {2865, "150N-2", 1, 6}, {2866, "46-2", 1, 7},         {2867, "Through Fault", 2, 0}, {2868, "Harm Restraint", 2, 1},
    {2869, "WCI", 2, 2},
}};

// The report's names of the trigger bits, word by word; the winding-count pairs are chosen in the lines.
struct CVyrTriggerLineName
{
    // Index into m_anTriggerSource, 0 to 2 in the table below; the bit counts from 0 to 7 within
    // that word.
    int m_nWord;
    int m_nBit;
    const char* m_szTwoWindings;
    const char* m_szThreeWindings;
};
// The order here is the order of the report's lines. The two names differ only for bits 2, 4 and 6
// of word 1.
constexpr std::array<CVyrTriggerLineName, 19> kVyrTriggerLineNames = {{
    {0, 0, "87T", "87T"},
    {0, 1, "87H", "87H"},
    {0, 2, "51P-1", "51P-1"},
    {0, 3, "51N-1", "51N-1"},
    {0, 4, "50P-1", "50P-1"},
    {0, 5, "50N-1", "50N-1"},
    {0, 6, "150P-1", "150P-1"},
    {0, 7, "150N-1", "150N-1"},
    {1, 0, "46-1", "46-1"},
    {1, 1, "51P-2", "51P-2"},
    {1, 2, "51G-2", "51N-2"},
    {1, 3, "50P-2", "50P-2"},
    {1, 4, "50G-2", "50N-2"},
    {1, 5, "150P-2", "150P-2"},
    {1, 6, "150G-2", "150N-2"},
    {1, 7, "46-2", "46-2"},
    {2, 0, "Through Fault", "Through Fault"},
    {2, 1, "Harm Restraint", "Harm Restraint"},
    {2, 2, "WCI", "WCI"},
}};

bool VyrTriggerBit(const CVyrWaveCapture& record, int nWord, int nBit)
{
    // The shift binds tighter than the &, so the bit is moved down to position 0 before it is
    // tested.
    return (static_cast<uint32_t>(record.m_anTriggerSource[nWord]) >> nBit & 1u) != 0;
}

// The mode word through the rules both families share.
template <class TChange> auto ChangeVyrModeWord(CVyrWaveCapture& record, TChange change)
{
    uint32_t dwMode = static_cast<uint32_t>(record.m_nModeWord);
    // The change must return a value, since result cannot be void.
    auto result = change(dwMode);
    record.m_nModeWord = static_cast<int32_t>(dwMode);
    return result;
}

const std::string& VyrOffOnText(const std::string (&texts)[2], int32_t nModeWord, int32_t nBit)
{
    // nBit is a mask here, not a bit number as in VyrTriggerBit. Text 0 is for off, text 1 for on.
    return texts[(nModeWord & nBit) != 0 ? 1 : 0];
}
} // namespace

std::span<const CVyrTriggerBox> VyrTriggerBoxes()
{
    return kVyrTriggerBoxes;
}

const CVyrTriggerBox* FindVyrTriggerBox(int nControl)
{
    const auto it = std::find_if(kVyrTriggerBoxes.begin(), kVyrTriggerBoxes.end(),
                                 [nControl](const CVyrTriggerBox& box) { return box.m_nControl == nControl; });
    // The pointer goes into the constant table, so it stays valid and is not to be freed. A
    // control that is no trigger box, such as 2855, gives null.
    return it == kVyrTriggerBoxes.end() ? nullptr : &*it;
}

bool ShowsVyrTriggerBox(int nControl, bool bThreeWindings)
{
    if (nControl == kVyrBox51N2 || nControl == kVyrBox50N2)
        return bThreeWindings;
    if (nControl == kVyrBox51G2 || nControl == kVyrBox50G2)
        return !bThreeWindings;
    // Other numbers count as shown, even those the table does not hold.
    return true;
}

bool IsVyrTriggerSet(const CVyrWaveCapture& record, const CVyrTriggerBox& box)
{
    return VyrTriggerBit(record, box.m_nWord, box.m_nBit);
}

void SetVyrTrigger(CVyrWaveCapture& record, const CVyrTriggerBox& box, bool bOn)
{
    uint32_t dwWord = static_cast<uint32_t>(record.m_anTriggerSource[box.m_nWord]);
    const uint32_t dwBit = 1u << box.m_nBit;
    // For 46-2 (word 1, bit 7) the bit is 0x80: switching it on turns 0x04 into 0x84, switching it
    // off gives 0x04 again. Setting one box of a shared pair sets the other too.
    dwWord = bOn ? dwWord | dwBit : dwWord & ~dwBit;
    record.m_anTriggerSource[box.m_nWord] = static_cast<int32_t>(dwWord);
}

int VyrRecordType(const CVyrWaveCapture& record)
{
    return CaptureModeWord::RecordType(static_cast<uint32_t>(record.m_nModeWord));
}

std::string VyrRecordTypeText(const CVyrWaveCapture& record)
{
    // The type is used directly as the index, so the array needs a text for every type RecordType
    // can return.
    return record.m_astrRecordType[VyrRecordType(record)];
}

std::string VyrTriggerPositionText(const CVyrWaveCapture& record, const CSettingRangeTable& ranges)
{
    // The row is worked out on a scratch record that gets only the mode word, so the text fits the
    // present type without relying on, or changing, the const record's own index.
    CVyrWaveCapture indexed;
    indexed.m_nModeWord = record.m_nModeWord;
    indexed.SetIndex();
    return ranges.FormatSettingValue(record.m_lTriggerPosition, indexed.m_index.m_anRow[0]);
}

std::string VyrSingleShotText(const CVyrWaveCapture& record)
{
    return VyrOffOnText(record.m_astrSingleShot, record.m_nModeWord, CVyrWaveCapture::kSingleShot);
}

std::string VyrAppendedText(const CVyrWaveCapture& record)
{
    return VyrOffOnText(record.m_astrAppendedRecords, record.m_nModeWord, CVyrWaveCapture::kAppendedRecords);
}

std::string ChangeVyrRecordType(CVyrWaveCapture& record, int nType)
{
    const std::string strPosition =
        ChangeVyrModeWord(record, [&record, nType](uint32_t& dwMode)
                          { return CaptureModeWord::ChangeRecordType(dwMode, record.m_lTriggerPosition, nType); });
    // Must follow the change above, which has stored the new mode word by now; earlier, the row
    // would still be that of the old type.
    record.SetIndex();
    return strPosition;
}

std::string SetVyrSingleShot(CVyrWaveCapture& record, bool bOn)
{
    return ChangeVyrModeWord(record, [bOn](uint32_t& dwMode) { return CaptureModeWord::SetSingleShot(dwMode, bOn); });
}

void SetVyrAppendedRecords(CVyrWaveCapture& record, bool bOn)
{
    ChangeVyrModeWord(record,
                      [bOn](uint32_t& dwMode)
                      {
                          CaptureModeWord::SetAppendedRecords(dwMode, bOn);
                          // Only there because ChangeVyrModeWord needs a result; it is dropped.
                          return 0;
                      });
}

std::vector<std::pair<std::string, std::string>> VyrTriggerSourceLines(const CVyrWaveCapture& record,
                                                                       bool bThreeWindings)
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const CVyrTriggerLineName& name : kVyrTriggerLineNames)
        lines.emplace_back(bThreeWindings ? name.m_szThreeWindings : name.m_szTwoWindings,
                           VyrTriggerBit(record, name.m_nWord, name.m_nBit) ? "ON" : "OFF");
    return lines;
}

std::string VyrRecordCountText(int nType)
{
    // Types 0, 1, 2 and 3 give 8, 4, 2 and 1 records. The mask keeps the shift within 0 to 3, so a
    // type of 4 counts as 0.
    return std::to_string(8 >> (nType & 3));
}

std::string VyrRecordSizeText(int nType)
{
    // The size doubles as the count halves: 8, 16, 32 and 64 cycles for types 0 to 3, so count
    // times size is 64 cycles throughout.
    return std::to_string(8 << (nType & 3)) + " Cycles";
}
} // namespace vyr
