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

// Load metering: firmware 4.1 to 100 keeps the auxiliary voltage of relay types 4 and 5 at a newer place and
// also reports the zero-sequence voltage.
inline constexpr float kFirmwareMeteringNewerReads = 4.1f;
inline constexpr float kFirmwareSpecialFrom = 100.0f; // from here on a firmware is special firmware
constexpr bool MeteringHasNewerReads(float firmware)
{
    return firmware >= kFirmwareMeteringNewerReads && firmware <= kFirmwareSpecialFrom;
}

// Logical I/O status: where the status bytes beyond the two groups of the first read come from.
inline constexpr float kFirmwareStatusSingleByteAbove = 4.13f;
inline constexpr float kFirmwareStatusSingleByteBelow = 4.15f;
inline constexpr float kFirmwareStatusExtraBytesRead = 5.1f;
inline constexpr float kFirmwareStatusFiveBytes = 5.2f;
inline constexpr float kFirmwareStatusSevenBytesFrom = 5.36f;
inline constexpr float kFirmwareStatusSevenBytesTo = 5.41f;
// Above 4.13 and below 4.15: one status byte of its own, read from memory.
constexpr bool StatusHasSingleExtraByte(float firmware)
{
    return firmware > kFirmwareStatusSingleByteAbove && firmware < kFirmwareStatusSingleByteBelow;
}
// Below 5.1: one extra status byte at the end of the first read.
constexpr bool StatusExtraByteInFirstRead(float firmware)
{
    return firmware < kFirmwareStatusExtraBytesRead;
}
// 5.1 to 100: the extra status bytes come from a memory read.
constexpr bool StatusReadsExtraBytes(float firmware)
{
    return firmware >= kFirmwareStatusExtraBytesRead && firmware <= kFirmwareSpecialFrom;
}
// How many bytes that memory read asks for, and how many of them are status bytes.
constexpr int StatusExtraBytesRead(float firmware)
{
    if (firmware >= kFirmwareStatusSevenBytesFrom && firmware <= kFirmwareStatusSevenBytesTo)
        return 7;
    return firmware >= kFirmwareStatusFiveBytes && firmware < kFirmwareSpecialFrom ? 5 : 4;
}
constexpr int StatusExtraBytesKept(float firmware)
{
    if (firmware >= kFirmwareStatusSevenBytesFrom && firmware <= kFirmwareStatusSevenBytesTo)
        return 7;
    return firmware >= kFirmwareStatusFiveBytes && firmware < kFirmwareSpecialFrom ? 5 : 3;
}
