/*
 * Maps one hex digit to its value and back; 'b' gives 11 and 11 gives 'B', so case is lost.
 */
#include "HexDigits.h"

int HexCharValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

char HexDigitChar(int value)
{
    if (value < 0 || value > 15)
        return '?';
    return "0123456789ABCDEF"[value];
}
