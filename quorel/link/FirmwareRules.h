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

// From firmware 5.2 the relay records with its digital fault recorder, and the main menu names the
// oscillography items after it; the special firmware numbers (100 and above) keep the oscillography names.
inline constexpr float kFirmwareFaultRecorder = 5.2f;
inline constexpr float kFirmwareSpecialNumbers = 100.0f;
constexpr bool MenuNamesFaultRecorder(float firmware)
{
    return firmware >= kFirmwareFaultRecorder && firmware < kFirmwareSpecialNumbers;
}
