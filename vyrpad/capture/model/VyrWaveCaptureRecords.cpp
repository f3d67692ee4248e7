/*
 * Reads the list of stored waveform captures and single records from the relay, and turns a record
 * into capture file text. Open has to come first: it fills m_capture with status and headers and
 * notes in m_nWasRunning whether a capture was running. ReadRecord relies on both, using the
 * headers to check and write the record and the note to decide whether to stop and restart the
 * capture. Failures are collected as messages for the caller to show.
 */
#include "VyrWaveCaptureRecords.h"

#include "vyrpad/link/VyrRecordsRelay.h"

#include "resources/vyrpad/Resource.h"

#include "vyrpad/records/VyrWcapDataRecd.h"
#include "vyrpad/shell/VyrCaptureFile.h"

#include "quorel/common/RecordField.h"
#include "quorel/common/WaveCaptureRecordText.h"

#include <cstdio>
#include <memory>

namespace vyr
{
CVyrWaveCaptureRecords::CVyrWaveCaptureRecords(IVyrRecordsRelay& relay, CTextSource texts)
    : m_relay(relay), m_texts(std::move(texts))
{
    // Gives each record a defined placeholder, so RecordText has values to build a line from even
    // before the headers are read.
    for (int k = 0; k < kRecords; ++k)
    {
        m_capture.m_anHeaderByte[k] = 1;
        std::snprintf(m_capture.m_aszHeaderDate[k], sizeof m_capture.m_aszHeaderDate[k], "%s",
                      WaveCaptureRecordText::kDefaultDate);
        std::snprintf(m_capture.m_aszHeaderTime[k], sizeof m_capture.m_aszHeaderTime[k], "%s",
                      WaveCaptureRecordText::kDefaultTime);
    }
}

void CVyrWaveCaptureRecords::StopCapture(std::vector<std::string>& messages)
{
    // Nothing is sent while m_nWasRunning is -1 or 0. A refused stop only adds a message, and the
    // caller goes on to read.
    if (m_nWasRunning == 1 && m_relay.VyrWcapStartStop(0) == 0)
        messages.push_back(m_texts(IDS_WCAP_STOP_FAILED));
}

void CVyrWaveCaptureRecords::RestartCapture(std::vector<std::string>& messages)
{
    // Uses the same test as StopCapture, so a capture that was idle at Open is not started.
    if (m_nWasRunning == 1 && m_relay.VyrWcapStartStop(1) == 0)
        messages.push_back(m_texts(IDS_WCAP_START_FAILED));
}

std::vector<std::string> CVyrWaveCaptureRecords::Open()
{
    std::vector<std::string> messages;
    if (!m_relay.IsConnected())
    {
        messages.push_back(m_texts(IDS_NOT_ONLINE));
        return messages;
    }
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    if (m_relay.GetVyrWcapStat(&m_capture) == 0)
        messages.push_back(m_texts(IDS_WCAP_STATUS_FAILED));
    // Decided here, before the stop, and reused by ReadRecord: a status taken after the stop would
    // show an idle relay, and the capture would not be restarted.
    m_nWasRunning = (m_capture.m_nCaptureStatus & CVyrWaveCapture::kCaptureRunning) ? 1 : 0;
    StopCapture(messages);
    if (m_relay.GetVyrWcapHeaders(&m_capture) == 0)
        messages.push_back(m_texts(IDS_WCAP_HEADERS_FAILED));
    else
        m_bListed = true;
    // The relay records again whether the headers came or not: the list stopped it only to read them.
    RestartCapture(messages);
    return messages;
}

bool CVyrWaveCaptureRecords::IsRecordShown(int nRecord) const
{
    // Each step of the record type halves the count: 8 >> 0 is 8 and 8 >> 2 is 2, so type 2 lists
    // indexes 0 and 1.
    return nRecord >= 0 && nRecord < (kRecords >> RecordType());
}

std::string CVyrWaveCaptureRecords::RecordText(int nRecord) const
{
    if (nRecord < 0 || nRecord >= kRecords)
        return {};
    return WaveCaptureRecordText::ListLine(int(m_capture.m_anHeaderByte[nRecord]),
                                           RecordFieldText(m_capture.m_aszHeaderDate[nRecord]),
                                           RecordFieldText(m_capture.m_aszHeaderTime[nRecord]));
}

std::string CVyrWaveCaptureRecords::FileName(int nRecord) const
{
    return m_texts(IDS_WCAP_RECORD_NAME) + std::to_string(nRecord + 1);
}

bool CVyrWaveCaptureRecords::ReadRecord(int nRecord, std::string& fileText, std::vector<std::string>& messages)
{
    fileText.clear();
    if (nRecord < 0 || nRecord >= kRecords)
        return false;
    if (!m_bListed)
    {
        messages.push_back(WaveCaptureRecordText::kHeadersNotRead);
        return false;
    }
    const IVyrRecordsRelay::CLinkHold hold = m_relay.HoldLink();
    StopCapture(messages);
    auto data = std::make_unique<CVyrWcapDataRecd>();
    data->m_nRecordNumber = nRecord;
    bool bRead = m_relay.GetVyrWcapRecord(&m_capture, data.get()) != 0;
    if (!bRead)
        messages.push_back(m_texts(IDS_WCAP_RECORD_FAILED));
    // The file takes as many blocks as the header's size code says: a record with fewer is not the record.
    else if (const std::string problem = WaveCaptureRecordText::BlockCountProblem(
                 data->m_nBlockCount, CVyrWcapDataRecd::GetBlockCount(m_capture.m_anHeaderSizeCode[nRecord]));
             !problem.empty())
    {
        messages.push_back(m_texts(IDS_WCAP_RECORD_FAILED) + "\n" + problem);
        bRead = false;
    }
    // A failed read must not leave the relay's capture stopped.
    RestartCapture(messages);
    // The text is built after the restart, so formatting does not prolong the pause in capturing.
    if (bRead)
        fileText = VyrCaptureFile::Text(m_capture, *data, nRecord, m_relay.GetCatalogNumber());
    return bRead;
}
} // namespace vyr
