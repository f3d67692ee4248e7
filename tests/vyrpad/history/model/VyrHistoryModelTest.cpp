/*
 * Checks the rules behind the history pages without opening a window. Record fixtures go through
 * the text functions, which return pairs of control ID and text, and the tests look up single
 * controls in the result. The sheet model is tried with callbacks in place of real transfers:
 * their return values decide the tab marks, and the marks decide what is offered for saving.
 * Expected texts are compared exactly, with their leading and trailing spaces.
 */
#include "vyrpad/history/model/VyrHistoryIds.h"
#include "vyrpad/history/model/VyrHistorySheetModel.h"
#include "vyrpad/history/model/VyrHistoryTexts.h"
#include "vyrpad/shell/VyrHistoryNames.h"
#include "vyrpad/shell/VyrHistoryRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The history sheet's rules and the texts its pages show, from record fixtures.

namespace
{
using namespace vyr;
using testing::ElementsAre;
namespace Texts = VyrHistoryTexts;

// Returns the first text given for the control. An ID that is absent fails the test by itself,
// since the empty string returned could otherwise pass for an expected blank.
std::string TextOf(const Texts::CControlTexts& texts, int nID)
{
    for (const Texts::CControlText& text : texts)
        if (text.m_nID == nID)
            return text.m_strText;
    ADD_FAILURE() << "no text for control " << nID;
    return {};
}

TEST(VyrHistoryNamesTest, FaultElementsAndEventsByWindingCount)
{
    struct CCase
    {
        int32_t m_nIndex;
        const char* m_pszText;
    };
    // Covers the edges as well as known elements: -1 gives nothing, 30 is an entry holding one
    // space, and 31 is past the end and gives dashes.
    for (const CCase& c : {CCase{12, " 50G-2 "}, CCase{10, " 51G-2 "}, CCase{0, " 87T"}, CCase{29, " 150G"},
                           CCase{30, " "}, CCase{-1, ""}, CCase{31, " ----"}})
        EXPECT_EQ(VyrHistoryNames::FaultElementText(c.m_nIndex), c.m_pszText) << c.m_nIndex;

    // The flag picks the three-winding table. The same code can differ in name between the two, as
    // 71 does, so a caller has to pass the relay's own winding count.
    EXPECT_EQ(VyrHistoryNames::EventName(71, true), "Thru Flt kASum Alm2");
    EXPECT_EQ(VyrHistoryNames::EventName(71, false), "Thru Flt kASum Alm");
    EXPECT_EQ(VyrHistoryNames::EventName(70, false), "Thru Flt Cntr Alm") << "the tables agree elsewhere";
    // Code 185 is inside the two-winding table but has an empty name, which differs from the
    // dashes of a code past the end.
    EXPECT_EQ(VyrHistoryNames::EventName(185, false), "");
    EXPECT_EQ(VyrHistoryNames::EventName(186, true), "51P-3 Enabled");
    EXPECT_EQ(VyrHistoryNames::EventName(186, false), "----") << "past the two-winding table";
    EXPECT_EQ(VyrHistoryNames::EventName(210, true), "Pos. Watt Alarm 3");
    // The three-winding table reaches 210, so 211 is the first code outside it. A negative code
    // gives an empty name, not dashes.
    EXPECT_EQ(VyrHistoryNames::EventName(211, true), "----");
    EXPECT_EQ(VyrHistoryNames::EventName(-1, true), "");
}

TEST(VyrHistoryTextsTest, FlagsAndTimeStampForms)
{
    struct CCase
    {
        int32_t m_nFlags;
        const char* m_pszSet;
        const char* m_pszMode;
    };
    // The cases with two bits set fix the precedence: in 0x03, 0x01 wins over 0x02, and in 0x31,
    // 0x10 wins over 0x20. With neither 0x01 nor 0x02 set, as in 0x20, the set is Alt2.
    for (const CCase& c :
         {CCase{0x01, " Prim", " All Harm"}, CCase{0x03, " Prim", " All Harm"}, CCase{0x12, " Alt1", " 2nd Harm"},
          CCase{0x20, " Alt2", " 2nd & 5th Harm"}, CCase{0x31, " Prim", " 2nd Harm"}})
    {
        EXPECT_EQ(Texts::ActiveSetText(c.m_nFlags), c.m_pszSet) << c.m_nFlags;
        EXPECT_EQ(Texts::RestrainingModeText(c.m_nFlags), c.m_pszMode) << c.m_nFlags;
    }
    const int32_t time[kHistoryTimeFields] = {2003, 7, 4, 9, 5, 3, 7};
    EXPECT_EQ(Texts::DateText(time), " 04-Jul-2003");
    EXPECT_EQ(Texts::TimeText(time, false), " 09:05:03.7");
    // The flag pads the fraction to two digits, so 7 becomes .07 instead of .7. The two forms read
    // as different times, so each caller must keep to its own.
    EXPECT_EQ(Texts::TimeText(time, true), " 09:05:03.07");
    const int32_t garbled[kHistoryTimeFields] = {2003, 13, 4, 9, 5, 3, 123456789};
    EXPECT_EQ(Texts::DateText(garbled), " 04-----2003") << "a month out of range shows no name";
    // Indexes count from 0 and the text from 1: index 31 is record 32.
    EXPECT_EQ(Texts::RecordOfText(31, 32), " 32 of 32");
    EXPECT_EQ(Texts::StepRecordIndex(30, 1, 32), 31);
    // Steps past either end stay on the end record and do not wrap.
    EXPECT_EQ(Texts::StepRecordIndex(31, 1, 32), 31);
    EXPECT_EQ(Texts::StepRecordIndex(0, -1, 32), 0);
}

TEST(VyrHistoryTextsTest, DifferentialRecordScalesTapsAndRewritesItsTexts)
{
    CVyrHistoryRecords records;
    // A reference into the records, so that what DiffFaultTexts writes back can be seen here
    // afterwards.
    CDiffRecord& r = records.m_aDiff[20];
    r.m_nDiffNumber = 21;
    r.m_nFaultElement = 12;
    r.m_nFlags = 0x02;
    r.m_nStatusWord = CDiffRecord::kTapsInFiftieths;
    r.m_afTap[0] = 250.0f;
    r.m_afTap[2] = 100.0f;
    // 0.0625 is exact in binary and lies halfway between 0.062 and 0.063; it rounds to the even
    // digit, so 0.062 is expected.
    r.m_fClearTime = 0.0625f;
    r.m_afOperate[1] = 1.234f;
    // Each winding takes four slots, so slot 12 = 3 * 4 is the first one after the three windings
    // and holds IG.
    r.m_alLineCurrent[12] = 57;
    r.m_anLineAngle[12] = -120;
    const int32_t time[kHistoryTimeFields] = {1999, 12, 31, 23, 59, 58, 125};
    std::copy(std::begin(time), std::end(time), r.m_anTime);
    // Stored without the leading space of the page's form, so the rewrite is visible below.
    std::strcpy(r.m_szDate, "31-Dec-1999");

    const Texts::CControlTexts page = Texts::DiffFaultTexts(r, true);
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_NUMBER), " 21");
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_ELEMENT), " 50G-2 ");
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_SET), " Alt1");
    // 250 / 50 = 5.00. The division is made for the text alone; dividing the stored value would
    // shrink it again at each redraw.
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_TAP1), " 5.00") << "taps in fiftieths";
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_TAP3), " 2.00");
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_CLEAR_TIME), " 0.062");
    // Phase index 1 is found two IDs after phase A, not one.
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_OPERATE_A + 2), " 1.23");
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_IG_MAG), " 57");
    EXPECT_EQ(TextOf(page, IDC_VYR_DIFF_IG_ANGLE), " -120");
    EXPECT_FLOAT_EQ(r.m_afTap[0], 250.0f) << "the stored value stays";
    EXPECT_STREQ(r.m_szDate, " 31-Dec-1999") << "the page's forms go back into the record";
    EXPECT_STREQ(r.m_szTime, " 23:59:58.125");

    // With the status bit cleared, the same stored 250 is shown as it is.
    r.m_nStatusWord = 0;
    EXPECT_EQ(TextOf(Texts::DiffFaultTexts(r, false), IDC_VYR_DIFF_TAP1), " 250.00");
}

TEST(VyrHistoryTextsTest, DifferentialDetailCellsCoverEveryValueOnce)
{
    CDiffRecord r;
    r.Initialize();
    r.m_afHarmonic[18] = 12.34f; // winding 3, phase A, 2nd harmonic
    // Currents take four slots a winding, sequence values and restraints three. So current 4 = 1 *
    // 4 + 0 is winding 2 IA, sequence angle 8 = 2 * 3 + 2 is winding 3 I2, and restraint 4 = 1 * 3
    // + 1 is winding 2 phase B.
    r.m_alLineCurrent[4] = 800;  // winding 2 IA
    r.m_anSequenceAngle[8] = 33; // winding 3 I2 angle
    r.m_afRestraint[4] = 0.5f;   // winding 2 phase B
    r.m_anRestraintAngle[4] = 90;
    const Texts::CControlTexts cells = Texts::DiffDetailCells(r);
    ASSERT_EQ(cells.size(), 92u);
    std::vector<int> ids;
    for (const Texts::CControlText& cell : cells)
        ids.push_back(cell.m_nID);
    // adjacent_find sees equal neighbours only, so the IDs are sorted first. Together with the
    // count of 92 this shows that no two values share a control.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "one cell a control";
    EXPECT_EQ(TextOf(cells, IDC_VYR_HISTORY_DETAILS), " 12.3");
    EXPECT_EQ(TextOf(cells, 3810), " 800 ");
    EXPECT_EQ(TextOf(cells, 3845), " 33 ");
    EXPECT_EQ(TextOf(cells, 3721), " 0.50");
    EXPECT_EQ(TextOf(cells, 3722), " 90 ");
}

TEST(VyrHistoryTextsTest, ThroughFaultShowsNotAvailableRelayTimeAndItsSequenceOrder)
{
    CVyrFaultRecord r;
    // Winding 3 and Ig are kept in a record of their own, and the page's texts are built from both
    // together.
    CFaultRecord3 r3;
    r.m_fRelayTime = -1.0f;
    r.m_nFaultNumber = 7;
    r.m_alSequence[0] = 10; // winding 1 I0
    r.m_alSequence[1] = 11; // winding 1 I1
    r3.m_alCurrent[4] = 44; // Ig
    r3.m_anSequenceAngle[2] = 22;
    Texts::CControlTexts texts = Texts::ThroughFaultTexts(r, r3);
    EXPECT_EQ(TextOf(texts, IDC_VYR_THRU_RELAY_TIME), " N/A");
    EXPECT_EQ(TextOf(texts, IDC_VYR_THRU_NUMBER), " 7");
    EXPECT_EQ(TextOf(texts, IDC_VYR_THRU_ELEMENT), "");
    // The record stores I0 before I1, the page shows I1 first and I0 last. Slot 1 therefore goes
    // to 3665 and slot 0 to 3669.
    EXPECT_EQ(TextOf(texts, 3665), " 11 ") << "I1 comes before I2 and I0";
    EXPECT_EQ(TextOf(texts, 3669), " 10 ");
    EXPECT_EQ(TextOf(texts, IDC_VYR_THRU_IG_MAG), " 44 ");
    EXPECT_EQ(TextOf(texts, 3798), " 22 ");
    EXPECT_EQ(texts.size(), 7u + 44u);
    // Zero is a real relay time and is shown as a number; -1 stands for none.
    r.m_fRelayTime = 0.0f;
    EXPECT_EQ(TextOf(Texts::ThroughFaultTexts(r, r3), IDC_VYR_THRU_RELAY_TIME), " 0.000");
}

TEST(VyrHistoryTextsTest, RestraintRecordStartAndStopValues)
{
    CRestraintRecord r;
    r.m_nFlags = 0x20;
    r.m_nStatusWord = CRestraintRecord::kTapsInFiftieths;
    r.m_aafTap[1][0] = 150.0f;
    // The second index is 0 for the start value and 1 for the stop value. 17.25 is exact in binary
    // and rounds to the even digit, 17.2.
    r.m_aafHarmonic[0][1] = 17.25f;
    r.m_aafRestraint[8][0] = 2.5f;
    r.m_aanRestraintAngle[8][1] = -45;
    r.m_anTime[kHistoryFraction] = 5;
    const Texts::CControlTexts detail = Texts::RestraintDetailTexts(r);
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_SET), " Alt2");
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_MODE), " 2nd & 5th Harm");
    // 150 / 50 = 3.000, as the status word marks the taps as fiftieths.
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_TAP1 + 1), " 3.000");
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_TIME), " 00:00:00.05");
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_HARMONIC_STOP), " 17.2%") << "stop of winding 1 2nd-A";
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_MAG_START + 8), " 2.50");
    EXPECT_EQ(TextOf(detail, IDC_VYR_REST_ANGLE_STOP + 8), " -45");
    // Unlike the differential page's function, this one writes nothing back, so the date is still
    // empty.
    EXPECT_STREQ(r.m_szDate, "") << "the dialog leaves the record's texts";
}

TEST(VyrHistoryTextsTest, OperationRowsEndAtTheFirstEmptySlot)
{
    CVyrHistoryRecords records;
    auto& ops = records.m_aOperation;
    ops[0].m_nValidity = 5;
    ops[0].m_nRecordNumber = 5;
    ops[0].m_nEventCode = 71;
    ops[0].m_nEventValue = 300;
    std::strcpy(ops[0].m_szDate, "04-Jul-2003");
    ops[1].m_nValidity = 4;
    // A code of -1 leaves the event name blank, but the row is still listed, because validity
    // decides that and not the code.
    ops[1].m_nEventCode = -1;
    ops[3].m_nValidity = 2; // old data behind an empty slot
    // Slots 0 and 1 count, slot 2 has validity 0 and ends the list, so slot 3 is not reached
    // although its validity is 2.
    EXPECT_EQ(Texts::ListedOperations(ops.data(), int(ops.size())), 2);
    // The columns are row number, record number, event, date, time and value. The row number comes
    // from the caller and need not match the record number: here 1 and 5.
    EXPECT_THAT(Texts::OperationRow(1, ops[0], false),
                ElementsAre("   1", "   5", "Thru Flt kASum Alm", "04-Jul-2003", "", " 300"));
    EXPECT_EQ(Texts::OperationRow(1, ops[0], true)[2], "Thru Flt kASum Alm2");
    EXPECT_EQ(Texts::OperationRow(2, ops[1], true)[2], "");
}

TEST(VyrHistorySheetModelTest, TabMarksButtonsAndTheTypesACommandRunsOn)
{
    CVyrHistorySheetModel model;
    // Setting the blank state 20 must not count as a change, or the close prompt would ask with
    // nothing to save.
    EXPECT_EQ(model.SetTabState(kHistoryOperations, 20), CVyrHistorySheetModel::kImageBlank);
    EXPECT_EQ(model.m_bRecordsChanged, 0);
    EXPECT_EQ(model.SetTabState(kHistorySummary, 22), CVyrHistorySheetModel::kImageFromFile);
    EXPECT_EQ(model.m_bRecordsChanged, 1) << "a mark makes the close prompt ask";
    EXPECT_EQ(CVyrHistorySheetModel::TabImageOfState(23), CVyrHistorySheetModel::kImageFromRelay);
    EXPECT_EQ(CVyrHistorySheetModel::TabImageOfState(21), CVyrHistorySheetModel::kImageOther);
    // 24 is past the known states and falls back to the blank image.
    EXPECT_EQ(CVyrHistorySheetModel::TabImageOfState(24), CVyrHistorySheetModel::kImageBlank);

    EXPECT_FALSE(model.ButtonsUsable(kHistoryFirstPage)) << "nothing ticked";
    EXPECT_TRUE(model.ButtonsUsable(kHistoryRestraint));
    model.m_abSelected[kHistoryOperations] = 1;
    EXPECT_TRUE(model.ButtonsUsable(kHistoryFirstPage));
    const auto offLine = CVyrHistorySheetModel::ButtonStates(true, false);
    EXPECT_FALSE(offLine.m_bUpload);
    EXPECT_TRUE(offLine.m_bPrint && offLine.m_bSave && offLine.m_bRead);

    model.SelectAll(true);
    EXPECT_THAT(model.TypesFor(kHistoryFirstPage), ElementsAre(1, 2, 3, 4, 5));
    // On a record page the ticks do not matter: with all five set, the command still runs on that
    // page's type alone.
    EXPECT_THAT(model.TypesFor(kHistoryThroughFault), ElementsAre(2));
    model.SelectAll(false);
    EXPECT_TRUE(model.TypesFor(kHistoryFirstPage).empty());
}

TEST(VyrHistorySheetModelTest, UploadMarksEachSuccessAndReportsOnlyWhenEveryTypeSucceeded)
{
    CVyrHistorySheetModel model;
    for (int nType : {1, 2, 3})
        model.m_abSelected[size_t(nType)] = 1;
    std::vector<std::pair<int, bool>> calls;
    const bool bReport = model.RunUpload(kHistoryFirstPage,
                                         [&](int nType, bool bRefreshNow)
                                         {
                                             calls.emplace_back(nType, bRefreshNow);
                                             // Type 3 fails last, after 1 and 2 have succeeded, so
                                             // the marks must stay on 1 and 2 although no success
                                             // is reported.
                                             return nType != 3;
                                         });
    EXPECT_FALSE(bReport) << "the last upload failed";
    EXPECT_THAT(calls, ElementsAre(std::pair(1, false), std::pair(2, false), std::pair(3, false)));
    EXPECT_THAT(model.m_anTabState, ElementsAre(20, 23, 23, 20, 20, 20));
    // The opposite order: a success at the end must not hide an earlier failure. Type 3 succeeds
    // here and gains its mark, which the save list at the end relies on.
    EXPECT_FALSE(model.RunUpload(kHistoryFirstPage, [](int nType, bool) { return nType != 1; }))
        << "the first upload failed, the last succeeded";
    EXPECT_TRUE(model.RunUpload(kHistoryFirstPage, [](int, bool) { return true; }));

    calls.clear();
    EXPECT_TRUE(model.RunUpload(kHistoryRestraint,
                                [&](int nType, bool bNow) { return calls.emplace_back(nType, bNow), true; }));
    // A batch passes false for the refresh flag; a single page passes true, because its records
    // are on show.
    EXPECT_THAT(calls, ElementsAre(std::pair(3, true))) << "the page redraws at once";

    // The second argument is true for reading from a file, which marks the tab 22, and false for
    // saving.
    model.RunFileTransfer(kHistorySummary, true, [](int, bool) { return true; });
    EXPECT_EQ(model.GetTabState(kHistorySummary), 22);
    model.RunFileTransfer(kHistoryOperations, false, [](int, bool) { return true; });
    EXPECT_EQ(model.GetTabState(kHistoryOperations), 20) << "saving marks nothing";

    // The close prompt offers every type that was uploaded or read, and only those.
    model.SelectChangedForSave();
    // Types 1, 2 and 3 were uploaded and 5 was read. Type 4 was only saved, so it stays out, and 5
    // is in although it was never ticked: the marks replace the user's ticks.
    EXPECT_THAT(model.TypesFor(kHistoryFirstPage), ElementsAre(1, 2, 3, 5));
}
} // namespace
