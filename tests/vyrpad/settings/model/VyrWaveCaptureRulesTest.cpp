/*
 * Drives the capture page's rule functions against one record and checks both the text they return
 * and the fields they leave behind. A change of record type is the central step: it picks the
 * scale row for the trigger position, pulls the position under the new limit and, for type 3,
 * switches single shot on. Single shot and appended mode share the mode word, while the trigger
 * boxes use bits in three source words. An empty returned text means that there is nothing to tell
 * the user.
 */
#include "vyrpad/settings/model/VyrWaveCaptureRules.h"

#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include "quorel/common/CaptureModeWord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

// The Waveform Capture page's rules: the trigger bits of its boxes, the record type with the trigger position's
// limit, the single-shot rule, the texts the fields show and the settings report's trigger lines.

namespace
{
using namespace vyr;

class VyrWaveCaptureRulesTest : public testing::Test
{
protected:
    VyrWaveCaptureRulesTest()
    {
        // Starts every test from the default values with the row index filled in. The position
        // text depends on that index for its format.
        m_record.Initialize();
        m_record.SetIndex();
    }
    std::string Position() { return VyrTriggerPositionText(m_record, m_ranges); }

    CVyrWaveCapture m_record;
    CSettingRangeTable m_ranges;
};

TEST_F(VyrWaveCaptureRulesTest, ARecordTypeBringsThePositionIntoItsRange)
{
    // Position 100 with record type 2, then record type 0.
    ChangeVyrRecordType(m_record, 2);
    // Type 2 allows positions up to 127, so 100 is legal until type 0 lowers the limit to 31. The
    // change then returns the corrected position as text.
    m_record.m_lTriggerPosition = 100;
    EXPECT_EQ(Position(), " 100  ") << "the row's format";
    EXPECT_EQ(ChangeVyrRecordType(m_record, 0), "31");
    EXPECT_EQ(m_record.m_lTriggerPosition, 31);
    EXPECT_EQ(Position(), "  31  ");
    EXPECT_EQ(m_record.m_index.m_anRow[0], 54);
    EXPECT_EQ(VyrRecordTypeText(m_record), "0 (8/8)");

    struct CCase
    {
        int m_nType;
        int32_t m_nPosition;
        const char* m_szText;
        int32_t m_nAfter;
        int32_t m_nRow;
    };
    // Type n uses row 54 - n, and its limit doubles in size with each step: 31, 63, 127, 255. Type
    // 1 is tried on both sides of its limit: 64 is cut to 63 and reported, 63 stays and gives an
    // empty text.
    const CCase cases[] = {
        {0, 31, "", 31, 54},      {1, 64, "63", 63, 53}, {1, 63, "", 63, 53},
        {2, 128, "127", 127, 52}, {3, 255, "", 255, 51},
    };
    for (const CCase& c : cases)
    {
        // Written directly to the field, past any limit, so that each case begins with its own
        // position whatever the previous case left.
        m_record.m_lTriggerPosition = c.m_nPosition;
        EXPECT_EQ(ChangeVyrRecordType(m_record, c.m_nType), c.m_szText) << c.m_nType;
        EXPECT_EQ(m_record.m_lTriggerPosition, c.m_nAfter) << c.m_nType;
        EXPECT_EQ(m_record.m_index.m_anRow[0], c.m_nRow) << c.m_nType;
        // The limit exists in two places, the range table and CaptureModeWord. They must agree, or
        // the page would accept a position that the other rule refuses.
        EXPECT_EQ(m_ranges.GetSettingMax(c.m_nRow), CaptureModeWord::LastTriggerPosition(c.m_nType));
    }
}

TEST_F(VyrWaveCaptureRulesTest, RecordTypeThreeRunsOnlyInSingleShot)
{
    // Set beforehand to prove that the later type changes leave this flag alone.
    SetVyrAppendedRecords(m_record, true);
    EXPECT_EQ(ChangeVyrRecordType(m_record, 3), "");
    EXPECT_EQ(VyrSingleShotText(m_record), "ON") << "switched on without a message";
    EXPECT_EQ(VyrRecordTypeText(m_record), "3 (1/64)");
    // A refused change returns the message and leaves the bit set. The caller has to show the text
    // again from the record.
    EXPECT_EQ(SetVyrSingleShot(m_record, false), "Single Shot Mode must be ON when Record Type = 3.");
    EXPECT_EQ(VyrSingleShotText(m_record), "ON");

    // From type 3 back to 0: single shot and appended mode stay as they were.
    ChangeVyrRecordType(m_record, 0);
    // Compared as a whole word: with type 0 nothing but the two flags may remain, so leftover bits
    // of type 3 would fail here.
    EXPECT_EQ(m_record.m_nModeWord, CVyrWaveCapture::kSingleShot | CVyrWaveCapture::kAppendedRecords);
    EXPECT_EQ(SetVyrSingleShot(m_record, false), "");
    EXPECT_EQ(VyrSingleShotText(m_record), "OFF");
    EXPECT_EQ(VyrAppendedText(m_record), "ON");
    SetVyrAppendedRecords(m_record, false);
    EXPECT_EQ(m_record.m_nModeWord, 0);
}

TEST_F(VyrWaveCaptureRulesTest, EveryBoxSetsItsOwnBitAndTheWindingPairsShareTheirs)
{
    // A set drops repeated word and bit pairs, so 21 boxes with two shared bits leave 19 entries.
    std::set<std::pair<int, int>> bits;
    for (const CVyrTriggerBox& box : VyrTriggerBoxes())
    {
        // Resets the record for each box, so the word can be compared with that single bit and a
        // stray second bit is noticed.
        m_record.Initialize();
        SetVyrTrigger(m_record, box, true);
        EXPECT_EQ(m_record.m_anTriggerSource[box.m_nWord], 1 << box.m_nBit) << box.m_szLabel;
        EXPECT_TRUE(IsVyrTriggerSet(m_record, box));
        SetVyrTrigger(m_record, box, false);
        EXPECT_EQ(m_record.m_anTriggerSource[box.m_nWord], 0) << box.m_szLabel;
        bits.insert({box.m_nWord, box.m_nBit});
    }
    EXPECT_EQ(VyrTriggerBoxes().size(), 21u);
    EXPECT_EQ(bits.size(), 19u) << "51G-2/51N-2 and 50G-2/50N-2 share bits 2 and 4 of the second word";
    EXPECT_EQ(FindVyrTriggerBox(2870)->m_nBit, FindVyrTriggerBox(2861)->m_nBit);
    EXPECT_EQ(FindVyrTriggerBox(2871)->m_nBit, FindVyrTriggerBox(2863)->m_nBit);
    EXPECT_EQ(FindVyrTriggerBox(2855), nullptr);

    // Since the boxes of a pair write the same bit, just one of them is shown at a time: 2870 and
    // 2871 with the flag set, 2861 and 2863 without it. Box 2850 is shown either way.
    for (bool bThree : {false, true})
    {
        EXPECT_EQ(ShowsVyrTriggerBox(2870, bThree), bThree);
        EXPECT_EQ(ShowsVyrTriggerBox(2871, bThree), bThree);
        EXPECT_EQ(ShowsVyrTriggerBox(2861, bThree), !bThree);
        EXPECT_EQ(ShowsVyrTriggerBox(2863, bThree), !bThree);
        EXPECT_TRUE(ShowsVyrTriggerBox(2850, bThree));
    }
}

TEST_F(VyrWaveCaptureRulesTest, ReportTriggerLines)
{
    m_record.m_anTriggerSource[0] = 0x81; // 87T, 150N-1
    m_record.m_anTriggerSource[1] = 0x54; // 51x-2, 50x-2, 150x-2
    m_record.m_anTriggerSource[2] = 0x04; // WCI
    using Line = std::pair<std::string, std::string>;
    const auto two = VyrTriggerSourceLines(m_record, false);
    ASSERT_EQ(two.size(), 19u);
    EXPECT_EQ(two[0], Line("87T", "ON"));
    EXPECT_EQ(two[1], Line("87H", "OFF"));
    EXPECT_EQ(two[7], Line("150N-1", "ON"));
    EXPECT_EQ(two[10], Line("51G-2", "ON"));
    EXPECT_EQ(two[12], Line("50G-2", "ON"));
    EXPECT_EQ(two[14], Line("150G-2", "ON"));
    EXPECT_EQ(two[15], Line("46-2", "OFF"));
    EXPECT_EQ(two[18], Line("WCI", "ON"));
    // The same record again: the flag changes the names on the shared lines, not their order or
    // state.
    const auto three = VyrTriggerSourceLines(m_record, true);
    EXPECT_EQ(three[10], Line("51N-2", "ON"));
    EXPECT_EQ(three[12], Line("50N-2", "ON"));
    EXPECT_EQ(three[14], Line("150N-2", "ON"));

    EXPECT_EQ(VyrRecordCountText(1), "4");
    EXPECT_EQ(VyrRecordSizeText(3), "64 Cycles");
    EXPECT_EQ(CaptureModeWord::TriggerPositionRange(2), "0 to 127");
}
} // namespace
