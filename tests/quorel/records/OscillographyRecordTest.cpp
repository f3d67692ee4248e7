/*
 * Checks the waveform capture records against exact bytes. Defaults are set over deliberately
 * dirty fields, a filled record is stored and compared with a hand-built stream, and the stream is
 * loaded into a second record. Fields the stream leaves out must keep what the second record held,
 * and a stream one byte short must throw and leave the checked fields alone. The last test creates
 * the records through their run-time class names.
 */
#include "RecordBytes.h"

#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/RecordClasses.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace
{
using testing::ElementsAre;

TEST(WaveCaptureRecord, DefaultsAndChoiceTexts)
{
    CWaveCapture record;
    // The fields start non-zero so that one Initialize fails to reset shows up; the capture status
    // must come through as 1.
    record.m_dwTriggerMaskA = record.m_dwTriggerMaskB = record.m_dwTriggerMaskC = 0xFF;
    record.m_nSpare = record.m_nTriggerPosition = 9;
    record.m_dwMode = 0xC3;
    record.m_nCaptureStatus = 1;
    record.Initialize();
    EXPECT_EQ(record.m_dwTriggerMaskA | record.m_dwTriggerMaskB | record.m_dwTriggerMaskC, 0u);
    EXPECT_EQ(+record.m_nSpare, 0);
    EXPECT_EQ(+record.m_nTriggerPosition, 0);
    EXPECT_EQ(+record.m_dwMode, 0u);
    EXPECT_EQ(+record.m_nCaptureStatus, 1) << "status is the relay's, not a default";
    EXPECT_THAT(record.m_astrRecordType, ElementsAre("0 (8/8)", "1 (4/16)", "2 (2/32)", "3 (1/64)"));
    EXPECT_THAT(record.m_astrSingleShot, ElementsAre("OFF", "ON"));
    EXPECT_THAT(record.m_astrAppendedRecords, ElementsAre("OFF", "ON"));
}

TEST(WaveCaptureRecord, RecordLimitFollowsTheRecordTypeBitsOnly)
{
    struct CRow
    {
        uint32_t m_dwMode;
        int32_t m_nRow;
    };
    // The row depends on mode & 3 alone: 0xC2 gives 2 and the same 49 as 0x02, while 0xFFFFFFFC
    // gives 0 and the same 52 as 0x00.
    for (const CRow& row :
         {CRow{0x00, 52}, CRow{0x01, 51}, CRow{0x02, 49}, CRow{0x03, 35}, CRow{0xC2, 49}, CRow{0xFFFFFFFC, 52}})
    {
        CWaveCapture record;
        record.m_dwMode = row.m_dwMode;
        record.SetRecordLimit();
        EXPECT_EQ(record.m_index.m_anRow[0], row.m_nRow) << std::hex << row.m_dwMode;
    }
    EXPECT_EQ(CWaveCapture::GetBlockCount(3), 256);
    EXPECT_EQ(CWaveCapture::GetBlockCount(4), 32) << "only the low two bits count";
}

TEST(WaveCaptureRecord, StreamHoldsTheSixSettingsOnly)
{
    CWaveCapture record;
    record.m_strPassword = "ABCD";
    record.m_dwTriggerMaskA = 0x81;
    record.m_dwTriggerMaskB = 0x42;
    record.m_dwTriggerMaskC = 0x27;
    record.m_nSpare = -5;
    record.m_dwMode = 0xC3;
    record.m_nTriggerPosition = 200;
    record.m_nCaptureStatus = 1;
    std::strcpy(record.m_szIdentification, "KZR6100");
    const Bytes bytes = StoreRecord(record);
    // Stream order is masks A, B and C, spare, trigger position, mode: six 32-bit words, 24 bytes.
    EXPECT_EQ(bytes, Le32({0x81, 0x42, 0x27, -5, 200, 0xC3}));

    CWaveCapture loaded;
    loaded.m_strPassword = "WXYZ";
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    EXPECT_EQ(StoreRecord(loaded), bytes);
    EXPECT_EQ(loaded.m_strPassword, "WXYZ");
    EXPECT_EQ(+loaded.m_nCaptureStatus, 0);
    EXPECT_STREQ(loaded.m_szIdentification, "");

    CWaveCapture kept;
    kept.m_nTriggerPosition = 7;
    // One byte short, only the mode word is incomplete. The position 200 is whole in the stream,
    // yet the record keeps 7, so a load has to read everything before it assigns a field.
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(+kept.m_nTriggerPosition, 7);
    EXPECT_EQ(+kept.m_dwTriggerMaskA, 0u);
}

TEST(DfrWaveCaptureRecord, Defaults)
{
    CDfrWaveCapture record;
    record.m_control.m_wRunState = record.m_control.m_wUpdateFlag = record.m_control.m_wOneShot = 1;
    record.m_control.m_dwElementTriggers = 0xFFFF;
    record.m_lRecordsThatFit = 68;
    record.Initialize();
    const CDfrControl& c = record.m_control;
    EXPECT_EQ(+c.m_wRunState, 0);
    EXPECT_EQ(+c.m_wUpdateFlag, 0);
    EXPECT_EQ(+c.m_wOneShot, 0);
    EXPECT_EQ(+c.m_dwMiscTriggers, 1u);
    EXPECT_EQ(+c.m_dwElementTriggers, 0u);
    EXPECT_EQ(+c.m_wAnalogChannels, 127);
    EXPECT_EQ(+c.m_wPreTriggerCycles, 2);
    EXPECT_EQ(+c.m_wPostTriggerCycles, 6);
    EXPECT_EQ(+record.m_lSpareCount, 128);
    EXPECT_EQ(+record.m_lRecordsThatFit, 0);
}

TEST(DfrWaveCaptureRecord, StreamHoldsTheControlStructureElementTriggersFirst)
{
    CDfrWaveCapture record;
    record.m_strPassword = "ABCD";
    record.m_control = {1, 2, 3, 0x0A0B0C0D, 0x01020304, 0x3FF, 40, 41};
    record.m_status.m_wRecordsStored = 5;
    const Bytes bytes = StoreRecord(record);
    // The two 32-bit trigger words change places: 0x01020304, second in the initializer, is
    // written first. The whole is 6 + 8 + 6 = 20 bytes.
    const Bytes expected = CStreamBytes().L16({1, 2, 3}).L32({0x01020304, 0x0A0B0C0D}).L16({0x3FF, 40, 41});
    EXPECT_EQ(bytes, expected);

    CDfrWaveCapture loaded;
    ASSERT_TRUE(LoadRecordWhole(loaded, bytes));
    EXPECT_EQ(std::memcmp(&loaded.m_control, &record.m_control, sizeof record.m_control), 0);
    EXPECT_EQ(+loaded.m_status.m_wRecordsStored, 0);
    EXPECT_EQ(loaded.m_strPassword, "");

    CDfrWaveCapture kept;
    // Initialize supplies non-zero values to compare with: an early assignment would leave 0x3FF
    // and 0x0A0B0C0D in place of 127 and 1.
    kept.Initialize();
    EXPECT_TRUE(LoadRecordThrows(kept, Bytes(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(+kept.m_control.m_wAnalogChannels, 127);
    EXPECT_EQ(+kept.m_control.m_dwMiscTriggers, 1u);
}

TEST(OscillographyRecords, CreatedByClassName)
{
    for (const char* name : {"CWaveCapture", "CWcapDataRecd", "CDfrWaveCapture"})
    {
        const CRuntimeClass* runtimeClass = FindRecordClass(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        auto object = runtimeClass->CreateObject();
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
    }
    CWcapDataRecd data;
    // With a non-zero count, the empty stream shows that the record stores nothing even when it
    // holds data.
    data.m_nBlockCount = 3;
    EXPECT_TRUE(StoreRecord(data).empty());
    EXPECT_EQ(FindRecordClass("CWaveCaptureIndex"), nullptr);
}
} // namespace
