// The text files written from what a relay sent: the load-profile file and the waveform capture file, written from
// fuzzed relay texts, values and record codes. Whatever the relay sent, each file has exactly its lines (every line
// ended by CR LF, no other control character anywhere) and nothing is read outside a record.
#include "FuzzSupport.h"

#include "quorel/common/LoadProfileFile.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"
#include "vyrpad/shell/VyrCaptureFile.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{
// The lines of a file; a fault when a control character other than a CR LF line end is in it.
size_t CheckedLines(const std::string& text)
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
        // The curve-file style NUL after a mark is not written by these files.
        if (c < 0x20 || c == 0x7F)
            FuzzFault("a relay text put a control character into a file");
    }
    if (!text.empty() && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") != 0)
        FuzzFault("a file does not end with a line end");
    return lines;
}

template <size_t N> void FillText(FuzzedDataProvider& data, char (&field)[N])
{
    const std::string text = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<size_t>(0, N));
    std::memcpy(field, text.data(), text.size());
}

void LoadProfile(FuzzedDataProvider& data)
{
    const std::string unit = data.ConsumeRandomLengthString(40);
    const std::string start = data.ConsumeRandomLengthString(20);
    int32_t values[LoadProfileFile::kChannels];
    for (int32_t& value : values)
        value = data.ConsumeIntegral<int32_t>();
    const std::string time = data.ConsumeRandomLengthString(20);
    const std::string text = LoadProfileFile::Header(unit, start) + LoadProfileFile::RecordLine(time, values);
    if (CheckedLines(text) != 7)
        FuzzFault("a load-profile file has other than its six header lines and one record line");
}

void Capture(FuzzedDataProvider& data)
{
    using namespace vyr;
    auto headers = std::make_unique<CVyrWaveCapture>();
    auto samples = std::make_unique<CVyrWcapDataRecd>();
    const int record = data.ConsumeIntegralInRange<int>(-2, CVyrWaveCapture::kRecords + 1);
    FillText(data, headers->m_szRelayText);
    for (int r = 0; r < CVyrWaveCapture::kRecords; ++r)
    {
        FillText(data, headers->m_aszHeaderDate[r]);
        FillText(data, headers->m_aszHeaderTime[r]);
        headers->m_anHeaderByte[r] = data.ConsumeIntegral<int32_t>();
        headers->m_anHeaderSizeCode[r] = data.ConsumeIntegral<int32_t>();
    }
    const std::string catalog = data.ConsumeRandomLengthString(20);
    const std::string remaining = data.ConsumeRemainingBytesAsString();
    std::memcpy(samples->m_anSample, remaining.data(), std::min(remaining.size(), sizeof samples->m_anSample));
    const std::string text = VyrCaptureFile::Text(*headers, *samples, record, catalog);
    if (record < 0 || record >= CVyrWaveCapture::kRecords)
    {
        if (!text.empty())
            FuzzFault("a capture file was written for a record that does not exist");
        return;
    }
    const size_t groups = size_t(CVyrWcapDataRecd::GetBlockCount(headers->m_anHeaderSizeCode[record]));
    if (CheckedLines(text) != 4 + 9 * groups)
        FuzzFault("a capture file has other than its lines");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool())
        LoadProfile(data);
    else
        Capture(data);
    return 0;
}
