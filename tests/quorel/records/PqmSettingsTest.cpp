#include "RecordBytes.h"

#include "quorel/records/PqmSettings.h"
#include "quorel/records/RecordClasses.h"

#include <gmock/gmock.h>

#include <string>

namespace
{
using testing::ElementsAre;

// The stream order: the Swell and Sag values, the Interruption to UnderVoltage values with their index
// fields, the Voltage THD threshold and its index field, the Current TDD values and the demand interval; then the
// units-enabled mask and the THD window type.
const std::vector<int64_t> kDefaultStream = {100, 50,  30,  100, 3,   100, 10, 50,  30,  10, 3,   10, 0,
                                             116, 50,  117, 3,   118, 119, 60, 100, 120, 1,  121, 10, 122,
                                             1,   123, 1,   124, 50,  125, 50, 126, 0,   0,  0,   0};

TEST(PqmSettings, DefaultsAndTheirStream)
{
    CPqmSettings pqm;
    pqm.m_UnitsEnabled = 0x7F;
    pqm.m_THDWindowType = 1;
    pqm.Initialize();
    EXPECT_EQ(StoreRecord(pqm), Le32(kDefaultStream));

    // The index fields the stream leaves out, and what else Initialize sets.
    EXPECT_THAT(
        (std::vector<int32_t>{pqm.m_SwellInstVoltageIndex, pqm.m_SwellInstTimeMaxIndex, pqm.m_SwellMomVoltageIndex,
                              pqm.m_SwellMomTimeMaxIndex, pqm.m_SwellTempVoltageIndex, pqm.m_SwellTempTimeMaxIndex,
                              pqm.m_SagInstVoltageIndex, pqm.m_SagInstTimeMaxIndex, pqm.m_SagMomVoltageIndex,
                              pqm.m_SagMomTimeMaxIndex, pqm.m_SagTempVoltageIndex, pqm.m_SagTempTimeMaxIndex}),
        ElementsAre(104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115));
    EXPECT_EQ(pqm.m_UnitsEnabled, 0) << "a record just initialised has no unit enabled";
    EXPECT_EQ(pqm.m_THDWindowType, 0);
    EXPECT_THAT(pqm.m_DemandIntervalText, ElementsAre(" 5  ", "15  ", "30  ", "60  "));
    EXPECT_EQ(pqm.m_SwellTempTimeMax, 3) << "raw 3, not 30";
    EXPECT_EQ(pqm.m_SagTempTimeMax, 3);
    EXPECT_EQ(pqm.m_Password, "");
    EXPECT_EQ(pqm.SetIndex(), 1);

    const CRuntimeClass* runtimeClass = FindRecordClass("CPqmSettings");
    ASSERT_NE(runtimeClass, nullptr);
    EXPECT_TRUE(runtimeClass->CreateObject()->IsKindOf(&CPqmSettings::classCPqmSettings));
}

TEST(PqmSettings, AnOlderFileOfThirtySixValuesKeepsWhichUnitsAreEnabled)
{
    std::vector<int64_t> values;
    for (int i = 0; i < 36; ++i)
        values.push_back(1000 + i);
    values[0] = -7;

    CPqmSettings loaded;
    loaded.Initialize();
    loaded.m_Password = "AB12";
    loaded.m_UnitsEnabled = 0x55;
    loaded.m_THDWindowType = 1;
    loaded.m_SwellInstVoltageIndex = 999;
    loaded.m_SagTempTimeMaxIndex = 998;
    ASSERT_FALSE(LoadRecordThrows(loaded, Le32(values)));

    EXPECT_EQ(loaded.m_SwellInstVoltage, -7);
    EXPECT_EQ(loaded.m_SwellInstTimeMax, 1001);
    EXPECT_EQ(loaded.m_SwellMomTimeMax, 1002);
    EXPECT_EQ(loaded.m_SwellMomVoltage, 1003);
    EXPECT_EQ(loaded.m_SagTempVoltage, 1011);
    EXPECT_EQ(loaded.m_InterruptionVoltage, 1012);
    EXPECT_EQ(loaded.m_InterruptionVoltageIndex, 1013);
    EXPECT_EQ(loaded.m_InterruptionSustTimeMaxIndex, 1018);
    EXPECT_EQ(loaded.m_InterruptionSustTimeMax, 1019);
    EXPECT_EQ(loaded.m_UnderVoltageTimeMaxIndex, 1027);
    EXPECT_EQ(loaded.m_VoltageTHDThreshold, 1028);
    EXPECT_EQ(loaded.m_VoltageTHDThresholdIndex, 1029);
    EXPECT_EQ(loaded.m_CurrentTDDThreshold, 1030);
    EXPECT_EQ(loaded.m_PeakUpdateMode, 1034);
    EXPECT_EQ(loaded.m_DemandInterval, 1035);

    EXPECT_EQ(loaded.m_UnitsEnabled, 0x55);
    EXPECT_EQ(loaded.m_THDWindowType, 1);
    EXPECT_EQ(loaded.m_Password, "AB12");
    EXPECT_EQ(loaded.m_SwellInstVoltageIndex, 999);
    EXPECT_EQ(loaded.m_SagTempTimeMaxIndex, 998);

    std::vector<int64_t> stored = values;
    stored.insert(stored.end(), {0x55, 1});
    EXPECT_EQ(StoreRecord(loaded), Le32(stored)) << "stored again, with the mask and the window type";
}

// The stream used to leave out the units-enabled mask and the THD window type, so that a save and a read lost
// them and a later download sent a stale mask.
TEST(PqmSettings, TheMaskAndTheWindowTypeTravelThroughAFile)
{
    CPqmSettings saved;
    saved.Initialize();
    saved.m_UnitsEnabled = 0x85; // a bit above the seven units stays as it was
    saved.m_THDWindowType = 1;
    saved.m_DemandInterval = 2;
    const Bytes stream = StoreRecord(saved);
    ASSERT_EQ(stream.size(), 38u * 4);

    CPqmSettings read;
    read.Initialize();
    ASSERT_FALSE(LoadRecordThrows(read, stream));
    EXPECT_EQ(read.m_UnitsEnabled, 0x85);
    EXPECT_EQ(read.m_THDWindowType, 1);
    EXPECT_EQ(read.m_DemandInterval, 2);

    // A stream cut inside the appended values is damaged: nothing changes.
    CPqmSettings kept;
    kept.Initialize();
    kept.m_UnitsEnabled = 3;
    for (size_t cut : {size_t(36 * 4 + 2), size_t(37 * 4), size_t(38 * 4 - 1)})
    {
        EXPECT_TRUE(LoadRecordThrows(kept, Bytes(stream.begin(), stream.begin() + std::ptrdiff_t(cut)))) << cut;
        EXPECT_EQ(kept.m_UnitsEnabled, 3);
        EXPECT_EQ(kept.m_DemandInterval, 0);
    }
}

TEST(PqmSettings, ShortStreamChangesNothing)
{
    const Bytes full = Le32(kDefaultStream);
    CPqmSettings record;
    record.m_SwellInstVoltage = 42;
    record.m_DemandInterval = 3;
    for (size_t cut : {size_t(0), size_t(3), full.size() - 1})
    {
        EXPECT_TRUE(LoadRecordThrows(record, Bytes(full.begin(), full.begin() + std::ptrdiff_t(cut)))) << cut;
        EXPECT_EQ(record.m_SwellInstVoltage, 42);
        EXPECT_EQ(record.m_DemandInterval, 3);
    }
}
} // namespace
