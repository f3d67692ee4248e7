#pragma once

#include <string>

namespace vyr
{
// A number typed into a value field, read from the start of the text the way the relay dialogs read it:
// leading blanks skipped, an optional sign, digits and (ReadTypedDecimal) one decimal point; the reading stops at
// the first character that cannot continue the number, and a text that starts with no number reads as 0. No
// exponents, hexadecimal, "inf" or "nan": a letter ends the number.
double ReadTypedDecimal(const std::string& text);
// The whole-number part of the same reading, held within +-10^15 so that products with a scale cannot overflow.
long long ReadTypedInteger(const std::string& text);
} // namespace vyr
