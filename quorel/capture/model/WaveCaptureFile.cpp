/*
 * Builds the complete text of a capture file in memory from headers and samples that were already
 * read; it reaches neither the relay nor the disk. Text formats one header line, walks the sample
 * blocks in order and closes with the two text lines. The date, time and catalog helpers shape
 * single fields, and their results go through PrintableRelayText before they join a line.
 */
#include "WaveCaptureFile.h"

#include "RelayText.h"

#include "quorel/common/RecordField.h"
#include "quorel/common/WaveCaptureRecordText.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <cstdio>

namespace
{
void AppendWaveCaptureLine(std::string& text, const char* line)
{
    text += line;
    text += "\r\n";
}
} // namespace

namespace WaveCaptureFile
{
// Eight characters is the shortest text whose two pieces do not overlap: "03/05/14" comes back
// unchanged, and "03/05/2014" gives "03/05/" plus "14".
std::string FileDate(const std::string& date)
{
    if (date.size() < 8)
        return date;
    return date.substr(0, 6) + date.substr(date.size() - 2);
}

std::string FileTime(const std::string& time)
{
    return WaveCaptureRecordText::TimeToHundredths(time);
}

std::string FileCatalog(const std::string& catalog)
{
    // Without a "-" find returns npos and substr takes the whole number, so "830R0412" gives
    // "830R0412R0412".
    const std::string tail = catalog.size() > 5 ? catalog.substr(catalog.size() - 5) : catalog;
    return catalog.substr(0, catalog.find('-')) + tail;
}

std::string Text(const CWaveCapture& headers, const CWcapDataRecd& data, int nRecord, const std::string& catalog)
{
    if (nRecord < 0 || nRecord >= CWaveCapture::kRecords)
        return {};
    std::string text;
    // A sample line needs at most 76 characters: seven 32-bit values of up to ten digits and six
    // separators.
    char line[160];
    AppendWaveCaptureLine(text, kModelMark);
    const std::string date = PrintableRelayText(FileDate(RecordFieldText(headers.m_aszHeaderDate[nRecord])));
    const std::string time = PrintableRelayText(FileTime(RecordFieldText(headers.m_aszHeaderTime[nRecord])));
    std::snprintf(line, sizeof line, "%03u;%s;%s;%05u;%03u;%03u",
                  static_cast<unsigned>(headers.m_anHeaderTriggerPosition[nRecord]), date.c_str(), time.c_str(),
                  static_cast<unsigned>(headers.m_anHeaderWord[nRecord]),
                  static_cast<unsigned>(headers.m_anHeaderRecordType[nRecord]), 0u);
    AppendWaveCaptureLine(text, line);
    // The header alone decides the length, so data must hold that many blocks: type 2 reads 32 <<
    // 2 = 128 of them.
    const int nBlocks = CWaveCapture::GetBlockCount(headers.m_anHeaderRecordType[nRecord]);
    for (int b = 0; b < nBlocks; ++b)
    {
        const uint32_t* row = &data.m_adwSample[size_t(b) * CWcapDataRecd::kSamplesPerBlock];
        for (int r = 0; r < CWcapDataRecd::kRows; ++r, row += CWcapDataRecd::kRowValues)
        {
            std::snprintf(line, sizeof line, "%05u;%05u;%05u;%05u;%05u;%05u;%05u", row[0], row[1], row[2], row[3],
                          row[4], row[5], row[6]);
            AppendWaveCaptureLine(text, line);
        }
        // The block values are stored by value first and block second, so this line takes element
        // b of six arrays.
        std::snprintf(line, sizeof line, "%05u;%05u;%05u;%05u;%05u;%05u", data.m_aadwBlockValue[0][b],
                      data.m_aadwBlockValue[1][b], data.m_aadwBlockValue[2][b], data.m_aadwBlockValue[3][b],
                      data.m_aadwBlockValue[4][b], data.m_aadwBlockValue[5][b]);
        AppendWaveCaptureLine(text, line);
    }
    AppendWaveCaptureLine(text, PrintableRelayText(RecordFieldText(headers.m_szIdentification)).c_str());
    AppendWaveCaptureLine(text, PrintableRelayText(FileCatalog(catalog)).c_str());
    return text;
}
} // namespace WaveCaptureFile
