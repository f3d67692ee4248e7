#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// Three KZR data sets of one setting block each: the configuration (3-4-11 read, 3-11-11 write; firmware 5.36 to
// 5.41 add two memory blocks committed at 0x0581), the alarm thresholds (3-4-13, 3-11-13) and the operation
// counters (3-3-2, 3-10-2). Every value travels as a 16-bit word, big-endian; a write takes the low 16 bits of
// its value. The setting-block writes carry the password in their head and are not committed. The transfers
// work on the members of the caller's record; reads check block sum and echo.

inline constexpr CRelayCommand kCmdReadConfig{4, 11};
inline constexpr CRelayCommand kCmdWriteConfig{11, 11};
inline constexpr CRelayCommand kCmdReadAlarms{4, 13};
inline constexpr CRelayCommand kCmdWriteAlarms{11, 13};
inline constexpr CRelayCommand kCmdReadCounters{3, 2};
inline constexpr CRelayCommand kCmdWriteCounters{10, 2};

// ---------------------------------------------------------------------------------------------------------
// Alarm thresholds: the record's 15 values; the relay keeps 14 of them, in its own order

inline constexpr int kAlarmValues = 15;
inline constexpr int kAlarmWireValues = 14;
inline constexpr int kAlarmReadUnits = 13;
inline constexpr int kAlarmWriteUnits = 14;
inline constexpr uint8_t kAlarmHeadByte = 0x00;
// Which record value each relay word carries (value 14, the spare, never travels).
inline constexpr int kAlarmWireOrder[kAlarmWireValues] = {0, 1, 2, 4, 5, 7, 8, 3, 6, 9, 10, 11, 12, 13};

// Reads the 14 thresholds; nothing changes on failure.
CTransferResult ReadAlarms(CMessObj& link, std::span<int32_t, kAlarmValues> alarms);
// Writes them; sends nothing unless the password has exactly 4 characters.
CTransferResult WriteAlarms(CMessObj& link, std::string_view password, std::span<const int32_t, kAlarmValues> alarms);

// ---------------------------------------------------------------------------------------------------------
// Operation counters: the record's 20 values; the relay keeps 15 of them, in its own order

inline constexpr int kCounterValues = 20;
inline constexpr int kCounterWireValues = 15;
inline constexpr int kCounterReadUnits = 15;
inline constexpr int kCounterWriteUnits = 16;
inline constexpr uint8_t kCounterHeadByte = 0x00;
// Which record value each relay word carries (values 15 to 19, the spares, never travel).
inline constexpr int kCounterWireOrder[kCounterWireValues] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6, 11, 12, 13, 14};

// Reads the 15 counters; nothing changes on failure.
CTransferResult ReadCounters(CMessObj& link, std::span<int32_t, kCounterValues> counters);
// Writes them; sends nothing unless the password has exactly 4 characters.
CTransferResult WriteCounters(CMessObj& link, std::string_view password,
                              std::span<const int32_t, kCounterValues> counters);

// ---------------------------------------------------------------------------------------------------------
// Configuration

inline constexpr int kConfigValueCount = 17;
inline constexpr int kConfigExtendedValues = 14;
inline constexpr int kConfigUnitNameSize = 18;
inline constexpr int kConfigTestPasswordSize = 16;
inline constexpr int kConfigBlockBytes = 64;
inline constexpr int kConfigReadUnits = 23;
inline constexpr int kConfigWriteUnits = 24;
inline constexpr uint8_t kConfigHeadByte = 0x20;
// The configuration's memory words (firmware 5.36 to 5.41): the front-panel select bits, then the two barrel
// shifters (one more than the record's choice) and the front-panel operation bits.
inline constexpr uint16_t kConfigSelectAddress = 0x05A4;
inline constexpr uint16_t kConfigShifterAddress = 0x05B0;
inline constexpr int kConfigShifterWords = 3;
// Mode words above this are flagged by the read.
inline constexpr int32_t kConfigModeBitsLimit = 0x3FFF;

// The members of the configuration record that the transfers move.
struct CConfigValues
{
    int32_t& m_nReplyHeader;                           // read: byte 0 of the reply
    std::span<int32_t, kConfigValueCount> m_alConfig;  // element 12: the mode bits
    std::span<char, kConfigUnitNameSize> m_szUnitName; // 15 characters travel
    int32_t& m_nVbusRatio;
    int32_t& m_nSlowTripTime;
    int32_t& m_nLcdContrast;
    int32_t& m_nOciButtons;                                 // one bit
    int32_t& m_nBreakerButton;                              // two bits
    std::span<char, kConfigTestPasswordSize> m_szPassword1; // test password: 4 characters travel
    std::span<char, kConfigTestPasswordSize> m_szPassword2; // new test password: 4 characters travel
    int32_t& m_bSendNewPassword; // write: the new test password goes in place of the relay password's copy
    int32_t& m_bModeBitsHigh;    // read: the mode bits exceed kConfigModeBitsLimit
    float m_fFirmware;           // 5.36 to 5.41: the memory words travel too
    std::span<int32_t, kConfigExtendedValues> m_alExtended; // barrel shifters A and B, front panel C1-C6 select
                                                            // and operation
};

// A test password the relay accepts: four digits or upper-case letters. Any other is replaced by four blanks.
bool IsRelayTestPassword(std::span<const char> text);

// Reads the block (the unit name without its trailing blanks; the test password as four blanks when it is not
// one the relay accepts), then with the memory words the front-panel and barrel-shifter values. Values change
// step by step: after a failed memory read the block's values stay.
CTransferResult ReadConfig(CMessObj& link, const CConfigValues& config);
// Writes the block, then with the memory words the two memory blocks and the commit at 0x0581. Sends nothing
// unless the password has exactly 4 characters; then, before any I/O, leaves the record's unit name without
// trailing blanks (and cleared after its end) and an unacceptable test password as four blanks, as the relay
// gets them.
CTransferResult WriteConfig(CMessObj& link, std::string_view password, const CConfigValues& config);
