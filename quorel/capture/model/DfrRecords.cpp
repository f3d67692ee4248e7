#include "DfrRecords.h"

#include "CaptureRelay.h"
#include "ComtradeFile.h"

#include "quorel/records/HistoryNames.h"

#include "platform/ProgressSink.h"
#include "platform/ReplacingFile.h"
#include "platform/ResourceModule.h"

#include <cstdio>

namespace
{
constexpr const char* kDfrMonths[16] = {"err", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                        "Aug", "Sep", "Oct", "Nov", "Dec", "err", "err", "err"};
} // namespace

CDfrRecords::CDfrRecords(ICaptureRelay& relay) : m_relay(relay)
{
    m_record.Initialize();
}

std::string CDfrRecords::DateText(const CDfrRecordStatus& status)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%3s-20%02d", int(status.m_wDay), kDfrMonths[status.m_wMonth % 16],
                  int(status.m_wYear));
    return text;
}

std::string CDfrRecords::TimeText(const CDfrRecordStatus& status)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", int(status.m_wHours), int(status.m_wMinutes),
                  int(status.m_wSeconds), int(status.m_wHundredths));
    return text;
}

std::string CDfrRecords::TriggerSourceText(uint32_t dwElementTriggers, uint32_t dwMiscTriggers)
{
    std::string text;
    auto add = [&text](const std::string& name)
    {
        if (!text.empty())
            text += ",";
        text += name;
    };
    for (int bit = 0; bit < HistoryNames::kDfrElements; ++bit)
        if (dwElementTriggers & (1u << bit))
            add(HistoryNames::DfrElementName(bit));
    for (int bit = 0; bit < 4; ++bit)
        if (dwMiscTriggers & (1u << bit))
            add(HistoryNames::DfrTriggerName(bit));
    return text;
}

bool CDfrRecords::Begin(float fFirmware, std::vector<std::string>& messages)
{
    m_record.m_fFirmware = fFirmware;
    if (!m_relay.Open())
    {
        messages.push_back(LoadString(kGoOnlineFailed));
        return false;
    }
    if (!m_relay.GetDfrWcapStat(m_record))
        messages.push_back(LoadString(kStatusFailed));
    return true;
}

void CDfrRecords::CheckRunning()
{
    m_nWasRunning = m_relay.CheckIfDFRrunning(m_record.m_fFirmware);
}

void CDfrRecords::Restart(std::vector<std::string>& messages)
{
    if (m_nWasRunning && !m_relay.DfrWcapStartStopWOPasswd(m_record.m_strPassword, 1))
        messages.push_back(LoadString(kStartFailed));
}

bool CDfrRecords::ReadRecordCount(std::vector<std::string>& messages)
{
    m_rows.clear();
    m_nRecordsStored = 0;
    m_bCountKnown = false;
    m_record.m_status.m_wRecordNumber = 1;
    if (!m_relay.GetDfrWcapConfigHeaders(m_record))
    {
        // The relay did not answer: what it holds is not known, and a failed read is not a relay without records.
        messages.push_back(LoadString(kHeadersFailed));
        Restart(messages);
        return false;
    }
    m_bCountKnown = true;
    if (m_record.m_status.m_wRecordsStored == 0)
    {
        messages.push_back(kNoRecords);
        Restart(messages);
        return false;
    }
    m_nRecordsStored = m_record.m_status.m_wRecordsStored;
    m_rows.assign(size_t(m_nRecordsStored), CDfrRecordRow{});
    return true;
}

std::string CDfrRecords::RecordsStoredText() const
{
    if (!m_bCountKnown)
        return {};
    char text[24];
    std::snprintf(text, sizeof text, "%ld", long(m_nRecordsStored));
    return text;
}

bool CDfrRecords::ReadHeaders(CProgressSink& progress, std::vector<std::string>& messages)
{
    const int nRecords = m_nRecordsStored;
    progress.SetProgressRange(0, nRecords + 1, 1);
    for (int nNumber = 1; nNumber <= nRecords; ++nNumber)
    {
        progress.ReportStep();
        if (progress.IsCancelled())
        {
            Restart(messages);
            return false;
        }
        m_record.m_status.m_wRecordNumber = static_cast<uint16_t>(nNumber);
        if (!m_relay.GetDfrWcapConfigHeaders(m_record))
        {
            messages.push_back(LoadString(kHeadersFailed));
            Restart(messages);
            return false;
        }
        CDfrRecordRow& row = m_rows[size_t(nRecords - nNumber)];
        row.m_strSrNo = std::to_string(nRecords - nNumber + 1);
        row.m_strRecordNo = std::to_string(nNumber);
        row.m_strDate = DateText(m_record.m_status);
        row.m_strTime = TimeText(m_record.m_status);
        row.m_strTriggerSource =
            TriggerSourceText(m_record.m_status.m_dwElementTriggers, m_record.m_status.m_dwMiscTriggers);
    }
    return true;
}

bool CDfrRecords::IsLastSample(uint16_t wLastSample, unsigned nSamples)
{
    // The relay's field has 16 bits: a record of more samples announces their count modulo 65536.
    return wLastSample == static_cast<uint16_t>(nSamples);
}

std::string CDfrRecords::SampleCountProblem(unsigned nAnnounced, unsigned nCame)
{
    return "The record's configuration announces " + std::to_string(nAnnounced) + " samples, its data blocks hold " +
           std::to_string(nCame) + ".";
}

std::string CDfrRecords::BlockProblem(const CDfrWaveCapture& record, uint16_t wNumber, int nExpectedRemaining,
                                      int nBlock)
{
    const CDfrDataBlock& data = record.m_data;
    // The relay names the record of the block where the request named it (its low byte).
    if ((data.m_wDataRecordNumber & 0xFF) != (wNumber & 0xFF))
        return "The relay sent a data block of record " + std::to_string(data.m_wDataRecordNumber) + " for record " +
               std::to_string(wNumber) + ".";
    if (nBlock == 0)
    {
        // The first block tells how many follow it: eight samples each, as many as the configuration announces.
        const unsigned nSamples = (1u + data.m_wBlocksRemaining) * ComtradeFile::kLinesPerBlock;
        if (!IsLastSample(record.m_status.m_wLastSample, nSamples))
            return SampleCountProblem(record.m_status.m_wLastSample, nSamples);
        return {};
    }
    if (data.m_wBlocksRemaining != nExpectedRemaining)
        return "Data block " + std::to_string(nBlock + 1) + " does not follow block " + std::to_string(nBlock) +
               ": the relay counts " + std::to_string(data.m_wBlocksRemaining) + " blocks left, not " +
               std::to_string(nExpectedRemaining) + ".";
    return {};
}

bool CDfrRecords::SaveRecord(int nRow, const CaptureFileTarget::CComtradePaths& paths, int nUnitAddress,
                             CProgressSink& progress, std::vector<std::string>& messages)
{
    if (nRow < 0 || nRow >= m_nRecordsStored)
    {
        messages.push_back(LoadString(kNoRecordSelected));
        return false;
    }
    // Both files first, so that what the relay sends always has somewhere to go and a refusal costs no upload.
    for (const std::string* path : {&paths.m_strConfiguration, &paths.m_strData})
        if (const std::string refused = CaptureFileTarget::RefusedText(*path); !refused.empty())
        {
            messages.push_back(refused);
            return false;
        }
    // The pair is this export's until it ends: another export of either name meanwhile is refused.
    CReplacingPair pair;
    if (!pair.Create(paths.m_strConfiguration, paths.m_strData))
    {
        messages.push_back(pair.ErrorText());
        return false;
    }
    CReplacingFile& configuration = pair.First();
    CReplacingFile& data = pair.Second();
    if (!m_relay.Open())
    {
        messages.push_back(LoadString(kGoOnlineFailed));
        return false;
    }
    const uint16_t wNumber = static_cast<uint16_t>(m_nRecordsStored - nRow);
    m_record.m_status.m_wRecordNumber = wNumber;
    m_record.m_data.m_wDataRecordNumber = wNumber;
    if (!m_relay.GetDfrWcapConfig(m_record))
    {
        messages.push_back(LoadString(kRecordFailed));
        return false;
    }
    if (const std::string problem = ComtradeFile::ConfigurationProblem(m_record.m_status); !problem.empty())
    {
        messages.push_back(LoadString(kRecordFailed) + "\n" + problem);
        return false;
    }
    // The configuration as the file declares it: the analog count fixed first, the offset count taken once.
    const int k = ComtradeFile::AnalogCount(m_record.m_status);
    m_record.m_status.m_wAnalogCount = static_cast<uint16_t>(k);
    m_record.m_status.m_wOffsetCount = static_cast<uint16_t>(m_record.m_status.m_wOffsetCount + 1);
    m_record.m_dwTriggerHundredths = m_record.m_status.m_wHundredths;
    m_record.m_dwSampleTime = 0;
    m_record.m_data.m_wSampleNumber = 1;
    m_record.m_dwSamplePeriod = ComtradeFile::SamplePeriod(m_record.m_status.m_wSampleRate);
    const std::string cfg = ComtradeFile::ConfigurationText(m_record.m_control, m_record.m_status, nUnitAddress);
    if (!configuration.Write(cfg.data(), cfg.size()))
    {
        messages.push_back(configuration.ErrorText());
        return false;
    }

    uint32_t nSample = 1;
    uint32_t dwTime = 0;
    auto writeBlock = [&]()
    {
        const std::string lines =
            ComtradeFile::BlockLines(m_record.m_data, k, nSample, dwTime, m_record.m_dwSamplePeriod);
        m_record.m_dwSampleTime = dwTime;
        if (data.Write(lines.data(), lines.size()))
            return true;
        messages.push_back(data.ErrorText());
        return false;
    };
    m_record.m_data.m_wRequestKind = 1;
    if (m_relay.GetDfrWcapQcyDataPoints(m_record) != 1)
    {
        messages.push_back(LoadString(kRecordFailed));
        return false;
    }
    // The relay announces the blocks still to come with the first one; with the configuration's last sample
    // number they must make up the whole record, and the later blocks must count down from there one by one.
    const int nRemaining = m_record.m_data.m_wBlocksRemaining;
    if (const std::string problem = BlockProblem(m_record, wNumber, nRemaining + 1, 0); !problem.empty())
    {
        messages.push_back(LoadString(kRecordFailed) + "\n" + problem);
        return false;
    }
    progress.SetProgressRange(0, nRemaining, 1);
    // A Cancel ends the save after the block that was read when the user gave it, the first one included; nothing
    // is written under the names then.
    auto stepCancelled = [&]()
    {
        progress.ReportStep();
        if (!progress.IsCancelled())
            return false;
        messages.push_back(kCancelled);
        Restart(messages);
        return true;
    };
    if (stepCancelled() || !writeBlock())
        return false;
    for (int nBlock = 0; nBlock < nRemaining; ++nBlock)
    {
        m_record.m_data.m_wRequestKind = 2;
        if (m_relay.GetDfrWcapQcyDataPoints(m_record) != 1)
        {
            messages.push_back(LoadString(kRecordFailed));
            Restart(messages);
            return false;
        }
        if (const std::string problem = BlockProblem(m_record, wNumber, nRemaining - nBlock - 1, nBlock + 1);
            !problem.empty())
        {
            messages.push_back(LoadString(kRecordFailed) + "\n" + problem);
            Restart(messages);
            return false;
        }
        if (stepCancelled() || !writeBlock())
            return false;
    }
    // Every sample the configuration announces is in the data file, and no more.
    if (!IsLastSample(m_record.m_status.m_wLastSample, nSample - 1))
    {
        messages.push_back(LoadString(kRecordFailed) + "\n" +
                           SampleCountProblem(m_record.m_status.m_wLastSample, nSample - 1));
        Restart(messages);
        return false;
    }
    // Readers open the configuration and take the data it names: it is put in place last, and its old file is
    // out of the way before the new data come, so that the two names never hold a mixed pair.
    if (!pair.Commit())
    {
        messages.push_back(pair.ErrorText());
        return false;
    }
    messages.push_back(kUploaded);
    return true;
}

void CDfrRecords::End(std::vector<std::string>& messages)
{
    Restart(messages);
    m_relay.Close();
}
