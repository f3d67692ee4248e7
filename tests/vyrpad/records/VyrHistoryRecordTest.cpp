/*
 * Checks the default values, the stored form and the lookup by class name of metering and history
 * records. Initialize clears measured values but keeps fields the caller has set, such as relay
 * type, request and CT ratios, so the tests put marks in both kinds of field before calling it.
 * Storing and loading must mirror each other, and a load that runs out of bytes must leave the
 * record as it was.
 */
#include "tests/quorel/records/RecordBytes.h"

#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/LoadProfile.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrOperationRecord.h"
#include "vyrpad/records/VyrPeakData.h"
#include "vyrpad/records/VyrRecordClasses.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;

namespace
{
using namespace vyr;

TEST(VyrMeteringRecordTest, DefaultsLeaveWhatTheCallerStores)
{
    CVyrPeakData peaks;
    peaks.m_nRelayType = 4;
    peaks.m_aMinPower[7].m_lValue = 9;
    std::strcpy(peaks.m_aMinPower[7].m_szDate, "12/31/1999");
    // Initialize runs on a record already in use: the relay type must survive, while the last
    // array element proves that the reset reaches the end of the array.
    peaks.Initialize();
    EXPECT_EQ(peaks.m_nRelayType, 4);
    EXPECT_EQ(peaks.m_aMinPower[7].m_lValue, 0);
    EXPECT_STREQ(peaks.m_aMinPower[7].m_szDate, "01/01/1993");
    EXPECT_STREQ(peaks.m_aMaxCurrent[0].m_szTime, "00:00");

    CVyrMeteringDemand demand;
    demand.m_nRelayType = 5;
    demand.m_alPowerDemand[7] = 3;
    demand.Initialize();
    EXPECT_EQ(demand.m_nRelayType, 5);
    EXPECT_EQ(demand.m_alPowerDemand[7], 0);

    CVyrMeteringDiff diff;
    diff.m_nModeWord = 6;
    diff.m_afTap[1] = 2.5f;
    // The text has 21 characters and 19 are kept. It is set before Initialize, so the check below
    // also shows that Initialize leaves the catalog number alone.
    diff.SetCatalogNumber("8310540261-1234567890");
    diff.Initialize();
    EXPECT_STREQ(diff.m_szCatalog, "8310540261-12345678") << "cut to 19 characters";
    EXPECT_EQ(diff.m_nModeWord, 6);
    EXPECT_EQ(diff.m_afTap[1], 0.0f);

    CVyrMeteringDiff3 diff3;
    diff3.m_nModeWord = 6;
    diff3.Initialize();
    // Unlike CVyrMeteringDiff above, this record loses its mode word in Initialize, so a caller
    // has to set it afterwards.
    EXPECT_EQ(diff3.m_nModeWord, 0);
}

TEST(VyrHistoryRecordTest, DefaultsKeepRequestsAndRatios)
{
    CVyrFaultRecord fault;
    // These defaults are already there after construction, before any call to Initialize; -1 marks
    // no fault element, as 0 could be a real one.
    EXPECT_EQ(fault.m_nFaultElement, -1);
    EXPECT_EQ(fault.m_nFlags, 1);
    EXPECT_THAT(fault.m_anTime, ElementsAre(1993, 1, 1, 0, 0, 0, 0));
    fault.m_nRequest = 99;
    fault.m_anCtRatio[2] = 240;
    fault.m_alCurrent[7] = 5;
    fault.m_nValidity = 3;
    fault.Initialize();
    EXPECT_EQ(fault.m_nRequest, 99);
    EXPECT_EQ(fault.m_anCtRatio[2], 240);
    EXPECT_EQ(fault.m_alCurrent[7], 0);
    EXPECT_EQ(fault.m_nValidity, 0);

    CDiffRecord diff;
    diff.m_nStatusWord = 4;
    diff.m_anCtRatio[6] = 80;
    diff.m_alLineCurrent[12] = 7;
    diff.Initialize();
    EXPECT_EQ(diff.m_nStatusWord, 4);
    EXPECT_EQ(diff.m_anCtRatio[6], 80);
    EXPECT_EQ(diff.m_alLineCurrent[12], 0);
    EXPECT_EQ(diff.m_nFaultElement, -1);

    CRestraintRecord restraint;
    // Only construction is checked for these two records; their fields hold the defaults without
    // Initialize.
    EXPECT_EQ(restraint.m_nFlags, 1);
    EXPECT_EQ(restraint.m_anTime[kHistoryYear], 1993);
    CVyrOperationRecord operation;
    EXPECT_EQ(operation.m_nEventCode, -1);
    EXPECT_STREQ(operation.m_szDate, "");
}

TEST(VyrHistoryRecordTest, FaultRecordStreamsAreSymmetricAndAllOrNothing)
{
    CVyrFaultRecord fault;
    fault.m_nValidity = 2;
    fault.m_fRelayTime = -1.0f;
    fault.m_anSequenceAngle[5] = 359;
    std::strcpy(fault.m_szTime, "13:05:09.42");
    const Bytes stored = StoreRecord(fault);
    // 47 four-byte values and two 16-byte texts make 220 bytes, so adding a streamed field changes
    // this number.
    EXPECT_EQ(stored.size(), 47u * 4 + 2 * 16);
    // The validity is the third four-byte value, stored low byte first at offset 8.
    EXPECT_EQ(Bytes(stored.begin() + 8, stored.begin() + 12), Le32({2}));

    CVyrFaultRecord loaded;
    // The 9 differs from the stored 2, so the check below passes only if the load really writes
    // the field.
    loaded.m_nValidity = 9;
    ASSERT_TRUE(LoadRecordWhole(loaded, stored));
    EXPECT_EQ(loaded.m_nValidity, 2);
    EXPECT_EQ(loaded.m_fRelayTime, -1.0f);
    EXPECT_EQ(loaded.m_anSequenceAngle[5], 359);
    EXPECT_STREQ(loaded.m_szTime, "13:05:09.42");

    CVyrFaultRecord kept;
    kept.m_nValidity = 9;
    // One byte is missing at the very end, after the validity has gone by in the stream. The 9
    // survives only if nothing is assigned until the whole record has been read.
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(stored.begin(), stored.end() - 1)));
    EXPECT_EQ(kept.m_nValidity, 9) << "a short stream changes nothing";

    CDiffRecord diff;
    diff.Initialize();
    diff.m_anSequenceAngle[8] = 77;
    const Bytes diffStored = StoreRecord(diff);
    EXPECT_EQ(diffStored.size(), 118u * 4 + 2 * 16);
    CDiffRecord diffLoaded;
    ASSERT_TRUE(LoadRecordWhole(diffLoaded, diffStored));
    EXPECT_EQ(diffLoaded.m_anSequenceAngle[8], 77);
    EXPECT_EQ(diffLoaded.m_nFaultElement, -1);

    CFaultRecord3 third;
    third.m_alCurrent[4] = 12;
    const Bytes thirdStored = StoreRecord(third);
    // This record streams 22 four-byte values and no texts, 88 bytes in all.
    EXPECT_EQ(thirdStored.size(), 22u * 4);
    CFaultRecord3 thirdLoaded;
    ASSERT_TRUE(LoadRecordWhole(thirdLoaded, thirdStored));
    EXPECT_EQ(thirdLoaded.m_alCurrent[4], 12);
}

TEST(VyrHistoryRecordTest, ThePluginsLoadProfileComesFirstByName)
{
    const CRuntimeClass* runtimeClass = vyr::FindRecordClass("CLoadProfile");
    ASSERT_NE(runtimeClass, nullptr);
    // Compares the address of the class object, since a name alone would not tell the plug-in's
    // class from another of the same name.
    EXPECT_EQ(runtimeClass, &CLoadProfile::classCLoadProfile);
    for (const char* name : {"CDiffRecord", "CVyrFaultRecord", "CFaultRecord3", "CRestraintRecord",
                             "CVyrOperationRecord", "CVyrMeteringLoad", "CVyrMeteringLoad3", "CVyrMeteringDemand",
                             "CVyrPeakData", "CVyrMeteringDiff", "CVyrMeteringDiff3"})
        EXPECT_NE(vyr::FindRecordClass(name), nullptr) << name;
}
} // namespace
