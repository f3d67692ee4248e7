#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The small data sets both relay families share: contact names, the master trip output mask, the breaker
// failure settings, the global register mapping, the user display messages and the user definable register
// map. Each transfer works on plain values (the members of the caller's record). A read changes its values
// block by block, each only once its block arrived whole: after a failed second block the first block's
// values stay replaced. A write sends nothing unless the password text has exactly 4 characters, stops at the
// first failed block, and commits only after every block was accepted.

// ---------------------------------------------------------------------------------------------------------
// Contact names: 8 characters each, read from the relay's name blocks

inline constexpr CRelayCommand kCmdReadOutputNames{4, 7};
inline constexpr CRelayCommand kCmdReadInputNames{4, 4};
inline constexpr int kContactNameSize = 9; // 8 characters and a terminator
inline constexpr int kOutputContactNames = 14;
inline constexpr int kInputContactNames = 13;
using ContactName = char[kContactNameSize];

CTransferResult ReadOutputContactNames(CMessObj& link, std::span<ContactName, kOutputContactNames> names);
CTransferResult ReadInputContactNames(CMessObj& link, std::span<ContactName, kInputContactNames> names);

// ---------------------------------------------------------------------------------------------------------
// Master trip output mask (3-3-3 read, 3-10-3 write): 32 bits, least significant byte first on the wire

inline constexpr CRelayCommand kCmdReadMasterTrip{3, 3};
inline constexpr CRelayCommand kCmdWriteMasterTrip{10, 3};
inline constexpr uint8_t kMasterTripHeadByte = 0x00;

CTransferResult ReadMasterTripMask(CMessObj& link, uint32_t& mask);
CTransferResult WriteMasterTripMask(CMessObj& link, std::string_view password, uint32_t mask);

// ---------------------------------------------------------------------------------------------------------
// Breaker failure (3-3-4 read, 3-10-4 write): nine values in eleven bytes; the two dropout delays travel in
// units of 25

inline constexpr CRelayCommand kCmdReadBreakerFail{3, 4};
inline constexpr CRelayCommand kCmdWriteBreakerFail{10, 4};
inline constexpr uint8_t kBreakerFailHeadByte = 0x20;
inline constexpr int kBreakerFailValues = 9;
inline constexpr int32_t kBreakerFailDelayUnit = 25;

CTransferResult ReadBreakerFail(CMessObj& link, std::span<int32_t, kBreakerFailValues> values);
CTransferResult WriteBreakerFail(CMessObj& link, std::string_view password,
                                 std::span<const int32_t, kBreakerFailValues> values);

// ---------------------------------------------------------------------------------------------------------
// Global register mapping: 34 words at 0x0A05 (the number to transmit, 32 register numbers, the security mask),
// committed at 0x0A01

inline constexpr uint16_t kGlobalRegisterAddress = 0x0A05;
inline constexpr int kGlobalRegisterWords = 34;
inline constexpr int kGlobalRegisters = 32;

// header1: the security mask; header2: how many registers the relay transmits. Each value as a 16-bit word.
CTransferResult ReadGlobalRegisters(CMessObj& link, int32_t& header1, int32_t& header2,
                                    std::span<int32_t, kGlobalRegisters> registers);
CTransferResult WriteGlobalRegisters(CMessObj& link, std::string_view password, int32_t header1, int32_t header2,
                                     std::span<const int32_t, kGlobalRegisters> registers);

// ---------------------------------------------------------------------------------------------------------
// User display messages: the count and four 20-character lines in 41 words at 0x0B85, the 32 message values in
// 32 words at 0x0BAE, committed at 0x0B81

inline constexpr uint16_t kUserMessageAddress = 0x0B85;
inline constexpr int kUserMessageWords = 41;
inline constexpr uint16_t kUserMessageValueAddress = 0x0BAE;
inline constexpr int kUserMessageValues = 32;
inline constexpr int kUserMessages = 4;
inline constexpr int kUserMessageLength = 20;
using UserMessage = char[kUserMessageLength + 1];

CTransferResult ReadUserMessages(CMessObj& link, int32_t& count, std::span<UserMessage, kUserMessages> messages,
                                 std::span<int32_t, kUserMessageValues> values);
// Each line goes as its characters up to its terminator followed by blanks to 20 bytes.
CTransferResult WriteUserMessages(CMessObj& link, std::string_view password, int32_t count,
                                  std::span<const UserMessage, kUserMessages> messages,
                                  std::span<const int32_t, kUserMessageValues> values);

// ---------------------------------------------------------------------------------------------------------
// User definable registers: 16 registers of 8 bytes in each of two 64-word blocks (0x0A85, 0x0AC5), committed
// at 0x0A81 with a single attempt

inline constexpr uint16_t kUserRegisterAddress[2] = {0x0A85, 0x0AC5};
inline constexpr int kUserRegisterWords = 64;
inline constexpr int kUserRegisters = 32;
inline constexpr int kUserRegisterRows = 7; // scale, source address, type, size, kind, format, register number
using UserRegisterRows = int32_t[kUserRegisterRows][kUserRegisters];

// The texts the register codes stand for, in fields of the widths the register record gives them.
inline constexpr int kRegisterTypeTextSize = 25;
inline constexpr int kRegisterSizeTextSize = 7;
inline constexpr int kRegisterKindTextSize = 20;
inline constexpr int kRegisterFormatTextSize = 20;
struct CUserRegisterTexts
{
    std::span<char[kRegisterTypeTextSize], kUserRegisters> m_type;     // from the destination data type
    std::span<char[kRegisterSizeTextSize], kUserRegisters> m_size;     // from the destination data size
    std::span<char[kRegisterKindTextSize], kUserRegisters> m_kind;     // from the source scale type
    std::span<char[kRegisterFormatTextSize], kUserRegisters> m_format; // from the source data type
};
const char* RegisterTypeText(int32_t code);
const char* RegisterSizeText(int32_t code);
const char* RegisterKindText(int32_t code);
const char* RegisterFormatText(int32_t code);

// Fills rows 0 to 5 of each register from its 8 bytes (two words, four bytes); with texts also its four texts,
// each cut to its field. Row 6 (the register number) is the document's own and never travels.
CTransferResult ReadUserRegisters(CMessObj& link, UserRegisterRows& rows, const CUserRegisterTexts* texts);
// Sends rows 0 to 5 of each register: the low 16 bits of the first two, the low bytes of the other four.
CTransferResult WriteUserRegisters(CMessObj& link, std::string_view password, const UserRegisterRows& rows);
