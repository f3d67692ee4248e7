/*
 * Checks how fault and operation records turn into the text rows of the history lists. Records are
 * built in memory, by Summary or by filling an initialized array, and handed to the row functions;
 * the cells that come back are compared as exact strings, padding included. No relay takes part,
 * and the one document is created only to compare the addresses of its two fault arrays.
 */
#include "quorel/history/model/HistoryRows.h"
#include "quorel/records/HistoryNames.h"
#include "quorel/shell/QuorelDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using namespace HistoryRows;

// Builds a present record on top of Initialize, so a test states only the number, the reclose code
// and the element. The number goes into both sequence fields; currents 0 and 3 come back as cells
// 6 and 9 of a summary row, counted from 0.
CFaultRecordLong Summary(int32_t nNumber, int32_t nReclose, int32_t nElement)
{
    CFaultRecordLong r;
    r.Initialize();
    r.m_nSequence = nNumber;
    r.m_values.m_nSequence = nNumber;
    r.m_values.m_nHeadValue = nReclose;
    r.m_values.m_nFaultCode = nElement;
    std::strcpy(r.m_szDate, "06-May-2003");
    std::strcpy(r.m_szTime, "05:39:37.216");
    r.m_values.m_alCurrent[0] = 1200;
    r.m_values.m_alCurrent[3] = 4;
    return r;
}

TEST(HistoryRowsTest, RecloseSequenceTexts)
{
    // The high hex digit picks the group and the low one the suffix: 0x23 splits into 2 and 3 and
    // reads Alt1-3. In these cases 0 gives Alt2, 1 and 3 give Prim, 2 gives Alt1, and a low digit
    // of 7 or F reads L.
    const std::pair<int32_t, const char*> cases[] = {
        {0x23, "Alt1-3"}, {0x17, "Prim-L"}, {0x02, "Alt2-2"}, {0x11, "Prim-1"}, {0x2F, "Alt1-L"}, {0x30, "Prim-0"},
    };
    for (const auto& [nCode, pszText] : cases)
        EXPECT_EQ(RecloseSequenceText(nCode), pszText) << nCode;
}

TEST(HistoryRowsTest, SummaryRowsStopAtTheFirstAbsentSummaryAndNeverPass32)
{
    CFaultArray summaries;
    // Initialized records count as absent, so the list starts empty, and after the three filled
    // below the fourth slot ends it.
    for (auto& s : summaries)
        s.Initialize();
    EXPECT_TRUE(FaultSummaryRows(summaries, false).empty());

    summaries[0] = Summary(7, 0x11, 16);
    summaries[1] = Summary(6, 0x23, -1);
    summaries[2] = Summary(5, 0x02, 17); // an element index the tables lack
    std::vector<CSummaryRow> rows = FaultSummaryRows(summaries, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[0], testing::ElementsAre("   1", "   7", "Prim-1", "46A", "06-May-2003", "05:39:37.216", " 1200",
                                              "   0", "   0", "   4"));
    // An element of -1 shows a single space and one outside the tables shows dashes; neither drops
    // the row.
    EXPECT_EQ(rows[1][3], " ");
    EXPECT_EQ(rows[2][3], "----");
    // The flag switches the element names: element 16 is 46A without it and Insc>A with it.
    EXPECT_EQ(FaultSummaryRows(summaries, true)[0][3], "Insc>A");

    for (size_t i = 0; i < summaries.size(); ++i)
        summaries[i] = Summary(int32_t(40 - i), 0x11, 0);
    EXPECT_EQ(FaultSummaryRows(summaries, false).size(), 32u);
}

TEST(HistoryRowsTest, FaultRecordFieldsAndZeroSequenceValues)
{
    CFaultRecordLong r = Summary(3, 0x11, 0);
    // A reference, so the values set through v land in the record passed on below.
    CFaultValues& v = r.m_values;
    v.m_alFurtherCurrent[0] = -120; // Ia angle
    v.m_alFurtherCurrent[4] = 33;   // I0 magnitude
    v.m_alValueA[2] = 90;           // I2 angle
    v.m_afValueA[0] = 63.51f;       // kVa
    v.m_afValueB[1] = 1.5f;         // kV2
    v.m_fValueC = 12.5f;            // distance
    v.m_afValueD[0] = 40.0f;        // resistance
    v.m_afValueD[1] = 0.35f;        // clear time
    v.m_afValueD[2] = 0.04f;        // trip time
    // Four different values, so a swapped field shows: 11 and 22 are the 3V0 and 3I0 magnitudes,
    // 33 and 44 their angles.
    r.m_alExtra[0] = 11;
    r.m_alExtra[1] = 22;
    r.m_alExtra[2] = 33;
    r.m_alExtra[3] = 44;

    // The 5 is the place shown as "5 of 32"; the record's own number, 3, is a separate text.
    const CFaultRecordTexts t = FaultRecordTexts(r, 5, true, false);
    EXPECT_EQ(t.m_strNumber, "   3");
    EXPECT_EQ(t.m_strElement, "3I>");
    EXPECT_EQ(t.m_strReclose, "  Prim-1");
    EXPECT_EQ(t.m_astrPhaseMag[0], "1200");
    EXPECT_EQ(t.m_astrPhaseAngle[0], " -120");
    EXPECT_EQ(t.m_astrSeqMag[0], "  33");
    EXPECT_EQ(t.m_astrSeqAngle[2], "  90");
    EXPECT_EQ(t.m_astrPhaseKv[0], "  63.51");
    EXPECT_EQ(t.m_astrSeqKv[1], "   1.50");
    EXPECT_EQ(t.m_strDistance, "  12.5");
    EXPECT_EQ(t.m_strResistance, "      40");
    EXPECT_EQ(t.m_strClearTime, "  0.350");
    EXPECT_EQ(t.m_strTripTime, "  0.040");
    EXPECT_EQ(t.m_strRecord, "5 of 32");
    // Without the special firmware the magnitudes stay empty; the angles are shown.
    EXPECT_EQ(t.m_str3V0Mag, "");
    EXPECT_EQ(t.m_str3I0Mag, "");
    EXPECT_EQ(t.m_str3V0Angle, "  33");
    EXPECT_EQ(t.m_str3I0Angle, "  44");
    const CFaultRecordTexts special = FaultRecordTexts(r, 1, false, true);
    EXPECT_EQ(special.m_str3V0Mag, " 11");
    EXPECT_EQ(special.m_str3I0Mag, " 22");
}

TEST(HistoryRowsTest, RecordStepsStayWithin1And32AndVoltageLabelsFollowTheOption)
{
    EXPECT_EQ(StepRecordNumber(1, 1), 1);
    // The step is subtracted and the result held in range: 1 - (-1) gives 2, while 5 - 100 would
    // fall below 1 and gives 1.
    EXPECT_EQ(StepRecordNumber(1, -1), 2);
    EXPECT_EQ(StepRecordNumber(32, -1), 32);
    EXPECT_EQ(StepRecordNumber(5, 100), 1);
    EXPECT_THAT(PhaseVoltageLabels(0), testing::ElementsAre("kVan  Mag.", "kVbn  Mag.", "kVcn  Mag."));
    EXPECT_THAT(PhaseVoltageLabels(0x2000), testing::ElementsAre("kVab Mag", "kVbc Mag", "kVca Mag"));
}

TEST(HistoryRowsTest, TheDocumentsFaultArraysAreTwo)
{
    CQuorelDoc doc;
    EXPECT_NE(&FaultRecords(doc), &FaultSummaries(doc));
}

TEST(HistoryRowsTest, OperationRowsInListOrderOrTheUnreportedOrder)
{
    auto records = std::make_unique<std::array<COperationRecordLong, kOperationRows>>();
    for (auto& r : *records)
        r.Initialize();
    for (int i = 0; i < 4; ++i)
    {
        COperationRecordLong& r = (*records)[size_t(i)];
        r.m_nSequence = r.m_nSequenceCopy = 40 + i;
        r.m_nOperationCode = i == 3 ? -1 : 111;
        r.m_nValue = i;
        std::strcpy(r.m_szDate, "05-Jun-2003");
        std::strcpy(r.m_szTime, "14:05:09.123");
    }
    const std::vector<COperationRow> normal = OperationRows(*records, false, 0, true, false);
    ASSERT_EQ(normal.size(), 4u);
    EXPECT_THAT(normal[0], testing::ElementsAre("   1", "  40", HistoryNames::EventName(111, false, false),
                                                "05-Jun-2003", "14:05:09.123", "   0"));
    EXPECT_EQ(normal[3][2], "") << "a negative type has no name";
    // The last fetched first, numbered by its row; the count never passes the records present.
    const std::vector<COperationRow> unreported = OperationRows(*records, true, 3, false, false);
    // A count of 3 takes indices 2, 1, 0: sequence 42 comes first and 40 last, and index 3 lies
    // beyond the count.
    ASSERT_EQ(unreported.size(), 3u);
    EXPECT_EQ(unreported[0][0], "   1");
    EXPECT_EQ(unreported[0][1], "  42");
    EXPECT_EQ(unreported[2][1], "  40");
    EXPECT_EQ(OperationRows(*records, true, 0, false, false).size(), 0u);
    EXPECT_EQ(OperationRows(*records, true, 300, false, false).size(), 4u);
    EXPECT_STREQ(OperationNumberTitle(true), "Unrep Rec.");
    EXPECT_STREQ(OperationNumberTitle(false), "Rec.");
}

TEST(HistoryRowsTest, EventNamesOfTheNamingRangeFollowTheSpecialFirmware)
{
    auto records = std::make_unique<std::array<COperationRecordLong, kOperationRows>>();
    for (auto& r : *records)
        r.Initialize();
    // OperationRows takes the naming as its fourth argument and the special firmware as its fifth.
    // Code 111 departs from the chosen naming in the first call, 114 in the second.
    const int32_t codes[] = {111, 114, 115};
    for (int i = 0; i < 3; ++i)
    {
        (*records)[size_t(i)].m_nSequence = i + 1;
        (*records)[size_t(i)].m_nOperationCode = codes[i];
    }
    // IEC naming without the special firmware: 111 reads its ANSI name, 114 its IEC name.
    std::vector<COperationRow> rows = OperationRows(*records, false, 0, true, false);
    EXPECT_EQ(rows[0][2], HistoryNames::EventName(111, false, false));
    EXPECT_EQ(rows[1][2], HistoryNames::EventName(114, true, false));
    // ANSI naming with the special firmware: 114 reads its IEC name, 115 its ANSI name.
    rows = OperationRows(*records, false, 0, false, true);
    EXPECT_EQ(rows[1][2], HistoryNames::EventName(114, true, false));
    EXPECT_EQ(rows[2][2], HistoryNames::EventName(115, false, false));
}
} // namespace
