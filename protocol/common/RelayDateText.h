#pragma once

#include <cstdint>
#include <span>

// Date and time texts of the history records, from the relay's bytes. Each writes at most text.size() bytes,
// its terminating zero included, so that a byte out of its range can never run past the record's field.

// "MM/DD/20YY" from (year, first, second): the second byte, the third byte, then the year as 20YY when it is
// below 80, else 19YY.
void FormatRelayDate(uint8_t year, uint8_t first, uint8_t second, std::span<char> text);
// "HH:MM" from two bytes.
void FormatRelayTime(uint8_t hours, uint8_t minutes, std::span<char> text);
// printf into a fixed-width text field: at most field.size() bytes, the terminating zero included; a text that
// does not fit is cut.
void FormatFieldText(std::span<char> field, const char* format, ...) __attribute__((format(printf, 2, 3)));
