#include "RecordChecks.h"

#include "quorel/records/MeteringDemand.h"
#include "quorel/records/MeteringLoad.h"
#include "quorel/records/PQMMonitorValues.h"
#include "quorel/records/PeakData.h"
#include "quorel/records/RecordClasses.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The metering records carry values from the relay to a window and are never written to a file.
TEST(MeteringRecords, CreatedByClassNameAndStoringNothing)
{
    for (const char* name : {"CMeteringLoad", "CMeteringDemand", "CPeakData"})
    {
        const CRuntimeClass* runtimeClass = FindRecordClass(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        std::unique_ptr<CObject> record = runtimeClass->CreateObject();
        EXPECT_STREQ(record->GetRuntimeClass()->m_lpszClassName, name);
        ExpectMovesNothing(*record);
    }
    EXPECT_EQ(FindRecordClass("CPQMMonitorValues"), nullptr) << "no run-time class of its own";
    CPQMMonitorValues values;
    EXPECT_EQ(values.GetRuntimeClass(), &CObject::classCObject);
}

// The power-quality record keeps the positions of its counters behind the worst-case rows and the reserved
// run: the seven counters start 130 words after the relay type, as the monitor window's report copy expects.
TEST(MeteringRecords, PQMMonitorValuesKeepTheirPositions)
{
    CPQMMonitorValues v;
    const auto at = [&](const void* member)
    { return static_cast<const char*>(member) - reinterpret_cast<const char*>(&v.m_RelayType); };
    EXPECT_EQ(at(&v.m_ResetDate), 2 * 4);
    EXPECT_EQ(at(&v.m_StampYear), 7 * 4);
    EXPECT_EQ(at(&v.m_SwellCount), 13 * 4);
    EXPECT_EQ(at(&v.m_SwellWorst[0].m_Duration), 22 * 4);
    EXPECT_EQ(at(&v.m_SagCount), 52 * 4);
    EXPECT_EQ(at(&v.m_SagWorst[2].m_PostEvQuant), 90 * 4);
    EXPECT_EQ(at(&v.m_InterruptionMomentary), 130 * 4);
    EXPECT_EQ(at(&v.m_HarmonicEventCount2), 136 * 4);

    CPeakData peak;
    EXPECT_EQ(reinterpret_cast<const char*>(&peak.m_Peak[11].m_Time) - reinterpret_cast<const char*>(&peak.m_Maximum),
              (2 + 6 * 11) * 4 + 4 + 11);
}
} // namespace
