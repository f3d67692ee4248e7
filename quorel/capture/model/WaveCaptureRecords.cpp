/*
 * Lists the waveform records of a relay and saves one of them to a file, collecting messages
 * instead of showing them. Open must come first: it reads the headers and remembers in
 * m_nWasRunning whether the capture ran, and SaveRecord relies on both. Each of the two opens the
 * link itself, stops a running capture, reads, restarts the capture and closes the link. The
 * headers kept in m_capture also decide which records are shown and how long a saved file is.
 */
#include "WaveCaptureRecords.h"

#include "CaptureFileTarget.h"
#include "CaptureRelay.h"
#include "WaveCaptureFile.h"

#include "quorel/common/RecordField.h"
#include "quorel/common/WaveCaptureRecordText.h"
#include "quorel/records/WcapDataRecd.h"

#include "platform/ReplacingFile.h"
#include "platform/ResourceModule.h"

#include <cstdio>
#include <memory>

CWaveCaptureRecords::CWaveCaptureRecords(ICaptureRelay& relay) : m_relay(relay) {}

std::vector<std::string> CWaveCaptureRecords::Open(bool bOnLine)
{
    std::vector<std::string> messages;
    // Results of an earlier opening are dropped first, so an early return below leaves the object
    // unlisted and SaveRecord refuses to run.
    m_nWasRunning = -1;
    m_bListed = false;
    for (int k = 0; k < kRecords; ++k)
    {
        m_capture.m_anHeaderTriggerPosition[k] = 1;
        std::snprintf(m_capture.m_aszHeaderDate[k], sizeof m_capture.m_aszHeaderDate[k], "%s",
                      WaveCaptureRecordText::kDefaultDate);
        std::snprintf(m_capture.m_aszHeaderTime[k], sizeof m_capture.m_aszHeaderTime[k], "%s",
                      WaveCaptureRecordText::kDefaultTime);
    }
    if (!bOnLine)
    {
        messages.push_back(LoadString(kNotOnline));
        return messages;
    }
    if (!m_relay.Open())
    {
        messages.push_back(LoadString(kGoOnlineFailed));
        return messages;
    }
    if (!m_relay.GetWcapStat(m_capture))
        messages.push_back(LoadString(kStatusFailed));
    if (m_capture.m_nCaptureStatus & CWaveCapture::kCaptureRunning)
    {
        // Set before the stop is tried, so the restart is sent even when the relay did not confirm
        // the stop.
        m_nWasRunning = 1;
        if (!m_relay.WcapStartStop(0))
            messages.push_back(LoadString(kStopFailed));
    }
    else
    {
        m_nWasRunning = 0;
    }
    if (m_relay.GetWcapHeaders(m_capture))
        m_bListed = true;
    else
        messages.push_back(LoadString(kHeadersFailed));
    // Reached after failed header reads too, and placed before Close because the start command
    // needs the open link.
    Restart(messages);
    m_relay.Close();
    return messages;
}

// The flag stays at 1 after the restart, so each later SaveRecord stops and starts the capture
// again. With -1 or 0 no command is sent.
void CWaveCaptureRecords::Restart(std::vector<std::string>& messages)
{
    if (m_nWasRunning == 1 && !m_relay.WcapStartStop(1))
        messages.push_back(LoadString(kStartFailed));
}

bool CWaveCaptureRecords::IsRecordShown(int nRecord) const
{
    if (nRecord < 0 || nRecord >= kRecords)
        return false;
    if (!m_bListed)
        return true;
    // Each step of the record type halves the count: type 2 gives 8 >> 2 = 2, so records 0 and 1
    // are shown.
    const int nType = static_cast<int>(m_capture.m_dwMode & CWaveCapture::kRecordTypeMask);
    return nRecord < (kRecords >> nType);
}

std::string CWaveCaptureRecords::RecordText(int nRecord) const
{
    if (!m_bListed || !IsRecordShown(nRecord))
        return {};
    return WaveCaptureRecordText::ListLine(static_cast<int>(m_capture.m_anHeaderTriggerPosition[nRecord]),
                                           RecordFieldText(m_capture.m_aszHeaderDate[nRecord]),
                                           RecordFieldText(m_capture.m_aszHeaderTime[nRecord]));
}

std::string CWaveCaptureRecords::FileName(int nRecord)
{
    return LoadString(kRecordName) + std::to_string(nRecord + 1);
}

// The checks run from cheapest to costliest, and the relay is contacted only when the target file
// could be created. Every refusal adds its message and returns false.
bool CWaveCaptureRecords::SaveRecord(int nRecord, bool bOnLine, const std::string& path, const std::string& catalog,
                                     std::vector<std::string>& messages)
{
    if (nRecord < 0 || nRecord >= kRecords)
    {
        messages.push_back(LoadString(kNoRecordSelected));
        return false;
    }
    if (!bOnLine)
    {
        messages.push_back(LoadString(kNotOnline));
        return false;
    }
    if (!m_bListed)
    {
        messages.push_back(WaveCaptureRecordText::kHeadersNotRead);
        return false;
    }
    // The file comes first: a record read from the relay is never left without one.
    if (const std::string refused = CaptureFileTarget::RefusedText(path); !refused.empty())
    {
        messages.push_back(refused);
        return false;
    }
    CReplacingFile file;
    if (!file.Create(path))
    {
        messages.push_back(LoadString(kFileOpenFailed));
        return false;
    }
    if (!m_relay.Open())
    {
        messages.push_back(LoadString(kGoOnlineFailed));
        return false;
    }
    // The status is not read again here; what Open found decides. A failed stop is reported, but
    // the read is still tried.
    if (m_nWasRunning == 1 && !m_relay.WcapStartStop(0))
        messages.push_back(LoadString(kStopFailed));
    auto data = std::make_unique<CWcapDataRecd>();
    // The record number must be set before the call, since GetWcapRecord has no other argument
    // that carries it.
    data->m_nRecordIndex = nRecord;
    bool bRead = m_relay.GetWcapRecord(m_capture, *data) != 0;
    if (!bRead)
        messages.push_back(LoadString(kRecordFailed));
    // The file takes as many blocks as the header's record type says: a record with fewer is not the record.
    else if (const std::string problem = WaveCaptureRecordText::BlockCountProblem(
                 data->m_nBlockCount, CWaveCapture::GetBlockCount(m_capture.m_anHeaderRecordType[nRecord]));
             !problem.empty())
    {
        messages.push_back(LoadString(kRecordFailed) + "\n" + problem);
        bRead = false;
    }
    // The result is examined only after the restart and Close, so a failed read or a wrong block
    // count does not leave the capture stopped or the link open.
    Restart(messages);
    m_relay.Close();
    if (!bRead)
        return false;
    const std::string text = WaveCaptureFile::Text(m_capture, *data, nRecord, catalog);
    // Commit runs only after a complete Write; when either fails, the file's own error text is
    // preferred and the general message stands in for an empty one.
    if (!file.Write(text.data(), text.size()) || !file.Commit())
    {
        messages.push_back(file.ErrorText().empty() ? LoadString(kFileOpenFailed) : file.ErrorText());
        return false;
    }
    messages.push_back(LoadString(kFileWritten));
    return true;
}
