/*
 * Builds the text of one stored waveform capture in memory, in file order: model mark, header
 * line, sample groups, relay text and catalog number. Text picks the record's header by index and
 * takes the samples from the data object, which has no record index of its own, so the caller must
 * pass the data that belongs to that record.
 */
#include "VyrCaptureFile.h"

#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include "quorel/common/FileText.h"
#include "quorel/common/WaveCaptureRecordText.h"

#include <cstdio>
#include <cstring>

namespace vyr
{
namespace VyrCaptureFile
{
namespace
{
// Relays send 16-bit words; a value stored negative is written as the word it stands for.
unsigned Word(int32_t value)
{
    // The mask keeps the low 16 bits: -1 becomes 65535, and no value needs more than five digits.
    return unsigned(value) & 0xFFFFu;
}

template <size_t N> std::string FieldText(const char (&field)[N])
{
    // strnlen stops at the end of the array, so a field filled to its last character needs no
    // terminating null.
    return FileText(std::string_view(field, strnlen(field, N)));
}

void AppendWords(std::string& text, const int32_t* values, int count, int stride)
{
    // Exactly enough for the longest piece: five digits, CR, LF and the terminating null.
    char buffer[8];
    for (int i = 0; i < count; ++i)
    {
        std::snprintf(buffer, sizeof buffer, i + 1 < count ? "%05u;" : "%05u\r\n", Word(values[i * stride]));
        text += buffer;
    }
}
} // namespace

std::string FileDate(const std::string& date)
{
    constexpr size_t kFullDate = 10; // "mm/dd/yyyy"
    if (date.size() != kFullDate)
        return date;
    // Drops the two century digits at positions 6 and 7: "03/14/2021" gives "03/14/21".
    return date.substr(0, 6) + date.substr(8, 2);
}

std::string FileCatalog(const std::string& catalog)
{
    const size_t dash = catalog.find('-');
    if (dash == std::string::npos)
        return catalog;
    constexpr size_t kTail = 5;
    // The size test keeps the unsigned subtraction from wrapping below zero, which would make
    // substr throw.
    return catalog.substr(0, dash) + catalog.substr(catalog.size() > kTail ? catalog.size() - kTail : 0);
}

std::string Text(const CVyrWaveCapture& headers, const CVyrWcapDataRecd& data, int nRecord, const std::string& catalog)
{
    if (nRecord < 0 || nRecord >= CVyrWaveCapture::kRecords)
        return {};
    std::string text = std::string(kModelMark) + "\r\n";

    const std::string date = FileDate(FieldText(headers.m_aszHeaderDate[nRecord]));
    const std::string time = WaveCaptureRecordText::TimeToHundredths(FieldText(headers.m_aszHeaderTime[nRecord]));
    char line[96];
    std::snprintf(line, sizeof line, "%03u;%s;%s;%03u;%05u;%03u\r\n", unsigned(headers.m_anHeaderByte[nRecord]),
                  date.c_str(), time.c_str(), 0u, unsigned(headers.m_anHeaderSizeCode[nRecord]), 0u);
    text += line;

    const int groups = CVyrWcapDataRecd::GetBlockCount(headers.m_anHeaderSizeCode[nRecord]);
    constexpr int kPerLine = 8;
    // Only a capacity estimate; the string still grows when the lines need more.
    text.reserve(text.size() + size_t(groups) * 9 * 48);
    for (int g = 0; g < groups; ++g)
    {
        const int32_t* samples = &data.m_anSample[g * CVyrWcapDataRecd::kSamplesPerBlock];
        for (int l = 0; l < CVyrWcapDataRecd::kSamplesPerBlock / kPerLine; ++l)
            AppendWords(text, samples + l * kPerLine, kPerLine, 1);
        // A group's status values lie one per status array, so the stride of kMaxBlocks steps from
        // array to array at the same group g.
        AppendWords(text, &data.m_aanStatus[0][g], CVyrWcapDataRecd::kStatusArrays, CVyrWcapDataRecd::kMaxBlocks);
    }
    text += FieldText(headers.m_szRelayText) + "\r\n";
    text += FileText(FileCatalog(catalog)) + "\r\n";
    return text;
}
} // namespace VyrCaptureFile
} // namespace vyr
