#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The texts the metering monitor windows show, and the number formats of their values.

// A value the relay's layout withdraws.
inline constexpr const char* kWithdrawnText = "- - - -  ";
// The messages of a failed read.
inline constexpr const char* kLoadReadFailed = "Failed to Get Load Metered Data!";
inline constexpr const char* kDemandReadFailed = "Failed to Get Demand Metered Data!";
inline constexpr const char* kPeakMinReadFailed = "GetPeakVals() MIN Failed !";
inline constexpr const char* kPeakMaxReadFailed = "GetPeakVals() MAX Failed !";
inline constexpr const char* kPqmReadFailed = "Failed to Get Power Quality Monitoring Data!";
// What the time-stamped fields hold before the first read.
inline constexpr const char* kDefaultDate = "01/01/1990";
inline constexpr const char* kDefaultTime = "00:00";

// "%d  ": counts, currents, angles, powers and energies.
std::string WholeText(int32_t lValue);
// "%4.2f  ": voltages, frequency and power factor, always with a decimal point.
std::string HundredthsText(float fValue);
// The text of a field of nSize bytes: its characters up to the first zero byte or the end of the field, so a
// field the relay filled to the last byte (the 11-character dates) is never read past.
std::string FieldText(const char* pField, size_t nSize);
// The first three characters of the catalog number are "737": a relay with current inputs only.
bool IsCurrentOnlyCatalog(const std::string& strCatalog);
// Copies text into a field of nSize bytes, cut to fit, zero-filled behind it.
void SetField(char* pField, size_t nSize, const std::string& text);
