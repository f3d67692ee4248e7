#pragma once

namespace vyr
{
// The VYR relays' firmware thresholds, each a single-precision constant compared with the float version.

// Three-winding relays came with firmware 3.0; a new three-winding settings file made for an earlier version is
// made for 3.22 instead.
inline constexpr float kVyrFirmwareThreeWindings = 3.0f;
inline constexpr float kVyrFirmwareThreeWindingsChosen = 3.22f;
constexpr bool BelowThreeWindingFirmware(float fFirmware)
{
    return fFirmware < kVyrFirmwareThreeWindings;
}
// The settings pages a relay may lack. The VYR6100 has the user logical inputs and outputs (FLI, ULI/ULO
// configuration, ULO names) above 1.02, the VYR6100X from 2.1; global register mapping and user definable registers
// came with 2.2, the user display messages with 2.23.
inline constexpr float kVyrFirmware6100UserLogicAbove = 1.02f;
inline constexpr float kVyrFirmware6100XUserLogic = 2.1f;
inline constexpr float kVyrFirmwareGlobalRegisters = 2.2f;
inline constexpr float kVyrFirmwareUserRegisters = 2.2f;
inline constexpr float kVyrFirmwareDisplayMessages = 2.23f;
constexpr bool LacksUserLogicPages(int nModel, float fFirmware)
{
    const bool b6100X = nModel >= 2 && nModel <= 5;
    return (nModel == 0 && fFirmware <= kVyrFirmware6100UserLogicAbove) ||
           (b6100X && fFirmware < kVyrFirmware6100XUserLogic);
}
constexpr bool BelowGlobalRegisterFirmware(float fFirmware)
{
    return fFirmware < kVyrFirmwareGlobalRegisters;
}
constexpr bool BelowUserRegisterFirmware(float fFirmware)
{
    return fFirmware < kVyrFirmwareUserRegisters;
}
constexpr bool BelowDisplayMessageFirmware(float fFirmware)
{
    return fFirmware < kVyrFirmwareDisplayMessages;
}
// The three-winding relays number four of their winding-3 disabled alarms in another order from 3.25 on.
inline constexpr float kVyrFirmwareOutputNames325 = 3.25f;
constexpr bool HasOutputNames325(float fFirmware)
{
    return fFirmware >= kVyrFirmwareOutputNames325;
}
} // namespace vyr
