/*
 * Fills a PQM record in memory, turns it into a screen with PqmScreen and checks the text shown
 * under each control id. Each case calls ClearPqmValues before it sets fields, so whatever it
 * leaves alone has a known default. The swell and sag id tables give three rows each, and the
 * single counters are read through a run of ids.
 */
#include "quorel/monitor/model/PqmScreen.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/records/PQMMonitorValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
TEST(PqmScreenTest, ClearedValuesShowTheDefaultStampsAndZeros)
{
    CPQMMonitorValues values;
    ClearPqmValues(values, 4);
    EXPECT_EQ(values.m_RelayType, 4);
    const CMonitorScreen screen = PqmScreen(values);
    EXPECT_EQ(screen.TextOf(IDC_PQM_RESET_DATE), "01/01/1990");
    EXPECT_EQ(screen.TextOf(IDC_PQM_RESET_TIME), "00:00");
    for (const CPqmRowIds& ids : kPqmSagIds)
    {
        EXPECT_EQ(screen.TextOf(ids.m_nDay), "01/01/1990");
        EXPECT_EQ(screen.TextOf(ids.m_nTime), "00:00");
        EXPECT_EQ(screen.TextOf(ids.m_nCount), "0");
        EXPECT_EQ(screen.TextOf(ids.m_nPostEvQuant), "0");
    }
}

// The relay's date fields have no terminator: the time follows at once, and the date shows its 11 characters.
TEST(PqmScreenTest, TheResetDateShowsItsElevenCharactersAndTheTimeItsOwn)
{
    CPQMMonitorValues values;
    ClearPqmValues(values, 4);
    std::memcpy(values.m_ResetDate, "05-Mar-2003", 11);
    std::strcpy(values.m_ResetTime, "14:15:16");
    // The date goes through as plain text: "31-err-2004" is no real date and must still come out
    // unchanged.
    std::memcpy(values.m_SwellWorst[2].m_Date, "31-err-2004", 11);
    const CMonitorScreen screen = PqmScreen(values);
    EXPECT_EQ(screen.TextOf(IDC_PQM_RESET_DATE), "05-Mar-2003");
    EXPECT_EQ(screen.TextOf(IDC_PQM_RESET_TIME), "14:15:16");
    EXPECT_EQ(screen.TextOf(kPqmSwellIds[2].m_nDay), "31-err-2004");
}

TEST(PqmScreenTest, EveryCounterAndValueHasItsOwnControl)
{
    CPQMMonitorValues values;
    ClearPqmValues(values, 4);
    // Each field gets its own number, so two controls fed from one field show up as a repeated
    // text.
    int32_t v = 1;
    // One pass hands out 14 numbers: two counts, then six values for each of two worst cases. Row
    // 0 takes 1 to 14, and the third row ends at 42.
    for (int n = 0; n < 3; ++n)
    {
        values.m_SwellCount[n] = v++;
        values.m_SagCount[n] = v++;
        for (CPQMWorstCase* worst : {&values.m_SwellWorst[n], &values.m_SagWorst[n]})
            for (int32_t* p : {&worst->m_Duration, &worst->m_EventClass, &worst->m_OperType, &worst->m_PreEvCurrent,
                               &worst->m_PreEvQuant, &worst->m_PostEvQuant})
                *p = v++;
    }
    // These take 43 to 49 and leave v at 50.
    for (int32_t* p : {&values.m_InterruptionMomentary, &values.m_InterruptionSustained,
                       &values.m_InterruptionTemporary, &values.m_OvervoltageCount, &values.m_UndervoltageCount,
                       &values.m_HarmonicEventCount1, &values.m_HarmonicEventCount2})
        *p = v++;
    const CMonitorScreen screen = PqmScreen(values);
    std::set<std::string> shown;
    for (const CPqmRowIds* rows : {kPqmSwellIds, kPqmSagIds})
        for (int n = 0; n < 3; ++n)
            for (int nID : {rows[n].m_nCount, rows[n].m_nDuration, rows[n].m_nEventClass, rows[n].m_nOperType,
                            rows[n].m_nPreEvCurrent, rows[n].m_nPreEvQuant, rows[n].m_nPostEvQuant})
                shown.insert(*screen.TextOf(nID));
    // Needs the ids of the seven single counters to be consecutive.
    for (int nID = IDC_PQM_OVERVOLTAGE; nID <= IDC_PQM_INTERRUPTION_SUSTAINED; ++nID)
        shown.insert(*screen.TextOf(nID));
    EXPECT_EQ(shown.size(), size_t(v - 1)) << "each field in a control of its own";
    // Distinct texts do not tell which field feeds which control, so a few pairs are pinned, such
    // as 46 for overvoltage.
    EXPECT_EQ(screen.TextOf(kPqmSwellIds[0].m_nCount), "1");
    EXPECT_EQ(screen.TextOf(IDC_PQM_OVERVOLTAGE), std::to_string(values.m_OvervoltageCount));
    EXPECT_EQ(screen.TextOf(IDC_PQM_INTERRUPTION_SUSTAINED), std::to_string(values.m_InterruptionSustained));
    EXPECT_EQ(screen.TextOf(IDC_PQM_VOLTAGE_THD), std::to_string(values.m_HarmonicEventCount2));
}
} // namespace
