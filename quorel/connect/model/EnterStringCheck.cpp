#include "EnterStringCheck.h"

#include <algorithm>
#include <cctype>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Digits only, at most 10, and a 10-digit text compared by its characters with the largest value.
bool IsNumberUpTo(const std::string& text, const std::string& largest)
{
    if (text.size() > largest.size() || !std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    return text.size() < largest.size() || text <= largest;
}

// Hexadecimal digits and blanks; an even number of digits, at most nMaxDigits.
bool IsHexBytes(const std::string& text, size_t nMaxDigits)
{
    size_t nDigits = 0;
    for (char c : text)
    {
        if (IsHexDigit(c))
            ++nDigits;
        else if (c != ' ')
            return false;
    }
    return nDigits <= nMaxDigits && nDigits % 2 == 0;
}
} // namespace

bool CEnterStringCheck::Passes(int nCheck, const std::string& text)
{
    if (text.empty())
        return true;
    switch (nCheck)
    {
    case kCheckUnsigned32:
        return IsNumberUpTo(text, "4294967295");
    case kCheckSigned32:
        return IsNumberUpTo(text, "2147483647");
    case kCheckHex:
        return std::all_of(text.begin(), text.end(), IsHexDigit);
    case kCheckText20:
        return text.size() <= 20;
    case kCheckHexBytes4:
        return IsHexBytes(text, 8);
    case kCheckHexBytes6:
        return IsHexBytes(text, 12);
    case kCheckHexBytes12:
        return IsHexBytes(text, 24);
    default:
        return true; // 3, 8 and above (and a kind below 0): anything
    }
}
