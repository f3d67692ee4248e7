// The oscillography files written from what a relay sent: the waveform capture file and the COMTRADE pair of a
// fault recorder record, from fuzzed record headers, texts, channel descriptors and data blocks. Whatever the
// relay sent, each file has exactly its lines (every line ended by CR LF, no other control character anywhere),
// the configuration declares what the data lines carry, and nothing is read outside a record.
#include "FuzzSupport.h"

#include "quorel/capture/model/ComtradeFile.h"
#include "quorel/capture/model/WaveCaptureFile.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// The lines of a file; a fault when a control character other than a CR LF line end is in it.
size_t CaptureFuzzLines(const std::string& text)
{
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++lines;
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F)
            FuzzFault("a relay text put a control character into a capture file");
    }
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        FuzzFault("a capture file does not end with a line end");
    return lines;
}

// Copies what the input still holds, up to size, into a structure as the relay lays it out.
void FillCaptureBytes(FuzzedDataProvider& data, void* target, size_t size)
{
    const std::vector<uint8_t> bytes = data.ConsumeBytes<uint8_t>(size);
    if (!bytes.empty())
        std::memcpy(target, bytes.data(), bytes.size());
}

template <size_t N> void FillCaptureText(FuzzedDataProvider& data, char (&field)[N])
{
    const std::string text = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<size_t>(0, N));
    if (!text.empty())
        std::memcpy(field, text.data(), text.size());
}

void WaveCapture(FuzzedDataProvider& data)
{
    auto headers = std::make_unique<CWaveCapture>();
    auto record = std::make_unique<CWcapDataRecd>();
    const int nRecord = data.ConsumeIntegralInRange<int>(0, CWaveCapture::kRecords - 1);
    headers->m_anHeaderTriggerPosition[nRecord] = data.ConsumeIntegral<int32_t>();
    headers->m_anHeaderWord[nRecord] = data.ConsumeIntegral<int32_t>();
    headers->m_anHeaderRecordType[nRecord] = data.ConsumeIntegral<int32_t>();
    FillCaptureText(data, headers->m_aszHeaderDate[nRecord]);
    FillCaptureText(data, headers->m_aszHeaderTime[nRecord]);
    FillCaptureText(data, headers->m_szIdentification);
    const std::string catalog = data.ConsumeRandomLengthString(20);
    for (uint32_t& value : record->m_adwSample)
        if (data.remaining_bytes() > 0)
            value = data.ConsumeIntegral<uint32_t>();
    const std::string text = WaveCaptureFile::Text(*headers, *record, nRecord, catalog);
    const size_t nBlocks = size_t(CWaveCapture::GetBlockCount(headers->m_anHeaderRecordType[nRecord]));
    if (CaptureFuzzLines(text) != 2 + 9 * nBlocks + 2)
        FuzzFault("a capture file has other than its lines");
}

void Comtrade(FuzzedDataProvider& data)
{
    CDfrControl control;
    CDfrRecordStatus status;
    FillCaptureBytes(data, &control, sizeof control);
    FillCaptureBytes(data, &status, sizeof status);
    const int nUnitAddress = data.ConsumeIntegralInRange<int>(0, 0xFFF);
    if (!ComtradeFile::ConfigurationProblem(status).empty())
        return; // refused before anything is written
    const int k = ComtradeFile::AnalogCount(status);
    if (k < 0 || k > ComtradeFile::kMaxAnalogValues || k > status.m_wAnalogCount || k > status.m_wDataChannels)
        FuzzFault("the analog count is not bounded by the record and the data line");
    const std::string cfg = ComtradeFile::ConfigurationText(control, status, nUnitAddress);
    if (CaptureFuzzLines(cfg) != size_t(2 + k + ComtradeFile::kDigitalChannels + 6))
        FuzzFault("a configuration file has other than its lines");
    const std::string declared = "\r\n" + std::to_string(k + 70) + "," + std::to_string(k) + "A,70D\r\n";
    if (cfg.find(declared) == std::string::npos)
        FuzzFault("the configuration does not declare what the data lines carry");
    uint32_t nSample = 1;
    uint32_t dwTime = 0;
    const uint32_t dwPeriod = ComtradeFile::SamplePeriod(status.m_wSampleRate);
    while (data.remaining_bytes() > 0)
    {
        CDfrDataBlock block;
        FillCaptureBytes(data, &block, sizeof block);
        const std::string lines = ComtradeFile::BlockLines(block, k, nSample, dwTime, dwPeriod);
        if (CaptureFuzzLines(lines) != size_t(ComtradeFile::kLinesPerBlock))
            FuzzFault("a block gave other than 8 data lines");
        const size_t nFields = size_t(std::count(lines.begin(), lines.end(), ',')) / ComtradeFile::kLinesPerBlock;
        if (nFields != size_t(1 + k + ComtradeFile::kDigitalChannels))
            FuzzFault("a data line carries other than the declared channels");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool())
        WaveCapture(data);
    else
        Comtrade(data);
    return 0;
}
