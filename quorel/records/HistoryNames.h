#pragma once

#include <cstdint>
#include <string>

// The names of the codes a KZR relay records: the protection element that operated in a fault (fault summaries
// and fault records), the event of an operation record, and the bits of the fault recorder's trigger and status
// words. Elements and events come in ANSI device numbers ("51P", "67P") or IEC symbols ("3I>", "3I>->"), chosen
// by the document's IEC naming flag; the fault recorder's names have one form only. The tables are fixed and
// read-only, so any window or report may read them at any time.
namespace HistoryNames
{
inline constexpr int kFaultElements = 17;
inline constexpr int kEvents = 260;
inline constexpr int kDfrElements = 32;
inline constexpr int kDfrTriggers = 6;
inline constexpr int kDfrMiscStatus = 6;

// What a code from the relay or a file shows when the tables have no row for it: the stored code itself is
// kept unchanged, only its name is unknown.
inline constexpr const char* kUnknownName = "----";

// The name of a fault element index: the IEC table when bIec, else the ANSI table. A negative index has no
// name (the caller shows its own blank); an index above 16 gives kUnknownName.
std::string FaultElementName(int32_t nIndex, bool bIec);

// The name of an operation-record event code. With IEC naming the IEC table, except codes 110 to 113 of a
// relay without the special firmware, which read the ANSI texts; with ANSI naming the ANSI table, except codes
// 110 to 114 of a special-firmware relay, which read the IEC texts. A negative code has no name (the caller
// shows its own blank); a code above 259 gives kUnknownName.
std::string EventName(int32_t nCode, bool bIec, bool bSpecialFirmware);

// The fault recorder's names by bit number: element trigger, fault and pickup status words (0 to 31);
// miscellaneous trigger word (0 to 5; bits 4 and 5 are empty texts); miscellaneous status word (0 to 5). A bit
// outside the table gives kUnknownName.
std::string DfrElementName(int nBit);
std::string DfrTriggerName(int nBit);
std::string DfrMiscStatusName(int nBit);
} // namespace HistoryNames
