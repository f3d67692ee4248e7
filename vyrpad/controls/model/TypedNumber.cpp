/*
 * Turns typed text into a number in two steps: NumberSpan marks the characters that form the
 * number, and each reader converts just that stretch. A letter therefore ends the span before
 * std::from_chars could take it as an exponent or "inf". A span without digits, such as "-" or
 * only blanks, reads as 0.
 */
#include "TypedNumber.h"

#include <charconv>

namespace vyr
{
namespace
{
constexpr long long kIntegerLimit = 1000000000000000LL;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The span of the number at the start of text (blanks skipped): [first, last).
void NumberSpan(const std::string& text, bool bFraction, size_t& first, size_t& last)
{
    first = text.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        first = last = text.size();
        return;
    }
    last = first;
    if (text[last] == '+' || text[last] == '-')
        ++last;
    while (last < text.size() && IsDigit(text[last]))
        ++last;
    // Digits are not required on either side of the point: ".5" reads as 0.5 and "5." as 5.
    // Without bFraction, "12.7" ends at 12.
    if (bFraction && last < text.size() && text[last] == '.')
    {
        ++last;
        while (last < text.size() && IsDigit(text[last]))
            ++last;
    }
}
} // namespace

double ReadTypedDecimal(const std::string& text)
{
    size_t first = 0, last = 0;
    NumberSpan(text, true, first, last);
    const char* begin = text.data() + first;
    if (first < last && text[first] == '+')
        ++begin; // from_chars takes a minus sign only
    double value = 0.0;
    if (std::from_chars(begin, text.data() + last, value).ec != std::errc())
        return 0.0;
    return value;
}

long long ReadTypedInteger(const std::string& text)
{
    size_t first = 0, last = 0;
    NumberSpan(text, false, first, last);
    bool bNegative = false;
    size_t i = first;
    if (i < last && (text[i] == '+' || text[i] == '-'))
        bNegative = text[i++] == '-';
    long long value = 0;
    // Once the value reaches the limit, further digits are skipped. The last multiplication starts
    // from at most 999999999999999 and stays below 10^16, which fits a long long; the clamp below
    // then brings it to 10^15.
    for (; i < last; ++i)
        if (value < kIntegerLimit)
            value = value * 10 + (text[i] - '0');
    if (value > kIntegerLimit)
        value = kIntegerLimit;
    return bNegative ? -value : value;
}
} // namespace vyr
