/*
 * Checks the rules behind the waveform capture settings: how much recorder memory a choice of
 * channels and cycles takes, which bits a check box sets, and which boxes a relay type hides. The
 * tests start from an initialised record, find boxes by control number with FindBox, change the
 * record through the rule functions and compare the raw fields. Steps in the recorder tests build
 * on each other, since channels, cycles and one shot compete for the same memory.
 */
#include "quorel/settings/model/CaptureRules.h"

#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The expected counts equal 4999 / ((channels + 1) * (pre + post + 1)), rounded down, less one
// when one shot is off. For 7 channels with 2 and 6 cycles a record takes 8 * 9 = 72 units, which
// gives 69, or 68 with one shot off.
struct CaptureMemoryCase
{
    const char* m_pszName;
    int m_nChannels;
    int m_nPre;
    int m_nPost;
    bool m_bOneShot;
    int m_nRecords;    // UpdateRecordCount
    int m_nPreMaximum; // the pre-trigger editor's maximum
};

// The recorder's memory model: records that fit and the cycle editor's range.
TEST(CaptureRules, RecorderMemoryModel)
{
    using namespace CaptureRules;
    const CaptureMemoryCase cases[] = {
        {"defaults, one shot off", 7, 2, 6, false, 68, 305},
        {"defaults, one shot on", 7, 2, 6, true, 69, 617},
        {"9 channels at 40 and 40, off", 9, 40, 40, false, 5, 209},
        {"no channel counts as one", 0, 2, 6, false, 276, 1243},
        {"the largest record, one shot on", 10, 226, 226, true, 1, 227},
        {"beyond the memory, one shot on", 10, 227, 227, true, 0, 226},
    };
    for (const CaptureMemoryCase& c : cases)
    {
        CDfrWaveCapture record;
        record.Initialize();
        CDfrControl control = record.m_control;
        control.m_wAnalogChannels = static_cast<uint16_t>((1u << c.m_nChannels) - 1);
        control.m_wPreTriggerCycles = static_cast<uint16_t>(c.m_nPre);
        control.m_wPostTriggerCycles = static_cast<uint16_t>(c.m_nPost);
        control.m_wOneShot = c.m_bOneShot ? 1 : 0;
        record.m_control = control;
        // 12 is none of the expected counts, so a stored count that was not updated stands out.
        record.m_lRecordsThatFit = 12;
        EXPECT_EQ(record.UpdateRecordCount(), c.m_nRecords) << c.m_pszName;
        // A count of 0 leaves the last one.
        EXPECT_EQ(record.m_lRecordsThatFit, c.m_nRecords > 0 ? c.m_nRecords : 12) << c.m_pszName;
        // True picks the pre-trigger side, whose maximum depends on the post-trigger count already
        // set. For the first row 2500 / 8 = 312, less 1 and the 6 post-trigger cycles, leaves 305;
        // with one shot on 4999 / 8 = 624 leaves 617.
        const CSettingRange range = CycleRange(record, true);
        EXPECT_EQ(range.m_lMin, 2) << c.m_pszName;
        EXPECT_EQ(range.m_lMax, c.m_nPreMaximum) << c.m_pszName;
    }
}

TEST(CaptureRules, RecorderChannelsOneShotAndCycles)
{
    using namespace CaptureRules;
    CDfrWaveCapture record;
    record.Initialize();
    const CCaptureBox& bus = *FindBox(DfrBoxes(), 2879);
    const CCaptureBox& phaseA = *FindBox(DfrBoxes(), 2855);

    // With one shot on and 226 + 226 cycles the seven channels leave one record; an eighth is refused.
    SetOneShot(record, true);
    ASSERT_TRUE(SetCycles(record, true, 300));
    ASSERT_TRUE(SetCycles(record, false, 300));
    EXPECT_TRUE(SetCycles(record, true, 320)) << "8 x 621 units fit";
    EXPECT_FALSE(SetCycles(record, true, 325)) << "8 x 626 units are over the memory";
    EXPECT_EQ(uint16_t{CDfrControl(record.m_control).m_wPreTriggerCycles}, 320);
    CDfrControl c = record.m_control;
    c.m_wAnalogChannels = 0x3FF & ~0x200; // nine channels
    // With 227 + 227 + 1 = 455, nine channels need 10 * 455 = 4550 units, while ten would need 11
    // * 455 = 5005 and pass 4999.
    c.m_wPreTriggerCycles = c.m_wPostTriggerCycles = 227;
    record.m_control = c;
    EXPECT_FALSE(SetChannel(record, bus, true)) << "a tenth channel leaves no record";
    EXPECT_FALSE(IsChecked(record, bus));
    EXPECT_TRUE(SetChannel(record, phaseA, false)) << "a checked channel can always be removed";
    EXPECT_FALSE(IsChecked(record, phaseA));
    EXPECT_EQ(record.m_lRecordsThatFit, 1);

    // One shot off then holds no record: both cycle counts become 5.
    c = record.m_control;
    // All ten channels are written straight into the record, past SetChannel, which would refuse
    // them at 227 and 227 cycles.
    c.m_wAnalogChannels = 0x3FF;
    record.m_control = c;
    EXPECT_TRUE(SetOneShot(record, false));
    c = record.m_control;
    EXPECT_EQ(c.m_wPreTriggerCycles, 5);
    EXPECT_EQ(c.m_wPostTriggerCycles, 5);
    EXPECT_EQ(c.m_wOneShot, 0);
    EXPECT_EQ(record.m_lRecordsThatFit, 4999 / (11 * 10 + 11) - 1);
    // Here the result is true where the cycle counts were reset and false where they already fit,
    // as 5 and 5 do.
    EXPECT_FALSE(SetOneShot(record, true));
}

TEST(CaptureRules, RecorderBitsFollowTheirBoxes)
{
    using namespace CaptureRules;
    CDfrWaveCapture record;
    record.Initialize();
    SetTrigger(record, *FindBox(DfrBoxes(), 2850), true);  // 51P
    SetTrigger(record, *FindBox(DfrBoxes(), 3909), true);  // PU Alarm
    SetTrigger(record, *FindBox(DfrBoxes(), 2867), false); // Trip
    // Members of the packed structure are copied out: the checks take their values by reference.
    const CDfrControl c = record.m_control;
    EXPECT_EQ(uint32_t{c.m_dwElementTriggers}, 1u << 23);
    EXPECT_EQ(uint32_t{c.m_dwMiscTriggers}, 0x8u);
    // Seven channels are on after Initialize; the box adds the eighth, and 0x17F has eight bits
    // set.
    EXPECT_TRUE(SetChannel(record, *FindBox(DfrBoxes(), 2878), true)); // 3V0
    EXPECT_EQ(uint16_t{CDfrControl(record.m_control).m_wAnalogChannels}, 0x17F);
}

struct CaptureRecordTypeCase
{
    // Bits 0 and 1 of the mode hold the record type, bit 6 single shot and bit 7 appended records.
    uint32_t m_dwMode;
    int32_t m_nPosition;
    int m_nType;
    uint32_t m_dwNewMode;
    int32_t m_nNewPosition;
    const char* m_pszText;
    int m_nRow;
};

// A new type replaces bits 0 and 1, turns single shot on for type 3 and lowers the position to the
// type's limit: 0x43 at 200 changed to type 0 becomes 0x40 at 31.
TEST(CaptureRules, RecordTypeBringsThePositionIntoRange)
{
    using namespace CaptureRules;
    const CaptureRecordTypeCase cases[] = {
        {0x00, 200, 3, 0x43, 200, "", 35},  // fits 0 to 255, single shot on
        {0x43, 200, 0, 0x40, 31, "31", 52}, // single shot stays
        {0x80, 100, 1, 0x81, 63, "63", 51}, {0xC3, 100, 2, 0xC2, 100, "", 49},
        {0x3C, 10, 2, 0x02, 10, "", 49}, // bits other than 0-1, 6 and 7 are cleared
    };
    for (const CaptureRecordTypeCase& c : cases)
    {
        CWaveCapture record;
        record.Initialize();
        record.m_dwMode = c.m_dwMode;
        record.m_nTriggerPosition = c.m_nPosition;
        EXPECT_EQ(ChangeRecordType(record, c.m_nType), c.m_pszText) << c.m_nType;
        EXPECT_EQ(record.m_dwMode, c.m_dwNewMode) << c.m_nType;
        EXPECT_EQ(record.m_nTriggerPosition, c.m_nNewPosition) << c.m_nType;
        EXPECT_EQ(record.m_index.m_anRow[0], c.m_nRow) << c.m_nType;
    }
}

// Type 3 has both low bits set, so 0x43 refuses the change with a message and keeps its mode,
// while 0x42, type 2, loses bit 6 and becomes 0x02.
TEST(CaptureRules, SingleShotStaysOnForRecordType3)
{
    using namespace CaptureRules;
    CWaveCapture record;
    record.Initialize();
    record.m_dwMode = 0x43;
    EXPECT_EQ(SetSingleShot(record, false), kSingleShotRequired);
    EXPECT_EQ(record.m_dwMode, 0x43u);
    record.m_dwMode = 0x42;
    EXPECT_EQ(SetSingleShot(record, false), "");
    EXPECT_EQ(record.m_dwMode, 0x02u);
    SetAppendedRecords(record, true);
    EXPECT_EQ(record.m_dwMode, 0x82u);
}

struct CaptureTriggerCase
{
    int m_nControl;
    int m_nRelayType;
    bool m_bSpecial;
    // A row expects a bit in one mask at most, so the check below may add the three to see whether
    // the box should be checked.
    uint32_t m_dwA, m_dwB, m_dwC;
};

TEST(CaptureRules, WaveTriggerBitsAndThe59GRule)
{
    using namespace CaptureRules;
    const CaptureTriggerCase cases[] = {
        {2850, 1, false, 0x80, 0, 0}, {2856, 1, false, 0x01, 0, 0}, {2866, 3, false, 0, 0x80, 0},
        {2869, 3, false, 0, 0, 0x04}, {2870, 5, false, 0, 0, 0x20}, {2870, 6, false, 0, 0, 0},
        {2870, 2, true, 0, 0, 0},
    };
    for (const CaptureTriggerCase& c : cases)
    {
        CWaveCapture record;
        record.Initialize();
        const CCaptureBox& box = *FindBox(WaveTriggerBoxes(), c.m_nControl);
        // The facts are relay type, firmware and special firmware. Box 2870 sets its bit for type
        // 5 but not for type 6, nor on special firmware.
        SetTrigger(record, box, true, {c.m_nRelayType, 5.0f, c.m_bSpecial});
        EXPECT_EQ(record.m_dwTriggerMaskA, c.m_dwA) << c.m_nControl;
        EXPECT_EQ(record.m_dwTriggerMaskB, c.m_dwB) << c.m_nControl;
        EXPECT_EQ(record.m_dwTriggerMaskC, c.m_dwC) << c.m_nControl;
        EXPECT_EQ(IsChecked(record, box), c.m_dwA + c.m_dwB + c.m_dwC != 0) << c.m_nControl;
    }
}

TEST(CaptureRules, HiddenBoxesByRelay)
{
    using namespace CaptureRules;
    // The order of the hidden boxes is not part of the rule, so the longer list is sorted before
    // it is compared.
    auto sorted = [](std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(HiddenTriggerBoxes({7, 5.2f, false})), (std::vector<int>{2859, 2860, 2863, 2865, 2866, 2870}));
    EXPECT_EQ(HiddenTriggerBoxes({4, 4.05f, false}), std::vector<int>{2870});
    EXPECT_EQ(HiddenTriggerBoxes({4, 4.1f, true}), std::vector<int>{2870});
    EXPECT_TRUE(HiddenTriggerBoxes({4, 4.1f, false}).empty());
    const CCaptureBox& bus = *FindBox(DfrBoxes(), 2879);
    const CCaptureBox& residual = *FindBox(DfrBoxes(), 2874);
    EXPECT_TRUE(ShowsChannelBox(bus, 5));
    EXPECT_FALSE(ShowsChannelBox(residual, 5));
    EXPECT_TRUE(ShowsChannelBox(residual, 3));
    EXPECT_FALSE(ShowsChannelBox(bus, 4));
}
} // namespace
