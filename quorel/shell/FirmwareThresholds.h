#pragma once

#include "RelayType.h"

// Firmware-version thresholds of the KZR models, in one place. Versions are the stored 32-bit floats and
// are compared with single-precision constants; the one comparison the relay tools make in double precision
// is marked where it happens.
namespace FirmwareThresholds
{
inline constexpr float kUserLogicalIo = 1.79f;         // user logical inputs/outputs, forced-input names
inline constexpr float kBreakerFailure = 1.69f;        // master trip output and breaker failure
inline constexpr float kGlobalRegisterMap6100 = 1.54f; // KZR6100: global register map after this version
inline constexpr float kGlobalRegisterMap = 1.79f;     // other models: global register map after this version
inline constexpr float kUserMessages6100 = 1.58f;      // KZR6100: user display messages after this version
inline constexpr double kUserMessages = 1.86;          // other models, compared in double precision
inline constexpr float kDnpLevel2 = 5.99f;             // DNP 3.0 level 2 (relay and rear comm. software)
inline constexpr float kKzr4300XOffLine = 1.01f;       // version a KZR4300X file starts with off line

// Special firmware numbers: versions strictly inside one of these bands.
inline constexpr float kSpecialBand1Low = 101.91f, kSpecialBand1High = 101.93f;
inline constexpr float kSpecialBand2Low = 103.02f, kSpecialBand2High = 103.04f;

constexpr bool IsSpecialFirmware(float fVersion)
{
    return (fVersion > kSpecialBand1Low && fVersion < kSpecialBand1High) ||
           (fVersion > kSpecialBand2Low && fVersion < kSpecialBand2High);
}

// Relay or rear communication software recent enough for DNP 3.0 level 2.
constexpr bool ReachesDnpLevel2(float fVersion)
{
    return fVersion >= kDnpLevel2;
}

// The rules below take the relay type code: type 1 is the KZR6100, "above 1" every later model.

constexpr bool LacksUserLogicalIo(int nRelayType, float fFirmware)
{
    return nRelayType == kKzr6100 || (nRelayType > kKzr6100 && fFirmware < kUserLogicalIo);
}

constexpr bool LacksBreakerFailure(int nRelayType, float fFirmware)
{
    return nRelayType == kKzr6100 || (nRelayType > kKzr6100 && fFirmware < kBreakerFailure);
}

constexpr bool LacksGlobalRegisterMap(int nRelayType, float fFirmware)
{
    return (nRelayType == kKzr6100 && fFirmware <= kGlobalRegisterMap6100) ||
           (nRelayType > kKzr6100 && fFirmware <= kGlobalRegisterMap);
}

constexpr bool LacksUserDisplayMessages(int nRelayType, float fFirmware)
{
    // The later models' threshold is compared in double precision: a stored 1.86f lies above 1.86.
    return (nRelayType == kKzr6100 && fFirmware <= kUserMessages6100) ||
           (nRelayType > kKzr6100 && static_cast<double>(fFirmware) <= kUserMessages);
}
} // namespace FirmwareThresholds
