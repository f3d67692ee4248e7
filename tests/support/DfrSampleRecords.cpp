/*
 * Builds the same two records on every call, with values that vary by record, channel, block and
 * sample, so that data put in the wrong place can be told apart.
 */
#include "DfrSampleRecords.h"

std::vector<CDfrDataSets::CRecord> TwoDfrSampleRecords()
{
    std::vector<CDfrDataSets::CRecord> records(2);
    for (size_t r = 0; r < records.size(); ++r)
    {
        CDfrDataSets::CRecord& record = records[r];
        record.m_dwMiscTriggers = 1;
        record.m_dwElementTriggers = 0x01800000 + uint32_t(r);
        record.m_wYear = 3;
        record.m_wMonth = 5;
        record.m_wDay = uint16_t(6 + r);
        record.m_wHours = 14;
        record.m_wHundredths = 12;
        // The two bytes differ, so swapping them would show as 0x0302.
        record.m_wOffsetCount = 0x0203;
        for (size_t c = 0; c < record.m_aChannel.size(); ++c)
        {
            record.m_aChannel[c].m_wNumber = uint16_t(c + 1);
            record.m_aChannel[c].m_wIdentifier = uint16_t('I' << 8 | 'A');
            record.m_aChannel[c].m_dwNumerator = 1;
            record.m_aChannel[c].m_lDivisor = -100;
        }
        // Set after the loop, which would overwrite it. Index 9 is the channel numbered 10.
        record.m_aChannel[9].m_lDivisor = 0x01020304;
        record.m_blocks.resize(3);
        for (size_t b = 0; b < record.m_blocks.size(); ++b)
        {
            record.m_blocks[b].m_dwFaultStatus = uint32_t(0xF0 + b);
            record.m_blocks[b].m_dwPickupStatus = 0x80000000u;
            record.m_blocks[b].m_dwMiscStatus = 0x21;
            // The sum is made int before the minus, as negating a size_t would wrap. Block 2 runs
            // 200, -201, 202 and so on to -271.
            for (size_t i = 0; i < 72; ++i)
                record.m_blocks[b].m_anSample[i] = int16_t(i % 2 ? -int(i + 100 * b) : int(i + 100 * b));
        }
    }
    return records;
}
