#pragma once

// Conversions between hexadecimal digits and their values (unit addresses are shown as three digits).

// '0'-'9' give 0-9, 'A'-'F' and 'a'-'f' give 10-15, any other character -1.
int HexCharValue(char c);
// 0-9 give '0'-'9', 10-15 give 'A'-'F'; any other value gives '?'.
char HexDigitChar(int value);
