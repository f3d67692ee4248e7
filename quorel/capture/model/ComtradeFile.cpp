/*
 * Builds the text of a COMTRADE export: the configuration from a record's control and status, and
 * the ASCII data lines from its blocks. AnalogCount gives the number of analog channels, and the
 * same number has to be used for the configuration and for each block, or the columns no longer
 * match their description. The digital channels follow in one order in both: fault, pickup,
 * miscellaneous. ConfigurationProblem reports the zero values that would make the scaling or the
 * sample period meaningless, and the time helpers reckon back from the trigger to the first
 * sample.
 */
#include "ComtradeFile.h"

#include "RelayText.h"

#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/HistoryNames.h"

#include <algorithm>
#include <cstdio>

namespace
{
void AppendComtradeLine(std::string& text, const std::string& line)
{
    text += line;
    text += "\r\n";
}

// The two characters of a 16-bit word, the first in the high byte.
std::string ComtradeWordText(uint16_t wWord)
{
    // The high byte comes first whatever the machine's byte order: 0x4142 gives "AB".
    const char ac[2] = {static_cast<char>(wWord >> 8), static_cast<char>(wWord & 0xFF)};
    return PrintableRelayText(std::string_view(ac, 2));
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t ComtradeDaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February count as months of the year before, so that a leap day falls at the
    // year's end and shifts no later month. Years are then grouped into eras of 400, each 146097
    // days long. 2000-03-01 has era 5 and day 0 within it: 5 * 146097 - 719468 = 11017 days.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void ComtradeCivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    // Undoes the steps above with the same years beginning in March. Day 0 becomes 719468, which
    // is era 4 and day 135080 within it; that is year 369 of the era and day 306 of the year,
    // month index 10, and so 1970-01-01.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

std::string ComtradeStamp(unsigned month, unsigned day, unsigned year, unsigned hours, unsigned minutes,
                          unsigned seconds, unsigned microseconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%02u/%02u/%02u,%02u:%02u:%02u.%06u", month, day, year % 100, hours, minutes,
                  seconds, microseconds);
    return text;
}
} // namespace

namespace ComtradeFile
{
// The smallest of the two counts the relay reports and the two array limits, so that a loop up to
// it stays inside both the channel table and a line's analog values.
int AnalogCount(const CDfrRecordStatus& status)
{
    const int nAnalog = status.m_wAnalogCount;
    const int nData = status.m_wDataChannels;
    return std::min({nAnalog, nData, kMaxAnalogValues, CDfrRecordStatus::kChannels});
}

std::string ConfigurationProblem(const CDfrRecordStatus& status)
{
    if (status.m_wSampleRate == 0)
        return "The record's sample rate is 0.";
    const int k = AnalogCount(status);
    for (int i = 0; i < k; ++i)
        if (status.m_aChannel[i].m_lDivisor == 0)
            return "The multiplier divisor of analog channel " + std::to_string(i + 1) + " is 0.";
    return {};
}

// Whole microseconds with the fraction cut off: 1920 samples a second give 520, not 520.83. A rate
// of 0 gives 0 instead of a division by zero.
uint32_t SamplePeriod(uint16_t wSampleRate)
{
    return wSampleRate == 0 ? 0 : static_cast<uint32_t>(1000000.0 / double(wSampleRate));
}

// Hundredths become microseconds: 37 gives ".370000".
std::string TriggerTime(const CDfrRecordStatus& status)
{
    return ComtradeStamp(status.m_wMonth, status.m_wDay, status.m_wYear, status.m_wHours, status.m_wMinutes,
                         status.m_wSeconds, static_cast<unsigned>(status.m_wHundredths) * 10000u);
}

std::string FirstSampleTime(const CDfrControl& control, const CDfrRecordStatus& status)
{
    const unsigned month = status.m_wMonth;
    const unsigned day = status.m_wDay;
    // A date or time out of range cannot be reckoned with, so the trigger's own stamp is returned
    // as it was read.
    if (month < 1 || month > 12 || day < 1 || day > 31 || status.m_wHours > 23 || status.m_wMinutes > 59 ||
        status.m_wSeconds > 59 || status.m_wHundredths > 99)
        return TriggerTime(status);
    // The last two digits of the year are taken to lie in 2000 to 2099.
    const int64_t nDays = ComtradeDaysFromCivil(2000 + status.m_wYear % 100, month, day);
    const int64_t nTrigger = ((nDays * 24 + status.m_wHours) * 60 + status.m_wMinutes) * 60 * 1000000LL +
                             int64_t(status.m_wSeconds) * 1000000LL + int64_t(status.m_wHundredths) * 10000LL;
    // Whole microseconds since 1970 carry the subtraction across midnight, month and year: a
    // trigger at 00:00:00.01 less 20000 microseconds gives 23:59:59.990000 of the day before.
    const int64_t nFirst = nTrigger - int64_t(control.m_wPreTriggerCycles) * kPreTriggerCycleMicroseconds -
                           int64_t(status.m_wOffsetCount) * kOffsetCountMicroseconds;
    const int64_t kMicrosecondsPerDay = 86400LL * 1000000LL;
    int64_t nDay = nFirst / kMicrosecondsPerDay;
    int64_t nInDay = nFirst % kMicrosecondsPerDay;
    // Integer division rounds toward zero, so a negative total leaves a negative remainder.
    // Borrowing a day mends it: -1 becomes day -1 and 86399999999 microseconds.
    if (nInDay < 0)
    {
        nInDay += kMicrosecondsPerDay;
        --nDay;
    }
    int64_t y = 0;
    unsigned m = 0, d = 0;
    ComtradeCivilFromDays(nDay, y, m, d);
    const int64_t nSeconds = nInDay / 1000000;
    return ComtradeStamp(m, d, static_cast<unsigned>(y % 100), static_cast<unsigned>(nSeconds / 3600),
                         static_cast<unsigned>(nSeconds / 60 % 60), static_cast<unsigned>(nSeconds % 60),
                         static_cast<unsigned>(nInDay % 1000000));
}

std::string ConfigurationText(const CDfrControl& control, const CDfrRecordStatus& status, int nUnitAddress)
{
    const int k = AnalogCount(status);
    std::string text;
    char line[200];
    AppendComtradeLine(text, std::string(kStationName) + "," + std::to_string(nUnitAddress));
    std::snprintf(line, sizeof line, "%d,%dA,%dD", k + kDigitalChannels, k, kDigitalChannels);
    AppendComtradeLine(text, line);
    for (int i = 0; i < k; ++i)
    {
        const CDfrChannel& channel = status.m_aChannel[i];
        const uint32_t dwNumerator = channel.m_dwNumerator;
        const int32_t lDivisor = channel.m_lDivisor;
        // The division is done in double, so 3 over 4 gives 0.75. A divisor of 0 is written as
        // multiplier 0, the case ConfigurationProblem names.
        const double dMultiplier = lDivisor == 0 ? 0.0 : double(dwNumerator) / double(lDivisor);
        const char acPhase[1] = {static_cast<char>(channel.m_wPhase & 0xFF)};
        std::snprintf(line, sizeof line, "%u,%s,%s,,%s,%g,0,0,%d,%d", unsigned(channel.m_wNumber),
                      ComtradeWordText(channel.m_wIdentifier).c_str(),
                      PrintableRelayText(std::string_view(acPhase, 1)).c_str(),
                      ComtradeWordText(channel.m_wUnits).c_str(), dMultiplier, -32768, 32767);
        AppendComtradeLine(text, line);
    }
    // Digital channels are numbered from 1 again, separately from the analog ones, and the count
    // runs on through all three groups. Their order has to stay that of the status words in
    // BlockLines.
    int nChannel = 1;
    for (int bit = 0; bit < HistoryNames::kDfrElements; ++bit)
        AppendComtradeLine(text,
                           std::to_string(nChannel++) + ", Fault Stat " + HistoryNames::DfrElementName(bit) + ",0");
    for (int bit = 0; bit < HistoryNames::kDfrElements; ++bit)
        AppendComtradeLine(text,
                           std::to_string(nChannel++) + ",Pickup Stat  " + HistoryNames::DfrElementName(bit) + ",0");
    for (int bit = 0; bit < HistoryNames::kDfrMiscStatus; ++bit)
    {
        // 52A, the breaker's normally open contact, is normally closed in the record's sense.
        const int nNormal = bit == 1 ? 1 : 0;
        AppendComtradeLine(text, std::to_string(nChannel++) + ",Misc Stat " + HistoryNames::DfrMiscStatusName(bit) +
                                     "," + std::to_string(nNormal));
    }
    AppendComtradeLine(text, std::to_string(status.m_wLineFrequency));
    AppendComtradeLine(text, std::to_string(status.m_wSamplingRates));
    AppendComtradeLine(text, std::to_string(status.m_wSampleRate) + "," + std::to_string(status.m_wLastSample));
    AppendComtradeLine(text, FirstSampleTime(control, status));
    AppendComtradeLine(text, TriggerTime(status));
    AppendComtradeLine(text, "ASCII");
    return text;
}

// nSample and dwTime belong to the caller and run on from block to block. Started at 1 and 0 with
// a period of 520, the lines get the times 0, 520 and 1040.
std::string BlockLines(const CDfrDataBlock& block, int k, uint32_t& nSample, uint32_t& dwTime, uint32_t dwPeriod)
{
    k = std::clamp(k, 0, kMaxAnalogValues);
    const uint32_t adwStatus[3] = {block.m_dwFaultStatus, block.m_dwPickupStatus, block.m_dwMiscStatus};
    // The status words hold for the whole block, so their text is built once and ends each line.
    // The lowest bit comes first: a fault status of 5 begins ",1,0,1,0".
    std::string digital;
    digital.reserve(2 * kDigitalChannels);
    for (int w = 0; w < 3; ++w)
        for (int bit = 0; bit < (w < 2 ? HistoryNames::kDfrElements : HistoryNames::kDfrMiscStatus); ++bit)
            digital += (adwStatus[w] >> bit) & 1u ? ",1" : ",0";
    std::string text;
    char number[16];
    for (int nLine = 0; nLine < kLinesPerBlock; ++nLine)
    {
        std::snprintf(number, sizeof number, "%010u", nSample);
        text += number;
        // Sample 1 marks time 0 and leaves dwTime as it is; each later line adds one period before
        // writing.
        if (nSample == 1)
            text += ",0000000000";
        else
        {
            dwTime += dwPeriod;
            text += "," + std::to_string(dwTime);
        }
        // The samples lie line after line with k values each, so k is also the stride: with 4
        // channels the third line starts at index 8.
        for (int i = 0; i < k; ++i)
            text += "," + std::to_string(block.m_anSample[nLine * k + i]);
        text += digital;
        text += "\r\n";
        ++nSample;
    }
    return text;
}
} // namespace ComtradeFile
