#pragma once

#include "quorel/capture/model/CaptureRelay.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <string>
#include <vector>

// A relay for the capture rules: what it holds is set by the test, every call is noted in order ("open",
// "stop", "start", "headers", "record 3", "config 2", "block 1", ...), and any call can be made to fail.
class CFakeCaptureRelay : public ICaptureRelay
{
public:
    // Waveform capture.
    bool m_bRunning = false;
    uint32_t m_dwMode = 0;
    bool m_bStatusFails = false, m_bHeadersFail = false, m_bRecordFails = false, m_bOpenFails = false;
    bool m_bStartFails = false;
    int m_nMissingBlocks = 0; // blocks a record read comes short of its header's count, its result still 1
    // Fault recorder: its records (header and configuration in one status each) and blocks per record.
    std::vector<CDfrRecordStatus> m_records;
    std::vector<CDfrDataBlock> m_blocks;
    bool m_bConfigFails = false;
    int m_nHeaderFails = -1; // the record number whose header read fails
    int m_nBlockFails = -1;  // the block (0 first) whose read fails
    // Inconsistent answers that still succeed: the record number every block names (-1: the one asked for), and
    // the block (0 first) whose count of blocks left is one too many.
    int m_nBlockRecordNumber = -1;
    int m_nBlockCountingWrong = -1;
    CDfrControl m_control;

    std::vector<std::string> m_calls;

    bool Open() override
    {
        m_calls.push_back("open");
        return !m_bOpenFails;
    }
    void Close() override { m_calls.push_back("close"); }
    int GetWcapStat(CWaveCapture& record) override
    {
        m_calls.push_back("status");
        if (m_bStatusFails)
            return 0;
        record.m_nCaptureStatus = m_bRunning ? CWaveCapture::kCaptureRunning : 0;
        record.m_dwMode = m_dwMode;
        return 1;
    }
    int WcapStartStop(int nStart) override
    {
        m_calls.push_back(nStart ? "start" : "stop");
        if (nStart && m_bStartFails)
            return 0;
        m_bRunning = nStart != 0;
        return 1;
    }
    int GetWcapHeaders(CWaveCapture& record) override
    {
        m_calls.push_back("headers");
        if (m_bHeadersFail)
            return 0;
        for (int k = 0; k < CWaveCapture::kRecords; ++k)
        {
            record.m_anHeaderTriggerPosition[k] = 10 + k;
            record.m_anHeaderRecordType[k] = int32_t(m_dwMode & 3);
        }
        return 1;
    }
    int GetWcapRecord(CWaveCapture& headers, CWcapDataRecd& data) override
    {
        m_calls.push_back("record " + std::to_string(data.m_nRecordIndex));
        if (m_bRecordFails)
            return 0;
        data.m_nBlockCount =
            CWaveCapture::GetBlockCount(headers.m_anHeaderRecordType[data.m_nRecordIndex & 7]) - m_nMissingBlocks;
        for (int i = 0; i < CWcapDataRecd::kMaxBlocks * CWcapDataRecd::kSamplesPerBlock; ++i)
            data.m_adwSample[i] = uint32_t(i % 65536);
        return 1;
    }

    int GetDfrWcapStat(CDfrWaveCapture& record) override
    {
        m_calls.push_back("dfr status");
        record.m_control = m_control;
        return 1;
    }
    int GetDfrWcapConfigHeaders(CDfrWaveCapture& record) override
    {
        const int n = record.m_status.m_wRecordNumber;
        m_calls.push_back("header " + std::to_string(n));
        if (n == m_nHeaderFails)
            return 0;
        if (n == 1 && m_records.empty())
        {
            // A relay without records answers the first header with a count of 0.
            record.m_status = CDfrRecordStatus{};
            record.m_status.m_wRecordNumber = 1;
            return 1;
        }
        if (n < 1 || n > int(m_records.size()))
            return 0;
        record.m_status = m_records[size_t(n - 1)];
        record.m_status.m_wRecordsStored = uint16_t(m_records.size());
        record.m_status.m_wRecordNumber = uint16_t(n);
        return 1;
    }
    int GetDfrWcapConfig(CDfrWaveCapture& record) override
    {
        const int n = record.m_status.m_wRecordNumber;
        m_calls.push_back("config " + std::to_string(n));
        if (m_bConfigFails || n < 1 || n > int(m_records.size()))
            return 0;
        record.m_status = m_records[size_t(n - 1)];
        record.m_status.m_wRecordsStored = uint16_t(m_records.size());
        record.m_status.m_wRecordNumber = uint16_t(n);
        return 1;
    }
    int GetDfrWcapQcyDataPoints(CDfrWaveCapture& record) override
    {
        if (record.m_data.m_wRequestKind == 1)
            m_nNextBlock = 0;
        m_calls.push_back("block " + std::to_string(m_nNextBlock));
        if (m_nNextBlock == m_nBlockFails || m_nNextBlock >= int(m_blocks.size()))
            return 0;
        const uint16_t wKind = record.m_data.m_wRequestKind;
        const uint16_t wNumber = record.m_data.m_wDataRecordNumber;
        record.m_data = m_blocks[size_t(m_nNextBlock)];
        record.m_data.m_wRequestKind = wKind;
        record.m_data.m_wDataRecordNumber = m_nBlockRecordNumber < 0 ? wNumber : uint16_t(m_nBlockRecordNumber);
        record.m_data.m_wBlocksRemaining = uint16_t(m_blocks.size() - size_t(m_nNextBlock) - 1);
        if (m_nNextBlock == m_nBlockCountingWrong)
            ++record.m_data.m_wBlocksRemaining;
        ++m_nNextBlock;
        return 1;
    }
    int DfrWcapStartStopWOPasswd(const std::string& password, int nStart) override
    {
        m_calls.push_back((nStart ? "dfr start " : "dfr stop ") + password);
        return m_bStartFails ? 0 : 1;
    }
    int CheckIfDFRrunning(float) override
    {
        m_calls.push_back("running?");
        return m_bRunning ? 1 : 0;
    }

private:
    int m_nNextBlock = 0;
};
