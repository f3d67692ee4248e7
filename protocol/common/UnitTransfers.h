#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class CMessObj;

// The small fixed-layout data sets both protocol libraries move: unit identity and firmware versions, the
// relay clock, breaker and output commands, contact inputs and feedbacks, the resets and the link test.
// Each transfer works on plain values (the members of the caller's record) and the link object; a read
// changes its values only as far as its steps succeeded, a write that carries the password sends nothing
// unless the password text has exactly 4 characters.

// The commands of these data sets (group 3).
inline constexpr CRelayCommand kCmdUnitIdentity{0, 0};
inline constexpr CRelayCommand kCmdUnitVersions{0, 2};
inline constexpr CRelayCommand kCmdResetTargetsAlarms{0, 5};
inline constexpr CRelayCommand kCmdResetPeakDemand{0, 6};
inline constexpr CRelayCommand kCmdReadClock{4, 14};
inline constexpr CRelayCommand kCmdContactInputs{5, 14};
inline constexpr CRelayCommand kCmdBreakerTrip{9, 0};
inline constexpr CRelayCommand kCmdBreakerClose{9, 1};
inline constexpr CRelayCommand kCmdEnergize{9, 2};
inline constexpr CRelayCommand kCmdResetBits{9, 3};
inline constexpr CRelayCommand kCmdWriteClock{11, 14};

// The fixed byte after the password in the clock, trip, close, energize and reset writes.
inline constexpr uint8_t kControlHeadByte = 0x20;
// Where the relay keeps its 32-bit contact-feedback word.
inline constexpr uint16_t kContactFeedbackAddress = 0x0634;

// ---------------------------------------------------------------------------------------------------------
// Unit identity (3-0-0) and ratings, catalog number and firmware versions (3-0-2)

inline constexpr int kUnitTextSize = 21; // the product and catalog texts of the unit record
inline constexpr int kIdentityReplyBytes = 3;
inline constexpr int kVersionsReplyBytes = 24;

// Version flag bits: the relay marked the CPU or the DSP version.
enum EVersionFlag : int32_t
{
    kCpuVersionFlagged = 1,
    kDspVersionFlagged = 2,
};

// What GetUnitInfo fills: the unit record's members of the same names. m_family is not a record member: it
// is the family the identity byte names, which the probe library answers with (empty: no family it knows).
struct CUnitIdentity
{
    int32_t m_nProductId = 0;
    char m_szProduct[kUnitTextSize] = {};
    char m_szCatalog[kUnitTextSize] = {};
    float m_fCpuVersion = 0;
    float m_fDspVersion = 0;
    float m_fFrontPanelVersion = 0;
    float m_fRearCommVersion = 0;
    uint32_t m_dwSerialNumber = 0;
    int32_t m_nVersionFlags = 0;
    std::optional<ELinkFamily> m_family;
};

// The model text of the identity byte (byte 1 of the 3-0-0 reply): "KZR6100/6100X", "VYR6100/6100X" or " ".
const char* ModelText(uint8_t identityByte);
// The family of the identity byte: KZR, VYR, or none.
std::optional<ELinkFamily> FamilyOfIdentityByte(uint8_t identityByte);
// The 3-0-0 reply: product id (low six bits of byte 0), model text and family.
void DecodeIdentityReply(const uint8_t reply[kIdentityReplyBytes], CUnitIdentity& identity);
// The 3-0-2 reply: catalog text (with its dash after the eighth character), firmware versions, serial number
// and version flags (only ever set here; the caller clears them).
void DecodeVersionsReply(const uint8_t reply[kVersionsReplyBytes], CUnitIdentity& identity);
// Reads 3-0-0, clears the version flags, reads 3-0-2. After a failed second read the product id, the model
// text and the cleared flags stay as set.
CTransferResult ReadUnitIdentity(CMessObj& link, CUnitIdentity& identity);

// ---------------------------------------------------------------------------------------------------------
// Relay clock (3-4-14 read, 3-11-14 write): the clock record's values in its order

enum EClockField
{
    kClockHour,
    kClockMinute,
    kClockSecond,
    kClockDay,
    kClockMonth,
    kClockYear,   // four digits
    kClockStatus, // the status byte of the last read
    kClockFields,
};
using ClockValues = int32_t[kClockFields];

// The relay's two-digit year: below 80 is 20xx, else 19xx.
int32_t FourDigitYear(uint8_t twoDigitYear);
// Reads the clock (block sum and echo checked) into all seven values; nothing changes on failure.
CTransferResult ReadRelayClock(CMessObj& link, ClockValues& clock);
// Sets the clock from the first six values: each as one byte, the year as year mod 100.
CTransferResult WriteRelayClock(CMessObj& link, std::string_view password, const ClockValues& clock);

// ---------------------------------------------------------------------------------------------------------
// Breaker and output commands (3-9-x writes, retried)

CTransferResult WriteBreakerTrip(CMessObj& link, std::string_view password);
CTransferResult WriteBreakerClose(CMessObj& link, std::string_view password);
// Energizes (pulses) the output contacts of a 16-bit mask (the low 16 bits of mask), sent twice.
CTransferResult WriteEnergizeMask(CMessObj& link, std::string_view password, uint32_t mask);
// The reset command: the low byte of each value of two groups of eight (sealed-in alarms, user logical
// outputs).
CTransferResult WriteResetMasks(CMessObj& link, std::string_view password, std::span<const int32_t, 8> first,
                                std::span<const int32_t, 8> second);

// ---------------------------------------------------------------------------------------------------------
// Contact inputs (3-5-14) and feedbacks (3-1-1 at 0x0634)

// The three 16-bit input status words; nothing changes on failure.
CTransferResult ReadContactInputWords(CMessObj& link, std::span<int32_t, 3> words);
// The 32-bit feedback word; nothing changes on failure.
CTransferResult ReadContactFeedbackWord(CMessObj& link, uint32_t& word);

// ---------------------------------------------------------------------------------------------------------
// Command-only exchanges (retried, no password, no pause) and the link test

CTransferResult CommandResetTargetsAlarms(CMessObj& link);
CTransferResult CommandResetPeakDemand(CMessObj& link);
// Sends 3-0-0 and takes any data frame that decodes as the answer, outside the machine-wide lock, with no
// retry and no pause; drains the input after a failure.
CTransferResult TestRelayLink(CMessObj& link);
