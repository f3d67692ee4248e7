/*
 * Checks that history records return to known values on Initialize, that the fault record's stream
 * keeps its layout, and that records can be created by class name. The reset tests dirty the
 * fields before calling Initialize, so a value left over from construction can't pass for a reset
 * one. FilledFaultRecord feeds the stream test, which stores the record, compares the bytes with a
 * hand-built sequence, loads them into a second record and then tries a shortened copy. The
 * remaining tests cover records that move nothing and firmware taken from a context.
 */
#include "RecordChecks.h"

#include "quorel/records/CurveData.h"
#include "quorel/records/FaultRecord.h"
#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/IrigTime.h"
#include "quorel/records/LoadProfile.h"
#include "quorel/records/OperationRecord.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PQMRecordFile.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"
#include "quorel/records/PgmPhysicalIO.h"
#include "quorel/records/RecordClasses.h"
#include "quorel/records/TimeDelays.h"
#include "quorel/records/UnreportedRecords.h"

#include "tests/support/FakeRecordContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace
{
using testing::Each;
using testing::ElementsAre;

// Gives the float's bit pattern, not its value, so floats can stand in the same L32 lists as
// integers. The pattern passes through an unsigned 32-bit value before it is widened, so a
// negative float stays a positive number: -27.5f gives 0xC1DC0000, not a sign-extended one.
int64_t FloatBits(float value)
{
    uint32_t bits = 0;
    // Copying the bytes avoids reading a float through an integer pointer, which the language
    // leaves undefined.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Overwrites the whole object with the byte 0x5C. A 32-bit integer then reads 1549556828 and a
// float about 2.5e17, neither of which is a reset value in these tests. Use it on plain arrays and
// structs of numbers only; a member such as m_strText would lose its internal pointers.
template <class T> void Scramble(T& value)
{
    std::memset(static_cast<void*>(&value), 0x5C, sizeof value);
}

// The integers start at 7, which is not a reset value here, so a field that Initialize forgets
// shows up under its own name.
TEST(HistoryRecords, OperationRecordResetsToTheResetDateAndCodeMinusOne)
{
    COperationRecordLong record;
    record.m_nRecordNumber = record.m_bFirstRead = record.m_nSequence = record.m_nSeriesMark = 7;
    Scramble(record.m_alTime);
    record.m_nOperationCode = record.m_nValue = record.m_nSequenceCopy = 7;
    Scramble(record.m_alSpare);
    std::strcpy(record.m_szDate, "05-Mar-2021");
    std::strcpy(record.m_szTime, "05:39:37.216");
    record.m_strText = "text";
    record.Initialize();
    EXPECT_EQ(record.m_nRecordNumber, 0);
    EXPECT_EQ(record.m_bFirstRead, 0);
    EXPECT_EQ(record.m_nSequence, 0);
    EXPECT_EQ(record.m_nSeriesMark, 0);
    // ElementsAre also fixes the length: the time has exactly seven fields, and the date part goes
    // to 93, 1, 1 rather than to zero.
    EXPECT_THAT(record.m_alTime, ElementsAre(93, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(record.m_nOperationCode, -1);
    EXPECT_EQ(record.m_nValue, 0);
    EXPECT_EQ(record.m_nSequenceCopy, 0);
    EXPECT_THAT(record.m_alSpare, Each(0));
    // Each looks at the whole buffer, not just at the text. Writing a zero into the first
    // character would make the string empty, but would leave "5-Mar-2021" behind it and fail here.
    EXPECT_THAT(record.m_szDate, Each(0));
    EXPECT_THAT(record.m_szTime, Each(0));
    EXPECT_EQ(record.m_strText, "");
}

// The values sit in a nested CFaultValues, which is scrambled in one go and then checked member by
// member, so a member added there needs its own expectation below.
TEST(HistoryRecords, FaultRecordResetsToTheResetDateAndCodeMinusOne)
{
    CFaultRecordLong record;
    record.m_nRecordNumber = record.m_bFirstRead = record.m_nSequence = record.m_nSeriesMark = 7;
    record.m_fFirmware = 103.03f;
    record.m_nRelayType = 4;
    Scramble(record.m_values);
    std::strcpy(record.m_szDate, "05-Mar-2021");
    std::strcpy(record.m_szTime, "05:39:37.216");
    record.m_strText = "text";
    Scramble(record.m_alExtra);
    record.Initialize();
    EXPECT_EQ(record.m_nRecordNumber, 0);
    EXPECT_EQ(record.m_bFirstRead, 0);
    EXPECT_EQ(record.m_nSequence, 0);
    EXPECT_EQ(record.m_nSeriesMark, 0);
    EXPECT_EQ(record.m_fFirmware, 0.0f);
    EXPECT_EQ(record.m_nRelayType, 0);
    const CFaultValues& v = record.m_values;
    EXPECT_THAT(v.m_alTime, ElementsAre(93, 1, 1, 0, 0, 0, 0));
    // The code is the one number among these values that resets to -1; the values and currents
    // around it go to zero.
    EXPECT_EQ(v.m_nFaultCode, -1);
    EXPECT_EQ(v.m_nHeadValue, 0);
    EXPECT_EQ(v.m_nSequence, 0);
    EXPECT_THAT(v.m_alCurrent, Each(0));
    EXPECT_THAT(v.m_alFurtherCurrent, Each(0));
    EXPECT_THAT(v.m_alValueA, Each(0));
    EXPECT_THAT(v.m_afValueA, Each(0.0f));
    EXPECT_THAT(v.m_alValueB, Each(0));
    EXPECT_THAT(v.m_afValueB, Each(0.0f));
    EXPECT_THAT(v.m_alValueC, Each(0));
    EXPECT_EQ(v.m_fValueC, 0.0f);
    EXPECT_THAT(v.m_afValueD, Each(0.0f));
    EXPECT_EQ(v.m_nValueD, 0);
    EXPECT_THAT(record.m_szDate, Each(0));
    EXPECT_THAT(record.m_szTime, Each(0));
    EXPECT_EQ(record.m_strText, "");
    EXPECT_THAT(record.m_alExtra, Each(0));
}

// Here the value arrays reset to 10, not 0, and Initialize must leave m_alSpare alone.
TEST(HistoryRecords, PowerQualityRecordResetsItsValuesToTenAndKeepsTheUnfilledSlots)
{
    CPQMRecordFile record;
    record.m_nCount = 3;
    Scramble(record.m_alTime);
    Scramble(record.m_alValueA);
    Scramble(record.m_alValueB);
    // Two different numbers, so that clearing the slots, swapping them or writing one value to
    // both would be noticed.
    record.m_alSpare[0] = 12;
    record.m_alSpare[1] = 13;
    std::strcpy(record.m_szDate, "05-Mar-2021");
    // With its terminator this text takes 12 bytes, one less than the time text used for the
    // operation and fault records.
    std::strcpy(record.m_szTime, "05:39:37.21");
    record.m_strText = "text";
    record.Initialize();
    EXPECT_EQ(record.m_nCount, 0);
    EXPECT_THAT(record.m_alTime, ElementsAre(93, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(record.m_alValueA, Each(10));
    EXPECT_THAT(record.m_alValueB, Each(10));
    EXPECT_THAT(record.m_alSpare, ElementsAre(12, 13));
    EXPECT_THAT(record.m_szDate, Each(0));
    EXPECT_THAT(record.m_szTime, Each(0));
    EXPECT_EQ(record.m_strText, "");
}

// Builds a fault record in which the digits of each stored value name its slot: 22 is slot 22,
// 2.6f slot 26, -27.5f slot 27 and 3.8e6f slot 38. The time fields count up from 2000 for slots 1
// to 7. A value that lands in the wrong place can thus be identified from the failure output.
CFaultRecord FilledFaultRecord()
{
    CFaultRecord record;
    CFaultValues& v = record.m_values;
    for (int i = 0; i < kHistoryTimeFields; ++i)
        v.m_alTime[i] = 2000 + i;
    v.m_nFaultCode = -8;
    v.m_nHeadValue = 9;
    v.m_nSequence = 10;
    for (int i = 0; i < 4; ++i)
        v.m_alCurrent[i] = 11 + i;
    for (int i = 0; i < 7; ++i)
        v.m_alFurtherCurrent[i] = 15 + i;
    v.m_alValueA[0] = 22;
    v.m_alValueA[1] = 23;
    v.m_alValueA[2] = 24;
    v.m_afValueA[0] = 0.25f;
    v.m_afValueA[1] = 2.6f;
    v.m_afValueA[2] = -27.5f;
    v.m_alValueB[0] = 28;
    v.m_alValueB[1] = 29;
    v.m_alValueB[2] = 30;
    v.m_afValueB[0] = 3.1f;
    v.m_afValueB[1] = 0.32f;
    v.m_alValueC[0] = 33;
    v.m_alValueC[1] = 34;
    v.m_fValueC = 3.5f;
    v.m_afValueD[0] = 0.036f;
    v.m_afValueD[1] = 37.0f;
    v.m_afValueD[2] = 3.8e6f;
    v.m_nValueD = 39;
    record.m_alFurther[0] = 49;
    record.m_alFurther[1] = 50;
    record.m_alFurther[2] = 51;
    record.m_alFurther[3] = 52;
    std::strcpy(record.m_szDate, "05-Mar-2021");
    std::strcpy(record.m_szTime, "05:39:37.216");
    record.m_strText = "text";
    return record;
}

// The stream holds 3 + 7 + 14 + 3 + 3 + 2 + 2 + 4 + 1 + 4 = 43 values of four bytes, 172 bytes in
// all. The date, time and text members are not part of it.
TEST(FaultRecordStream, FortyThreeValuesInTheirOrderFloatsAsFloats)
{
    CFaultRecord record = FilledFaultRecord();
    // The order is not that of the slots: the code, head value and sequence come before the time,
    // and the last four values are swapped in pairs.
    const Bytes expected = CStreamBytes()
                               .L32({-8, 9, 10})                                              // slots 8, 9, 10
                               .L32({2000, 2001, 2002, 2003, 2004, 2005, 2006})               // slots 1 to 7
                               .L32({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) // slots 11 to 24
                               .L32({FloatBits(0.25f), FloatBits(2.6f), FloatBits(-27.5f)})
                               .L32({28, 29, 30})
                               .L32({FloatBits(3.1f), FloatBits(0.32f)})
                               .L32({33, 34})
                               .L32({FloatBits(3.5f), FloatBits(0.036f), FloatBits(37.0f), FloatBits(3.8e6f)})
                               .L32({39})
                               .L32({50, 49, 52, 51}); // slots 50, 49, 52, 51
    const Bytes bytes = StoreRecord(record);
    ASSERT_EQ(bytes.size(), 43u * 4);
    EXPECT_EQ(bytes, expected);

    // The text members are filled beforehand to show that loading leaves them as they were.
    CFaultRecord loaded;
    std::strcpy(loaded.m_szDate, "kept date");
    std::strcpy(loaded.m_szTime, "kept time");
    loaded.m_strText = "kept";
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    // Comparing raw memory demands that the floats come back bit for bit, with no rounding on the
    // way.
    EXPECT_EQ(std::memcmp(&loaded.m_values, &record.m_values, sizeof record.m_values), 0);
    // Back in index order, so loading has to undo the pairwise swap that storing applied.
    EXPECT_THAT(loaded.m_alFurther, ElementsAre(49, 50, 51, 52));
    EXPECT_STREQ(loaded.m_szDate, "kept date");
    EXPECT_STREQ(loaded.m_szTime, "kept time");
    EXPECT_EQ(loaded.m_strText, "kept");

    // Without its last byte the stream ends inside the 43rd value, and the load must throw.
    // Storing the record afterwards still gives the full 172 bytes, so a failed load may not leave
    // it cleared.
    CFaultRecord kept = FilledFaultRecord();
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(StoreRecord(kept), bytes);
}

// Records that only carry data between the relay and a window store nothing and load nothing.
TEST(HistoryRecords, TransientRecordsMoveNothing)
{
    // Factories rather than finished objects, so each check starts with a newly constructed
    // record. CFaultRecord is absent because it does have a stream, tested above.
    const std::function<std::unique_ptr<CObject>()> makers[] = {
        [] { return std::make_unique<CIrigTime>(); },
        [] { return std::make_unique<CUnreportedRecords>(); },
        [] { return std::make_unique<COperationRecordLong>(); },
        [] { return std::make_unique<COperationRecord>(); },
        [] { return std::make_unique<CFaultRecordLong>(); },
        [] { return std::make_unique<CPQMRecordFile>(); },
        [] { return std::make_unique<CLoadProfile>(); },
        [] { return std::make_unique<CCurveData>(); },
        [] { return std::make_unique<CTimeDelays>(); },
        [] { return std::make_unique<CPgmPhysicalIO>(); },
        [] { return std::make_unique<CPgmLogInput>(); },
        [] { return std::make_unique<CPgmLogIO>(); },
    };
    for (const auto& make : makers)
        ExpectMovesNothing(*make());
}

TEST(HistoryRecords, LogicalStatusRecordTakesTheDocumentFirmware)
{
    CFakeRecordContext context;
    // The firmware must be set before the record is built, since the constructor is what takes it
    // over. The value is copied without arithmetic, so an exact float comparison holds.
    context.m_fFirmware = 5.38f;
    const CPgmLogIO status(context);
    EXPECT_EQ(status.m_fFirmware, 5.38f);
    EXPECT_THAT(status.m_alStatus, Each(0));
}

// The names are matched as text, so renaming a class means changing its entry here as well.
TEST(RecordClasses, TheseRecordsAreCreatedByClassNameToo)
{
    const char* names[] = {"CConfig",
                           "CUCACommunication",
                           "CPgmInputs",
                           "CPgmOutputs",
                           "CFli",
                           "CPgmPhysicalIO",
                           "CPgmLogInput",
                           "CPgmLogIO",
                           "CUserLogicalIO",
                           "CTimeDelays",
                           "CIrigTime",
                           "CUnreportedRecords",
                           "COperationRecordLong",
                           "COperationRecord",
                           "CFaultRecordLong",
                           "CFaultRecord",
                           "CPQMRecordFile",
                           "CLoadProfile",
                           "CCurveData"};
    for (const char* name : names)
        ExpectCreatedByClassName(name);
    // An unregistered name gives a null pointer. CFaultValues is such a name: it exists as a
    // member of the fault records, not as a record of its own.
    EXPECT_EQ(FindRecordClass("CConfigIndex"), nullptr);
    EXPECT_EQ(FindRecordClass("CFaultValues"), nullptr);
}
} // namespace
