#pragma once

// Which firmware has what. Firmware versions are the relay's floats; every threshold is a single-precision
// constant compared with them here and nowhere else.

// From firmware 5.2 the master trip output also follows logical output bit 0x00400000 by default; the special
// firmware keeps the older default.
inline constexpr float kFirmwareMasterTripBit22 = 5.2f;
constexpr bool MasterTripHasBit22(float firmware, bool specialFirmware)
{
    return firmware >= kFirmwareMasterTripBit22 && !specialFirmware;
}

// Above 4.02 the close failure time has a range row of its own; the special firmware keeps the older one.
inline constexpr float kFirmwareCloseFailureRange = 4.02f;
constexpr bool HasCloseFailureRange(float firmware, bool specialFirmware)
{
    return firmware > kFirmwareCloseFailureRange && !specialFirmware;
}

// From firmware 5.39 the configuration holds the barrel shifters and the front-panel controls C1 to C6, and
// its settings stream carries them.
inline constexpr float kFirmwareConfigExtended = 5.39f;
constexpr bool ConfigHasExtendedValues(float firmware)
{
    return firmware >= kFirmwareConfigExtended;
}

// From firmware 5.1 relays with the front-panel control option have the newer programmable input map
// (control map and sense, control names).
inline constexpr float kFirmwareProgrammableInputs51 = 5.1f;
constexpr bool HasProgrammableInputs51(float firmware, bool catalogOption6)
{
    return firmware >= kFirmwareProgrammableInputs51 && catalogOption6;
}
constexpr bool BelowProgrammableInputs51(float firmware)
{
    return firmware < kFirmwareProgrammableInputs51;
}

// From firmware 5.2 the programmable outputs of the later models have pickup and dropout timers (12 output
// and 16 feedback timers) in place of one timer per output; relay type 1 and the special firmware do not.
inline constexpr float kFirmwareOutputSoftTimers = 5.2f;
constexpr bool HasOutputSoftTimers(float firmware, int relayType, bool specialFirmware)
{
    return firmware >= kFirmwareOutputSoftTimers && relayType > 1 && !specialFirmware;
}
// One timer per output: firmware below 5.2 and the special firmware.
constexpr bool HasPerOutputTimers(float firmware, bool specialFirmware)
{
    return firmware < kFirmwareOutputSoftTimers || specialFirmware;
}

// Firmware numbers above 100 are special firmware. A programmable-output stream from such firmware is laid
// out as special firmware writes it, whatever the document's special-firmware flag says.
inline constexpr float kFirmwareSpecialNumbers = 100.0f;
constexpr bool IsSpecialFirmwareNumber(float firmware)
{
    return firmware > kFirmwareSpecialNumbers;
}

// The relay transfers of the programmable logic: from firmware 5.1 the input map carries the control map, control
// sense and control names and the output map the targets in memory blocks; from 5.2 the output map's pickup and
// dropout timers travel as well. The special numbers, from 100 up, carry neither.
inline constexpr float kFirmwarePgmMemoryBlocks = 5.1f;
inline constexpr float kFirmwarePgmTimerBlock = 5.2f;
constexpr bool PgmHasMemoryBlocks(float firmware)
{
    return firmware >= kFirmwarePgmMemoryBlocks && firmware < kFirmwareSpecialNumbers;
}
constexpr bool PgmOutputsHaveTimerBlock(float firmware)
{
    return firmware >= kFirmwarePgmTimerBlock && firmware < kFirmwareSpecialNumbers;
}

// From firmware 5.2 the relay keeps 16 user logical output names, before it and in the special numbers (from 100
// up) 9.
inline constexpr float kFirmwareSixteenUloNames = 5.2f;
constexpr bool HasSixteenUloNames(float firmware)
{
    return firmware >= kFirmwareSixteenUloNames && firmware < kFirmwareSpecialNumbers;
}

// VYR relays (the plug-in's configuration record). Which setting range rows the CT and VT ratios use.

// From firmware 2.32 the CT ratio rows follow the current-range character of the catalog number alone.
inline constexpr float kVyrFirmwareCtRowsByRange = 2.32f;
constexpr bool VyrCtRowsFollowRange(float firmware)
{
    return firmware >= kVyrFirmwareCtRowsByRange;
}

// Before 2.32: from 2.3 several current ranges take the wide CT ratio rows.
inline constexpr float kVyrFirmwareWideCtRows = 2.3f;
constexpr bool VyrHasWideCtRows(float firmware)
{
    return firmware >= kVyrFirmwareWideCtRows;
}

// Before 2.32: from 2.28 the neutral one-ampere range (catalog character '1') takes the wide row.
inline constexpr float kVyrFirmwareWideNeutralCtRow = 2.28f;
constexpr bool VyrHasWideNeutralCtRow(float firmware)
{
    return firmware >= kVyrFirmwareWideNeutralCtRow;
}

// Three-winding current ranges from 3.11 take the wide row for every phase CT ratio and for the three-winding
// ground CT ratio, whatever the range.
inline constexpr float kVyrFirmwareThreeWindingWideCtRows = 3.11f;
constexpr bool VyrThreeWindingHasWideCtRows(float firmware)
{
    return firmware >= kVyrFirmwareThreeWindingWideCtRows;
}

// Voltage relays take the wide VT ratio row from 2.3, the three-winding model (code 3) from 3.1.
inline constexpr float kVyrFirmwareWideVtRow = 2.3f;
inline constexpr float kVyrFirmwareWideVtRowThreeWindings = 3.1f;
constexpr bool VyrHasWideVtRow(float firmware, int relayType)
{
    return firmware >= (relayType == 3 ? kVyrFirmwareWideVtRowThreeWindings : kVyrFirmwareWideVtRow);
}
