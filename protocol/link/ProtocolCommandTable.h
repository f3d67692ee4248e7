#pragma once

#include "RelayCommand.h"

#include <cstdint>
#include <span>

// The meaning of every function and subfunction the two libraries send (all group 3).

enum class ECommandKind
{
    Read,        // the relay answers with data units
    Write,       // units sent after the ACK, each acknowledged
    CommandOnly, // one ACK
    AddressForm, // address or header units after the ACK, then data units
};

enum ECommandLibrary : unsigned
{
    kKzrOnly = 1,
    kVyrOnly = 2,
    kBothLibraries = 3,
};

struct CCommandMapRow
{
    int m_nFunction;
    int m_nFirstSub; // a row may cover a run of subfunctions
    int m_nLastSub;
    ECommandKind m_eKind;
    unsigned m_nLibrary;
    const char* m_pszMeaning;
};

std::span<const CCommandMapRow> CommandMap();

// The row for a command as one library sends it; nullptr when the library never sends it.
const CCommandMapRow* FindCommand(const CRelayCommand& command, ELinkFamily family);

// Reads that advance the relay's record pointer and writes that must not be repeated: one attempt only.
bool IsNeverRetried(const CRelayCommand& command);
// The same for a read in the address form, by its command and the units sent after it: the requests a relay
// serves once, as its answer changes what it answers next (a relay that answers late takes every copy).
bool IsNeverRetried(const CRelayCommand& command, std::span<const uint8_t> addressUnits, ELinkFamily family);

// Relay memory that gives KZR's power-quality records one at a time (20 words read with 3-1-2).
inline constexpr uint16_t kPqmRecordAddress = 0x0A01;

// Commit addresses of the password commit, per data area.
namespace CommitAddress
{
inline constexpr uint16_t kKzrPgmInputs = 0x0001;
inline constexpr uint16_t kKzrPgmOutputs = 0x0201;
inline constexpr uint16_t kKzrPrimary = 0x0401;
inline constexpr uint16_t kKzrAlternate1 = 0x0481;
inline constexpr uint16_t kKzrAlternate2 = 0x0501;
inline constexpr uint16_t kConfiguration = 0x0581; // both libraries; VyrProtocol commits 0x0E01 after it
inline constexpr uint16_t kVyrConfiguration2 = 0x0E01;
inline constexpr uint16_t kVyrResetCommand = 0x05A0;
inline constexpr uint16_t kUserLogicalIo = 0x0781;
inline constexpr uint16_t kUserLogicalInputs = 0x0801; // the name block carries its own commit words at its head
inline constexpr uint16_t kFliUserNames = 0x0881;
inline constexpr uint16_t kGlobalRegisterMap = 0x0A01;
inline constexpr uint16_t kUserRegisterMap = 0x0A81;
inline constexpr uint16_t kUserMessages = 0x0B81;
inline constexpr uint16_t kKzrFaultRecorder = 0x0C01;
inline constexpr uint16_t kKzrUca = 0x0C81;
inline constexpr uint16_t kKzrDnp = 0x0D81;
inline constexpr uint16_t kKzrPowerQuality = 0x1081;
inline constexpr uint16_t kVyrPrimary = 0x0C81;
inline constexpr uint16_t kVyrAlternate1 = 0x0D01;
inline constexpr uint16_t kVyrAlternate2 = 0x0D81;
inline constexpr uint16_t kVyrCounters = 0x0E81;
inline constexpr uint16_t kVyrAlarms = 0x0F01;
} // namespace CommitAddress
