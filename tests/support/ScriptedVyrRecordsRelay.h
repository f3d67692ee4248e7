/*
 * Stands in for the relay behind the records interface: a test sets the public fields, passes the
 * object to the code under test and reads back what was asked of it. The record calls log
 * themselves first, then fill the caller's record from the fields or return the scripted failure.
 * HoldLink raises a shared count that Log consults to mark calls made without a hold. Block reads
 * and start/stop change state that later calls see, so the order of calls matters.
 */
#pragma once

#include "vyrpad/link/VyrRecordsRelay.h"

#include "vyrpad/records/LoadProfile.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include "quorel/records/CurveData.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A scripted VYR relay for the curve transfer, the load profile and the waveform capture records: every call is
// logged by name (with whether the link was held), answers as scripted, and may run a test's action first (a
// click on Cancel while a block is read, say).
class CScriptedVyrRecordsRelay : public vyr::IVyrRecordsRelay
{
public:
    // A load-profile block: the time of each line and nine values per line.
    struct CBlock
    {
        std::vector<std::string> m_times;
        // Needs a row of nine values for each entry of m_times, since GetNextLoadProfile indexes
        // both without checking.
        std::vector<std::vector<int32_t>> m_values;
    };

    bool IsConnected() const override { return m_bConnected; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }
    CLinkHold HoldLink() override
    {
        ++*m_pHolds;
        // The callback captures its own share of the counter, so the count stays valid even if a
        // hold outlives this object.
        return CLinkHold(m_pHolds.get(), [holds = m_pHolds](int*) { --*holds; });
    }

    int GetProgCurveData(CCurveData* pRecord) override
    {
        Log("GetProgCurveData");
        if (!m_bCurveReads)
            return 0;
        // The caller's curve number survives the copy: a request for curve 3 comes back as curve
        // 3, whatever number m_curve carries.
        const int32_t number = pRecord->m_CurveNumber;
        *pRecord = m_curve;
        pRecord->m_CurveNumber = number;
        return 1;
    }
    int SendProgCurveData(CCurveData* pRecord) override
    {
        Log("SendProgCurveData");
        // Recorded before the result is chosen, so a send scripted to fail is still kept here.
        m_sentCurves.push_back(*pRecord);
        return m_bCurveSends ? 1 : 0;
    }

    int FreezeLoadProfile() override
    {
        Log("FreezeLoadProfile");
        return m_nFreeze;
    }
    int AccumLoadProfile() override
    {
        Log("AccumLoadProfile");
        return m_nAccum;
    }
    int ReportLoadProfileHead(vyr::CLoadProfile* pRecord) override
    {
        Log("ReportLoadProfileHead");
        // Kept even when the header read is scripted to fail; -1 means no header has been asked
        // for.
        m_nHeaderChoice = pRecord->m_nHeaderChoice;
        if (!m_bHeader)
            return 0;
        std::snprintf(pRecord->m_szUnitName, sizeof pRecord->m_szUnitName, "%s", m_strUnitName.c_str());
        std::snprintf(pRecord->m_szStartText, sizeof pRecord->m_szStartText, "%s", m_strStart.c_str());
        return 1;
    }
    int GetNextLoadProfile(vyr::CLoadProfile* pRecord) override
    {
        Log("GetNextLoadProfile");
        // Counted before the action and the outcome, so a failing block is used up too. With three
        // blocks and m_nFailingBlock = 1, successive calls return 1, 0, 1 and then 99.
        const size_t n = m_nBlocksRead++;
        if (m_onBlock)
            m_onBlock(int(n));
        if (int(n) == m_nFailingBlock)
            return 0;
        // Past the last scripted block the answer is 99, distinct from 0 for a failed read; the
        // record is left as it was.
        if (n >= m_blocks.size())
            return 99;
        const CBlock& block = m_blocks[n];
        for (size_t l = 0; l < block.m_times.size(); ++l)
        {
            std::snprintf(pRecord->m_aszLineTime[l], sizeof pRecord->m_aszLineTime[l], "%s", block.m_times[l].c_str());
            for (size_t v = 0; v < 9; ++v)
                pRecord->m_aalValue[l][v] = block.m_values[l][v];
        }
        // Nine values at two bytes each make 18 bytes a line, so a block of 4 lines reports 72.
        pRecord->m_nValueByteCount = int32_t(block.m_times.size() * 18);
        return 1;
    }

    int GetVyrWcapStat(vyr::CVyrWaveCapture* pRecord) override
    {
        Log("GetVyrWcapStat");
        if (!m_bStatus)
            return 0;
        // The same m_nRecordType also goes into the header size codes and the block count of a
        // record read, so the three answers agree.
        pRecord->m_nModeWord = m_nRecordType;
        pRecord->m_nCaptureStatus = m_bRunning ? vyr::CVyrWaveCapture::kCaptureRunning : 0;
        return 1;
    }
    int GetVyrWcapHeaders(vyr::CVyrWaveCapture* pRecord) override
    {
        Log("GetVyrWcapHeaders");
        if (!m_bHeaders)
            return 0;
        for (int k = 0; k < vyr::CVyrWaveCapture::kRecords; ++k)
        {
            // The byte and the date differ by record so that a test can tell them apart: record 0
            // gets 5 and 07/14/2003, record 1 gets 6 and 07/15/2003.
            pRecord->m_anHeaderByte[k] = 5 + k;
            std::snprintf(pRecord->m_aszHeaderDate[k], sizeof pRecord->m_aszHeaderDate[k], "07/%02d/2003", 14 + k);
            std::snprintf(pRecord->m_aszHeaderTime[k], sizeof pRecord->m_aszHeaderTime[k], "15:30:12.345");
            pRecord->m_anHeaderSizeCode[k] = m_nRecordType;
        }
        std::snprintf(pRecord->m_szRelayText, sizeof pRecord->m_szRelayText, "XFMR-1 CAPTURE");
        return 1;
    }
    int VyrWcapStartStop(int nStart) override
    {
        Log(nStart ? "start" : "stop");
        // The next GetVyrWcapStat reports this state, so a test can follow a start or stop through
        // the status.
        m_bRunning = nStart != 0;
        return 1;
    }
    int GetVyrWcapRecord(vyr::CVyrWaveCapture*, vyr::CVyrWcapDataRecd* pRecord) override
    {
        Log("GetVyrWcapRecord " + std::to_string(pRecord->m_nRecordNumber));
        // The count is filled in even when m_bRecord makes the read fail. No sample data is
        // written here.
        pRecord->m_nBlockCount = vyr::CVyrWcapDataRecd::GetBlockCount(m_nRecordType) - m_nMissingBlocks;
        if (m_onRecord)
            m_onRecord();
        return m_bRecord ? 1 : 0;
    }

    // Back at 0 once the holds taken have been released.
    int Holds() const { return *m_pHolds; }
    // The calls in order; a call made without the link held is marked "(unheld)".
    std::vector<std::string> m_calls;

    bool m_bConnected = true;
    std::string m_strCatalog = "831T0402-61110";
    CCurveData m_curve;
    bool m_bCurveReads = true;
    bool m_bCurveSends = true;
    std::vector<CCurveData> m_sentCurves;

    int m_nFreeze = 1;
    int m_nAccum = 1;
    bool m_bHeader = true;
    int m_nHeaderChoice = -1;
    std::string m_strUnitName = "XFMR-1";
    std::string m_strStart = "0307141500";
    std::vector<CBlock> m_blocks;
    // Zero-based index of the block whose read returns 0; -1 matches none.
    int m_nFailingBlock = -1;
    size_t m_nBlocksRead = 0;
    std::function<void(int)> m_onBlock;

    bool m_bStatus = true;
    bool m_bHeaders = true;
    bool m_bRecord = true;
    std::function<void()> m_onRecord; // runs inside GetVyrWcapRecord
    bool m_bRunning = false;
    int m_nRecordType = 0;
    int m_nMissingBlocks = 0; // blocks a record read comes short of its size, its result still 1

private:
    // Looks at the count at the moment of the call, so a hold taken afterwards does not clear the
    // mark.
    void Log(const std::string& call) { m_calls.push_back(*m_pHolds > 0 ? call : call + " (unheld)"); }

    std::shared_ptr<int> m_pHolds = std::make_shared<int>(0);
};
