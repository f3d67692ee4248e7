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
} // namespace vyr
