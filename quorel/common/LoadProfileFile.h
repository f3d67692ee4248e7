#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The load-profile text file (".dla") both relay families write: six header lines (the title, the unit name and
// the first block's start time, each followed by an empty line), then one line per record: the constant field 1,
// the record's time as ten digits (YYMMDDhhmm) and its nine channel values. Every line ends with CR LF.
namespace LoadProfileFile
{
inline constexpr int kChannels = 9;

// The six header lines.
std::string Header(std::string_view unitName, std::string_view firstBlockTime);
// One record line: "1,<time>" and ",<value>" for each channel.
std::string RecordLine(std::string_view time, const int32_t (&values)[kChannels]);
} // namespace LoadProfileFile
