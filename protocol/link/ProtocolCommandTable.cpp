/*
 * Holds what each group 3 command means to the two libraries, and decides which requests may be
 * sent only once. A lookup goes by function, subfunction and library together, because the same
 * numbers can mean different things to KZR and VYR. The retry question has two forms: one goes by
 * the command alone, the other also weighs the first address unit sent after it. All data here is
 * constant and the functions keep no state, so they can be called in any order.
 */
#include "ProtocolCommandTable.h"

#include <algorithm>

namespace
{
using enum ECommandKind;

// A row covers its first to last subfunction, both included, and leaves out the group. Some
// subfunctions appear in two rows, such as 5-8 and 5-9, a plain read for KZR but an address form
// for VYR. FindCommand returns the first row that fits, so rows that overlap must not share a
// library bit, or the later one is never reached.
constexpr CCommandMapRow kCommandMap[] = {
    {0, 0, 0, Read, kBothLibraries, "unit identity byte"},
    {0, 2, 2, Read, kBothLibraries, "ratings, catalog number and firmware version texts"},
    {0, 4, 4, Read, kBothLibraries, "counts of unreported history records"},
    {0, 5, 5, CommandOnly, kBothLibraries, "reset targets and alarms"},
    {0, 6, 6, CommandOnly, kBothLibraries, "reset peak demand"},
    {0, 7, 7, Read, kBothLibraries, "logical input/output status, first block"},
    {1, 1, 1, AddressForm, kBothLibraries, "read bytes at an address"},
    {1, 2, 2, AddressForm, kBothLibraries, "read words at an address"},
    {1, 3, 3, Write, kBothLibraries, "write words at an address"},
    {1, 4, 4, AddressForm, kBothLibraries, "read with two address units"},
    {1, 6, 6, AddressForm, kKzrOnly, "file and block transfer"},
    {3, 1, 1, Read, kBothLibraries, "port settings"},
    {3, 2, 2, Read, kKzrOnly, "counters"},
    {3, 3, 3, Read, kBothLibraries, "master trip outputs"},
    {3, 4, 4, Read, kBothLibraries, "breaker failure"},
    {4, 1, 4, Read, kBothLibraries, "programmable inputs, blocks 1 to 4"},
    {4, 5, 7, Read, kBothLibraries, "programmable outputs, blocks 5 to 7"},
    {4, 8, 10, Read, kBothLibraries, "settings group 8, 9, 10"},
    {4, 11, 11, Read, kBothLibraries, "configuration"},
    {4, 12, 12, Read, kVyrOnly, "counters"},
    {4, 13, 13, Read, kBothLibraries, "alarms"},
    {4, 14, 14, Read, kBothLibraries, "clock"},
    {4, 15, 15, Read, kBothLibraries, "programmable output timers"},
    {5, 1, 1, Read, kBothLibraries, "load metering"},
    {5, 2, 2, Read, kBothLibraries, "demand metering"},
    {5, 3, 4, Read, kBothLibraries, "peak demand (maximum, minimum)"},
    {5, 5, 5, Read, kKzrOnly, "load currents"},
    {5, 6, 6, Read, kVyrOnly, "metering averages"},
    {5, 7, 7, Read, kVyrOnly, "differential metering"},
    {5, 8, 9, Read, kKzrOnly, "first and next fault record"},
    {5, 8, 9, AddressForm, kVyrOnly, "first and next differential record"},
    {5, 10, 11, Read, kKzrOnly, "newest and next fault summary"},
    {5, 12, 13, Read, kBothLibraries, "newest and next operation record"},
    {5, 14, 14, Read, kBothLibraries, "contact inputs"},
    {6, 1, 1, CommandOnly, kBothLibraries, "accumulate load profile"},
    {6, 2, 2, CommandOnly, kBothLibraries, "freeze load profile"},
    {6, 3, 3, Read, kBothLibraries, "load-profile header"},
    {6, 4, 4, Read, kBothLibraries, "next load-profile block"},
    {6, 5, 5, Read, kBothLibraries, "the current load-profile block again"},
    {6, 6, 6, Read, kBothLibraries, "load-profile header"},
    {6, 8, 8, AddressForm, kKzrOnly, "fault summary or fault record by number"},
    {6, 9, 9, AddressForm, kKzrOnly, "operation record by number"},
    {6, 8, 9, Read, kVyrOnly, "first and next through-fault record"},
    {6, 10, 11, Read, kVyrOnly, "first and next harmonic restraint record"},
    {6, 12, 12, AddressForm, kVyrOnly, "differential record by number"},
    {6, 13, 13, AddressForm, kVyrOnly, "through-fault record by number"},
    {6, 14, 14, AddressForm, kVyrOnly, "harmonic restraint record by number"},
    {6, 15, 15, AddressForm, kVyrOnly, "operation record by number"},
    {9, 0, 0, Write, kBothLibraries, "breaker trip"},
    {9, 1, 1, Write, kBothLibraries, "breaker close"},
    {9, 2, 2, Write, kBothLibraries, "energize output contacts"},
    {9, 3, 3, Write, kBothLibraries, "reset command with two groups of mask bytes"},
    {9, 5, 5, Write, kBothLibraries, "physical input/output forcing (relay type 4)"},
    {9, 6, 6, Write, kBothLibraries, "logical input forcing"},
    {9, 7, 7, Write, kBothLibraries, "physical input/output forcing"},
    {10, 1, 1, Write, kBothLibraries, "port settings"},
    {10, 2, 2, Write, kKzrOnly, "counters"},
    {10, 3, 3, Write, kBothLibraries, "master trip outputs"},
    {10, 4, 4, Write, kBothLibraries, "breaker failure"},
    {11, 1, 4, Write, kBothLibraries, "programmable inputs, blocks 1 to 4"},
    {11, 5, 7, Write, kBothLibraries, "programmable outputs, blocks 5 to 7"},
    {11, 8, 10, Write, kBothLibraries, "settings group 8, 9, 10"},
    {11, 11, 11, Write, kBothLibraries, "configuration"},
    {11, 12, 12, Write, kVyrOnly, "counters"},
    {11, 13, 13, Write, kBothLibraries, "alarms"},
    {11, 14, 14, Write, kBothLibraries, "clock"},
    {11, 15, 15, Write, kBothLibraries, "programmable output timers"},
    {13, 1, 4, Write, kBothLibraries, "programmable curve"},
    {13, 5, 7, AddressForm, kBothLibraries, "programmable curve (curve number, point block)"},
    {13, 8, 10, Write, kVyrOnly, "differential curve"},
    {13, 11, 12, AddressForm, kVyrOnly, "differential curve"},
    {14, 0, 0, Write, kBothLibraries, "waveform capture settings"},
    {14, 1, 1, Read, kBothLibraries, "waveform capture settings"},
    {14, 2, 3, CommandOnly, kBothLibraries, "start, stop waveform capture"},
    {14, 4, 4, Read, kBothLibraries, "waveform record headers"},
    {14, 5, 5, AddressForm, kBothLibraries, "first waveform record block"},
    {14, 6, 7, Read, kBothLibraries, "next and repeated waveform record block"},
    {14, 8, 8, Read, kKzrOnly, "waveform capture status"},
    {14, 8, 10, Read, kVyrOnly, "second part of a waveform record block"},
    {14, 11, 11, Read, kVyrOnly, "waveform capture status"},
    {16, 3, 3, AddressForm, kKzrOnly, "fault-recorder read with six address units"},
};

// A read that moves the relay on to its next record is never sent again: a relay that answers late takes every
// copy, and records would be skipped. VYR's next through-fault (3-6-9) and next harmonic restraint (3-6-11) records
// advance as 3-5-9 and 3-5-13 do; KZR sends 3-6-9 in the address form, to which the list does not apply.
constexpr CRelayCommand kNeverRetried[] = {
    {13, 3}, {14, 6}, {14, 9}, {5, 9}, {5, 11}, {5, 13}, {6, 4}, {6, 9}, {6, 11},
};
} // namespace

// The span views a table that lives as long as the program, so a caller may keep it.
std::span<const CCommandMapRow> CommandMap()
{
    return kCommandMap;
}

// Scans the map from the top and returns a pointer into it, which stays valid and is not to be
// freed. The result depends on the family: 3-14-8 gives the capture status row for KZR, and for
// VYR the row covering 14-8 to 14-10. Callers must be ready for nullptr.
const CCommandMapRow* FindCommand(const CRelayCommand& command, ELinkFamily family)
{
    // Any family other than Kzr is looked up as VYR.
    const unsigned library = family == ELinkFamily::Kzr ? kKzrOnly : kVyrOnly;
    // Rows carry no group, so without this test a command of another group would match on its
    // function and subfunction alone.
    if (command.m_nGroup != 3)
        return nullptr;
    // For 3-4-3 the row {4, 1, 4} fits, as 3 lies within 1 to 4. The library test is a bit mask: a
    // row for both (3) passes for KZR (1) and for VYR (2).
    for (const CCommandMapRow& row : kCommandMap)
        if (row.m_nFunction == command.m_nFunction && command.m_nSubfunction >= row.m_nFirstSub &&
            command.m_nSubfunction <= row.m_nLastSub && (row.m_nLibrary & library))
            return &row;
    // Reached, for example, by 3-3-2 from VYR: its only row is marked for KZR, and 1 & 2 is 0.
    return nullptr;
}

// Compares the whole command and knows no family, so 3-6-9 is reported for KZR too; requests in
// the address form belong to the overload below. Neighbours can differ: 3-5-9 is listed, 3-5-8 is
// not.
bool IsNeverRetried(const CRelayCommand& command)
{
    return std::find(std::begin(kNeverRetried), std::end(kNeverRetried), command) != std::end(kNeverRetried);
}

// False means that no rule here forbids a repeat, not that the request is valid.
bool IsNeverRetried(const CRelayCommand& command, std::span<const uint8_t> addressUnits, ELinkFamily family)
{
    // The checks below read three bytes, one whole unit, and name only function and subfunction,
    // so both length and group must be settled first.
    if (command.m_nGroup != 3 || addressUnits.size() < 3)
        return false;
    // Only the first unit decides; further units in the span have no effect.
    const uint8_t* unit = addressUnits.data();
    // Returning here keeps the KZR rules below away from VYR: a VYR 3-1-2 read at 0x0A01 is not
    // held to a single attempt.
    if (family == ELinkFamily::Vyr)
        // The next differential record: both parts are asked for with this command, the first moves the relay on.
        return command.Is(5, 9);
    // Number 0 of the numbered fault (3-6-8) and operation (3-6-9) reads is the oldest record still unreported,
    // which the relay then counts as reported.
    if ((command.Is(6, 8) || command.Is(6, 9)) && unit[0] == 0 && unit[1] == 0 && unit[2] == 0)
        return true;
    // Each read of the power-quality record words gives the next record, with the count still to come.
    return command.Is(1, 2) && unit[0] == uint8_t(kPqmRecordAddress >> 8) &&
           unit[1] == uint8_t(kPqmRecordAddress & 0xFF);
}
