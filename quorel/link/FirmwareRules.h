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
